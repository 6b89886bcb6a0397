#include "ui/PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace sonvira {

namespace {

// Adds "/" only when it is missing, so "/home/a" and "/home/a/" both give "/home/a/".
QString WithDelimiter(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString MusicDirectory()
{
    // Qt reads XDG_MUSIC_DIR from the user-dirs file and falls back to ~/Music.
    const QString home = QDir::homePath();
    // The standard music location is tried first, then ~/Music. An empty candidate, or one that is
    // not a directory, is passed over, and the home directory is the last resort.
    for (const QString& candidate :
         {QStandardPaths::writableLocation(QStandardPaths::MusicLocation), home + QStringLiteral("/Music")}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return WithDelimiter(candidate);
    }
    return WithDelimiter(home);
}

QString ExpandHome(const QString& text)
{
    if (text == QLatin1String("~"))
        return QDir::homePath();
    // Only a leading "~/" is replaced, so "a/~/b" stays as typed. mid(1) keeps the slash, so
    // "~/Music" becomes the home directory followed by "/Music".
    if (text.startsWith(QLatin1String("~/")))
        return QDir::homePath() + text.mid(1);
    return text;
}

std::optional<QString> LocalPathOfUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The scheme is checked before the text is parsed, ignoring case, so plain paths never go
    // through QUrl.
    if (!trimmed.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return std::nullopt;
    const QUrl url(trimmed);
    // A URL whose local path is empty gives nothing rather than an empty string.
    if (!url.isValid() || !url.isLocalFile() || url.toLocalFile().isEmpty())
        return std::nullopt;
    return url.toLocalFile();
}

} // namespace sonvira
