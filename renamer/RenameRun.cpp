#include "renamer/RenameRun.h"

#include "audio/ReadAhead.h"
#include "platform/Directory.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "naming/CodePageJudge.h"
#include "naming/FileFields.h"
#include "naming/NamePattern.h"
#include "renamer/DroppedLetters.h"
#include "naming/NameBuilder.h"
#include "renamer/TrailerStamp.h"
#include "naming/UnicodeNames.h"
#include "renamer/WalkAhead.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sonvira {

namespace {

constexpr int kColumnCount = static_cast<int>(kResultColumnTitles.size());
constexpr int kOrigLocColumn = 0;
constexpr int kOrigNameColumn = 1;
constexpr int kNewLocColumn = 2;
constexpr int kNewNameColumn = 3;

// Pending events are handled when a directory's entry counter passes this.
constexpr int kEntriesBetweenEvents = 10;

constexpr std::string_view kNewExtension = ".mp3";
constexpr char kDirPartDelimiter = '\\';

constexpr const char* kProcessingDirectory = "Processing Directory: ";
constexpr const char* kUnableToLocateDirectory = "Unable to Locate Directory";
constexpr const char* kNoTagInformation = "No Tag Information";
constexpr const char* kErrorCell = "Error";
constexpr const char* kErrorMovingCell = "Error Moving";
constexpr const char* kSkippedCell = "Skipped";
constexpr const char* kSymbolicLink = "Symbolic link";
constexpr const char* kNotARegularFile = "Not a regular file";
constexpr const char* kFileChanged = "File changed since it was read";
constexpr const char* kNoMoveToDirectory = "No Directory To Move Files To";
constexpr const char* kFilterAppliesToFolders = "; the filter also applies to folder names";

// How many files of a rename run are analysed and journalled ahead of their
// steps: their journal lines share one sync, which costs about as much as a
// stamp's own. An analysed file holds its tags' texts, not their pictures.
constexpr size_t kPendingFiles = 256;

// The directory part's backslashes become directory levels.
// The method's pattern, or none when the user's pattern names the files.
std::string_view MethodPatternOf(const TRunInputs& inputs)
{
    return inputs.Pattern.empty() ? PatternForMethod(inputs.RenameMethodIndex) : std::string_view();
}

std::string DirPartAsPath(std::string dirPart)
{
    std::replace(dirPart.begin(), dirPart.end(), kDirPartDelimiter, kPathDelimiter);
    return dirPart;
}

// The directory levels made for one file: removed again, while they are
// empty, unless the file moved in.
class TNewLevels {
public:
    TNewLevels() = default;
    ~TNewLevels()
    {
        if (!kept_)
            RemoveEmptyDirectories(Made);
    }
    TNewLevels(const TNewLevels&) = delete;
    TNewLevels& operator=(const TNewLevels&) = delete;

    void Keep() { kept_ = true; }

