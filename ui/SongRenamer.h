#pragma once

#include "naming/NameBuilder.h"
#include "renamer/RenameRun.h"
#include "ui/DesktopServices.h"
#include "ui/ResultsGrid.h"
#include "ui/SettingsStore.h"
#include "ui/WindowSettings.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QModelIndex;

namespace sonvira {

class TPatternControls;

// The main window: the run's inputs, the results table and the commands. It
// is the run's view and owns the run. Its parts live in files by job:
// SongRenamer.cpp (start-up, shut-down, settings, the inputs' handlers),
// MainFormControls.cpp (the controls and their layout), MainFormRun.cpp (a
// run from the window), MainFormUndo.cpp ("Undo Last Run"),
// MainFormCommands.cpp (browse, help, version page, About, dropped folders),
// MainFormPlan.cpp (a test run's rows as a plan: ticked rows, edited names,
// "Rename Checked").
class TtMainForm : public QMainWindow, public IRunView {
    Q_OBJECT
public:
    // arguments: the command line without the program's name. Creating the
    // window runs FormCreate.
    TtMainForm(std::vector<std::string> arguments, std::unique_ptr<ISettingsStore> settings,
               TDesktopServices desktop, QWidget* parent = nullptr);
    ~TtMainForm() override;

    // The window's handlers.
    void FormCreate();
    void FormResize();
    void FormClose();
    void SpeedButton1Click(); // browse for the directory
    void SpeedButton3Click(); // browse for the move-to directory
    void SpeedButton2Click(); // help
    void btnUpgradeClick();   // version page
    void btnAboutClick();
    void CheckBox1Click();    // "Really Convert Names"
    void cbRenameMethodChange();
    void Button1Click();      // checks the inputs, then runs
    void StopRequested();     // Escape during a run: as ticking "Stop Processing"
    void btnUndoClick();      // shows what an undo of the last run does, asks, then undoes it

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
    void RowWritten(int row, RowKind kind) override;
    void SetRowNote(int row, const std::string& note) override;
    void SetRowTarget(int row, const std::string& targetPath) override;
    void FilePlanned(int row, TPlannedFile file) override;
    void SetStatusText(const std::string& text) override;
    void ShowError(const std::string& message) override;
    void ProcessMessages() override;

    // The controls; Qt object names are the same.
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* edDirectory;
    QPushButton* SpeedButton1;
    QCheckBox* CheckBox2;
    QCheckBox* cbKeepAllLetters;
    QCheckBox* cbTidyUp; // "Tidy Up": with a method that moves files
    QCheckBox* cbAllAudioFormats; // FLAC, Ogg, Opus and MP4 files too
    QComboBox* cbLegacyEncoding; // the code page of single-byte tag texts
    QLabel* Label2;
    QLineEdit* edFilter;
    QLabel* Label3;
    QComboBox* cbRenameMethod;
    QPushButton* SpeedButton2;
    QLabel* Label5;
    QLineEdit* Edit3;
    QPushButton* SpeedButton3;
    QPushButton* btnUpgrade;
    QLabel* lblViewFilter;
    QComboBox* cbViewFilter; // which rows the table shows (TViewFilter's order)
    QLabel* lblPlanHint;     // how to choose rows, while a plan is shown
    TResultsGrid* RenameGrid;
    QFrame* Panel2;
    QPushButton* Button1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QPushButton* btnUndo;
    QPushButton* btnAbout;
    QStatusBar* sbPanel;
    QLabel* lblRunCounts;      // the running counts during a run
    QProgressBar* pbBusy;      // the busy indicator during a run
    // The pattern field, its help button and example line, and "Number
    // Clashing Names".
    TPatternControls* PatternControls;

    // The text of the status bar's panel; during a run, the text it shows
    // once the window is next let paint.
    QString StatusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Items from this index on place files in directories under the move-to directory.
    static constexpr int kFirstMovingMethod = 6;
    // The item after the thirteen methods: names from the user's pattern.
    static constexpr int kCustomPatternItem = static_cast<int>(RenameMethods.size());

    // MainFormControls.cpp
    void CreateControls();
    void CreateTopPanel(QWidget* central);
    QWidget* CreateViewBar(QWidget* central);
    void CreateBottomPanel(QWidget* central);
    void CreateStatusBar();
    void ConnectHandlers();
    void SetTabOrder();
    // The size of a first start: the table shows kRowsAtStart rows where the
    // screen has room; centred on the screen.
    void PlaceAtStart();
    // The start button's caption, icon and look for the mode it starts.
    void ShowRunMode();
    // The controls disabled while a run or an undo goes on: those that hold
    // a run's inputs, and "Undo Last Run".
    std::vector<QWidget*> InputControls() const;

    // SongRenamer.cpp
    TStoredInputs CurrentInputs() const;
    void ShowInputs(const TStoredInputs& inputs);
    TWindowValues CurrentWindowValues() const;
    void ApplyWindowValues(const TWindowValues& values);
    // The column widths that FormResize shares out, unless the user set
    // them by hand.
    void ColumnResizedByUser();
    // Whether the chosen item places files in directories under the move-to
    // directory; a pattern that cannot be parsed keeps what was last shown.
    bool MovesFiles() const;
    // The pattern was edited: the move-to controls and the start button
    // follow it.
    void PatternChanged();
    // The start button is enabled unless a run goes on, the pattern has a
    // fault or "Rename Checked" has no ticked row.
    void EnableStart();
    bool StartBlocked() const;

