// The window and "Custom Pattern": which controls the pattern enables, and
// the file its example line is built from.
#include "ui/SongRenamer.h"

#include "audio/AudioInfo.h"
#include "naming/FileFields.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/PatternControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QModelIndex>
#include <QPushButton>

#include <exception>

namespace sonvira {

namespace {

constexpr int kOrigLocColumn = 0;
constexpr int kOrigNameColumn = 1;
constexpr int kNewLocColumn = 2;
constexpr int kNewNameColumn = 3;
constexpr const char* kNewExtension = ".mp3";

// Where the file of a result row is now: where it was found while it is still
// there, else under its new name (after a real run); nothing when neither
// holds a file.
std::optional<std::string> FileOfRow(const TResultsModel& model, int row)
{
    const std::string& found = model.Cell(kOrigLocColumn, row);
    const std::string& name = model.Cell(kOrigNameColumn, row);
    if (name.empty() || (model.Kind(row) != RowKind::Built && model.Kind(row) != RowKind::NoName))
        return std::nullopt;
    if (FileExists(found + name))
        return found + name;
    const std::string& newLoc = model.Cell(kNewLocColumn, row);
    const std::string renamed =
        (newLoc.empty() ? found : IncludeTrailingPathDelimiter(newLoc)) + model.Cell(kNewNameColumn, row) + kNewExtension;
    if (model.Kind(row) == RowKind::Built && FileExists(renamed))
        return renamed;
    return std::nullopt;
}

} // namespace

bool TtMainForm::MovesFiles() const
{
    if (cbRenameMethod->currentIndex() == kCustomPatternItem)
        return PatternControls->Moves().value_or(Edit3->isEnabled());
    return cbRenameMethod->currentIndex() >= kFirstMovingMethod;
}

void TtMainForm::PatternChanged()
{
    // Only an edit of the chosen pattern outside a run changes the other
    // controls; the recent patterns are set at start-up before the item is.
    if (PatternControls->Chosen() && !running_)
        cbRenameMethodChange();
}

void TtMainForm::EnableStart()
{
    if (!running_)
        Button1->setEnabled(!StartBlocked());
}

void TtMainForm::ShowExampleOfRow(const QModelIndex& current)
{
    const auto& model = RenameGrid->Model();
    const auto path = current.isValid() ? FileOfRow(model, RenameGrid->GridRowOf(current)) : std::nullopt;
    if (!path) {
        PatternControls->SetExampleFile(std::nullopt);
        return;
    }
    try {
        TAudioInfo analyser;
        analyser.LoadFromFile(*path);
        const std::string entryName = path->substr(ExtractFilePath(*path).size());
        PatternControls->SetExampleFile(FileFieldsOf(analyser, entryName), DisplayText(entryName));
    } catch (const std::exception&) {
        // A file that cannot be read now shows the sample instead.
        PatternControls->SetExampleFile(std::nullopt);
    }
}

} // namespace sonvira
