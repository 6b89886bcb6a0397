#include "cli/Commands.h"
#include "cli/OutputBuffer.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A reader that goes away (a pipe into head) makes a write fail with
    // "Broken pipe", which the commands report, rather than kill the program
    // in the middle of a run.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    sonvira::cli::TOutputBuffer standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    // The rows go out before a message on standard error, as with std::cout.
    std::cerr.tie(&out);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = sonvira::cli::Main(args, out, std::cerr);
    // std::cerr outlives out: it must not reach it at exit.
    std::cerr.tie(nullptr);
    return status;
}
