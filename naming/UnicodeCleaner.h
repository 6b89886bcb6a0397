#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Cleaning for names that keep every letter ("Keep All Letters"): the texts
// are UTF-8, and cleaning removes only what file systems refuse or what
// would let a name escape its directory.
namespace sonvira {

// A directory level or a whole file name holds at most this many bytes.
inline constexpr size_t kMaxNameBytes = 255;
// The file-name part leaves room for the ".mp3" that the run adds.
inline constexpr size_t kMaxNamePartBytes = kMaxNameBytes - 4;

// The directory part, levels separated by backslashes: "/" and : ' " * ? < >
// | removed, each backslash a new level, a level that ends up empty, "." or
// ".." dropped.
std::string CleanUnicodeDirectoryPart(std::string_view text);
// The file-name part without its extension: "/" and "\" become "-", and
// : * ? " < > | are removed.
std::string CleanUnicodeFileNamePart(std::string_view text);

// Both, and then each level and the name: control characters removed, runs of
// blanks made one, leading and trailing blanks and trailing full stops
// removed, normalised to NFC, "_" after a reserved device name of Windows (CON,
// NUL, COM1, ..., also before an extension), and cut to their byte limit
// between characters, never between a letter and its combining marks.

} // namespace sonvira
