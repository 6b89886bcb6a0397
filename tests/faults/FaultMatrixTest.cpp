// The fault matrix: a rename run that moves files into another file system
// is killed at system calls drawn from a fixed seed, then a second run
// finishes the work. Afterwards every file's audio bytes are still there,
// whole: nothing lost, nothing corrupted, and a file found twice only as the
// README allows (a source beside its whole copy, under its own name or the
// hidden .gone name).
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <random>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

constexpr size_t kTrailerSize = 128;
constexpr int kKills = 40;
constexpr unsigned kSeed = 11;
// The calls of the run's steps: the stamp, the levels, the copy, its naming,
// the source's removal. A kill at the n-th call of one of them.
constexpr std::array<const char*, 10> kCalls{"pwrite64", "fallocate", "fdatasync", "mkdir",  "write",
                                             "fsync",    "linkat",    "renameat2", "unlink", "fchmod"};
constexpr unsigned kLatestCall = 12;
constexpr int kFiles = 6;

// The audio bytes of a file: all of it but an ID3v1 trailer at its end.
Bytes Audio(Bytes bytes)
{
    if (bytes.size() >= kTrailerSize && std::string(bytes.end() - kTrailerSize, bytes.end() - kTrailerSize + 3) == "TAG")
        bytes.resize(bytes.size() - kTrailerSize);
    return bytes;
}

// The source tree: half the files carry a trailer (the stamp writes over
// it), half do not (the stamp appends one); each has audio bytes of its own.
std::map<Bytes, int> WriteSources(const std::string& directory)
{
    std::map<Bytes, int> audio;
    for (int i = 0; i < kFiles; ++i) {
        const std::string n = std::to_string(i);
        Bytes song = test::Concat({test::TaggedMp3("Art" + std::to_string(i % 2), "Alb", n, "T" + n),
                                   test::Text(std::string(1000 + i, static_cast<char>('a' + i)))});
        ++audio[song];
        if (i % 2 == 0)
            song = test::Concat({song, test::Id3v1Trailer({.Title = "old"})});
        test::WriteFile(directory + "/" + n + ".mp3", song);
    }
    return audio;
}

TEST(FaultMatrix, KilledMovesLoseNothingAfterAFinishingRun)
{
    std::mt19937 random(kSeed);
    for (int kill = 0; kill < kKills; ++kill) {
        const std::string call = kCalls[random() % kCalls.size()];
        const unsigned when = 1 + random() % kLatestCall;
        SCOPED_TRACE("killed at " + call + " call " + std::to_string(when));
        TempDir source;
        TempDir target("/dev/shm");
        const std::map<Bytes, int> expected = WriteSources(source.Path());
        const std::vector<std::string> run = {SONVIRA_CLI, "run",     "--rename",    "--quiet", "--method",
                                              "6",         "--move-to", target.Path(), source.Path()};
        const auto killed = test::RunProgram(
            test::UnderStrace("inject=" + call + ":signal=SIGKILL:when=" + std::to_string(when), run));
        if (killed.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to kill the run");
        const auto finished = test::RunProgram(run);
        ASSERT_NE(finished.Status, -1) << finished.Err;

        std::map<Bytes, int> found;
        for (const std::string& root : {source.Path(), target.Path()}) {
            for (const auto& item : fs::recursive_directory_iterator(root)) {
                if (!item.is_regular_file())
                    continue;
                const std::string name = item.path().filename().string();
                const bool hidden = name.starts_with(".sonvira-");
                EXPECT_TRUE(!hidden || name.ends_with(".gone")) << "a stray: " << item.path();
                const Bytes audio = Audio(test::ReadFile(item.path()));
                EXPECT_TRUE(expected.contains(audio)) << "corrupted: " << item.path();
                ++found[audio];
            }
        }
        for (const auto& [audio, count] : expected) {
            EXPECT_GE(found[audio], 1) << "a file was lost";
            EXPECT_LE(found[audio], 2) << "a file was copied more than once";
        }
    }
}

} // namespace
} // namespace sonvira
