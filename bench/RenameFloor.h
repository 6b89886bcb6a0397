#pragma once

#include <string>

// The floor of a rename run in place: per .mp3 file of the tree (walked as
// the run walks it), open it for reading and writing, read its last 128
// bytes, write 128 bytes over them, fdatasync, close, and rename it without
// replacing to a new name in its directory. No parsing, no journal.
namespace sonvira::bench {

// Returns the number of files renamed.
int RenameFloor(const std::string& root);

} // namespace sonvira::bench
