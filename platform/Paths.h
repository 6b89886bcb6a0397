#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace sonvira {

inline constexpr char kPathDelimiter = '/';

// The text with a path delimiter at its end, added when it has none.
std::string IncludeTrailingPathDelimiter(std::string_view path);
// Everything up to and including the last path delimiter; "" when there is none.
std::string ExtractFilePath(std::string_view path);
// Whether a comes before b in a walk that takes each directory's entries in
// the byte order of their names and walks a sub-directory where its name
// falls: the paths compared level by level, each level's name by its bytes.
bool WalkOrderLess(std::string_view a, std::string_view b);

// The directory from the root, without a delimiter at its end: a relative
// one is taken from the working directory; the levels that exist are resolved
// (links, "." and ".."), those that do not yet are kept as given. Empty stays
// empty. Raises an Exception when the working directory cannot be found.
std::string FromRoot(const std::string& directory);

// Paths made whole from the root: each one's directory as FromRoot gives it,
// each directory resolved once. A directory below one already resolved costs
// one look at its own level, not a walk from the root: a plan of a large tree
// names thousands of folders.
class TPathsFromRoot {
public:
    std::string Of(const std::string& path);

private:
    // directory ends with a delimiter, and so does what it gives.
    const std::string& DirectoryOf(const std::string& directory);

    std::unordered_map<std::string, std::string> directories_; // as given, from the root
};

} // namespace sonvira
