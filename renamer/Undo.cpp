#include "renamer/Undo.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Stream.h"
#include "renamer/JournalCheck.h"

#include <algorithm>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {

namespace {

constexpr const char* kUndoingRun = "Undoing Run: ";
constexpr const char* kNoRunToUndo = "No Rename Run to Undo";
constexpr const char* kErrorCell = "Error";
constexpr const char* kErrorMovingCell = "Error Moving";
constexpr const char* kChangedSinceRun = "Changed since the run; left alone";
constexpr const char* kNotFound = "Found neither at its new path nor at its old one";
// Pending events are handled after this many files.
constexpr int kFilesBetweenEvents = 10;

std::string NameOf(const std::string& path) { return path.substr(ExtractFilePath(path).size()); }

bool SameTimeAndSize(const TFileIdentity& a, const TFileIdentity& b)
{
    return a.Size == b.Size && a.ModifiedNs() == b.ModifiedNs();
}

// The file as it was before the run: at its old path, size and time as then,
// and its inode too unless a move across file systems gave it a new one.
bool IsAsBefore(const TJournalFile& file, const std::optional<TFileIdentity>& found)
{
    if (!found || !SameTimeAndSize(*found, file.Before))
        return false;
    const bool copied = file.Outcome == TJournalFile::TOutcome::Moved && file.MovedDevice != file.Before.Device;
    return copied || found->Device != file.Before.Device || found->Inode == file.Before.Inode ||
           !InodesLastAcrossMounts(file.OldPath);
}

// Whether found at path is the file the run left: its inode as the journal
// last recorded it (where that can be told), its size and time after the
// stamp. Where the stamp's line did not reach the disk, the stamp's bytes at
// the file's end stand in for its time.
bool IsAsRunLeftIt(const TJournalFile& file, const std::optional<TFileIdentity>& found, const std::string& path)
{
    if (!found)
        return false;
    const bool movedHere = path == file.NewPath && file.Outcome == TJournalFile::TOutcome::Moved;
    if (InodesLastAcrossMounts(path)) {
        if (movedHere && (found->Device != file.MovedDevice || found->Inode != file.MovedInode))
            return false;
        // Elsewhere the inode is known unless a copy across file systems made it.
        if (!movedHere && found->Device == file.Before.Device && found->Inode != file.Before.Inode)
            return false;
    }
    if (file.Stamped)
        return found->Size == file.StampedSize && found->ModifiedNs() == file.StampedModifiedNs;
    if (!file.Stamp || SameTimeAndSize(*found, file.Before))
        return SameTimeAndSize(*found, file.Before);
    const int64_t stampedSize = file.Before.Size + (file.OldTrailer ? 0 : kTrailerByteCount);
    return found->Size == stampedSize && ReadTrailerBytes(path) == file.Stamp;
}

// Where a file of the journal is: where the run left it when anything is
// there, else at the other of its two paths when anything is there; where the
// run left it when it is at neither.
std::string WhereItIs(const TJournalFile& file)
{
    const bool moved = file.Outcome == TJournalFile::TOutcome::Moved;
    const std::string& expected = moved ? file.NewPath : file.OldPath;
    const std::string& other = moved ? file.OldPath : file.NewPath;
    struct stat status {};
    if (::lstat(expected.c_str(), &status) != 0 && ::lstat(other.c_str(), &status) == 0)
        return other;
    return expected;
}

} // namespace

std::string LastRunJournal()
{
    const std::vector<std::string> journals = ListJournals();
    for (auto journal = journals.rbegin(); journal != journals.rend(); ++journal) {
        try {
            if (ReadJournal(*journal).Header.Kind == "run")
                return *journal;
        } catch (const Exception&) {
            // A damaged journal may be the last run's: the undo reports its
            // damage rather than take back the run before it.
            return *journal;
        }
    }
    throw Exception(kNoRunToUndo);
}

