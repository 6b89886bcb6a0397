#pragma once

#include "audio/AudioInfo.h"
#include "naming/FileFields.h"
#include "naming/CodePage.h"
#include "naming/NameBuilder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sonvira {

// A file's texts for names that keep every letter, as UTF-8: the fields and
// frames of the merged tag (GetTag), tried in the same order, ID3v2 texts
// decoded by their encoding byte and at full length, single-byte texts (ID3v1
// fields, frames of encoding 0) read in codePage; the track number is the
// merged tag's.
struct TUnicodeTexts {
    std::string Artist;
    std::string Album;
    std::string Title;
    int32_t Track = 0;
};

TUnicodeTexts UnicodeTextsOf(TAudioInfo& analyser, const TCodePage& codePage = TCodePage());
// The same texts of a file of another format, taken in the merge's order:
// the album artist first, else the artist.
TUnicodeTexts UnicodeTextsOf(const TFileFields& fields);

// The merged tag (GetTag) for single-byte names when its texts are read in
// codePage: title, artist and album as Windows-1252, "?" for a character that
// Windows-1252 has no byte for; with the texts as UnicodeTextsOf reads them.
// The merged tag itself keeps the bytes as read.
struct TRecodedTag {
    TID3v1Tag Tag;
    TUnicodeTexts Texts;
};
TRecodedTag SingleByteTagOf(TAudioInfo& analyser, const TCodePage& codePage);

// The new name in "Keep All Letters": the pattern's pieces of the Unicode
// texts, cleaned by the Unicode cleaners.
NameParts BuildUnicodeNameParts(std::string_view pattern, const TUnicodeTexts& texts);

} // namespace sonvira
