#include "ui/SongRenamer.h"

#include "platform/FileSystem.h"
#include "ui/PatternControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <exception>
#include <filesystem>

namespace sonvira {

namespace {

// FormResize shares out the inner width less kColumnSlack. "New Name" gets
// the room of a typical new name, at most 1 / kNewNameShare of it, and the
// note column the room of its texts, at most 1 / kNoteShare; the other
// columns share the rest equally.
constexpr int kColumnSlack = 8;
constexpr int kNewNameColumn = 3;
constexpr int kNewNameShare = 2;
constexpr int kNoteShare = 5;
const QString kTypicalNewName = QStringLiteral("The Lanterns - Harbour Lights (Live) - T007 - Slow River");
const std::string kWidestNotes[] = {"same-as-row-99999", "target-exists", "letters-dropped"};

QString FieldText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string FieldBytes(const QString& text)
{
    return text.toStdString();
}

QByteArray FromBase64(const std::string& text)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(text));
}

// Whether a saved window frame lies within one of today's screens.
bool FitsAScreen(const QRect& frame)
{
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->geometry().contains(frame); });
}

} // namespace

TtMainForm::TtMainForm(std::vector<std::string> arguments, std::unique_ptr<ISettingsStore> settings,
                       TDesktopServices desktop, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments)), settings_(std::move(settings)),
      desktop_(std::move(desktop)), run_(*this)
{
    setObjectName(QStringLiteral("tMainForm"));
    setWindowTitle(tr("Quorvel's Sonvira"));
    setAcceptDrops(true);
    CreateControls();
    ConnectHandlers();
    PlaceAtStart();
    FormCreate();
}

TtMainForm::~TtMainForm() = default;

