// The steps of renaming one file: the target directories, a free target
// name, the file's identity, the stamp, the move. A file is stamped only when
// it can then move, and what a step that fails has made is taken back.
#include "renamer/RenameRun.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::RecordingRunView;
using test::TempDir;

constexpr int kArtistTitleMethod = 4;       // "at": renamed in place
constexpr int kArtistDirectoriesMethod = 6; // "ABrt": artist and album levels
constexpr int kArtistDirTitleMethod = 9;    // "Aat": an artist level

// Every entry below root, relative to it, sorted.
std::vector<std::string> EntriesBelow(const std::string& root)
{
    std::vector<std::string> entries;
    for (const auto& item : fs::recursive_directory_iterator(root))
        entries.push_back(fs::relative(item.path(), root).string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

struct StepsFixture : ::testing::Test {
    TempDir Root;
    RecordingRunView View;
    std::string Dir = Root.Path() + "/";

    StepsFixture()
    {
        View.Directory = Root / "in";
        View.MoveTo = Root / "sorted";
        View.Rename = true;
        fs::create_directory(Root / "in");
    }
    void Write(const std::string& relative, const Bytes& bytes) { test::WriteFileWithParents(Root / relative, bytes); }
    void Run() { TRenameRun(View).Button1Click(); }
};

// A file that cannot move is not stamped: its target is taken by another
// file, a level of its target directory cannot be made, or its new path is
// its current path. Only the first two are failures.
TEST_F(StepsFixture, NothingIsStampedThatCannotMove)
{
    struct Case {
        const char* Name;
        int Method;
        const char* Source;            // below in/, tagged A, B
        std::vector<const char*> Others; // other files already there
        const char* Error;             // of the move-failed row; none for ""
    };
    const Case cases[] = {
        {"target taken", kArtistTitleMethod, "x.mp3", {"in/A - B.mp3"}, "File exists"},
        {"taken below the move-to directory", kArtistDirTitleMethod, "x.mp3", {"sorted/A/A - B.mp3"}, "File exists"},
        {"a file where a level goes", kArtistDirTitleMethod, "x.mp3", {"sorted/A"}, "File exists"},
        {"already its new name", kArtistTitleMethod, "A - B.mp3", {}, ""},
    };
    const Bytes song = test::TaggedMp3("A", "", "", "B");
    const Bytes other{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Root / "in");
        fs::remove_all(Root / "sorted");
        Write(std::string("in/") + c.Source, song);
        for (const char* path : c.Others)
            Write(path, other);
        View.Method = c.Method;
        View.Filter = c.Source;
        Run();
        ASSERT_FALSE(View.Rows.empty());
        EXPECT_EQ(View.Rows[0].Kind, RowKind::Built);
        if (*c.Error == '\0') {
            EXPECT_EQ(View.Rows.size(), 1u);
        } else {
            ASSERT_EQ(View.Rows.size(), 2u);
            EXPECT_EQ(View.Rows[1].Kind, RowKind::MoveFailed);
            EXPECT_EQ(View.Rows[1].Cells[3], c.Error);
        }
        EXPECT_EQ(test::ReadFile(Root / (std::string("in/") + c.Source)), song) << "the file was written";
        for (const char* path : c.Others)
            EXPECT_EQ(test::ReadFile(Root / path), other);
    }
}

// Between the file's analysis and its stamp another file takes its name, or
// the file is rewritten: the stamp would give the other file the first
// one's fields and name. Nothing is written or moved.
TEST_F(StepsFixture, AFileChangedSinceItWasReadIsLeftAlone)
{
    struct Case {
        const char* Name;
        Bytes Source;
        std::function<void(const std::string&)> Change;
    };
    const Bytes stamped = test::Concat(
        {test::MpegFrames(3), test::Id3v1Trailer({.Title = "B", .Artist = "A", .Comment = "OLD:first.mp3"})});
    const Bytes other = test::TaggedMp3("Other", "", "", "Song");
    const auto replace = [&](const std::string& path) {
        test::WriteFile(path + ".new", other);
        fs::rename(path + ".new", path);
    };
    const auto append = [](const std::string& path) {
        Bytes bytes = test::ReadFile(path);
        bytes.push_back(0);
        test::WriteFile(path, bytes);
    };
    const Case cases[] = {
        {"another file moved in", test::TaggedMp3("A", "", "", "B"), replace},
        {"another file moved in, stamp already there", stamped, replace},
        {"rewritten in place", test::TaggedMp3("A", "", "", "B"), append},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Root / "in");
        Write("in/x.mp3", c.Source);
        View.Method = kArtistTitleMethod;
        View.OnRowWritten = [&](RecordingRunView&, const RecordingRunView::Row& row) {
            if (row.Kind == RowKind::Built)
                c.Change(Root / "in/x.mp3");
        };
        const Bytes changed = [&] {
            TempDir scratch;
            test::WriteFile(scratch / "x", c.Source);
            c.Change(scratch / "x");
            return test::ReadFile(scratch / "x");
        }();
        Run();
        ASSERT_EQ(View.Rows.size(), 2u);
        EXPECT_EQ(View.Rows[1].Kind, RowKind::Failure);
        EXPECT_EQ(View.Rows[1].Cells[3], "File changed since it was read");
        EXPECT_EQ(EntriesBelow(Root / "in"), std::vector<std::string>{"x.mp3"});
        EXPECT_EQ(test::ReadFile(Root / "in/x.mp3"), changed);
    }
}

// A level that cannot be made reports its own cause, not the failure of the
// move that could not follow.
TEST_F(StepsFixture, ALevelThatCannotBeMadeNamesItsCause)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(64 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    ASSERT_TRUE(mount->SetReadOnly(true));
    const Bytes song = test::TaggedMp3("Art", "Alb", "1", "T");
    Write("in/x.mp3", song);
    View.Method = kArtistDirectoriesMethod;
    View.MoveTo = mount->Path();
    Run();
    ASSERT_EQ(View.Rows.size(), 2u);
    EXPECT_EQ(View.Rows[1].Kind, RowKind::MoveFailed);
    EXPECT_EQ(View.Rows[1].Cells[3], "Read-only file system");
    EXPECT_EQ(test::ReadFile(Root / "in/x.mp3"), song);
}

// Run as root in a user's library, the run leaves entries that the user
// owns: each level it makes takes its parent's owner and group, and a copy
// into another file system keeps the source's.
TEST_F(StepsFixture, AsRootNewLevelsAndCopiesKeepTheUsersOwnership)
{
    if (::geteuid() != 0)
        SONVIRA_SKIP_OUTSIDE_CI("only the superuser makes entries that another user owns");
    constexpr uid_t kUser = 65534;
    constexpr gid_t kGroup = 65534;
    TempDir other("/dev/shm");
    const std::string library = other / "library";
    fs::create_directory(library);
    ASSERT_EQ(::chown(library.c_str(), kUser, kGroup), 0);
    Write("in/x.mp3", test::TaggedMp3("Art", "Alb", "1", "T"));
    ASSERT_EQ(::chown((Root / "in/x.mp3").c_str(), kUser, kGroup), 0);
    View.Method = kArtistDirectoriesMethod;
    View.MoveTo = library;
    Run();
    ASSERT_EQ(View.Rows.size(), 1u);
    for (const char* entry : {"Art", "Art/Alb", "Art/Alb/T001 - T.mp3"}) {
        SCOPED_TRACE(entry);
        struct stat status {};
        ASSERT_EQ(::lstat((library + "/" + entry).c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, kUser);
        EXPECT_EQ(status.st_gid, kGroup);
    }
}

} // namespace
} // namespace sonvira
