// Directories the walk cannot list: no read permission, an I/O error, a
// depth beyond the length a path may have. None is passed over in silence.
#include "renamer/RenameRun.h"
#include "tests/cli/CliOutput.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;

// The JSON rows of a run.
std::vector<nlohmann::json> Rows(const std::string& out)
{
    std::vector<nlohmann::json> rows;
    for (const auto& line : test::Lines(out))
        rows.push_back(nlohmann::json::parse(line));
    return rows;
}

// A readable tree for another user: a.mp3, sub/b.mp3, z.mp3.
struct SharedTree {
    TempDir Root;
    std::string Dir = Root.Path() + "/";

    SharedTree()
    {
        ::chmod(Root.Path().c_str(), 0755);
        for (const char* name : {"a.mp3", "sub/b.mp3", "z.mp3"})
            test::WriteFileWithParents(Root / name, test::TaggedMp3("A", "", "", name));
    }
};

// The failure row of a directory: where it is, its name, and the system's text.
void ExpectDirectoryFailure(const nlohmann::json& row, const std::string& origLoc, const std::string& origName,
                            const std::string& path, const std::string& reason)
{
    EXPECT_EQ(row["Kind"], "failure");
    EXPECT_EQ(row["OrigLoc"], origLoc);
    EXPECT_EQ(row["OrigName"], origName);
    EXPECT_EQ(row["NewLoc"], "Error");
    EXPECT_EQ(row["NewName"], "Cannot list directory \"" + path + "\". " + reason);
}

TEST(UnlistableDirectory, NoReadPermissionIsAFailureRow)
{
    SharedTree tree;
    ASSERT_EQ(::chmod((tree.Root / "sub").c_str(), 0), 0);
    const auto run = test::RunProgram(test::AsUnprivilegedUser({kCli, "run", "--format", "json", tree.Root.Path()}));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("setpriv (util-linux) is needed to run as another user");
    EXPECT_EQ(run.Status, 1) << run.Err;
    const auto rows = Rows(run.Out);
    ASSERT_EQ(rows.size(), 3u) << run.Out;
    EXPECT_EQ(rows[0]["OrigName"], "a.mp3");
    ExpectDirectoryFailure(rows[1], tree.Dir, "sub", tree.Dir + "sub/", "Permission denied");
    EXPECT_EQ(rows[2]["OrigName"], "z.mp3");

    // The start directory itself: the same failure, not an empty table.
    const auto start =
        test::RunProgram(test::AsUnprivilegedUser({kCli, "run", "--format", "json", tree.Root / "sub"}));
    EXPECT_EQ(start.Status, 1) << start.Err;
    const auto startRows = Rows(start.Out);
    ASSERT_EQ(startRows.size(), 1u) << start.Out;
    ExpectDirectoryFailure(startRows[0], tree.Dir + "sub/", "", tree.Dir + "sub/", "Permission denied");
}

TEST(UnlistableDirectory, AnIoErrorWhileListingIsAFailureRow)
{
    SharedTree tree;
    // Each listing takes two calls (entries, then the end): the third call is
    // the first of sub's listing.
    const auto run = test::RunProgram(test::UnderStrace(
        "inject=getdents64:error=EIO:when=3", {kCli, "run", "--format", "json", tree.Root.Path()}));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    EXPECT_EQ(run.Status, 1) << run.Err;
    const auto rows = Rows(run.Out);
    ASSERT_EQ(rows.size(), 3u) << run.Out;
    ExpectDirectoryFailure(rows[1], tree.Dir, "sub", tree.Dir + "sub/", "Input/output error");
}

// Removes the chain of levels below parent, deepest first, by descriptor:
// its paths are too long to name.
void RemoveChain(int parent, const std::string& level, int depth)
{
    if (depth == 0)
        return;
    const int fd = ::openat(parent, level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    RemoveChain(fd, level, depth - 1);
    ::unlinkat(fd, "deep.mp3", 0);
    ::close(fd);
    ::unlinkat(parent, level.c_str(), AT_REMOVEDIR);
}

// A tree deeper than a path may be long is walked to its end: the file at
// the bottom gets a row (it cannot be opened by its path).
TEST(UnlistableDirectory, ATreeDeeperThanThePathLimitIsWalkedToItsEnd)
{
    TempDir root;
    const std::string level(200, 'd');
    const int depth = PATH_MAX / static_cast<int>(level.size()) + 2;
    int fd = ::open(root.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const int top = ::dup(fd);
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(::mkdirat(fd, level.c_str(), 0755), 0);
        const int next = ::openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
    }
    const int file = ::openat(fd, "deep.mp3", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ::close(file);
    ::close(fd);

    test::RecordingRunView view;
    view.Directory = root.Path();
    TRenameRun(view).Button1Click();
    RemoveChain(top, level, depth);
    ::close(top);

    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0].Cells[1], "deep.mp3");
    EXPECT_EQ(view.Rows[0].Kind, RowKind::Failure);
    EXPECT_TRUE(view.Rows[0].Cells[3]->ends_with("File name too long")) << *view.Rows[0].Cells[3];
}

} // namespace
} // namespace sonvira
