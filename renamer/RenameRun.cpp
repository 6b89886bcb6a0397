#include "renamer/RenameRun.h"

#include "audio/ReadAhead.h"
#include "formats/AudioFormats.h"
#include "formats/FormatReader.h"
#include "platform/Directory.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "naming/CodePageJudge.h"
#include "naming/FileFields.h"
#include "naming/NamePattern.h"
#include "renamer/DroppedLetters.h"
#include "naming/NameBuilder.h"
#include "renamer/TidyUp.h"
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

constexpr char kDirPartDelimiter = '\\';

constexpr const char* kProcessingDirectory = "Processing Directory: ";
constexpr const char* kUnableToLocateDirectory = "Unable to Locate Directory";
constexpr const char* kNoTagInformation = "No Tag Information";
constexpr const char* kErrorCell = "Error";
constexpr const char* kErrorMovingCell = "Error Moving";
constexpr const char* kSkippedCell = "Skipped";
constexpr const char* kSymbolicLink = "Symbolic link";
constexpr const char* kNotARegularFile = "Not a regular file";
constexpr const char* kNotAnAudioFile = "Not an audio file";
constexpr const char* kFileChanged = "File changed since it was read";
constexpr const char* kChangedSinceTestRun = "Changed since the test run";
constexpr const char* kThroughLinkedFolder = "A folder of its path is a symbolic link";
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

// The directory part that a folder below the move-to directory stands for
// (folder ends with its delimiter).
std::string DirPartOfPath(std::string folder)
{
    folder.pop_back();
    std::replace(folder.begin(), folder.end(), kPathDelimiter, kDirPartDelimiter);
    return folder;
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

// Raises when the file at path is no longer the one read (another program
// replaced or changed it meanwhile).
void ConfirmUnchanged(const std::string& path, const TFileIdentity& identity)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || TFileIdentity::Of(status) != identity)
        throw Exception(kFileChanged);
}

// The kind of the entry at path, a link not followed; none when there is none.
std::optional<TEntryKind> EntryKindOf(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (S_ISREG(status.st_mode))
        return TEntryKind::File;
    if (S_ISLNK(status.st_mode))
        return TEntryKind::Link;
    return S_ISDIR(status.st_mode) ? TEntryKind::Directory : TEntryKind::Other;
}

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
    rowsNotStamped_ = false;
}

template <typename Fn>
void TRenameRun::RunFramed(Fn fn)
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
        // A plan is applied with the default code page; a walk sets its own.
        codePages_.clear();
        codePage_ = CodePageNamed(std::string(kWindows1252Name));
        fn();
    } catch (...) {
        FinishRun();
        throw;
    }
    FinishRun();
}

void TRenameRun::Button1Click()
{
    RunFramed([this] {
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
            if (inputs_.TidyUp && moves)
                tidy_ = std::make_unique<TTidyUp>(*this, root);
            readAhead_ = std::make_unique<TReadAhead>(
                [upcoming = TWalkAhead(root, inputs_.Filter, inputs_.ProcessSubDirectories,
                                       inputs_.AllAudioFormats)]() mutable {
                    return upcoming.Next();
                });
            WalkTree(root);
        } else {
            view_.ShowError(kUnableToLocateDirectory);
        }
    });
}

