// The run against a file system that fills up or turns read-only while it
// writes: the stamp into a file's trailer, and the move into another file
// system. Nothing may be lost, cut short or left half-written.
#include "renamer/RenameRun.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::RecordingRunView;
using test::TempDir;

constexpr int kArtistTitleMethod = 4;       // "at": renamed in place
constexpr int kArtistDirectoriesMethod = 6; // "ABrt": moved below the move-to directory

// The regular files below root, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& root)
{
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (item.is_regular_file())
            files.push_back(fs::relative(item.path(), root).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A file that has no trailer gains one when it is stamped, and a full file
// system refuses it, also when part of it would still fit: the file keeps its
// exact bytes, its time and its name, and gets its built row and a failure
// row. Through fusefat too, which sets a written file's time as it closes.
TEST(FullFileSystem, AStampThatDoesNotFitLeavesTheFileAsItWas)
{
    struct Case {
        bool Fat;
        size_t Size;
    };
    // tmpfs hands out whole pages: one size needs a new page for the first
    // byte of the trailer, the other takes 64 bytes of it before it fails.
    for (const Case& c : {Case{false, 4096}, Case{false, 4096 - 64}, Case{true, 4096}}) {
        const size_t size = c.Size;
        SCOPED_TRACE(std::string(c.Fat ? "fusefat " : "tmpfs ") + std::to_string(size));
        std::string whyNot;
        const auto mount = c.Fat ? test::ScopedMount::MountFuseFat(1024 * 1024, whyNot)
                                 : test::ScopedMount::MountTmpfs(64 * 1024, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        Bytes song = test::TaggedMp3("Artist", "", "", "Title");
        song.resize(size, 0x55);
        test::WriteFile(*mount / "song.mp3", song);
        const auto before = fs::last_write_time(*mount / "song.mp3");
        mount->Fill("filler");

        RecordingRunView view;
        view.Directory = mount->Path();
        view.Method = kArtistTitleMethod;
        view.Rename = true;
        TRenameRun(view).Button1Click();

        ASSERT_EQ(view.Rows.size(), 2u);
        EXPECT_EQ(view.Rows[0].Kind, RowKind::Built);
        EXPECT_EQ(view.Rows[0].Cells[3], "Artist - Title");
        EXPECT_EQ(view.Rows[1].Kind, RowKind::Failure);
        // fusefat answers a write that finds no room with EPERM, and the
        // row gives the system's own reason.
        const std::string reason = c.Fat ? "Operation not permitted" : "No space left on device";
        EXPECT_EQ(view.Rows[1].Cells[3], "Cannot write file \"" + *mount / "song.mp3" + "\". " + reason);
        EXPECT_EQ(FilesBelow(mount->Path()), (std::vector<std::string>{"filler", "song.mp3"}));
        EXPECT_TRUE(test::ReadFile(*mount / "song.mp3") == song) << "the file's bytes changed";
        EXPECT_EQ(fs::last_write_time(*mount / "song.mp3"), before) << "the file's time changed";
    }
}

// On a nearly full disk a trailer's write would be cut short after the 64
// bytes that still fit, and a kill before the rest would leave them in the
// audio for good (a later stamp appends after them). The room for the whole
// block is reserved first, so the full disk refuses the stamp before a byte
// is written, and the kill at the second write never comes.
TEST(FullFileSystem, AKillDuringTheStampLeavesNoPartOfATrailer)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    Bytes song = test::TaggedMp3("Artist", "", "", "Title");
    song.resize(2 * 4096 + 4096 - 64, 0x55);
    test::WriteFile(*mount / "song.mp3", song);
    mount->Fill("filler");

    const auto run = test::RunProgram(test::UnderStrace(
        "inject=pwrite64:signal=SIGKILL:when=2", {SONVIRA_CLI, "run", "--rename", "--quiet", mount->Path()}));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    EXPECT_EQ(run.Status, 1) << run.Err; // the refused stamp is a failure row
    EXPECT_EQ(FilesBelow(mount->Path()), (std::vector<std::string>{"filler", "song.mp3"}));
    EXPECT_TRUE(test::ReadFile(*mount / "song.mp3") == song) << "the file's bytes changed";
}

// A move into another file system that is full, or read-only, fails as a
// whole: the source stays as it was (a read-only target is found before the
// stamp, a full one takes the stamp back, times included), the target file
// system holds no partial or temporary file, and the run reports the move.
TEST(FullFileSystem, AMoveIntoAFullOrReadOnlyFileSystemKeepsTheSource)
{
    struct Case {
        const char* name;
        bool readOnly;
        const char* error;
    };
    for (const Case& c : {Case{"full", false, "No space left on device"},
                          Case{"read-only", true, "Read-only file system"}}) {
        SCOPED_TRACE(c.name);
        std::string whyNot;
        const auto mount = test::ScopedMount::MountTmpfs(256 * 1024, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        // The target directories exist, so only the file's copy can fail.
        fs::create_directories(*mount / "Art/Alb");
        if (c.readOnly)
            ASSERT_TRUE(mount->SetReadOnly(true));
        else
            mount->Fill("filler");

        TempDir source;
        Bytes song = test::TaggedMp3("Art", "Alb", "2", "Tit");
        song.resize(128 * 1024, 0x55); // more than a full tmpfs has left
        test::WriteFile(source / "x.mp3", song);
        const auto before = fs::last_write_time(source / "x.mp3");

        RecordingRunView view;
        view.Directory = source.Path();
        view.Method = kArtistDirectoriesMethod;
        view.MoveTo = mount->Path();
        view.Rename = true;
        TRenameRun(view).Button1Click();

        ASSERT_EQ(view.Rows.size(), 2u);
        EXPECT_EQ(view.Rows[0].Kind, RowKind::Built);
        EXPECT_EQ(view.Rows[1].Kind, RowKind::MoveFailed);
        EXPECT_EQ(view.Rows[1].Cells[2], "Error Moving");
        EXPECT_EQ(view.Rows[1].Cells[3], c.error);
        EXPECT_TRUE(test::ReadFile(source / "x.mp3") == song) << "the source is not as it was";
        EXPECT_EQ(fs::last_write_time(source / "x.mp3"), before);
        EXPECT_EQ(FilesBelow(mount->Path()), c.readOnly ? std::vector<std::string>{}
                                                        : std::vector<std::string>{"filler"});
    }
}

} // namespace
} // namespace sonvira
