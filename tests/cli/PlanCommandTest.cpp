// Plans, black-box: a test run writes one, the user edits it, apply renames
// exactly what it names, undo takes that back; hostile plans change nothing.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::TempDir;

// Puts the program path in front of the given arguments, as in the other command-line tests.
test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), SONVIRA_CLI);
    return test::RunProgram(args);
}

std::string ReadText(const std::string& path)
{
    const test::Bytes bytes = test::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text)
{
    test::WriteFile(path, test::Bytes(text.begin(), text.end()));
}

// Ends every line with a newline, the last one included. An empty vector gives an empty file,
// which the "empty file" case relies on.
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A library in Base/lib, Base/out to move it to; plans and journals elsewhere.
struct PlanFixture : ::testing::Test {
    TempDir Base;
    // Runs started here inherit its path as XDG_STATE_HOME, so journals start empty for each test.
    TempDir State;
    // Plans lies outside Base, so the plan file never appears in Tree() and never lies inside the
    // library.
    TempDir Plans;
    // Members are set up in declaration order, so Base already exists when Lib, Out and Plan are
    // built from it.
    std::string Lib = Base / "lib";
    std::string Out = Base / "out";
    std::string Plan = Plans / "plan.jsonl";

    PlanFixture()
    {
        ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);
        fs::create_directory(Out);
        test::WriteFileWithParents(Lib + "/a/one.mp3", test::TaggedMp3("Art", "Alb", "1", "One"));
        test::WriteFileWithParents(Lib + "/a/two.mp3", test::TaggedMp3("Art", "Alb", "2", "Two"));
        test::WriteFileWithParents(Lib + "/b/three.MP3", test::TaggedMp3("Other", "Rec", "3", "Three"));
        // The name holds the bytes 0x01 and 0xff, which are not valid UTF-8. The album is empty,
        // so this file's target has no album folder.
        test::WriteFileWithParents(Lib + "/b/odd \x01\xff name.mp3", test::TaggedMp3("Band", "", "4", "Four"));
    }
    // Unset again, so nothing later inherits this test's state directory.
    ~PlanFixture() override { ::unsetenv("XDG_STATE_HOME"); }

    test::ProgramOutput TestRun(const std::vector<std::string>& extra = {}) const
    {
        // Method 6 with --move-to but without --rename is a test run that writes the plan. The
        // extra options go in before the directory, which stays last.
        std::vector<std::string> args{"run", "--method", "6", "--move-to", Out, "--plan", Plan, "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(Lib);
        return Cli(args);
    }

    std::map<std::string, std::string> Tree() const { return test::Snapshot(Base.Path()); }
};

