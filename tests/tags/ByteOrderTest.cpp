/*
 * Checks the four-byte readers and writer against one table. Each row gives the bytes, their
 * big-endian value, their syncsafe value (7 bits per byte) and whether every byte has bit 7 clear.
 * Writing the big-endian value must give back the same bytes.
 */
#include "tags/ByteOrder.h"

#include <gtest/gtest.h>

#include <array>

namespace sonvira {
namespace {

TEST(ByteOrder, BigEndianAndSyncsafe)
{
    struct Case {
        std::array<uint8_t, 4> bytes;
        uint32_t bigEndian;
        uint32_t syncsafe;
        bool wellFormed;
    };
    // E.g. {0, 0, 2, 1} is 0x201 big-endian and 2 × 128 + 1 = 257 syncsafe; four 0xFF bytes give
    // 255 × (2^21 + 2^14 + 2^7 + 1) = 538984575.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 0, true},
        {{0, 0, 2, 1}, 0x201, 257, true},
        {{0, 0, 1, 0}, 256, 128, true},
        {{0x7F, 0x7F, 0x7F, 0x7F}, 0x7F7F7F7F, 268435455, true},
        {{0x12, 0x34, 0x56, 0x78}, 0x12345678, (0x12u << 21) + (0x34u << 14) + (0x56u << 7) + 0x78u, true},
        {{0, 0, 0, 0x80}, 0x80, 128, false},
        {{0x80, 0, 0, 0}, 0x80000000, 0x10000000, false},
        // Unmasked bytes add up; they must not be merged bit by bit.
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF, 538984575, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(ReadUInt32BE(c.bytes.data()), c.bigEndian);
        EXPECT_EQ(ReadSyncsafe32(c.bytes.data()), c.syncsafe);
        EXPECT_EQ(IsSyncsafe32(c.bytes.data()), c.wellFormed);
        std::array<uint8_t, 4> written{};
        WriteUInt32BE(written.data(), c.bigEndian);
        EXPECT_EQ(written, c.bytes);
    }
}

} // namespace
} // namespace sonvira
