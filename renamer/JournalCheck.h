#pragma once

#include "renamer/RunJournal.h"

namespace sonvira {

// Whether an undo may act on what a run's journal names; checked as a whole
// before the undo's first step, so a journal that fails changes nothing.
// Raises an Exception that names the journal and what is wrong when:
// - another user can write it: it is not a regular file of the user's own,
//   group or others may write it, or they may replace it in its folder;
// - its run's start directory or move-to directory is not a path from the
//   root without "." or ".." levels;
// - a line names a path outside those two directories (a created directory
//   may also be the move-to directory or one of its parents), or one that
//   leads through a symbolic link; a removed folder is checked as a file
//   below the run's directory, and the names of the files removed with it
//   must be plain names.
void CheckJournal(const TJournal& journal);

} // namespace sonvira
