#include "renamer/Undo.h"

#include "platform/Directory.h"
#include "platform/Errors.h"
#include "platform/FileIdentity.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Stream.h"
#include "renamer/JournalCheck.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>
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
constexpr const char* kFolderRestored = "Folder Restored";
// Pending events are handled after this many files.
constexpr int kFilesBetweenEvents = 10;

std::string NameOf(const std::string& path) { return path.substr(ExtractFilePath(path).size()); }

constexpr std::string_view kTrailerMarker = "TAG";
constexpr std::string_view kLeftoverPrefix = ".sonvira-";
constexpr std::string_view kGoneSuffix = ".gone";
constexpr std::string_view kPartSuffix = ".part";
constexpr std::string_view kTmpSuffix = ".tmp";
// Block size of the comparison of two files' bytes.
constexpr size_t kCompareBlockSize = 1 << 16;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the file's new name is its old one in other letter case, in the
// same folder: where case is ignored, both name one entry.
bool IsCaseVariant(const TJournalFile& file)
{
    const std::string oldName = NameOf(file.OldPath);
    const std::string newName = NameOf(file.NewPath);
    return oldName != newName && ExtractFilePath(file.OldPath) == ExtractFilePath(file.NewPath) &&
           std::equal(oldName.begin(), oldName.end(), newName.begin(), newName.end(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

bool SameTime(int64_t a, int64_t b, int64_t precisionNs) { return a > b ? a - b < precisionNs : b - a < precisionNs; }

// The size of the file's bytes that no stamp ever writes.
int64_t AudioSize(const TJournalFile& file)
{
    return file.OldTrailer ? file.Before.Size - kTrailerByteCount : file.Before.Size;
}

// Whether the first count bytes of the files at a and b are the same.
bool SameLeadingBytes(const std::string& a, const std::string& b, int64_t count)
{
    TFileStream first(a, TFileStream::Mode::Read);
    TFileStream second(b, TFileStream::Mode::Read);
    if (first.Size() < count || second.Size() < count)
        return false;
    std::vector<uint8_t> left(kCompareBlockSize);
    std::vector<uint8_t> right(kCompareBlockSize);
    for (int64_t done = 0; done < count;) {
        const int64_t n = std::min<int64_t>(static_cast<int64_t>(kCompareBlockSize), count - done);
        first.ReadBuffer(left.data(), n);
        second.ReadBuffer(right.data(), n);
        if (std::memcmp(left.data(), right.data(), static_cast<size_t>(n)) != 0)
            return false;
        done += n;
    }
    return true;
}

// The process id in a leftover's name ".sonvira-<pid>-<n><suffix>", or 0.
int64_t LeftoverPid(const std::string& name, std::string_view suffix)
{
    if (!name.starts_with(kLeftoverPrefix) || !name.ends_with(suffix))
        return 0;
    const std::string middle = name.substr(kLeftoverPrefix.size(), name.size() - kLeftoverPrefix.size() - suffix.size());
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
        middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos)
        return 0;
    return std::stoll(middle.substr(0, dash));
}

// The names in directory that a process of pids left with suffix.
std::vector<std::string> LeftoversIn(const std::string& directory, const std::vector<int64_t>& pids,
                                     std::string_view suffix)
{
    std::vector<std::string> found;
    if (!DirectoryExists(directory))
        return found;
    try {
        TDirectory opened(directory);
        for (const TDirEntry& entry : opened.List(std::string(kLeftoverPrefix) + "*")) {
            const int64_t pid = LeftoverPid(entry.Name, suffix);
            if (entry.Kind == TEntryKind::File && pid != 0 && std::find(pids.begin(), pids.end(), pid) != pids.end())
                found.push_back(IncludeTrailingPathDelimiter(directory) + entry.Name);
        }
    } catch (const EDirectoryError&) {
        // A folder that cannot be listed holds nothing this undo can use.
    }
    return found;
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
        } catch (const EEmptyJournal&) {
            // A run or undo stopped before its first line changed nothing.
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
        if (JournalInUse(journalPath))
            throw Exception("The run of \"" + journalPath + "\" is still going on; undo it once it has ended");
        view_.SetStatusText(kUndoingRun + journalPath);
        pids_ = {journal.Header.Pid};
        for (const std::string& other : ListJournals()) {
            try {
                const TJournal earlier = ReadJournal(other);
                if (earlier.Header.Kind == "undo" && earlier.Header.Undoes == journalPath)
                    pids_.push_back(earlier.Header.Pid);
            } catch (const Exception&) {
                // A damaged journal names no process of this run.
            }
        }
        if (!dryRun_) {
            TJournalHeader header;
            header.Kind = "undo";
            header.Undoes = journalPath;
            journal_ = std::make_unique<TJournalWriter>(header);
        }
        // The folders the run removed come back first, outermost first, so
        // that their files move back into them as they were.
        for (auto folder = journal.RemovedFolders.rbegin(); folder != journal.RemovedFolders.rend(); ++folder) {
            try {
                RestoreFolder(*folder, KeptDirectory(journalPath));
            } catch (const std::exception& failure) {
                rows_.AddResultRow(RowKind::Failure, ExtractFilePath(folder->Path), NameOf(folder->Path), kErrorCell,
                                   failure.what());
            }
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

TUndoRun::TLook TUndoRun::LookAt(const TJournalFile& file) const
{
    TLook look;
    look.CaseVariant = IsCaseVariant(file);
    look.PrecisionNs = std::max(TimePrecisionNs(ExtractFilePath(file.OldPath)), TimePrecisionNs(ExtractFilePath(file.NewPath)));
    // A move across file systems gives the file a new inode, and so does
    // its move back.
    struct stat newFolder {};
    look.Crossed = file.Outcome == TJournalFile::TOutcome::Moved
                       ? file.MovedDevice != file.Before.Device
                       : ::stat(ExtractFilePath(file.NewPath).c_str(), &newFolder) == 0 &&
                             newFolder.st_dev != file.Before.Device;
    return look;
}

TUndoRun::TState TUndoRun::StateOf(const TJournalFile& file, const TLook& look, const std::string& path,
                                   const TFileIdentity& found, const std::optional<TTrailerBytes>& tail) const
{
    if (found.Size == 0 && file.Before.Size != 0)
        return TState::Empty;
    if (InodesLastAcrossMounts(path)) {
        const bool movedHere = path == file.NewPath && file.Outcome == TJournalFile::TOutcome::Moved;
        if (movedHere && found.Device == file.MovedDevice && found.Inode != file.MovedInode)
            return TState::Other;
        if (found.Device == file.Before.Device && found.Inode != file.Before.Inode && !look.Crossed &&
            !(movedHere && found.Inode == file.MovedInode))
            return TState::Other;
    }
    const bool timeAsBefore = SameTime(found.ModifiedNs(), file.Before.ModifiedNs(), look.PrecisionNs);
    if (!file.Stamp)
        return found.Size == file.Before.Size && timeAsBefore ? TState::Original : TState::Other;
    const int64_t stampedSize = file.Before.Size + (file.OldTrailer ? 0 : kTrailerByteCount);
    if (found.Size == stampedSize && tail == file.Stamp)
        return TState::Stamped;
    const bool trailerAsBefore =
        file.OldTrailer ? tail == file.OldTrailer
                        : !tail || std::memcmp(tail->data(), kTrailerMarker.data(), kTrailerMarker.size()) != 0;
    if (found.Size == file.Before.Size && trailerAsBefore)
        return timeAsBefore ? TState::Original : TState::BytesBack;
    return TState::Other;
}

TUndoRun::TState TUndoRun::StateAt(const TJournalFile& file, const TLook& look, const std::string& path) const
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return TState::Absent;
    if (!S_ISREG(status.st_mode))
        return TState::Other;
    std::optional<TTrailerBytes> tail;
    if (file.Stamp && status.st_size >= kTrailerByteCount)
        tail = ReadTrailerBytes(path);
    return StateOf(file, look, path, TFileIdentity::Of(status), tail);
}

void TUndoRun::UndoFile(const TJournalFile& file)
{
    // A file whose step failed before its stamp was never changed; another
    // link to it may have been, which is that file's own business.
    if (file.Outcome == TJournalFile::TOutcome::Failed && !file.Stamped)
        return;
    const TLook look = LookAt(file);
    const TState atOld = StateOfName(file, look, file.OldPath);
    const TState atNew = file.NewPath == file.OldPath ? TState::Absent : StateOfName(file, look, file.NewPath);
    const bool wholeAtNew = atNew == TState::Stamped || atNew == TState::Original;
    std::string from;
    if (atOld == TState::Original) {
        // Back already: only what a killed step left beside it goes. A file
        // that no stamp changes (a companion, or one that kept its stamp)
        // may have been left whole at both paths by a move killed between
        // placing its copy and removing its source: the copy goes.
        if (!dryRun_) {
            if (atNew == TState::Original && SameLeadingBytes(file.OldPath, file.NewPath, file.Before.Size))
                ::unlink(file.NewPath.c_str());
            RemoveLeftovers(file, look, atNew);
        }
        return;
    }
    if (atOld == TState::Stamped || atOld == TState::BytesBack) {
        from = file.OldPath;
    } else if (wholeAtNew) {
        from = file.NewPath;
    } else if ((atOld == TState::Absent || atOld == TState::Empty) && atNew != TState::Other) {
        // A kill between two renames of the run or of an undo left it under
        // a hidden name beside its old or new one.
        for (const std::string& folder : {ExtractFilePath(file.OldPath), ExtractFilePath(file.NewPath)}) {
            for (std::string_view suffix : {kTmpSuffix, kGoneSuffix}) {
                for (const std::string& aside : LeftoversIn(folder, pids_, suffix)) {
                    const TState state = StateAt(file, look, aside);
                    if (from.empty() && (state == TState::Stamped || state == TState::Original))
                        from = aside;
                }
            }
        }
    }
    if (from.empty()) {
        const bool found = atOld != TState::Absent || atNew != TState::Absent;
        const std::string current = WhereItIs(file);
        rows_.AddResultRow(RowKind::Failure, ExtractFilePath(current), NameOf(current), kErrorCell,
                           found ? kChangedSinceRun : kNotFound);
        return;
    }
    if (file.Companion)
        rows_.AddResultRow(RowKind::Companion, ExtractFilePath(from), NameOf(from), ExtractFilePath(file.OldPath),
                           NameOf(file.OldPath), "", file.OldPath);
    else
        rows_.AddResultRow(RowKind::Built, ExtractFilePath(from), NameOf(from), ExtractFilePath(file.OldPath),
                           NameOf(file.OldPath));
    if (dryRun_)
        return;
    if (from != file.OldPath) {
        // An empty file under the old name is a reservation of a rename
        // that a kill cut short.
        if (atOld == TState::Empty && StateOfName(file, look, file.OldPath) == TState::Empty)
            ::unlink(file.OldPath.c_str());
        if (look.CaseVariant && atNew == TState::Empty && StateOfName(file, look, file.NewPath) == TState::Empty)
            ::unlink(file.NewPath.c_str());
        if (!MoveBack(file, from))
            return;
    } else if (atNew == TState::Stamped && SameLeadingBytes(file.OldPath, file.NewPath, AudioSize(file))) {
        // A copy a killed move left at the new path, beside the file.
        ::unlink(file.NewPath.c_str());
    }
    RestoreContents(file, look);
    RemoveLeftovers(file, look, StateOfName(file, look, file.NewPath));
}

TUndoRun::TState TUndoRun::StateOfName(const TJournalFile& file, const TLook& look, const std::string& path) const
{
    // A lookup that ignores case would find the other spelling's entry (or
    // a stale one the driver still caches): only the spelling the folder
    // lists is looked at.
    if (look.CaseVariant && !HasEntryNamed(ExtractFilePath(path), NameOf(path)))
        return TState::Absent;
    return StateAt(file, look, path);
}

bool TUndoRun::MoveBack(const TJournalFile& file, const std::string& from)
{
    const std::optional<TFileIdentity> before = IdentityOf(from);
    const int64_t id =
        journal_->AddFile(from, file.OldPath, before.value_or(TFileIdentity{}), std::nullopt, std::nullopt);
    for (const std::string& level : MissingLevels(ExtractFilePath(file.OldPath)))
        journal_->AddDirectory(level);
    journal_->Sync();
    std::vector<std::string> made;
    std::string error;
    const bool caseOnly = IsCaseVariant(file) && from == file.NewPath;
    if (!ForceDirectories(ExtractFilePath(file.OldPath), made, error) ||
        !(caseOnly ? RenameThroughTemporary(from, file.OldPath, error) : MoveFileNoReplace(from, file.OldPath, error))) {
        journal_->AddFailed(id, error);
        rows_.AddResultRow(RowKind::MoveFailed, ExtractFilePath(from), NameOf(from), kErrorMovingCell, error);
        return false;
    }
    journal_->AddMoved(id, IdentityOf(file.OldPath).value_or(TFileIdentity{}));
    return true;
}

void TUndoRun::RestoreContents(const TJournalFile& file, const TLook& look)
{
    // The bytes written over must be the stamp the run wrote, not whatever
    // took the name since. They are read through a descriptor of their own:
    // a FUSE driver may land a write off its place after a read through the
    // descriptor that writes.
    TFileIdentity found;
    timespec accessed{};
    std::optional<TTrailerBytes> tail;
    {
        TFileStream reader(file.OldPath, TFileStream::Mode::Read);
        found = TFileIdentity::Of(reader.Status());
        accessed = reader.Status().st_atim;
        if (file.Stamp && found.Size >= kTrailerByteCount) {
            tail.emplace();
            reader.Seek(found.Size - kTrailerByteCount);
            reader.ReadBuffer(tail->data(), kTrailerByteCount);
        }
    }
    const TState state = StateOf(file, look, file.OldPath, found, tail);
    if (state == TState::Original)
        return;
    if (state != TState::Stamped && state != TState::BytesBack)
        throw Exception(kChangedSinceRun);
    if (state == TState::Stamped) {
        TFileStream stream(file.OldPath, TFileStream::Mode::ReadWrite);
        if (TFileIdentity::Of(stream.Status()) != found)
            throw Exception(kChangedSinceRun);
        if (file.OldTrailer) {
            stream.Seek(file.Before.Size - kTrailerByteCount);
            stream.WriteBuffer(file.OldTrailer->data(), kTrailerByteCount);
        } else {
            stream.Truncate(file.Before.Size);
        }
        stream.Flush();
    }
    // The old time back once the file is closed (a FUSE driver may set the
    // time of a written file as it closes), so that the file is as it was
    // and a second undo finds it in place. Both times are given: a FUSE
    // driver may ignore a modification time that comes alone.
    const timespec times[2] = {accessed, {file.Before.ModifiedSeconds, file.Before.ModifiedNanoseconds}};
    if (::utimensat(AT_FDCWD, file.OldPath.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw Exception(SysErrorMessage(errno));
}

void TUndoRun::RemoveLeftovers(const TJournalFile& file, const TLook& look, TState atNew)
{
    // The file is whole at its old path: a reservation at its new one or
    // under a hidden name, a source set aside and a partial copy of a killed
    // move are of no more use. Only names of the run's or its undos'
    // processes are looked at.
    if (atNew == TState::Empty)
        ::unlink(file.NewPath.c_str());
    for (const std::string& folder : {ExtractFilePath(file.OldPath), ExtractFilePath(file.NewPath)}) {
        for (const std::string& part : LeftoversIn(folder, pids_, kPartSuffix))
            ::unlink(part.c_str());
        // An empty hidden name is the reservation of a rename a kill cut
        // short; a source set aside goes when it holds this file's bytes.
        for (std::string_view suffix : {kTmpSuffix, kGoneSuffix}) {
            for (const std::string& aside : LeftoversIn(folder, pids_, suffix)) {
                const TState state = StateAt(file, look, aside);
                if (state == TState::Empty ||
                    (suffix == kGoneSuffix && (state == TState::Stamped || state == TState::Original) &&
                     SameLeadingBytes(file.OldPath, aside, AudioSize(file))))
                    ::unlink(aside.c_str());
            }
        }
    }
}

void TUndoRun::RestoreFolder(const TJournalRemovedFolder& folder, const std::string& kept)
{
    struct stat status {};
    const bool missing = ::lstat(folder.Path.c_str(), &status) != 0;
    if (!missing && !S_ISDIR(status.st_mode))
        throw Exception(kChangedSinceRun);
    std::vector<const TJournalJunk*> junk;
    for (const TJournalJunk& file : folder.Junk) {
        struct stat found {};
        if (missing || ::lstat((folder.Path + kPathDelimiter + file.Name).c_str(), &found) != 0)
            junk.push_back(&file);
    }
    const bool modeBack = !missing && (status.st_mode & 07777) == folder.Mode;
    if (!missing && modeBack && junk.empty())
        return;
    std::string junkList;
    for (const TJournalJunk* file : junk)
        junkList += (junkList.empty() ? "" : ", ") + file->Name;
    rows_.AddResultRow(RowKind::RemovedFolder, ExtractFilePath(folder.Path), NameOf(folder.Path), kFolderRestored,
                       junkList);
    if (dryRun_)
        return;
    // Made private first: its owner and mode are set before anything goes in.
    if (missing && ::mkdir(folder.Path.c_str(), S_IRWXU) != 0)
        throw Exception(SysErrorMessage(errno));
    if (::geteuid() == 0 && ::lchown(folder.Path.c_str(), folder.Uid, folder.Gid) != 0)
        throw Exception(SysErrorMessage(errno));
    if (::chmod(folder.Path.c_str(), folder.Mode) != 0)
        throw Exception(SysErrorMessage(errno));
    std::string error;
    for (const TJournalJunk* file : junk) {
        if (!CopyFileNoReplace(kept + file->Kept, folder.Path + kPathDelimiter + file->Name, error))
            throw Exception(error);
    }
}

void TUndoRun::RemoveCreatedDirectories(const TJournal& journal)
{
    // Innermost first; a level that still holds anything stays.
    for (auto level = journal.CreatedDirectories.rbegin(); level != journal.CreatedDirectories.rend(); ++level)
        ::rmdir(level->c_str());
}

} // namespace sonvira
