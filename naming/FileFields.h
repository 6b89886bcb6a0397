#pragma once

#include "naming/CodePage.h"

#include <cstdint>
#include <string>
#include <functional>
#include <string_view>

namespace sonvira {

class TAudioInfo;
class TID3v1Tag;

// The fields of one file that names are built from, whatever tag or format
// they were read from. Texts are UTF-8 at full length; numbers are 0 when the
// file does not give them.
struct TFileFields {
    std::string Artist;      // the performer (TPE1), else the trailer's artist
    std::string AlbumArtist; // TPE2
    std::string Album;
    std::string Title;
    std::string Year;        // the year alone, four digits
    std::string Genre;       // genre numbers given as their names
    std::string Composer;
    std::string Name;        // the file's own name without its extension, as UTF-8
    int32_t Track = 0;
    int32_t Tracks = 0;
    int32_t Disc = 0;
    int32_t Discs = 0;
    bool Compilation = false;
    int32_t BitRate = 0;     // kbit/s
    int32_t Length = 0;      // seconds
};

// The album artist that marks a compilation.
inline constexpr std::string_view kVariousArtists = "Various Artists";

// The fields of an analysed MP3 file named entryName: the ID3v2 text frames
// (their own v2.2 identifiers too), decoded by their encoding byte, with the
// ID3v1 trailer's title, artist, album, year, track and genre where a frame
// gives no text. Single-byte texts (the trailer's, frames of encoding 0) are
// read in codePage.
TFileFields FileFieldsOf(const TAudioInfo& analyser, std::string_view entryName,
                         const TCodePage& codePage = TCodePage());

// The first value of a named text of a file, as UTF-8, by its Vorbis comment
// name in upper case ("ARTIST", "TRACKNUMBER"); empty when it has none.
using TNamedText = std::function<std::string(std::string_view key)>;

// The fields of a file whose tags name their texts (Vorbis comments, and MP4
// items under the same names): "TRACKNUMBER" and "DISCNUMBER" may hold
// "N/M", else "TRACKTOTAL" ("TOTALTRACKS") and "DISCTOTAL" ("TOTALDISCS")
// give the totals; the year is the start of "DATE" (else "YEAR").
// BitRate and Length are left to the caller.
TFileFields FileFieldsOfTexts(const TNamedText& text, std::string_view entryName);

// The single-byte merged tag that the rename methods build from, made from a
// file's fields as an MP3 file's merge makes it: the album artist first, else
// the artist; texts as Windows-1252 with "?" for what it cannot hold, cut to
// the trailer's widths.
TID3v1Tag MergedTagOf(const TFileFields& fields);

} // namespace sonvira
