#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <string>
#include <vector>

namespace sonvira {

// The cells of the results table, addressed as in a string grid by column
// and grid row. Grid row 0 is the fixed header row, shown in the view's
// header; grid row r >= 1 is model row r - 1. Cells may be written beyond
// the row count and show once the count grows past them; lowering the count
// drops the rows beyond it.
class TResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TResultsModel(int colCount, int rowCount, QObject* parent = nullptr);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; } // grid rows, the header row included
    int FixedRows() const { return fixedRows_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    // The view shows one header row at most, so the count is taken as 0 or 1.
    void SetFixedRows(int count);
    void SetCell(int column, int row, const std::string& text);
    // "" for a cell never written.
    const std::string& Cell(int column, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int StoredRows() const;
    void KeepRows(int rows);

    int colCount_;
    int rowCount_;
    int fixedRows_ = 1;
    std::vector<std::string> cells_; // row by row, colCount_ cells each
};

// The results table view: rows of a fixed height, user-sizable columns, no
// editing, one selected cell at a time; scrolled by whole rows so that the
// top scrollable row can be set as in a string grid.
class TResultsGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 24;

    TResultsGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    TResultsModel& Model() { return model_; }
    const TResultsModel& Model() const { return model_; }

    void SetFixedRows(int count);
    // Scrollable rows fully visible.
    int VisibleRowCount() const;
    // Scrolls so that grid row `row` is the first scrollable row shown.
    void SetTopRow(int row);
    // The client width: the frame and a shown vertical scroll bar left out.
    int InnerWidth() const;

private:
    TResultsModel model_;
};

// Cell text for display: UTF-8 when the bytes are valid UTF-8, else one
// character per byte (tags mostly hold Latin-1).
QString DisplayText(const std::string& bytes);

} // namespace sonvira
