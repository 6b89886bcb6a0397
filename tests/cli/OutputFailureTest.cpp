// Standard output that cannot take the rows: a full device, a write error and
// a reader that has gone. Every command exits with 2 and says why on standard
// error; a rename run (and an undo) stops before its next file, with the file
// in hand finished, and is never killed by SIGPIPE.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;
constexpr const char* kMethodArtistTitle = "4";
constexpr const char* kCannotWrite = "sonvira-cli: Cannot write to standard output. ";
constexpr const char* kStopped = " stopped before its next file";

// The program with its standard output on a pipe that nobody reads: the
// reading end is closed before it starts.
test::ProgramOutput RunIntoClosedPipe(const std::vector<std::string>& argv)
{
    test::ProgramOutput result;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        result.StartError = errno;
        return result;
    }
    ::close(ends[0]);
    TempDir errDir;
    const std::string errPath = errDir / "err";
    std::vector<char*> words = test::SpawnArguments(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t pid = 0;
    result.StartError = posix_spawn(&pid, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (result.StartError != 0)
        return result;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        result.Status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.Signal = WTERMSIG(status);
    const test::Bytes err = test::ReadFile(errPath);
    result.Err.assign(err.begin(), err.end());
    return result;
}

// The program with its standard output on a file (fileForOut) through a
// shell's redirection; under strace, the faults hit only that file's calls.
std::vector<std::string> OutputTo(const std::string& fileForOut, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"sh", "-c", "exec \"$@\" >\"$0\"", fileForOut, kCli};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

enum class Sink { Full, WriteError, ClosedPipe };

struct SinkCase {
    const char* Name;
    Sink Where;
    const char* Reason;
};

constexpr SinkCase kSinks[] = {
    {"/dev/full", Sink::Full, "No space left on device"},
    {"an injected EIO", Sink::WriteError, "Input/output error"},
    {"a closed pipe", Sink::ClosedPipe, "Broken pipe"},
};

test::ProgramOutput RunWithOutputTo(const SinkCase& sink, const std::vector<std::string>& args,
                                    const std::string& scratch, int failingWrite = 1)
{
    switch (sink.Where) {
    case Sink::Full:
        return test::RunProgram(OutputTo("/dev/full", args));
    case Sink::WriteError:
        return test::RunProgram(test::UnderStrace(
            "inject=write:error=EIO:when=" + std::to_string(failingWrite), OutputTo(scratch, args), scratch));
    case Sink::ClosedPipe: {
        std::vector<std::string> argv{kCli};
        argv.insert(argv.end(), args.begin(), args.end());
        return RunIntoClosedPipe(argv);
    }
    }
    return {};
}

// A library of files named by their track, and journals of its own.
struct OutputFixture {
    TempDir Lib;
    TempDir State;

    explicit OutputFixture(int songs = 3)
    {
        ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);
        for (int i = 1; i <= songs; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            test::WriteFile(Lib / (n + ".mp3"), test::TaggedMp3("Band", "", n, "Song " + n));
        }
    }
    ~OutputFixture() { ::unsetenv("XDG_STATE_HOME"); }

    // The songs that bear their new names.
    int Renamed() const
    {
        int renamed = 0;
        for (const auto& entry : fs::directory_iterator(Lib.Path()))
            renamed += entry.path().filename().string().starts_with("Band - ") ? 1 : 0;
        return renamed;
    }
};

struct CommandCase {
    const char* Name;
    std::function<std::vector<std::string>(OutputFixture&)> Args;
    // For a command that changes files: how many songs bear their new names
    // afterwards; -1 for the others.
    int RenamedAfter;
    bool Stops; // stops before its next file
};

std::vector<std::string> Rename(OutputFixture& f, const char* format)
{
    return {"run", "--rename", "--method", kMethodArtistTitle, "--format", format, "--quiet", f.Lib.Path()};
}

