#pragma once

#include <map>
#include <string>

namespace sonvira::test {

// The formats that real encoders make for the tests: lame for MP3 (tagged
// with ID3v2.4), flac, oggenc and opusenc, ffmpeg for MP4 (AAC, ALAC, and a
// video with sound).
enum class ClipFormat { Mp3, Flac, OggVorbis, Opus, M4aAac, M4aAlac, Mp4Video };

// Vorbis comment names ("ARTIST", "ALBUMARTIST", "ALBUM", "TITLE",
// "TRACKNUMBER" as "N" or "N/M", "DISCNUMBER", "DATE", "GENRE", "COMPOSER",
// "COMPILATION") with UTF-8 values; MP4 files get the matching items.
using ClipTags = std::map<std::string, std::string>;

// Encodes half a second of a tone into path in format and writes tags with
// mutagen. Returns false with the reason in whyNot (a tool not installed, or
// failed).
bool MakeFormatClip(ClipFormat format, const std::string& path, const ClipTags& tags, std::string& whyNot);

} // namespace sonvira::test
