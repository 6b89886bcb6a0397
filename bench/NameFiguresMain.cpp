// sonvira-bench-names: the figures of "Keep All Letters" on a generated tree,
// beside the default mode's.
#include "bench/Corpus.h"
#include "bench/NameFigures.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

// Printed to standard error, with status 2, for any argument the loop rejects.
constexpr const char* kUsage = "Usage: sonvira-bench-names [--files N] [--seed S] [--corpus DIR]\n"
                               "Generates (or reuses) a tree of N MP3 files (default 10000) in DIR (default\n"
                               "corpus) and measures the names of a test run, method 0, in both modes.\n";

void PrintFigures(const char* mode, const sonvira::bench::NameFigures& figures)
{
    // The widths match the header printed before the two modes. The share is KeepingPercent, which
    // is 100 when no row had both texts.
    std::printf("%-8s %6d %9d %9d %7.2f %% %8d %8d %8d\n", mode, figures.Files, figures.WithArtistAndTitle,
                figures.KeepingEveryLetter, figures.KeepingPercent(), figures.InvalidUtf8, figures.TooLong,
                figures.BadEnding);
}

} // namespace

int main(int argc, char** argv)
{
    sonvira::bench::CorpusOptions options;
    std::string root = "corpus";
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Every option takes a value, so a trailing option without one is rejected like an
            // unknown one.
            if (i + 1 >= argc)
                throw std::invalid_argument(arg);
            const std::string value = argv[++i];
            // std::stoi and std::stoull throw on text that is not a number, which also ends in the
            // usage text.
            if (arg == "--files")
                options.Mp3Files = std::stoi(value);
            else if (arg == "--seed")
                options.Seed = std::stoull(value);
            else if (arg == "--corpus")
                root = value;
            else
                throw std::invalid_argument(arg);
        }
    } catch (const std::exception&) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        // The tree is built or reused before measuring, and both modes then run over the same
        // files.
        const auto summary = sonvira::bench::EnsureCorpus(root, options);
        std::printf("tree: %d MP3 files in %s (seed %llu)\n", summary.Mp3Files, root.c_str(),
                    static_cast<unsigned long long>(options.Seed));
        std::printf("%-8s %6s %9s %9s %9s %8s %8s %8s\n", "mode", "names", "art+tit", "all kept", "share",
                    "bad UTF8", ">255 B", "bad end");
        PrintFigures("default", sonvira::bench::MeasureNames(root, false));
        // Each call makes a full test run of its own, the default mode first, then Keep All
        // Letters.
        PrintFigures("unicode", sonvira::bench::MeasureNames(root, true));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonvira-bench-names: %s\n", error.what());
        // Status 1 marks a failure after the arguments were accepted, apart from the usage status
        // 2.
        return 1;
    }
    return 0;
}
