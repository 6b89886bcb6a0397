#pragma once

#include "bench/Corpus.h"

#include <string>

// A mixed music library for the whole-run benchmark: of files in all, 60 %
// MP3 files as the corpus makes them, 25 % FLAC, 10 % M4A (AAC) and 5 % Ogg
// Vorbis and Opus, copies of clips that real encoders made, each tagged
// with its own artist, album, title and track by mutagen.
namespace sonvira::bench {

// Generates the library into root unless root already holds one made from
// the same figures (recorded beside it, as EnsureCorpus does). Its Mp3Files
// counts every file a run with --all-formats takes. Raises when an encoder or
// mutagen is missing or fails.
CorpusSummary EnsureMixedCorpus(const std::string& root, int files, uint64_t seed);

} // namespace sonvira::bench
