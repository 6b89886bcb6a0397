#pragma once

#include "audio/AudioInfo.h"
#include "audio/FetchedFile.h"
#include "formats/FormatReader.h"
#include "naming/CodePage.h"
#include "naming/CodePageJudge.h"
#include "platform/Paths.h"
#include "renamer/ClashNotes.h"
#include "renamer/ClashNumbers.h"
#include "renamer/RunRecord.h"
#include "renamer/RunCounts.h"
#include "renamer/RunPlan.h"
#include "renamer/TrailerStamp.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sonvira {

class TDirectory;
struct NameParts;
struct TDirEntry;
class TReadAhead;
class TNamePattern;
class TTidyUp;

// The kinds of result row. Skipped: a symbolic link or another entry that is
// not a regular file, named like an .mp3 file; never opened, and no failure.
// Companion: a file that follows its album or track when the run tidies up
// (or stays, and says why); RemovedFolder: a folder the run emptied and removed.
enum class RowKind { Built, NoName, MoveFailed, Failure, Skipped, Companion, RemovedFolder };

// The titles of the results table's columns, its fixed header row.
inline constexpr std::array<const char*, 4> kResultColumnTitles{"Orig Loc", "Orig Name", "New Loc", "New Name"};

// The window's inputs to a run. The run takes them once when it starts, so
// nothing the user changes while it runs (ticking "Really Convert Names",
// picking another method) alters what it does.
struct TRunInputs {
    std::string Directory;              // edDirectory
    std::string Filter;                 // edFilter
    int RenameMethodIndex = -1;         // cbRenameMethod; -1 when nothing is selected
    std::string MoveTo;                 // Edit3
    bool ReallyConvertNames = false;    // CheckBox1
    bool ProcessSubDirectories = false; // CheckBox2
    bool KeepAllLetters = false;        // cbKeepAllLetters: names from the full Unicode texts
    // A rename run writes its journal; only the command line's --no-journal
    // turns it off (the run then cannot be undone).
    bool WriteJournal = true;
    // A naming pattern written by the user; when it is not empty it names
    // the files instead of the method.
    std::string Pattern{};
    // A file whose name is taken gets the first free " (2)", " (3)", ...
    // before its extension instead of a clash note and a move-failed row.
    bool NumberClashingNames = false;
    // "Tidy Up": with a method or pattern that moves files, companion files
    // follow their album and the emptied folders go.
    bool TidyUp = false;
    // FLAC, Ogg Vorbis, Opus and MP4 files are named beside MP3 files; they
    // get no stamp (their journal keeps their old names).
    bool AllAudioFormats = false;
    // The code page of single-byte tag texts: "windows-1252", "auto" (judged
    // per folder from all its files' texts) or a name of kLegacyCodePages.
    std::string LegacyEncoding{kWindows1252Name};
};

// What the run needs of the window: its inputs, its start and stop controls,
// the results table, the status text, the error box and the handling of
// pending events. The window, the command line and the tests each implement
// it.
class IRunView {
public:
    virtual ~IRunView() = default;

    virtual TRunInputs RunInputs() = 0;
    virtual bool StopProcessing() = 0; // CheckBox3, read before every entry

    virtual void SetStartEnabled(bool enabled) = 0; // Button1
    virtual void SetStopEnabled(bool enabled) = 0;  // CheckBox3
    virtual void SetStopTicked(bool ticked) = 0;    // CheckBox3

    // The results table (RenameGrid): row 0 is the fixed header row.
    virtual void SetColCount(int count) = 0;
    virtual void SetRowCount(int count) = 0;
    virtual void SetFixedRows(int count) = 0;
    virtual void SetCell(int column, int row, const std::string& text) = 0;
    virtual int VisibleRowCount() = 0; // scrollable rows fully visible
    virtual void SetTopRow(int row) = 0;
    // Called once a result row's cells and the row count are written; front
    // ends that print rows as they come use it.
    virtual void RowWritten(int row, RowKind kind)
    {
        (void)row;
        (void)kind;
    }
    // A row's note ("target-exists", "same-as-row-N", "unchanged",
    // "letters-dropped"), given before RowWritten for rows that have one.
    virtual void SetRowNote(int row, const std::string& note)
    {
        (void)row;
        (void)note;
    }
    // Given before RowWritten for the rows of a file that gets no stamp (a
    // format beyond MP3).
    virtual void SetRowNotStamped(int row) { (void)row; }
    // A built row's full target path ("/" between all its levels), given
    // before RowWritten.
    virtual void SetRowTarget(int row, const std::string& targetPath)
    {
        (void)row;
        (void)targetPath;
    }

    // In a test run, after each built row: the file's part of a plan (paths
    // as the run names them, relative where its directory is) and its note.
    virtual void FilePlanned(int row, TPlannedFile file)
    {
        (void)row;
        (void)file;
    }

    // Whether the rows can no longer be shown (the command line's standard
    // output failed): the run then stops before its next file, also one
    // analysed ahead whose entry the walk has passed.
    virtual bool RowsUnwritable() { return false; }

