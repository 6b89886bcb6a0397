/*
 * Drives TRenameRun end to end over real directory trees in temporary directories, with
 * RecordingRunView standing in for the window and the results table. RunFixture builds a TempDir,
 * a view whose start directory is that TempDir, and a run bound to the view. Each test writes MP3
 * bytes from the support helpers, sets the view's inputs, calls Button1Click, and then checks the
 * recorded rows, calls and status lines, or the files left on disk. Several tests call
 * Button1Click more than once on one Run: each run starts with SetRowCount 0, which clears the
 * view's rows, cells and notes but not its Errors or StatusTexts. Origins, RowsBeforeEvents,
 * Snapshot and TrailerComment turn a recording or a file into values that a single EXPECT_EQ can
 * compare.
 */
#include "renamer/RenameRun.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::RecordingRunView;
using test::TempDir;
using Row = RecordingRunView::Row;

// Method indices as the view reports them. The quoted text is the pattern each one names; 9
// ("Aat") and -1 (no method selected) are used as literals further down.
constexpr int kArtistDirectoriesMethod = 6; // "ABrt"
constexpr int kArtistTitleMethod = 4;       // "at"

// An MP3 file whose only tag is an ID3v1 trailer.
Bytes V1Mp3(const test::V1Fields& fields) { return test::Concat({test::MpegFrames(10), test::Id3v1Trailer(fields)}); }

// A file named after its index, so that byte order is number order.
std::string Numbered(int index)
{
    // Pads to three digits: 7 gives "007.mp3" and 12 gives "012.mp3", so the byte-ordered walk
    // meets files in numeric order.
    std::string name = std::to_string(index);
    return std::string(3 - name.size(), '0') + name + ".mp3";
}

// Every entry below root with its kind, mode, modification time and bytes.
std::map<std::string, std::string> Snapshot(const std::string& root)
{
    // Keyed by full path in a std::map, so two snapshots compare equal whatever order the iterator
    // yields entries in.
    std::map<std::string, std::string> entries;
    // recursive_directory_iterator does not follow directory links by default, so a link to a
    // directory appears as one entry and its target is not walked through it.
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        // lstat describes a link itself rather than its target, so creating or retargeting a link
        // changes the snapshot.
        struct stat status {};
        ::lstat(item.path().c_str(), &status);
        // Mode and nanosecond modification time catch a chmod or a rewrite that leaves the bytes
        // as they were.
        std::string description = std::to_string(status.st_mode) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
                                  std::to_string(status.st_mtim.tv_nsec);
        // Only regular files add their bytes; a directory contributes just its mode and time,
        // which still change when an entry is added to or removed from it.
        if (item.is_regular_file()) {
            const Bytes bytes = test::ReadFile(item.path());
            description += " " + std::string(bytes.begin(), bytes.end());
        }
        entries[item.path().string()] = description;
    }
    return entries;
}

// Cells the run never wrote are empty optionals in the recorded row, so newLoc is nullopt for a
// row kind that leaves column 2 blank. The other three columns must have been written, because a
// std::string never equals an empty optional.
void ExpectRow(const Row& row, RowKind kind, const std::string& origLoc, const std::string& origName,
               const std::optional<std::string>& newLoc, const std::string& newName)
{
    // Names the row's index and origin, so a failing case inside a loop can be traced to the file
    // it came from.
    SCOPED_TRACE("row " + std::to_string(row.Index) + " " + origLoc + origName);
    EXPECT_EQ(row.Kind, kind);
    EXPECT_EQ(row.Cells[0], origLoc);
    EXPECT_EQ(row.Cells[1], origName);
    EXPECT_EQ(row.Cells[2], newLoc);
    EXPECT_EQ(row.Cells[3], newName);
}

// Origin (directory and entry name) of every row, in order.
std::vector<std::string> Origins(const RecordingRunView& view)
{
    // Joins the location and name cells. Location cells end in "/", so each origin is a full path
    // such as Dir + "a.MP3", and the list keeps row order.
    std::vector<std::string> origins;
    for (const auto& row : view.Rows)
        origins.push_back(row.Cells[0].value_or("") + row.Cells[1].value_or(""));
    return origins;
}

// For each time pending events were handled, how many rows had been written.
std::vector<int> RowsBeforeEvents(const RecordingRunView& view)
{
    // Counts "Row" calls up to each "ProcessMessages" and ignores every other call: the call list
    // Row 1, Row 2, ProcessMessages, Row 3 gives {2}.
    std::vector<int> counts;
    int rows = 0;
    for (const auto& call : view.Calls) {
        if (call.starts_with("Row "))
            ++rows;
        else if (call == "ProcessMessages")
            counts.push_back(rows);
    }
    return counts;
}

// Checks the window is ready for another run. The last status starts "Done Processing", which also
// covers "Done Processing (stopped)". Start must be enabled, Stop disabled and Stop unticked.
void ExpectIdleAfterRun(const RecordingRunView& view)
{
    ASSERT_FALSE(view.StatusTexts.empty());
    EXPECT_TRUE(view.StatusTexts.back().starts_with("Done Processing")) << view.StatusTexts.back();
    EXPECT_TRUE(view.StartEnabled);
    EXPECT_FALSE(view.StopEnabled);
    EXPECT_FALSE(view.Stop);
}

// A tree under a temporary directory and a view whose start directory is it.
struct RunFixture : ::testing::Test {
    TempDir Root;
    RecordingRunView View;
    TRenameRun Run{View};
    // Ends in "/" because the run's location cells and directory status lines do; origins are
    // built as Dir + relative path.
    std::string Dir = Root.Path() + "/";

    // Tests may point Directory somewhere else before calling Button1Click.
    RunFixture() { View.Directory = Root.Path(); }
    // Creates any missing parent directories, so one call such as Write("a/b/c.mp3", ...) builds a
    // whole branch.
    void Write(const std::string& relative, const Bytes& bytes) { test::WriteFileWithParents(Root / relative, bytes); }
};

