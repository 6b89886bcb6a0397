/*
 * Keeps the results table as a flat grid of byte strings, one row per grid row, with per-row kind,
 * note and row number stored alongside, and presents it to a Qt view. Grid row 0 becomes the
 * horizontal header, and each later grid row r is shown as model row r minus the fixed-row count.
 * The note column is added after the grid's own columns. Plan entries are stored by row number
 * rather than by grid row. This lets sorting move cells, kinds, notes and numbers without touching
 * the plan: PlanIndex maps a grid row back through numbers_ to its entry. SetPlanned only records
 * entries, so a caller fills them all and then calls PlanSet once to repaint and signal.
 */
#include "ui/ResultsModel.h"

#include "ui/CoreTexts.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStringDecoder>
#include <QStyle>

#include <algorithm>
#include <numeric>
#include <string_view>

namespace sonvira {

namespace {

// Returned by reference for any cell or note that is not stored, so Cell and Note can always hand
// back a reference that outlives the call.
const std::string kEmptyCell;

// The column whose cell carries a marked row's icon: "New Loc", which reads
// "Error", "Error Moving" or "Skipped" there.
constexpr int kIconColumn = 2;
// A planned row's check box is in its first cell; its new name is editable.
constexpr int kCheckColumn = 0;
// The check, icon and new-name columns are fixed positions, so flags, data and PlanCellsChanged
// act only when the grid has at least that many columns.
constexpr int kNewNameColumn = 3;
// Tints laid over the base colour, so that the theme's text colour reads on
// them in light and dark themes alike.
constexpr int kTintAlpha = 64;

// Notes the run gives rows.
constexpr std::string_view kLettersDropped = "letters-dropped";

// Returns an invalid variant for Built and any other kind not listed, so the view paints its own
// background there; an alpha of 64 out of 255 keeps each tint at about a quarter strength.
QVariant RowTint(RowKind kind)
{
    switch (kind) {
    case RowKind::Failure:
        return QColor(220, 40, 40, kTintAlpha);
    case RowKind::MoveFailed:
        return QColor(235, 150, 20, kTintAlpha);
    case RowKind::Skipped:
        return QColor(128, 128, 128, kTintAlpha);
    case RowKind::NoName:
        return QColor(230, 200, 30, kTintAlpha);
    // Tidying up: a companion that follows its album, a folder that goes.
    case RowKind::Companion:
        return QColor(60, 140, 220, kTintAlpha);
    case RowKind::RemovedFolder:
        return QColor(150, 90, 200, kTintAlpha);
    default:
        return {};
    }
}

// Only failure, move-failed and skipped rows get an icon; no-name, companion and removed-folder
// rows are marked by colour alone.
QVariant RowIcon(RowKind kind)
{
    switch (kind) {
    case RowKind::Failure:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case RowKind::MoveFailed:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case RowKind::Skipped:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
        return {};
    }
}

// A name that is already the file's own is worth a look; a name that is
// taken stops the file.
QVariant NoteIcon(const std::string& note)
{
    // Any non-empty note other than the unchanged one gets the warning icon, so letters-dropped
    // and same-as-row notes are flagged like a taken target.
    if (note.empty())
        return {};
    return QApplication::style()->standardIcon(note == TClashNotes::kUnchanged ? QStyle::SP_MessageBoxInformation
                                                                      : QStyle::SP_MessageBoxWarning);
}

} // namespace

// Compares the note against the known tags in turn and falls back to showing the raw note through
// DisplayText.
QString NoteText(const std::string& note)
{
    const std::string_view text = note;
    if (text == TClashNotes::kTargetExists)
        return TResultsModel::tr("A file of that name exists", "note");
    if (text == TClashNotes::kUnchanged)
        return TResultsModel::tr("Name unchanged", "note");
    if (text == kLettersDropped)
        return TResultsModel::tr("Some letters cannot be kept", "note");
    // The text after the kSameAsRow prefix is the other row's number and is put into the sentence
    // as it stands.
    if (text.starts_with(TClashNotes::kSameAsRow))
        return TResultsModel::tr("Same new name as row %1", "note")
            .arg(DisplayText(note.substr(std::string_view(TClashNotes::kSameAsRow).size())));
    return DisplayText(note);
}

QString DisplayText(const std::string& bytes)
{
    // Stateless means each call decodes the whole buffer on its own, so hasError reflects only
    // these bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    // A single byte 0xE9 is invalid UTF-8, so it lands here and shows as "é" through the Latin-1
    // mapping of one character per byte.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Negative sizes are clamped to zero; fixedRows_ starts at 1, so a fresh model treats grid row 0
// as the header.
TResultsModel::TResultsModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), colCount_(std::max(colCount, 0)), rowCount_(std::max(rowCount, 0))
{
}

int TResultsModel::StoredRows() const
{
    // Integer division gives whole stored rows; a zero column count yields zero instead of
    // dividing by zero.
    return colCount_ == 0 ? 0 : static_cast<int>(cells_.size()) / colCount_;
}

// Only shrinks the side vectors, never grows them, so rows beyond the new count lose their cells,
// kind, note and number.
void TResultsModel::KeepRows(int rows)
{
    if (rows < StoredRows())
        cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(colCount_));
    if (static_cast<size_t>(rows) < kinds_.size())
        kinds_.resize(static_cast<size_t>(rows));
    if (static_cast<size_t>(rows) < notes_.size())
        notes_.resize(static_cast<size_t>(rows));
    if (static_cast<size_t>(rows) < numbers_.size())
        numbers_.resize(static_cast<size_t>(rows));
    // The rows the plan was given for are gone.
    if (rows <= fixedRows_) {
        // Clearing plan_ together with both counters keeps HasPlan and CheckedCount consistent
        // with an empty plan; no signal is sent here.
        plan_.clear();
        plannedRows_ = 0;
        checkedRows_ = 0;
    }
}

