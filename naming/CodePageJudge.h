#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sonvira {

class TAudioInfo;

// How many files of a folder its code page is judged from: an album is read
// whole, a larger folder by its first files in name order.
inline constexpr size_t kJudgedFiles = 64;

// Appends the legacy texts of an analysed file that hold a byte above 127,
// each followed by a line break: the ID3v1 title, artist and album, and the
// ID3v2 text frames of a single-byte encoding. The comment is left out: its
// "OLD:" stamp holds a file name's bytes, not a tagger's text.
void AppendLegacyTexts(const TAudioInfo& analyser, std::string& texts);

// The code page of an album folder's legacy texts, judged together (as
// AppendLegacyTexts gathers them): a name of kLegacyCodePages, or
// Windows-1252 for plain ASCII, for texts judged Western European and for
// texts no candidate reads.
std::string JudgeCodePage(std::string_view texts);

} // namespace sonvira
