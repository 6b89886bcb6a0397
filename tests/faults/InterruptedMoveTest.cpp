// A move into another file system that is killed while it copies (kill -9;
// to the target file system a power loss looks the same): the source stays
// whole and the target holds no trace of the unfinished copy.
#include "platform/FileSystem.h"
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

constexpr int64_t kMiB = 1024 * 1024;
// Sparse, so that it costs no disk, and larger than the copy gets.
constexpr int64_t kSourceSize = 256 * kMiB;
// The copy reads the source a MiB at a time with read(); the analysis and
// the stamp use pread(). The kill comes on this read of the source.
constexpr int kKillingRead = 17;
constexpr int64_t kCopiedWhenKilled = (kKillingRead - 1) * kMiB;
constexpr int kArtistTitleDirectoryMethod = 9; // "Aat"
// A held move that has neither copied nor ended by then is let go.
constexpr auto kLongestWait = std::chrono::seconds(60);

int64_t BytesUsed(const std::string& path)
{
    struct statvfs status {};
    if (::statvfs(path.c_str(), &status) != 0)
        return -1;
    return static_cast<int64_t>(status.f_blocks - status.f_bfree) * static_cast<int64_t>(status.f_frsize);
}

TEST(InterruptedMove, AKilledCopyLeavesNothingBehind)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(kSourceSize + 16 * kMiB, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    TempDir from;
    const std::string source = from / "song.mp3";
    const Bytes head = test::TaggedMp3("A", "B", "1", "T");
    test::WriteFile(source, head);
    ASSERT_EQ(::truncate(source.c_str(), kSourceSize), 0);

    const auto run = test::RunProgram(test::UnderStrace(
        "inject=read:signal=SIGKILL:when=" + std::to_string(kKillingRead),
        {SONVIRA_CLI, "run", "--rename", "--quiet", "--method", std::to_string(kArtistTitleDirectoryMethod),
         "--move-to", mount->Path(), from.Path()},
        source));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to land the kill");
    ASSERT_EQ(run.Signal, SIGKILL) << "the kill never came: " << run.Status << " " << run.Err;

    // The source is whole (stamped: a trailer appended before the move).
    ASSERT_TRUE(fs::exists(source)) << "the killed move lost its source";
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(source)), kSourceSize + 128);
    Bytes kept(head.size());
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::read(fd, kept.data(), kept.size()), static_cast<ssize_t>(kept.size()));
    ::close(fd);
    EXPECT_EQ(kept, head);
    // The target holds the directory made for the file, empty, and no space
    // is taken by the copy.
    std::vector<std::string> left;
    for (const auto& item : fs::recursive_directory_iterator(mount->Path()))
        left.push_back(fs::relative(item.path(), mount->Path()).string());
    EXPECT_EQ(left, std::vector<std::string>{"A"});
    EXPECT_LT(BytesUsed(mount->Path()), kCopiedWhenKilled) << "the unfinished copy still takes space";
}

// Where the target file system has no unnamed files and cannot store
// permission bits (a FAT, through FUSE where the kernel has none), the copy
// goes through a temporary name without them; the move still ends with the
// file in place and nothing else beside it.
TEST(InterruptedMove, WithoutUnnamedFilesTheCopyTakesATemporaryName)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * kMiB, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    TempDir from;
    const Bytes song = test::TaggedMp3("A", "B", "1", "T");
    test::WriteFile(from / "song.mp3", song);
    std::string error;
    ASSERT_TRUE(MoveFileNoReplace(from / "song.mp3", *mount / "song.mp3", error)) << error;
    EXPECT_FALSE(fs::exists(from / "song.mp3"));
    EXPECT_EQ(test::ReadFile(*mount / "song.mp3"), song);
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(mount->Path()))
        names.push_back(item.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"song.mp3"});
}

