// A move into another file system that is killed while it copies (kill -9;
// to the target file system a power loss looks the same): the source stays
// whole and the target holds no trace of the unfinished copy.
#include "platform/FileSystem.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

constexpr int64_t kMiB = 1024 * 1024;
// Large enough that the copy takes a while, sparse so that it costs no disk.
constexpr int64_t kSourceSize = 256 * kMiB;
// How much of the copy the target file system holds when the mover is killed.
constexpr int64_t kCopiedWhenKilled = 16 * kMiB;
// A mover that neither copies nor ends by then is killed all the same.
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

    const pid_t mover = ::fork();
    ASSERT_GE(mover, 0);
    if (mover == 0) {
        std::string error;
        MoveFileNoReplace(source, *mount / "song.mp3", error);
        ::_exit(0);
    }
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (BytesUsed(mount->Path()) < kCopiedWhenKilled && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(mover, nullptr, WNOHANG) == mover) {
            ended = true;
            break;
        }
    }
    if (!ended) {
        ::kill(mover, SIGKILL);
        ::waitpid(mover, nullptr, 0);
    }
    if (ended) {
        ASSERT_TRUE(fs::exists(*mount / "song.mp3")) << "the move failed before it copied";
        GTEST_SKIP() << "the move ended before it could be killed";
    }

    ASSERT_TRUE(fs::exists(source)) << "the killed move lost its source";
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(source)), kSourceSize);
    Bytes kept(head.size());
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::read(fd, kept.data(), kept.size()), static_cast<ssize_t>(kept.size()));
    ::close(fd);
    EXPECT_EQ(kept, head);
    std::vector<std::string> left;
    for (const auto& item : fs::directory_iterator(mount->Path()))
        left.push_back(item.path().filename().string());
    EXPECT_TRUE(left.empty()) << "left in the target: " << left.front();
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
