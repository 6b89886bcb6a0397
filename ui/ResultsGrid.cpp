#include "ui/ResultsGrid.h"

#include "formats/AudioFormats.h"
#include "ui/CoreTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>

namespace sonvira {

namespace {

// Room above and below a row's text.
constexpr int kRowPadding = 8;
constexpr int kOrigLocColumn = 0;
constexpr int kOrigNameColumn = 1;
constexpr int kNewLocColumn = 2;
constexpr int kNewNameColumn = 3;

bool IsFile(const std::string& directory, const std::string& name)
{
    std::error_code error;
    return !directory.empty() && !name.empty() &&
           std::filesystem::is_regular_file(std::filesystem::path(directory) / name, error);
}

} // namespace

TResultsGrid::TResultsGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), model_(colCount, rowCount, this), filter_(model_, this)
{
    setModel(&filter_);
    // Only a planned row's "New Name" can be edited (see edit).
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // A sunken two-pixel border, as the table's inner width is measured within it.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setCornerButtonEnabled(false);

    // Row numbers, as the notes name rows ("Same new name as row 84").
    auto* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows->setHighlightSections(false);

    auto* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    FitRowHeight();
}

int TResultsGrid::RowHeight() const
{
    return std::max(kRowHeight, fontMetrics().height() + kRowPadding);
}

void TResultsGrid::FitRowHeight()
{
    const int height = RowHeight();
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void TResultsGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitRowHeight();
}

void TResultsGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    emit Resized();
}

void TResultsGrid::SetFixedRows(int count)
{
    model_.SetFixedRows(count);
    horizontalHeader()->setVisible(model_.FixedRows() > 0);
}

int TResultsGrid::VisibleRowCount() const
{
    // The rows' height as FitRowHeight set it: asked once per row during a
    // run, it is not worked out from the font again.
    return viewport()->height() / verticalHeader()->defaultSectionSize();
}

void TResultsGrid::SetTopRow(int row)
{
    // Rows added since events were last handled reach the scroll range only
    // when the view next lays itself out; widen the range at once so that the
    // value is not cut back. (A value at the maximum would show the last rows.)
    const QModelIndex shown = ShownIndex(0, row);
    if (!shown.isValid())
        return;
    const int top = shown.row();
    auto* scrollBar = verticalScrollBar();
    if (top >= scrollBar->maximum())
        scrollBar->setMaximum(filter_.rowCount() - 1);
    scrollBar->setValue(top);
}

int TResultsGrid::InnerWidth() const
{
    // A view not yet shown has not laid out its viewport; it has no scroll
    // bars then.
    if (isVisible())
        return viewport()->width();
    return width() - 2 * frameWidth() - (verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width());
}

QString TResultsGrid::SelectedRowsText() const
{
    std::vector<int> rows;
    for (const auto& index : selectionModel()->selectedRows())
        rows.push_back(GridRowOf(index));
    std::sort(rows.begin(), rows.end());
    QString text;
    // The cells, then the row's note as the table shows it ("Note" in the
    // header row).
    const auto appendRow = [&](int gridRow) {
        for (int column = 0; column < model_.ColCount(); ++column) {
            text += CoreText(model_.Cell(column, gridRow));
            text += QLatin1Char('\t');
        }
        text += gridRow < model_.FixedRows() ? model_.headerData(model_.NoteColumn(), Qt::Horizontal).toString()
                                            : NoteText(model_.Note(gridRow));
        text += QLatin1Char('\n');
    };
    if (model_.FixedRows() > 0)
        appendRow(0);
    for (const int row : rows)
        appendRow(row);
    return text;
}

int TResultsGrid::GridRowOf(const QModelIndex& shown) const
{
    const QModelIndex source = filter_.mapToSource(shown);
    return source.isValid() ? source.row() + model_.FixedRows() : -1;
}

QModelIndex TResultsGrid::ShownIndex(int column, int row) const
{
    return filter_.mapFromSource(model_.index(row - model_.FixedRows(), column));
}

void TResultsGrid::CopySelectedRows() const
{
    if (selectionModel()->hasSelection())
        QApplication::clipboard()->setText(SelectedRowsText());
}

QString TResultsGrid::ContainingFolder(int row) const
{
    const std::string& found = model_.Cell(kOrigLocColumn, row);
    const std::string& moved = model_.Cell(kNewLocColumn, row);
    // A run's "New Name" is without its extension; an undo's is whole.
    const std::string& newName = model_.Cell(kNewNameColumn, row);
    if (!IsFile(found, model_.Cell(kOrigNameColumn, row))
        && (IsFile(moved, newName) || IsFile(moved, newName + LowerCaseExtension(model_.Cell(kOrigNameColumn, row)))))
        return DisplayText(moved);
    return DisplayText(found);
}

void TResultsGrid::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        CopySelectedRows();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && model_.HasPlan()) {
        ToggleSelectedRows();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TResultsGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // F2 or a double click anywhere in a row edits its new name, the one
    // cell that can be edited.
    if ((trigger == EditKeyPressed || trigger == DoubleClicked) && index.isValid() &&
        index.column() != kNewNameColumn)
        return QTableView::edit(index.sibling(index.row(), kNewNameColumn), trigger, event);
    return QTableView::edit(index, trigger, event);
}

void TResultsGrid::ToggleSelectedRows()
{
    std::vector<int> rows;
    for (const auto& index : selectionModel()->selectedRows())
        if (const int row = GridRowOf(index); model_.PlanRowAt(row) != nullptr)
            rows.push_back(row);
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    const TPlanRow* current = model_.PlanRowAt(GridRowOf(currentIndex()));
    const bool checked = !(current != nullptr ? current : model_.PlanRowAt(rows.front()))->Checked;
    for (const int row : rows)
        model_.SetChecked(row, checked);
}

void TResultsGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const auto clicked = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (clicked.isValid() && !selectionModel()->isRowSelected(clicked.row(), {}))
        selectRow(clicked.row());
    const auto current = clicked.isValid() ? clicked : currentIndex();
    const QString directory = current.isValid() ? ContainingFolder(GridRowOf(current)) : QString();

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ResultsMenu"));
    auto* copy = menu.addAction(tr("&Copy"), this, &TResultsGrid::CopySelectedRows);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selectionModel()->hasSelection());
    auto* open = menu.addAction(tr("&Open Containing Folder"), this,
                                [this, directory] { emit OpenFolderRequested(directory); });
    open->setEnabled(!directory.isEmpty());
    menu.exec(event->globalPos());
}

} // namespace sonvira