void TRenameRun::ApplyPlan(const TRunPlan& plan)
{
    RunFramed([this, &plan] {
        inputs_.Directory = plan.Directory;
        inputs_.MoveTo = plan.MoveTo;
        inputs_.RenameMethodIndex = plan.Method;
        inputs_.Pattern = plan.Pattern;
        // The old name is stamped in the code page the user chose, as a
        // walk's is; a folder is judged only while it is walked.
        if (inputs_.LegacyEncoding != kAutomaticEncoding)
            codePage_ = CodePageNamed(inputs_.LegacyEncoding);
        planPaths_ = TPathsFromRoot();
        if (inputs_.ReallyConvertNames && inputs_.WriteJournal)
            record_ = std::make_unique<TRunRecord>(plan.Directory, plan.Method, plan.Pattern, plan.MoveTo);
        int counter = 0;
        std::string directory;
        for (const TPlannedFile& planned : plan.Files) {
            if (view_.StopProcessing() || view_.RowsUnwritable()) {
                Stopped = true;
                break;
            }
            if (std::string folder = ExtractFilePath(planned.OldPath); folder != directory) {
                directory = std::move(folder);
                view_.SetStatusText(kProcessingDirectory + directory);
            }
            if (++counter > kEntriesBetweenEvents) {
                counter = 0;
                view_.ProcessMessages();
            }
            HandlePlannedFile(planned);
        }
        if (record_)
            ProcessPending();
    });
}

void TRenameRun::HandlePlannedFile(const TPlannedFile& planned)
{
    const std::string directory = ExtractFilePath(planned.OldPath);
    const std::string entryName = planned.OldPath.substr(directory.size());
    RowKind refusedKind = RowKind::Failure;
    std::string refusal;
    try {
        // As in a walk, a link is neither followed nor renamed.
        const std::optional<TEntryKind> kind = EntryKindOf(planned.OldPath);
        if (kind && *kind != TEntryKind::File) {
            refusedKind = RowKind::Skipped;
            refusal = *kind == TEntryKind::Link ? kSymbolicLink : kNotARegularFile;
        } else if (planPaths_.Of(planned.OldPath) != planned.OldPath ||
                   planPaths_.Of(planned.NewPath) != planned.NewPath) {
            // A folder swapped for a link since the test run would lead the
            // file or its target out of the plan's folders.
            refusal = kThroughLinkedFolder;
        } else if (record_) {
            QueueFile(directory, entryName, nullptr, &planned);
            return;
        } else {
            TFetchedFile file = FetchFile(planned.OldPath, TReadAhead::kMaxHead);
            TAudioInfo analyser;
            analyser.LoadFromFetched(file);
            ProcessPlannedFile(planned, {&analyser, nullptr});
            return;
        }
    } catch (const std::exception& failure) {
        refusal = failure.what();
    }
    // The rows keep the plan's order: the files waiting for their steps
    // come first.
    if (record_ && !pending_.empty())
        ProcessPending();
    AddResultRow(refusedKind, directory, entryName, refusedKind == RowKind::Skipped ? kSkippedCell : kErrorCell,
                 refusal);
}

void TRenameRun::ProcessPlannedFile(const TPlannedFile& planned, TRunFile file)
{
    if (file.Identity() != planned.Identity)
        throw Exception(kChangedSinceTestRun);
    const std::string directory = ExtractFilePath(planned.OldPath);
    const std::string targetFolder = ExtractFilePath(planned.NewPath);
    const std::string newName = planned.NewPath.substr(targetFolder.size());
    const bool moves = targetFolder != directory;
    // A move into the move-to directory shows its levels as a directory part
    // does; elsewhere the whole folder.
    std::string newLoc;
    if (moves) {
        const std::string moveTo = IncludeTrailingPathDelimiter(inputs_.MoveTo);
        newLoc = !inputs_.MoveTo.empty() && targetFolder.starts_with(moveTo)
                     ? DirPartOfPath(targetFolder.substr(moveTo.size()))
                     : targetFolder;
    }
    RenameBuilt(directory, planned.OldPath.substr(directory.size()), newLoc,
                newName.substr(0, newName.size() - LowerCaseExtension(newName).size()), planned.NewPath, moves, {}, file,
                nullptr);
}

void TRenameRun::WalkTree(const std::string& root)
{
    // A rename run writes its journal before it changes anything.
    if (inputs_.ReallyConvertNames && inputs_.WriteJournal)
        record_ = std::make_unique<TRunRecord>(inputs_.Directory, inputs_.RenameMethodIndex, inputs_.Pattern,
                                               inputs_.MoveTo);
    WalkDirectory(root);
    if (record_)
        ProcessPending();
    // A stopped run changes nothing more.
    if (tidy_ && !Stopped)
        tidy_->Finish();
}

