// Rename runs that tidy up (--tidy), black-box: the built program on small
// library trees. Companion files follow their album or track, emptied folders
// go, and undo gives back every name, byte, mode and time.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::TempDir;

// SONVIRA_CLI names the built program; every test starts it as a separate process and looks only
// at its output and the files it leaves.
const std::string kCli = SONVIRA_CLI;

// One entry of a fixture tree, by its path below the test's base directory:
// a path ending in "/" is a folder, content "->X" a symbolic link to X,
// "song:Artist|Album|Track|Title" a tagged MP3 file, anything else a file of
// those bytes.
struct TreeEntry {
    // Relative to the base directory; a trailing "/" makes the entry a folder.
    std::string Path;
    std::string Content{};
    // fs::perms::unknown means no mode was given, and the entry keeps the permissions it was
    // created with.
    fs::perms Mode = fs::perms::unknown; // when given, the entry's permission bits
};

// Entries are written in the given order, and parent folders are made as needed, so a folder needs
// its own entry only when it must exist empty or carry a mode.
void WriteTree(const std::string& base, const std::vector<TreeEntry>& entries)
{
    for (const TreeEntry& entry : entries) {
        const std::string path = base + "/" + entry.Path;
        if (entry.Path.ends_with("/")) {
            fs::create_directories(path);
        } else if (entry.Content.starts_with("->")) {
            fs::create_directories(fs::path(path).parent_path());
            // The target text is stored as given and resolves from the link's folder, so
            // "../../elsewhere" at lib/Alb/more reaches the base's elsewhere folder.
            fs::create_directory_symlink(entry.Content.substr(2), path);
        } else if (entry.Content.starts_with("song:")) {
            std::vector<std::string> fields;
            // The appended bar lets the last field end like the others, so "Band|Rec|1|One" splits
            // into four fields; fields.at throws if fewer than four are given.
            std::string rest = entry.Content.substr(5) + "|";
            for (size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
                fields.push_back(rest.substr(0, bar));
            test::WriteFileWithParents(path, test::TaggedMp3(fields.at(0), fields.at(1), fields.at(2), fields.at(3)));
        } else {
            test::WriteFileWithParents(path, test::Text(entry.Content));
        }
        // Applied once the entry exists and replaces its permission bits, so undo can be checked
        // to restore modes such as 0750 or 0600.
        if (entry.Mode != fs::perms::unknown)
            fs::permissions(path, entry.Mode);
    }
}

// A library in Base/lib, and (unless a case moves into the library) Base/out
// to move it to; journals in State.
struct TidyFixture : ::testing::Test {
    TempDir Base;
    TempDir State;

    // Journals go under State, which keeps each test's runs apart from other tests and from the
    // user's own state; the destructor unsets the variable.
    TidyFixture() { ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1); }
    ~TidyFixture() override { ::unsetenv("XDG_STATE_HOME"); }

    // --rename and --quiet are inserted right after "run" when asked for. Without --rename this is
    // a test run, which must leave the tree unchanged. Method 6 is the one these cases use with
    // --tidy; method 4 is refused with it below.
    test::ProgramOutput Run(const std::string& moveTo, bool rename, bool quiet = true) const
    {
        std::vector<std::string> args{kCli, "run", "--method", "6", "--tidy", "--move-to", Base / moveTo,
                                      "--format", "json", Base / "lib"};
        if (rename)
            args.insert(args.begin() + 2, "--rename");
        if (quiet)
            args.insert(args.begin() + 2, "--quiet");
        return test::RunProgram(args);
    }
};

// Each output line is parsed as one JSON row, so the program's json format must print one object
// per line.
std::vector<json> JsonRows(const std::string& out)
{
    std::vector<json> rows;
    for (const std::string& line : test::Lines(out))
        rows.push_back(test::ParseCliJson(line));
    return rows;
}

// The rows of one kind, each as "OrigName>NewPath" (or ">NewName" without one).
std::vector<std::string> RowsOf(const std::vector<json>& rows, const std::string& kind)
{
    std::vector<std::string> found;
    for (const json& row : rows) {
        if (row["Kind"] == kind)
            found.push_back(row["OrigName"].get<std::string>() + ">" +
                            (row.contains("NewPath") ? row["NewPath"].get<std::string>() : row["NewName"].get<std::string>()));
    }
    return found;
}