void TtMainForm::closeEvent(QCloseEvent* event)
{
    if (running_) {
        // The run stops as "Stop Processing" stops it, after the file in
        // hand; the window closes when it has ended.
        closeAfterRun_ = true;
        CheckBox3->setChecked(true);
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

TStoredInputs TtMainForm::CurrentInputs() const
{
    // While "Custom Pattern" is chosen the stored index stays one of the
    // thirteen methods, which older readers of the settings know.
    const int index = cbRenameMethod->currentIndex();
    return {FieldBytes(edDirectory->text()), index == kCustomPatternItem ? lastMethodIndex_ : index,
            FieldBytes(edFilter->text()), FieldBytes(Edit3->text())};
}

void TtMainForm::ShowInputs(const TStoredInputs& inputs)
{
    edDirectory->setText(FieldText(inputs.Directory));
    cbRenameMethod->setCurrentIndex(inputs.MethodIndex);
    edFilter->setText(FieldText(inputs.Filter));
    Edit3->setText(FieldText(inputs.MoveDir));
}

TWindowValues TtMainForm::CurrentWindowValues() const
{
    TWindowValues values;
    values.ProcessSubDirectories = CheckBox2->isChecked();
    values.KeepAllLetters = cbKeepAllLetters->isChecked();
    values.TidyUp = cbTidyUp->isChecked();
    values.AllAudioFormats = cbAllAudioFormats->isChecked();
    values.LegacyEncoding = cbLegacyEncoding->currentData().toString().toStdString();
    values.ConfirmRealRun = confirmRealRuns_;
    values.WindowGeometry = saveGeometry().toBase64().toStdString();
    values.WindowState = saveState().toBase64().toStdString();
    if (columnsSetByHand_)
        for (int column = 0; column <= RenameGrid->Model().NoteColumn(); ++column)
            values.ColumnWidths.push_back(RenameGrid->columnWidth(column));
    values.Patterns = PatternControls->RecentPatterns();
    // The field comes back as the user left it, when its pattern can be used.
    if (PatternControls->Usable())
        values.Patterns = WithRecentPattern(values.Patterns, PatternControls->Pattern());
    values.NumberClashingNames = PatternControls->cbNumberClashingNames->isChecked();
    values.UseCustomPattern = cbRenameMethod->currentIndex() == kCustomPatternItem;
    values.ViewFilter = cbViewFilter->currentIndex();
    return values;
}

void TtMainForm::ApplyWindowValues(const TWindowValues& values)
{
    if (values.ProcessSubDirectories)
        CheckBox2->setChecked(*values.ProcessSubDirectories);
    if (values.KeepAllLetters)
        cbKeepAllLetters->setChecked(*values.KeepAllLetters);
    if (values.TidyUp)
        cbTidyUp->setChecked(*values.TidyUp);
    if (values.AllAudioFormats)
        cbAllAudioFormats->setChecked(*values.AllAudioFormats);
    if (values.ConfirmRealRun)
        confirmRealRuns_ = *values.ConfirmRealRun;
    if (values.NumberClashingNames)
        PatternControls->cbNumberClashingNames->setChecked(*values.NumberClashingNames);
    PatternControls->SetRecentPatterns(values.Patterns);
    if (values.ViewFilter)
        cbViewFilter->setCurrentIndex(*values.ViewFilter);
    if (const int index = cbLegacyEncoding->findData(QString::fromStdString(values.LegacyEncoding)); index >= 0)
        cbLegacyEncoding->setCurrentIndex(index);
    const QRect placed = geometry();
    if (!values.WindowGeometry.empty() && restoreGeometry(FromBase64(values.WindowGeometry))
        && !FitsAScreen(frameGeometry()))
        setGeometry(placed); // saved on a screen that is gone
    if (!values.WindowState.empty())
        restoreState(FromBase64(values.WindowState));
    // Widths saved before the note column came are shared out afresh.
    if (static_cast<int>(values.ColumnWidths.size()) == RenameGrid->Model().NoteColumn() + 1) {
        for (int column = 0; column <= RenameGrid->Model().NoteColumn(); ++column)
            RenameGrid->horizontalHeader()->resizeSection(column, values.ColumnWidths[static_cast<size_t>(column)]);
        columnsSetByHand_ = true;
    }
}

void TtMainForm::FormCreate()
{
    // The later values first: they never stop start-up.
    const TWindowValues window = ReadWindowValues(*settings_);
    ApplyWindowValues(window);
    cbRenameMethod->setCurrentIndex(0);
    auto inputs = CurrentInputs();
    try {
        ApplyStoredSettings(*settings_, inputs);
    } catch (const std::exception& error) {
        // The window opens with what was applied before the failure.
        ShowInputs(inputs);
        ShowError(error.what());
        return;
    }
    ShowInputs(inputs);
    if (inputs.MethodIndex >= 0)
        lastMethodIndex_ = inputs.MethodIndex;
    if (window.UseCustomPattern.value_or(false))
        cbRenameMethod->setCurrentIndex(kCustomPatternItem);
    cbRenameMethodChange();
    if (arguments_.empty())
        return;
    // A relative argument names a directory below the one the program was
    // started in; a run takes full paths only.
    const auto directory = DirectoryFromArgument(arguments_.front());
    if (!directory)
        return;
    const std::filesystem::path path(*directory);
    std::error_code error;
    const auto started = std::filesystem::current_path(error);
    const bool relative = path.is_relative() && !error;
    edDirectory->setText(FieldText(relative ? (started / path).lexically_normal().string() : *directory));
}

void TtMainForm::FormResize()
{
    const auto& model = RenameGrid->Model();
    if (columnsSetByHand_ || model.ColCount() <= kNewNameColumn)
        return;
    const QFontMetrics metrics = RenameGrid->fontMetrics();
    // Room around a cell's text: its margins, and the icon a marked cell carries.
    const int cellRoom = 2 * metrics.averageCharWidth() + style()->pixelMetric(QStyle::PM_SmallIconSize);
    int noteWidth = 0;
    for (const auto& note : kWidestNotes)
        noteWidth = std::max(noteWidth, metrics.horizontalAdvance(NoteText(note)) + cellRoom);
    const int room = RenameGrid->InnerWidth() - kColumnSlack;
    noteWidth = std::min(noteWidth, room / kNoteShare);
    const int typicalName = metrics.horizontalAdvance(kTypicalNewName) + cellRoom;
    int newNameWidth = std::max(std::min(typicalName, room / kNewNameShare), (room - noteWidth) / model.ColCount());
    int otherWidth = (room - noteWidth - newNameWidth) / (model.ColCount() - 1);
    // No column is narrower than its title in the window's language: the
    // room comes out of "New Name", which keeps at least its own title.
    const auto* header = RenameGrid->horizontalHeader();
    // The title's margins and the line between two sections.
    const int titleRoom = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1;
    const auto titleWidth = [&](int column) {
        return header->fontMetrics().size(Qt::TextSingleLine, model.headerData(column, Qt::Horizontal).toString()).width()
               + titleRoom;
    };
    int widestTitle = 0;
    for (int column = 0; column < model.ColCount(); ++column)
        if (column != kNewNameColumn)
            widestTitle = std::max(widestTitle, titleWidth(column));
    if (otherWidth < widestTitle) {
        otherWidth = widestTitle;
        newNameWidth = std::max(room - noteWidth - otherWidth * (model.ColCount() - 1), titleWidth(kNewNameColumn));
    }
    sizingColumns_ = true;
    for (int column = 0; column <= model.NoteColumn(); ++column)
        RenameGrid->horizontalHeader()->resizeSection(
            column, column == kNewNameColumn ? newNameWidth : column == model.NoteColumn() ? noteWidth : otherWidth);
    sizingColumns_ = false;
}

void TtMainForm::ColumnResizedByUser()
{
    // Widths the user sets hold across resizes and are kept in the settings.
    if (!sizingColumns_ && isVisible())
        columnsSetByHand_ = true;
}

void TtMainForm::FormClose()
{
    try {
        SaveSettings(*settings_, CurrentInputs(), CurrentWindowValues());
    } catch (const std::exception& error) {
        // The values after the failed one stay unwritten; the window closes all the same.
        ShowError(error.what());
    }
}

void TtMainForm::CheckBox1Click()
{
    ShowRunMode();
}

void TtMainForm::cbRenameMethodChange()
{
    const int index = cbRenameMethod->currentIndex();
    if (index >= 0 && index != kCustomPatternItem)
        lastMethodIndex_ = index;
    PatternControls->SetChosen(index == kCustomPatternItem);
    const bool moves = MovesFiles();
    Edit3->setEnabled(moves);
    Label5->setEnabled(moves);
    SpeedButton3->setEnabled(moves);
    cbTidyUp->setEnabled(moves);
    EnableStart();
}

} // namespace sonvira
