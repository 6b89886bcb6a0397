/*
 * Checks the results table: TResultsModel stores cells by (column, grid row), where grid row 0
 * supplies the horizontal header and grid row n appears as model row n-1, and TResultsGrid is the
 * view over that model. The tests cover how the model grows and shrinks, scrolling to a row before
 * the view has laid itself out, turning raw bytes into display text, and finding a row's
 * containing folder from what is on disk. They also cover notes as a fifth column, sorting that
 * carries row numbers along, copying selected rows as text, and a distinct background tint per row
 * kind.
 */
#include "ui/ResultsGrid.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira::test {
namespace {

TEST(ResultsModel, MapsGridRowsOntoTheHeaderAndModelRows)
{
    // Four columns and five grid rows, of which the first is the header, so the view sees four
    // rows.
    TResultsModel model(4, 5);
    EXPECT_EQ(model.rowCount(), 4) << "the header row is the view's header";
    model.SetCell(0, 0, "Orig Loc");
    model.SetCell(3, 2, "New Name");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Orig Loc");
    // Grid row 2, column 3 appears at model row 1, column 3, because the header row is not counted
    // among the view's rows.
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), "New Name");
    EXPECT_EQ(model.Cell(3, 2), "New Name");
    // Cells are shown read-only.
    EXPECT_FALSE(model.flags(model.index(1, 3)) & Qt::ItemIsEditable);
}

TEST(ResultsModel, KeepsCellsWrittenBeyondTheRowCountAndDropsRowsCutOff)
{
    TResultsModel model(4, 2);
    // Grid row 2 lies past the current two grid rows, yet the cell is kept; rowCount stays at 1
    // (two grid rows minus the header).
    model.SetCell(1, 2, "beyond");
    EXPECT_EQ(model.rowCount(), 1);
    // Three grid rows make grid row 2 visible as model row 1, and the cell written earlier shows
    // up there.
    model.SetRowCount(3);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "beyond");

    model.SetCell(0, 0, "header");
    // Cutting to zero rows drops every stored cell, the header included, so growing back to three
    // shows only empty text.
    model.SetRowCount(0);
    model.SetRowCount(3);
    EXPECT_EQ(model.Cell(1, 2), "");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "");
}

TEST(ResultsModel, GrowingByOneRowInsertsWithoutAReset)
{
    TResultsModel model(4, 2);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    // Each step writes the new last grid row and then grows by one. The first SetRowCount(2)
    // matches the existing two grid rows and inserts nothing; each of the other 99 steps inserts
    // one row, giving 101 grid rows, which is 100 model rows.
    for (int row = 1; row <= 100; ++row) {
        model.SetCell(0, row, "x");
        model.SetRowCount(row + 1);
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserts.count(), 99) << "row 1 was already there";
    EXPECT_EQ(model.rowCount(), 100);
}

TEST(ResultsGrid, SetsTheTopRowAlsoForRowsNotYetLaidOut)
{
    TResultsGrid grid(4, 2);
    // Room for six rows as high as the font makes them.
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    // The height is six default row heights plus the frame on both edges plus the header, so
    // exactly six rows fit.
    grid.resize(600, rowHeight * 6 + 2 * grid.frameWidth() + grid.horizontalHeader()->height());
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.VisibleRowCount(), 6);

    // As the run does: rows added with no events handled in between.
    for (int row = 1; row <= 200; ++row) {
        grid.Model().SetCell(0, row, std::to_string(row));
        grid.Model().SetRowCount(row + 1);
    }
    // Grid row 150 is model row 149, and with one scroll step per row the scroll bar value must be
    // 149 right away, before any layout events run.
    grid.SetTopRow(150);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 149);
    EXPECT_EQ(grid.rowAt(0), 149) << "grid row 150 is the first scrollable row shown";
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowAt(0), 149) << "and stays so once the view has laid itself out";
}

TEST(ResultsGrid, ShowsValidUtf8AsSuchAndOtherBytesOneCharacterEach)
{
    // A well-formed two-byte UTF-8 sequence is decoded as UTF-8.
    EXPECT_EQ(DisplayText("Mot\xC3\xB6rhead"), QString::fromUtf8("Mot\xC3\xB6rhead"));
    // A lone byte that is not valid UTF-8 becomes the single character with that byte's code, so
    // both inputs display alike.
    EXPECT_EQ(DisplayText("Mot\xF6rhead"), QString::fromUtf8("Mot\xC3\xB6rhead"));
}

// "Open Containing Folder" opens where the file is: where it was found
// until a real run moves it, then where it went; where it was found again
// when a failed move left it there or it is nowhere.
TEST(ResultsGrid, TheContainingFolderIsWhereTheFileIsNow)
{
    TempDir tree;
    TResultsGrid grid(4, 2);
    // Cells in grid order: original folder, original name, new folder, new name.
    const std::vector<std::string> cells{tree / "found/", "x.mp3", tree / "moved/", "y.mp3"};
    for (int column = 0; column < 4; ++column)
        grid.Model().SetCell(column, 1, cells[static_cast<size_t>(column)]);
    const QString found = QString::fromStdString(tree / "found/");
    const QString moved = QString::fromStdString(tree / "moved/");

    // Neither file exists, so the original folder is used.
    EXPECT_EQ(grid.ContainingFolder(1), found) << "nowhere";
    WriteFileWithParents(tree / "found/x.mp3", Bytes(4, 1));
    WriteFileWithParents(tree / "moved/y.mp3", Bytes(4, 2));
    // Both files exist, and the original location wins while the file is still there.
    EXPECT_EQ(grid.ContainingFolder(1), found) << "still there, another file at the target";
    std::filesystem::remove(tree / "found/x.mp3");
    // Only the target exists now, so the new folder is returned.
    EXPECT_EQ(grid.ContainingFolder(1), moved);
    // A run's row names the new file without its extension.
    grid.Model().SetCell(3, 1, "y");
    // The name without its extension still leads to the new folder, where only y.mp3 exists.
    EXPECT_EQ(grid.ContainingFolder(1), moved);
}

