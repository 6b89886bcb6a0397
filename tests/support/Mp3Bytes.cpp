/*
 * Builds MP3 fixture bytes piece by piece. Text and Concat are the primitives the other builders
 * compose. The frame builders emit ID3v2.2, 2.3 and 2.4 frames, and Id3v2Tag puts frames and
 * padding behind a header whose size is the body length written 7 bits per byte. Id3v1Trailer,
 * MpegFrames and XingFrame make the other parts of a file, and TaggedMp3 joins a tag to audio
 * frames. Sizes are cast to 32 bits and shifted or masked into their fields, so callers must keep
 * bodies within what each field holds.
 */
#include "tests/support/Mp3Bytes.h"

#include <algorithm>
#include <string>

namespace sonvira::test {

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Id3v2Frame(std::string_view id, const Bytes& body, std::array<uint8_t, 2> flags)
{
    // Identifiers longer than four bytes are cut and shorter ones padded with zero bytes, so the
    // frame header is always ten bytes.
    Bytes out = Text(id.substr(0, 4));
    out.resize(4, 0);
    const auto size = static_cast<uint32_t>(body.size());
    // A plain big-endian size, as version 3 writes it; a 300-byte body gives 00 00 01 2C.
    out.push_back(static_cast<uint8_t>(size >> 24));
    out.push_back(static_cast<uint8_t>(size >> 16));
    out.push_back(static_cast<uint8_t>(size >> 8));
    out.push_back(static_cast<uint8_t>(size));
    out.push_back(flags[0]);
    out.push_back(flags[1]);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Id3v2TextFrame(std::string_view id, std::string_view text, uint8_t encoding)
{
    return Id3v2Frame(id, Concat({Bytes{encoding}, Text(text)}));
}

Bytes Id3v24Frame(std::string_view id, const Bytes& body, std::array<uint8_t, 2> flags)
{
    Bytes out = Id3v2Frame(id, body, flags);
    const auto size = static_cast<uint32_t>(body.size());
    // Rewrites the four size bytes at 7 bits each, highest first; 300 becomes 00 00 02 2C.
    for (int i = 0; i < 4; ++i)
        out[4 + static_cast<size_t>(i)] = static_cast<uint8_t>((size >> (21 - 7 * i)) & 0x7F);
    return out;
}

Bytes Id3v22Frame(std::string_view id, const Bytes& body)
{
    const auto size = static_cast<uint32_t>(body.size());
    // The size has three bytes, so only bodies below 2^24 bytes keep their true length.
    return Concat({Text(id.substr(0, 3)),
                   Bytes{static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)},
                   body});
}

Bytes EncodedText(std::string_view utf8, uint8_t encoding)
{
    // The code points of valid UTF-8.
    std::u32string codePoints;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The length comes from the lead byte: below 80 one byte, below E0 two, below F0 three,
        // else four. Continuation bytes are not checked, so the input must be valid UTF-8.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits; for length 2, 0x7F >> 2 = 0x1F keeps five
        // bits.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k)
            codePoint = codePoint << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        codePoints += codePoint;
        i += length;
    }
    Bytes out{encoding};
    // Writes one 16-bit unit, big-endian for encoding 2 and little-endian otherwise, to match the
    // FF FE mark that encoding 1 writes first.
    const auto unit = [&out, encoding](char32_t u) {
        const auto high = static_cast<uint8_t>(u >> 8);
        const auto low = static_cast<uint8_t>(u);
        out.insert(out.end(), encoding == 2 ? std::initializer_list<uint8_t>{high, low}
                                            : std::initializer_list<uint8_t>{low, high});
    };
    if (encoding == 1)
        out.insert(out.end(), {0xFF, 0xFE});
    for (const char32_t c : codePoints) {
        if (encoding == 0) {
            // Latin-1 keeps only the low byte of each code point.
            out.push_back(static_cast<uint8_t>(c));
        } else if (encoding == 3) {
            // UTF-8 needs no conversion: the loop stops here and the original bytes are appended
            // after it.
            break;
        } else if (c >= 0x10000) {
            // Code points past FFFF become a surrogate pair; U+1F600 gives D83D then DE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    if (encoding == 3)
        out.insert(out.end(), utf8.begin(), utf8.end());
    return out;
}

Bytes Unsynchronise(const Bytes& bytes)
{
    Bytes out;
    for (const uint8_t b : bytes) {
        out.push_back(b);
        if (b == 0xFF)
            out.push_back(0);
    }
    return out;
}

Bytes Id3v2Header(uint8_t majorVersion, uint8_t flags, size_t bodySize)
{
    const auto size = static_cast<uint32_t>(bodySize);
    // The revision byte is always 0, and 7 bits per size byte means the body must stay below 2^28
    // bytes.
    return Concat({Text("ID3"), Bytes{majorVersion, 0, flags},
                   Bytes{static_cast<uint8_t>((size >> 21) & 0x7F), static_cast<uint8_t>((size >> 14) & 0x7F),
                         static_cast<uint8_t>((size >> 7) & 0x7F), static_cast<uint8_t>(size & 0x7F)}});
}

Bytes Id3v2Tag(std::initializer_list<Bytes> frames, size_t padding, uint8_t majorVersion)
{
    Bytes body = Concat(frames);
    // Padding is counted in the header's size because it is part of the body.
    body.resize(body.size() + padding, 0);
    return Concat({Id3v2Header(majorVersion, 0, body.size()), body});
}

Bytes Id3v1Trailer(const V1Fields& fields)
{
    Bytes out(128, 0);
    // Copies at most width bytes and leaves the rest zero, so longer texts are cut and no
    // terminator is added.
    const auto put = [&out](size_t offset, size_t width, const std::string& text) {
        std::copy_n(text.begin(), std::min(width, text.size()), out.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(0, 3, "TAG");
    put(3, 30, fields.Title);
    put(33, 30, fields.Artist);
    put(63, 30, fields.Album);
    put(93, 4, fields.Year);
    put(97, 30, fields.Comment);
    // Version 1.1 layout: a zero byte at 125 and the track at 126, which overwrite the comment's
    // last two bytes, so the comment keeps 28.
    if (fields.Track >= 0) {
        out[125] = 0;
        out[126] = static_cast<uint8_t>(fields.Track);
    }
    out[127] = fields.Genre;
    return out;
}

Bytes MpegFrames(int count, std::array<uint8_t, 4> header, int frameLength)
{
    Bytes out;
    out.reserve(static_cast<size_t>(count) * static_cast<size_t>(frameLength));
    for (int i = 0; i < count; ++i) {
        out.insert(out.end(), header.begin(), header.end());
        // Each frame is the header followed by zeros up to frameLength, so frameLength must be at
        // least 4.
        out.resize(out.size() + static_cast<size_t>(frameLength) - header.size(), 0);
    }
    return out;
}

Bytes XingFrame(std::array<uint8_t, 4> header, int frameLength, int xingOffset, uint32_t flags, uint32_t frames,
                uint32_t bytes, uint32_t quality)
{
    constexpr uint32_t kFramesFlag = 1;
    constexpr uint32_t kBytesFlag = 2;
    constexpr uint32_t kTocFlag = 4;
    constexpr uint32_t kQualityFlag = 8;
    constexpr int kTocSize = 100;
    Bytes xing = Text("Xing");
    const auto put32 = [&xing](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            xing.push_back(static_cast<uint8_t>(value >> shift));
    };
    put32(flags);
    if (flags & kFramesFlag)
        put32(frames);
    if (flags & kBytesFlag)
        put32(bytes);
    if (flags & kTocFlag) {
        for (int i = 0; i < kTocSize; ++i)
            xing.push_back(static_cast<uint8_t>(i * 256 / kTocSize));
    }
    if (flags & kQualityFlag)
        put32(quality);

    // The frame grows past frameLength when the Xing data would not fit; offset 36 with all four
    // flags needs 36 + 120 = 156 bytes.
    Bytes frame(std::max(static_cast<size_t>(frameLength), static_cast<size_t>(xingOffset) + xing.size()), 0);
    std::copy(header.begin(), header.end(), frame.begin());
    std::copy(xing.begin(), xing.end(), frame.begin() + xingOffset);
    return frame;
}

Bytes TaggedMp3(std::string_view artist, std::string_view album, std::string_view track, std::string_view title)
{
    Bytes frames;
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"TPE1", artist}, {"TALB", album}, {"TRCK", track}, {"TIT2", title}};
    for (const auto& [id, text] : texts) {
        // Empty texts are left out, so four empty texts give a tag that is a bare 10-byte header.
        if (!text.empty()) {
            const Bytes frame = Id3v2TextFrame(id, text);
            frames.insert(frames.end(), frame.begin(), frame.end());
        }
    }
    // With Id3v2Tag's defaults this is version 3 with no padding, followed by ten default MPEG
    // frames of 417 bytes.
    return Concat({Id3v2Tag({frames}), MpegFrames(10)});
}

} // namespace sonvira::test