    virtual void SetStatusText(const std::string& text) = 0; // sbPanel
    virtual void ShowError(const std::string& message) = 0;  // error box with OK
    virtual void ProcessMessages() = 0;                      // handle pending events
};

// A file the run names, as read: an analysed MP3 file, or a file of another
// format (FLAC, Ogg, MP4) that gets no stamp.
struct TRunFile {
    TAudioInfo* Mp3 = nullptr;
    const TFormatFile* Other = nullptr;

    const TFileIdentity& Identity() const { return Mp3 != nullptr ? Mp3->Identity : Other->Identity; }
};

// The rename run over a directory tree. It holds the run's only state, the
// index of the next result row.
class TRenameRun {
public:
    explicit TRenameRun(IRunView& view);
    ~TRenameRun();

    // The whole run, from resetting the table to the end-status line.
    void Button1Click();
    // Applies a plan instead of walking: each of its files in the plan's
    // order gets the rows and, in rename mode, the steps a rename run gives
    // it (journal, stamp, move, undo), but only while it is still the file
    // the plan names: a file that changed since, a link, or a path through a
    // linked folder gets a row and is left alone. The view's inputs give the
    // mode, whether a journal is written and the code page of the stamps
    // (Windows-1252 in Automatic); the plan gives the rest.
    void ApplyPlan(const TRunPlan& plan);
    // Walks one directory; the path ends with the path delimiter. A directory
    // that cannot be listed gets a failure row.
    void WalkDirectory(const std::string& directory);
    // The sorted names of a directory as the walk listed it, shared by its
    // files until their steps are taken.
    using TListing = std::shared_ptr<const std::vector<std::string>>;

    // Names, reports and, in rename mode, stamps (an MP3 file) and moves one
    // file; listing is its directory's.
    void ProcessFile(const std::string& directory, const std::string& entryName,
                     std::string_view pattern, TRunFile file, const TListing& listing);
    // Writes "OLD:" and the entry name into the file's ID3v1 comment, once it
    // has confirmed that the file is still the one analysed. Returns the
    // stamp, which can be taken back; none when the file keeps its stamp.
    std::optional<TTrailerStamp> StampOldName(const std::string& directory, const std::string& entryName,
                                              TAudioInfo& analyser);
    // Writes one row at NextRow; a no-name row leaves "New Loc" unwritten and
    // a failure row does not scroll the table. targetPath is a built row's.
    void AddResultRow(RowKind kind, const std::string& origLoc, const std::string& origName,
                      const std::string& newLoc, const std::string& newName, const std::string& note = {},
                      const std::string& targetPath = {});

    // Empties the table and writes its header row; NextRow starts at 1 and
    // the counts at 0.
    void ResetTable();
    // The end of every run, also of one that a failure cut short: the
    // end-status line, start enabled, stop disabled and unticked.
    void FinishRun() { FinishRun(!inputs_.ReallyConvertNames); }
    void FinishRun(bool testRun);

    int32_t NextRow = 1;
    // What the run has done so far; the window shows it while the run goes on.
    TRunCounts Counts;
    // Whether "Stop Processing" ended the run before its end.
    bool Stopped = false;

private:
    // Tidying up takes its steps and writes its rows as the run's.
    friend class TTidyUp;

    // A file analysed (or read) ahead of its steps in rename mode, or the
    // failure of its analysis.
    struct TPendingFile {
        std::string Directory;
        std::string EntryName;
        std::unique_ptr<TAudioInfo> Analyser;
        std::unique_ptr<TFormatFile> Other; // instead of Analyser, for a format beyond MP3
        std::string Failure;
        int64_t JournalId = 0;
        TListing Listing;
        const TPlannedFile* Planned = nullptr; // when a plan names the file and its target
        std::shared_ptr<const TCodePage> CodePage; // its folder's
    };
    // A file fetched and analysed, or what its analysis raised.
    struct TAnalysedFile {
        TFetchedFile Fetched;
        std::unique_ptr<TAudioInfo> Analyser;
        std::exception_ptr Failure;
    };

