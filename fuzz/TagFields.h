#pragma once

#include "tags/ID3Tags.h"

namespace sonvira::fuzz {

// The fields of two tags that a trailer carries are equal.
inline bool SameTrailerFields(const TID3v1Tag& a, const TID3v1Tag& b)
{
    return a.Title == b.Title && a.Artist == b.Artist && a.Album == b.Album && a.Year == b.Year &&
           a.Comment == b.Comment && a.Track == b.Track && a.NoTrack == b.NoTrack && a.Genre == b.Genre;
}

} // namespace sonvira::fuzz
