/*
 * Fuzz target that reads an ID3v1 trailer from a buffer and from a stream region, then writes it
 * and reads it back. It checks that both reads agree and that writing a trailer read back from a
 * written one gives the same 128 bytes.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/TagFields.h"
#include "tags/ID3Tags.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace sonvira::fuzz {

namespace {

constexpr int32_t kTrailerSize = 128;
using Trailer = std::array<uint8_t, kTrailerSize>;

} // namespace

void Id3v1RoundTrip(const uint8_t* data, size_t size)
{
    const auto count = static_cast<int32_t>(std::min<size_t>(size, std::numeric_limits<int32_t>::max()));
    TID3v1Tag read;
    read.ReadFromBuffer(data, count);
    // Fewer than 128 bytes can never hold a trailer.
    if (count < kTrailerSize) {
        Check(!read.Exists, "a trailer was found in fewer than 128 bytes");
        return;
    }

    // A stream region reads the same trailer from its last 128 bytes.
    TMemoryStream stream(std::vector<uint8_t>(data, data + size));
    TID3v1Tag fromStream;
    fromStream.ReadFromStream(stream, count);
    TID3v1Tag fromEnd;
    fromEnd.ReadFromBuffer(data + count - kTrailerSize, kTrailerSize);
    Check(fromStream.Exists == fromEnd.Exists && SameTrailerFields(fromStream, fromEnd),
          "the stream's trailer differs from its last 128 bytes");
    // Reading from the stream must leave its position at count, the region's end.
    Check(stream.Position() == count, "the stream is not left at the region's end");

    if (!read.Exists)
        return;
    // Zero-filled, so any bytes WriteToBuffer leaves untouched compare equal between the two
    // writes.
    Trailer written{};
    read.WriteToBuffer(written.data(), kTrailerSize);
    Check(!read.Modified, "a written tag still counts as modified");
    TID3v1Tag reread;
    reread.ReadFromBuffer(written.data(), kTrailerSize);
    Check(reread.Exists, "a written trailer is not found");
    Check(SameTrailerFields(read, reread), "a trailer does not read back as it was read");

    // Written again, the trailer reads back into the same bytes.
    Trailer rewritten{};
    reread.WriteToBuffer(rewritten.data(), kTrailerSize);
    // Read, write, read and write must settle on the same 128 bytes.
    Check(rewritten == written, "writing a tag read back from a trailer changes the trailer");
}

} // namespace sonvira::fuzz
