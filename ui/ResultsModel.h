#pragma once

#include "renamer/RenameRun.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sonvira {

// A built row of a test run as an entry of the plan the window applies:
// the file's plan entry (paths from the root), whether the user ticked it
// and whether the user edited its new name.
struct TPlanRow {
    TPlannedFile File;
    bool Checked = false;
    bool Edited = false;
};

// The cells of the results table, addressed as in a string grid by column
// and grid row. Grid row 0 is the fixed header row, shown in the view's
// header; grid row r >= 1 is model row r - 1. Cells may be written beyond
// the row count and show once the count grows past them; lowering the count
// drops the rows beyond it. Each row also has the kind the run gave it, which
// marks failure, move-failed, skipped and no-name rows by colour (and the
// first three by icon), and may have a note ("target-exists",
// "same-as-row-N", "unchanged", "letters-dropped"), shown as readable text
// in a "Note" column after the grid's columns. The vertical header numbers
// the rows as the run wrote them; the numbers move with their rows when
// they are sorted, so that "row N" of a note stays findable.
//
// While a test run's plan is shown, each planned row has a check box in its
// first column and an editable "New Name"; an edit is not taken at once but
// handed to NameEdited, whose receiver checks it and calls SetEditedName.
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
    void SetRowKind(int row, RowKind kind);
    RowKind Kind(int row) const; // Built for a row never marked
    void SetRowNote(int row, const std::string& note);
    const std::string& Note(int row) const; // "" for a row without one
    // The view's column that shows the notes: the one after the grid's.
    int NoteColumn() const { return colCount_; }
    // The number a grid row was written as; it stays with the row when the
    // rows are sorted.
    int RowNumber(int row) const;

    // The plan: SetPlanned gives the row written as grid row `row` (before
    // any sorting) its entry, and PlanSet shows the entries given; the other
    // calls address grid rows as they stand.
    void SetPlanned(int row, TPlannedFile file, bool checked);
    void PlanSet();
    void ClearPlan();
    bool HasPlan() const { return plannedRows_ > 0; }
    const TPlanRow* PlanRowAt(int row) const; // none for a row without an entry
    void SetChecked(int row, bool checked);
    // Gives the row the new name the user chose; newName is the "New Name"
    // cell's text, newPath the file's whole new path.
    void SetEditedName(int row, const std::string& newName, const std::string& newPath);
    int CheckedCount() const { return checkedRows_; }
    // The ticked rows' entries in the order the run wrote them.
    std::vector<TPlannedFile> CheckedFiles() const;
    // The number (as the row header shows it) of the planned row other than
    // grid row `row` whose new path is path; -1 when there is none.
    int PlannedRowWithTarget(const std::string& path, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Orders the rows below the header by one column's bytes (UTF-8 sorts by
    // character); rows of equal text keep their order. A column outside the
    // table leaves the order as it is.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The user finished editing a planned row's "New Name" (grid row).
    void NameEdited(int row, const QString& text);
    // Rows were ticked or unticked, or the plan came or went.
    void PlanChanged();

private:
    int StoredRows() const;
    void KeepRows(int rows);
    // The index in plan_ of a grid row's entry; -1 for none.
    int PlanIndex(int row) const;
    void PlanCellsChanged(int row);

    int colCount_;
    int rowCount_;
    int fixedRows_ = 1;
    std::vector<std::string> cells_; // row by row, colCount_ cells each
    std::vector<uint8_t> kinds_;     // by grid row; empty rows beyond are Built
    std::vector<std::string> notes_; // by grid row; rows beyond have none
    std::vector<int> numbers_;       // by grid row, once sorted; rows beyond keep their own
    // By row number, so that sorting leaves it as it is.
    std::vector<std::optional<TPlanRow>> plan_;
    int plannedRows_ = 0;
    int checkedRows_ = 0;
};

// A row's note as the table shows it: "same-as-row-84" reads "Same new name
// as row 84"; a note it does not know is shown as it is.
QString NoteText(const std::string& note);

// Cell text for display: UTF-8 when the bytes are valid UTF-8, else one
// character per byte (tags mostly hold Latin-1).
QString DisplayText(const std::string& bytes);

} // namespace sonvira
