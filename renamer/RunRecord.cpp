#include "renamer/RunRecord.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <cstring>
#include <filesystem>

namespace sonvira {

namespace {

constexpr std::string_view kTrailerMarker = "TAG";

// The directory from the root, without a delimiter at its end: a relative
// one is taken from the working directory; the levels that exist are resolved
// (links, "." and ".."), those that do not yet are kept as given. Empty stays
// empty.
std::string FromRoot(const std::string& directory)
{
    if (directory.empty())
        return directory;
    // Made absolute first: where no level of a relative path exists yet,
    // resolving it would leave it relative.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    std::string resolved = error ? std::string() : std::filesystem::weakly_canonical(absolute, error).native();
    if (error)
        throw Exception("Cannot find the full path of \"" + directory + "\". " + SysErrorMessage(error.value()));
    while (resolved.size() > 1 && resolved.back() == kPathDelimiter)
        resolved.pop_back();
    return resolved;
}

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
    if (!knownDirectories_.contains(directory)) {
        for (const std::string& level : MissingLevels(directory))
            writer_.AddDirectory(level);
        knownDirectories_.insert(directory);
    }
    // The stamp is written over the last 128 bytes when they begin with the
    // trailer's marker, else appended.
    std::optional<TTrailerBytes> oldTrailer;
    if (before.Size >= kTrailerByteCount) {
        TTrailerBytes last{};
        if (!CopyFetchedEnd(fetched, last.data(), kTrailerByteCount))
            throw EReadError();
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

std::string TRunRecord::Recorded(const std::string& path)
{
    const std::string directory = ExtractFilePath(path);
    auto known = recordedDirectories_.find(directory);
    if (known == recordedDirectories_.end())
        known = recordedDirectories_.emplace(directory, IncludeTrailingPathDelimiter(FromRoot(directory))).first;
    return known->second + path.substr(directory.size());
}

} // namespace sonvira
