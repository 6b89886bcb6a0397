#pragma once

#include <string>
#include <vector>

namespace sonvira::test {

// What a finished program left behind.
struct ProgramOutput {
    int Status = -1;    // exit status; -1 when it did not start or was killed by a signal
    int Signal = 0;     // the signal that killed it; 0 when it exited
    int StartError = 0; // errno of a failed start; ENOENT when the program is not installed
    std::string Out;    // standard output
    std::string Err;    // standard error
};

// argv as posix_spawn and exec take it: pointers to the words, then a null
// pointer. The words must outlive the result.
std::vector<char*> SpawnArguments(const std::vector<std::string>& argv);

// Runs argv[0] (looked up in PATH when it holds no slash) with the other words
// as its arguments, no shell in between, standard input from /dev/null, and
// waits for it to end.
ProgramOutput RunProgram(const std::vector<std::string>& argv);

// argv run as an unprivileged user (nobody, through setpriv) when the tests
// run as root, whom permission bits do not stop; as is otherwise.
std::vector<std::string> AsUnprivilegedUser(std::vector<std::string> argv);

// The environment setting that turns LeakSanitizer's check at exit off:
// it cannot work in a process that strace traces, and fails it.
inline constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

// argv run under strace with one fault, such as
// "inject=getdents64:error=EIO:when=3" (an error, a signal or a delay at the
// n-th call of one system call), in the program and every child it starts.
// With onlyPath, only the calls on that path (by name, or on a descriptor
// opened on it) count and are hit.
std::vector<std::string> UnderStrace(const std::string& fault, std::vector<std::string> argv,
                                     const std::string& onlyPath = "");
// The same with several faults, each on its own system calls.
std::vector<std::string> UnderStrace(const std::vector<std::string>& faults, std::vector<std::string> argv,
                                     const std::string& onlyPath = "");

} // namespace sonvira::test
