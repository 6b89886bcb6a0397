/*
 * Builds a run journal's header and turns a run's per-file steps into writer lines, with paths
 * recorded from the root. Before a file's line it records the directory levels its target still
 * lacks. It also takes the trailer the stamp will overwrite from the bytes already fetched.
 */
#include "renamer/RunRecord.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <cstring>

namespace sonvira {

namespace {

constexpr std::string_view kTrailerMarker = "TAG";

TJournalHeader RunHeader(const std::string& directory, int method, const std::string& pattern,
                         const std::string& moveTo)
{
    TJournalHeader header;
    header.Kind = "run";
    header.Directory = FromRoot(directory);
    header.Method = method;
    header.Pattern = pattern;
    header.MoveTo = FromRoot(moveTo);
    return header;
}

} // namespace

TRunRecord::TRunRecord(const std::string& directory, int method, const std::string& pattern,
                       const std::string& moveTo)
    : writer_(RunHeader(directory, method, pattern, moveTo))
{
}

int64_t TRunRecord::AddFile(const std::string& source, const std::string& target, const TFetchedFile& fetched,
                            const TFileIdentity& before, const std::optional<TTrailerBytes>& stamp)
{
    const std::string recordedTarget = Recorded(target);
    const std::string directory = ExtractFilePath(recordedTarget);
    // Levels are recorded before they are made, so asking MissingLevels again for the same
    // directory would record them a second time; the set asks once per directory.
    if (!knownDirectories_.contains(directory)) {
        for (const std::string& level : MissingLevels(directory))
            writer_.AddDirectory(level);
        knownDirectories_.insert(directory);
    }
    // The stamp is written over the last 128 bytes when they begin with the
    // trailer's marker, else appended.
    std::optional<TTrailerBytes> oldTrailer;
    // A file shorter than 128 bytes holds no trailer: oldTrailer stays none and the stamp is
    // appended.
    if (before.Size >= kTrailerByteCount) {
        TTrailerBytes last{};
        if (!CopyFetchedEnd(fetched, last.data(), kTrailerByteCount))
            throw EReadError();
        // Only the three marker bytes decide. Last bytes that begin otherwise are file data, and
        // the stamp goes after them.
        if (std::memcmp(last.data(), kTrailerMarker.data(), kTrailerMarker.size()) == 0)
            oldTrailer = last;
    }
    return writer_.AddFile(Recorded(source), recordedTarget, before, oldTrailer, stamp);
}

void TRunRecord::AddRemovedFolder(TJournalRemovedFolder folder)
{
    folder.Path = Recorded(folder.Path);
    writer_.AddRemovedFolder(folder);
}

std::string TRunRecord::Recorded(const std::string& path) { return recorded_.Of(path); }

} // namespace sonvira
