#include "renamer/RunRecord.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <cstring>

namespace sonvira {

namespace {

constexpr std::string_view kTrailerMarker = "TAG";

TJournalHeader RunHeader(const std::string& directory, int method, const std::string& moveTo)
{
    TJournalHeader header;
    header.Kind = "run";
    header.Directory = directory;
    header.Method = method;
    header.MoveTo = moveTo;
    return header;
}

} // namespace

TRunRecord::TRunRecord(const std::string& directory, int method, const std::string& moveTo)
    : writer_(RunHeader(directory, method, moveTo))
{
}

int64_t TRunRecord::AddFile(const std::string& source, const std::string& target, const TFileIdentity& before,
                            const std::optional<TTrailerBytes>& stamp)
{
    const std::string directory = ExtractFilePath(target);
    if (!knownDirectories_.contains(directory)) {
        for (const std::string& level : MissingLevels(directory))
            writer_.AddDirectory(level);
        knownDirectories_.insert(directory);
    }
    // The stamp is written over the last 128 bytes when they begin with the
    // trailer's marker, else appended.
    std::optional<TTrailerBytes> oldTrailer = ReadTrailerBytes(source);
    if (oldTrailer && std::memcmp(oldTrailer->data(), kTrailerMarker.data(), kTrailerMarker.size()) != 0)
        oldTrailer.reset();
    return writer_.AddFile(source, target, before, oldTrailer, stamp);
}

void TRunRecord::Stamped(int64_t id, const std::string& source)
{
    if (const std::optional<TFileIdentity> after = IdentityOf(source))
        writer_.AddStamped(id, *after);
}

void TRunRecord::Moved(int64_t id, const std::string& target)
{
    if (const std::optional<TFileIdentity> after = IdentityOf(target))
        writer_.AddMoved(id, *after);
}

} // namespace sonvira