// Calls AddResultRow directly with no walk. Row 0 is the header, so the five rows get indices 1 to
// 5. With two visible rows, a row is scrolled into view by making it the last one shown.
TEST(AddResultRow, WritesCellsCountsRowsAndScrollsAllButFailures)
{
    RecordingRunView view;
    // Two visible rows: row 3 scrolls to top row 3 - 2 + 1 = 2, and row 5 to 5 - 2 + 1 = 4,
    // matching the TopRows checked below.
    view.VisibleRows = 2;
    TRenameRun run(view);
    run.AddResultRow(RowKind::Built, "/d/", "a.mp3", "A\\B", "A - B");
    run.AddResultRow(RowKind::NoName, "/d/", "b.mp3", "ignored", "No Tag Information");
    run.AddResultRow(RowKind::MoveFailed, "/d/", "a.mp3", "Error Moving", "File exists");
    run.AddResultRow(RowKind::Failure, "/d/", "c.mp3", "Error", "Stream read error");
    run.AddResultRow(RowKind::Built, "/d/", "e.mp3", "", "E");

    ASSERT_EQ(view.Rows.size(), 5u);
    ExpectRow(view.Rows[0], RowKind::Built, "/d/", "a.mp3", "A\\B", "A - B");
    // The NoName row was given "ignored" for its new location, yet column 2 stays unwritten.
    ExpectRow(view.Rows[1], RowKind::NoName, "/d/", "b.mp3", std::nullopt, "No Tag Information");
    ExpectRow(view.Rows[2], RowKind::MoveFailed, "/d/", "a.mp3", "Error Moving", "File exists");
    ExpectRow(view.Rows[3], RowKind::Failure, "/d/", "c.mp3", "Error", "Stream read error");
    EXPECT_EQ(view.Rows[4].Index, 5);
    // NextRow is the index the next row will take, and the table holds the header plus five rows:
    // 6 in both cases.
    EXPECT_EQ(run.NextRow, 6);
    EXPECT_EQ(view.RowCount, 6);
    // Rows 3 and 5 scroll to be the last visible row; the failure row 4 does not.
    EXPECT_EQ(view.TopRows, (std::vector<int>{2, 4}));
    // The row count is set before the row is announced.
    const auto written = std::find(view.Calls.begin(), view.Calls.end(), "Row 1");
    // The first row must not be the first call, since the table has to grow before the row is
    // announced.
    ASSERT_NE(written, view.Calls.begin());
    // The view reads a row's cells in RowWritten, so the table already has room for row 1 (header
    // plus one row) when that call comes.
    EXPECT_EQ(*(written - 1), "SetRowCount 2");
}

// Fixes the full sequence of a run: clear the table, build the four-column header as fixed row 0,
// and swap the buttons. The missing directory then shows an error and a status line with all
// counts zero, and the run restores the buttons and the Stop tick.
TEST_F(RunFixture, MissingStartDirectory)
{
    View.Directory = Root / "missing";
    Run.Button1Click();
    EXPECT_EQ(View.Calls, (std::vector<std::string>{
                              "SetRowCount 0", "SetColCount 4", "SetRowCount 2", "SetFixedRows 1",
                              "SetCell 0 0 Orig Loc", "SetCell 1 0 Orig Name", "SetCell 2 0 New Loc",
                              "SetCell 3 0 New Name", "SetStartEnabled 0", "SetStopEnabled 1", "SetStopTicked 0",
                              "ShowError Unable to Locate Directory",
                              "SetStatusText Done Processing: 0 files, 0 to rename, 0 with notes, 0 failed",
                              "SetStartEnabled 1", "SetStopEnabled 0", "SetStopTicked 0"}));
    // No row was written, so the next row is still the first one after the header.
    EXPECT_EQ(Run.NextRow, 1);
}

// RunInputs throws, so the exception leaves Button1Click. The status line, the buttons and the
// Stop tick are restored all the same.
TEST_F(RunFixture, AFailureOutsideAnEntryStillEndsTheRun)
{
    View.FilterFailure = "filter gone";
    // Stop is ticked beforehand, so ExpectIdleAfterRun's check that it is clear shows the run
    // unticked it.
    View.Stop = true;
    EXPECT_THROW(Run.Button1Click(), std::runtime_error);
    ExpectIdleAfterRun(View);
}

// Pending events are handled before the 11th, 22nd and later entries of a directory that match the
// filter. RowsBeforeEvents records how many files had rows by then.
TEST_F(RunFixture, EventsAreHandledBeforeEveryEleventhEntryOfADirectory)
{
    struct Case {
        const char* Filter;
        int Files;
        std::vector<int> RowsBeforeEvents;
    };
    const Case cases[] = {
        {"*.mp3", 25, {10, 21}}, // before the 11th and the 22nd entry
        {"*.*", 23, {8, 19}},    // "." and ".." count as entries
        {"*.*", 8, {}},          // 10 entries: never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Filter) + " with " + std::to_string(c.Files) + " files");
        // Each case gets its own tree and view, so the counts of one case do not carry over to the
        // next.
        TempDir root;
        for (int i = 1; i <= c.Files; ++i)
            test::WriteFile(root / Numbered(i), test::TaggedMp3("A", "", "", std::to_string(i)));
        RecordingRunView view;
        view.Directory = root.Path();
        view.Filter = c.Filter;
        TRenameRun(view).Button1Click();
        EXPECT_EQ(view.Rows.size(), static_cast<size_t>(c.Files));
        EXPECT_EQ(RowsBeforeEvents(view), c.RowsBeforeEvents);
    }
}

