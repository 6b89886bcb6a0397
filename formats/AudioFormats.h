#pragma once

#include <string_view>

namespace sonvira {

// Whether a file name ends in the extension of an audio format a music
// library holds (".mp3", ".flac", ".ogg", ".oga", ".opus", ".m4a", ".mp4"),
// in any letter case. Deciding whether a folder still holds music uses it,
// whichever formats a run itself takes.
bool IsAudioFileName(std::string_view name);

}
