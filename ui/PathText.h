#pragma once

#include <QString>

#include <optional>

namespace sonvira {

// The starting text of both directory fields: the user's music directory
// (XDG_MUSIC_DIR of the user-dirs file, else ~/Music when it exists, else
// the home directory), ending with the path delimiter. Never "/" unless
// that is the home directory.
QString MusicDirectory();

// "~" and "~/..." with the home directory in place of "~"; other text as it is.
QString ExpandHome(const QString& text);

// The local path of a file:// URL (percent escapes decoded), or nothing when
// the text is no such URL.
std::optional<QString> LocalPathOfUrl(const QString& text);

} // namespace sonvira
