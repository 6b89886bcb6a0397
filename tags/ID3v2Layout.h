#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// How the versions of ID3v2 lay out a tag's body and its frames: what the
// tag walk needs beyond the 10-byte header.
namespace sonvira::id3v2 {

// Tag header flags.
constexpr uint8_t kTagUnsynchronised = 0x80;
constexpr uint8_t kTagExtendedHeader = 0x40;
// Version 4 frame format flags (the second flag byte).
constexpr uint8_t kFrameUnsynchronised = 0x02;
constexpr uint8_t kFrameDataLength = 0x01;
// A version 4 data-length indicator: 4 bytes before the frame's data.
constexpr size_t kDataLengthSize = 4;

// A frame header: version 2 has 3-letter identifiers, 3-byte sizes and no
// flags; later versions 4-letter identifiers, 4-byte sizes (7 bits per byte
// in version 4) and 2 flag bytes.
struct FrameLayout {
    size_t HeaderSize;
    size_t IdLength;
    size_t SizeLength;
    bool SyncsafeSizes;
};

constexpr FrameLayout kVersion2Frames{6, 3, 3, false};
constexpr FrameLayout kPlainFrames{10, 4, 4, false};
constexpr FrameLayout kSyncsafeFrames{10, 4, 4, true};

struct FrameHeader {
    // The identifier; a version 2 frame that the merge asks for under its later
    // name, any other version 2 frame its 3 letters and a zero byte.
    std::array<uint8_t, 4> Id{};
    bool Renamed = false; // a version 2 identifier given its later name
    uint32_t Size = 0;
    std::array<uint8_t, 2> Flags{};
};

// Reads the header at frame, which holds at least layout.HeaderSize bytes.
FrameHeader ReadFrameHeader(const FrameLayout& layout, const uint8_t* frame);

// The frame layout of a tag body of size bytes. Version 4 sizes are 7 bits per
// byte, but some writers store plain numbers there: the reading that walks the
// frames to padding or to the end of the body wins, 7 bits when both do or
// neither does.
FrameLayout FrameLayoutFor(uint8_t majorVersion, const uint8_t* frames, size_t size);

// Undoes unsynchronisation: copies length bytes from in to out, dropping each
// zero byte that follows FF. out may be in. Returns the bytes written.
size_t Resynchronise(const uint8_t* in, size_t length, uint8_t* out);

// The bytes that the extended header at the start of body takes (versions 3
// and 4); more than size when it does not fit.
uint64_t ExtendedHeaderSize(uint8_t majorVersion, const uint8_t* body, size_t size);

} // namespace sonvira::id3v2
