#pragma once

#include <cstdint>
#include <string>

// The floor of a test-mode run: what any implementation must do for the same
// tree, done with as few system calls and as little work as possible. It
// walks the tree as the run does (sub-directories without a full stop in
// their names, files with the extension ".mp3" in any case) and makes the
// analyser's reads on every such file: the ID3v2 header and body, the bytes
// where the first frame is found, its successor's header and the Xing
// header, and the ID3v1 trailer. It parses nothing beyond what it needs to
// know where to read.
namespace sonvira::bench {

struct FloorCounts {
    int Files = 0;
    int64_t Reads = 0; // pread calls
    int64_t BytesRead = 0;
};

// root names a directory, with or without a trailing delimiter.
FloorCounts FloorWalk(const std::string& root);

} // namespace sonvira::bench
