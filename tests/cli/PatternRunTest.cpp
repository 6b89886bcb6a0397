// Runs with a user's naming pattern, black-box: bad patterns, numbered
// clashes in rename mode, and their undo.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Snapshot;
using test::TempDir;

// SONVIRA_CLI names the program that every test in this file starts.
const std::string kCli = SONVIRA_CLI;

// Puts the program path in front so that each test passes only the subcommand and its options; the
// result carries the exit status and both output streams.
test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

// Each bad pattern must end with status 2 and an empty standard output. Standard error must hold
// the message, the pattern indented by two spaces, and a caret line.
TEST(PatternRun, BadPatternsExitTwoWithACaretUnderThePlace)
{
    TempDir dir;
    // The caret counts characters, not bytes. In "été {title" the "{" is byte 6 but character 4,
    // so the caret line has 2 + 4 = 6 spaces. In "{artst} x" the caret sits under the "a" (2 + 1 =
    // 3 spaces), and in "{title}:" it sits under the ":" (2 + 7 = 9 spaces).
    const struct {
        const char* Pattern;
        const char* Expected;
    } cases[] = {
        {"{artst} x", "sonvira-cli: --pattern: Unknown field \"artst\"\n  {artst} x\n   ^\n"},
        {"\xC3\xA9t\xC3\xA9 {title", "sonvira-cli: --pattern: The \"{\" is never closed\n  \xC3\xA9t\xC3\xA9 {title\n      ^\n"},
        {"{title}:", "sonvira-cli: --pattern: The character \":\" cannot be part of a name\n  {title}:\n         ^\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Pattern);
        const auto result = Cli({"run", "--pattern", row.Pattern, dir.Path()});
        EXPECT_EQ(result.Status, 2);
        // The help hint follows each of these messages.
        EXPECT_EQ(result.Err, std::string(row.Expected) + "Try 'sonvira-cli --help'.\n");
        EXPECT_EQ(result.Out, "");
    }
}

TEST(PatternRun, MovingPatternsFollowTheRulesOfMovingMethods)
{
    TempDir dir;
    // In rename mode, a pattern with "/" moves files, so without --move-to the run is refused.
    const auto noTarget = Cli({"run", "--rename", "--pattern", "{artist}/{title}", dir.Path()});
    EXPECT_EQ(noTarget.Status, 2);
    EXPECT_NE(noTarget.Err.find("moves files: name their target with --move-to DIR"), std::string::npos);
    // "out" is relative and is refused, even though such a directory could be found.
    const auto relative = Cli({"run", "--rename", "--pattern", "{artist}/{title}", "--move-to", "out", dir.Path()});
    EXPECT_EQ(relative.Status, 2);
    EXPECT_NE(relative.Err.find("needs an absolute --move-to"), std::string::npos);
    // A numbered method and a pattern together are refused; only the status is checked.
    const auto both = Cli({"run", "--method", "1", "--pattern", "{title}", dir.Path()});
    EXPECT_EQ(both.Status, 2);
    // --on-clash accepts only skip or number.
    const auto clash = Cli({"run", "--on-clash", "rename", dir.Path()});
    EXPECT_EQ(clash.Status, 2);
    EXPECT_NE(clash.Err.find("--on-clash is skip or number"), std::string::npos);
}

// Three songs with one title, one already named as the pattern names it:
// the others are numbered in the walk's order, a second run renumbers
// nothing, and undo gives back the tree byte for byte.
TEST(PatternRun, NumberedClashesAreUndone)
{
    TempDir base;
    // XDG_STATE_HOME is set in this process, so every child run inherits it. The journal that runs
    // and undo read then lives in a fresh directory that starts empty.
    TempDir state;
    ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    const std::string lib = base / "lib";
    const std::string out = base / "out";
    // Created before the snapshot, so the snapshot includes it and undo must leave it in place.
    fs::create_directories(out);
    test::WriteFileWithParents(lib + "/a.mp3", test::TaggedMp3("Band", "Rec", "1/9", "Same"));
    test::WriteFileWithParents(lib + "/b.mp3", test::TaggedMp3("Band", "Rec", "1/9", "Same"));
    test::WriteFileWithParents(lib + "/c/d.mp3", test::TaggedMp3("Band", "Rec", "1/9", "Same"));
    // Holds the plain name "01 Same.mp3", so the three songs must take the numbers 2, 3 and 4.
    test::WriteFileWithParents(out + "/Band/01 Same.mp3", test::Text("already there"));
    const auto before = Snapshot(base.Path());

    // With track "1/9", "{track:2}" gives "01", so every file aims at "Band/01 Same.mp3".
    const std::vector<std::string> run = {"run",  "--rename", "--pattern", "{artist}/{track:2} {title}", "--on-clash",
                                          "number", "--move-to", out,      "--quiet",                   lib};
    const auto first = Cli(run);
    EXPECT_EQ(first.Status, 0) << first.Err << first.Out;
    // The bools are added up, so the check does not depend on which song got which number.
    EXPECT_EQ(fs::exists(out + "/Band/01 Same (2).mp3") + fs::exists(out + "/Band/01 Same (3).mp3") +
                  fs::exists(out + "/Band/01 Same (4).mp3"),
              3)
        << first.Out;
    // The source is gone, so the file was moved, not copied.
    EXPECT_FALSE(fs::exists(lib + "/a.mp3"));
    // The journal names the pattern, and so does the list of runs.
    const auto runs = test::Lines(Cli({"runs"}).Out);
    // Exactly one journaled run, because the state directory started empty.
    ASSERT_EQ(runs.size(), 1u);
    // The runs line holds the library path and the pattern, each set off by two spaces.
    EXPECT_NE(runs[0].find("  " + lib + "  pattern {artist}/{track:2} {title}  "), std::string::npos) << runs[0];

    // Undo with no argument takes back the run just made.
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Snapshot(base.Path()), before);

    // Once the files bear their numbered names, a run over them changes nothing.
    ASSERT_EQ(Cli(run).Status, 0);
    // The same run once more, after the undo, leaves the tree with numbered names.
    const auto numbered = Snapshot(base.Path());
    // Renames in place in out/Band. Each song already bears its numbered name, so it is not
    // renumbered against itself.
    const auto second = Cli({"run", "--rename", "--pattern", "{track:2} {title}", "--on-clash", "number", "--quiet",
                             "--no-subdirs", out + "/Band"});
    EXPECT_EQ(second.Status, 0) << second.Err;
    // An unchanged snapshot shows that, for example, "01 Same (2).mp3" did not become "(3)".
    EXPECT_EQ(Snapshot(base.Path()), numbered) << second.Out;
    ::unsetenv("XDG_STATE_HOME");
}