    std::vector<std::string> Made;

private:
    bool kept_ = false;
};

// 0 when the run may write folder (create and remove entries there), else
// the reason it may not.
int WriteDenied(const std::string& folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace

TRenameRun::TRenameRun(IRunView& view) : view_(view), codePage_(std::make_shared<const TCodePage>()) {}

TRenameRun::~TRenameRun() = default;

void TRenameRun::ResetTable()
{
    view_.SetRowCount(0);
    view_.SetColCount(kColumnCount);
    view_.SetRowCount(2);
    view_.SetFixedRows(1);
    for (int column = 0; column < kColumnCount; ++column)
        view_.SetCell(column, 0, kResultColumnTitles[static_cast<size_t>(column)]);
    NextRow = 1;
    Counts = {};
    Stopped = false;
    filterPassedOverDirectory_ = false;
    lastRowBuilt_ = false;
}

void TRenameRun::Button1Click()
{
    ResetTable();

    view_.SetStartEnabled(false);
    view_.SetStopEnabled(true);
    view_.SetStopTicked(false);
    try {
        inputs_ = view_.RunInputs();
        notes_ = TClashNotes();
        writableFolders_ = {};
        readBackDevice_.reset();
        numbers_ = TClashNumbers();
        namePattern_.reset();
        codePages_.clear();
        std::string patternFault;
        try {
            chosenCodePage_.reset();
            judge_.reset();
            if (inputs_.LegacyEncoding != kAutomaticEncoding)
                chosenCodePage_ = CodePageNamed(inputs_.LegacyEncoding);
            else
                judge_ = std::make_unique<TCodePageJudge>();
            codePage_ = chosenCodePage_ ? chosenCodePage_ : CodePageNamed(std::string(kWindows1252Name));
        } catch (const Exception& fault) {
            patternFault = fault.what();
        }
        if (patternFault.empty() && !inputs_.Pattern.empty()) {
            try {
                namePattern_ = std::make_unique<TNamePattern>(inputs_.Pattern);
            } catch (const EPatternError& fault) {
                patternFault = fault.what();
            }
        }
        const bool moves = namePattern_ ? namePattern_->Moves() : MethodMoves(inputs_.RenameMethodIndex);
        if (!patternFault.empty()) {
            view_.ShowError(patternFault);
        } else if (inputs_.ReallyConvertNames && moves && inputs_.MoveTo.empty()) {
            // An empty move-to text would place the artist directories below
            // the root of the machine.
            view_.ShowError(kNoMoveToDirectory);
        } else if (DirectoryExists(inputs_.Directory)) {
            const std::string root = IncludeTrailingPathDelimiter(inputs_.Directory);
            readAhead_ = std::make_unique<TReadAhead>(
                [upcoming = TWalkAhead(root, inputs_.Filter, inputs_.ProcessSubDirectories)]() mutable {
                    return upcoming.Next();
                });
            WalkTree(root);
        } else {
            view_.ShowError(kUnableToLocateDirectory);
        }
    } catch (...) {
        FinishRun();
        throw;
    }
    FinishRun();
}

void TRenameRun::WalkTree(const std::string& root)
{
    // A rename run writes its journal before it changes anything.
    if (inputs_.ReallyConvertNames && inputs_.WriteJournal)
        record_ = std::make_unique<TRunRecord>(inputs_.Directory, inputs_.RenameMethodIndex, inputs_.MoveTo);
    WalkDirectory(root);
    if (record_)
        ProcessPending();
}

void TRenameRun::FinishRun(bool testRun)
{
    analysedAhead_.clear();
    readAhead_.reset();
    pending_.clear();
    record_.reset();
    std::string status = EndStatusText(Counts, testRun, Stopped);
    // A run that found no file while its filter kept directories out says
    // why it likely found none.
    if (Counts.Files == 0 && filterPassedOverDirectory_)
        status += kFilterAppliesToFolders;
    view_.SetStatusText(status);
    view_.SetStartEnabled(true);
    view_.SetStopEnabled(false);
    view_.SetStopTicked(false);
}

void TRenameRun::WalkDirectory(const std::string& directory)
{
    try {
        TDirectory opened(directory);
        WalkDirectory(opened, directory);
    } catch (const EDirectoryError& failure) {
        AddResultRow(RowKind::Failure, directory, "", kErrorCell, failure.what());
    }
}

void TRenameRun::WalkDirectory(TDirectory& opened, const std::string& directory)
{
    view_.SetStatusText(kProcessingDirectory + directory);
    auto names = std::make_shared<std::vector<std::string>>();
    const std::vector<TDirEntry> entries =
        ListForWalk(opened, inputs_.Filter, inputs_.ProcessSubDirectories, names.get(), filterPassedOverDirectory_);
    const TListing listing = std::move(names);
    // The folder's code page holds for its files, and the outer folder's
    // again once it is walked.
    struct TFolderScope {
        TRenameRun& Run;
        std::shared_ptr<const TCodePage> Outer;
        const std::string& Directory;
        const std::vector<TDirEntry>& Entries;
        ~TFolderScope()
        {
            // Files a stop left unnamed are let go.
            if (!Run.analysedAhead_.empty()) {
                for (const TDirEntry& entry : Entries)
                    Run.analysedAhead_.erase(Directory + entry.Name);
            }
            Run.codePage_ = Outer;
        }
    } scope{*this, codePage_, directory, entries};
    if (!chosenCodePage_)
        codePage_ = JudgeFolder(directory, entries);
    int counter = 0;
    for (const TDirEntry& entry : entries) {
        if (view_.StopProcessing()) {
            Stopped = true;
            break;
        }
        if (++counter > kEntriesBetweenEvents) {
            counter = 0;
            view_.ProcessMessages();
        }
        try {
            HandleEntry(opened, directory, entry, listing);
        } catch (const std::exception& failure) {
            AddResultRow(RowKind::Failure, directory, entry.Name, kErrorCell, failure.what());
        }
    }
}

void TRenameRun::HandleEntry(const TDirectory& opened, const std::string& directory, const TDirEntry& entry,
                             const TListing& listing)
{
    if (entry.Kind == TEntryKind::Directory) {
        // "." and "..", and hidden directories, are passed over. A
        // sub-directory that cannot be listed raises here: its failure row
        // names it.
        if (WalksInto(entry, inputs_.ProcessSubDirectories)) {
            const std::string path = directory + entry.Name + kPathDelimiter;
            TDirectory sub(opened, entry.Name, path);
            WalkDirectory(sub, path);
        }
        return;
    }
    if (!HasMp3Extension(entry.Name))
        return;
    // A link would lead the stamp and the move to a file elsewhere, and a
    // fifo would block its reader: neither is opened.
    if (entry.Kind != TEntryKind::File) {
        AddResultRow(RowKind::Skipped, directory, entry.Name, kSkippedCell,
                     entry.Kind == TEntryKind::Link ? kSymbolicLink : kNotARegularFile);
        return;
    }
    if (record_) {
        QueueFile(directory, entry.Name, listing);
        return;
    }
    TAnalysedFile file = Analyse(directory + entry.Name);
    if (readAhead_)
        readAhead_->Release(std::move(file.Fetched));
    ProcessFile(directory, entry.Name, MethodPatternOf(inputs_), *file.Analyser, listing);
}

TRenameRun::TAnalysedFile TRenameRun::Analyse(const std::string& path)
{
    if (const auto ahead = analysedAhead_.find(path); ahead != analysedAhead_.end()) {
        TAnalysedFile file = std::move(ahead->second);
        analysedAhead_.erase(ahead);
        if (file.Failure)
            std::rethrow_exception(file.Failure);
        return file;
    }
    TAnalysedFile file;
    file.Fetched = readAhead_ ? readAhead_->Take(path) : FetchFile(path, TReadAhead::kMaxHead);
    file.Analyser = std::make_unique<TAudioInfo>();
    file.Analyser->LoadFromFetched(file.Fetched);
    return file;
}

std::shared_ptr<const TCodePage> TRenameRun::JudgeFolder(const std::string& directory,
                                                         const std::vector<TDirEntry>& entries)
{
    std::string texts;
    size_t judged = 0;
    for (const TDirEntry& entry : entries) {
        if (entry.Kind != TEntryKind::File || !HasMp3Extension(entry.Name))
            continue;
        if (judged++ == kJudgedFiles)
            break;
        const std::string path = directory + entry.Name;
        TAnalysedFile file;
        try {
            file = Analyse(path);
            AppendLegacyTexts(*file.Analyser, texts);
        } catch (const std::exception&) {
            file.Failure = std::current_exception();
        }
        analysedAhead_.emplace(path, std::move(file));
    }
    return CodePageNamed(judge_->Judge(texts));
}

std::shared_ptr<const TCodePage> TRenameRun::CodePageNamed(const std::string& name)
{
    std::shared_ptr<const TCodePage>& codePage = codePages_[name];
    if (!codePage)
        codePage = std::make_shared<const TCodePage>(name);
    return codePage;
}

void TRenameRun::QueueFile(const std::string& directory, const std::string& entryName, const TListing& listing)
{
    TPendingFile file{directory, entryName, std::make_unique<TAudioInfo>(), {}, 0, listing, codePage_};
    try {
        TAnalysedFile analysed = Analyse(directory + entryName);
        file.Analyser = std::move(analysed.Analyser);
        const NameParts parts =
            PartsFor(MethodPatternOf(inputs_), directory, entryName, *file.Analyser, nullptr, listing);
        if (!parts.NamePart.empty())
            file.JournalId =
                record_->AddFile(directory + entryName, TargetPath(directory, parts), analysed.Fetched,
                                 file.Analyser->Identity,
                                 OldNameStampBytes(file.Analyser->GetTag(), entryName, *codePage_));
        if (readAhead_)
            readAhead_->Release(std::move(analysed.Fetched));
    } catch (const std::exception& failure) {
        file.Failure = failure.what();
    }
    pending_.push_back(std::move(file));
    if (pending_.size() >= kPendingFiles)
        ProcessPending();
}

void TRenameRun::ProcessPending()
{
    std::string journalFailure;
    try {
        record_->Sync();
    } catch (const std::exception& failure) {
        journalFailure = failure.what();
    }
    const std::shared_ptr<const TCodePage> walking = codePage_;
    for (TPendingFile& file : pending_) {
        if (view_.RowsUnwritable()) {
            Stopped = true;
            break;
        }
        journalId_ = file.JournalId;
        codePage_ = file.CodePage;
        try {
            if (!journalFailure.empty() || !file.Failure.empty())
                throw Exception(file.Failure.empty() ? journalFailure : file.Failure);
            ProcessFile(file.Directory, file.EntryName, MethodPatternOf(inputs_), *file.Analyser, file.Listing);
        } catch (const std::exception& failure) {
            AddResultRow(RowKind::Failure, file.Directory, file.EntryName, kErrorCell, failure.what());
        }
    }
    journalId_ = 0;
    codePage_ = walking;
    pending_.clear();
}

NameParts TRenameRun::PartsFor(std::string_view pattern, const std::string& directory, const std::string& entryName,
                               TAudioInfo& analyser, bool* lettersDropped, const TListing& listing)
{
    NameParts parts;
    if (namePattern_) {
        parts = namePattern_->Build(FileFieldsOf(analyser, entryName, *codePage_), inputs_.KeepAllLetters);
    } else if (inputs_.KeepAllLetters) {
        parts = BuildUnicodeNameParts(pattern, UnicodeTextsOf(analyser, *codePage_));
    } else {
        // Names in another code page read the texts in it; the merged tag
        // keeps the bytes that the stamp writes back.
        std::optional<TID3v1Tag> recoded;
        if (!codePage_->IsWindows1252())
            recoded = SingleByteTagOf(analyser, *codePage_);
        const TID3v1Tag& tag = recoded ? *recoded : analyser.GetTag();
        if (lettersDropped != nullptr)
            *lettersDropped = NameDropsLetters(pattern, tag, analyser, *codePage_);
        parts = BuildNameParts(pattern, tag);
    }
    if (inputs_.NumberClashingNames && !parts.NamePart.empty()) {
        const std::string target = TargetPath(directory, parts);
        parts.NamePart = numbers_.NamePartFor(directory + entryName, ExtractFilePath(target), parts.NamePart,
                                              kNewExtension, listing.get());
    }
    return parts;
}

std::string TRenameRun::TargetPath(const std::string& directory, const NameParts& parts) const
{
    const std::string newName = parts.NamePart + std::string(kNewExtension);
    if (parts.DirPart.empty())
        return directory + newName;
    return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(inputs_.MoveTo) + DirPartAsPath(parts.DirPart)) +
           newName;
}

void TRenameRun::ProcessFile(const std::string& directory, const std::string& entryName, std::string_view pattern,
                             TAudioInfo& analyser, const TListing& listing)
{
    bool lettersDropped = false;
    const NameParts parts = PartsFor(pattern, directory, entryName, analyser, &lettersDropped, listing);
    const std::string lettersNote = lettersDropped ? kLettersDropped : "";
    if (parts.NamePart.empty()) {
        AddResultRow(RowKind::NoName, directory, entryName, "", kNoTagInformation, lettersNote);
        return;
    }
    const std::string target = TargetPath(directory, parts);
    const std::string note = notes_.NoteFor(directory + entryName, target, NextRow, listing.get());
    // A clash says more about what happens to the file than lost letters do.
    AddResultRow(RowKind::Built, directory, entryName, parts.DirPart, parts.NamePart,
                 note.empty() ? lettersNote : note, target);
    if (!inputs_.ReallyConvertNames || note == TClashNotes::kUnchanged)
        return;
    // A taken target: neither stamped nor moved, nothing is ever replaced.
    if (TClashNotes::Clashes(note)) {
        AddResultRow(RowKind::MoveFailed, directory, entryName, kErrorMovingCell, SysErrorMessage(EEXIST));
        return;
    }
    RenameFile(directory, entryName, target, !parts.DirPart.empty(), analyser);
}

void TRenameRun::RenameFile(const std::string& directory, const std::string& entryName, const std::string& target,
                            bool moves, TAudioInfo& analyser)
{
    TNewLevels levels;
    std::string error;
    if (moves && !ForceDirectories(ExtractFilePath(target), levels.Made, error)) {
        AddResultRow(RowKind::MoveFailed, directory, entryName, kErrorMovingCell, error);
        return;
    }

    const TTargetKind targetKind = ClassifyTarget(directory + entryName, target);
    if (targetKind == TTargetKind::SameEntry)
        return; // the file already bears its new name
    if (targetKind == TTargetKind::Taken) {
        AddResultRow(RowKind::MoveFailed, directory, entryName, kErrorMovingCell, SysErrorMessage(EEXIST));
        return;
    }

    // A folder the run may not write would refuse the rename only after the
    // stamp: asked first, nothing is written in vain.
    const std::string targetFolder = ExtractFilePath(target);
    for (const std::string* folder : {&directory, &targetFolder}) {
        if (*folder == writableFolders_[0] || *folder == writableFolders_[1])
            continue;
        if (const int denied = WriteDenied(*folder); denied != 0) {
            AddResultRow(RowKind::MoveFailed, directory, entryName, kErrorMovingCell, SysErrorMessage(denied));
            return;
        }
        writableFolders_[folder == &directory ? 0 : 1] = *folder;
    }

    // A stamp that fails has written nothing, or has put back what it wrote:
    // its failure row records the file as failed, and undo passes it over.
    std::optional<TTrailerStamp> stamp = StampOldName(directory, entryName, analyser);
    const TFileIdentity stamped = stamp ? stamp->Stamped() : analyser.Identity;
    if (record_)
        record_->Stamped(journalId_, stamped);
    const std::string failure =
        TransferFile(directory, entryName, target, targetKind == TTargetKind::CaseVariant, moves, stamped);
    if (failure.empty()) {
        levels.Keep();
        return;
    }
    // The file stays under its old name as it was before the stamp, times
    // included. A file that is no longer there as stamped (another program
    // took it meanwhile) is left alone, and undo finds it stamped.
    if (stamp) {
        try {
            stamp->TakeBack(directory + entryName);
        } catch (const std::exception&) {
        }
    }
    AddResultRow(RowKind::MoveFailed, directory, entryName, kErrorMovingCell, failure);
}

std::string TRenameRun::TransferFile(const std::string& directory, const std::string& entryName,
                                     const std::string& target, bool caseVariant, bool acrossFileSystems,
                                     const TFileIdentity& identity)
{
    const std::string source = directory + entryName;
    std::string error;
    // A no-replace rename still guards against a file that took the target
    // name since it was found free.
    const bool renames = caseVariant || !acrossFileSystems;
    const bool done = caseVariant ? RenameThroughTemporary(source, target, error)
                      : renames   ? RenameFileNoReplace(source, target, error)
                                  : MoveFileNoReplace(source, target, error);
    if (record_ && done) {
        // A rename keeps the file's device and inode; only a move that may
        // have copied it looks at what is there now.
        if (renames)
            record_->Moved(journalId_, identity);
        else if (const std::optional<TFileIdentity> moved = IdentityOf(target))
            record_->Moved(journalId_, *moved);
    }
    return done ? std::string() : error;
}

std::optional<TTrailerStamp> TRenameRun::StampOldName(const std::string& directory, const std::string& entryName,
                                                      TAudioInfo& analyser)
{
    const std::string path = directory + entryName;
    const std::optional<TTrailerBytes> bytes = OldNameStampBytes(analyser.GetTag(), entryName, *codePage_);
    if (!bytes) {
        // Nothing to write; the move still must take the file that was read.
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || TFileIdentity::Of(status) != analyser.Identity)
            throw Exception(kFileChanged);
        return std::nullopt;
    }
    // Written through the descriptor whose file was confirmed: another file
    // moved into the name meanwhile gets nothing.
    TFileStream file(path, TFileStream::Mode::ReadWrite);
    if (TFileIdentity::Of(file.Status()) != analyser.Identity)
        throw Exception(kFileChanged);
    // A FUSE driver may land a write off its place: there the stamp is read
    // back from the file system itself. Asked once per device.
    if (analyser.Identity.Device != readBackDevice_) {
        readBackDevice_ = analyser.Identity.Device;
        readBack_ = IsFuseFileSystem(path);
    }
    return std::optional<TTrailerStamp>(std::in_place, path, file, *bytes, readBack_);
}