TEST_F(TidyFixture, EachTreeEndsAsDescribedAndComesBackByteForByte)
{
    using Paths = std::vector<std::string>;
    // Paths in There and Gone are relative to the base directory. MoveTo defaults to "out" and
    // Status to 0 unless a case sets them.
    struct Case {
        const char* Name;
        std::vector<TreeEntry> Tree;
        Paths There; // after the run
        Paths Gone;
        int Companions;     // companion rows that move a file
        int RemovedFolders;
        int Status = 0;
        const char* MoveTo = "out";
    };
    const std::string album = "out/Band/Rec/";
    // In the first case, 01.lrc follows track 01 to its new name "T001 - One.lrc". The cover, cue,
    // log and lyrics make the four moves. Scans stays where it was because it is a folder. In the
    // kept-cover case the status is 1 and lib/Alb stays, because the cover still fills it.
    const Case cases[] = {
        {"an album with cover, cue, log, lyrics and a Scans sub-folder",
         {{"lib/Alb/", "", fs::perms(0750)},
          {"lib/Alb/01.mp3", "song:Band|Rec|1|One"},
          {"lib/Alb/02.mp3", "song:Band|Rec|2|Two"},
          {"lib/Alb/cover.jpg", "jpeg bytes", fs::perms(0600)},
          {"lib/Alb/disc.CUE", "FILE"},
          {"lib/Alb/rip.log", "log"},
          {"lib/Alb/01.lrc", "[00:01] words"},
          {"lib/Alb/Scans/back.png", "png"}},
         {album + "cover.jpg", album + "disc.CUE", album + "rip.log", album + "T001 - One.lrc",
          "lib/Alb/Scans/back.png"},
         {"lib/Alb/cover.jpg", "lib/Alb/01.lrc", album + "01.lrc"},
         4,
         0},
        {"a folder of two albums keeps its cover; lyrics follow their track",
         {{"lib/Mix/a.mp3", "song:Band|X|1|A"},
          {"lib/Mix/b.mp3", "song:Band|Y|1|B"},
          {"lib/Mix/a.lrc", "la"},
          {"lib/Mix/cover.jpg", "jpg"}},
         {"lib/Mix/cover.jpg", "out/Band/X/T001 - A.lrc"},
         {"out/Band/X/cover.jpg", "out/Band/Y/cover.jpg"},
         1,
         0},
        {"a cover already at the target is never replaced",
         {{"lib/Alb/01.mp3", "song:Band|Rec|1|One"},
          {"lib/Alb/cover.jpg", "new"},
          {album + "cover.jpg", "old"}},
         {"lib/Alb/cover.jpg", album + "cover.jpg", "lib/Alb/"},
         {},
         0,
         0,
         1},
        {"files in the start directory never move, and it stays when it empties",
         {{"lib/01.mp3", "song:Band|Rec|1|One"},
          {"lib/01.lrc", "la"},
          {"lib/Sub/02.mp3", "song:Band|Rec|2|Two"}},
         {"lib/01.lrc", "lib/"},
         {"lib/Sub", album + "T001 - One.lrc"},
         0,
         1},
        {"the start directory stays when it empties",
         {{"lib/Sub/02.mp3", "song:Band|Rec|2|Two"}},
         {"lib/", album + "T002 - Two.mp3"},
         {"lib/Sub"},
         0,
         1},
        {"move-to inside the start directory stays",
         {{"lib/sorted/"}, {"lib/Alb/01.mp3", "song:Band|Rec|1|One"}, {"lib/Alb/cover.jpg", "jpg"}},
         {"lib/sorted/Band/Rec/cover.jpg"},
         {"lib/Alb"},
         1,
         1,
         0,
         "lib/sorted"},
        // A test run must not count the move-to directory as emptied: the
        // real run fills it.
        {"music below a move-to directory inside the start directory",
         {{"lib/sorted/Old/01.mp3", "song:Band|Rec|1|One"}, {"lib/sorted/Old/cover.jpg", "jpg"}},
         {"lib/sorted/Band/Rec/cover.jpg", "lib/sorted/"},
         {"lib/sorted/Old"},
         1,
         1,
         0,
         "lib/sorted"},
        {"a folder the run moves music into stays, in a test run too",
         {{"lib/Band/01.mp3", "song:Band|Rec|1|One"}, {"lib/Band/cover.jpg", "jpg"}},
         {"lib/Band/Rec/T001 - One.mp3", "lib/Band/Rec/cover.jpg"},
         {"lib/Band/cover.jpg"},
         1,
         0,
         0,
         "lib"},
        {"a symbolic link to a folder keeps its folder, and what it leads to is untouched",
         {{"lib/Alb/01.mp3", "song:Band|Rec|1|One"},
          {"elsewhere/Thumbs.db", "t"},
          {"lib/Alb/more", "->../../elsewhere"}},
         {"lib/Alb/more", "elsewhere/Thumbs.db"},
         {},
         0,
         0},
        {"junk files go with their folder, and so does the emptied parent",
         {{"lib/Artist/Alb/01.mp3", "song:Band|Rec|1|One"},
          {"lib/Artist/Alb/Thumbs.db", "thumbs"},
          {"lib/Artist/Alb/desktop.ini", "ini"},
          {"lib/Artist/Alb/.DS_Store", "ds"},
          {"lib/Artist/Alb/._01.mp3", "apple double", fs::perms(0640)},
          {"lib/Artist/.DS_Store", "ds"},
          {"lib/NoMusic/"}},
         {"lib/NoMusic/", "lib/"},
         {"lib/Artist"},
         0,
         2},
        {"another entry keeps a folder",
         {{"lib/Alb/01.mp3", "song:Band|Rec|1|One"}, {"lib/Alb/.nomedia", ""}, {"lib/Other/02.mp3", "song:Band|Rec|2|Two"},
          {"lib/Other/Empty/"}},
         {"lib/Alb/.nomedia", "lib/Other/Empty/"},
         {},
         0,
         0},
        {"music of another format keeps the companions and the folder",
         {{"lib/Alb/01.mp3", "song:Band|Rec|1|One"}, {"lib/Alb/02.FLAC", "flac"}, {"lib/Alb/cover.jpg", "jpg"}},
         {"lib/Alb/cover.jpg", "lib/Alb/02.FLAC"},
         {album + "cover.jpg"},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture lives for all the cases, so each case clears the trees and undoes its run
        // before the next one begins.
        fs::remove_all(Base / "lib");
        fs::remove_all(Base / "out");
        fs::remove_all(Base / "elsewhere");
        // The move-to folder must exist before the run; for cases that move into lib, the out
        // folder just stays empty.
        fs::create_directories(Base / "out");
        WriteTree(Base.Path(), c.Tree);
        // Taken before any run; both the test run and the undo are compared with it.
        const auto before = test::Manifest(Base.Path());

        // The test run goes first: it must leave the manifest as it was, and its rows must match
        // those of the rename run.
        const auto shown = Run(c.MoveTo, false);
        EXPECT_EQ(shown.Status, 0) << shown.Err;
        EXPECT_EQ(test::Manifest(Base.Path()), before) << "a test run changes nothing";

        const auto run = Run(c.MoveTo, true);
        EXPECT_EQ(run.Status, c.Status) << run.Err << run.Out;
        const auto rows = JsonRows(run.Out);
        // The test run showed what the rename run did.
        for (const char* kind : {"companion", "removed-folder"})
            EXPECT_EQ(RowsOf(JsonRows(shown.Out), kind), RowsOf(rows, kind)) << kind;
        int moved = 0;
        for (const json& row : rows)
            moved += row["Kind"] == "companion" && row.contains("NewPath") && !row.contains("Note");
        EXPECT_EQ(moved, c.Companions) << run.Out;
        EXPECT_EQ(RowsOf(rows, "removed-folder").size(), static_cast<size_t>(c.RemovedFolders)) << run.Out;
        for (const std::string& path : c.There)
            EXPECT_TRUE(fs::exists(fs::symlink_status(Base / path))) << path << " is gone\n" << run.Out;
        for (const std::string& path : c.Gone)
            EXPECT_FALSE(fs::exists(fs::symlink_status(Base / path))) << path << " is there\n" << run.Out;

        // Undo is run without naming a run and is expected to reverse the rename run just made,
        // whose journal sits under State.
        const auto undo = test::RunProgram({kCli, "undo", "--quiet"});
        EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
        const auto after = test::Manifest(Base.Path());
        // Compares the whole tree with the state before the runs, so names, bytes, modes and times
        // must all come back.
        EXPECT_EQ(after, before) << test::ManifestDifferences(before, after);
    }
}

TEST_F(TidyFixture, TheStatusLineCountsCompanionsAndFolders)
{
    // Thumbs.db counts as junk, not as a companion, so the run reports one companion (the cover)
    // and one folder (Alb) to remove.
    WriteTree(Base.Path(), {{"out/"},
                            {"lib/Alb/01.mp3", "song:Band|Rec|1|One"},
                            {"lib/Alb/cover.jpg", "jpg"},
                            {"lib/Alb/Thumbs.db", "t"}});
    // quiet is false here, because the summary line being checked is written to the error stream.
    const auto shown = Run("out", false, false);
    EXPECT_NE(shown.Err.find("Done Processing: 1 files, 1 to rename, 0 with notes, 0 failed, 1 companions to move, "
                             "1 folders to remove"),
              std::string::npos)
        << shown.Err;
    const auto run = Run("out", true, false);
    EXPECT_NE(run.Err.find("1 renamed, 0 with notes, 0 failed, 1 companions moved, 1 folders removed"),
              std::string::npos)
        << run.Err;
    // The run's journal counts its companions apart from its tracks, too.
    const auto runs = test::RunProgram({kCli, "runs"});
    // The runs listing gives the files and the companions separate counts of moved entries.
    EXPECT_NE(runs.Out.find("  run  1 files, 1 moved, 1 companions, 1 moved, 0 failed  "), std::string::npos)
        << runs.Out;
}

TEST_F(TidyFixture, TidyGoesWithAMethodThatMovesFiles)
{
    fs::create_directories(Base / "lib");
    const auto run = test::RunProgram({kCli, "run", "--tidy", "--method", "4", Base / "lib"});
    // Status 2 is the refusal of a flag combination, given before any file is looked at.
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("--tidy goes with a method"), std::string::npos) << run.Err;
}

