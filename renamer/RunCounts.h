#pragma once

#include <cstdint>
#include <string>

namespace sonvira {

// What a run has done so far, counted as its rows are written. A file's
// second row (a move that failed, or a stamp or move that raised after its
// name was shown) changes how the file counts; it is not a file of its own.
struct TRunCounts {
    int64_t Files = 0;     // entries handled: every row but a file's second row
    int64_t Renamed = 0;   // files renamed or moved (in a test run: that would be)
    int64_t WithNotes = 0; // rows that carry a clash note
    int64_t Failed = 0;    // files with a failure or move-failed row
    int64_t Companions = 0;     // companion files moved (would be)
    int64_t RemovedFolders = 0; // emptied folders removed (would be)
};

// The end-status line, the same in the window's status bar and on the
// command line's standard error:
// "Done Processing: F files, R renamed, N with notes, E failed"; a test run
// says "to rename", a stopped run begins "Done Processing (stopped):". A run
// that tidies up adds ", C companions moved, D folders removed" ("to move",
// "to remove").
std::string EndStatusText(const TRunCounts& counts, bool testRun, bool stopped, bool tidy = false);

} // namespace sonvira
