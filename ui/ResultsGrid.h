#pragma once

#include "ui/ResultsFilter.h"
#include "ui/ResultsModel.h"

#include <QTableView>

namespace sonvira {

// The results table view: rows of one height, user-sizable columns, whole
// rows selected (Ctrl+A selects all; Ctrl+C and the context menu copy the
// selected rows with the header row as tab-separated text, each row's note
// as its last cell); scrolled by whole rows so that the top scrollable row
// can be set as in a string grid. Tab leaves the table. It shows the rows
// that the view filter lets through. While a plan is shown, Space ticks or
// unticks the selected rows, and F2 or a double click edits the row's "New
// Name".
class TResultsGrid : public QTableView {
    Q_OBJECT
public:
    // The least row height; a larger font makes rows taller.
    static constexpr int kRowHeight = 24;

    TResultsGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    TResultsModel& Model() { return model_; }
    const TResultsModel& Model() const { return model_; }
    TResultsFilter& Filter() { return filter_; }
    // The grid row of a row as the view shows it; -1 for none.
    int GridRowOf(const QModelIndex& shown) const;
    // The index the view shows for a grid row's cell; invalid while the
    // filter hides the row.
    QModelIndex ShownIndex(int column, int row) const;

    void SetFixedRows(int count);
    // Scrollable rows fully visible.
    int VisibleRowCount() const;
    // Scrolls so that grid row `row` is the first scrollable row shown.
    void SetTopRow(int row);
    // The client width: the frame and a shown vertical scroll bar left out.
    int InnerWidth() const;
    // The height of one row for the view's font.
    int RowHeight() const;
    // The selected rows, the header row first, cells separated by tabs and
    // rows ended by a line feed; the note column comes last.
    QString SelectedRowsText() const;
    void CopySelectedRows() const;
    // The directory that holds a grid row's file now: where it was found
    // while it is still there, else where the run moved it when it is there
    // (after a real run), else where it was found.
    QString ContainingFolder(int row) const;

signals:
    // "Open Containing Folder" for a row.
    void OpenFolderRequested(const QString& directory);
    // The view took a new size (after the window's layout gave it one).
    void Resized();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitRowHeight();
    // Space: the selected planned rows all take the state opposite to the
    // current row's (or, without one, the first selected planned row's).
    void ToggleSelectedRows();

    TResultsModel model_;
    TResultsFilter filter_;
};

} // namespace sonvira
