#pragma once

#include <cstdint>

namespace sonvira {

// Numbers stored most significant byte first, as MP3 headers hold them.

// Four bytes as a 32-bit big-endian number, all 8 bits of each byte.
constexpr uint32_t ReadUInt32BE(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

// Eight bytes as a 64-bit big-endian number (MP4 atoms' large sizes).
constexpr uint64_t ReadUInt64BE(const uint8_t* bytes)
{
    return uint64_t{ReadUInt32BE(bytes)} << 32 | ReadUInt32BE(bytes + 4);
}

// Four bytes least significant first, as Vorbis comments hold their lengths.
constexpr uint32_t ReadUInt32LE(const uint8_t* bytes)
{
    return uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 | uint32_t{bytes[0]};
}

constexpr void WriteUInt32BE(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 24);
    bytes[1] = static_cast<uint8_t>(value >> 16);
    bytes[2] = static_cast<uint8_t>(value >> 8);
    bytes[3] = static_cast<uint8_t>(value);
}

// Four bytes of 7 bits each ("syncsafe"): b0 * 2^21 + b1 * 2^14 + b2 * 2^7 + b3.
// Bit 7 is not masked: a malformed number still gives that sum (at most
// 538,984,575); IsSyncsafe32 tells whether the bytes are well formed.
constexpr uint32_t ReadSyncsafe32(const uint8_t* bytes)
{
    return (uint32_t{bytes[0]} << 21) + (uint32_t{bytes[1]} << 14) + (uint32_t{bytes[2]} << 7) + uint32_t{bytes[3]};
}

// Whether bit 7 of each of the four bytes is clear.
constexpr bool IsSyncsafe32(const uint8_t* bytes)
{
    return ((bytes[0] | bytes[1] | bytes[2] | bytes[3]) & 0x80) == 0;
}

} // namespace sonvira
