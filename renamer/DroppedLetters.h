#pragma once

#include "audio/AudioInfo.h"
#include "naming/UnicodeNames.h"
#include "naming/CodePage.h"

#include <string_view>

namespace sonvira {

// The note of a row whose single-byte name lost letters of the file's texts.
inline constexpr const char* kLettersDropped = "letters-dropped";

// Whether the single-byte name that pattern builds from the file's merged
// tag loses letters (or their marks): those the merged tag holds as "?"
// because Windows-1252 has no code for them (Cyrillic, Greek, Japanese, ...)
// and those the cleaners remove (codes 133 to 255, such as "é"). Only the
// fields the pattern names count, and only as far as the merged tag holds
// them; symbols and punctuation that go are no letters.
// merged is what analyser.GetTag() gave (SingleByteTagOf in another code
// page); the analyser's texts are decoded again, in codePage, only where
// merged holds such codes.
bool NameDropsLetters(std::string_view pattern, const TID3v1Tag& merged, TAudioInfo& analyser,
                      const TCodePage& codePage = TCodePage());
// The same for a file of another format, whose full texts are at hand.
bool NameDropsLetters(std::string_view pattern, const TID3v1Tag& merged, const TUnicodeTexts& texts);

} // namespace sonvira
