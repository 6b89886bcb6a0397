#include "ui/DesktopServices.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace sonvira {

namespace {

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok, parent);
    box.exec();
}

// Qt's own dialog: a native one may offer to create directories.
std::optional<QString> PickDirectory(QWidget* parent, const QString& startDirectory)
{
    QFileDialog dialog(parent, QStringLiteral("Select Directory"),
                       startDirectory.isEmpty() ? QDir::homePath() : startDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

TDesktopServices SystemDesktopServices()
{
    return {
        ShowErrorBox,
        PickDirectory,
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        },
    };
}

} // namespace sonvira
