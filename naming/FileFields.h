#pragma once

#include "naming/CodePage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sonvira {

class TAudioInfo;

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

} // namespace sonvira
