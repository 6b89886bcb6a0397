#include "renamer/RenameRun.h"
#include "tests/cli/CliOutput.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;

test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

const char* KindName(RowKind kind)
{
    constexpr const char* kNames[] = {"built", "no-name", "move-failed", "failure", "skipped"};
    return kNames[static_cast<int>(kind)];
}

// A tree with a row of every kind that test mode gives, and bytes that JSON
// must escape.
struct SampleTree {
    TempDir Root;
    std::string Dir = Root.Path() + "/";

    SampleTree()
    {
        test::WriteFileWithParents(Root / "a.mp3", test::TaggedMp3("Art", "Alb", "7", "Song"));
        test::WriteFileWithParents(Root / "none.mp3", test::MpegFrames(3));
        test::WriteFileWithParents(Root / "sub/Caf\xE9 \"1\"\x01.MP3", test::TaggedMp3("Caf\xE9", "", "", "T\\1"));
        test::WriteFileWithParents(Root / "sub/skip.wav", test::TaggedMp3("X", "", "", "Y"));
        fs::create_symlink("gone", Root / "sub/broken.mp3");
    }
};

TEST(RunCommand, JsonRowsAreTheRunsRows)
{
    SampleTree tree;
    const auto result = Cli({"run", "--format", "json", "--method", "12", tree.Root.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err; // the skipped link is no failure

    test::RecordingRunView view;
    view.Directory = tree.Root.Path();
    view.Method = 12;
    TRenameRun(view).Button1Click();
    ASSERT_EQ(view.Rows.size(), 4u);

    const auto lines = test::Lines(result.Out);
    ASSERT_EQ(lines.size(), view.Rows.size()) << result.Out;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto row = test::ParseCliJson(lines[i]);
        const auto& expected = view.Rows[i];
        EXPECT_EQ(row.size(), 6u + (expected.Kind == RowKind::Built ? 1u : 0u) + (expected.Note.empty() ? 0u : 1u))
            << "a built row has its NewPath, a row with a note its Note";
        EXPECT_EQ(row.value("Note", ""), expected.Note);
        EXPECT_EQ(row["Row"], expected.Index);
        EXPECT_EQ(row["Kind"], KindName(expected.Kind));
        EXPECT_EQ(test::BytesFromJsonText(row["OrigLoc"]), expected.Cells[0].value_or(""));
        EXPECT_EQ(test::BytesFromJsonText(row["OrigName"]), expected.Cells[1].value_or(""));
        EXPECT_EQ(test::BytesFromJsonText(row["NewLoc"]), expected.Cells[2].value_or(""));
        EXPECT_EQ(test::BytesFromJsonText(row["NewName"]), expected.Cells[3].value_or(""));
    }
    // What the rows are, independently of the run above; the files would
    // move below the current directory.
    const std::string moveTo = fs::current_path().string() + "/";
    EXPECT_EQ(lines[0], "{\"Row\":1,\"Kind\":\"built\",\"OrigLoc\":\"" + tree.Dir +
                            "\",\"OrigName\":\"a.mp3\",\"NewLoc\":\"Art\\\\Alb\","
                            "\"NewName\":\"Art - Alb - T007 - Song\",\"NewPath\":\"" + moveTo +
                            "Art/Alb/Art - Alb - T007 - Song.mp3\"}");
    EXPECT_EQ(lines[1], "{\"Row\":2,\"Kind\":\"no-name\",\"OrigLoc\":\"" + tree.Dir +
                            "\",\"OrigName\":\"none.mp3\",\"NewLoc\":\"\",\"NewName\":\"No Tag Information\"}");
    EXPECT_EQ(lines[2], "{\"Row\":3,\"Kind\":\"built\",\"OrigLoc\":\"" + tree.Dir +
                            "sub/\",\"OrigName\":\"Caf\\udce9 \\\"1\\\"\\u0001.MP3\",\"NewLoc\":\"Caf\","
                            "\"NewName\":\"Caf - T-1\",\"NewPath\":\"" + moveTo +
                            "Caf/Caf - T-1.mp3\",\"Note\":\"letters-dropped\"}");
    EXPECT_EQ(lines[3], "{\"Row\":4,\"Kind\":\"skipped\",\"OrigLoc\":\"" + tree.Dir +
                            "sub/\",\"OrigName\":\"broken.mp3\",\"NewLoc\":\"Skipped\",\"NewName\":\"Symbolic link\"}");
}

// The hex of each row's four cells, a line per row.
std::string CellsInHex(const test::RecordingRunView& view)
{
    std::string hexLines;
    for (const auto& row : view.Rows) {
        for (const auto& cell : row.Cells) {
            for (const char c : cell.value_or("")) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
                hexLines += hex;
            }
            hexLines += ' ';
        }
        hexLines += '\n';
    }
    return hexLines;
}

