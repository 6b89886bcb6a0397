// A move into another file system that is killed while it copies (kill -9;
// to the target file system a power loss looks the same): the source stays
// whole and the target holds no trace of the unfinished copy.
#include "platform/FileSystem.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>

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

} // namespace
} // namespace sonvira
