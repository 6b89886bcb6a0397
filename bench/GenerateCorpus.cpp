// sonvira-corpus: writes the benchmark's synthetic music library.
#include "bench/Corpus.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

// Printed to standard output for --help and to standard error on any argument error.
constexpr const char* kUsage = "Usage: sonvira-corpus [--files N] [--seed S] DIRECTORY\n"
                               "Writes N MP3 files (default 10000) in artist/album directories below\n"
                               "DIRECTORY, which must not exist; the same seed gives the same tree.\n";

} // namespace

int main(int argc, char** argv)
{
    sonvira::bench::CorpusOptions options;
    std::string root;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // An option given as the last argument has no value, so it falls to the final branch
            // and is rejected.
            if ((arg == "--files" || arg == "--seed") && i + 1 < argc) {
                const std::string value = argv[++i];
                if (arg == "--files")
                    options.Mp3Files = std::stoi(value);
                else
                    options.Seed = std::stoull(value);
            } else if (arg == "--help") {
                std::cout << kUsage;
                return 0;
            } else if (root.empty() && !arg.starts_with("--")) {
                root = arg;
            } else {
                throw std::invalid_argument(arg);
            }
        }
    } catch (const std::exception&) {
        std::cerr << kUsage;
        return 2;
    }
    // A missing root or a file count below one is a usage error.
    if (root.empty() || options.Mp3Files < 1) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto summary = sonvira::bench::GenerateCorpus(root, options);
        // ApparentBytes is reported in whole MiB, rounded down.
        std::cout << summary.Mp3Files << " MP3 files, " << summary.OtherFiles << " other files, "
                  << summary.Directories << " directories, " << summary.ApparentBytes / (1024 * 1024)
                  << " MiB apparent size\n";
    } catch (const std::exception& error) {
        // Errors from generation exit with status 1, keeping status 2 for usage errors.
        std::cerr << "sonvira-corpus: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
