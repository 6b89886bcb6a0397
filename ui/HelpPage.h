#pragma once

#include <QLocale>
#include <QString>

namespace sonvira {

// The path of the help page for the program whose executable lies in
// executableDir, in the first of the locale's UI languages that has one:
// "Sonvira.<language>.html" (for instance Sonvira.de.html for de-AT), or
// "Sonvira.html" for English and when no language has a page. Each page is
// looked for beside the executable (the build tree), then in ../share/sonvira
// (an installed program, bin/ and share/ under one prefix). When neither holds
// the English page, the path beside the executable, so that the desktop shell
// is the one to say it is missing.
QString HelpPagePath(const QString& executableDir, const QLocale& locale);

} // namespace sonvira