TEST_F(PlanFixture, AnEditedPlanRenamesExactlyItsLinesAndUndoGivesBackTheTree)
{
    const auto before = Tree();
    const auto run = TestRun();
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Tree(), before) << "a test run changes nothing";
    std::vector<std::string> lines = test::Lines(ReadText(Plan));
    // One header line, then one line per MP3 file in the walk.
    ASSERT_EQ(lines.size(), 5u) << ReadText(Plan);
    const json header = json::parse(lines[0]);
    EXPECT_EQ(header["SonviraPlan"], 1);
    // Both folders are stored in canonical form.
    EXPECT_EQ(header["Directory"], fs::canonical(Lib).native());
    EXPECT_EQ(header["MoveTo"], fs::canonical(Out).native());
    // Walk order: a/one, a/two, b/odd, b/three. The odd name's bytes are
    // written as the JSON rows write them.
    EXPECT_NE(lines[3].find(R"("Old":")" + Lib + R"(/b/odd \u0001\udcff name.mp3")"), std::string::npos) << lines[3];
    json one = json::parse(lines[1]);
    EXPECT_EQ(one["Old"], Lib + "/a/one.mp3");
    // Method 6 with track "1" gives "T001 - One" under Art/Alb below Out.
    EXPECT_EQ(one["New"], Out + "/Art/Alb/T001 - One.mp3");
    // The size at test-run time is recorded; a later test grows a file by one byte and apply then
    // refuses it.
    EXPECT_EQ(one["Size"], fs::file_size(Lib + "/a/one.mp3"));

    // Edited as a user would: one file left out, one target changed.
    one["New"] = Out + "/Mine/my one.mp3";
    lines[1] = one.dump();
    lines.erase(lines.begin() + 2);
    WriteText(Plan, JoinLines(lines));

    const auto dry = Cli({"apply", "--dry-run", "--format", "json", "--quiet", Plan});
    EXPECT_EQ(dry.Status, 0) << dry.Err;
    // One row per file line left in the plan: four minus the one dropped.
    EXPECT_EQ(test::Lines(dry.Out).size(), 3u) << dry.Out;
    EXPECT_EQ(Tree(), before) << "a dry run changes nothing";

    const auto apply = Cli({"apply", "--format", "json", "--quiet", Plan});
    ASSERT_EQ(apply.Status, 0) << apply.Err << apply.Out;
    const auto rows = test::Lines(apply.Out);
    ASSERT_EQ(rows.size(), 3u) << apply.Out;
    const json first = test::ParseCliJson(rows[0]);
    EXPECT_EQ(first["Kind"], "built");
    // NewLoc and NewName come from the edited path: the folder below Out and the name without
    // ".mp3".
    EXPECT_EQ(first["NewLoc"], "Mine");
    EXPECT_EQ(first["NewName"], "my one");
    EXPECT_TRUE(fs::exists(Out + "/Mine/my one.mp3"));
    EXPECT_TRUE(fs::exists(Lib + "/a/two.mp3")) << "its line was deleted";
    EXPECT_TRUE(fs::exists(Out + "/Other/Rec/T003 - Three.mp3"));
    EXPECT_TRUE(fs::exists(Out + "/Band/T004 - Four.mp3"));
    // No file went to Art/Alb any more, so it was never created.
    EXPECT_FALSE(fs::exists(Out + "/Art/Alb"));

    const auto undo = Cli({"undo", "--quiet"});
    ASSERT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);
}

// Between the test run and the apply another program rewrote one file and
// made another's target: both are left alone, the others renamed.
TEST_F(PlanFixture, AFileChangedSinceTheTestRunOrATakenTargetIsLeftAlone)
{
    ASSERT_EQ(TestRun().Status, 0);
    const std::string changed = Lib + "/a/two.mp3";
    test::Bytes bytes = test::ReadFile(changed);
    // One appended zero byte makes the size differ from the one in the plan.
    bytes.push_back(0);
    test::WriteFile(changed, bytes);
    // Takes three.MP3's target before the apply.
    test::WriteFileWithParents(Out + "/Other/Rec/T003 - Three.mp3", test::Text("someone else's"));
    const auto before = Tree();

    const auto apply = Cli({"apply", "--format", "json", "--quiet", Plan});
    // Status 1 reports row failures; a refused plan would give 2.
    EXPECT_EQ(apply.Status, 1) << apply.Err;
    const auto rows = test::Lines(apply.Out);
    ASSERT_EQ(rows.size(), 5u) << apply.Out;
    const json failed = test::ParseCliJson(rows[1]);
    EXPECT_EQ(failed["Kind"], "failure");
    EXPECT_EQ(failed["OrigName"], "two.mp3");
    EXPECT_EQ(failed["NewName"], "Changed since the test run");
    EXPECT_EQ(test::ParseCliJson(rows[3])["Note"], "target-exists");
    EXPECT_EQ(test::ParseCliJson(rows[4])["Kind"], "move-failed");
    // The file already at the target keeps its text.
    EXPECT_EQ(ReadText(Out + "/Other/Rec/T003 - Three.mp3"), "someone else's");
    // Compares each left file's bytes by its path relative to Base, which is how Tree() keys them.
    for (const std::string& left : {changed, Lib + "/b/three.MP3"})
        EXPECT_EQ(Tree().at(fs::relative(left, Base.Path()).native()), before.at(fs::relative(left, Base.Path()).native()))
            << left;
    // Files untouched since the test run are still moved.
    EXPECT_TRUE(fs::exists(Out + "/Art/Alb/T001 - One.mp3"));
}

