#include "audio/AudioInfo.h"

#include "tests/support/Mp3Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace sonvira {
namespace {

using test::Bytes;
using test::Concat;
using test::MpegFrames;
using test::XingFrame;

using Header = std::array<uint8_t, 4>;

constexpr Header kMpeg1 = test::kMpeg1Layer3Header; // 128 kbit/s, 44100 Hz, joint stereo: 417 bytes
constexpr Header kMpeg1Mono{0xFF, 0xFB, 0x90, 0xC4};
constexpr Header kMpeg2{0xFF, 0xF3, 0x80, 0x64}; // 64 kbit/s, 22050 Hz: 208 bytes
constexpr Header kFreeFormat{0xFF, 0xFB, 0x00, 0x64};

std::unique_ptr<TAudioInfo> Analyse(const Bytes& bytes)
{
    auto info = std::make_unique<TAudioInfo>();
    TMemoryStream stream(bytes);
    info->LoadFromStream(stream, static_cast<int32_t>(bytes.size()));
    return info;
}

// Bytes with a frame header written at offset.
void PutHeader(Bytes& bytes, size_t offset, Header header)
{
    std::copy(header.begin(), header.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A stream of size bytes holding frames of frameLength bytes from its start,
// made up as it is read, so a region of hundreds of megabytes needs no memory.
class SyntheticFrameStream final : public TStream {
public:
    SyntheticFrameStream(int64_t size, Header header, int64_t frameLength)
        : size_(size), header_(header), frameLength_(frameLength)
    {
    }
    int64_t Size() const override { return size_; }
    int64_t Position() const override { return position_; }
    void Seek(int64_t position) override { position_ = position; }
    int64_t Read(void* buffer, int64_t n) override
    {
        const int64_t count = std::clamp<int64_t>(size_ - position_, 0, n);
        auto* out = static_cast<uint8_t*>(buffer);
        for (int64_t i = 0; i < count; ++i) {
            const int64_t inFrame = (position_ + i) % frameLength_;
            out[i] = inFrame < 4 ? header_[static_cast<size_t>(inFrame)] : 0;
        }
        position_ += count;
        return count;
    }
    int64_t Write(const void*, int64_t) override { return 0; }

private:
    int64_t size_;
    Header header_;
    int64_t frameLength_;
    int64_t position_ = 0;
};

TEST(FirstFrameSearch, FindsTheFirstConfirmedFrame)
{
    struct Case {
        const char* Name;
        Bytes Region;
        int32_t Offset; // -1: no frame
    };
    // A frame whose successor one frame length later is not a header is a
    // false start: the rest of its block is passed over with it.
    Bytes falseStart = Concat({Bytes(40, 0), MpegFrames(4)});
    PutHeader(falseStart, 8, kMpeg1);
    // The straddling header's first two bytes end the first block.
    const Bytes straddling = Concat({Bytes(126, 0), MpegFrames(3)});
    const Case cases[] = {
        {"at the start", MpegFrames(3), 0},
        {"after junk in the first block", Concat({Bytes(77, 0x11), MpegFrames(3)}), 77},
        {"false start hides a real frame in its block", falseStart, 40 + 417},
        {"header straddling two blocks", straddling, 126},
        {"last header the search reads", Concat({Bytes(10292, 0), MpegFrames(3)}), 10292},
        {"one byte beyond the search", Concat({Bytes(10293, 0), MpegFrames(3)}), -1},
        {"none at all", Bytes(20000, 0), -1},
        // The successor's 4 bytes end the region: not checked, so the first
        // frame fails and the successor, found later, stands unconfirmed.
        {"successor's header ends the region", Concat({MpegFrames(1), Bytes(kMpeg1.begin(), kMpeg1.end())}), 417},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto info = Analyse(c.Region);
        EXPECT_EQ(info->FirstFrameOffset, c.Offset);
        EXPECT_EQ(info->FrameHeader.Valid, c.Offset != -1);
        if (c.Offset == -1) {
            EXPECT_EQ(info->Duration, -1);
            EXPECT_EQ(info->AudioBitRate, 0);
            EXPECT_EQ(info->FrameCount, -1);
            EXPECT_EQ(info->AudioBytes, -1);
        }
    }
}

TEST(FirstFrameSearch, UnconfirmedCandidateStandsWhenTheSearchRunsOut)
{
    struct Case {
        const char* Name;
        Bytes Region;
        int32_t Offset;
        int32_t AudioBytes;
        int32_t Duration;
    };
    // 100 bytes: the 417-byte frame runs past the end, so its successor
    // cannot be checked; the search ends after this one block.
    Bytes hundred(100, 0);
    PutHeader(hundred, 0, kMpeg1);
    // 300 bytes: the candidate's block is followed by blocks without any.
    Bytes laterBlocksEmpty(300, 0);
    PutHeader(laterBlocksEmpty, 36, kMpeg1);
    // A failed candidate in the last block read replaces the earlier one.
    Bytes laterInvalid = laterBlocksEmpty;
    PutHeader(laterInvalid, 200, {0xFF, 0xFB, 0xF0, 0x64});
    const Case cases[] = {
        {"100-byte region", hundred, 0, 100, 6},
        // 264 bytes at 16000 bytes/s are 16.5 ms: halves go to the even neighbour.
        {"later blocks without candidates", laterBlocksEmpty, 36, 264, 16},
        {"invalid candidate in the last block", laterInvalid, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto info = Analyse(c.Region);
        EXPECT_EQ(info->FirstFrameOffset, c.Offset);
        EXPECT_EQ(info->FrameHeader.Valid, c.Offset != -1);
        EXPECT_EQ(info->AudioBytes, c.AudioBytes);
        EXPECT_EQ(info->Duration, c.Duration);
        if (c.Offset != -1) {
            EXPECT_EQ(info->FrameCount, 0);
            EXPECT_EQ(info->AudioBitRate, 128000);
        }
    }
}

TEST(StreamFacts, ConstantBitRate)
{
    struct Case {
        const char* Name;
        int64_t Size;
        int32_t FrameCount;
        int32_t Duration;
    };
    const Case cases[] = {
        {"four million bytes", 4000000, 9592, 250000},
        // Above 256 MiB the bit count no longer fits 32 bits.
        {"300 MB region", 300000000, 719424, 18750000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SyntheticFrameStream stream(c.Size, kMpeg1, 417);
        TAudioInfo info;
        info.LoadFromStream(stream, static_cast<int32_t>(c.Size));
        EXPECT_FALSE(info.IsVbr);
        EXPECT_EQ(info.FirstFrameOffset, 0);
        EXPECT_EQ(info.AudioBytes, c.Size);
        EXPECT_EQ(info.FrameCount, c.FrameCount);
        EXPECT_EQ(info.AudioBitRate, 128000);
        EXPECT_EQ(info.Duration, c.Duration);
    }
}

TEST(StreamFacts, FreeFormatFrameHasNoBitRate)
{
    Bytes region;
    for (int i = 0; i < 250; ++i)
        region.insert(region.end(), kFreeFormat.begin(), kFreeFormat.end());
    auto info = Analyse(region);
    EXPECT_EQ(info->FirstFrameOffset, 0);
    EXPECT_EQ(info->FrameHeader.FrameLength, 4);
    EXPECT_EQ(info->AudioBytes, 1000);
    EXPECT_EQ(info->FrameCount, 250);
    EXPECT_EQ(info->AudioBitRate, 0);
    EXPECT_EQ(info->Duration, 0);
}

TEST(StreamFacts, TrailerIsNotAudio)
{
    auto info = Analyse(Concat({MpegFrames(10), test::Id3v1Trailer({.Title = "T"})}));
    EXPECT_EQ(info->AudioBytes, 4170);
    EXPECT_EQ(info->FrameCount, 10);
    EXPECT_EQ(info->Duration, 261); // 33360 bits at 128 kbit/s: 260.625 ms
}

struct XingCase {
    const char* Name;
    Header FrameHeader;
    int FrameLength;
    int XingOffset;
    uint32_t Flags;
    uint32_t Frames;
    uint32_t Bytes;
    int TotalFrames; // in the region, the Xing frame included
    // Expected:
    int32_t Duration;
    int32_t FrameCount;
    int32_t AudioBitRate;
    int32_t AudioBytes;
};

TEST(XingHeader, GivesTheFactsOfVariableBitRateStreams)
{
    // 1152 / 44100 x 1000 frames = 26122.45 ms; 576 / 22050 gives the same.
    const XingCase cases[] = {
        {"MPEG-1 all fields", kMpeg1, 417, 36, 15, 1000, 20000, 48, 26122, 1000, 6125, 20000},
        {"MPEG-1 single channel", kMpeg1Mono, 417, 21, 3, 1000, 20000, 48, 26122, 1000, 6125, 20000},
        {"MPEG-2 at 22050 Hz", kMpeg2, 208, 21, 3, 1000, 20000, 97, 26122, 1000, 6125, 20000},
        // The region holds 417 x 48 = 20016 bytes of the 40032 announced.
        {"half the announced bytes", kMpeg1, 417, 36, 3, 1000, 40032, 48, 13061, 500, 12260, 20016},
        {"frames only", kMpeg1, 417, 36, 1, 1000, 0, 48, 26122, 1000, 0, 20016},
        {"no fields", kMpeg1, 417, 36, 0, 0, 0, 48, 0, 0, 0, 20016},
        // 384 kbit/s, so that the Xing header fits in the frame; 384 / 44100 x 1000 frames.
        {"Layer I", {0xFF, 0xFF, 0xC0, 0x64}, 416, 36, 1, 1000, 0, 48, 8707, 1000, 0, 19968},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Bytes region = Concat({XingFrame(c.FrameHeader, c.FrameLength, c.XingOffset, c.Flags, c.Frames, c.Bytes, 57),
                                     MpegFrames(c.TotalFrames - 1, c.FrameHeader, c.FrameLength)});
        auto info = Analyse(region);
        ASSERT_EQ(info->FirstFrameOffset, 0);
        EXPECT_TRUE(info->IsVbr);
        EXPECT_TRUE(info->XingFound);
        EXPECT_EQ(info->XingFlags, c.Flags);
        EXPECT_EQ(info->XingFrames, static_cast<int32_t>(c.Frames));
        EXPECT_EQ(info->XingBytes, static_cast<int32_t>(c.Bytes));
        EXPECT_EQ(info->Duration, c.Duration);
        EXPECT_EQ(info->FrameCount, c.FrameCount);
        EXPECT_EQ(info->AudioBitRate, c.AudioBitRate);
        EXPECT_EQ(info->AudioBytes, c.AudioBytes);
    }
}

TEST(XingHeader, ReadsSeekTableAndQuality)
{
    TAudioInfo info;
    TMemoryStream full(Concat({XingFrame(kMpeg1, 417, 36, 15, 1000, 20000, 57), MpegFrames(47)}));
    info.LoadFromStream(full, static_cast<int32_t>(full.Size()));
    EXPECT_EQ(info.XingQuality, 57);
    EXPECT_EQ(info.XingToc[0], 0);
    EXPECT_EQ(info.XingToc[50], 128);
    EXPECT_EQ(info.XingToc[99], 253);

    // Without the seek-table flag the table is cleared and the quality
    // directly follows the flags.
    TMemoryStream qualityOnly(Concat({XingFrame(kMpeg1, 417, 36, 8, 0, 0, 99), MpegFrames(47)}));
    info.LoadFromStream(qualityOnly, static_cast<int32_t>(qualityOnly.Size()));
    EXPECT_EQ(info.XingQuality, 99);
    EXPECT_EQ(info.XingToc, (std::array<uint8_t, 100>{}));
}

TEST(XingHeader, OtherIdentifiersMeanConstantBitRate)
{
    Bytes region = Concat({XingFrame(kMpeg1, 417, 36, 3, 1000, 20000), MpegFrames(47)});
    std::memcpy(region.data() + 36, "Info", 4);
    auto info = Analyse(region);
    EXPECT_FALSE(info->IsVbr);
    EXPECT_FALSE(info->XingFound);
    EXPECT_EQ(info->AudioBytes, 48 * 417);
    EXPECT_EQ(info->FrameCount, 48);
    EXPECT_EQ(info->AudioBitRate, 128000);
}

TEST(XingHeader, AnnouncedBytesThatTheRegionHoldsExactlyStand)
{
    // The count takes in the trailer, which the region holds too.
    const int32_t announced = 48 * 417 + 128;
    auto info = Analyse(Concat({XingFrame(kMpeg1, 417, 36, 3, 1000, announced), MpegFrames(47),
                                test::Id3v1Trailer({.Title = "T"})}));
    EXPECT_EQ(info->AudioBytes, announced);
    EXPECT_EQ(info->FrameCount, 1000);
}

TEST(XingHeader, NotReadWhenItWouldReachTheRegionsEnd)
{
    // 36 + 120 bytes from the frame start must lie before the end.
    Bytes region = XingFrame(kMpeg1, 417, 36, 1, 1000, 0);
    region.resize(36 + 120);
    auto info = Analyse(region);
    ASSERT_EQ(info->FirstFrameOffset, 0);
    EXPECT_FALSE(info->IsVbr);

    region.resize(36 + 121);
    info = Analyse(region);
    EXPECT_TRUE(info->IsVbr);
    EXPECT_EQ(info->FrameCount, 1000);
}

TEST(XingHeader, HostileNumbersStayInRange)
{
    // Frame and byte counts of 2^31 and more land negative in the signed
    // fields; what follows from them must neither overflow nor divide by
    // zero: figures beyond the 32-bit range stop at its ends.
    struct Case {
        uint32_t Frames;
        uint32_t Bytes;
        int32_t Duration;
        int32_t FrameCount;
        int32_t AudioBitRate;
    };
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        // -1 frames: -26.12 ms; -2^31 bytes over it give a bit rate far above the range.
        {0xFFFFFFFFu, 0x80000000u, -26, -1, kMax},
        // -2^31 frames last far below the range; bytes and frames cancel: 8000 bit/s.
        {0x80000000u, 0x80000000u, kMin, kMin, 8000},
        {0x7FFFFFFFu, 0x80000000u, kMax, kMax, -8000},
        // No frames: no time to divide the bytes by.
        {0u, 0x80000000u, 0, 0, 0},
        // The region holds 1668 of the bytes announced: duration and frames
        // scaled down by 1668 / (2^31 - 1) from the range's end.
        {0x7FFFFFFFu, 0x7FFFFFFFu, 1668, 1668, 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Frames);
        SCOPED_TRACE(c.Bytes);
        auto info = Analyse(Concat({XingFrame(kMpeg1, 417, 36, 3, c.Frames, c.Bytes), MpegFrames(3)}));
        EXPECT_TRUE(info->IsVbr);
        EXPECT_EQ(info->XingFrames, static_cast<int32_t>(c.Frames));
        EXPECT_EQ(info->XingBytes, static_cast<int32_t>(c.Bytes));
        EXPECT_EQ(info->Duration, c.Duration);
        EXPECT_EQ(info->FrameCount, c.FrameCount);
        EXPECT_EQ(info->AudioBitRate, c.AudioBitRate);
        EXPECT_EQ(info->AudioBytes, 4 * 417);
    }
}

} // namespace
} // namespace sonvira
