#pragma once

#include "renamer/RenameRun.h"
#include "renamer/RunJournal.h"

#include <string>

namespace sonvira {

// The newest journal of a rename run; raises an Exception when there is none.
std::string LastRunJournal();

// Takes a rename run back from its journal, newest file first: each file is
// moved back to its old path (never replacing anything, across file systems
// with the run's safe move), its old trailer bytes are restored or the
// appended trailer cut off, and its old modification time is set again; the
// directory levels the run made are removed once empty, and an old directory
// that has gone is made again. A file that is not the one the run left
// (device and inode where they last, size and time) is left alone with a
// failure row that says why. Rows go to the view's table like a run's: a
// built row per file taken back, from where it is to where it goes.
class TUndoRun {
public:
    explicit TUndoRun(IRunView& view) : view_(view), rows_(view) {}

    // A dry run shows the rows and changes nothing; a real one writes a
    // journal of its own first.
    void Undo(const std::string& journalPath, bool dryRun);

    // What the undo has done so far, or in a dry run would do; whether
    // "Stop Processing" ended it.
    const TRunCounts& Counts() const { return rows_.Counts; }
    bool Stopped() const { return rows_.Stopped; }

private:
    // Where a file of the journal stands now.
    enum class TPlace { InPlace, AtNew, AtOld, Changed, Missing };

    TPlace Locate(const TJournalFile& file) const;
    void UndoFile(const TJournalFile& file);
    bool MoveBack(const TJournalFile& file);
    void RestoreContents(const TJournalFile& file);
    void RemoveCreatedDirectories(const TJournal& journal);
    // The journal closed, the end-status line, the controls back.
    void Finish();

    IRunView& view_;
    TRenameRun rows_; // writes the rows the way a run does
    std::unique_ptr<TJournalWriter> journal_;
    bool dryRun_ = false;
};

} // namespace sonvira
