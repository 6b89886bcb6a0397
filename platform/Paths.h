#pragma once

#include <string>
#include <string_view>

namespace sonvira {

inline constexpr char kPathDelimiter = '/';

// The text with a path delimiter at its end, added when it has none.
std::string IncludeTrailingPathDelimiter(std::string_view path);
// Everything up to and including the last path delimiter; "" when there is none.
std::string ExtractFilePath(std::string_view path);

} // namespace sonvira