// Directory "a" sorts before "b001.mp3" and is walked when it is met. Its 11th entry, 009.mp3,
// follows its first 8 files, hence {8}, and the root's own 10 entries never reach 11.
TEST_F(RunFixture, EachSubDirectoryCountsItsOwnEntries)
{
    // The root's entries: ".", "..", "a", b001.mp3 to b007.mp3 (10); a's:
    // ".", "..", 001.mp3 to 009.mp3 (11). Only a reaches an 11th entry.
    for (int i = 1; i <= 9; ++i)
        Write("a/" + Numbered(i), test::TaggedMp3("A", "", "", "x"));
    // 7 root files plus the 9 in "a" give the 16 rows below.
    for (int i = 1; i <= 7; ++i)
        Write("b" + Numbered(i), test::TaggedMp3("B", "", "", "x"));
    Run.Button1Click();
    EXPECT_EQ(View.Rows.size(), 16u);
    EXPECT_EQ(RowsBeforeEvents(View), (std::vector<int>{8}));
}

// The inputs are read once, when the run starts. 12 files under "*.mp3" make sure ProcessMessages
// runs mid-walk, and that is where the inputs are changed.
TEST_F(RunFixture, InputsChangedDuringTheRunDoNotAlterIt)
{
    for (int i = 1; i <= 12; ++i)
        Write(Numbered(i), test::TaggedMp3("Art", "Alb", "3", "Tit"));
    View.Filter = "*.mp3";
    // Switches to the artist-title method and to rename mode while the run is still going.
    View.OnProcessMessages = [](RecordingRunView& view, int) {
        view.Method = kArtistTitleMethod;
        view.Rename = true;
    };
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 12u);
    for (const auto& row : View.Rows)
        EXPECT_EQ(row.Cells[3], "Art - Alb - T003 - Tit");
    EXPECT_TRUE(fs::exists(Root / Numbered(12))) << "a test run stays a test run";
}

// The file extension is matched in any letter case, and ".mp3.bak", ".wav", a bare "mp3" and
// ".bin" are left out. Directories named with dots are entered, and directory links are not
// followed: "loop" would otherwise recurse without end.
TEST_F(RunFixture, WhichEntriesAreHandled)
{
    const Bytes song = test::TaggedMp3("A", "", "", "S");
    for (const char* name : {"a.MP3", "b.Mp3", "c.mp3.bak", "d.wav", "mp3", "Vol. 1/v.mp3", "Vol 1/w.mp3",
                             "dir.mp3/x.mp3", "target.bin"})
        Write(name, song);
    fs::create_directory_symlink(Root.Path(), Root / "loop");
    fs::create_directory_symlink(Root / "Vol 1", Root / "vol-link");
    Run.Button1Click();
    // Byte order: "Vol 1" sorts before "Vol. 1" because a space sorts before a full stop, and
    // upper-case letters come before lower-case ones. Directories are walked where they fall among
    // the files.
    EXPECT_EQ(Origins(View), (std::vector<std::string>{Dir + "Vol 1/w.mp3", Dir + "Vol. 1/v.mp3", Dir + "a.MP3",
                                                       Dir + "b.Mp3", Dir + "dir.mp3/x.mp3"}));
    for (const auto& row : View.Rows)
        EXPECT_EQ(row.Cells[3], "A - S");
    // b.Mp3 wants a.MP3's new name.
    EXPECT_EQ(View.StatusTexts, (std::vector<std::string>{"Processing Directory: " + Dir,
                                                           "Processing Directory: " + Dir + "Vol 1/",
                                                           "Processing Directory: " + Dir + "Vol. 1/",
                                                           "Processing Directory: " + Dir + "dir.mp3/",
                                                           "Done Processing: 5 files, 4 to rename, 1 with notes, 0 failed"}));

    // The same tree without sub-directories yields only the root's a.MP3 and b.Mp3.
    RecordingRunView flat;
    flat.Directory = Root.Path();
    flat.SubDirectories = false;
    TRenameRun(flat).Button1Click();
    EXPECT_EQ(flat.Rows.size(), 2u);
}

// The filter matches without regard to letter case and decides both which files are taken and
// which directories are entered. "OZZY live" is entered but its three.mp3 is not taken; "Music" is
// never entered, so its ozzy.mp3 is never reached.
TEST_F(RunFixture, TheFilterAppliesToFilesAndDirectories)
{
    const Bytes song = test::TaggedMp3("A", "", "", "S");
    for (const char* name : {"Ozzy - one.mp3", "other.mp3", "Music/ozzy.mp3", "OZZY live/ozzy two.mp3",
                             "OZZY live/three.mp3"})
        Write(name, song);
    View.Filter = "*OZZY*";
    Run.Button1Click();
    EXPECT_EQ(Origins(View), (std::vector<std::string>{Dir + "OZZY live/ozzy two.mp3", Dir + "Ozzy - one.mp3"}));
}