void TUndoRun::Undo(const std::string& journalPath, bool dryRun)
{
    rows_.ResetTable();
    view_.SetStartEnabled(false);
    view_.SetStopEnabled(true);
    view_.SetStopTicked(false);
    dryRun_ = dryRun;
    try {
        const TJournal journal = ReadJournal(journalPath);
        if (journal.Header.Kind != "run")
            throw Exception("\"" + journalPath + "\" is the journal of an undo, not of a run");
        CheckJournal(journal);
        view_.SetStatusText(kUndoingRun + journalPath);
        if (!dryRun_) {
            TJournalHeader header;
            header.Kind = "undo";
            header.Undoes = journalPath;
            journal_ = std::make_unique<TJournalWriter>(header);
        }
        int counter = 0;
        for (auto file = journal.Files.rbegin(); file != journal.Files.rend(); ++file) {
            if (view_.StopProcessing()) {
                rows_.Stopped = true;
                break;
            }
            if (++counter > kFilesBetweenEvents) {
                counter = 0;
                view_.ProcessMessages();
            }
            try {
                UndoFile(*file);
            } catch (const std::exception& failure) {
                const std::string where = WhereItIs(*file);
                rows_.AddResultRow(RowKind::Failure, ExtractFilePath(where), NameOf(where), kErrorCell,
                                   failure.what());
            }
        }
        if (!dryRun_ && !rows_.Stopped)
            RemoveCreatedDirectories(journal);
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

void TUndoRun::Finish()
{
    journal_.reset();
    // The counts as an undo sees them: files taken back, or to take back.
    rows_.FinishRun(dryRun_);
}

TUndoRun::TPlace TUndoRun::Locate(const TJournalFile& file) const
{
    const std::optional<TFileIdentity> atOld = IdentityOf(file.OldPath);
    if (IsAsBefore(file, atOld))
        return TPlace::InPlace;
    const std::optional<TFileIdentity> atNew = IdentityOf(file.NewPath);
    if (IsAsRunLeftIt(file, atNew, file.NewPath))
        return TPlace::AtNew;
    // Stamped but not moved, or taken back by an undo that stopped before it
    // restored the trailer.
    if (IsAsRunLeftIt(file, atOld, file.OldPath))
        return TPlace::AtOld;
    return atNew || atOld ? TPlace::Changed : TPlace::Missing;
}

void TUndoRun::UndoFile(const TJournalFile& file)
{
    const std::string current = WhereItIs(file);
    switch (Locate(file)) {
    case TPlace::InPlace:
        return; // the run never changed it, or it is back already
    case TPlace::Changed:
        rows_.AddResultRow(RowKind::Failure, ExtractFilePath(current), NameOf(current), kErrorCell, kChangedSinceRun);
        return;
    case TPlace::Missing:
        rows_.AddResultRow(RowKind::Failure, ExtractFilePath(current), NameOf(current), kErrorCell, kNotFound);
        return;
    case TPlace::AtNew:
        rows_.AddResultRow(RowKind::Built, ExtractFilePath(file.NewPath), NameOf(file.NewPath),
                           ExtractFilePath(file.OldPath), NameOf(file.OldPath));
        if (dryRun_ || !MoveBack(file))
            return;
        break;
    case TPlace::AtOld:
        rows_.AddResultRow(RowKind::Built, ExtractFilePath(file.OldPath), NameOf(file.OldPath),
                           ExtractFilePath(file.OldPath), NameOf(file.OldPath));
        if (dryRun_)
            return;
        break;
    }
    RestoreContents(file);
}

bool TUndoRun::MoveBack(const TJournalFile& file)
{
    const std::optional<TFileIdentity> before = IdentityOf(file.NewPath);
    const int64_t id = journal_->AddFile(file.NewPath, file.OldPath, before.value_or(TFileIdentity{}), std::nullopt,
                                         std::nullopt);
    for (const std::string& level : MissingLevels(ExtractFilePath(file.OldPath)))
        journal_->AddDirectory(level);
    journal_->Sync();
    std::vector<std::string> made;
    std::string error;
    if (!ForceDirectories(ExtractFilePath(file.OldPath), made, error) ||
        !MoveFileNoReplace(file.NewPath, file.OldPath, error)) {
        journal_->AddFailed(id, error);
        rows_.AddResultRow(RowKind::MoveFailed, ExtractFilePath(file.NewPath), NameOf(file.NewPath),
                           kErrorMovingCell, error);
        return false;
    }
    journal_->AddMoved(id, IdentityOf(file.OldPath).value_or(TFileIdentity{}));
    return true;
}

void TUndoRun::RestoreContents(const TJournalFile& file)
{
    const std::optional<TFileIdentity> now = IdentityOf(file.OldPath);
    if (!file.Stamp || (now && SameTimeAndSize(*now, file.Before)))
        return; // not stamped: its bytes never changed
    {
        TFileStream stream(file.OldPath, TFileStream::Mode::ReadWrite);
        if (file.OldTrailer) {
            stream.Seek(file.Before.Size - kTrailerByteCount);
            stream.WriteBuffer(file.OldTrailer->data(), kTrailerByteCount);
        } else {
            stream.Truncate(file.Before.Size);
        }
        stream.Flush();
    }
    // The old time back, so that the file is as it was and a second undo
    // finds it in place.
    const timespec times[2] = {{0, UTIME_OMIT},
                               {file.Before.ModifiedSeconds, file.Before.ModifiedNanoseconds}};
    if (::utimensat(AT_FDCWD, file.OldPath.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw Exception(SysErrorMessage(errno));
}

void TUndoRun::RemoveCreatedDirectories(const TJournal& journal)
{
    // Innermost first; a level that still holds anything stays.
    for (auto level = journal.CreatedDirectories.rbegin(); level != journal.CreatedDirectories.rend(); ++level)
        ::rmdir(level->c_str());
}

} // namespace sonvira
