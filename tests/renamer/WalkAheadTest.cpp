/*
 * Checks that TWalkAhead, given a directory, filter and sub-directory flag, names the same paths
 * in the same order as a TRenameRun over that tree. Named drains a walker and Analysed rebuilds
 * paths from the rows a RecordingRunView captured. It also tests WalkOrderLess, the ordering both
 * follow, and that a run stopped early leaves no descriptors open.
 */
#include "renamer/WalkAhead.h"

#include "platform/Paths.h"
#include "renamer/RenameRun.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Descriptors.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::RecordingRunView;
using test::TempDir;

// Drains the walker until Next returns an empty optional.
std::vector<std::string> Named(TWalkAhead walk)
{
    std::vector<std::string> paths;
    while (auto path = walk.Next())
        paths.push_back(*path);
    return paths;
}

// Skipped rows are left out; the first two cells are joined so the result compares with the
// walker's paths, with a missing cell as empty.
std::vector<std::string> Analysed(const RecordingRunView& view)
{
    std::vector<std::string> paths;
    for (const auto& row : view.Rows) {
        if (row.Kind != RowKind::Skipped)
            paths.push_back(row.Cells[0].value_or("") + row.Cells[1].value_or(""));
    }
    return paths;
}

// The look-ahead names exactly the files the run analyses, in the run's
// order, which is walk order: directories where their names fall among the
// files, names with a full stop or of another case, filters and links
// (which the run skips).
TEST(WalkAhead, NamesWhatTheRunAnalysesInItsOrder)
{
    const TempDir root;
    const auto song = test::TaggedMp3("A", "", "", "S");
    for (const char* name : {"a/1.mp3", "a.b/2.mp3", "a b/3.mp3", "ab.mp3", "a.mp3", "B/4.MP3", "b/5.mp3",
                             "b/c/6.mp3", "b/c/7.mp3", "b/0.mp3", "x.wav", "y.mp3.bak", "d.mp3/8.mp3", "Z.mp3",
                             "e/f/g/9.mp3", "e/f/g/Vol. 2/10.mp3", "\xC3\xA9.mp3", "~.mp3", ".git/11.mp3",
                             "R.E.M./12.mp3"})
        test::WriteFileWithParents(root / name, song);
    // Links are made after the files; the run skips them, so the walker must not name them either.
    fs::create_directory_symlink(root / "b", root / "link");
    fs::create_symlink(root / "Z.mp3", root / "z-link.mp3");

    // Five filters, each with and without sub-directories: ten runs.
    for (const char* filter : {"*.*", "*b*", "*.mp3", "*2*", "*.mp?"}) {
        for (const bool subDirectories : {true, false}) {
            SCOPED_TRACE(std::string(filter) + (subDirectories ? " with" : " without") + " sub-directories");
            RecordingRunView view;
            view.Directory = root.Path();
            view.Filter = filter;
            view.SubDirectories = subDirectories;
            TRenameRun(view).Button1Click();
            const auto named = Named(TWalkAhead(root.Path() + "/", filter, subDirectories));
            EXPECT_EQ(named, Analysed(view));
            // Strict order between neighbours also proves the walker names no path twice.
            for (size_t i = 1; i < named.size(); ++i)
                EXPECT_TRUE(WalkOrderLess(named[i - 1], named[i])) << named[i - 1] << " before " << named[i];
        }
    }
}

TEST(WalkOrderLess, ComparesLevelByLevel)
{
    struct Case {
        const char* Before;
        const char* After;
    };
    // Plain string comparison would put "/r/a.b/y.mp3" first, as '.' sorts below '/'; level by
    // level, "a" is compared whole against "a.b" and comes first.
    const Case cases[] = {
        {"/r/a/x.mp3", "/r/a.b/y.mp3"}, {"/r/a/x.mp3", "/r/ab.mp3"}, {"/r/a/z/x.mp3", "/r/a/zz.mp3"},
        {"/r/A.mp3", "/r/a.mp3"},       {"/r/a.mp3", "/r/\xC3\xA9.mp3"}, {"/r/a/x.mp3", "/r/a b/x.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Before) + " < " + c.After);
        EXPECT_TRUE(WalkOrderLess(c.Before, c.After));
        EXPECT_FALSE(WalkOrderLess(c.After, c.Before));
        // A path is never before itself, so the order is strict.
        EXPECT_FALSE(WalkOrderLess(c.Before, c.Before));
    }
}

// A stopped run leaves no reader and no open file behind it.
TEST(WalkAhead, AStoppedRunLeavesNothingOpen)
{
    const TempDir root;
    // 100 files spread over d0 to d4, 20 in each.
    for (int i = 0; i < 100; ++i)
        test::WriteFileWithParents(root / ("d" + std::to_string(i % 5) + "/" + std::to_string(100 + i) + ".mp3"),
                                   test::TaggedMp3("A", "", "", "S"));
    const long descriptorsBefore = test::OpenDescriptorCount();
    RecordingRunView view;
    view.Directory = root.Path();
    // Stop is set at the first message pump, so the run ends early with a fixed count of rows.
    view.OnProcessMessages = [](RecordingRunView& v, int) { v.Stop = true; };
    TRenameRun run(view);
    run.Button1Click();
    EXPECT_EQ(view.Rows.size(), 9u);
    // The count matches what it was before the run, so the run closed every directory reader and
    // file it had opened.
    EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore);
}

} // namespace
} // namespace sonvira