// Scripts read the rows with Python (os.fsencode gives a name's bytes back) or
// with jq (-r prints a name as the terminal shows it), in both naming modes.
TEST(RunCommand, JsonReadsBackInPythonAndJq)
{
    TempDir tree;
    const std::vector<std::string> names = {
        "Caf\xC3\xA9.mp3",                  // UTF-8
        "Cafe\xCC\x81.mp3",                 // UTF-8 with a combining mark
        "\xD0\x96\xD1\x83\xD0\xBA.mp3",       // Cyrillic
        "\xE6\x97\xA5\xE6\x9C\xAC.mp3",       // CJK
        "\xF0\x9F\x8E\xB5.mp3",               // above U+FFFF
        "Caf\xE9.mp3",                      // a Windows-1252 byte
        "\xFF\xC3(\xED\xA0\x80.mp3",          // bytes that are no UTF-8
        "a\x01\x7F\xC2\x9B \"q\" \\.mp3",       // control characters, quote, backslash
    };
    // Each file's title is its name, in a UTF-8 frame.
    constexpr uint8_t kUtf8 = 3;
    for (const auto& name : names) {
        test::WriteFile(tree / name, test::Concat({test::Id3v2Tag({test::Id3v2TextFrame("TPE1", "\xD0\x96", kUtf8),
                                                                   test::Id3v2TextFrame("TIT2", name, kUtf8)}),
                                                   test::MpegFrames(3)}));
    }
    // jq shows each byte that is not part of valid UTF-8 as U+FFFD.
    const std::map<std::string, std::string> jqShows = {
        {"Caf\xE9.mp3", "Caf\uFFFD.mp3"},
        {"\xFF\xC3(\xED\xA0\x80.mp3", "\uFFFD\uFFFD(\uFFFD\uFFFD\uFFFD.mp3"},
    };
    const std::string rowsPath = tree / "rows.json";

    for (const bool keepAllLetters : {false, true}) {
        SCOPED_TRACE(keepAllLetters ? "--unicode" : "default mode");
        std::vector<std::string> args{"run", "--format", "json", "--filter", "*.mp3", tree.Path()};
        if (keepAllLetters)
            args.insert(args.begin() + 1, "--unicode");
        const auto result = Cli(args);
        ASSERT_EQ(result.Status, 0) << result.Err;
        test::WriteFile(rowsPath, Bytes(result.Out.begin(), result.Out.end()));

        test::RecordingRunView view;
        view.Directory = tree.Path();
        view.Filter = "*.mp3";
        view.KeepAllLetters = keepAllLetters;
        TRenameRun(view).Button1Click();
        ASSERT_EQ(view.Rows.size(), names.size());
        std::string origNames, newNames;
        for (const auto& row : view.Rows) {
            const std::string name = row.Cells[1].value_or("");
            origNames += (jqShows.contains(name) ? jqShows.at(name) : name) + '\n';
            newNames += row.Cells[3].value_or("") + '\n';
        }

        const auto python = test::RunProgram(
            {"python3", "-X", "utf8", "-c",
             "import json, os, sys\n"
             "for line in open(sys.argv[1], encoding='ascii'):\n"
             "    row = json.loads(line)\n"
             "    print(*(os.fsencode(row[key]).hex() for key in ('OrigLoc', 'OrigName', 'NewLoc', 'NewName')), '')\n",
             rowsPath});
        ASSERT_EQ(python.StartError, 0) << "python3 is missing: scripts/install-deps.sh installs it";
        EXPECT_EQ(python.Status, 0) << python.Err;
        EXPECT_EQ(python.Out, CellsInHex(view));

        const auto jq = test::RunProgram({"jq", "-r", ".OrigName", rowsPath});
        ASSERT_EQ(jq.StartError, 0) << "jq is missing: scripts/install-deps.sh installs it";
        EXPECT_EQ(jq.Status, 0) << jq.Err;
        EXPECT_EQ(jq.Out, origNames);
        // New names are valid UTF-8 in both modes: jq prints them exactly.
        EXPECT_EQ(test::RunProgram({"jq", "-r", ".NewName", rowsPath}).Out, newNames);
    }
}

