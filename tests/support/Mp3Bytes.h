#pragma once

#include "tests/support/TempDir.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Builders for the bytes of MP3 files, so that fixtures are made in code and
// each test shows the fields it cares about.
namespace sonvira::test {

// Bytes of a text: "abc" -> 61 62 63 (zero bytes kept).
Bytes Text(std::string_view text);
// Joins byte blocks in order.
Bytes Concat(std::initializer_list<Bytes> parts);

// An ID3v2 frame: identifier, 32-bit big-endian body size, two flag bytes, body.
Bytes Id3v2Frame(std::string_view id, const Bytes& body, std::array<uint8_t, 2> flags = {0, 0});
// A text frame: the encoding byte, then the text bytes as given.
Bytes Id3v2TextFrame(std::string_view id, std::string_view text, uint8_t encoding = 0);
// A version 4 frame: as above with the size written 7 bits per byte.
Bytes Id3v24Frame(std::string_view id, const Bytes& body, std::array<uint8_t, 2> flags = {0, 0});
// A version 2 frame: 3-letter identifier, 24-bit big-endian body size, body.
Bytes Id3v22Frame(std::string_view id, const Bytes& body);
// The body of a text frame holding valid UTF-8 text in an ID3v2 encoding: 0
// Latin-1 (every character must fit), 1 UTF-16 with a little-endian mark, 2
// UTF-16BE, 3 UTF-8.
Bytes EncodedText(std::string_view utf8, uint8_t encoding);
// Inserts a zero byte after every FF (ID3v2 unsynchronisation).
Bytes Unsynchronise(const Bytes& bytes);
// The 10-byte ID3v2 header for a body of bodySize bytes.
Bytes Id3v2Header(uint8_t majorVersion, uint8_t flags, size_t bodySize);
// An ID3v2 tag: "ID3", version, revision 0, flags 0, the 7-bit-per-byte size
// of the frames plus padding, the frames, then padding zero bytes.
Bytes Id3v2Tag(std::initializer_list<Bytes> frames, size_t padding = 0, uint8_t majorVersion = 3);

// The fields of an ID3v1 trailer; track -1 stores no track number (the
// comment then fills all 30 bytes).
// Each member has a default, so designated initializers may name only some.
struct V1Fields {
    std::string Title{};
    std::string Artist{};
    std::string Album{};
    std::string Year{};
    std::string Comment{};
    int Track = -1;
    uint8_t Genre = 255;
};
// The 128-byte trailer, text fields padded with zero bytes.
Bytes Id3v1Trailer(const V1Fields& fields);

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, joint stereo: 417-byte frames.
inline constexpr std::array<uint8_t, 4> kMpeg1Layer3Header{0xFF, 0xFB, 0x90, 0x64};
inline constexpr int kMpeg1Layer3FrameLength = 417;

// count frames of frameLength bytes, each starting with header and filled with zeros.
Bytes MpegFrames(int count, std::array<uint8_t, 4> header = kMpeg1Layer3Header,
                 int frameLength = kMpeg1Layer3FrameLength);

// The first frame of a VBR stream: frameLength bytes starting with header,
// and at xingOffset from the frame's start an Xing header: "Xing", flags,
// then the fields that flags announce, in order: frames (1), bytes (2), a
// 100-byte seek table (4, counting up), quality (8); numbers big-endian.
Bytes XingFrame(std::array<uint8_t, 4> header, int frameLength, int xingOffset, uint32_t flags, uint32_t frames,
                uint32_t bytes, uint32_t quality = 0);

// A small complete MP3 file: an ID3v2.3 tag with the texts that are not
// empty (TPE1 artist, TALB album, TRCK track, TIT2 title), then ten frames.
Bytes TaggedMp3(std::string_view artist, std::string_view album, std::string_view track, std::string_view title);

} // namespace sonvira::test
