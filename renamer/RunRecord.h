#pragma once

#include "renamer/RunJournal.h"

#include <string>
#include <unordered_set>

namespace sonvira {

// The journal of one rename run, fed by the run's per-file steps with small
// calls: each file and each directory level it needs are recorded ahead and
// put on the disk (one sync for several files) before any of them changes.
class TRunRecord {
public:
    // Creates the journal; raises when it cannot.
    TRunRecord(const std::string& directory, int method, const std::string& moveTo);

    // A file about to be stamped (with stamp, unless it keeps its stamp) and
    // moved to target; the missing levels of target's directory are recorded
    // too. Returns the id for the calls below.
    // before: the file as it was analysed; the stamp confirms it is still so.
    int64_t AddFile(const std::string& source, const std::string& target, const TFileIdentity& before,
                    const std::optional<TTrailerBytes>& stamp);
    // Puts what was recorded on the disk.
    void Sync() { writer_.Sync(); }
    void Stamped(int64_t id, const std::string& source);
    void Moved(int64_t id, const std::string& target);
    void Failed(int64_t id, const std::string& error) { writer_.AddFailed(id, error); }

private:
    TJournalWriter writer_;
    std::unordered_set<std::string> knownDirectories_; // existing or recorded
};

} // namespace sonvira
