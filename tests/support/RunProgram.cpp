/*
 * Runs external programs for the tests with posix_spawnp and collects the exit status or signal
 * and both output streams, and builds argument lists that wrap a command in setpriv or strace.
 * RunProgram owns two temporary files, points the child's standard output and error at them, and
 * waits for the child. It then rewinds and reads both files, which close when the function
 * returns. SpawnArguments borrows the strings' buffers, so its vector is usable only while argv
 * lives.
 */
#include "tests/support/RunProgram.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace sonvira::test {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string ReadAll(std::FILE* file)
{
    std::string text;
    // The child's writes through the duplicated descriptor leave the file position at the end;
    // rewinding makes reading start at the beginning.
    std::rewind(file);
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    return text;
}

} // namespace

ProgramOutput RunProgram(const std::vector<std::string>& argv)
{
    ProgramOutput result;
    // Anonymous files take the output, so no pipe can fill up and block the program.
    const File out(std::tmpfile());
    const File err(std::tmpfile());
    if (!out || !err) {
        // A failed tmpfile is reported through its errno as a start error, with Status left at -1.
        result.StartError = errno;
        return result;
    }

    std::vector<char*> words = SpawnArguments(argv);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno; ENOENT here is what callers
    // treat as a program that is not installed.
    const int started = posix_spawnp(&pid, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        result.StartError = started;
        return result;
    }

    int status = 0;
    // The wait is retried only when a signal interrupts it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        result.Status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.Signal = WTERMSIG(status);
    result.Out = ReadAll(out.get());
    result.Err = ReadAll(err.get());
    return result;
}

std::vector<std::string> AsUnprivilegedUser(std::vector<std::string> argv)
{
    // When the process is not running as root, argv is returned unchanged.
    if (::geteuid() != 0)
        return argv;
    constexpr const char* kNobody = "65534";
    argv.insert(argv.begin(), {"setpriv", std::string("--reuid=") + kNobody, std::string("--regid=") + kNobody,
                               "--clear-groups", "--"});
    return argv;
}

std::vector<char*> SpawnArguments(const std::vector<std::string>& argv)
{
    std::vector<char*> words;
    for (const auto& word : argv)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    return words;
}

std::vector<std::string> UnderStrace(const std::string& fault, std::vector<std::string> argv,
                                     const std::string& onlyPath)
{
    return UnderStrace(std::vector<std::string>{fault}, std::move(argv), onlyPath);
}

std::vector<std::string> UnderStrace(const std::vector<std::string>& faults, std::vector<std::string> argv,
                                     const std::string& onlyPath)
{
    // -f follows child processes, -o /dev/null discards the trace, and -E puts the leak-check
    // setting into the traced program's environment.
    std::vector<std::string> words{"strace", "-f", "-o", "/dev/null", "-E", kNoLeakCheck};
    if (!onlyPath.empty())
        words.insert(words.end(), {"-P", onlyPath});
    for (const auto& fault : faults)
        words.insert(words.end(), {"-e", fault});
    words.push_back("--");
    words.insert(words.end(), argv.begin(), argv.end());
    return words;
}

} // namespace sonvira::test