TEST(RunCommand, TableHasTheHeaderAndAlignedRows)
{
    SampleTree tree;
    const auto result = Cli({"run", "--no-subdirs", tree.Root.Path()});
    EXPECT_EQ(result.Status, 0) << result.Err;
    const auto lines = test::Lines(result.Out);
    ASSERT_EQ(lines.size(), 3u) << result.Out;
    const std::string& header = lines[0];
    EXPECT_TRUE(header.starts_with("Orig Loc ")) << header;
    EXPECT_NE(header.find("Orig Name"), std::string::npos);
    // Cells narrower than their columns start where the header texts do.
    EXPECT_EQ(lines[1].find("a.mp3"), header.find("Orig Name"));
    EXPECT_EQ(lines[1].find("Art - Alb - T007 - Song"), header.find("New Name"));
    EXPECT_EQ(lines[2].find("No Tag Information"), header.find("New Name"));
    EXPECT_TRUE(lines[1].starts_with(tree.Dir));
}

// A file that moves: the table names the whole folder it goes to, with "/"
// between the levels; JSON keeps the directory part in NewLoc and gives the
// whole new path in NewPath, also for a file renamed where it lies.
TEST(RunCommand, NewLocationsAreWholeFoldersInTheTableAndNewPathInJson)
{
    TempDir tree;
    TempDir target;
    test::WriteFile(tree / "x.mp3", test::TaggedMp3("Art", "Alb", "2", "Tit"));
    const std::string folder = target.Path() + "/Art/Alb/";

    const auto table = Cli({"run", "--method", "6", "--move-to", target.Path(), tree.Path()});
    const auto lines = test::Lines(table.Out);
    ASSERT_EQ(lines.size(), 2u) << table.Out;
    EXPECT_NE(lines[1].find("  " + folder + "  T002 - Tit"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].find('\\'), std::string::npos) << lines[1];

    struct Case {
        const char* method;
        const char* newLoc;
        std::string newPath;
    };
    const Case cases[] = {
        {"6", "Art\\Alb", folder + "T002 - Tit.mp3"},
        {"0", "", tree.Path() + "/Art - Alb - T002 - Tit.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const auto json =
            Cli({"run", "--format", "json", "--method", c.method, "--move-to", target.Path(), tree.Path()});
        const auto row = test::ParseCliJson(test::Lines(json.Out).at(0));
        EXPECT_EQ(row["NewLoc"], c.newLoc);
        EXPECT_EQ(test::BytesFromJsonText(row["NewPath"]), c.newPath);
    }
}

TEST(RunCommand, ControlCharactersInTheTableAreShownAsQuestionMarks)
{
    SampleTree tree;
    const auto result = Cli({"run", "--filter", "*caf*", tree.Root.Path() + "/sub"});
    const auto lines = test::Lines(result.Out);
    ASSERT_EQ(lines.size(), 2u) << result.Out;
    EXPECT_NE(lines[1].find("Caf? \"1\"?.MP3"), std::string::npos) << lines[1];
}

TEST(RunCommand, StatusTextsGoToStandardError)
{
    SampleTree tree;
    const auto shown = Cli({"run", tree.Root.Path()});
    EXPECT_EQ(test::Lines(shown.Err), (std::vector<std::string>{"Processing Directory: " + tree.Dir,
                                                           "Processing Directory: " + tree.Dir + "sub/",
                                                           "Done Processing: 4 files, 2 to rename, 1 with notes, 0 failed"}));
    const auto quiet = Cli({"run", "--quiet", tree.Root.Path()});
    EXPECT_EQ(quiet.Err, "");
    EXPECT_EQ(quiet.Out, shown.Out);

    const auto missing = Cli({"run", "--quiet", tree.Root / "missing"});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err, "Unable to Locate Directory\n");
}

