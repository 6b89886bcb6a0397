#include "audio/AudioInfo.h"
#include "bench/Corpus.h"
#include "bench/FloorWalk.h"
#include "bench/NameFigures.h"
#include "platform/Stream.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sys/stat.h>

namespace sonvira::bench {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Mp3Paths(const std::string& root)
{
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::toupper);
        if (entry.is_regular_file() && extension == ".MP3")
            paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The benchmark measures real work only when every song is one the analyser
// accepts: a first frame confirmed by its successor, tags where they were
// written; and the tree stays small on disk only while the audio is a hole.
TEST(CorpusTest, SongsAreValidMp3FilesWithHolesForTheirAudio)
{
    constexpr int kFiles = 300;
    test::TempDir dir;
    const std::string root = dir / "tree";
    const CorpusSummary summary = GenerateCorpus(root, {kFiles, 3});
    EXPECT_EQ(summary.Mp3Files, kFiles);
    EXPECT_GT(summary.OtherFiles, 0);

    const auto paths = Mp3Paths(root);
    ASSERT_EQ(paths.size(), static_cast<size_t>(kFiles));
    int withV2 = 0, withV1 = 0, withXing = 0;
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        TAudioInfo info;
        info.LoadFromFile(path);
        ASSERT_TRUE(info.FrameHeader.Valid);
        EXPECT_GE(info.FirstFrameOffset, info.V2Tag.TotalSize());
        TFileStream stream(path, TFileStream::Mode::Read);
        std::array<uint8_t, 4> next{};
        stream.Seek(info.FirstFrameOffset + info.FrameHeader.FrameLength);
        stream.ReadBuffer(next.data(), next.size());
        EXPECT_TRUE(TMpegFrameHdr().Decode(next.data(), next.size())) << "the first frame has no successor";
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_LT(status.st_blocks * 512, status.st_size / 2);
        withV2 += info.V2Tag.Exists;
        withV1 += info.V1Tag.Exists;
        withXing += info.XingFound;
    }
    EXPECT_GT(withV2, 0);
    EXPECT_GT(withV1, 0);
    EXPECT_GT(withXing, 0);

    // The floor walks into the same directories and opens the same files as a run.
    EXPECT_EQ(FloorWalk(root).Files, kFiles);
}

// The figures of "Keep All Letters" on a generated tree, where artists and
// titles come in many scripts and every encoding: nearly every name keeps all
// letters and digits of both (a few long titles lose their end to the
// 255-byte limit), and every name is one that file systems take.
TEST(CorpusTest, KeepAllLettersKeepsTheLettersOfNearlyEveryName)
{
    constexpr int kFiles = 1000;
    test::TempDir dir;
    const std::string root = dir / "tree";
    GenerateCorpus(root, {kFiles, 5});

    const NameFigures unicode = MeasureNames(root, true);
    EXPECT_GT(unicode.Files, kFiles * 9 / 10);
    EXPECT_GE(unicode.KeepingPercent(), 99.0);
    EXPECT_EQ(unicode.InvalidUtf8, 0);
    EXPECT_EQ(unicode.TooLong, 0);
    EXPECT_EQ(unicode.BadEnding, 0);

    // The default mode drops letters above code 132 and cuts at 30 characters,
    // but its names are valid UTF-8 too.
    const NameFigures single = MeasureNames(root, false);
    EXPECT_EQ(single.Files, unicode.Files);
    EXPECT_LT(single.KeepingPercent(), 90.0);
    EXPECT_EQ(single.InvalidUtf8, 0);
}

// Paths below root, without root.
std::vector<std::string> Relative(const std::string& root)
{
    std::vector<std::string> paths = Mp3Paths(root);
    for (auto& path : paths)
        path.erase(0, root.size());
    return paths;
}

TEST(CorpusTest, SameSeedGivesTheSameTreeAndAStaleTreeIsReplaced)
{
    constexpr int kFiles = 40;
    test::TempDir dir;
    const std::string first = dir / "first";
    const std::string second = dir / "second";
    GenerateCorpus(first, {kFiles, 11});
    EnsureCorpus(second, {kFiles, 11});
    const auto paths = Relative(first);
    ASSERT_EQ(paths, Relative(second));
    for (const auto& path : paths)
        EXPECT_EQ(test::ReadFile(first + path), test::ReadFile(second + path)) << path;

    // A matching tree is kept as it is; another seed replaces it.
    test::WriteFile(second + "/marker", {1});
    EnsureCorpus(second, {kFiles, 11});
    EXPECT_TRUE(fs::exists(second + "/marker"));
    EnsureCorpus(second, {kFiles, 12});
    EXPECT_FALSE(fs::exists(second + "/marker"));
    EXPECT_NE(Relative(second), paths);
}

} // namespace
} // namespace sonvira::bench
