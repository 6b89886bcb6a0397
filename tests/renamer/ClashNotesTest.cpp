// The notes and numbers of targets that clash: against earlier rows, against
// what the directory holds, as the target file system compares names.
#include "renamer/ClashNotes.h"
#include "renamer/ClashNumbers.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace sonvira {
namespace {

using test::TempDir;

TEST(ClashNotes, WhichNotesClash)
{
    EXPECT_FALSE(TClashNotes::Clashes(""));
    EXPECT_FALSE(TClashNotes::Clashes(TClashNotes::kUnchanged));
    EXPECT_TRUE(TClashNotes::Clashes(TClashNotes::kTargetExists));
    EXPECT_TRUE(TClashNotes::Clashes("same-as-row-1"));
}

// The walk's listing of the source's directory is trusted for targets beside
// the source; a target elsewhere is asked of the file system.
TEST(ClashNotes, TheListingSpeaksOnlyForTheSourcesOwnDirectory)
{
    TempDir dir;
    test::WriteFileWithParents(dir / "in/a.mp3", {1});
    test::WriteFileWithParents(dir / "in/made since.mp3", {2});
    test::WriteFileWithParents(dir / "out/b.mp3", {3});
    const std::vector<std::string> listed{"a.mp3"};
    TClashNotes notes;
    EXPECT_EQ(notes.NoteFor(dir / "in/a.mp3", dir / "in/made since.mp3", 1, &listed), "");
    EXPECT_EQ(notes.NoteFor(dir / "in/a.mp3", dir / "out/b.mp3", 2, &listed), TClashNotes::kTargetExists);
}

// Where the file system ignores case, targets that differ only in the case of
// their letters (A and Z among them) are one name.
TEST(ClashNotes, TargetsDifferingInCaseClashWhereCaseIsIgnored)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    test::WriteFileWithParents(*mount / "d/1.mp3", {1});
    test::WriteFile(*mount / "d/2.mp3", {2});
    TClashNotes notes;
    EXPECT_EQ(notes.NoteFor(*mount / "d/1.mp3", *mount / "d/A - Z.mp3", 1, nullptr), "");
    EXPECT_EQ(notes.NoteFor(*mount / "d/2.mp3", *mount / "d/a - z.mp3", 2, nullptr), "same-as-row-1");
}

TEST(ClashNumbers, LaterFilesAimingAtANameAreNumbered)
{
    TempDir dir;
    test::WriteFile(dir / "1.mp3", {1});
    test::WriteFile(dir / "2.mp3", {2});
    TClashNumbers numbers;
    const std::string target = dir.Path() + "/";
    EXPECT_EQ(numbers.NamePartFor(dir / "1.mp3", target, "Song", ".mp3", nullptr), "Song");
    EXPECT_EQ(numbers.NamePartFor(dir / "2.mp3", target, "Song", ".mp3", nullptr), "Song (2)");
    // Asked again, a file keeps its answer.
    EXPECT_EQ(numbers.NamePartFor(dir / "1.mp3", target, "Song", ".mp3", nullptr), "Song");
}

// The numbers go up to 9999; past them the name is left to its clash note.
TEST(ClashNumbers, TheLastNumberIs9999)
{
    TempDir dir;
    test::WriteFileWithParents(dir / "in/new.mp3", {1});
    test::WriteFileWithParents(dir / "out/Song.mp3", {2});
    for (int number = 2; number <= 9998; ++number)
        test::WriteFile(dir / ("out/Song (" + std::to_string(number) + ").mp3"), {});
    const std::string target = dir / "out/";
    EXPECT_EQ(TClashNumbers().NamePartFor(dir / "in/new.mp3", target, "Song", ".mp3", nullptr), "Song (9999)");
    test::WriteFile(dir / "out/Song (9999).mp3", {});
    EXPECT_EQ(TClashNumbers().NamePartFor(dir / "in/new.mp3", target, "Song", ".mp3", nullptr), "Song");
}

} // namespace
} // namespace sonvira
