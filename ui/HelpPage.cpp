#include "ui/HelpPage.h"

#include <QFileInfo>

namespace sonvira {

namespace {

const QString kHelpPageName = QStringLiteral("Sonvira.html");
// Relative to the executable's directory: <prefix>/bin to <prefix>/share/sonvira.
const QString kInstalledHelpDir = QStringLiteral("/../share/sonvira/");

} // namespace

QString HelpPagePath(const QString& executableDir)
{
    const QString beside = executableDir + QLatin1Char('/') + kHelpPageName;
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = QFileInfo(executableDir + kInstalledHelpDir + kHelpPageName).absoluteFilePath();
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}

} // namespace sonvira