// A rename run with its output where it can go.
void RenameAll(OutputFixture& f)
{
    std::vector<std::string> args = Rename(f, "json");
    args.insert(args.begin(), kCli);
    const auto run = test::RunProgram(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
}

TEST(OutputFailure, EveryCommandExitsWithTwoAndSaysWhy)
{
    const std::vector<CommandCase> commands{
        {"test run, table", [](OutputFixture& f) { return std::vector<std::string>{"run", f.Lib.Path()}; }, -1,
         false},
        {"test run, json",
         [](OutputFixture& f) { return std::vector<std::string>{"run", "--format", "json", f.Lib.Path()}; }, -1,
         false},
        // The header line cannot be written: no file is touched.
        {"rename run, table", [](OutputFixture& f) { return Rename(f, "table"); }, 0, true},
        // The first file's row cannot be written: that file is finished.
        {"rename run, json", [](OutputFixture& f) { return Rename(f, "json"); }, 1, true},
        // The header line cannot be written: nothing is taken back.
        {"undo, table",
         [](OutputFixture& f) {
             RenameAll(f);
             return std::vector<std::string>{"undo"};
         },
         3, true},
        // The first file taken back is finished; the other two stay renamed.
        {"undo, json",
         [](OutputFixture& f) {
             RenameAll(f);
             return std::vector<std::string>{"undo", "--format", "json"};
         },
         2, true},
        {"runs",
         [](OutputFixture& f) {
             RenameAll(f);
             return std::vector<std::string>{"runs"};
         },
         -1, false},
        {"info", [](OutputFixture& f) { return std::vector<std::string>{"info", f.Lib / "01.mp3"}; }, -1, false},
        {"methods", [](OutputFixture&) { return std::vector<std::string>{"methods"}; }, -1, false},
    };
    for (const SinkCase& sink : kSinks) {
        for (const CommandCase& command : commands) {
            SCOPED_TRACE(std::string(command.Name) + " into " + sink.Name);
            OutputFixture f;
            TempDir scratch;
            const auto args = command.Args(f);
            const auto result = RunWithOutputTo(sink, args, scratch / "out");
            if (result.StartError != 0)
                SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
            EXPECT_EQ(result.Signal, 0) << "killed by a signal";
            EXPECT_EQ(result.Status, 2) << result.Err;
            const std::string message = std::string(kCannotWrite) + sink.Reason +
                                        (command.Stops ? "; the " + args[0] + kStopped : std::string());
            EXPECT_NE(result.Err.find(message + "\n"), std::string::npos) << result.Err;
            if (command.RenamedAfter >= 0) {
                EXPECT_EQ(f.Renamed(), command.RenamedAfter);
            }
        }
    }
}

// An error in the middle of a rename run: the rows before it are out, the
// file whose row failed is finished, the files after it are not touched,
// and the journal holds what was done, so undo takes it back.
TEST(OutputFailure, ARenameRunStopsAtTheRowThatFails)
{
    constexpr int kSongs = 12;
    constexpr int kFailingRow = 6;
    OutputFixture f(kSongs);
    const auto before = test::Snapshot(f.Lib.Path());
    TempDir scratch;
    const std::string out = scratch / "out";
    const auto run = RunWithOutputTo(kSinks[1], Rename(f, "json"), out, kFailingRow);
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    EXPECT_EQ(run.Status, 2) << run.Err;
    EXPECT_NE(run.Err.find(std::string(kCannotWrite) + "Input/output error; the run" + kStopped), std::string::npos)
        << run.Err;
    const test::Bytes written = test::ReadFile(out);
    const auto rows = test::Lines(std::string(written.begin(), written.end()));
    ASSERT_EQ(rows.size(), static_cast<size_t>(kFailingRow - 1));
    EXPECT_EQ(test::ParseCliJson(rows.back())["OrigName"], "05.mp3");
    EXPECT_EQ(f.Renamed(), kFailingRow);
    EXPECT_TRUE(fs::exists(f.Lib / "Band - Song 06.mp3"));
    EXPECT_TRUE(fs::exists(f.Lib / "07.mp3"));

    const auto undo = test::RunProgram({kCli, "undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err;
    EXPECT_EQ(test::Snapshot(f.Lib.Path()), before);
}

} // namespace
} // namespace sonvira