TEST(PatternRun, TestModeShowsPatternNames)
{
    TempDir dir;
    // Both files carry the same tags, so the pattern gives each of them the same name.
    test::WriteFileWithParents(dir / "x.mp3", test::TaggedMp3("Band", "Rec", "3/9", "Song"));
    test::WriteFileWithParents(dir / "y.mp3", test::TaggedMp3("Band", "Rec", "3/9", "Song"));
    // The track is set, so the bracketed part is kept and gives "03 - Song".
    const auto skip = Cli({"run", "--pattern", "[{track:2} - ]{title}", "--format", "json", "--quiet", dir.Path()});
    EXPECT_EQ(skip.Status, 0) << skip.Err;
    const auto skipRows = test::Lines(skip.Out);
    ASSERT_EQ(skipRows.size(), 2u) << skip.Out;
    EXPECT_EQ(test::ParseCliJson(skipRows[0])["NewName"], "03 - Song");
    // Without --on-clash, the second file gets no name of its own; its note names the row that
    // took it.
    EXPECT_EQ(test::ParseCliJson(skipRows[1])["Note"], "same-as-row-1");
    // The first row names the pattern, the others do not.
    EXPECT_EQ(test::ParseCliJson(skipRows[0])["Pattern"], "[{track:2} - ]{title}");
    // Only the first row of the run carries the pattern.
    EXPECT_FALSE(test::ParseCliJson(skipRows[1]).contains("Pattern"));

    const auto number = Cli({"run", "--pattern", "[{track:2} - ]{title}", "--on-clash", "number", "--format", "json",
                             "--quiet", dir.Path()});
    const auto numberRows = test::Lines(number.Out);
    ASSERT_EQ(numberRows.size(), 2u) << number.Out;
    // With numbering, the second file gets " (2)" instead of a note.
    EXPECT_EQ(test::ParseCliJson(numberRows[1])["NewName"], "03 - Song (2)");
    EXPECT_FALSE(test::ParseCliJson(numberRows[1]).contains("Note"));
}

} // namespace
} // namespace sonvira