TEST_F(PlanFixture, APlanIsNeverWrittenOverAFileOrBesideARename)
{
    // A file already stands at the plan path.
    WriteText(Plan, "mine");
    const auto taken = TestRun();
    EXPECT_EQ(taken.Status, 2);
    EXPECT_EQ(taken.Out, "");
    // The message names the plan path and ends with the system's text for an existing file; the
    // file keeps its text.
    EXPECT_NE(taken.Err.find("Cannot create the plan \"" + Plan + "\". File exists"), std::string::npos) << taken.Err;
    EXPECT_EQ(ReadText(Plan), "mine");

    fs::remove(Plan);
    // A plan is refused with --rename, and no plan file appears.
    const auto renaming = TestRun({"--rename"});
    EXPECT_EQ(renaming.Status, 2);
    EXPECT_NE(renaming.Err.find("--plan goes with a test run"), std::string::npos) << renaming.Err;
    EXPECT_FALSE(fs::exists(Plan));
    // --all-formats is refused because a plan holds MP3 files only.
    const auto allFormats = TestRun({"--all-formats"});
    EXPECT_EQ(allFormats.Status, 2);
    EXPECT_NE(allFormats.Err.find("a plan names MP3 files only"), std::string::npos) << allFormats.Err;
    EXPECT_FALSE(fs::exists(Plan));

    // A run whose directory is missing must not leave an empty plan behind.
    const auto missing = Cli({"run", "--plan", Plan, "--quiet", Base / "nowhere"});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_FALSE(fs::exists(Plan)) << "a run that found no directory leaves no plan";
}

// Every hostile plan is refused whole, naming its line: nothing changes, and
// no journal is begun.
TEST_F(PlanFixture, HostilePlansAreRefusedWholeNamingTheLine)
{
    ASSERT_EQ(TestRun().Status, 0);
    const std::vector<std::string> good = test::Lines(ReadText(Plan));
    ASSERT_EQ(good.size(), 5u);
    using Edit = std::function<void(std::vector<std::string>&)>;
    // Changes one key of line n (plain ASCII lines only).
    const auto set = [](size_t n, const char* key, json value) -> Edit {
        return [=](std::vector<std::string>& lines) {
            json line = json::parse(lines[n]);
            line[key] = value;
            lines[n] = line.dump();
        };
    };
    struct Case {
        const char* Name;
        Edit Change;
        std::string Message;
    };
    // Canonical, like the header's Directory, so only the file name makes these paths fail.
    const std::string lib = fs::canonical(Lib).native();
    const Case cases[] = {
        {"malformed line", [](std::vector<std::string>& lines) { lines.push_back("{\"Old\":"); }, "line 6: not valid JSON"},
        {"not an object", [](std::vector<std::string>& lines) { lines[4] = "[1,2]"; }, "line 5: not a JSON object"},
        {"unknown version", set(0, "SonviraPlan", 2),
         "line 1: plan version 2 is unknown (this program reads version 1)"},
        {"no plan at all", [](std::vector<std::string>& lines) { lines.erase(lines.begin()); },
         "line 1: not a Sonvira plan (its first line names no \"SonviraPlan\" version)"},
        {"empty file", [](std::vector<std::string>& lines) { lines.clear(); }, "line 1: not a Sonvira plan (the file is empty)"},
        {"a key missing", [](std::vector<std::string>& lines) { lines[2] = R"({"Old":")" + json::parse(lines[2])["Old"].get<std::string>() + "\"}"; },
         "line 3: \"New\" is missing or not a string"},
        {"a negative size", set(2, "Size", -1), "line 3: \"Size\" is missing or not a whole number from 0"},
        {"duplicate target", set(2, "New", json::parse(good[1])["New"]), "line 3: the new path of line 2 again"},
        {"duplicate file", set(2, "Old", json::parse(good[1])["Old"]), "line 3: the file of line 2 again"},
        {"NUL in a path", set(4, "New", Out + std::string("/x\0y.mp3", 8)), "line 5: a path holds a NUL byte"},
        {"'..' levels", set(4, "New", Out + "/../../../etc/x.mp3"),
         "line 5: a path is not a full path without \".\" and \"..\" levels"},
        {"relative path", set(4, "Old", "lib/b/three.MP3"),
         "line 5: a path is not a full path without \".\" and \"..\" levels"},
        {"target outside", set(4, "New", "/tmp/x.mp3"),
         "line 5: the new path is inside neither the plan's directory nor its move-to directory"},
        {"file outside", set(4, "Old", Base / "elsewhere.mp3"), "line 5: the old path is not inside the plan's directory"},
        {"a file of another kind", set(4, "Old", lib + "/b/notes.txt"), "line 5: the old path is not an .mp3 file"},
        {"not an .mp3 name", set(4, "New", Out + "/x.sh"), "line 5: the new name does not end with \".mp3\""},
        {"empty name", set(4, "New", Out + "/.mp3"), "line 5: the new name is empty"},
        {"folder with '..'", set(0, "Directory", lib + "/.."),
         "line 1: the plan's folders are not full paths without \".\" and \"..\" levels"},
    };
    // Taken after the test run, so each refused apply must leave exactly this tree.
    const auto before = Tree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case edits a fresh copy of the good plan.
        std::vector<std::string> lines = good;
        c.Change(lines);
        WriteText(Plan, JoinLines(lines));
        const auto apply = Cli({"apply", "--quiet", Plan});
        EXPECT_EQ(apply.Status, 2);
        EXPECT_EQ(apply.Out, "");
        // Standard error must be exactly this one line; nothing else is printed.
        EXPECT_EQ(apply.Err, "sonvira-cli: " + Plan + ": " + c.Message + "\n");
        EXPECT_EQ(Tree(), before);
    }
    // An empty runs list shows that no refused apply started a journal.
    EXPECT_EQ(Cli({"runs"}).Out, "") << "no journal was begun";
}

