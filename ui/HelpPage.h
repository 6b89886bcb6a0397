#pragma once

#include <QString>

namespace sonvira {

// The path of the help page "Sonvira.html" for the program whose executable
// lies in executableDir: beside the executable (the build tree), else in
// ../share/sonvira (an installed program, bin/ and share/ under one prefix).
// When neither holds the page, the path beside the executable, so that the
// desktop shell is the one to say it is missing.
QString HelpPagePath(const QString& executableDir);

} // namespace sonvira