// A filter of the extension the run takes picks files, in every directory;
// any other filter keeps out the directories it does not match, and a run
// that finds nothing so says why.
TEST_F(RunFixture, AFilterOfTheExtensionAppliesToFilesOnly)
{
    // One Run and one tree serve every case; each Button1Click clears the previous rows.
    const Bytes song = test::TaggedMp3("A", "", "", "S");
    for (const char* name : {"top.mp3", "notes.txt", "Artist/Album/one.mp3", "Artist/two.MP3", "Artist/cover.jpg"})
        Write(name, song);
    struct Case {
        const char* filter;
        bool subDirectories;
        std::vector<std::string> origins;
        std::string status;
    };
    const Case cases[] = {
        {"*.mp3", true, {Dir + "Artist/Album/one.mp3", Dir + "Artist/two.MP3", Dir + "top.mp3"},
         "Done Processing: 3 files, 3 to rename, 0 with notes, 0 failed"},
        {"*.MP3", true, {Dir + "Artist/Album/one.mp3", Dir + "Artist/two.MP3", Dir + "top.mp3"},
         "Done Processing: 3 files, 3 to rename, 0 with notes, 0 failed"},
        {"t*.mp3", true, {Dir + "Artist/two.MP3", Dir + "top.mp3"},
         "Done Processing: 2 files, 2 to rename, 0 with notes, 0 failed"},
        {"*.mp3", false, {Dir + "top.mp3"}, "Done Processing: 1 files, 1 to rename, 0 with notes, 0 failed"},
        {"*.mp?", true, {Dir + "top.mp3"}, "Done Processing: 1 files, 1 to rename, 0 with notes, 0 failed"},
        {"*.jpg", true, {}, "Done Processing: 0 files, 0 to rename, 0 with notes, 0 failed; the filter also "
                            "applies to folder names"},
        {"*one*", true, {}, "Done Processing: 0 files, 0 to rename, 0 with notes, 0 failed; the filter also "
                            "applies to folder names"},
        {"*one*", false, {}, "Done Processing: 0 files, 0 to rename, 0 with notes, 0 failed"},
        {"*.txt", true, {}, "Done Processing: 0 files, 0 to rename, 0 with notes, 0 failed; the filter also "
                            "applies to folder names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + (c.subDirectories ? " with" : " without") + " sub-directories");
        View.Filter = c.filter;
        View.SubDirectories = c.subDirectories;
        // Cleared so that back() is this case's final status line.
        View.StatusTexts.clear();
        Run.Button1Click();
        EXPECT_EQ(Origins(View), c.origins);
        EXPECT_EQ(View.StatusTexts.back(), c.status);
    }
}

// Every directory whose name does not begin with a full stop is entered,
// whatever full stops it holds further on; hidden ones stay out, without a row.
TEST_F(RunFixture, DirectoriesWithAFullStopAreEnteredHiddenOnesAreNot)
{
    // Only a leading full stop hides a directory: "x." and "R.E.M." are entered, while ".git",
    // ".Trash-1000" and "..hidden" produce neither rows nor status lines.
    const Bytes song = test::TaggedMp3("A", "", "", "S");
    for (const char* name : {"R.E.M./Automatic/a.mp3", "Best of Vol. 2/b.mp3", "dir.mp3/c.mp3", "x./d.mp3",
                             ".git/e.mp3", ".Trash-1000/files/f.mp3", "..hidden/g.mp3"})
        Write(name, song);
    Run.Button1Click();
    EXPECT_EQ(Origins(View), (std::vector<std::string>{Dir + "Best of Vol. 2/b.mp3", Dir + "R.E.M./Automatic/a.mp3",
                                                       Dir + "dir.mp3/c.mp3", Dir + "x./d.mp3"}));
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing: 4 files, 4 to rename, 0 with notes, 0 failed");
}

// Non-Latin tags in the default mode: the fields whose letters all go leave
// no holes, a file with nothing left is a no-name row, and every row that
// lost letters says so; "Keep All Letters" loses none.
TEST_F(RunFixture, RowsThatLoseLettersCarryANote)
{
    // An ID3v2-only file with TPE1 and TIT2 frames in the given ID3v2 text-encoding byte, followed
    // by audio frames.
    const auto tagged = [](std::string_view artist, std::string_view title, uint8_t encoding) {
        return test::Concat({test::Id3v2Tag({test::Id3v2Frame("TPE1", test::EncodedText(artist, encoding)),
                                             test::Id3v2Frame("TIT2", test::EncodedText(title, encoding))}),
                             test::MpegFrames(10)});
    };
    Write("1.mp3", tagged("\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE", "Halo", 1));                // Кино, UTF-16
    Write("2.mp3", tagged("Beyonc\xC3\xA9", "Halo", 3));                                       // Beyoncé, UTF-8
    Write("3.mp3", tagged("\xE3\x81\x82", "\xCE\xA9\xCE\xB1", 2));                            // あ, Ωα
    Write("4.mp3", tagged("Art", "Love \xE2\x99\xA5 \xC2\xA9 What?", 1));                    // ♥, ©: no letters
    Write("5.mp3", V1Mp3({.Title = "Caf\xE9", .Artist = "Art"}));                              // Windows-1252
    Write("6.mp3", test::Concat({test::Id3v2Tag({test::Id3v2Frame("TPE1", test::EncodedText("Art", 0)),
                                                 test::Id3v2Frame("TALB", test::EncodedText("\xCE\xA9", 1)),
                                                 test::Id3v2Frame("TIT2", test::EncodedText("T", 0))}),
                                 test::MpegFrames(10)})); // the Greek album is no piece of "at"
    // The "at" method reads artist and title only, which is why file 6's album cannot cost it
    // letters.
    View.Method = kArtistTitleMethod;
    Run.Button1Click();
    std::vector<std::string> rows;
    for (const auto& row : View.Rows)
        rows.push_back(row.Cells[1].value_or("") + " [" + row.Cells[3].value_or("") + "] " + row.Note);
    // Kino loses every letter, and the name is just "Halo" with no " - " left before it. Beyoncé
    // loses é. File 3 keeps nothing and becomes a no-name row that still carries the note. File 4
    // loses only non-letters ("♥", "©", "?"), so it has no note, though its two spaces remain.
    // File 5's Windows-1252 é is dropped.
    EXPECT_EQ(rows, (std::vector<std::string>{"1.mp3 [Halo] letters-dropped", "2.mp3 [Beyonc - Halo] letters-dropped",
                                              "3.mp3 [No Tag Information] letters-dropped",
                                              "4.mp3 [Art - Love  What] ", "5.mp3 [Art - Caf] letters-dropped",
                                              "6.mp3 [Art - T] "}));
    // The no-name file is not one to rename, which leaves 5. Files 1, 2, 3 and 5 carry notes,
    // making 4.
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing: 6 files, 5 to rename, 4 with notes, 0 failed");

    // The files are untouched because Rename is off, so the same tree is read again, now keeping
    // every letter.
    View.KeepAllLetters = true;
    Run.Button1Click();
    for (const auto& row : View.Rows)
        EXPECT_EQ(row.Note, "") << row.Cells[1].value_or("");
}

// "a" sorts before "b.mp3" and is walked first. Stop is ticked in the handler that runs before a's
// 11th entry.
TEST_F(RunFixture, StopBeforeTheEleventhEntryEndsEveryEnclosingWalk)
{
    // The root's entries: ".", "..", "a", "b.mp3"; a's: ".", "..", 001.mp3 to 015.mp3.
    for (int i = 1; i <= 15; ++i)
        Write("a/" + Numbered(i), test::TaggedMp3("A", "", "", "x"));
    Write("b.mp3", test::TaggedMp3("B", "", "", "x"));
    View.OnProcessMessages = [](RecordingRunView& view, int) { view.Stop = true; };
    Run.Button1Click();
    // The 11th entry of "a" (009.mp3) is handled in full; nothing after it.
    ASSERT_EQ(View.Rows.size(), 9u);
    // 009.mp3 is the 11th entry, after ".", ".." and 001 to 008. It still gets its row, but the
    // root's b.mp3 never does.
    EXPECT_EQ(View.Rows.back().Cells[1], Numbered(9));
    // The walk ends before another batch of events could be handled.
    EXPECT_EQ(View.ProcessMessagesCalls, 1);
    ExpectIdleAfterRun(View);
    // All of a's files want one name: the first would take it.
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing (stopped): 9 files, 1 to rename, 8 with notes, 0 failed");
}

// Root entries ".", "..", 001 to 008 and "z" make 11, so "z" is the entry whose handler ticks
// Stop.
TEST_F(RunFixture, AStoppedSubDirectoryEndsAtItsOwnFirstTest)
{
    // The root's 11th entry is the directory "z", entered after the stop.
    for (int i = 1; i <= 8; ++i)
        Write(Numbered(i), test::TaggedMp3("A", "", "", "x"));
    Write("z/in.mp3", test::TaggedMp3("A", "", "", "x"));
    View.OnProcessMessages = [](RecordingRunView& view, int) { view.Stop = true; };
    Run.Button1Click();
    EXPECT_EQ(View.Rows.size(), 8u);
    // "z" is still entered and announced, but the stop test that comes first in its walk ends it
    // before in.mp3.
    EXPECT_EQ(View.StatusTexts[1], "Processing Directory: " + Dir + "z/");
    ExpectIdleAfterRun(View);
}

// A test run with the moving artist-directory method touches nothing on disk. The snapshot also
// covers modes, times and the absence of "sorted". Each of the four files gets one row, including
// the one with no tag.
TEST_F(RunFixture, TestModeChangesNothing)
{
    Write("one.mp3", test::TaggedMp3("A", "B", "1", "C"));
    Write("sub/two.MP3", V1Mp3({.Title = "T", .Artist = "R", .Comment = "kept"}));
    // Audio frames only, with no tag at all.
    Write("sub/none.mp3", test::MpegFrames(3));
    // Carries both an ID3v2 tag and an ID3v1 trailer.
    Write("sub/three.mp3", test::Concat({test::TaggedMp3("X", "Y", "2", "Z"), test::Id3v1Trailer({.Title = "t"})}));
    const auto before = Snapshot(Root.Path());
    View.Method = kArtistDirectoriesMethod;
    View.MoveTo = Root / "sorted";
    Run.Button1Click();
    EXPECT_EQ(View.Rows.size(), 4u);
    EXPECT_EQ(Snapshot(Root.Path()), before);
}

// Rename mode does not stamp a file it cannot name; its bytes stay the same.
TEST_F(RunFixture, NoTagInformationIsLeftAloneInRenameMode)
{
    const Bytes untagged = test::MpegFrames(3);
    Write("untagged.mp3", untagged);
    View.Rename = true;
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    ExpectRow(View.Rows[0], RowKind::NoName, Dir, "untagged.mp3", std::nullopt, "No Tag Information");
    EXPECT_EQ(test::ReadFile(Root / "untagged.mp3"), untagged);
}

// The comment bytes of the file's trailer, spaces at the end removed.
std::string TrailerComment(const Bytes& file)
{
    // The ID3v1 trailer is the file's last 128 bytes, and its comment starts 97 bytes in. The
    // 28-byte width leaves out the zero byte and track byte that an ID3v1.1 trailer keeps in the
    // last two bytes of the field.
    constexpr size_t kTrailerSize = 128;
    constexpr size_t kCommentOffset = 97;
    constexpr size_t kCommentWidth = 28;
    const auto start = file.end() - kTrailerSize + kCommentOffset;
    std::string comment(start, start + kCommentWidth);
    // Both padding kinds are stripped: "OLD:x.mp3" followed by spaces or NULs reads as
    // "OLD:x.mp3".
    while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\0'))
        comment.pop_back();
    return comment;
}

// A comment that already starts with "OLD:" is left as it is. Other files get their old name
// stamped into an ID3v1 comment before the rename; a file without a trailer gets one appended.
TEST_F(RunFixture, StampingTheOldName)
{
    const Bytes stamped = V1Mp3({.Title = "One", .Artist = "K", .Comment = "OLD:first name.mp3"});
    const Bytes lower = V1Mp3({.Title = "Two", .Artist = "L", .Comment = "old:first name.mp3"});
    const Bytes v2Only = test::TaggedMp3("V", "", "", "Three");
    Write("stamped.mp3", stamped);
    Write("lower.mp3", lower);
    Write("v2only.mp3", v2Only);
    View.Method = kArtistTitleMethod;
    View.Rename = true;
    Run.Button1Click();
    EXPECT_EQ(View.Rows.size(), 3u);

    // An earlier stamp stays and the file is not written at all.
    EXPECT_EQ(test::ReadFile(Root / "K - One.mp3"), stamped);
    // A stamp in lower case is no stamp.
    const Bytes restamped = test::ReadFile(Root / "L - Two.mp3");
    // Same size: the existing trailer was rewritten in place, not a second one appended.
    EXPECT_EQ(restamped.size(), lower.size());
    EXPECT_EQ(TrailerComment(restamped), "OLD:lower.mp3");
    // A file with only an ID3v2 tag gains a trailer.
    const Bytes appended = test::ReadFile(Root / "V - Three.mp3");
    // Exactly one 128-byte trailer is added, and every earlier byte stays in front of it.
    ASSERT_EQ(appended.size(), v2Only.size() + 128);
    EXPECT_TRUE(std::equal(v2Only.begin(), v2Only.end(), appended.begin()));
    // The first three bytes of an ID3v1 trailer are the "TAG" marker.
    EXPECT_EQ(std::string(appended.end() - 128, appended.end() - 125), "TAG");
    EXPECT_EQ(TrailerComment(appended), "OLD:v2only.mp3");
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(Root.Path()))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    // Every file was renamed, and none was left under its old name.
    EXPECT_EQ(names, (std::vector<std::string>{"K - One.mp3", "L - Two.mp3", "V - Three.mp3"}));
}

