/*
 * Builds the desktop services the window uses on a real desktop, one helper for each field of
 * TDesktopServices. Message boxes, questions and the directory picker each run their own modal
 * loop through exec() and return once closed. Web addresses and folders open through
 * QDesktopServices, and programs start detached. Whether HTML pages or folders have a handler is
 * asked of xdg-mime, which the helpers run as a child process with a time limit.
 */
#include "ui/DesktopServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace sonvira {

namespace {

// How long xdg-mime may take to answer.
constexpr int kQueryMilliseconds = 3000;

void ShowErrorBox(QWidget* parent, const QString& message)
{
    const QString title = QCoreApplication::translate("sonvira::DesktopServices", "Error", "title of an error box");
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.exec();
}

void ShowInformationBox(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Information, title, message, QMessageBox::Ok, parent);
    // Lets the user select and copy the text, such as the settings file path shown in the About
    // box.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

TConfirmAnswer AskToGoOn(QWidget* parent, const QString& message)
{
    const QString title =
        QCoreApplication::translate("sonvira::DesktopServices", "Really Convert Names",
                                    "title of the question before a real run");
    QMessageBox box(QMessageBox::Warning, title, message,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // With Cancel as the default, pressing Enter without reading the question stops the real run
    // instead of renaming.
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Ok)
        ->setText(QCoreApplication::translate("sonvira::DesktopServices", "&Rename",
                                              "button: go on with the real run"));
    // The check box belongs to the box, which deletes it; it is still alive when read after exec()
    // because the box lives until the function returns.
    auto* doNotAsk = new QCheckBox(QCoreApplication::translate("sonvira::DesktopServices", "&Do not ask again"), &box);
    box.setCheckBox(doNotAsk);
    const bool goOn = box.exec() == QMessageBox::Ok;
    // Both answers are returned even on Cancel, so DoNotAskAgain can be true while GoOn is false.
    return {goOn, doNotAsk->isChecked()};
}

bool AskToUndo(QWidget* parent, const QString& message)
{
    const QString title = QCoreApplication::translate("sonvira::DesktopServices", "Undo Last Run",
                                                      "title of the question before an undo");
    QMessageBox box(QMessageBox::Warning, title, message,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("sonvira::DesktopServices", "&Undo",
                                                                     "button: go on with the undo"));
    return box.exec() == QMessageBox::Ok;
}

// Qt's own dialog: a native one may offer to create directories.
std::optional<QString> PickDirectory(QWidget* parent, const QString& startDirectory)
{
    QFileDialog dialog(parent, QCoreApplication::translate("sonvira::DesktopServices", "Select Directory"),
                       startDirectory.isEmpty() ? QDir::homePath() : startDirectory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    // An accepted dialog with no selection counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Whether xdg-mime names a default program for mimeType.
bool DefaultProgramRegistered(const QString& mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // waitForFinished is false both on timeout and when xdg-mime cannot be started; either way no
    // handler is reported, and the process is killed and waited for so that it has ended before
    // query goes out of scope.
    if (!query.waitForFinished(kQueryMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    // A normal exit with code 0 is not enough: a query that prints only whitespace also means no
    // default program.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

TDesktopServices SystemDesktopServices()
{
    // Positional aggregate initialisation, so the entries must stay in the order of
    // TDesktopServices' fields.
    return {
        ShowErrorBox,
        PickDirectory,
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [](const QString& program, const QStringList& arguments) {
            // No shell is involved, and the result says only whether the program could be started.
            return QProcess::startDetached(program, arguments);
        },
        ShowInformationBox,
        AskToGoOn,
        [] { return DefaultProgramRegistered(QStringLiteral("text/html")); },
        AskToUndo,
        [] { return DefaultProgramRegistered(QStringLiteral("inode/directory")); },
    };
}

} // namespace sonvira