// A row's note reads as text in the column after the grid's, is copied
// with the row, and the row keeps its number (the one notes name) when the
// rows are sorted.
TEST(ResultsGrid, NotesReadAsTextAndRowNumbersStayWithTheirRows)
{
    // The name goes into Orig Name, note is the key given to SetRowNote (empty for none), and
    // shown is the text expected in the note column.
    struct Row {
        const char* name;
        const char* note;
        const char* shown;
    };
    const Row rows[] = {
        {"e", "", ""},
        {"d", "same-as-row-1", "Same new name as row 1"},
        {"c", "target-exists", "A file of that name exists"},
        {"b", "unchanged", "Name unchanged"},
        {"a", "letters-dropped", "Some letters cannot be kept"},
    };
    // Only the header row exists at first; each data row is added by growing the count after its
    // cells are written.
    TResultsGrid grid(4, 1);
    const char* titles[] = {"Orig Loc", "Orig Name", "New Loc", "New Name"};
    for (int column = 0; column < 4; ++column)
        grid.Model().SetCell(column, 0, titles[column]);
    int gridRow = 1;
    for (const auto& row : rows) {
        grid.Model().SetCell(1, gridRow, row.name);
        grid.Model().SetCell(3, gridRow, std::string("New ") + row.name);
        grid.Model().SetRowCount(gridRow + 1);
        // An empty note key means SetRowNote is never called, so row "e" shows no note text and no
        // icon.
        if (*row.note)
            grid.Model().SetRowNote(gridRow, row.note);
        ++gridRow;
    }
    const auto& model = grid.Model();
    // The four grid columns plus the note column.
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), "Note");
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(rows[row].name);
        EXPECT_EQ(model.data(model.index(row, 4)).toString(), rows[row].shown);
        // The vertical header shows the 1-based grid row number.
        EXPECT_EQ(model.headerData(row, Qt::Vertical).toInt(), row + 1);
        // A decoration is present exactly for the rows that were given a note.
        EXPECT_EQ(model.data(model.index(row, 4), Qt::DecorationRole).isValid(), *rows[row].note != '\0');
    }

    // Ascending by Orig Name turns e,d,c,b,a into a..e, so model row r now holds rows[4 - r] and
    // shows the number 5 - r.
    grid.sortByColumn(1, Qt::AscendingOrder);
    for (int row = 0; row < 5; ++row) {
        const auto& original = rows[4 - row];
        SCOPED_TRACE(original.name);
        EXPECT_EQ(model.data(model.index(row, 1)).toString(), original.name);
        EXPECT_EQ(model.data(model.index(row, 4)).toString(), original.shown);
        EXPECT_EQ(model.headerData(row, Qt::Vertical).toInt(), 5 - row) << "the number moves with its row";
    }

    // This selects model rows 0 ("a") and 3 ("d"). The copied text is the header line followed by
    // each selected row, tab-separated, with the location columns empty and the note shown as its
    // text.
    grid.selectRow(0);
    grid.selectionModel()->select(model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grid.SelectedRowsText(), "Orig Loc\tOrig Name\tNew Loc\tNew Name\tNote\n"
                                       "\ta\t\tNew a\tSome letters cannot be kept\n"
                                       "\td\t\tNew d\tSame new name as row 1\n");

    // Sorting by the notes orders them by the text shown.
    grid.sortByColumn(4, Qt::AscendingOrder);
    // The shown texts sort as "", "A file…", "Name unchanged", "Same new…", "Some letters…", so
    // index 1 and index 4 hold these two.
    EXPECT_EQ(model.data(model.index(1, 4)).toString(), "A file of that name exists");
    EXPECT_EQ(model.data(model.index(4, 4)).toString(), "Some letters cannot be kept");
}

// Each kind of row that is not a plain built one has a tint of its own.
TEST(ResultsGrid, EveryMarkedKindHasATintOfItsOwn)
{
    // Built comes first because it is the one kind expected to have no tint.
    const RowKind kinds[] = {RowKind::Built,   RowKind::NoName,    RowKind::MoveFailed,   RowKind::Failure,
                             RowKind::Skipped, RowKind::Companion, RowKind::RemovedFolder};
    // One grid row per kind plus the header row.
    TResultsModel model(4, static_cast<int>(std::size(kinds)) + 1);
    std::vector<QVariant> tints;
    for (int row = 1; row <= static_cast<int>(std::size(kinds)); ++row) {
        model.SetRowKind(row, kinds[row - 1]);
        // The kind set on grid row r is read back from model row r - 1.
        tints.push_back(model.data(model.index(row - 1, 0), Qt::BackgroundRole));
    }
    EXPECT_FALSE(tints[0].isValid()) << "a built row is not tinted";
    for (size_t i = 1; i < tints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tints[i].isValid());
        // Every pair of tinted kinds is compared; j starts at 1 because the untinted Built row has
        // no tint to compare.
        for (size_t j = 1; j < i; ++j)
            EXPECT_NE(tints[i], tints[j]);
    }
}

} // namespace
} // namespace sonvira::test
