#pragma once

#include "renamer/RenameRun.h"
#include "ui/DesktopServices.h"
#include "ui/ResultsGrid.h"
#include "ui/SettingsStore.h"
#include "ui/WindowSettings.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace sonvira {

// The main window: the run's inputs, the results table and the commands. It
// is the run's view and owns the run.
class TtMainForm : public QWidget, public IRunView {
    Q_OBJECT
public:
    // arguments: the command line without the program's name. Creating the
    // window runs FormCreate.
    TtMainForm(std::vector<std::string> arguments, std::unique_ptr<ISettingsStore> settings,
               TDesktopServices desktop, QWidget* parent = nullptr);
    ~TtMainForm() override;

    // The window's handlers, each named after its control and event.
    void FormCreate();
    void FormResize();
    void FormClose();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void btnUpgradeClick();
    void CheckBox1Click();
    void cbRenameMethodChange();
    void Button1Click();

    // IRunView
    TRunInputs RunInputs() override;
    bool StopProcessing() override;
    void SetStartEnabled(bool enabled) override;
    void SetStopEnabled(bool enabled) override;
    void SetStopTicked(bool ticked) override;
    void SetColCount(int count) override;
    void SetRowCount(int count) override;
    void SetFixedRows(int count) override;
    void SetCell(int column, int row, const std::string& text) override;
    int VisibleRowCount() override;
    void SetTopRow(int row) override;
    void SetStatusText(const std::string& text) override;
    void ShowError(const std::string& message) override;
    void ProcessMessages() override;

    // The controls; Qt object names are the same.
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* edDirectory;
    QPushButton* SpeedButton1;
    QCheckBox* CheckBox2;
    QLabel* Label2;
    QLineEdit* edFilter;
    QLabel* Label3;
    QComboBox* cbRenameMethod;
    QPushButton* SpeedButton2;
    QLabel* Label5;
    QLineEdit* Edit3;
    QPushButton* SpeedButton3;
    QPushButton* btnUpgrade;
    TResultsGrid* RenameGrid;
    QFrame* Panel2;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QStatusBar* sbPanel;

    // The text of the status bar's panel; during a run, the text it shows
    // once the window is next let paint.
    QString StatusText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void PlaceControls();
    TStoredInputs CurrentInputs() const;
    void ShowInputs(const TStoredInputs& inputs);
    // Runs the picker for field; true when a directory was chosen.
    bool BrowseInto(QLineEdit* field);
    // Shows what the run changed since the window was last let paint.
    void ShowPendingChanges();

    std::vector<std::string> arguments_;
    std::unique_ptr<ISettingsStore> settings_;
    TDesktopServices desktop_;
    QLabel* statusPanel_;
    // The picker's starting directory, shared by both browse buttons.
    QString pickerStart_;
    // Whether Button1Click is running, and when the table was last let
    // paint during the run.
    bool running_ = false;
    QElapsedTimer lastTableRepaint_;
    // What the run last asked for, kept until the window is next let paint:
    // the status text and the top row (-1 for none).
    std::optional<QString> pendingStatus_;
    int pendingTopRow_ = -1;
    TRenameRun run_;
};

} // namespace sonvira
