// A run from the window: the checks before it starts, the controls while it
// runs, and the window as the run's view.
#include "ui/SongRenamer.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "naming/NameBuilder.h"
#include "ui/CoreTexts.h"
#include "ui/PatternControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include <exception>

namespace sonvira {

namespace {

// During a run the table is painted at most this often: ten times a second
// shows the rows and counts move, and each paint lays out the text of every
// visible cell again.
constexpr qint64 kTableRepaintMs = 100;
constexpr int kNewLocColumn = 2;

} // namespace

bool TtMainForm::SameFilesAndNames(const TRunInputs& a, const TRunInputs& b)
{
    return a.Directory == b.Directory && a.Filter == b.Filter && a.RenameMethodIndex == b.RenameMethodIndex
           && a.MoveTo == b.MoveTo && a.ProcessSubDirectories == b.ProcessSubDirectories
           && a.KeepAllLetters == b.KeepAllLetters && a.Pattern == b.Pattern
           && a.NumberClashingNames == b.NumberClashingNames && a.TidyUp == b.TidyUp
           && a.AllAudioFormats == b.AllAudioFormats
           && a.LegacyEncoding == b.LegacyEncoding;
}

std::optional<QString> TtMainForm::StartProblem() const
{
    if (auto fault = PatternControls->Problem())
        return fault;
    const QString directory = edDirectory->text();
    // A relative directory would be taken from wherever the program was started.
    if (!directory.isEmpty() && QDir::isRelativePath(directory))
        return tr("\"Directory\" must be a full path (beginning with /), not \"%1\".").arg(directory);
    if (!DirectoryExists(directory.toStdString()))
        return tr("Unable to Locate Directory: %1").arg(directory);
    // A moving method or pattern with an empty or relative target would
    // move files below "/" or below wherever the program was started.
    if (MovesFiles()) {
        const QString moveTo = Edit3->text();
        if (moveTo.isEmpty())
            return tr("\"Directory To Move Files To\" is empty. Enter the full path of the directory that the "
                      "files are to be moved to.");
        if (QDir::isRelativePath(moveTo))
            return tr("\"Directory To Move Files To\" must be a full path (beginning with /), not \"%1\".")
                .arg(moveTo);
    }
    return std::nullopt;
}

bool TtMainForm::ConfirmRealRun(const TRunInputs& inputs, std::optional<size_t> checkedFiles)
{
    if (!inputs.ReallyConvertNames || !confirmRealRuns_)
        return true;
    const bool moves = MovesFiles();
    QString method = cbRenameMethod->currentText();
    if (!inputs.Pattern.empty())
        method += QStringLiteral(" ") + QString::fromStdString(inputs.Pattern);
    const QString directory = edDirectory->text();
    const bool subDirectories = CheckBox2->isChecked();
    QString message;
    if (checkedFiles)
        message = tr("Rename the checked files of the test run in %1 to the new names shown?\n\nChecked: %n", "",
                     static_cast<int>(*checkedFiles));
    else if (inputs.AllAudioFormats)
        message = subDirectories ? tr("Rename the audio files in %1 and its sub-directories?")
                                 : tr("Rename the audio files in %1?");
    else
        message = subDirectories ? tr("Rename the MP3 files in %1 and its sub-directories?")
                                 : tr("Rename the MP3 files in %1?");
    message = message.arg(directory) + QStringLiteral("\n\n") + tr("Method: %1").arg(method) + QStringLiteral("\n\n");
    if (inputs.AllAudioFormats)
        message += moves ? tr("Each MP3 file's ID3v1 comment is set to \"OLD:\" and its old name (unless it already "
                              "begins with \"OLD:\"; other formats are not written), then the file is moved into "
                              "directories below %1.")
                               .arg(Edit3->text())
                         : tr("Each MP3 file's ID3v1 comment is set to \"OLD:\" and its old name (unless it already "
                              "begins with \"OLD:\"; other formats are not written), then the file is renamed where "
                              "it lies.");
    else
        message += moves ? tr("Each file's ID3v1 comment is set to \"OLD:\" and its old name (unless it already begins "
                              "with \"OLD:\"), then the file is moved into directories below %1.")
                               .arg(Edit3->text())
                         : tr("Each file's ID3v1 comment is set to \"OLD:\" and its old name (unless it already begins "
                              "with \"OLD:\"), then the file is renamed where it lies.");
    if (lastTestRun_ && SameFilesAndNames(lastTestRun_->Inputs, inputs)) {
        const QLocale locale;
        const TRunCounts& counts = lastTestRun_->Counts;
        message += QStringLiteral("\n\n")
                   + tr("The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.", "",
                        CountForText(counts.Files))
                         .arg(locale.toString(static_cast<qlonglong>(counts.Renamed)),
                              locale.toString(static_cast<qlonglong>(counts.WithNotes)),
                              locale.toString(static_cast<qlonglong>(counts.Failed)));
    }
    const auto answer = desktop_.Confirm(this, message);
    if (!answer.GoOn)
        return false;
    if (answer.DoNotAskAgain)
        confirmRealRuns_ = false;
    return true;
}

void TtMainForm::Button1Click()
{
    if (running_ || !Button1->isEnabled())
        return;
    if (PlanShowing() && CheckBox1->isChecked()) {
        ApplyCheckedRows();
        return;
    }
    ExpandHomeIn(edDirectory);
    TakeFolderOfFileIn(edDirectory);
    ExpandHomeIn(Edit3);
    if (const auto problem = StartProblem()) {
        desktop_.ShowError(this, *problem);
        return;
    }
    const TRunInputs inputs = RunInputs();
    if (!ConfirmRealRun(inputs))
        return;
    if (!inputs.Pattern.empty())
        PatternControls->RememberPattern();

    const bool ended = RunInWindow(run_.Counts, !inputs.ReallyConvertNames, [this] { run_.Button1Click(); });
    lastTestRun_.reset();
    if (inputs.ReallyConvertNames) {
        EndRealMode();
    } else if (ended && !run_.Stopped) {
        lastTestRun_ = TTestRun{inputs, run_.Counts};
        ShowPlan(inputs);
    }
    plannedFiles_.clear();
}

void TtMainForm::EndRealMode()
{
    // Every real run starts from a tick of the user's own: a later Enter
    // in a field is a test again.
    CheckBox1->setChecked(false);
    ShowRunMode();
}

bool TtMainForm::RunInWindow(const TRunCounts& counts, bool testRun, const std::function<void()>& work)
{
    // The rows the plan was made of are replaced.
    DiscardPlan();
    plannedFiles_.clear();
    running_ = true;
    followRows_ = true;
    runCounts_ = &counts;
    countsTestRun_ = testRun;
    SetInputsEnabled(false);
    RenameGrid->setSortingEnabled(false);
    RenameGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    lblRunCounts->setText(RunningCountsText({}, testRun));
    lblRunCounts->show();
    pbBusy->show();
    bool ended = true;
    try {
        work();
    } catch (const std::exception& error) {
        // A failure that no directory entry caught ends the run; tell the user.
        ShowError(error.what());
        ended = false;
    }
    running_ = false;
    ShowPendingChanges();
    runCounts_ = nullptr;
    RenameGrid->setUpdatesEnabled(true);
    sbPanel->setUpdatesEnabled(true);
    lastTableRepaint_.invalidate();
    lblRunCounts->hide();
    pbBusy->hide();
    SetInputsEnabled(true);
    // Sorting by a header click, once the rows are all there.
    RenameGrid->setSortingEnabled(true);
    Button1->setFocus();
    if (closeAfterRun_)
        close();
    return ended;
}

void TtMainForm::StopRequested()
{
    if (running_)
        CheckBox3->setChecked(true);
}

void TtMainForm::SetInputsEnabled(bool enabled)
{
    for (QWidget* control : InputControls())
        control->setEnabled(enabled);
    if (enabled)
        cbRenameMethodChange();
}

TRunInputs TtMainForm::RunInputs()
{
    TRunInputs inputs;
    inputs.Directory = edDirectory->text().toStdString();
    inputs.Filter = edFilter->text().toStdString();
    inputs.RenameMethodIndex = cbRenameMethod->currentIndex();
    // A pattern run names no method, as on the command line.
    if (inputs.RenameMethodIndex == kCustomPatternItem) {
        inputs.RenameMethodIndex = -1;
        inputs.Pattern = PatternControls->Pattern();
    }
    inputs.NumberClashingNames = PatternControls->cbNumberClashingNames->isChecked();
    inputs.MoveTo = Edit3->text().toStdString();
    inputs.ReallyConvertNames = CheckBox1->isChecked();
    inputs.ProcessSubDirectories = CheckBox2->isChecked();
    inputs.KeepAllLetters = cbKeepAllLetters->isChecked();
    inputs.TidyUp = cbTidyUp->isChecked();
    inputs.AllAudioFormats = cbAllAudioFormats->isChecked();
    inputs.LegacyEncoding = cbLegacyEncoding->currentData().toString().toStdString();
    return inputs;
}

bool TtMainForm::StopProcessing()
{
    return CheckBox3->isChecked();
}

void TtMainForm::SetStartEnabled(bool enabled)
{
    Button1->setEnabled(enabled && !StartBlocked());
}

void TtMainForm::SetStopEnabled(bool enabled)
{
    CheckBox3->setEnabled(enabled);
}

void TtMainForm::SetStopTicked(bool ticked)
{
    CheckBox3->setChecked(ticked);
}

void TtMainForm::SetColCount(int count)
{
    RenameGrid->Model().SetColCount(count);
}

void TtMainForm::SetRowCount(int count)
{
    // During a run new rows reach the view when the table is let paint: each
    // insertion makes the view and its header lay out their rows again.
    if (running_ && count > RenameGrid->Model().RowCount()) {
        pendingRowCount_ = count;
        return;
    }
    pendingRowCount_ = -1;
    RenameGrid->Model().SetRowCount(count);
}

void TtMainForm::SetFixedRows(int count)
{
    RenameGrid->SetFixedRows(count);
}

void TtMainForm::SetCell(int column, int row, const std::string& text)
{
    RenameGrid->Model().SetCell(column, row, text);
}

int TtMainForm::VisibleRowCount()
{
    return RenameGrid->VisibleRowCount();
}

void TtMainForm::RowWritten(int row, RowKind kind)
{
    if (kind != RowKind::Built)
        RenameGrid->Model().SetRowKind(row, kind);
}

void TtMainForm::SetRowNote(int row, const std::string& note)
{
    RenameGrid->Model().SetRowNote(row, note);
}

void TtMainForm::SetRowTarget(int row, const std::string& targetPath)
{
    // A file that moves: "New Loc" names the whole folder it goes to.
    if (!RenameGrid->Model().Cell(kNewLocColumn, row).empty())
        RenameGrid->Model().SetCell(kNewLocColumn, row, ExtractFilePath(targetPath));
}

void TtMainForm::SetTopRow(int row)
{
    // During a run the table scrolls only when it is let paint: a scroll
    // after rows were added makes the view work out every row's position
    // again, so a scroll per row would cost time growing with the rows.
    if (running_) {
        pendingTopRow_ = row;
        return;
    }
    RenameGrid->SetTopRow(row);
}

void TtMainForm::ShowPendingChanges()
{
    if (pendingStatus_) {
        statusPanel_->setText(CoreText(*pendingStatus_));
        pendingStatus_.reset();
    }
    if (pendingRowCount_ >= 0) {
        RenameGrid->Model().SetRowCount(pendingRowCount_);
        pendingRowCount_ = -1;
    }
    // The table follows new rows only while the user leaves it at its end.
    if (pendingTopRow_ >= 0) {
        if (followRows_) {
            followingRows_ = true;
            RenameGrid->SetTopRow(pendingTopRow_);
            followingRows_ = false;
        }
        pendingTopRow_ = -1;
    }
    if (running_)
        lblRunCounts->setText(RunningCountsText(*runCounts_, countsTestRun_));
}

void TtMainForm::SetStatusText(const std::string& text)
{
    // During a run a new text reaches the screen when the table is let
    // paint: each one makes the status bar lay itself out and paint again,
    // which for a tree of small directories costs more than their files.
    if (running_) {
        pendingStatus_ = text;
        return;
    }
    statusPanel_->setText(CoreText(text));
}

QString TtMainForm::StatusText() const
{
    return pendingStatus_ ? CoreText(*pendingStatus_) : statusPanel_->text();
}

void TtMainForm::ShowError(const std::string& message)
{
    desktop_.ShowError(this, CoreText(message));
}

void TtMainForm::ProcessMessages()
{
    // Painting the table each time the run lets events be handled would cost
    // more than the run itself: during a run it is painted at most every
    // kTableRepaintMs, while all other events are handled each time.
    if (running_) {
        const bool repaint = !lastTableRepaint_.isValid() || lastTableRepaint_.hasExpired(kTableRepaintMs);
        RenameGrid->setUpdatesEnabled(repaint);
        // The busy indicator's animation would repaint the status bar at
        // every chance; it moves when the table is let paint.
        sbPanel->setUpdatesEnabled(repaint);
        if (repaint) {
            lastTableRepaint_.start();
            ShowPendingChanges();
        }
    }
    QCoreApplication::processEvents();
}

} // namespace sonvira