// The name drops the full stop of "Dr." and the Ł, but keeps €. The trailer is rewritten as
// single-byte text: € becomes 0x80 (its Windows-1252 code), Ł becomes "?", and "Dr. Sine" keeps
// its full stop.
TEST_F(RunFixture, UnicodeTagsReachNamesAndTheTrailerAsSingleByteText)
{
    // UTF-16 texts, a track and total, and a name of two-byte characters.
    const Bytes tag = test::Id3v2Tag({test::Id3v2Frame("TPE1", test::EncodedText("Dr. Sine", 1)),
                                      test::Id3v2Frame("TIT2", test::EncodedText("Price \u20AC\u0141", 1)),
                                      test::Id3v2Frame("TRCK", test::EncodedText("5/14", 1))});
    std::string name = "a";
    for (int i = 0; i < 15; ++i)
        name += "\xC3\xA9"; // e with an acute accent
    name += ".mp3";
    // The existing trailer has track 2; the rewritten one must take 5 from the "5/14" frame.
    Write(name, test::Concat({tag, test::MpegFrames(10), test::Id3v1Trailer({.Artist = "Dr. Sine", .Track = 2})}));
    View.Method = kArtistTitleMethod;
    View.Rename = true;
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);

    const std::string newName = "Dr Sine - Price \xE2\x82\xAC.mp3";
    const Bytes renamed = test::ReadFile(Root / newName);
    const auto trailer = renamed.end() - 128;
    // ID3v1 layout: the title occupies bytes 3 to 32 and the artist bytes 33 to 62, each padded
    // here with spaces.
    EXPECT_EQ(std::string(trailer + 33, trailer + 63), "Dr. Sine" + std::string(22, ' '));
    EXPECT_EQ(std::string(trailer + 3, trailer + 33), "Price \x80?" + std::string(22, ' '));
    // Byte 126 is the ID3v1.1 track number, which only the part before "/" fills.
    EXPECT_EQ(trailer[126], 5);
    // 28 bytes of comment hold "OLD:a" and 11 of the 15 two-byte characters.
    std::string stamp = "OLD:a";
    // 5 bytes of "OLD:a" plus 11 two-byte characters make 27 bytes. A twelfth character would need
    // bytes 28 and 29, so the cut falls between characters, not inside one.
    for (int i = 0; i < 11; ++i)
        stamp += "\xC3\xA9";
    EXPECT_EQ(TrailerComment(renamed), stamp);
}