// Without a journal the files removed with a folder could never come back:
// such a folder stays, an empty one goes.
TEST_F(TidyFixture, WithoutAJournalOnlyEmptyFoldersGo)
{
    // Junk keeps its Thumbs.db and so is not empty after its track moves; Empty holds only a track
    // and ends up empty.
    WriteTree(Base.Path(), {{"out/"},
                            {"lib/Junk/01.mp3", "song:Band|Rec|1|One"},
                            {"lib/Junk/Thumbs.db", "t"},
                            {"lib/Empty/02.mp3", "song:Band|Rec|2|Two"}});
    const auto run = test::RunProgram({kCli, "run", "--rename", "--no-journal", "--tidy", "--method", "6",
                                       "--move-to", Base / "out", "--quiet", Base / "lib"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(test::ReadFile(Base / "lib/Junk/Thumbs.db"), test::Text("t"));
    // Empty could be removed because nothing in it was lost, while Junk stayed because Thumbs.db
    // could not be brought back without a journal.
    EXPECT_FALSE(fs::exists(Base / "lib/Empty"));
}

TEST_F(TidyFixture, PruningAJournalTakesTheKeptFilesWithIt)
{
    WriteTree(Base.Path(), {{"out/"}, {"lib/Alb/01.mp3", "song:Band|Rec|1|One"}, {"lib/Alb/Thumbs.db", "t"}});
    ASSERT_EQ(Run("out", true).Status, 0);
    // The run journals live in this folder under the state directory.
    const std::string runs = State / "Quorvel/Sonvira/runs";
    size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(runs))
        kept += entry.path().string().ends_with(".kept");
    EXPECT_EQ(kept, 1u);
    for (const auto& entry : fs::directory_iterator(runs))
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(24 * 10));
    EXPECT_EQ(test::RunProgram({kCli, "runs", "--prune", "1"}).Status, 0);
    EXPECT_TRUE(fs::is_empty(runs));
}

} // namespace
} // namespace sonvira
