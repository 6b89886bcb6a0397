#pragma once

#include "platform/Errors.h"
#include "platform/FileIdentity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sonvira {

// The bytes at the end of a file that an ID3v1 trailer takes.
inline constexpr int64_t kTrailerByteCount = 128;
using TTrailerBytes = std::array<uint8_t, kTrailerByteCount>;

// The last kTrailerByteCount bytes of the file at path; none when it is
// shorter. Raises what opening or reading it raises.
std::optional<TTrailerBytes> ReadTrailerBytes(const std::string& path);

// The levels of directory that do not exist, outermost first: what making
// it with its parents creates.
std::vector<std::string> MissingLevels(const std::string& directory);

// The first line of a journal.
struct TJournalHeader {
    std::string Kind;    // "run" or "undo"
    std::string Version; // of the program that wrote it
    std::string Start;   // UTC, "2026-12-17T05:44:57.123456Z"
    int64_t Pid = 0;
    std::string Directory; // a run's start directory
    int Method = -1;       // a run's rename method
    std::string Pattern;   // a pattern run's naming pattern (its method is -1)
    std::string MoveTo;    // a run's move-to directory
    std::string Undoes;    // an undo's run journal
};

// What the journal knows of one file of a run, in the order it learnt it.
struct TJournalFile {
    int64_t Id = 0;
    // Before the stamp: where the file was and where it goes, what it was,
    // the trailer bytes the stamp writes over (none when it appends) and the
    // stamp itself (none when the file keeps its stamp and is not written).
    std::string OldPath;
    std::string NewPath;
    TFileIdentity Before;
    std::optional<TTrailerBytes> OldTrailer;
    std::optional<TTrailerBytes> Stamp;
    // After the stamp: the file's size and time.
    bool Stamped = false;
    int64_t StampedSize = 0;
    int64_t StampedModifiedNs = 0;
    // After the move: where it ended up, or why it did not move.
    enum class TOutcome { Unknown, Moved, Failed } Outcome = TOutcome::Unknown;
    uint64_t MovedDevice = 0;
    uint64_t MovedInode = 0;
    std::string Error;
    // A companion file (cover art, a cue sheet, lyrics) that followed its
    // album: moved, never stamped.
    bool Companion = false;
};

// A file removed with an emptied folder, its bytes kept beside the journal.
struct TJournalJunk {
    std::string Name; // in the folder
    std::string Kept; // the name of its copy in KeptDirectory(journal)
};

// A folder the run emptied of music and removed, as it was.
struct TJournalRemovedFolder {
    std::string Path; // without a delimiter at its end
    uint32_t Mode = 0; // its permission bits
    uint32_t Uid = 0;
    uint32_t Gid = 0;
    std::vector<TJournalJunk> Junk;
};

// A failure row of an entry that is no file of the journal: a file that
// could not be read, a directory that could not be listed.
struct TJournalEntryFailure {
    std::string Path;
    std::string Error;
};

// A journal as read back.
struct TJournal {
    std::string Path;
    TJournalHeader Header;
    std::vector<std::string> CreatedDirectories; // in the order they were made
    std::vector<TJournalFile> Files;             // in the order of the run
    std::vector<TJournalEntryFailure> EntryFailures;
    std::vector<TJournalRemovedFolder> RemovedFolders; // in the order they were removed
};

// Where the bytes of the files removed with a run's folders are kept until
// its journal is pruned: a folder beside the journal, named after it, with
// its path delimiter.
std::string KeptDirectory(const std::string& journalPath);

// The run's failed rows: its files that failed and its other entries' failures.
int64_t FailedCount(const TJournal& journal);

// Where journals are kept: $XDG_STATE_HOME/Quorvel/Sonvira/runs/ (default
// ~/.local/state), with its path delimiter.
std::string JournalDirectory();
// The journals there, oldest first (their names begin with the start time).
std::vector<std::string> ListJournals();
// Whether the journal's run or undo is still going on: its process holds a
// lock on it from its first line to its end.
bool JournalInUse(const std::string& path);
// A journal that holds no whole line: its process was stopped before its
// first line reached the disk, and it changes nothing before that.
class EEmptyJournal : public Exception {
public:
    using Exception::Exception;
};

// Reads a journal. A last line cut short by a crash is left out; a journal
// left with no line raises EEmptyJournal; any other damage raises an
// Exception that names the journal and the line.
TJournal ReadJournal(const std::string& path);

// Writes one journal: a new file, created exclusively in JournalDirectory()
// and named by the start time and process id, as JSON Lines. Paths and
// trailer bytes are stored as hexadecimal text, so every byte comes back
// exactly. The lines are kept in memory as they come; Sync() writes them in
// one write and puts them on the disk, and the caller syncs before the step
// a line describes (the lines after a step wait for the next sync, or for the
// end). Failures raise an Exception with the journal's path and the system's
// text; after a failed write or sync every later line and sync fails too.
class TJournalWriter {
public:
    // Writes and syncs the header; Version, Start and Pid are filled in here.
    explicit TJournalWriter(TJournalHeader header);
    ~TJournalWriter();
    TJournalWriter(const TJournalWriter&) = delete;
    TJournalWriter& operator=(const TJournalWriter&) = delete;

    const std::string& Path() const { return path_; }

    // A directory level about to be created.
    void AddDirectory(const std::string& path);
    // A file about to be stamped and moved; returns its id for the lines after.
    int64_t AddFile(const std::string& oldPath, const std::string& newPath, const TFileIdentity& before,
                    const std::optional<TTrailerBytes>& oldTrailer, const std::optional<TTrailerBytes>& stamp);
    // A companion file about to be moved; returns its id as AddFile does.
    int64_t AddCompanion(const std::string& oldPath, const std::string& newPath, const TFileIdentity& before);
    // A folder about to be removed, with the files that go with it (their
    // copies already kept).
    void AddRemovedFolder(const TJournalRemovedFolder& folder);
    void AddStamped(int64_t id, const TFileIdentity& after);
    void AddMoved(int64_t id, const TFileIdentity& after);
    void AddFailed(int64_t id, const std::string& error);
    // The failure of an entry that is no file of the journal.
    void AddEntryFailed(const std::string& path, const std::string& error);
    // Whether a failed write or sync ended the journal: every line fails.
    bool Broken() const { return broken_; }
    // Writes the lines kept since the last sync, then fdatasync, when
    // anything was written since the last one.
    void Sync();

private:
    void AddLine(const std::string& line);
    // Writes lines whole; the system's error number when it cannot, else 0.
    int WriteAll(const std::string& lines);
    [[noreturn]] void Break(int error);
    [[noreturn]] void Fail(int error) const;

    std::string path_;
    int fd_ = -1;
    int64_t nextId_ = 1;
    std::string pending_; // lines not yet written
    bool unsynced_ = false;
    bool broken_ = false;
    int brokenBy_ = 0;
};

} // namespace sonvira
