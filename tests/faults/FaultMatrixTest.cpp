// The fault matrix. A rename run that moves files into another file system
// is killed at system calls drawn from a fixed seed, then a second run
// finishes the work: every file's audio bytes are still there, whole, and a
// file is found twice only as the README allows (a source beside its whole
// copy, under its own name or the hidden .gone name). And a run, or the undo
// of a whole run, is killed at a call drawn from every call it makes, moving
// into another file system or renaming in place on FAT: at most three undos
// give back every name, byte, mode and time; so do runs that tidy up (their
// companion files moved into another file system, their emptied folders
// removed) and their undos.
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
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

// One system call of a traced program: its name and which of its kind it is.
struct TCall {
    std::string Name;
    unsigned When = 1;
};

// Every system call argv makes, in the order strace saw them, with the
// process ids left out.
std::vector<TCall> CallsOf(const std::vector<std::string>& argv, const std::string& traceFile)
{
    std::vector<std::string> words{"strace", "-f", "-qq", "-o", traceFile, "-E", test::kNoLeakCheck, "--"};
    words.insert(words.end(), argv.begin(), argv.end());
    test::RunProgram(words);
    std::map<std::string, unsigned> seen;
    std::vector<TCall> calls;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        const size_t start = line.find_first_not_of("0123456789 ");
        const size_t open = line.find('(', start);
        if (start == std::string::npos || open == std::string::npos || line.compare(start, 4, "<...") == 0)
            continue;
        const std::string name = line.substr(start, open - start);
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
            continue;
        calls.push_back({name, ++seen[name]});
    }
    return calls;
}

// The songs of one round: half with a trailer (the stamp writes over it),
// half without (the stamp appends one). The last one's name is its name
// "Artist - Title" in small letters: renamed in place where case is ignored,
// it goes through a hidden name.
void WriteSongs(const std::string& directory, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string artist = "Art" + std::to_string(i % 2);
        Bytes song = test::Concat({test::TaggedMp3(artist, "Alb", n, "T" + n),
                                   test::Text(std::string(700 + i, static_cast<char>('a' + i)))});
        if (i % 2 == 0)
            song = test::Concat({song, test::Id3v1Trailer({.Title = "old"})});
        const std::string name = i + 1 < count ? n : "art" + std::to_string(i % 2) + " - t" + n;
        test::WriteFileWithParents(directory + "/" + name + ".mp3", song);
    }
}

// Where one round's files are and go: the roots to compare, and the run.
struct TRound {
    std::vector<std::string> Roots;
    std::vector<std::string> Run;
};

// Kills drawn from every call of a run and of an undo of a whole run, then at
// most three undos; the tree must be as before the run. makeRound makes a
// fresh tree for round n and says what to run on it.
void KillRunsAndUndos(const std::function<TRound(int)>& makeRound, int kills, unsigned seed)
{
    const TempDir scratch;
    const std::string trace = scratch / "trace";
    const auto undo = std::vector<std::string>{SONVIRA_CLI, "undo", "--quiet"};
    std::vector<TCall> runCalls;
    std::vector<TCall> undoCalls;
    {
        TempDir state;
        ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
        const TRound round = makeRound(-1);
        runCalls = CallsOf(round.Run, trace);
        undoCalls = CallsOf(undo, trace);
    }
    if (runCalls.empty())
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to kill the run");
    ASSERT_FALSE(undoCalls.empty());

    std::mt19937 random(seed);
    int landed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const bool killUndo = kill % 2 == 1;
        const std::vector<TCall>& calls = killUndo ? undoCalls : runCalls;
        const TCall call = calls[random() % calls.size()];
        SCOPED_TRACE(std::string(killUndo ? "undo" : "run") + " killed at " + call.Name + " call " +
                     std::to_string(call.When));
        TempDir state;
        ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
        const TRound round = makeRound(kill);
        std::map<std::string, std::map<std::string, std::string>> before;
        for (const std::string& root : round.Roots)
            before[root] = test::Manifest(root);
        const std::string fault = "inject=" + call.Name + ":signal=SIGKILL:when=" + std::to_string(call.When);
        if (killUndo) {
            ASSERT_EQ(test::RunProgram(round.Run).Status, 0);
        }
        const auto killed = test::RunProgram(test::UnderStrace(fault, killUndo ? undo : round.Run));
        landed += killed.Signal == SIGKILL || killed.Status == -1 ? 1 : 0;
        std::string differences;
        std::string undone;
        for (int again = 0; again < 3; ++again) {
            const auto result = test::RunProgram(undo);
            undone += result.Out + result.Err;
            differences.clear();
            for (const std::string& root : round.Roots)
                differences += test::ManifestDifferences(before[root], test::Manifest(root));
            if (differences.empty())
                break;
        }
        EXPECT_EQ(differences, "") << undone;
    }
    ::unsetenv("XDG_STATE_HOME");
    // strace counts a call in each thread apart, and the threads that read
    // ahead make a varying share of some calls: a drawn kill may never come,
    // but most do.
    EXPECT_GE(landed, kills / 2);
}

