#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sonvira {

// The extensions of the files that follow their album when a run tidies up:
// cover art, cue sheets, rip logs, notes and playlists. Compared in any
// letter case.
inline constexpr std::array<std::string_view, 14> kCompanionExtensions{
    "jpg", "jpeg", "png", "gif", "webp", "bmp", "cue", "log", "nfo", "txt", "m3u", "m3u8", "pdf", "accurip"};
// A track's lyrics: a file of the track's own stem with this extension
// follows the track, as any companion of that stem does.
inline constexpr std::string_view kLyricsExtension = "lrc";
// Files a desktop leaves in a folder; a folder that holds nothing else once
// its music has gone is removed with them.
inline constexpr std::array<std::string_view, 3> kJunkFileNames{"Thumbs.db", "desktop.ini", ".DS_Store"};
inline constexpr std::string_view kJunkPrefix = "._";

// The extension of name after its last full stop, without it; empty when
// there is none (a name that only begins with a full stop has none).
std::string_view ExtensionOf(std::string_view name);
// Whether name's extension is a companion's, in any letter case.
bool IsCompanionFileName(std::string_view name);
// Whether name is a companion of a track whose name without its extension
// is stem: the same stem, byte for byte, and the lyrics' or a companion's
// extension.
bool IsCompanionOfStem(std::string_view name, std::string_view stem);
bool IsJunkFileName(std::string_view name);
// The list of companion extensions as the help shows it: "jpg, jpeg, ...".
std::string CompanionExtensionList();

} // namespace sonvira