// sonvira-cli moving the one file of directory below target (an artist and
// album level that exist already), held for a while once the copy is
// written, before it is synced and named; change is called on the source
// then. Returns the run's JSON rows and sets status to its exit status.
std::vector<std::string> MoveWhileChanging(const std::string& directory, const test::ScopedMount& target,
                                           int64_t copySize, const std::function<void()>& change, int& status)
{
    const TempDir output;
    const std::string rowsPath = output / "rows.json";
    const std::vector<std::string> argv =
        test::UnderStrace("inject=fsync:delay_enter=1500000:when=1",
                          {SONVIRA_CLI, "run", "--rename", "--quiet", "--method", "6", "--format", "json",
                           "--move-to", target.Path(), directory});
    std::vector<char*> words = test::SpawnArguments(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, rowsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t mover = 0;
    const int started = posix_spawnp(&mover, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    status = -1;
    if (started != 0)
        return {};
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    int waitStatus = 0;
    bool ended = false;
    while (BytesUsed(target.Path()) < copySize && std::chrono::steady_clock::now() < deadline)
        ended = ended || ::waitpid(mover, &waitStatus, WNOHANG) == mover;
    if (!ended) {
        change();
        ::waitpid(mover, &waitStatus, 0);
    }
    status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    const Bytes rows = test::ReadFile(rowsPath);
    return test::Lines(std::string(rows.begin(), rows.end()));
}

// The source of a move across file systems used to be removed by its name
// once the copy was in place: a file that took that name meanwhile (moved
// there by another program, or by a second run) was removed in its stead and
// lost. The name is checked first; that file stays, and so does the copy.
TEST(InterruptedMove, AFileThatTookTheSourcesNameDuringTheCopyStays)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(64 * kMiB, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    fs::create_directories(*mount / "P/R");
    TempDir src;
    Bytes song = test::TaggedMp3("P", "R", "1", "T");
    song.resize(8 * kMiB, 0x55);
    test::WriteFileWithParents(src / "m/song.mp3", song);
    const Bytes newer = test::TaggedMp3("Newer", "", "", "File");
    test::WriteFile(src / "newer.tmp", newer);

    int status = 0;
    const auto rows = MoveWhileChanging(src / "m", *mount, 8 * kMiB,
                                        [&] { fs::rename(src / "newer.tmp", src / "m/song.mp3"); }, status);
    if (status == -1 && rows.empty())
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to hold the move");
    EXPECT_EQ(status, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[1].find("\"move-failed\""), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("Source changed during the move"), std::string::npos) << rows[1];
    EXPECT_EQ(test::ReadFile(src / "m/song.mp3"), newer) << "the newer file was lost";
    const Bytes copy = test::ReadFile(*mount / "P/R/T001 - T.mp3");
    ASSERT_EQ(copy.size(), song.size() + 128);
    EXPECT_TRUE(std::equal(song.begin(), song.end(), copy.begin())) << "the copy is not the moved file";
    EXPECT_EQ(fs::directory_iterator(src / "m")->path().filename(), "song.mp3") << "a hidden file stayed";
}

// A file rewritten in place during the copy keeps its inode and its name:
// the copy would be torn. It stays where it is, and the copy goes.
TEST(InterruptedMove, AFileRewrittenDuringTheCopyStaysAndTheCopyGoes)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(64 * kMiB, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    fs::create_directories(*mount / "P/R");
    TempDir src;
    Bytes song = test::TaggedMp3("P", "R", "1", "T");
    song.resize(8 * kMiB, 0x55);
    test::WriteFileWithParents(src / "m/song.mp3", song);

    int status = 0;
    const auto rows = MoveWhileChanging(
        src / "m", *mount, 8 * kMiB,
        [&] {
            const int fd = ::open((src / "m/song.mp3").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            EXPECT_EQ(::write(fd, "more", 4), 4);
            ::close(fd);
        },
        status);
    if (status == -1 && rows.empty())
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to hold the move");
    EXPECT_EQ(status, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[1].find("Source changed during the move"), std::string::npos) << rows[1];
    EXPECT_EQ(fs::file_size(src / "m/song.mp3"), song.size() + 128 + 4);
    EXPECT_FALSE(fs::exists(*mount / "P/R/T001 - T.mp3")) << "a torn copy stayed";
}

} // namespace
} // namespace sonvira