void TRenameRun::FinishRun(bool testRun)
{
    analysedAhead_.clear();
    readAhead_.reset();
    pending_.clear();
    record_.reset();
    const bool tidied = tidy_ != nullptr;
    tidy_.reset();
    std::string status = EndStatusText(Counts, testRun, Stopped, tidied);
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
        ListForWalk(opened, inputs_.Filter, inputs_.ProcessSubDirectories, names.get(), filterPassedOverDirectory_,
                    inputs_.AllAudioFormats);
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
    rowsNotStamped_ = false;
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
    if (!RunTakesFile(entry.Name, inputs_.AllAudioFormats))
        return;
    const TContainer container = ContainerOf(entry.Name);
    rowsNotStamped_ = container != TContainer::Mp3;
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
    const std::string path = directory + entry.Name;
    if (container != TContainer::Mp3) {
        TFetchedFile file = readAhead_ ? readAhead_->Take(path) : FetchFile(path, TReadAhead::kMaxHead);
        const TFormatFile read = ReadFetchedFormatFile(file, container, entry.Name);
        if (readAhead_)
            readAhead_->Release(std::move(file));
        ProcessFile(directory, entry.Name, MethodPatternOf(inputs_), {nullptr, &read}, listing);
        return;
    }
    TAnalysedFile file = Analyse(path);
    if (readAhead_)
        readAhead_->Release(std::move(file.Fetched));
    ProcessFile(directory, entry.Name, MethodPatternOf(inputs_), {file.Analyser.get(), nullptr}, listing);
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

void TRenameRun::QueueFile(const std::string& directory, const std::string& entryName, const TListing& listing,
                           const TPlannedFile* planned)
{
    TPendingFile file{directory, entryName, nullptr, nullptr, {}, 0, listing, planned, codePage_};
    try {
        const std::string path = directory + entryName;
        const TContainer container = ContainerOf(entryName);
        TFetchedFile fetched;
        if (container == TContainer::Mp3) {
            TAnalysedFile analysed = Analyse(path);
            file.Analyser = std::move(analysed.Analyser);
            fetched = std::move(analysed.Fetched);
        } else {
            fetched = readAhead_ ? readAhead_->Take(path) : FetchFile(path, TReadAhead::kMaxHead);
            file.Other = std::make_unique<TFormatFile>(ReadFetchedFormatFile(fetched, container, entryName));
        }
        const TRunFile read{file.Analyser.get(), file.Other.get()};
        std::string target;
        if (planned) {
            // A file that changed since the test run is not journalled.
            if (read.Identity() != planned->Identity)
                throw Exception(kChangedSinceTestRun);
            target = planned->NewPath;
        } else if (read.Other == nullptr || !read.Other->HasVideo) {
            // A video is skipped by its row, never journalled.
            const NameParts parts = PartsFor(MethodPatternOf(inputs_), directory, entryName, read, nullptr, listing);
            if (!parts.NamePart.empty())
                target = TargetPath(directory, entryName, parts);
        }
        if (!target.empty())
            file.JournalId =
                record_->AddFile(path, target, fetched, read.Identity(),
                                 read.Mp3 != nullptr ? OldNameStampBytes(read.Mp3->GetTag(), entryName, *codePage_)
                                                     : std::nullopt);
        if (readAhead_)
            readAhead_->Release(std::move(fetched));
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
        rowsNotStamped_ = ContainerOf(file.EntryName) != TContainer::Mp3;
        codePage_ = file.CodePage;
        try {
            if (!journalFailure.empty() || !file.Failure.empty())
                throw Exception(file.Failure.empty() ? journalFailure : file.Failure);
            const TRunFile read{file.Analyser.get(), file.Other.get()};
            if (file.Planned)
                ProcessPlannedFile(*file.Planned, read);
            else
                ProcessFile(file.Directory, file.EntryName, MethodPatternOf(inputs_), read, file.Listing);
        } catch (const std::exception& failure) {
            AddResultRow(RowKind::Failure, file.Directory, file.EntryName, kErrorCell, failure.what());
        }
    }
    journalId_ = 0;
    rowsNotStamped_ = false;
    codePage_ = walking;
    pending_.clear();
}

NameParts TRenameRun::PartsFor(std::string_view pattern, const std::string& directory, const std::string& entryName,
                               TRunFile file, bool* lettersDropped, const TListing& listing)
{
    NameParts parts;
    if (file.Other != nullptr) {
        // The other formats' UTF-8 texts become the same single-byte merged
        // tag as an MP3 file's, so that a mixed album gets one folder.
        const TFileFields& fields = file.Other->Fields;
        if (namePattern_) {
            parts = namePattern_->Build(fields, inputs_.KeepAllLetters);
        } else if (inputs_.KeepAllLetters) {
            parts = BuildUnicodeNameParts(pattern, UnicodeTextsOf(fields));
        } else {
            const TID3v1Tag tag = MergedTagOf(fields);
            if (lettersDropped != nullptr)
                *lettersDropped = NameDropsLetters(pattern, tag, UnicodeTextsOf(fields));
            parts = BuildNameParts(pattern, tag);
        }
    } else if (namePattern_) {
        parts = namePattern_->Build(FileFieldsOf(*file.Mp3, entryName, *codePage_), inputs_.KeepAllLetters);
    } else if (inputs_.KeepAllLetters) {
        parts = BuildUnicodeNameParts(pattern, UnicodeTextsOf(*file.Mp3, *codePage_));
    } else if (codePage_->IsWindows1252()) {
        const TID3v1Tag& tag = file.Mp3->GetTag();
        if (lettersDropped != nullptr)
            *lettersDropped = NameDropsLetters(pattern, tag, *file.Mp3);
        parts = BuildNameParts(pattern, tag);
    } else {
        // Names in another code page read the texts in it, once for the name
        // and what it loses; the merged tag keeps the bytes that the stamp
        // writes back.
        const TRecodedTag recoded = SingleByteTagOf(*file.Mp3, *codePage_);
        if (lettersDropped != nullptr)
            *lettersDropped = NameDropsLetters(pattern, recoded.Tag, recoded.Texts);
        parts = BuildNameParts(pattern, recoded.Tag);
    }
    if (inputs_.NumberClashingNames && !parts.NamePart.empty()) {
        const std::string target = TargetPath(directory, entryName, parts);
        parts.NamePart = numbers_.NamePartFor(directory + entryName, ExtractFilePath(target), parts.NamePart,
                                              LowerCaseExtension(entryName), listing.get());
    }
    return parts;
}

std::string TRenameRun::TargetPath(const std::string& directory, const std::string& entryName,
                                   const NameParts& parts) const
{
    const std::string newName = parts.NamePart + LowerCaseExtension(entryName);
    if (parts.DirPart.empty())
        return directory + newName;
    return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(inputs_.MoveTo) + DirPartAsPath(parts.DirPart)) +
           newName;
}

