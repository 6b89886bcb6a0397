#pragma once

#include <string>
#include <string_view>

namespace sonvira {

// Whether a file name ends in the extension of an audio format a music
// library holds (".mp3", ".flac", ".ogg", ".oga", ".opus", ".m4a", ".mp4"),
// in any letter case. Deciding whether a folder still holds music uses it,
// whichever formats a run itself takes.
bool IsAudioFileName(std::string_view name);

// The container a file name's extension stands for, in any letter case:
// ".mp3"; ".flac"; ".ogg", ".oga" and ".opus" (Ogg Vorbis or Opus); ".m4a"
// and ".mp4".
enum class TContainer { None, Mp3, Flac, Ogg, Mp4 };
TContainer ContainerOf(std::string_view name);

// The extension of name from its last full stop on, in lower case (".flac"),
// as a new name of the file keeps it; empty without a full stop.
std::string LowerCaseExtension(std::string_view name);

}
