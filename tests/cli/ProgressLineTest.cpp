// The status line that the run rewrites in place when standard error is a
// terminal: a pseudo-terminal that passes bytes as they are, read as a
// terminal would show them.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;
constexpr std::string_view kClearLine = "\r\x1b[K";

test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

struct TerminalRun {
    int Status = -1;
    std::string Out;      // standard output, where it is not the terminal
    std::string Terminal; // every byte written to the terminal
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Runs the command line with standard error, and with rowsOnTerminal also
// standard output, on a pseudo-terminal of the given width.
TerminalRun RunOnTerminal(std::vector<std::string> args, unsigned short columns, bool rowsOnTerminal)
{
    TerminalRun run;
    termios raw{};
    ::cfmakeraw(&raw);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = columns;
    int master = -1;
    int terminal = -1;
    if (::openpty(&master, &terminal, nullptr, &raw, &size) != 0)
        return run;
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());

    args.insert(args.begin(), kCli);
    std::vector<char*> words = test::SpawnArguments(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, rowsOnTerminal ? terminal : fileno(out.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, terminal, STDERR_FILENO);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(terminal);
    if (started == 0) {
        // Read while the program writes, so that it never waits on a full
        // terminal; the read fails once the program has closed its end.
        char buffer[4096];
        for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                break;
            run.Terminal.append(buffer, static_cast<size_t>(got));
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status))
            run.Status = WEXITSTATUS(status);
    }
    ::close(master);
    std::rewind(out.get());
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;)
        run.Out.append(buffer, got);
    return run;
}

// The lines the terminal shows at the end: a clear sequence empties the line
// being written, a line feed ends it; a last line without one counts too.
std::vector<std::string> ScreenLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (std::string_view(bytes).substr(i).starts_with(kClearLine)) {
            line.clear();
            i += kClearLine.size() - 1;
        } else if (bytes[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += bytes[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Each text drawn after a clear sequence, up to the next clear or line feed.
std::vector<std::string> DrawnTexts(const std::string& bytes)
{
    std::vector<std::string> texts;
    for (size_t at = bytes.find(kClearLine); at != std::string::npos; at = bytes.find(kClearLine, at + 1)) {
        const size_t start = at + kClearLine.size();
        const size_t end = std::min(bytes.find(kClearLine, start), bytes.find('\n', start));
        if (end != start)
            texts.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    return texts;
}

TEST(ProgressLine, RowsAndTheLastStatusStayOnTheTerminal)
{
    TempDir tree;
    test::WriteFileWithParents(tree / "a.mp3", test::TaggedMp3("Art", "Alb", "7", "Song"));
    test::WriteFileWithParents(tree / "sub/b.mp3", test::TaggedMp3("B", "", "", "T"));
    test::WriteFileWithParents(tree / "sub/none.mp3", test::MpegFrames(3));
    const auto plain = Cli({"run", tree.Path()});
    ASSERT_EQ(plain.Status, 0) << plain.Err;

    const auto shown = RunOnTerminal({"run", tree.Path()}, 200, true);
    EXPECT_EQ(shown.Status, 0);
    // The status was drawn in place for each directory ...
    const auto drawn = DrawnTexts(shown.Terminal);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Processing Directory: " + tree.Path() + "/sub/"), drawn.end())
        << shown.Terminal;
    // ... and in the end the terminal shows the rows, whole, then the last status.
    auto expected = test::Lines(plain.Out);
    expected.push_back(test::Lines(plain.Err).back());
    EXPECT_EQ(ScreenLines(shown.Terminal), expected) << shown.Terminal;
}

TEST(ProgressLine, FitsTheTerminalWidthKeepingTheEnd)
{
    constexpr unsigned short kColumns = 40;
    TempDir tree;
    const std::string deep = tree / (std::string(60, 'd') + "/end of the path");
    test::WriteFileWithParents(deep + "/a.mp3", test::TaggedMp3("A", "", "", "T"));
    const auto plain = Cli({"run", tree.Path()});

    const auto shown = RunOnTerminal({"run", tree.Path()}, kColumns, false);
    EXPECT_EQ(shown.Status, 0);
    EXPECT_EQ(shown.Out, plain.Out) << "rows on a pipe are not touched by the status line";
    const auto drawn = DrawnTexts(shown.Terminal);
    ASSERT_FALSE(drawn.empty()) << shown.Terminal;
    for (const auto& text : drawn)
        EXPECT_LT(text.size(), kColumns) << text;
    const std::string status = "Processing Directory: " + deep + "/";
    const std::string cut = "..." + status.substr(status.size() - (kColumns - 1 - 3));
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), cut), drawn.end()) << shown.Terminal;
    EXPECT_TRUE(shown.Terminal.ends_with("\n")) << "the last status stays on its own line";

    const auto quiet = RunOnTerminal({"run", "--quiet", tree.Path()}, kColumns, false);
    EXPECT_EQ(quiet.Status, 0);
    EXPECT_EQ(quiet.Terminal, "");
    EXPECT_EQ(quiet.Out, plain.Out);
}

} // namespace
} // namespace sonvira
