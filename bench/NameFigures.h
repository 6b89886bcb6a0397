#pragma once

#include <string>

// How well a run's names keep the letters of their tags, and whether every
// name is one that file systems take: the figures of "Keep All Letters".
namespace sonvira::bench {

struct NameFigures {
    int Files = 0;              // rows with a built name
    int WithArtistAndTitle = 0; // of those, files whose texts hold an artist and a title
    int KeepingEveryLetter = 0; // of those, names holding every letter and digit of both
    int InvalidUtf8 = 0;        // names (directory levels and file names) that are not valid UTF-8
    int TooLong = 0;            // levels, or file names with ".mp3", over 255 bytes
    int BadEnding = 0;          // levels or file names (before ".mp3") ending in a blank or a full stop

    double KeepingPercent() const { return WithArtistAndTitle == 0 ? 100.0 : 100.0 * KeepingEveryLetter / WithArtistAndTitle; }
};

// A test-mode run over root with method 0 (artist and title both in the file
// name), in the default mode or with keepAllLetters, measured against each
// file's Unicode texts.
NameFigures MeasureNames(const std::string& root, bool keepAllLetters);

} // namespace sonvira::bench