void TRenameRun::ProcessFile(const std::string& directory, const std::string& entryName, std::string_view pattern,
                             TRunFile file, const TListing& listing)
{
    if (file.Other != nullptr && file.Other->HasVideo) {
        AddResultRow(RowKind::Skipped, directory, entryName, kSkippedCell, kNotAnAudioFile);
        return;
    }
    bool lettersDropped = false;
    const NameParts parts = PartsFor(pattern, directory, entryName, file, &lettersDropped, listing);
    const std::string lettersNote = lettersDropped ? kLettersDropped : "";
    if (parts.NamePart.empty()) {
        AddResultRow(RowKind::NoName, directory, entryName, "", kNoTagInformation, lettersNote);
        return;
    }
    RenameBuilt(directory, entryName, parts.DirPart, parts.NamePart, TargetPath(directory, entryName, parts),
                !parts.DirPart.empty(), lettersNote, file, listing.get());
}

void TRenameRun::RenameBuilt(const std::string& directory, const std::string& entryName, const std::string& newLoc,
                             const std::string& newName, const std::string& target, bool moves,
                             const std::string& otherNote, TRunFile file, const std::vector<std::string>* listing)
{
    const std::string note = notes_.NoteFor(directory + entryName, target, NextRow, listing);
    // A clash says more about what happens to the file than lost letters do.
    AddResultRow(RowKind::Built, directory, entryName, newLoc, newName, note.empty() ? otherNote : note, target);
    if (!inputs_.ReallyConvertNames) {
        // A test run tidies up as if each file without a clash note moved.
        if (tidy_ && moves && note.empty())
            tidy_->FileMoved(directory, entryName, target);
        view_.FilePlanned(NextRow - 1, {directory + entryName, target, file.Identity(), note.empty() ? otherNote : note});
        return;
    }
    if (note == TClashNotes::kUnchanged)
        return;
    // A taken target: neither stamped nor moved, nothing is ever replaced.
    if (TClashNotes::Clashes(note)) {
        AddResultRow(RowKind::MoveFailed, directory, entryName, kErrorMovingCell, SysErrorMessage(EEXIST));
        return;
    }
    RenameFile(directory, entryName, target, moves, file);
}

