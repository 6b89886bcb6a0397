#pragma once

#include "renamer/RenameRun.h"
#include "renamer/RunJournal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sonvira {

// The newest journal of a rename run; raises an Exception when there is none.
std::string LastRunJournal();

// Takes a rename run back from its journal, newest file first: each file is
// moved back to its old path (never replacing anything, across file systems
// with the run's safe move), its old trailer bytes are restored or the
// appended trailer cut off, and its old modification time is set again; the
// directory levels the run made are removed once empty, and an old directory
// that has gone is made again. A file is told by its size, its last 128 bytes
// (the stamp or the old trailer), its time in the steps its file system keeps
// and, where inodes last, its inode; one that is neither as the run left it
// nor as it was is left alone with a failure row that says why. An undo can
// be run again after a kill of the run or of an undo: it finishes a file
// left half way and removes the hidden copies and reservations that the
// killed steps left. Rows go to the view's table like a run's: a
// built row per file taken back, from where it is to where it goes. A run
// that tidied up gets its removed folders back first (with the files removed
// with them), then its companion files as its other files.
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
    // What stands at a path, told by its size, its last 128 bytes, its time
    // and, where inodes last, its inode: nothing; an empty file (a rename's
    // reservation); the file as before the run; the same with its bytes back
    // but not yet its time; the file as the run's stamp left it; anything else.
    enum class TState { Absent, Empty, Original, BytesBack, Stamped, Other };
    // What holds for every path of one file of the journal.
    struct TLook {
        int64_t PrecisionNs = 1; // the coarsest time step of its two folders
        bool Crossed = false;    // its move crossed file systems: new inodes
        bool CaseVariant = false; // its new name is its old one in other case
    };

    TLook LookAt(const TJournalFile& file) const;
    TState StateAt(const TJournalFile& file, const TLook& look, const std::string& path) const;
    // The same at the file's old or new path, looked at only where its
    // folder lists that spelling when the two differ only in letter case.
    TState StateOfName(const TJournalFile& file, const TLook& look, const std::string& path) const;
    // The state of found at path, whose last 128 bytes are tail.
    TState StateOf(const TJournalFile& file, const TLook& look, const std::string& path, const TFileIdentity& found,
                   const std::optional<TTrailerBytes>& tail) const;
    // Finds the file at its old path, its new one or a hidden name a kill
    // left, and gives it back its old name, bytes and time; a file already
    // back is passed over without a row.
    void UndoFile(const TJournalFile& file);
    bool MoveBack(const TJournalFile& file, const std::string& from);
    void RestoreContents(const TJournalFile& file, const TLook& look);
    // Removes what killed steps left beside a file that is whole again.
    void RemoveLeftovers(const TJournalFile& file, const TLook& look, TState atNew);
    // Makes a folder the run removed again, with its owner and mode, and
    // gives back the files removed with it from their copies in kept; what
    // is back already is left as it is.
    void RestoreFolder(const TJournalRemovedFolder& folder, const std::string& kept);
    void RemoveCreatedDirectories(const TJournal& journal);
    // The journal closed, the end-status line, the controls back.
    void Finish();

    IRunView& view_;
    TRenameRun rows_; // writes the rows the way a run does
    std::unique_ptr<TJournalWriter> journal_;
    bool dryRun_ = false;
    // The run's process and those of earlier undos of it: the hidden names
    // they leave carry their ids.
    std::vector<int64_t> pids_;
};

} // namespace sonvira