    // The file at path fetched and analysed: as judging its folder left it,
    // else now; raises what the analysis raised.
    TAnalysedFile Analyse(const std::string& path);
    // In Automatic, judges the code page of a folder from the legacy texts
    // of its first kJudgedFiles files, which it analyses for their steps.
    std::shared_ptr<const TCodePage> JudgeFolder(const std::string& directory, const std::vector<TDirEntry>& entries);
    // The code page of name, opened once in a run.
    std::shared_ptr<const TCodePage> CodePageNamed(const std::string& name);
    // Walks the start directory root; in rename mode with a journal.
    void WalkTree(const std::string& root);
    void WalkDirectory(TDirectory& opened, const std::string& directory);
    // Walks a sub-directory or processes an .mp3 file; raises what fails.
    void HandleEntry(const TDirectory& opened, const std::string& directory, const TDirEntry& entry,
                     const TListing& listing);
    // In rename mode: analyses the file and records it in the journal; the
    // steps follow, in order, once kPendingFiles files wait or the walk ends.
    // planned, when given, names the target (the file must still be the one
    // planned).
    void QueueFile(const std::string& directory, const std::string& entryName, const TListing& listing,
                   const TPlannedFile* planned = nullptr);
    // One file of a plan: refused with a row, analysed and queued, or named
    // and reported at once.
    void HandlePlannedFile(const TPlannedFile& planned);
    // The row and, in rename mode, the steps of a planned file once analysed.
    void ProcessPlannedFile(const TPlannedFile& planned, TRunFile file);
    // Writes the built row of a file bound for target and, in rename mode,
    // takes its steps; otherNote is shown when there is no clash to note.
    void RenameBuilt(const std::string& directory, const std::string& entryName, const std::string& newLoc,
                     const std::string& newName, const std::string& target, bool moves, const std::string& otherNote,
                     TRunFile file, const std::vector<std::string>* listing);
    // Starts a run's table and controls, and ends the run however fn ends.
    template <typename Fn>
    void RunFramed(Fn fn);
    // Puts the journal's lines on the disk, then takes each waiting file's
    // steps and writes its rows.
    void ProcessPending();
    // The file's directory and name parts in the run's naming mode, from the
    // user's pattern when the run has one, numbered when its name is taken
    // and the run numbers clashing names; when lettersDropped is given, it
    // tells whether a single-byte name of a method lost letters (a name that
    // keeps all letters never does).
    NameParts PartsFor(std::string_view pattern, const std::string& directory, const std::string& entryName,
                       TRunFile file, bool* lettersDropped, const TListing& listing);
    // Where the file goes: its own directory, or the move-to directory and
    // the directory part; the new name keeps the entry's extension in lower
    // case.
    std::string TargetPath(const std::string& directory, const std::string& entryName, const NameParts& parts) const;

    // The steps of renaming one file to target, in this order, each taken
    // only when the ones before it succeeded: make the target directories,
    // confirm that the target name is free and that the run may write both
    // folders, confirm that the file is the one analysed and stamp it, move
    // it. A stamp whose move then fails is taken back, times included, before
    // the move-failed row. The directory levels made for a file that then
    // does not move are removed again while they are empty.
    void RenameFile(const std::string& directory, const std::string& entryName, const std::string& target,
                    bool moves, TRunFile file);
    // Renames (or, acrossFileSystems, moves) the entry to target, never
    // replacing anything; the system's text of the failure, or empty. A
    // caseVariant target
    // is the file's own name in other letter case; identity is the file's
    // before the move, for the journal.
    std::string TransferFile(const std::string& directory, const std::string& entryName, const std::string& target,
                             bool caseVariant, bool acrossFileSystems, const TFileIdentity& identity);
    // Puts a failure or move-failed row of a rename run in its journal: as
    // the outcome of the file whose steps are taken, else as an entry's.
    void RecordFailure(const std::string& path, const std::string& error);
    // Counts the row about to be written as a file, or as the second row of
    // the file whose built row came just before.
    void CountRow(RowKind kind, const std::string& origLoc, const std::string& origName, const std::string& note,
                  const std::string& targetPath);

    IRunView& view_;
    TRunInputs inputs_; // taken when the run starts
    // The file of the last row when that row was a built one, so that a
    // second row for it is known.
    bool lastRowBuilt_ = false;
    // Whether the rows being written are a file's that gets no stamp.
    bool rowsNotStamped_ = false;
    bool lastRowRenamed_ = false; // and counted as renamed
    bool lastRowCompanion_ = false; // the last row was a companion's
    std::string lastBuiltLoc_;
    std::string lastBuiltName_;
    // Fetches the files the walk comes to next while it runs; ends with the run.
    std::unique_ptr<TReadAhead> readAhead_;
    TClashNotes notes_;
    std::unique_ptr<TNamePattern> namePattern_; // the user's pattern, parsed when the run starts
    TClashNumbers numbers_;
    std::unique_ptr<TRunRecord> record_; // a rename run's journal
    std::unique_ptr<TTidyUp> tidy_;      // when the run tidies up
    // Whether the filter kept out a directory the walk would have entered.
    bool filterPassedOverDirectory_ = false;
    std::vector<TPendingFile> pending_;
    // The code page the user chose; none in Automatic.
    std::shared_ptr<const TCodePage> chosenCodePage_;
    // The code page of the folder whose files are named now.
    std::shared_ptr<const TCodePage> codePage_;
    std::unordered_map<std::string, std::shared_ptr<const TCodePage>> codePages_;
    std::unique_ptr<TCodePageJudge> judge_; // in Automatic
    // Files analysed while their folder was judged, by path, until their steps.
    std::unordered_map<std::string, TAnalysedFile> analysedAhead_;
    int64_t journalId_ = 0; // of the file whose steps are taken
    // The source and target folders last found writable; asked again only
    // for another folder.
    std::array<std::string, 2> writableFolders_;
    // A plan's paths as resolved, to find levels that are links.
    TPathsFromRoot planPaths_;
    // Whether stamps on the device last stamped are read back.
    std::optional<dev_t> readBackDevice_;
    bool readBack_ = false;
};

} // namespace sonvira