TEST(RunCommand, ExitStatuses)
{
    SampleTree tree;
    const std::string dir = tree.Root.Path();
    struct Case {
        std::vector<std::string> Args;
        int Status;
    };
    const std::vector<Case> cases = {
        {{"run", dir}, 0},
        {{"run", "--method", "-1", dir}, 1}, // every file a failure row
        {{"run", "--method", "13", dir}, 1},
        {{"run", "--method", "x", dir}, 2},
        {{"run", "--method", "1.5", dir}, 2},
        {{"run", "--method", "99999999999", dir}, 2},
        {{"run", "--method"}, 2},
        {{"run", "--format", "xml", dir}, 2},
        {{"run", "--bogus", dir}, 2},
        {{"run"}, 2},
        {{"run", dir, dir}, 2},
        {{"run", tree.Root / "missing"}, 2},
        {{"run", "--filter", "*.wav", "--", dir}, 0},
        {{"run", "--move-to", "", dir}, 2},                  // an unset shell variable
        {{"run", "--rename", "--method", "6", dir}, 2},      // a move with no target named
        {{"run", "--rename", "--method", "12", dir}, 2},
        {{"run", "--method", "6", dir}, 0},                  // a test run shows names only
        {{"run", "--rename", "--method", "4", "--move-to", "", dir}, 2},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const auto& arg : c.Args)
            words += arg + " ";
        SCOPED_TRACE(words);
        const auto result = Cli(c.Args);
        EXPECT_EQ(result.Status, c.Status) << result.Err;
        if (c.Status == 2 && c.Args.back() == dir) {
            EXPECT_EQ(result.Out, ""); // usage errors run nothing
        }
    }
    const auto bad = Cli({"run", "--method", "x", dir});
    EXPECT_EQ(bad.Err, "sonvira-cli: --method needs an integer, not 'x'\nTry 'sonvira-cli --help'.\n");
    const auto noTarget = Cli({"run", "--rename", "--method", "7", dir});
    EXPECT_EQ(noTarget.Err, "sonvira-cli: --rename with method 7 moves files: name their target with --move-to "
                            "DIR\nTry 'sonvira-cli --help'.\n");
    EXPECT_EQ(test::Lines(Cli({"run", "--rename", "--move-to", "", dir}).Err)[0],
              "sonvira-cli: --move-to needs a directory, not an empty text");
    EXPECT_TRUE(fs::exists(tree.Root / "a.mp3")) << "a refused run renamed a file";
}

TEST(RunCommand, RenameMovesBelowTheMoveToDirectory)
{
    TempDir tree;
    TempDir target;
    test::WriteFile(tree / "x.mp3", test::TaggedMp3("Art", "Alb", "2", "Tit"));
    test::WriteFile(tree / "taken.mp3", test::TaggedMp3("Art", "Alb", "3", "Tat"));
    test::WriteFileWithParents(target / "Art/Alb/T003 - Tat.mp3", Bytes{1});
    const auto result =
        Cli({"run", "--rename", "--method", "6", "--move-to", target.Path(), "--format", "json", tree.Path()});
    EXPECT_EQ(result.Status, 1) << result.Err; // the taken target
    EXPECT_TRUE(fs::exists(target / "Art/Alb/T002 - Tit.mp3"));
    EXPECT_FALSE(fs::exists(tree / "x.mp3"));
    EXPECT_TRUE(fs::exists(tree / "taken.mp3"));
    EXPECT_EQ(test::ReadFile(target / "Art/Alb/T003 - Tat.mp3"), Bytes{1});
    const auto lines = test::Lines(result.Out);
    ASSERT_EQ(lines.size(), 3u);
    const auto failed = test::ParseCliJson(lines[1]);
    EXPECT_EQ(failed["Kind"], "move-failed");
    EXPECT_EQ(failed["NewLoc"], "Error Moving");
    EXPECT_EQ(failed["NewName"], "File exists");
    EXPECT_EQ(test::Lines(result.Err).back(), "Done Processing: 2 files, 1 renamed, 1 with notes, 1 failed");
}

// How the command line ended after Ctrl-C: an exit status, or the signal
// that killed it instead.
struct InterruptedRun {
    int Status = -1;
    int Signal = 0;
    std::string Out;
};

