#include "ui/ResultsGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStringDecoder>

#include <algorithm>

namespace sonvira {

namespace {

const std::string kEmptyCell;

} // namespace

QString DisplayText(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TResultsModel::TResultsModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), colCount_(std::max(colCount, 0)), rowCount_(std::max(rowCount, 0))
{
}

int TResultsModel::StoredRows() const
{
    return colCount_ == 0 ? 0 : static_cast<int>(cells_.size()) / colCount_;
}

void TResultsModel::KeepRows(int rows)
{
    if (rows < StoredRows())
        cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(colCount_));
}

void TResultsModel::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count == colCount_)
        return;
    const bool growing = count > colCount_;
    const int rows = StoredRows();
    const int kept = std::min(count, colCount_);
    std::vector<std::string> cells(static_cast<size_t>(rows) * static_cast<size_t>(count));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kept; ++column)
            cells[static_cast<size_t>(row * count + column)] =
                std::move(cells_[static_cast<size_t>(row * colCount_ + column)]);
    if (growing)
        beginInsertColumns(QModelIndex(), colCount_, count - 1);
    else
        beginRemoveColumns(QModelIndex(), count, colCount_ - 1);
    colCount_ = count;
    cells_ = std::move(cells);
    if (growing)
        endInsertColumns();
    else
        endRemoveColumns();
}

void TResultsModel::SetRowCount(int count)
{
    count = std::max(count, 0);
    const int oldRows = rowCount();
    const int newRows = std::max(count - fixedRows_, 0);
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
    if (headerDropped)
        emit headerDataChanged(Qt::Horizontal, 0, colCount_ - 1);
}

void TResultsModel::SetFixedRows(int count)
{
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
    if (row >= StoredRows())
        cells_.resize(static_cast<size_t>(row + 1) * static_cast<size_t>(colCount_));
    cells_[static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(column)] = text;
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

int TResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(rowCount_ - fixedRows_, 0);
}

int TResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount_;
}

QVariant TResultsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return DisplayText(Cell(index.column(), index.row() + fixedRows_));
}

QVariant TResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || fixedRows_ == 0)
        return {};
    return DisplayText(Cell(section, 0));
}

Qt::ItemFlags TResultsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TResultsGrid::TResultsGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), model_(colCount, rowCount, this)
{
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // A sunken two-pixel border, as the table's inner width is measured within it.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setCornerButtonEnabled(false);

    auto* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(kRowHeight);
    rows->setDefaultSectionSize(kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    auto* header = horizontalHeader();
    header->setFixedHeight(kRowHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    // A click on the header would select a whole column.
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
}

void TResultsGrid::SetFixedRows(int count)
{
    model_.SetFixedRows(count);
    horizontalHeader()->setVisible(model_.FixedRows() > 0);
}

int TResultsGrid::VisibleRowCount() const
{
    return viewport()->height() / kRowHeight;
}

void TResultsGrid::SetTopRow(int row)
{
    // Rows added since events were last handled reach the scroll range only
    // when the view next lays itself out; widen the range at once so that the
    // value is not cut back. (A value at the maximum would show the last rows.)
    const int top = row - model_.FixedRows();
    auto* scrollBar = verticalScrollBar();
    if (top >= scrollBar->maximum())
        scrollBar->setMaximum(model_.rowCount() - 1);
    scrollBar->setValue(top);
}

int TResultsGrid::InnerWidth() const
{
    // A view not yet shown has not laid out its viewport; it has no scroll
    // bars then.
    return isVisible() ? viewport()->width() : width() - 2 * frameWidth();
}

} // namespace sonvira
