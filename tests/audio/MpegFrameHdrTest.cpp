/*
 * Tests TMpegFrameHdr, which decodes four MPEG audio header bytes into version, layer, bit rate,
 * sample rate and frame length. It also tests FindFrame, which scans a block for the first offset
 * where such a header decodes as valid. Decode both returns and stores validity, keeps the raw
 * bytes in HeaderBytes, and still fills fields when it rejects a header. The state FindFrame
 * leaves in the header object is checked too, because the first-frame search reads it afterwards.
 */
#include "audio/MpegFrameHdr.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace sonvira {
namespace {

using Header = std::array<uint8_t, 4>;

struct DecodeCase {
    const char* Name;
    Header Bytes;
    bool Valid;
    int32_t Version;
    int32_t Layer;
    int32_t BitRate;
    int32_t SampleRate;
    int32_t FrameLength;
};

TEST(MpegFrameHdr, DecodesVersionLayerRatesAndFrameLength)
{
    const DecodeCase cases[] = {
        {"MPEG-1 Layer III 128k 44100", {0xFF, 0xFB, 0x90, 0x64}, true, 1, 3, 128, 44100, 417},
        {"padding adds one byte", {0xFF, 0xFB, 0x92, 0x64}, true, 1, 3, 128, 44100, 418},
        {"Layer I cuts to slots", {0xFF, 0xFF, 0x40, 0x64}, true, 1, 1, 128, 44100, 136},
        {"Layer I padding is a 4-byte slot", {0xFF, 0xFF, 0x42, 0x64}, true, 1, 1, 128, 44100, 140},
        {"MPEG-1 Layer II 48000", {0xFF, 0xFD, 0x84, 0x04}, true, 1, 2, 128, 48000, 384},
        {"MPEG-2 Layer III 80k 22050", {0xFF, 0xF3, 0x90, 0x64}, true, 2, 3, 80, 22050, 261},
        {"MPEG-2 Layer I", {0xFF, 0xF7, 0x40, 0x64}, true, 2, 1, 64, 22050, 136},
        {"MPEG-2.5 11025", {0xFF, 0xE3, 0x80, 0x64}, true, 3, 3, 64, 11025, 417},
        {"MPEG-2.5 12000", {0xFF, 0xE3, 0x84, 0x64}, true, 3, 3, 64, 12000, 384},
        {"MPEG-2.5 8000", {0xFF, 0xE3, 0x88, 0x64}, true, 3, 3, 64, 8000, 576},
        {"free format", {0xFF, 0xFB, 0x00, 0x64}, true, 1, 3, 0, 44100, 4},
        {"bit-rate index 15", {0xFF, 0xFB, 0xF0, 0x64}, false, 1, 3, -1, 44100, 4},
        {"sample-rate index 3", {0xFF, 0xFB, 0x9C, 0x64}, false, 1, 3, 128, -1, 4},
        {"reserved version bits 01", {0xFF, 0xEB, 0x90, 0x64}, false, 0, 3, -1, -1, 4},
        {"reserved layer bits 00", {0xFF, 0xF9, 0x90, 0x64}, false, 1, 0, -1, 44100, 4},
        {"no sync", {0xFF, 0x1B, 0x90, 0x64}, false, 1, 3, 128, 44100, 417},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMpegFrameHdr header;
        EXPECT_EQ(header.Decode(c.Bytes.data(), 4), c.Valid);
        EXPECT_EQ(header.Valid, c.Valid);
        // HeaderBytes keeps the four input bytes whether or not they form a valid header.
        EXPECT_EQ(header.HeaderBytes, c.Bytes);
        EXPECT_EQ(header.Version, c.Version);
        EXPECT_EQ(header.Layer(), c.Layer);
        EXPECT_EQ(header.BitRate, c.BitRate);
        EXPECT_EQ(header.SampleRate, c.SampleRate);
        EXPECT_EQ(header.FrameLength, c.FrameLength);
    }
}

TEST(MpegFrameHdr, ReadsModePaddingAndBitsPerSecond)
{
    TMpegFrameHdr header;
    const Header bytes{0xFF, 0xFB, 0x92, 0xC4};
    ASSERT_TRUE(header.Decode(bytes.data(), 4));
    // Channel mode 3 is single channel, which is also how the encoder tests read it.
    EXPECT_EQ(header.ChannelMode(), 3);
    EXPECT_TRUE(header.Padding());
    EXPECT_EQ(header.PaddingSize(), 1);
    // BitsPerSecond is BitRate in kbit/s times 1000, so 128 gives 128000.
    EXPECT_EQ(header.BitsPerSecond(), 128000);
}

TEST(MpegFrameHdr, LayerIIBitRatesDependOnChannelMode)
{
    struct Case {
        const char* Name;
        Header Bytes;
        bool Valid;
    };
    // Per the case names, Layer II allows 32k and 80k only in single channel and 384k only outside
    // it, while 64k and free format pass in any mode. The MPEG-2 Layer II row is expected invalid,
    // and Layer III has no such bound.
    const Case cases[] = {
        {"32k single channel", {0xFF, 0xFD, 0x10, 0xC0}, true},
        {"32k stereo", {0xFF, 0xFD, 0x10, 0x00}, false},
        {"80k joint stereo", {0xFF, 0xFD, 0x50, 0x40}, false},
        {"384k single channel", {0xFF, 0xFD, 0xE0, 0xC0}, false},
        {"384k stereo", {0xFF, 0xFD, 0xE0, 0x00}, true},
        {"64k either mode", {0xFF, 0xFD, 0x40, 0xC0}, true},
        {"free format single channel", {0xFF, 0xFD, 0x00, 0xC0}, true},
        {"MPEG-2 Layer II 32k stereo", {0xFF, 0xF5, 0x40, 0x00}, false},
        {"Layer III 32k stereo is not bound", {0xFF, 0xFB, 0x10, 0x00}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMpegFrameHdr header;
        EXPECT_EQ(header.Decode(c.Bytes.data(), 4), c.Valid);
    }
}

TEST(MpegFrameHdr, DecodeOfFewerThanFourBytesChangesNothing)
{
    TMpegFrameHdr header;
    const Header good{0xFF, 0xFB, 0x90, 0x64};
    ASSERT_TRUE(header.Decode(good.data(), 4));

    const Header bad{0xFF, 0xEB, 0xF0, 0x00};
    // With a length of 3, Decode returns false without touching any field, so the earlier valid
    // header survives.
    EXPECT_FALSE(header.Decode(bad.data(), 3));
    EXPECT_TRUE(header.Valid);
    EXPECT_EQ(header.HeaderBytes, good);
    EXPECT_EQ(header.FrameLength, 417);
}

TEST(MpegFrameHdr, FindFrameReturnsTheFirstValidHeader)
{
    struct Case {
        const char* Name;
        std::vector<uint8_t> Block;
        int32_t Found;
    };
    // A candidate needs all four bytes inside the block. In the first case, the candidates at 0
    // and 1 fail before the one at 2 decodes.
    const Case cases[] = {
        {"after two failed candidates", {0xFF, 0xFF, 0xFF, 0xFB, 0x90, 0x64}, 2},
        {"in the block's last four bytes", {0x00, 0x00, 0xFF, 0xFB, 0x90, 0x64}, 2},
        {"cut off by the block's end", {0x00, 0x00, 0x00, 0xFF, 0xFB, 0x90}, -1},
        {"none", {0x00, 0x01, 0x02, 0x03, 0x04}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMpegFrameHdr header;
        EXPECT_EQ(header.FindFrame(c.Block.data(), static_cast<int32_t>(c.Block.size())), c.Found);
    }
}

// The first-frame search relies on what FindFrame leaves in the header.
TEST(MpegFrameHdr, FindFrameLeavesTheLastDecodedHeader)
{
    const Header good{0xFF, 0xFB, 0x90, 0x64};
    TMpegFrameHdr header;
    ASSERT_TRUE(header.Decode(good.data(), 4));

    const std::vector<uint8_t> noCandidate{0x00, 0xFF, 0x1F, 0x00, 0x00};
    // No 0xFF here is followed by a byte with the sync bits, so nothing is decoded and the earlier
    // header stays.
    EXPECT_EQ(header.FindFrame(noCandidate.data(), 5), -1);
    EXPECT_TRUE(header.Valid);
    EXPECT_EQ(header.HeaderBytes, good);

    const std::vector<uint8_t> tooShort{0xFF, 0xFF, 0xF0};
    // Three bytes cannot hold a full candidate, so the header is again left untouched.
    EXPECT_EQ(header.FindFrame(tooShort.data(), 3), -1);
    EXPECT_EQ(header.HeaderBytes, good);

    const std::vector<uint8_t> failedCandidate{0x00, 0xFF, 0xFB, 0xF0, 0x64, 0x00};
    // A candidate that is decoded but fails overwrites the header and leaves it invalid.
    EXPECT_EQ(header.FindFrame(failedCandidate.data(), 6), -1);
    EXPECT_FALSE(header.Valid);
    EXPECT_EQ(header.HeaderBytes, (Header{0xFF, 0xFB, 0xF0, 0x64}));

    // E0 is the lowest second byte with the sync bits: decoded, though the
    // reserved layer makes it no header.
    const std::vector<uint8_t> lowestSync{0x00, 0xFF, 0xE0, 0x90, 0x64};
    EXPECT_EQ(header.FindFrame(lowestSync.data(), 5), -1);
    EXPECT_EQ(header.HeaderBytes, (Header{0xFF, 0xE0, 0x90, 0x64}));

    const std::vector<uint8_t> found{0x00, 0xFF, 0xFB, 0x92, 0x64};
    // The match is at offset 1 and stays in the header, whose padding bit makes the length 418.
    EXPECT_EQ(header.FindFrame(found.data(), 5), 1);
    EXPECT_TRUE(header.Valid);
    EXPECT_EQ(header.FrameLength, 418);
}

} // namespace
} // namespace sonvira
