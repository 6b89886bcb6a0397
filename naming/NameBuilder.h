#pragma once

#include "tags/ID3Tags.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sonvira {

// A new name: directory levels separated by backslashes (empty for none) and
// the file name without its extension.
struct NameParts {
    std::string DirPart;
    std::string NamePart;
};

struct RenameMethod {
    std::string_view Caption;
    std::string_view Pattern;
};

// Pattern letters: a artist, b album, r track (T001), t title go to the file
// name; A artist and B album are directory levels. Captions are shown to the
// user exactly as they stand.
inline constexpr std::array<RenameMethod, 13> RenameMethods{{
    {"Artist - Album - Track - Title", "abrt"},
    {"Artist - Album - Title", "abt"},
    {"Artist - Album - Title - Track", "abtr"},
    {"Album - Track - Artist - Title", "brat"},
    {"Artist - Title", "at"},
    {"Artist - Album - Track", "abr"},
    {"[Artist Directory] [Album Directory] Track - Title", "ABrt"},
    {"[Artist Directory] [Album Directory] Artist - Track - Title", "ABart"},
    {"[Artist Directory] Artist - Album - Track - Title", "Aabrt"},
    {"[Artist Directory] Artist - Title", "Aat"},
    {"[Album Directory] Artist - Track - Title", "Bart"},
    {"[Album Directory] Track - Artist - Title", "Brat"},
    {"[Artist Directory] [Album Directory] Artist - Album - Track - Title", "ABabrt"},
}};

// The pattern of method index; raises "No Rename Option for Selection"
// outside 0 to 12.
std::string_view PatternForMethod(int index);
// Whether method index places files in directory levels below the move-to
// directory (methods 6 to 12).
bool MethodMoves(int index);

NameParts BuildNameParts(std::string_view pattern, const TID3v1Tag& tag);
// The pieces of a pattern before cleaning: file-name pieces joined by " - ",
// directory levels by backslashes, a non-empty directory part ending in one.
NameParts JoinNamePieces(std::string_view pattern, std::string_view artist, std::string_view album,
                         std::string_view title, int32_t track);
std::string CleanDirectoryPart(std::string_view text);
std::string CleanFileNamePart(std::string_view text);

} // namespace sonvira
