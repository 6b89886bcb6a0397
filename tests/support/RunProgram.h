#pragma once

#include <string>
#include <vector>

namespace sonvira::test {

// What a finished program left behind.
struct ProgramOutput {
    int Status = -1;    // exit status; -1 when it did not start or was killed by a signal
    int StartError = 0; // errno of a failed start; ENOENT when the program is not installed
    std::string Out;    // standard output
    std::string Err;    // standard error
};

// Runs argv[0] (looked up in PATH when it holds no slash) with the other words
// as its arguments, no shell in between, standard input from /dev/null, and
// waits for it to end.
ProgramOutput RunProgram(const std::vector<std::string>& argv);

} // namespace sonvira::test