// The built row is written before the stamp is tried. The failed open then adds a failure row, and
// the file is neither changed nor renamed.
TEST_F(RunFixture, AReadOnlyFileGetsItsBuiltRowThenTheOpenFailure)
{
    const Bytes song = test::TaggedMp3("A", "", "", "B");
    Write("ro.mp3", song);
    ::chmod((Root / "ro.mp3").c_str(), 0444);
    View.Rename = true;
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 2u);
    ExpectRow(View.Rows[0], RowKind::Built, Dir, "ro.mp3", "", "A - B");
    ExpectRow(View.Rows[1], RowKind::Failure, Dir, "ro.mp3", "Error",
              "Cannot open file \"" + Root / "ro.mp3" + "\". Permission denied");
    EXPECT_EQ(test::ReadFile(Root / "ro.mp3"), song);
    EXPECT_FALSE(fs::exists(Root / "A - B.mp3"));
}

// "?.mp3" takes only the one-character names 1 to 4, but "A - T2.mp3" stays on disk as the name
// file 3 wants.
TEST_F(RunFixture, TheEndStatusLineCountsFilesNotRows)
{
    Write("1.mp3", test::TaggedMp3("A", "", "", "T1"));
    Write("2.mp3", test::TaggedMp3("", "", "", ""));
    Write("3.mp3", test::TaggedMp3("A", "", "", "T2"));
    Write("A - T2.mp3", test::TaggedMp3("Other", "", "", "Song"));
    Write("4.mp3", test::TaggedMp3("A", "", "", "T3"));
    ::chmod((Root / "4.mp3").c_str(), 0444);
    View.Method = kArtistTitleMethod;
    View.Filter = "?.mp3";

    // A test run never opens the read-only file 4 for writing, so it counts as one to rename
    // alongside file 1.
    Run.Button1Click();
    // 3's new name is taken: it carries a note and would not be renamed.
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing: 4 files, 2 to rename, 1 with notes, 0 failed");

    // 1 is renamed, 2 has no name, 3 meets a taken name (move-failed) and 4
    // cannot be stamped (failure): each of the last two is one failed file.
    View.Rename = true;
    Run.Button1Click();
    // Rows: 1 built; 2 no-name; 3 built then move-failed; 4 built then failure. That makes 6 rows
    // for 4 files.
    ASSERT_EQ(View.Rows.size(), 6u);
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing: 4 files, 1 renamed, 1 with notes, 2 failed");
    // The run exposes its counts and stop flag; this run was not stopped.
    EXPECT_EQ(Run.Counts.Files, 4);
    EXPECT_FALSE(Run.Stopped);

    // A failure row of its own is a file too.
    View.Method = -1;
    // 1.mp3 is now "A - T1.mp3" and no longer matches "?.mp3", so files 2, 3 and 4 each get one
    // failure row.
    Run.Button1Click();
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing: 3 files, 0 renamed, 0 with notes, 3 failed");
}