    // MainFormRun.cpp
    // The error that keeps a run from starting, or nothing.
    std::optional<QString> StartProblem() const;
    // Asks before every real run unless the user chose "Do not ask again";
    // false when the user does not go on. checkedFiles: the run applies the
    // plan's ticked rows, this many.
    bool ConfirmRealRun(const TRunInputs& inputs, std::optional<size_t> checkedFiles = std::nullopt);
    // Whether two runs' inputs name the same files and the same new names.
    static bool SameFilesAndNames(const TRunInputs& a, const TRunInputs& b);
    // Unticks "Really Convert Names" once a real run or an undo has ended.
    void EndRealMode();
    // Runs work (a rename run or an undo) with the window as its view: the
    // inputs disabled, counts (work's own) and the busy indicator shown, the
    // table painted at intervals; a failure that escapes work goes to the
    // error box. False when it did.
    bool RunInWindow(const TRunCounts& counts, bool testRun, const std::function<void()>& work);
    void SetInputsEnabled(bool enabled);
    // Shows what the run changed since the window was last let paint.
    void ShowPendingChanges();

    // MainFormPlan.cpp
    // After a whole test run: its built rows become the plan, with check
    // boxes and editable new names. A run that tidies up or names all audio
    // formats gets none (a plan holds MP3 files and does not tidy up), nor
    // one whose folders cannot be made whole.
    void ShowPlan(const TRunInputs& inputs);
    // The check boxes go and the start button walks the tree again.
    void DiscardPlan();
    bool PlanShowing() const { return plan_.has_value(); }
    // A run input changed: a plan made with other inputs goes.
    void RunInputChanged();
    // Checks and cleans a new name the user typed for a planned row, and
    // takes it or says why not.
    void NewNameEdited(int row, const QString& text);
    // "Rename Checked": asks, then applies the ticked rows of the plan.
    void ApplyCheckedRows();

    // MainFormCommands.cpp
    // Runs the picker for field; true when a directory was chosen.
    bool BrowseInto(QLineEdit* field);
    // Replaces "~" at the start of field's text by the home directory.
    static void ExpandHomeIn(QLineEdit* field);
    // Replaces the path of an existing file in field by its directory.
    static void TakeFolderOfFileIn(QLineEdit* field);
    // A folder dropped or a file:// URL pasted: its directory becomes the
    // directory to process, tested first.
    void TakeDroppedPath(const QString& path);
    void DirectoryEdited(const QString& text);
    // "Open Containing Folder": the desktop's file manager, or a message
    // that there is none.
    void OpenContainingFolder(const QString& directory);
    // Opens the help page, at section when it is not empty.
    void OpenHelp(const QString& section);
    void ShowHelpViewer(const QUrl& page);
    // The example line of the pattern follows the row the user selects.
    void ShowExampleOfRow(const QModelIndex& current);

    std::vector<std::string> arguments_;
    std::unique_ptr<ISettingsStore> settings_;
    TDesktopServices desktop_;
    QLabel* statusPanel_;
    // The picker's starting directory, shared by both browse buttons.
    QString pickerStart_;
    // Whether real runs are confirmed ("Do not ask again" clears it).
    bool confirmRealRuns_ = true;
    // The window's last run when it was a whole test run: the question
    // before a real run of the same files gives its counts.
    struct TTestRun {
        TRunInputs Inputs;
        TRunCounts Counts;
    };
    std::optional<TTestRun> lastTestRun_;
    // The files of the test run going on, by grid row, until it ends; then
    // the plan shown: the inputs of its test run and its folders, method and
    // pattern (its files are the table's ticked rows).
    std::vector<std::pair<int, TPlannedFile>> plannedFiles_;
    struct TShownPlan {
        TRunInputs Inputs;
        TRunPlan Plan;
    };
    std::optional<TShownPlan> plan_;
    // Whether the user dragged a column border (FormResize then keeps the widths).
    bool columnsSetByHand_ = false;
    // The method last chosen among the thirteen: "LastRenameType" keeps it
    // while "Custom Pattern" is chosen.
    int lastMethodIndex_ = 0;
    bool sizingColumns_ = false;
    // Whether Button1Click is running, whether the window is to close when
    // it ends, and when the table was last let paint during the run.
    bool running_ = false;
    bool closeAfterRun_ = false;
    QElapsedTimer lastTableRepaint_;
    // What the run last asked for, kept until the window is next let paint:
    // the status text, the row count and the top row (-1 for none).
    std::optional<std::string> pendingStatus_;
    int pendingRowCount_ = -1;
    int pendingTopRow_ = -1;
    // Whether the table follows the run's new rows: the user last left it
    // scrolled to its end. followingRows_ while the window scrolls it so.
    bool followRows_ = true;
    bool followingRows_ = false;
    // The counts of the work in hand, shown while it runs, and whether they
    // are a test run's.
    const TRunCounts* runCounts_ = nullptr;
    bool countsTestRun_ = true;
    TRenameRun run_;
};

} // namespace sonvira
