#pragma once

#include "audio/FetchedFile.h"
#include "platform/Paths.h"
#include "renamer/RunJournal.h"

#include <string>
#include <unordered_set>

namespace sonvira {

// The journal of one rename run, fed by the run's per-file steps with small
// calls: each file and each directory level it needs are recorded ahead and
// put on the disk (one sync for several files) before any of them changes.
// Every path is recorded from the root, with the levels that exist resolved,
// so that the run can be undone from any working directory.
class TRunRecord {
public:
    // Creates the journal; raises when it cannot. A pattern run's method is
    // -1 and its pattern names the files.
    TRunRecord(const std::string& directory, int method, const std::string& pattern, const std::string& moveTo);

    // A file about to be stamped (with stamp, unless it keeps its stamp) and
    // moved to target; the missing levels of target's directory are recorded
    // too. Returns the id for the calls below.
    // fetched, before: the file's bytes and identity as they were analysed
    // (the stamp confirms it is still so); the old trailer is taken from
    // those bytes. Raises EReadError when its last bytes were not fetched.
    int64_t AddFile(const std::string& source, const std::string& target, const TFetchedFile& fetched,
                    const TFileIdentity& before, const std::optional<TTrailerBytes>& stamp);
    // A companion file about to be moved to target; returns its id.
    int64_t AddCompanion(const std::string& source, const std::string& target, const TFileIdentity& before)
    {
        return writer_.AddCompanion(Recorded(source), Recorded(target), before);
    }
    // A folder about to be removed (its path recorded from the root), with
    // the files removed with it, their copies already kept.
    void AddRemovedFolder(TJournalRemovedFolder folder);
    // Where the copies of those files are kept.
    std::string KeptDirectory() const { return sonvira::KeptDirectory(writer_.Path()); }
    // Puts what was recorded on the disk.
    void Sync() { writer_.Sync(); }
    // The file's identity after its stamp, and after its move.
    void Stamped(int64_t id, const TFileIdentity& after) { writer_.AddStamped(id, after); }
    void Moved(int64_t id, const TFileIdentity& after) { writer_.AddMoved(id, after); }
    void Failed(int64_t id, const std::string& error) { writer_.AddFailed(id, error); }
    // A failure row of an entry that is no file of the journal.
    void EntryFailed(const std::string& path, const std::string& error) { writer_.AddEntryFailed(path, error); }
    bool Broken() const { return writer_.Broken(); }

private:
    // path as recorded: its directory from the root, then its name.
    std::string Recorded(const std::string& path);

    TJournalWriter writer_;
    TPathsFromRoot recorded_;
    std::unordered_set<std::string> knownDirectories_; // existing or recorded
};

} // namespace sonvira