// Rebuilds cells_ at the new width, copying the first min(old, new) cells of each row, then
// reports the change in view columns, which is the grid width plus one for the note column.
void TResultsModel::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count == colCount_)
        return;
    const bool growing = count > colCount_;
    const int rows = StoredRows();
    const int kept = std::min(count, colCount_);
    // Each row is rebuilt at the new width, so growing from 3 to 5 columns leaves the two new
    // cells of every row empty.
    std::vector<std::string> cells(static_cast<size_t>(rows) * static_cast<size_t>(count));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kept; ++column)
            cells[static_cast<size_t>(row * count + column)] =
                std::move(cells_[static_cast<size_t>(row * colCount_ + column)]);
    // The note column follows the grid's columns whenever there are any.
    if (growing)
        beginInsertColumns(QModelIndex(), colCount_, colCount_ == 0 ? count : count - 1);
    else
        beginRemoveColumns(QModelIndex(), count, count == 0 ? colCount_ : colCount_ - 1);
    colCount_ = count;
    cells_ = std::move(cells);
    if (growing)
        endInsertColumns();
    else
        endRemoveColumns();
}

// For example, with one fixed row, going from 4 to 10 grid rows takes the view from 3 to 9 rows
// and inserts rows 3..8.
void TResultsModel::SetRowCount(int count)
{
    count = std::max(count, 0);
    const int oldRows = rowCount();
    const int newRows = std::max(count - fixedRows_, 0);
    // Worked out before KeepRows drops the stored header cells, since afterwards StoredRows no
    // longer shows they existed.
    const bool headerDropped = fixedRows_ > 0 && count == 0 && StoredRows() > 0 && colCount_ > 0;
    // Growing by one row inserts one row; the view is never reset, so column
    // widths and the scroll position hold.
    if (newRows > oldRows)
        beginInsertRows(QModelIndex(), oldRows, newRows - 1);
    else if (newRows < oldRows)
        beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
    rowCount_ = count;
    KeepRows(count);
    if (newRows > oldRows)
        endInsertRows();
    else if (newRows < oldRows)
        endRemoveRows();
    // The header row's cells are gone, so the horizontal titles must be refetched as empty.
    if (headerDropped)
        emit headerDataChanged(Qt::Horizontal, 0, colCount_ - 1);
}

void TResultsModel::SetFixedRows(int count)
{
    // Every model row shifts by one when the header row comes or goes, so the view is reset
    // instead of being told of single rows.
    count = std::clamp(count, 0, 1);
    if (count == fixedRows_)
        return;
    beginResetModel();
    fixedRows_ = count;
    endResetModel();
}

