#include "platform/Paths.h"

#include "platform/Errors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace sonvira {

std::string IncludeTrailingPathDelimiter(std::string_view path)
{
    std::string result(path);
    if (result.empty() || result.back() != kPathDelimiter)
        result += kPathDelimiter;
    return result;
}

std::string ExtractFilePath(std::string_view path)
{
    const auto last = path.rfind(kPathDelimiter);
    if (last == std::string_view::npos)
        return {};
    return std::string(path.substr(0, last + 1));
}

bool WalkOrderLess(std::string_view a, std::string_view b)
{
    // A delimiter ends a level's name, so it ranks below every byte: "a/x"
    // (inside "a") comes before "a.b" and before "ab".
    const auto rank = [](char c) { return c == kPathDelimiter ? -1 : static_cast<int>(static_cast<unsigned char>(c)); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&rank](char x, char y) { return rank(x) < rank(y); });
}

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

std::string TPathsFromRoot::Of(const std::string& path)
{
    const std::string directory = ExtractFilePath(path);
    return DirectoryOf(directory) + path.substr(directory.size());
}

const std::string& TPathsFromRoot::DirectoryOf(const std::string& directory)
{
    if (const auto known = directories_.find(directory); known != directories_.end())
        return known->second;
    std::string resolved;
    const std::string_view level = std::string_view(directory).substr(0, directory.empty() ? 0 : directory.size() - 1);
    const std::string parent = ExtractFilePath(level);
    const std::string_view name = level.substr(parent.size());
    // A level that is a directory and no link, or that does not exist yet, is
    // its parent's resolution and its own name; anything else ("." and "..",
    // an empty level, a link, a level that cannot be looked at) is resolved
    // from the root.
    struct stat status {};
    const bool plain = !parent.empty() && !name.empty() && name != "." && name != ".." &&
                       (::lstat(std::string(level).c_str(), &status) == 0 ? S_ISDIR(status.st_mode) : errno == ENOENT);
    if (plain)
        resolved = DirectoryOf(parent) + std::string(name) + kPathDelimiter;
    else
        resolved = IncludeTrailingPathDelimiter(FromRoot(directory));
    return directories_.emplace(directory, std::move(resolved)).first->second;
}

} // namespace sonvira
