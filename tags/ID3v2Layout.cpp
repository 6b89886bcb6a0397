/*
 * Gives the frame layout of each ID3v2 version and reads frame headers by it, mapping the version
 * 2 names the merge needs onto their 4-letter forms. For version 4 it picks between 7-bit and
 * plain sizes by trial walks over the body. It also undoes unsynchronisation and measures an
 * extended header, and the tag reader calls these before it walks the frames.
 */
#include "tags/ID3v2Layout.h"

#include "tags/ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace sonvira::id3v2 {

namespace {

constexpr uint8_t kVersion2 = 2;
constexpr uint8_t kVersion3 = 3;
constexpr uint8_t kVersion4 = 4;
constexpr uint8_t kSyncByte = 0xFF;
// An extended header's size field.
constexpr size_t kExtendedSizeLength = 4;

// The version 2 frames that the merge reads, under their later names.
struct Rename {
    char From[3];
    char To[4];
};
// A version 2 frame outside this table keeps its 3 letters, with Renamed false.
constexpr std::array<Rename, 9> kVersion2Names{{
    {{'T', 'T', '1'}, {'T', 'I', 'T', '1'}},
    {{'T', 'T', '2'}, {'T', 'I', 'T', '2'}},
    {{'T', 'P', '1'}, {'T', 'P', 'E', '1'}},
    {{'T', 'P', '2'}, {'T', 'P', 'E', '2'}},
    {{'T', 'P', '3'}, {'T', 'P', 'E', '3'}},
    {{'T', 'A', 'L'}, {'T', 'A', 'L', 'B'}},
    {{'T', 'R', 'K'}, {'T', 'R', 'C', 'K'}},
    {{'T', 'P', 'A'}, {'T', 'P', 'O', 'S'}},
    {{'C', 'O', 'M'}, {'C', 'O', 'M', 'M'}},
}};

uint32_t ReadUInt24BE(const uint8_t* bytes)
{
    // For example, bytes 00 01 02 give 0x000102, that is 258.
    return uint32_t{bytes[0]} << 16 | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]};
}

bool IsIdCharacter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Whether the frames, read in layout, follow one another to padding or to the
// end of the body, each with a well-formed identifier and size.
bool WalksToTheEnd(const FrameLayout& layout, const uint8_t* frames, size_t size)
{
    size_t at = 0;
    while (at < size && frames[at] != 0) {
        // This check keeps the header read inside the body; a body that ends with part of a header
        // fails the walk.
        if (size - at < layout.HeaderSize)
            return false;
        const uint8_t* frame = frames + at;
        if (!std::all_of(frame, frame + layout.IdLength, IsIdCharacter))
            return false;
        if (layout.SyncsafeSizes && !IsSyncsafe32(frame + layout.IdLength))
            return false;
        // The sum is taken in 64 bits, so a size near 2^32 cannot wrap past the check below.
        const uint64_t total = uint64_t{ReadFrameHeader(layout, frame).Size} + layout.HeaderSize;
        if (total > size - at)
            return false;
        at += static_cast<size_t>(total);
    }
    return true;
}

} // namespace

FrameHeader ReadFrameHeader(const FrameLayout& layout, const uint8_t* frame)
{
    FrameHeader header;
    const uint8_t* size = frame + layout.IdLength;
    // Only the version 2 layout has 3-letter identifiers; its header has no flag bytes, so Flags
    // stays zero.
    if (layout.IdLength == kVersion2Frames.IdLength) {
        std::copy_n(frame, layout.IdLength, header.Id.begin());
        const auto* rename = std::find_if(kVersion2Names.begin(), kVersion2Names.end(), [frame](const Rename& r) {
            return std::memcmp(r.From, frame, sizeof r.From) == 0;
        });
        if (rename != kVersion2Names.end()) {
            std::copy_n(rename->To, header.Id.size(), header.Id.begin());
            header.Renamed = true;
        }
        header.Size = ReadUInt24BE(size);
        return header;
    }
    std::copy_n(frame, header.Id.size(), header.Id.begin());
    // Both readings take the 4 bytes after the identifier, and the 2 flag bytes follow them.
    header.Size = layout.SyncsafeSizes ? ReadSyncsafe32(size) : ReadUInt32BE(size);
    std::copy_n(size + layout.SizeLength, header.Flags.size(), header.Flags.begin());
    return header;
}

FrameLayout FrameLayoutFor(uint8_t majorVersion, const uint8_t* frames, size_t size)
{
    if (majorVersion == kVersion2)
        return kVersion2Frames;
    // Versions 3 and every version other than 2 and 4 get plain sizes without a trial.
    if (majorVersion != kVersion4)
        return kPlainFrames;
    // Plain sizes win only when the 7-bit walk fails and the plain walk succeeds.
    if (!WalksToTheEnd(kSyncsafeFrames, frames, size) && WalksToTheEnd(kPlainFrames, frames, size))
        return kPlainFrames;
    return kSyncsafeFrames;
}

size_t Resynchronise(const uint8_t* in, size_t length, uint8_t* out)
{
    size_t written = 0;
    // written never passes i, so out may be the same buffer as in.
    for (size_t i = 0; i < length; ++i) {
        out[written++] = in[i];
        // Only the first zero after each FF is dropped: FF 00 00 becomes FF 00, and a final FF
        // stays.
        if (in[i] == kSyncByte && i + 1 < length && in[i + 1] == 0)
            ++i;
    }
    return written;
}

uint64_t ExtendedHeaderSize(uint8_t majorVersion, const uint8_t* body, size_t size)
{
    // One more than size tells the caller that the header does not fit.
    if (size < kExtendedSizeLength)
        return uint64_t{size} + 1;
    // Version 3 counts the bytes after the size field, version 4 (7 bits per
    // byte) the whole extended header.
    if (majorVersion == kVersion3)
        return uint64_t{ReadUInt32BE(body)} + kExtendedSizeLength;
    // Every version other than 3 reads the size as 7 bits per byte.
    return ReadSyncsafe32(body);
}

} // namespace sonvira::id3v2