void TResultsModel::SetCell(int column, int row, const std::string& text)
{
    if (column < 0 || column >= colCount_ || row < 0)
        return;
    // Writing past the stored rows pads cells_ with empty rows, so a cell can be set before
    // SetRowCount makes its row visible.
    if (row >= StoredRows())
        cells_.resize(static_cast<size_t>(row + 1) * static_cast<size_t>(colCount_));
    cells_[static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(column)] = text;
    // The header row lives in the horizontal header; rows at or beyond rowCount_ are not in the
    // view, so no signal is needed for them.
    if (row < fixedRows_) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    } else if (row < rowCount_) {
        const auto changed = index(row - fixedRows_, column);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

const std::string& TResultsModel::Cell(int column, int row) const
{
    if (column < 0 || column >= colCount_ || row < 0 || row >= StoredRows())
        return kEmptyCell;
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(column)];
}

void TResultsModel::SetRowKind(int row, RowKind kind)
{
    if (row < 0)
        return;
    // Gap rows created by the padding read as Built, matching what Kind reports for rows never
    // marked.
    if (static_cast<size_t>(row) >= kinds_.size())
        kinds_.resize(static_cast<size_t>(row) + 1, static_cast<uint8_t>(RowKind::Built));
    kinds_[static_cast<size_t>(row)] = static_cast<uint8_t>(kind);
    // The tint covers every cell of the row, so the whole row through the note column is
    // repainted.
    if (row >= fixedRows_ && row < rowCount_ && colCount_ > 0)
        emit dataChanged(index(row - fixedRows_, 0), index(row - fixedRows_, NoteColumn()));
}

RowKind TResultsModel::Kind(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= kinds_.size())
        return RowKind::Built;
    return static_cast<RowKind>(kinds_[static_cast<size_t>(row)]);
}

void TResultsModel::SetRowNote(int row, const std::string& note)
{
    if (row < 0)
        return;
    if (static_cast<size_t>(row) >= notes_.size())
        notes_.resize(static_cast<size_t>(row) + 1);
    notes_[static_cast<size_t>(row)] = note;
    if (row >= fixedRows_ && row < rowCount_ && colCount_ > 0) {
        const auto changed = index(row - fixedRows_, NoteColumn());
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole});
    }
}

const std::string& TResultsModel::Note(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= notes_.size())
        return kEmptyCell;
    return notes_[static_cast<size_t>(row)];
}

int TResultsModel::RowNumber(int row) const
{
    // Before any sort numbers_ is empty, so a grid row's number is simply its own index.
    if (row < 0 || static_cast<size_t>(row) >= numbers_.size())
        return row;
    return numbers_[static_cast<size_t>(row)];
}

int TResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(rowCount_ - fixedRows_, 0);
}

int TResultsModel::columnCount(const QModelIndex& parent) const
{
    // One extra column for the notes; a grid with no columns shows no note column either.
    return parent.isValid() || colCount_ == 0 ? 0 : colCount_ + 1;
}

QVariant TResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Model rows start after the header, so model row 0 reads grid row fixedRows_.
    const int row = index.row() + fixedRows_;
    const bool noteColumn = index.column() == NoteColumn();
    switch (role) {
    case Qt::DisplayRole:
        return noteColumn ? NoteText(Note(row)) : CoreText(Cell(index.column(), row));
    case Qt::EditRole:
        // The editor starts from the cell's bytes decoded by DisplayText, whereas DisplayRole goes
        // through CoreText.
        return DisplayText(Cell(index.column(), row));
    case Qt::ToolTipRole: {
        // The whole text, also where the column cuts it off.
        const QString text = noteColumn ? NoteText(Note(row)) : CoreText(Cell(index.column(), row));
        if (index.column() == kNewNameColumn) {
            if (const TPlanRow* planned = PlanRowAt(row); planned != nullptr && planned->Edited)
                return tr("Edited: %1").arg(text);
        }
        // An invalid variant instead of an empty string keeps the view from showing an empty tip.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::CheckStateRole:
        if (index.column() == kCheckColumn) {
            if (const TPlanRow* planned = PlanRowAt(row))
                return planned->Checked ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::FontRole:
        if (index.column() == kNewNameColumn) {
            if (const TPlanRow* planned = PlanRowAt(row); planned != nullptr && planned->Edited) {
                QFont font;
                font.setItalic(true);
                return font;
            }
        }
        return {};
    case Qt::BackgroundRole:
        return RowTint(Kind(row));
    case Qt::DecorationRole:
        if (noteColumn)
            return NoteIcon(Note(row));
        return index.column() == kIconColumn ? RowIcon(Kind(row)) : QVariant();
    default:
        return {};
    }
}

QVariant TResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return RowNumber(section + fixedRows_);
    if (fixedRows_ == 0)
        return {};
    return section == NoteColumn() ? tr("Note", "column title: the note of a row") : CoreText(Cell(section, 0));
}

