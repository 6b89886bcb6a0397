#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A synthetic music library for the whole-run benchmark: valid MP3 files in
// artist/album directories, reproducible from a seed.
namespace sonvira::bench {

struct CorpusOptions {
    int Mp3Files = 10000;
    uint64_t Seed = 1;
};

struct CorpusSummary {
    int Mp3Files = 0;       // files a run gives a row: ".mp3" in any case, in directories it enters
    int OtherFiles = 0;     // files without the ".mp3" extension
    int Directories = 0;    // below the root
    int64_t ApparentBytes = 0; // file sizes; most of it is holes
};

// Writes the library into root, which must not exist yet. Every MP3 file has
// real bytes where an analysis reads (ID3v2 tag, the first frames with any
// Xing header, the ID3v1 trailer) and a hole for the rest of its audio.
CorpusSummary GenerateCorpus(const std::string& root, const CorpusOptions& options);

// The tree at root as the stamp beside it (root + ".stamp") records, or a new
// one from generate when the stamp is missing or names other options.
CorpusSummary EnsureTree(const std::string& root, const std::string& options,
                         const std::function<CorpusSummary()>& generate);

// Generates the library into root unless root already holds one made from
// the same options (recorded in root + ".stamp"); a stale one is replaced.
CorpusSummary EnsureCorpus(const std::string& root, const CorpusOptions& options);

// Generates count empty ".mp3" files below root, a thousand to a directory,
// unless root already holds them (recorded as above). Each gets a row, "No
// Tag Information", for almost no work: a run over them measures the
// results table.
CorpusSummary EnsureEmptySongs(const std::string& root, int count);

} // namespace sonvira::bench