// Renames in place with the default method. Then, with the artist-directory method, it moves the
// file below a move-to directory that does not exist yet and is given without a trailing
// delimiter.
TEST_F(RunFixture, RenamesInPlaceOrMovesBelowTheMoveToDirectory)
{
    Write("x.mp3", test::TaggedMp3("A", "", "", "B"));
    Write("y.mp3", test::TaggedMp3("Art", "Alb", "7", "Tit"));
    View.Rename = true;
    View.Filter = "x.mp3";
    Run.Button1Click();
    EXPECT_TRUE(fs::exists(Root / "A - B.mp3"));
    EXPECT_FALSE(fs::exists(Root / "x.mp3"));

    View.Filter = "y.mp3";
    View.Method = kArtistDirectoriesMethod;
    View.MoveTo = Root / "sorted"; // no delimiter at the end, and missing
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    // The New Loc cell separates directories with a backslash, while the file lands under
    // slash-separated directories.
    ExpectRow(View.Rows[0], RowKind::Built, Dir, "y.mp3", "Art\\Alb", "T007 - Tit");
    EXPECT_TRUE(fs::exists(Root / "sorted/Art/Alb/T007 - Tit.mp3"));
    EXPECT_FALSE(fs::exists(Root / "y.mp3"));
}

// When the new name is the file's current name, the row is a plain built row, not a move failure,
// and the file stays where it is.
TEST_F(RunFixture, AFileThatAlreadyBearsItsNameStays)
{
    // In its own directory, and moved to where it already is.
    Write("flat/A - B.mp3", test::TaggedMp3("A", "", "", "B"));
    Write("Art/Art - T.mp3", test::TaggedMp3("Art", "", "", "T"));
    View.Rename = true;
    View.Directory = Root / "flat";
    View.Method = kArtistTitleMethod;
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    EXPECT_EQ(View.Rows[0].Kind, RowKind::Built);
    EXPECT_TRUE(fs::exists(Root / "flat/A - B.mp3"));

    View.Directory = Root / "Art";
    View.Method = 9; // "Aat": the artist directory below the move-to directory
    View.MoveTo = Root.Path();
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    // Method 9 with the move-to directory set to Root sends Art/Art - T.mp3 to Root/Art/Art -
    // T.mp3, which is where it already is.
    ExpectRow(View.Rows[0], RowKind::Built, Root / "Art/", "Art - T.mp3", "Art", "Art - T");
    EXPECT_TRUE(fs::exists(Root / "Art/Art - T.mp3"));
}

// A taken target gives a built row followed by a move-failed row. Neither the source nor the file
// already at the target is altered, whether the target is in place or below the move-to directory.
TEST_F(RunFixture, AnExistingTargetKeepsBothFiles)
{
    // The source carries its stamp already, so the run writes nothing into it.
    const Bytes source = V1Mp3({.Title = "B", .Artist = "A", .Comment = "OLD:x.mp3"});
    const Bytes other = test::TaggedMp3("Someone", "", "", "Else");
    Write("x.mp3", source);
    Write("A - B.mp3", other);
    Write("sorted/A/A - B.mp3", other);
    View.Rename = true;
    View.Filter = "x.mp3";
    // Each pass reuses Run; the previous pass's two rows are cleared when the next one starts.
    for (const int method : {kArtistTitleMethod, 9}) { // in place, then into sorted/A
        SCOPED_TRACE(method);
        View.Method = method;
        View.MoveTo = Root / "sorted";
        Run.Button1Click();
        ASSERT_EQ(View.Rows.size(), 2u);
        EXPECT_EQ(View.Rows[0].Kind, RowKind::Built);
        ExpectRow(View.Rows[1], RowKind::MoveFailed, Dir, "x.mp3", "Error Moving", "File exists");
        EXPECT_EQ(test::ReadFile(Root / "x.mp3"), source);
        EXPECT_EQ(test::ReadFile(Root / "A - B.mp3"), other);
        EXPECT_EQ(test::ReadFile(Root / "sorted/A/A - B.mp3"), other);
    }
}

// With no method chosen, every file gets its own failure row and no file is touched, even in
// rename mode.
TEST_F(RunFixture, NoMethodSelectedFailsEveryFile)
{
    const Bytes song = test::TaggedMp3("A", "", "", "B");
    Write("a.mp3", song);
    Write("b.mp3", song);
    View.Method = -1;
    View.Rename = true;
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 2u);
    ExpectRow(View.Rows[0], RowKind::Failure, Dir, "a.mp3", "Error", "No Rename Option for Selection");
    ExpectRow(View.Rows[1], RowKind::Failure, Dir, "b.mp3", "Error", "No Rename Option for Selection");
    EXPECT_EQ(test::ReadFile(Root / "a.mp3"), song);
    EXPECT_EQ(test::ReadFile(Root / "b.mp3"), song);
}

