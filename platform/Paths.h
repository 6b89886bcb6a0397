#pragma once

#include <string>
#include <string_view>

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

} // namespace sonvira