// The pipe that takes the rows holds one page, so that the program waits in
// a write after a few rows.
constexpr int kPipeBytes = 4096;
// Longer than the program waits between two looks for Ctrl-C, so that the
// look after the signal comes before the next entry.
constexpr auto kLongerThanAPoll = std::chrono::milliseconds(20);
constexpr auto kLongestWait = std::chrono::seconds(60);

// Starts the command line with its standard output on a small pipe and reads
// nothing until the pipe is full: the program then waits in a write in the
// middle of the walk and cannot go on by itself. Ctrl-C lands there; then the
// rest of the output is collected.
InterruptedRun RunAndInterruptWhenBlocked(const std::vector<std::string>& args)
{
    InterruptedRun run;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return run;
    const int capacity = ::fcntl(pipeFds[0], F_SETPIPE_SZ, kPipeBytes);
    std::vector<std::string> argv{kCli};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> words = test::SpawnArguments(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started =
        capacity > 0 ? posix_spawn(&pid, words[0], &actions, nullptr, words.data(), environ) : EINVAL;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (started != 0) {
        ::close(pipeFds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    const auto running = [pid] {
        siginfo_t ended{};
        return ::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
    };
    int held = 0;
    while (::ioctl(pipeFds[0], FIONREAD, &held) == 0 && held < capacity && running() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(kLongerThanAPoll);
    ::kill(pid, SIGINT);

    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        run.Out.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        run.Status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.Signal = WTERMSIG(status);
    return run;
}

TEST(RunCommand, ControlCStopsTheRunAfterTheCurrentEntry)
{
    // Three levels of eight: no directory reaches an eleventh entry ("." and
    // ".." count), so events are never handled, and only the look before
    // each entry can notice Ctrl-C.
    constexpr int kFanOut = 8;
    TempDir tree;
    const Bytes untagged{0, 1, 2};
    size_t files = 0;
    for (int a = 0; a < kFanOut; ++a) {
        for (int b = 0; b < kFanOut; ++b) {
            const std::string dir = tree / ("d" + std::to_string(a) + "/d" + std::to_string(b));
            fs::create_directories(dir);
            for (int f = 0; f < kFanOut; ++f, ++files)
                test::WriteFile(dir + "/" + std::to_string(f) + ".mp3", untagged);
        }
    }
    const auto run = RunAndInterruptWhenBlocked({"run", "--format", "json", tree.Path()});
    EXPECT_EQ(run.Signal, 0) << "Ctrl-C killed the program";
    EXPECT_EQ(run.Status, 130);
    const auto lines = test::Lines(run.Out);
    ASSERT_FALSE(lines.empty());
    // The rows the pipe and the output buffer held, and the entry under way.
    EXPECT_LT(lines.size(), files / 2);
    EXPECT_EQ(run.Out.back(), '\n'); // no row is cut off
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(test::ParseCliJson(lines[i])["Row"], i + 1);
}

// A stamp that the disk refuses says which file and why, for a trailer
// written over and one appended; the file stays as it was.
TEST(RunCommand, AStampTheDiskRefusesNamesTheFileAndTheCause)
{
    for (const bool withTrailer : {true, false}) {
        SCOPED_TRACE(withTrailer ? "written over" : "appended");
        TempDir dir;
        const std::string path = dir / "a.mp3";
        Bytes song = test::TaggedMp3("Art", "", "", "Song");
        if (withTrailer)
            song = test::Concat({song, test::Id3v1Trailer({.Title = "Song"})});
        test::WriteFile(path, song);
        const auto run = test::RunProgram(test::UnderStrace(
            "inject=pwrite64:error=EIO:when=1",
            {kCli, "run", "--rename", "--method", "4", "--format", "json", "--quiet", dir.Path()}, path));
        if (run.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
        EXPECT_EQ(run.Status, 1) << run.Err;
        const auto rows = test::Lines(run.Out);
        ASSERT_EQ(rows.size(), 2u) << run.Out;
        const auto failure = test::ParseCliJson(rows[1]);
        EXPECT_EQ(failure["Kind"], "failure");
        EXPECT_EQ(failure["NewName"], "Cannot write file \"" + path + "\". Input/output error");
        EXPECT_TRUE(test::ReadFile(path) == song);
    }
}

} // namespace
} // namespace sonvira