Qt::ItemFlags TResultsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only rows with a plan entry get a check box or an editable name, so the header row and
    // unplanned rows stay read-only.
    if (PlanRowAt(index.row() + fixedRows_) != nullptr) {
        if (index.column() == kCheckColumn)
            flags |= Qt::ItemIsUserCheckable;
        else if (index.column() == kNewNameColumn)
            flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool TResultsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || PlanRowAt(index.row() + fixedRows_) == nullptr)
        return false;
    const int row = index.row() + fixedRows_;
    if (role == Qt::CheckStateRole && index.column() == kCheckColumn) {
        // Goes through SetChecked so that checkedRows_ and PlanChanged stay in step with the box.
        SetChecked(row, value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole && index.column() == kNewNameColumn) {
        // Taken only once the receiver has checked it.
        emit NameEdited(row, value.toString());
        // Returns false because nothing is stored yet; the receiver of NameEdited writes the
        // result through SetEditedName.
        return false;
    }
    return false;
}

int TResultsModel::PlanIndex(int row) const
{
    if (plannedRows_ == 0 || row < fixedRows_ || row >= rowCount_)
        return -1;
    // The entry is found by row number, not grid row; after a sort, grid row 3 may hold number 7,
    // whose entry is plan_[7].
    const int number = RowNumber(row);
    return static_cast<size_t>(number) < plan_.size() && plan_[static_cast<size_t>(number)] ? number : -1;
}

const TPlanRow* TResultsModel::PlanRowAt(int row) const
{
    const int entry = PlanIndex(row);
    return entry < 0 ? nullptr : &*plan_[static_cast<size_t>(entry)];
}

void TResultsModel::PlanCellsChanged(int row)
{
    if (row >= fixedRows_ && row < rowCount_ && colCount_ > kNewNameColumn)
        emit dataChanged(index(row - fixedRows_, kCheckColumn), index(row - fixedRows_, kNewNameColumn));
}

// Here row indexes plan_ directly, which equals the row number only while the rows are unsorted;
// no signal is sent until PlanSet.
void TResultsModel::SetPlanned(int row, TPlannedFile file, bool checked)
{
    if (row < fixedRows_)
        return;
    if (static_cast<size_t>(row) >= plan_.size())
        plan_.resize(static_cast<size_t>(row) + 1);
    std::optional<TPlanRow>& entry = plan_[static_cast<size_t>(row)];
    // Replacing an existing entry first takes its old tick out of checkedRows_, so the counter
    // never counts a row twice; a new entry adds to plannedRows_.
    if (entry)
        checkedRows_ -= entry->Checked ? 1 : 0;
    else
        ++plannedRows_;
    entry = TPlanRow{std::move(file), checked, false};
    checkedRows_ += checked ? 1 : 0;
}

void TResultsModel::PlanSet()
{
    if (rowCount() > 0 && colCount_ > kNewNameColumn)
        emit dataChanged(index(0, kCheckColumn), index(rowCount() - 1, kNewNameColumn));
    emit PlanChanged();
}

void TResultsModel::ClearPlan()
{
    // Returns without signalling when there is no plan, so repeated clears do not send PlanChanged
    // again.
    if (plan_.empty())
        return;
    plan_.clear();
    plannedRows_ = 0;
    checkedRows_ = 0;
    PlanSet();
}

void TResultsModel::SetChecked(int row, bool checked)
{
    const int entry = PlanIndex(row);
    // Returns on an unchanged state, so checkedRows_ moves by exactly one per real change.
    if (entry < 0 || plan_[static_cast<size_t>(entry)]->Checked == checked)
        return;
    plan_[static_cast<size_t>(entry)]->Checked = checked;
    checkedRows_ += checked ? 1 : -1;
    PlanCellsChanged(row);
    emit PlanChanged();
}

void TResultsModel::SetEditedName(int row, const std::string& newName, const std::string& newPath)
{
    const int entry = PlanIndex(row);
    if (entry < 0)
        return;
    plan_[static_cast<size_t>(entry)]->File.NewPath = newPath;
    plan_[static_cast<size_t>(entry)]->Edited = true;
    // SetCell repaints the text; PlanCellsChanged then repaints the same row's check and name
    // cells for the italic font and the Edited tooltip.
    SetCell(kNewNameColumn, row, newName);
    PlanCellsChanged(row);
}