void TRenameRun::AddResultRow(RowKind kind, const std::string& origLoc, const std::string& origName,
                              const std::string& newLoc, const std::string& newName, const std::string& note,
                              const std::string& targetPath)
{
    CountRow(kind, origLoc, origName, note);
    if (record_ && (kind == RowKind::Failure || kind == RowKind::MoveFailed))
        RecordFailure(origLoc + origName, newName);
    view_.SetCell(kOrigLocColumn, NextRow, origLoc);
    view_.SetCell(kOrigNameColumn, NextRow, origName);
    if (kind != RowKind::NoName)
        view_.SetCell(kNewLocColumn, NextRow, newLoc);
    view_.SetCell(kNewNameColumn, NextRow, newName);
    view_.SetRowCount(NextRow + 1);
    if (kind != RowKind::Failure) {
        // Scroll so that the new row is the last one fully visible.
        const int visible = view_.VisibleRowCount();
        if (visible < NextRow)
            view_.SetTopRow(NextRow - visible + 1);
    }
    if (!note.empty())
        view_.SetRowNote(NextRow, note);
    if (!targetPath.empty())
        view_.SetRowTarget(NextRow, targetPath);
    view_.RowWritten(NextRow, kind);
    ++NextRow;
}

void TRenameRun::RecordFailure(const std::string& path, const std::string& error)
{
    // A broken journal takes no more lines; its failure is the row's own.
    if (record_->Broken())
        return;
    if (journalId_ != 0)
        record_->Failed(journalId_, error);
    else
        record_->EntryFailed(path, error);
}

void TRenameRun::CountRow(RowKind kind, const std::string& origLoc, const std::string& origName,
                          const std::string& note)
{
    const bool secondRow = lastRowBuilt_ && kind != RowKind::Built && kind != RowKind::NoName
                           && origName == lastBuiltName_ && origLoc == lastBuiltLoc_;
    lastRowBuilt_ = kind == RowKind::Built;
    if (secondRow) {
        // The file was counted as renamed by its built row; it failed after all.
        if (lastRowRenamed_)
            --Counts.Renamed;
        ++Counts.Failed;
        return;
    }
    ++Counts.Files;
    if (!note.empty())
        ++Counts.WithNotes;
    if (kind == RowKind::Built) {
        // A file with a clash note keeps its name: it is already its new one,
        // or that is taken.
        lastRowRenamed_ = note.empty() || note == kLettersDropped;
        if (lastRowRenamed_)
            ++Counts.Renamed;
        lastBuiltLoc_ = origLoc;
        lastBuiltName_ = origName;
    } else if (kind == RowKind::MoveFailed || kind == RowKind::Failure) {
        ++Counts.Failed;
    }
}

} // namespace sonvira
