/*
 * Encodes standard clips with the lame encoder and checks that each result's analysis agrees with
 * what was encoded. The checks cover version, sample rate, channel mode, VBR marking, duration,
 * Xing or Info marker and merged tags. Each test is skipped with the reason EncodeWithLame gives
 * when it returns no path.
 */
#include "audio/AudioInfo.h"

#include "tests/support/LameClips.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sonvira {
namespace {

struct Expected {
    bool IsVbr;
    int32_t Version;
    int32_t SampleRate;
    bool SingleChannel;
    // 36 is 4 header bytes plus 32 bytes of side information for MPEG-1 stereo. 21 is 4 plus 17,
    // for MPEG-1 mono and for MPEG-2 stereo.
    size_t XingOffset; // from the first frame's start
};

Expected ExpectedFor(const std::string& name)
{
    if (name == "cbr")
        return {false, 1, 44100, false, 36};
    if (name == "vbr")
        return {true, 1, 44100, false, 36};
    if (name == "mpeg2")
        return {true, 2, 22050, false, 21};
    // Any name not matched above gets the mono expectations.
    return {true, 1, 44100, true, 21}; // mono
}

// Files from a real encoder: lame's delay and padding make a stream a frame
// or two longer than its clip, never three.
TEST(LameEncoded, AnalysisAgreesWithTheEncoder)
{
    test::TempDir dir;
    for (const auto& clip : test::StandardLameClips()) {
        SCOPED_TRACE(clip.Name);
        std::string whyNot;
        const std::string path = test::EncodeWithLame(dir, clip, whyNot);
        if (path.empty())
            GTEST_SKIP() << whyNot;
        const Expected expected = ExpectedFor(clip.Name);

        TAudioInfo info;
        info.LoadFromFile(path);
        ASSERT_TRUE(info.FrameHeader.Valid);
        EXPECT_EQ(info.IsVbr, expected.IsVbr);
        EXPECT_EQ(info.XingFound, expected.IsVbr);
        EXPECT_EQ(info.FrameHeader.Version, expected.Version);
        EXPECT_EQ(info.FrameHeader.Layer(), 3);
        EXPECT_EQ(info.FrameHeader.SampleRate, expected.SampleRate);
        EXPECT_EQ(info.FrameHeader.ChannelMode() == 3, expected.SingleChannel);

        const int samplesPerFrame = expected.Version == 1 ? 1152 : 576;
        // One MPEG-1 frame is 1152 samples at 44100 Hz, about 26.1 ms. MPEG-2's 576 samples at
        // 22050 Hz give the same, so the allowance is about 78 ms.
        const double frameMilliseconds = 1000.0 * samplesPerFrame / expected.SampleRate;
        EXPECT_LE(std::abs(info.Duration - clip.Milliseconds), 3 * frameMilliseconds)
            << "duration " << info.Duration << " ms";
        EXPECT_GT(info.AudioBitRate, 0);
        EXPECT_GT(info.FrameCount, 0);

        // lame marks a constant-bit-rate stream with "Info" where a variable
        // one has "Xing"; only "Xing" counts.
        const test::Bytes bytes = test::ReadFile(path);
        const size_t at = static_cast<size_t>(info.FirstFrameOffset) + expected.XingOffset;
        // ASSERT confirms all four marker bytes lie inside the file before reading them.
        ASSERT_LT(at + 4, bytes.size());
        EXPECT_EQ(std::string(bytes.data() + at, bytes.data() + at + 4), expected.IsVbr ? "Xing" : "Info");
    }
}

TEST(LameEncoded, TagsWrittenByTheEncoderMerge)
{
    test::TempDir dir;
    const test::LameClip& clip = test::StandardLameClips().front();
    std::string whyNot;
    const std::string path = test::EncodeWithLame(dir, clip, whyNot);
    if (path.empty())
        GTEST_SKIP() << whyNot;

    TAudioInfo info;
    info.LoadFromFile(path);
    EXPECT_TRUE(info.V2Tag.Exists);
    EXPECT_TRUE(info.V1Tag.Exists);
    // The first frame starts right where the v2 tag ends, with no bytes between them.
    EXPECT_EQ(info.FirstFrameOffset, info.V2Tag.TotalSize());
    // GetTag combines the encoder's v1 and v2 tags, and the test checks the result field by field.
    const TID3v1Tag& tag = info.GetTag();
    EXPECT_EQ(tag.Title, "Clip Title");
    EXPECT_EQ(tag.Artist, "Clip Artist");
    EXPECT_EQ(tag.Album, "Clip Album");
    EXPECT_EQ(tag.Track, 4);
    EXPECT_EQ(tag.Year, "2024");
}

} // namespace
} // namespace sonvira