// A plan names files, never what a link leads to.
TEST_F(PlanFixture, ALinkOrALinkedFolderInAPlannedPathIsNotFollowed)
{
    const std::string elsewhere = Base / "elsewhere";
    // A copy outside the library for the links to point at.
    test::WriteFileWithParents(elsewhere + "/three.MP3", test::TaggedMp3("Other", "Rec", "3", "Three"));
    // The plan is written while the paths are still plain files and folders.
    ASSERT_EQ(TestRun().Status, 0);
    fs::remove(Lib + "/a/one.mp3");
    // Swaps a planned file for a link to a tagged MP3.
    fs::create_symlink(elsewhere + "/three.MP3", Lib + "/a/one.mp3");
    fs::rename(Lib + "/b", Base / "b-moved");
    // b is moved aside and replaced by a folder link, so lib/b/three.MP3 now reaches
    // elsewhere/three.MP3.
    fs::create_directory_symlink(elsewhere, Lib + "/b");
    const auto before = Tree();

    const auto apply = Cli({"apply", "--format", "json", "--quiet", Plan});
    const auto rows = test::Lines(apply.Out);
    ASSERT_EQ(rows.size(), 4u) << apply.Out;
    // The linked file is skipped, not moved.
    EXPECT_EQ(test::ParseCliJson(rows[0])["Kind"], "skipped");
    EXPECT_EQ(test::ParseCliJson(rows[0])["NewName"], "Symbolic link");
    // The file under the linked folder is refused by a check on its path's folders.
    EXPECT_EQ(test::ParseCliJson(rows[3])["NewName"], "A folder of its path is a symbolic link");
    // The link target stays where it was, so Other is never created below Out.
    EXPECT_EQ(Tree().count("elsewhere/three.MP3"), 1u);
    EXPECT_FALSE(fs::exists(Out + "/Other"));
}

} // namespace
} // namespace sonvira