void TRenameRun::RenameFile(const std::string& directory, const std::string& entryName, const std::string& target,
                            bool moves, TRunFile file)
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
    // A file of another format gets no stamp; the move still must take the
    // file that was read.
    std::optional<TTrailerStamp> stamp;
    if (file.Mp3 != nullptr)
        stamp = StampOldName(directory, entryName, *file.Mp3);
    else
        ConfirmUnchanged(directory + entryName, file.Identity());
    const TFileIdentity stamped = stamp ? stamp->Stamped() : file.Identity();
    if (record_)
        record_->Stamped(journalId_, stamped);
    const std::string failure =
        TransferFile(directory, entryName, target, targetKind == TTargetKind::CaseVariant, moves, stamped);
    if (failure.empty()) {
        levels.Keep();
        if (tidy_ && moves)
            tidy_->FileMoved(directory, entryName, target);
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
        ConfirmUnchanged(path, analyser.Identity);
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
    CountRow(kind, origLoc, origName, note, targetPath);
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
    if (rowsNotStamped_)
        view_.SetRowNotStamped(NextRow);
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
                          const std::string& note, const std::string& targetPath)
{
    const bool firstRow = kind == RowKind::Built || kind == RowKind::NoName || kind == RowKind::Companion ||
                          kind == RowKind::RemovedFolder;
    const bool secondRow = lastRowBuilt_ && !firstRow && origName == lastBuiltName_ && origLoc == lastBuiltLoc_;
    lastRowBuilt_ = kind == RowKind::Built || kind == RowKind::Companion;
    if (secondRow) {
        // The file was counted as renamed (or a companion as moved) by its
        // first row; it failed after all.
        if (lastRowRenamed_)
            --(lastRowCompanion_ ? Counts.Companions : Counts.Renamed);
        ++Counts.Failed;
        return;
    }
    lastRowCompanion_ = kind == RowKind::Companion;
    if (kind == RowKind::Companion) {
        // A companion that stays has no target.
        lastRowRenamed_ = note.empty() && !targetPath.empty();
        if (lastRowRenamed_)
            ++Counts.Companions;
        if (!note.empty())
            ++Counts.WithNotes;
        lastBuiltLoc_ = origLoc;
        lastBuiltName_ = origName;
        return;
    }
    if (kind == RowKind::RemovedFolder) {
        ++Counts.RemovedFolders;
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
