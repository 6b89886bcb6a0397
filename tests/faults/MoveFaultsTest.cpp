// Renames and moves that the file system refuses at one step, landed by
// strace on the calls that name the source: the rename itself, the link and
// unlink that stand in where the no-replace flag is refused, and the removal
// of the source after a copy into another file system. Whatever fails, the
// file is found once, under its old name or its new one, and the run says
// which.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

constexpr size_t kTrailerSize = 128;
constexpr size_t kCommentOffset = 97; // within the trailer

constexpr const char* kArtistTitleMethod = "4";       // "at": renamed in place
constexpr const char* kArtistDirectoriesMethod = "6"; // "ABrt": moved below --move-to

// The old-name stamp of a file's trailer, as long as expected.
std::string Stamp(const Bytes& file, size_t length)
{
    if (file.size() < kTrailerSize)
        return "";
    const auto comment = file.end() - kTrailerSize + kCommentOffset;
    return std::string(comment, comment + static_cast<std::ptrdiff_t>(length));
}

// Every entry below root, as paths relative to it.
std::vector<std::string> EntriesBelow(const std::string& root)
{
    std::vector<std::string> entries;
    for (const auto& item : fs::recursive_directory_iterator(root))
        entries.push_back(fs::relative(item.path(), root).string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(MoveFaults, ARefusedStepLeavesTheFileOnceAndTheRowSaysSo)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* Name;
        bool Moves; // into another file system, else renamed in place
        std::vector<std::string> Faults;
        const char* Failure; // the move-failed row's text; nullptr when the file moves
        Names InSource;      // what the source directory holds afterwards
        Names InOther;       // what the other file system holds afterwards
        bool AnyPath = false; // the fault lands on calls on any path, not only the source's
    };
    const std::string linkInstead = "inject=renameat2:error=EINVAL";
    const Names source{"x.mp3"};
    const Names renamed{"Art - Tit.mp3"};
    const Names moved{"Art", "Art/Alb", "Art/Alb/T002 - Tit.mp3"};
    const Case cases[] = {
        {"rename refused", false, {"inject=renameat2:error=EACCES"}, "Permission denied", source, {}},
        {"rename on a read-only file system", false, {"inject=renameat2:error=EROFS"}, "Read-only file system",
         source, {}},
        {"no-replace flag refused: link and unlink", false, {linkInstead}, nullptr, renamed, {}},
        {"link, then the unlink refused: the new link goes", false,
         {linkInstead, "inject=unlink,unlinkat:error=EPERM"}, "Operation not permitted", source, {}},
        // The unlink fails without removing anything, as if another program
        // had removed the old name just before.
        {"link, then the source vanished: the new link stays", false,
         {linkInstead, "inject=unlink,unlinkat:error=ENOENT"}, nullptr, {"Art - Tit.mp3", "x.mp3"}, {}},
        // After the copy the source is renamed aside under a hidden name
        // (the second renameat2; the first is the rename that the other file
        // system refuses), then removed under that name.
        {"copied, then renaming the source aside refused: the copy goes", true,
         {"inject=renameat2:error=EACCES:when=2"}, "Permission denied", source, {}},
        // Gone from its name (removed, or renamed by another program): the
        // copy stays, as it may be the only one, and the row says so.
        {"copied, then the source vanished: the copy stays and the move fails", true,
         {"inject=renameat2:error=ENOENT:when=2"}, "Source changed during the move", source, moved},
        {"copied, then removing the source aside refused: it takes its name back, the copy goes", true,
         {"inject=unlink,unlinkat:error=EACCES:when=1"}, "Permission denied", source, {}, true},
        // The first two fsync calls put the two new levels' entries on the
        // disk (their failure is no failure of the move), the third the
        // copy, the fourth the directory that names it.
        {"copied, then the copy could not be put on the disk: it goes", true, {"inject=fsync:error=EIO:when=3"},
         "Input/output error", source, {}, true},
        {"copied, then its name could not be put on the disk: the copy goes", true,
         {"inject=fsync:error=EIO:when=4"}, "Input/output error", source, {}, true},
        {"new levels that could not be put on the disk are no failure", true, {"inject=fsync:error=EIO:when=1..2"},
         nullptr, {}, moved, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir tree;
        TempDir other("/dev/shm");
        if (c.Moves && test::OnOneFileSystem(tree.Path(), other.Path()))
            GTEST_SKIP() << "/dev/shm lies on the file system of " << tree.Path() << ": no move would copy";
        const std::string path = tree / "in/x.mp3";
        const Bytes song = test::TaggedMp3("Art", "Alb", "2", "Tit");
        test::WriteFileWithParents(path, song);
        const auto before = fs::last_write_time(path);

        const auto run = test::RunProgram(test::UnderStrace(
            c.Faults,
            {SONVIRA_CLI, "run", "--rename", "--format", "json", "--method",
             c.Moves ? kArtistDirectoriesMethod : kArtistTitleMethod, "--move-to", other.Path(), tree / "in"},
            c.AnyPath ? "" : path));
        if (run.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
        const auto lines = test::Lines(run.Out);
        ASSERT_EQ(lines.size(), c.Failure ? 2u : 1u) << run.Out << run.Err;
        EXPECT_EQ(test::ParseCliJson(lines[0])["Kind"], "built");
        if (c.Failure) {
            EXPECT_EQ(run.Status, 1);
            const auto failed = test::ParseCliJson(lines[1]);
            EXPECT_EQ(failed["Kind"], "move-failed");
            EXPECT_EQ(failed["NewLoc"], "Error Moving");
            EXPECT_EQ(failed["NewName"], c.Failure);
        } else {
            EXPECT_EQ(run.Status, 0) << run.Err;
        }
        EXPECT_EQ(EntriesBelow(tree / "in"), c.InSource);
        EXPECT_EQ(EntriesBelow(other.Path()), c.InOther);
        // A moved file carries its stamp; one that stays under its old name
        // had it taken back, and its time too.
        if (c.Failure) {
            EXPECT_EQ(test::ReadFile(path), song) << "the stamp stayed";
            EXPECT_EQ(fs::last_write_time(path), before);
        } else {
            const std::string stamp = "OLD:x.mp3";
            const std::string kept = c.Moves ? other / moved.back() : tree / ("in/" + renamed.front());
            EXPECT_EQ(Stamp(test::ReadFile(kept), stamp.size()), stamp);
        }
    }
}

// A file system without unnamed files (FAT, through FUSE) takes the copy under
// a temporary name; a copy that fails (the source cannot be read) removes it,
// and the levels made for the file go too.
TEST(MoveFaults, AFailedCopyLeavesNoTemporaryFile)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    TempDir tree;
    const std::string path = tree / "x.mp3";
    test::WriteFile(path, test::TaggedMp3("Art", "Alb", "2", "Tit"));
    // The copy reads the source with read(); the analysis and the stamp with pread().
    const auto run = test::RunProgram(test::UnderStrace(
        "inject=read:error=EIO",
        {SONVIRA_CLI, "run", "--rename", "--format", "json", "--method", kArtistDirectoriesMethod, "--move-to",
         mount->Path(), tree.Path()},
        path));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    const auto lines = test::Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u) << run.Out << run.Err;
    EXPECT_EQ(test::ParseCliJson(lines[1])["NewName"], "Input/output error");
    EXPECT_EQ(EntriesBelow(tree.Path()), std::vector<std::string>{"x.mp3"});
    EXPECT_EQ(EntriesBelow(mount->Path()), std::vector<std::string>{});
}

