#include "ui/ResultsGrid.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira::test {
namespace {

TEST(ResultsModel, MapsGridRowsOntoTheHeaderAndModelRows)
{
    TResultsModel model(4, 5);
    EXPECT_EQ(model.rowCount(), 4) << "the header row is the view's header";
    model.SetCell(0, 0, "Orig Loc");
    model.SetCell(3, 2, "New Name");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Orig Loc");
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), "New Name");
    EXPECT_EQ(model.Cell(3, 2), "New Name");
    EXPECT_FALSE(model.flags(model.index(1, 3)) & Qt::ItemIsEditable);
}

TEST(ResultsModel, KeepsCellsWrittenBeyondTheRowCountAndDropsRowsCutOff)
{
    TResultsModel model(4, 2);
    model.SetCell(1, 2, "beyond");
    EXPECT_EQ(model.rowCount(), 1);
    model.SetRowCount(3);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "beyond");

    model.SetCell(0, 0, "header");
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
    grid.resize(600, rowHeight * 6 + 2 * grid.frameWidth() + grid.horizontalHeader()->height());
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.VisibleRowCount(), 6);

    // As the run does: rows added with no events handled in between.
    for (int row = 1; row <= 200; ++row) {
        grid.Model().SetCell(0, row, std::to_string(row));
        grid.Model().SetRowCount(row + 1);
    }
    grid.SetTopRow(150);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 149);
    EXPECT_EQ(grid.rowAt(0), 149) << "grid row 150 is the first scrollable row shown";
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowAt(0), 149) << "and stays so once the view has laid itself out";
}

TEST(ResultsGrid, ShowsValidUtf8AsSuchAndOtherBytesOneCharacterEach)
{
    EXPECT_EQ(DisplayText("Mot\xC3\xB6rhead"), QString::fromUtf8("Mot\xC3\xB6rhead"));
    EXPECT_EQ(DisplayText("Mot\xF6rhead"), QString::fromUtf8("Mot\xC3\xB6rhead"));
}

// "Open Containing Folder" opens where the file is: where it was found
// until a real run moves it, then where it went; where it was found again
// when a failed move left it there or it is nowhere.
TEST(ResultsGrid, TheContainingFolderIsWhereTheFileIsNow)
{
    TempDir tree;
    TResultsGrid grid(4, 2);
    const std::vector<std::string> cells{tree / "found/", "x.mp3", tree / "moved/", "y.mp3"};
    for (int column = 0; column < 4; ++column)
        grid.Model().SetCell(column, 1, cells[static_cast<size_t>(column)]);
    const QString found = QString::fromStdString(tree / "found/");
    const QString moved = QString::fromStdString(tree / "moved/");

    EXPECT_EQ(grid.ContainingFolder(1), found) << "nowhere";
    WriteFileWithParents(tree / "found/x.mp3", Bytes(4, 1));
    WriteFileWithParents(tree / "moved/y.mp3", Bytes(4, 2));
    EXPECT_EQ(grid.ContainingFolder(1), found) << "still there, another file at the target";
    std::filesystem::remove(tree / "found/x.mp3");
    EXPECT_EQ(grid.ContainingFolder(1), moved);
}

} // namespace
} // namespace sonvira::test
