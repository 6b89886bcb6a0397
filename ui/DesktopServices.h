#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace sonvira {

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
};

TDesktopServices SystemDesktopServices();

} // namespace sonvira