// A change of letter case alone goes through a temporary name on a file
// system that ignores case; when the second rename is refused the file takes
// its old name back.
TEST(MoveFaults, ARefusedCaseOnlyRenameKeepsTheOldName)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    const Bytes song = test::TaggedMp3("A", "", "", "B");
    test::WriteFileWithParents(*mount / "d/a - b.mp3", song);
    const auto before = fs::last_write_time(*mount / "d/a - b.mp3");
    // Only the calls that name the new spelling are refused.
    const auto run = test::RunProgram(test::UnderStrace(
        "inject=rename,renameat,renameat2,link,linkat:error=EACCES",
        {SONVIRA_CLI, "run", "--rename", "--format", "json", "--method", kArtistTitleMethod, *mount / "d"},
        *mount / "d/A - B.mp3"));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    EXPECT_EQ(run.Status, 1);
    const auto lines = test::Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u) << run.Out << run.Err;
    EXPECT_EQ(test::ParseCliJson(lines[1])["Kind"], "move-failed");
    EXPECT_EQ(test::ParseCliJson(lines[1])["NewName"], "Permission denied");
    EXPECT_EQ(EntriesBelow(*mount / "d"), std::vector<std::string>{"a - b.mp3"});
    EXPECT_EQ(test::ReadFile(*mount / "d/a - b.mp3"), song) << "the stamp stayed";
    EXPECT_EQ(fs::last_write_time(*mount / "d/a - b.mp3"), before);
}

// A folder the run may not write refuses the rename: asked before the stamp,
// so the file is not written at all. As another user than root, whom
// permission bits do not stop.
TEST(MoveFaults, AFolderTheRunMayNotWriteIsRefusedBeforeTheStamp)
{
    struct Case {
        const char* Name;
        const char* Method;
        const char* ReadOnly; // the folder made read-only, below the tree
    };
    for (const Case& c : {Case{"source folder, renamed in place", kArtistTitleMethod, "in"},
                          Case{"source folder, moved", kArtistDirectoriesMethod, "in"},
                          Case{"target level present", kArtistDirectoriesMethod, "out/Art/Alb"}}) {
        SCOPED_TRACE(c.Name);
        TempDir tree;
        const std::string path = tree / "in/x.mp3";
        const Bytes song = test::TaggedMp3("Art", "Alb", "2", "Tit");
        test::WriteFileWithParents(path, song);
        fs::create_directories(tree / "out/Art/Alb");
        for (const auto& item : fs::recursive_directory_iterator(tree.Path()))
            ASSERT_EQ(::chown(item.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(tree.Path().c_str(), 65534, 65534), 0);
        fs::permissions(tree / c.ReadOnly, fs::perms(0555));
        const auto before = fs::last_write_time(path);

        const auto run = test::RunProgram(test::AsUnprivilegedUser(
            {SONVIRA_CLI, "run", "--rename", "--no-journal", "--format", "json", "--method", c.Method, "--move-to",
             tree / "out", tree / "in"}));
        if (run.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("setpriv (util-linux) is needed to run as another user");
        EXPECT_EQ(run.Status, 1) << run.Err;
        const auto lines = test::Lines(run.Out);
        ASSERT_EQ(lines.size(), 2u) << run.Out << run.Err;
        EXPECT_EQ(test::ParseCliJson(lines[1])["Kind"], "move-failed");
        EXPECT_EQ(test::ParseCliJson(lines[1])["NewName"], "Permission denied");
        EXPECT_EQ(test::ReadFile(path), song) << "stamped although it could not move";
        EXPECT_EQ(fs::last_write_time(path), before);
    }
}

} // namespace
} // namespace sonvira
