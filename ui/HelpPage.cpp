#include "ui/HelpPage.h"

#include <QFileInfo>
#include <QStringList>

namespace sonvira {

namespace {

// Relative to the executable's directory: <prefix>/bin to <prefix>/share/sonvira.
const QString kInstalledHelpDir = QStringLiteral("/../share/sonvira/");
// The page's own language: its page bears no language in its name.
const QString kSourceLanguage = QStringLiteral("en");

QString PageName(const QString& language)
{
    if (language.isEmpty())
        return QStringLiteral("Sonvira.html");
    return QStringLiteral("Sonvira.%1.html").arg(language);
}

// The page names to look for, most wanted first: each UI language whole, then
// cut back at each '-' ("de-AT", then "de"), as translation files are looked up.
QStringList PageNames(const QLocale& locale)
{
    QStringList names;
    for (QString language : locale.uiLanguages()) {
        while (!language.isEmpty()) {
            const QString name = PageName(language == kSourceLanguage ? QString() : language);
            if (!names.contains(name))
                names.append(name);
            if (language == kSourceLanguage)
                return names;
            const qsizetype cut = language.lastIndexOf(QLatin1Char('-'));
            language.truncate(cut < 0 ? 0 : cut);
        }
    }
    names.append(PageName({}));
    return names;
}

} // namespace

QString HelpPagePath(const QString& executableDir, const QLocale& locale)
{
    for (const QString& name : PageNames(locale)) {
        for (const QString& path : {executableDir + QLatin1Char('/') + name,
                                    QFileInfo(executableDir + kInstalledHelpDir + name).absoluteFilePath()}) {
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return executableDir + QLatin1Char('/') + PageName({});
}

} // namespace sonvira
