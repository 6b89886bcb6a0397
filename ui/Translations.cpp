#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace sonvira {

namespace {

const QString kTranslationsFolder = QStringLiteral("translations");
// Relative to the executable's directory: <prefix>/bin to <prefix>/share/sonvira/translations.
const QString kInstalledTranslations = QStringLiteral("/../share/sonvira/translations");
const QString kWindowFile = QStringLiteral("sonvira");
const QString kQtFile = QStringLiteral("qtbase");
const QString kSeparator = QStringLiteral("_");

// Loads name_<language>.qm for language from folder and installs it; the
// translator then lives as long as the application.
bool Install(QCoreApplication& application, const QLocale& language, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, kSeparator, folder))
        return false;
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

bool IsSourceLanguage(const QLocale& language)
{
    return language.language() == QLocale::English || language.language() == QLocale::C;
}

} // namespace

QString TranslationsPath(const QString& executableDir)
{
    const QString beside = executableDir + QLatin1Char('/') + kTranslationsFolder;
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = QDir::cleanPath(executableDir + kInstalledTranslations);
    if (QFileInfo(installed).isDir())
        return installed;
    return beside;
}

bool InstallTranslations(QCoreApplication& application, const QLocale& locale, const QString& executableDir)
{
    // The desktop's languages in the user's order (LANGUAGE may list
    // several): the first one with a translation wins, and English, the
    // source text, ends the search.
    const QString folder = TranslationsPath(executableDir);
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (IsSourceLanguage(language))
            return false;
        if (Install(application, language, kWindowFile, folder)) {
            Install(application, language, kQtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

} // namespace sonvira
