#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace sonvira {

struct TConfirmAnswer {
    bool GoOn = false;
    bool DoNotAskAgain = false;
};

// What the window asks of the desktop. The program uses the system's; tests
// put recorders in their place so that nothing blocks or opens.
struct TDesktopServices {
    // A modal error box with one OK button.
    std::function<void(QWidget* parent, const QString& message)> ShowError;
    // The modal directory picker "Select Directory", starting at
    // startDirectory (its own default when empty); the chosen directory, or
    // nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& startDirectory)> PickDirectory;
    // Asks the desktop to open a document or web address; false when the
    // request cannot be made at all.
    std::function<bool(const QUrl& url)> OpenUrl;
    // Starts a program with its arguments, no shell in between.
    std::function<bool(const QString& program, const QStringList& arguments)> StartDetached;
    // A modal box with a message and one OK button (the About box).
    std::function<void(QWidget* parent, const QString& title, const QString& message)> ShowInformation;
    // A modal question with "Do not ask again"; whether the user went on.
    std::function<TConfirmAnswer(QWidget* parent, const QString& message)> Confirm;
    // Whether the desktop has a program for HTML pages
    // (`xdg-mime query default text/html` names one).
    std::function<bool()> HtmlBrowserRegistered;
    // The modal question before an undo, "Undo" or "Cancel"; whether the
    // user went on.
    std::function<bool(QWidget* parent, const QString& message)> ConfirmUndo;
    // Whether the desktop has a program for folders
    // (`xdg-mime query default inode/directory` names one).
    std::function<bool()> FileManagerRegistered;
};

TDesktopServices SystemDesktopServices();

} // namespace sonvira