constexpr int kKillsPerFileSystem = 60;
constexpr int kSongsPerRound = 4;

TEST(FaultMatrix, KilledMovesAndUndosAreTakenBackByAtMostThreeUndos)
{
    TempDir sources;
    TempDir targets("/dev/shm");
    if (test::OnOneFileSystem(sources.Path(), targets.Path()))
        GTEST_SKIP() << "/dev/shm lies on the file system of " << sources.Path() << ": no move would copy";
    KillRunsAndUndos(
        [&](int round) {
            const std::string n = "r" + std::to_string(round);
            WriteSongs(sources / n, kSongsPerRound);
            std::filesystem::create_directories(targets / n);
            return TRound{{sources / n, targets / n},
                          {SONVIRA_CLI, "run", "--rename", "--quiet", "--method", "6", "--move-to", targets / n,
                           sources / n}};
        },
        kKillsPerFileSystem, kSeed);
}

// A tidying run: two album folders, one below an artist folder, each with a
// cover, a track's lyrics and a desktop's junk file; the companions are
// copied into another file system and the emptied folders removed.
TEST(FaultMatrix, KilledTidyRunsAndUndosAreTakenBackByAtMostThreeUndos)
{
    TempDir sources;
    TempDir targets("/dev/shm");
    if (test::OnOneFileSystem(sources.Path(), targets.Path()))
        GTEST_SKIP() << "/dev/shm lies on the file system of " << sources.Path() << ": no move would copy";
    KillRunsAndUndos(
        [&](int round) {
            const std::string n = "r" + std::to_string(round);
            for (const std::string album : {"Art/Alb", "Other"}) {
                const std::string folder = sources / n + "/" + album;
                for (int i = 0; i < 2; ++i) {
                    const std::string track = std::to_string(i);
                    const Bytes song = test::Concat({test::TaggedMp3(album.substr(0, 3), "Alb", track, "T" + track),
                                                     test::Text(std::string(700 + i, album[0]))});
                    test::WriteFileWithParents(folder + "/" + track + ".mp3",
                                               i == 0 ? test::Concat({song, test::Id3v1Trailer({.Title = "old"})})
                                                      : song);
                }
                test::WriteFile(folder + "/cover.jpg", test::Text("cover of " + album));
                test::WriteFile(folder + "/0.lrc", test::Text("lyrics"));
                test::WriteFile(folder + "/Thumbs.db", test::Text("thumbs"));
            }
            std::filesystem::create_directories(targets / n);
            return TRound{{sources / n, targets / n},
                          {SONVIRA_CLI, "run", "--rename", "--tidy", "--quiet", "--method", "6", "--move-to",
                           targets / n, sources / n}};
        },
        kKillsPerFileSystem / 2, kSeed + 3);
}

TEST(FaultMatrix, KilledRenamesInPlaceOnFatAreTakenBackByAtMostThreeUndos)
{
    for (const bool kernel : {true, false}) {
        SCOPED_TRACE(kernel ? "vfat" : "fusefat");
        std::string whyNot;
        const auto mount = kernel ? test::ScopedMount::MountVfat(16 << 20, whyNot)
                                  : test::ScopedMount::MountFuseFat(16 << 20, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        KillRunsAndUndos(
            [&](int round) {
                const std::string n = "r" + std::to_string(round);
                WriteSongs(*mount / n, kSongsPerRound);
                return TRound{{*mount / n}, {SONVIRA_CLI, "run", "--rename", "--quiet", "--method", "4", *mount / n}};
            },
            kKillsPerFileSystem / 2, kSeed + (kernel ? 1 : 2));
    }
}

} // namespace
} // namespace sonvira
