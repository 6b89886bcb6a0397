#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace sonvira {

// The folder of the window's compiled translations (sonvira_<language>.qm)
// for the program whose executable lies in executableDir: "translations"
// beside the executable (the build tree), else ../share/sonvira/translations
// (an installed program); the one beside the executable when neither exists.
QString TranslationsPath(const QString& executableDir);

// Installs into application the window's translation for locale and Qt's own
// (qtbase_<language>.qm, for the buttons of Qt's dialogs) where they exist.
// English, a locale without a translation, and a missing file leave the
// English texts. Returns whether the window's own translation was loaded.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale, const QString& executableDir);

} // namespace sonvira
