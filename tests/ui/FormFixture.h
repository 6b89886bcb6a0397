#pragma once

#include "tests/support/TempDir.h"
#include "ui/SongRenamer.h"

#include <QByteArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sonvira::test {

// A state directory of the test's own (XDG_STATE_HOME), where runs write
// their journals, for as long as it lives.
class StateHome {
public:
    StateHome() : saved_(qgetenv("XDG_STATE_HOME")) { qputenv("XDG_STATE_HOME", QByteArray::fromStdString(dir_.Path())); }
    ~StateHome() { qputenv("XDG_STATE_HOME", saved_); }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

private:
    TempDir dir_;
    QByteArray saved_;
};

// A window test: its own settings directory (XDG_CONFIG_HOME) and recorders
// in place of the error box, the directory picker and the desktop shell.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window as the program creates it, with the JSON settings file.
    std::unique_ptr<TtMainForm> MakeForm(std::vector<std::string> arguments = {});
    // A window over another settings store.
    std::unique_ptr<TtMainForm> MakeForm(std::vector<std::string> arguments, std::unique_ptr<ISettingsStore> store);
    TDesktopServices Recorders();
    // A window shown on screen whose directory field names dir.
    std::unique_ptr<TtMainForm> ShowForm(const std::string& dir);

    std::string SettingsPath() const;
    void WriteSettings(const QJsonObject& values);
    void WriteSettingsText(const std::string& text);
    QJsonObject ReadSettings() const;

    TempDir config_;
    TempDir work_;
    // The home directory of every test: its music directory is the start directory.
    TempDir home_;

    // Every error box's text, in order.
    std::vector<QString> errors_;
    // The picker: the starting directories it was given, and the answers it
    // gives in turn (nothing is a cancel).
    std::vector<QString> pickerStarts_;
    std::deque<std::optional<QString>> pickerAnswers_;
    // The desktop shell: the addresses it was asked to open, whether it can,
    // and the programs started.
    std::vector<QUrl> opened_;
    bool openUrlWorks_ = true;
    std::vector<std::pair<QString, QStringList>> started_;
    // Runs inside every error box, while it would be shown.
    std::function<void()> onError_;
    // Information boxes as title and text; the questions asked before a real
    // run or an undo and the answers given in turn (going on, not asking
    // again, when none is left); whether a browser for HTML is registered.
    std::vector<std::pair<QString, QString>> informations_;
    std::vector<QString> questions_;
    std::deque<TConfirmAnswer> answers_;
    // Runs inside the question before an undo, while it would be shown.
    std::function<void()> onQuestion_;
    bool browserRegistered_ = true;
    bool fileManagerRegistered_ = true;

private:
    QByteArray savedConfigHome_;
    QByteArray savedHome_;
};

// Every result row of the grid (grid rows 1 to RowCount - 1), four cells each.
std::vector<std::vector<std::string>> GridRows(const TtMainForm& form);

} // namespace sonvira::test