std::vector<TPlannedFile> TResultsModel::CheckedFiles() const
{
    std::vector<TPlannedFile> files;
    // plan_ is indexed by row number, so the files come out in the order the run wrote them
    // whatever the table's sort.
    for (const auto& entry : plan_)
        if (entry && entry->Checked)
            files.push_back(entry->File);
    return files;
}

int TResultsModel::PlannedRowWithTarget(const std::string& path, int row) const
{
    const int own = RowNumber(row);
    for (size_t number = 0; number < plan_.size(); ++number) {
        // The row's own number is skipped, so a row never reports a clash with itself; the first
        // other match wins.
        if (static_cast<int>(number) == own || !plan_[number] || plan_[number]->File.NewPath != path)
            continue;
        return static_cast<int>(number);
    }
    return -1;
}

void TResultsModel::sort(int column, Qt::SortOrder order)
{
    const int rows = rowCount();
    if (column < 0 || column > NoteColumn() || rows < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Every row gets its cells, kind, note and number stored, so that rows move whole.
    cells_.resize(static_cast<size_t>(rowCount_) * static_cast<size_t>(colCount_));
    kinds_.resize(static_cast<size_t>(rowCount_), static_cast<uint8_t>(RowKind::Built));
    notes_.resize(static_cast<size_t>(rowCount_));
    for (int row = static_cast<int>(numbers_.size()); row < rowCount_; ++row)
        numbers_.push_back(row);
    // For example, keys "b", "a", "c" sorted ascending give [1, 0, 2], meaning model row 1 now
    // comes first.
    std::vector<int> sorted(static_cast<size_t>(rows)); // model rows in their new order
    std::iota(sorted.begin(), sorted.end(), 0);
    // Notes sort by the text the table shows.
    std::vector<std::string> noteTexts;
    // NoteText returns a QString, so the shown note texts are converted once up front and the key
    // lambda can return a reference.
    if (column == NoteColumn())
        for (int row = 0; row < rows; ++row)
            noteTexts.push_back(NoteText(Note(row + fixedRows_)).toStdString());
    const auto key = [&](int row) -> const std::string& {
        return column == NoteColumn() ? noteTexts[static_cast<size_t>(row)] : Cell(column, row + fixedRows_);
    };
    // Comparison is on raw bytes of std::string; stable_sort keeps equal keys in their previous
    // order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a);
    });

    std::vector<std::string> cells(cells_.size());
    // Copies rather than fresh vectors, so the header row's kind and number stay in place while
    // the loop overwrites only sorted rows.
    std::vector<uint8_t> kinds(kinds_);
    std::vector<std::string> notes(notes_.size());
    std::vector<int> numbers(numbers_);
    for (size_t row = 0; row < static_cast<size_t>(fixedRows_); ++row)
        notes[row] = std::move(notes_[row]);
    std::vector<int> newRowOf(static_cast<size_t>(rows));
    const auto width = static_cast<size_t>(colCount_);
    // The header row's cells are moved over unchanged; only rows after it take part in the sort.
    for (size_t row = 0; row < static_cast<size_t>(fixedRows_) * width; ++row)
        cells[row] = std::move(cells_[row]);
    for (int to = 0; to < rows; ++to) {
        const int from = sorted[static_cast<size_t>(to)];
        // newRowOf is the inverse of sorted: for [1, 0, 2] it is also [1, 0, 2], giving each old
        // model row its new position.
        newRowOf[static_cast<size_t>(from)] = to;
        const auto fromRow = static_cast<size_t>(from + fixedRows_);
        const auto toRow = static_cast<size_t>(to + fixedRows_);
        for (size_t c = 0; c < width; ++c)
            cells[toRow * width + c] = std::move(cells_[fromRow * width + c]);
        kinds[toRow] = kinds_[fromRow];
        notes[toRow] = std::move(notes_[fromRow]);
        numbers[toRow] = numbers_[fromRow];
    }
    cells_ = std::move(cells);
    kinds_ = std::move(kinds);
    notes_ = std::move(notes);
    numbers_ = std::move(numbers);

    // Persistent indexes, such as the selection and current cell, are moved to their rows' new
    // positions so they follow the data.
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const auto& old : from)
        to.push_back(index(newRowOf[static_cast<size_t>(old.row())], old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace sonvira
