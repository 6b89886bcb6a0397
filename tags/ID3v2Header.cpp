/*
 * Reads the 10-byte ID3v2 tag header into its fields, either straight from a buffer or by first
 * pulling exactly that many bytes from a stream. Valid is set only when the marker matches,
 * neither version byte is 255 and the size bytes each keep their top bit clear.
 */
#include "tags/ID3Tags.h"

#include "tags/ByteOrder.h"

#include <array>
#include <cstring>

namespace sonvira {

namespace {

// The 10-byte tag header.
constexpr char kMarker[] = {'I', 'D', '3'};
constexpr int kMajorVersionOffset = 3;
constexpr int kRevisionOffset = 4;
constexpr int kFlagsOffset = 5;
constexpr int kSizeOffset = 6; // 4 bytes, 7 bits each
// 255 in the version or revision byte is reserved.
constexpr uint8_t kReservedVersion = 255;

} // namespace

void TID3V2Header::Clear() { *this = TID3V2Header(); }

void TID3V2Header::ReadFromBuffer(const uint8_t* buffer, int32_t size)
{
    // Too few bytes leaves every field, Valid included, as it was.
    if (size < kHeaderSize)
        return;
    if (std::memcmp(buffer, kMarker, sizeof kMarker) != 0) {
        Valid = false;
        return;
    }
    Flags = buffer[kFlagsOffset];
    MajorVersion = buffer[kMajorVersionOffset];
    Revision = buffer[kRevisionOffset];
    // Size is stored even when its bytes are not 7 bits each; Valid then turns false.
    Size = static_cast<int32_t>(ReadSyncsafe32(buffer + kSizeOffset));
    Valid = MajorVersion < kReservedVersion && Revision < kReservedVersion && IsSyncsafe32(buffer + kSizeOffset);
}

void TID3V2Header::ReadFromStream(TStream& stream, int32_t size)
{
    if (size < kHeaderSize)
        return;
    std::array<uint8_t, kHeaderSize> block{};
    stream.ReadBuffer(block.data(), kHeaderSize);
    ReadFromBuffer(block.data(), kHeaderSize);
}

} // namespace sonvira
