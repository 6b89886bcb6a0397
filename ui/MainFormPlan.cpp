// A test run's rows as a plan: after a whole test run its built rows get
// check boxes and editable new names, and "Rename Checked" applies the ticked
// rows as they stand instead of walking the folders again.
#include "ui/SongRenamer.h"

#include "formats/AudioFormats.h"
#include "naming/NameBuilder.h"
#include "naming/UnicodeCleaner.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "renamer/ClashNotes.h"
#include "tags/TextEncoding.h"
#include "ui/PatternControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <exception>

namespace sonvira {

namespace {

// Whether name ends with extension in any letter case and holds more.
bool EndsWithExtension(const std::string& name, const std::string& extension)
{
    return name.size() > extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace

void TtMainForm::FilePlanned(int row, TPlannedFile file)
{
    plannedFiles_.emplace_back(row, std::move(file));
}

void TtMainForm::ShowPlan(const TRunInputs& inputs)
{
    // Applying a plan neither tidies up nor reads the other formats' tags.
    if (plannedFiles_.empty() || (inputs.TidyUp && MovesFiles()) || inputs.AllAudioFormats)
        return;
    TRunPlan plan;
    TResultsModel& model = RenameGrid->Model();
    try {
        plan.Directory = FromRoot(inputs.Directory);
        plan.MoveTo = MovesFiles() ? FromRoot(inputs.MoveTo) : std::string();
        plan.Method = inputs.RenameMethodIndex;
        plan.Pattern = inputs.Pattern;
        // The paths as the plan's own: a folder that became a link after the
        // test run is then found out when the plan is applied.
        TPathsFromRoot paths;
        for (auto& [row, file] : plannedFiles_) {
            // A row whose target is taken, or whose name stays, is left out
            // until the user ticks it (after an edit, say).
            const bool checked = !IsClashNote(file.Note) && file.Note != TClashNotes::kUnchanged;
            model.SetPlanned(row, {paths.Of(file.OldPath), paths.Of(file.NewPath), file.Identity, std::move(file.Note)},
                             checked);
        }
    } catch (const std::exception&) {
        // A folder that cannot be made whole: the start button walks the
        // tree again, as without a plan.
        model.ClearPlan();
        return;
    }
    plan_ = TShownPlan{inputs, std::move(plan)};
    model.PlanSet();
    lblPlanHint->show();
}

void TtMainForm::DiscardPlan()
{
    if (!plan_)
        return;
    plan_.reset();
    lblPlanHint->hide();
    RenameGrid->Model().ClearPlan();
}

void TtMainForm::RunInputChanged()
{
    if (plan_ && !running_ && !SameFilesAndNames(plan_->Inputs, RunInputs()))
        DiscardPlan();
}

void TtMainForm::NewNameEdited(int row, const QString& text)
{
    TResultsModel& model = RenameGrid->Model();
    const TPlanRow* planned = model.PlanRowAt(row);
    if (!plan_ || running_ || planned == nullptr)
        return;
    const std::string oldPath = planned->File.OldPath;
    const std::string extension = LowerCaseExtension(oldPath.substr(ExtractFilePath(oldPath).size()));
    std::string typed = text.trimmed().toStdString();
    // The cell shows the name without its extension; one typed all the same
    // is not doubled.
    if (EndsWithExtension(typed, extension))
        typed.resize(typed.size() - extension.size());
    // The cleaning that the run gives the names it builds.
    const bool keepAllLetters = plan_->Inputs.KeepAllLetters;
    const std::string name =
        keepAllLetters ? CleanUnicodeFileNamePart(typed) : CleanFileNamePart(Utf8ToWindows1252(typed));
    const QString shown = DisplayText(name);
    if (name.find_first_not_of(" -") == std::string::npos) {
        desktop_.ShowError(this, tr("\"%1\" cannot be a file name: nothing is left of it once the characters "
                                    "that file names cannot hold are taken out.")
                                     .arg(text));
        return;
    }
    if (name.size() + extension.size() > kMaxNameBytes) {
        desktop_.ShowError(this, tr("\"%1\" is too long for a file name.").arg(shown));
        return;
    }
    const std::string target = ExtractFilePath(planned->File.NewPath) + name + extension;
    if (const int other = model.PlannedRowWithTarget(target, row); other >= 0) {
        desktop_.ShowError(this, tr("\"%1\" is already the new name of row %2.").arg(shown).arg(other));
        return;
    }
    if (ClassifyTarget(oldPath, target) == TTargetKind::Taken) {
        desktop_.ShowError(this, tr("A file named \"%1\" already exists in %2.")
                                     .arg(DisplayText(name + extension), DisplayText(ExtractFilePath(target))));
        return;
    }
    model.SetEditedName(row, name, target);
}

bool TtMainForm::StartBlocked() const
{
    return PatternControls->Problem().has_value() ||
           (PlanShowing() && CheckBox1->isChecked() && RenameGrid->Model().CheckedCount() == 0);
}

void TtMainForm::ApplyCheckedRows()
{
    TRunPlan plan = plan_->Plan;
    plan.Files = RenameGrid->Model().CheckedFiles();
    const TRunInputs inputs = RunInputs();
    if (!ConfirmRealRun(inputs, plan.Files.size()))
        return;
    RunInWindow(run_.Counts, false, [this, &plan] { run_.ApplyPlan(plan); });
    lastTestRun_.reset();
    EndRealMode();
}

} // namespace sonvira