// A link would take the stamp to a file outside the tree, and the move would
// break a relative link or copy the file it names; a fifo would block its
// reader. Neither is opened, renamed or moved, in test and rename mode alike.
TEST_F(RunFixture, LinksAndOtherEntriesThatAreNotRegularFilesAreSkipped)
{
    // The files the links point to lie outside the walked directory "in". If any link were
    // followed, real.mp3 would be stamped or "sorted/A" created.
    const Bytes song = test::TaggedMp3("A", "", "", "B");
    Write("outside/real.mp3", song);
    Write("in/z.mp3", test::TaggedMp3("Z", "", "", "Z"));
    fs::create_symlink("../outside/real.mp3", Root / "in/link.mp3");
    fs::create_symlink("gone", Root / "in/dangling.mp3");
    fs::create_directory_symlink("../outside", Root / "in/dir-link.MP3");
    ASSERT_EQ(::mkfifo((Root / "in/pipe.mp3").c_str(), 0644), 0);
    const std::string in = Root / "in/";
    // The same five rows are expected in test mode and in rename mode; only the rename pass moves
    // z.mp3.
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "test");
        View.Directory = Root / "in";
        View.Method = kArtistDirectoriesMethod;
        View.MoveTo = Root / "sorted";
        View.Rename = rename;
        Run.Button1Click();
        ASSERT_EQ(View.Rows.size(), 5u);
        // Rows follow byte order. Links (dangling, to a file, or to a directory with an MP3
        // extension) and the fifo each get a skipped row.
        ExpectRow(View.Rows[0], RowKind::Skipped, in, "dangling.mp3", "Skipped", "Symbolic link");
        ExpectRow(View.Rows[1], RowKind::Skipped, in, "dir-link.MP3", "Skipped", "Symbolic link");
        ExpectRow(View.Rows[2], RowKind::Skipped, in, "link.mp3", "Skipped", "Symbolic link");
        ExpectRow(View.Rows[3], RowKind::Skipped, in, "pipe.mp3", "Skipped", "Not a regular file");
        EXPECT_EQ(View.Rows[4].Kind, RowKind::Built);
        EXPECT_EQ(test::ReadFile(Root / "outside/real.mp3"), song);
        EXPECT_TRUE(fs::is_symlink(Root / "in/link.mp3"));
        EXPECT_TRUE(fs::is_fifo(Root / "in/pipe.mp3"));
        EXPECT_FALSE(fs::exists(Root / "sorted/A"));
    }
    // A skipped entry is no failure.
    EXPECT_EQ(View.StatusTexts.back(), "Done Processing: 5 files, 1 renamed, 0 with notes, 0 failed");
    // Shows that the rename pass really moved the one regular file.
    EXPECT_FALSE(fs::exists(Root / "in/z.mp3")) << "the regular file was not moved";
}

// A rename cannot move a file across file systems. The file must still reach the other one, with
// the stamp written before the move.
TEST_F(RunFixture, MovesAcrossFileSystems)
{
    // Creates the target directory under /dev/shm; the test is skipped when that lies on Root's
    // own file system.
    TempDir target("/dev/shm");
    if (test::OnOneFileSystem(Root.Path(), target.Path()))
        GTEST_SKIP() << "/dev/shm lies on the file system of " << Root.Path() << ": no move would copy";
    Write("x.mp3", test::TaggedMp3("Art", "Alb", "2", "Tit"));
    View.Rename = true;
    View.Method = kArtistDirectoriesMethod;
    View.MoveTo = target.Path();
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    EXPECT_FALSE(fs::exists(Root / "x.mp3"));
    const Bytes moved = test::ReadFile(target / "Art/Alb/T002 - Tit.mp3");
    // The moved file still carries the old-name stamp.
    EXPECT_EQ(TrailerComment(moved), "OLD:x.mp3");
}

// An empty move-to text would place the artist directories below "/": a
// moving rename run refuses it before it reads anything. A test run, and a
// method that renames in place, do not need the text.
TEST_F(RunFixture, AnEmptyMoveToTextEndsAMovingRenameRunBeforeItStarts)
{
    const Bytes song = test::TaggedMp3("Art", "Alb", "1", "T");
    Write("x.mp3", song);
    View.Rename = true;
    View.Method = kArtistDirectoriesMethod;
    View.MoveTo = "";
    Run.Button1Click();
    EXPECT_EQ(View.Errors, (std::vector<std::string>{"No Directory To Move Files To"}));
    EXPECT_TRUE(View.Rows.empty());
    EXPECT_EQ(View.StatusTexts,
              (std::vector<std::string>{"Done Processing: 0 files, 0 renamed, 0 with notes, 0 failed"}));
    EXPECT_EQ(test::ReadFile(Root / "x.mp3"), song);

    // Same inputs in test mode: no second error and one row. Errors accumulates across runs
    // because SetRowCount 0 does not clear it.
    View.Rename = false;
    Run.Button1Click();
    EXPECT_TRUE(View.Errors.size() == 1 && View.Rows.size() == 1);
    // A method that renames in place does not need the move-to text, so the rename goes ahead
    // without an error.
    View.Rename = true;
    View.Method = kArtistTitleMethod;
    Run.Button1Click();
    EXPECT_EQ(View.Errors.size(), 1u);
    EXPECT_TRUE(fs::exists(Root / "Art - T.mp3"));
}

// On a vfat mount, names differing only in letter case refer to the same file. Renaming "a -
// b.mp3" to "A - B.mp3" must not count as a taken target, and ".MP3" must become ".mp3".
TEST_F(RunFixture, ChangesOnlyTheLetterCaseOnVfat)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * 1024 * 1024, whyNot);
    // Without a vfat mount the test is skipped, except in CI.
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    test::WriteFileWithParents(*mount / "d/a - b.mp3", test::TaggedMp3("A", "", "", "B"));
    test::WriteFileWithParents(*mount / "d/C - D.MP3", test::TaggedMp3("C", "", "", "D"));
    View.Directory = *mount / "d";
    View.Method = kArtistTitleMethod;
    View.Rename = true;
    Run.Button1Click();
    ASSERT_EQ(View.Rows.size(), 2u);
    for (const auto& row : View.Rows)
        EXPECT_EQ(row.Kind, RowKind::Built);
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(*mount / "d"))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    // The directory listing shows the new letter case, proving that the case-only renames took
    // place.
    EXPECT_EQ(names, (std::vector<std::string>{"A - B.mp3", "C - D.mp3"}));
}

} // namespace
} // namespace sonvira
