// The window as a desktop user works it: layout, keys, progress, results,
// messages, remembered state, dropped folders and the real mode.
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <set>

namespace sonvira::test {
namespace {

// Test fixture for the window as a desktop user works it. It replaces FormTest's ShowForm with one
// that also activates the window, and it can seed a small music folder.
class WindowUseTest : public FormTest {
protected:
    // Shown and active, for keys sent to it.
    std::unique_ptr<TtMainForm> ShowForm(const std::string& dir)
    {
        auto form = FormTest::ShowForm(dir);
        // QApplication::focusWidget stays null while no window is active, so the focus checks and
        // key clicks below rely on this activation.
        form->activateWindow();
        // EXPECT rather than ASSERT, because a fatal gtest assertion may only appear in a function
        // that returns void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // Three songs and one that names no file.
    std::string WriteMusic()
    {
        const auto music = work_ / "music";
        // Under the default method, b's new name is "Band - Rec - T002 - Two.mp3". The marked-rows
        // test occupies that name beforehand to force a failed move.
        WriteFileWithParents(music + "/b.mp3", TaggedMp3("Band", "Rec", "2", "Two"));
        WriteFileWithParents(music + "/a.mp3", TaggedMp3("Band", "Rec", "1", "One"));
        // Artist, album, track and title are all empty, so this song's row is the one that names
        // no file and gets its own tint.
        WriteFileWithParents(music + "/c.mp3", TaggedMp3("", "", "", ""));
        return music;
    }
};

TEST_F(WindowUseTest, NothingIsCutOffWithALargerFontAndTheTableShowsFifteenRows)
{
    const QFont desktop = QApplication::font();
    // The test runs twice: once at the desktop's own point size and once at double that size.
    for (const int points : {desktop.pointSize(), desktop.pointSize() * 2}) {
        SCOPED_TRACE(points);
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        auto form = MakeForm();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        // VisibleRowCount is the number of whole rows the results table has room for at the
        // window's first size.
        const int rowRoom = form->RenameGrid->VisibleRowCount();
        // Fewer rows only where the window already takes the screen's height
        // (less room for the window manager's frame).
        EXPECT_TRUE(rowRoom >= 15 || form->height() >= screen.height() * 9 / 10 || form->size() == form->minimumSize())
            << rowRoom << " rows";
        // At the smallest size the window allows, each visible button and label must still get its
        // minimum size hint, or its text would be clipped.
        form->resize(form->minimumSize());
        // The short wait lets the layout apply the resize before the widths are read.
        QTest::qWait(20);
        for (auto* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !(widget->inherits("QAbstractButton") || widget->inherits("QLabel")))
                continue;
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
        }
        // Row height must be at least the font's height, so the row text is not cut at the larger
        // font.
        EXPECT_GE(form->RenameGrid->rowHeight(0), form->RenameGrid->fontMetrics().height());
    }
    // The single QApplication serves every test in the process, so the desktop font is put back
    // for the tests that follow.
    QApplication::setFont(desktop);
}

TEST_F(WindowUseTest, KeysStartStopAndHelpAndTabFollowsTheWindow)
{
    const auto music = WriteMusic();
    auto form = ShowForm(music);

    // Every button and check box has its own Alt key.
    std::set<QKeySequence> keys;
    for (auto* button : form->findChildren<QAbstractButton*>()) {
        // Children without a name, and Qt's own internal children named "qt_…", are not the
        // window's labelled controls and are skipped.
        if (button->objectName().isEmpty() || button->objectName().startsWith("qt_"))
            continue;
        // A "&" in the text yields the Alt mnemonic. A control without one must carry an explicit
        // shortcut instead.
        const auto key = button->text().contains('&') ? QKeySequence::mnemonic(button->text()) : button->shortcut();
        EXPECT_FALSE(key.isEmpty()) << button->objectName().toStdString();
        // std::set::insert returns false for a key already present, so two controls on one key
        // fail here.
        EXPECT_TRUE(keys.insert(key).second) << button->objectName().toStdString() << " shares its key";
    }

    // The music folder holds three songs, so the run started by Return lists three rows.
    QTest::keyClick(form->edDirectory, Qt::Key_Return);
    EXPECT_EQ(GridRows(*form).size(), 3U) << "Enter in a field starts the run";
    EXPECT_EQ(QApplication::focusWidget(), form->Button1) << "focus returns to the start button";
    // Shrinking the table to two rows first means that three rows afterwards can only come from a
    // second run.
    form->SetRowCount(2);
    QTest::keyClick(form->Button1, Qt::Key_Return);
    EXPECT_EQ(GridRows(*form).size(), 3U) << "Enter on the button starts the run";

    // Tab leaves the table for the start button.
    form->RenameGrid->setFocus();
    QTest::keyClick(form->RenameGrid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    form->edDirectory->setFocus();
    QTest::keyClick(form->edDirectory, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->SpeedButton1);

    // F1 must hand exactly one URL, the help page Sonvira.html, to the desktop.
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_EQ(opened_.size(), 1U);
    EXPECT_TRUE(opened_[0].toLocalFile().endsWith("Sonvira.html"));

    // Escape during a run stops it as "Stop Processing" does.
    for (int i = 1; i <= 25; ++i)
        WriteFileWithParents(music + "/many/" + std::to_string(100 + i) + ".mp3", TaggedMp3("B", "", "", "S"));
    // Twenty-five files in a subfolder give the run enough work that it is still going when Escape
    // arrives.
    form->edDirectory->setText(QString::fromStdString(music + "/many"));
    bool busyShown = false;
    // A zero-delay timer only fires once an event loop turns. The test expects that to happen
    // inside the run started by the click below, so the lambda sees the window mid-run and then
    // presses Escape.
    QTimer::singleShot(0, form.get(), [&] {
        busyShown = form->pbBusy->isVisible() && form->lblRunCounts->isVisible();
        QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_TRUE(busyShown);
    EXPECT_FALSE(form->pbBusy->isVisible());
    // Fewer than 25 rows proves the stop cut the run short rather than arriving after it had
    // finished.
    EXPECT_LT(GridRows(*form).size(), 25U);
    EXPECT_TRUE(form->StatusText().startsWith("Done Processing (stopped): ")) << form->StatusText().toStdString();
}

TEST_F(WindowUseTest, RunningCountsShowWhileTheTablePaints)
{
    const auto music = work_ / "music";
    for (int i = 1; i <= 25; ++i)
        WriteFileWithParents(music + "/" + std::to_string(100 + i) + ".mp3", TaggedMp3("B", "", "", "S" + std::to_string(i)));
    auto form = ShowForm(music);
    QString counts;
    // The lambda samples the running counts at the first event-loop turn during the run, before
    // any later update.
    QTimer::singleShot(0, form.get(), [&] { counts = form->lblRunCounts->text(); });
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The expected text pins where the run first yields to the event loop: after eight of the 25
    // files. The notes count is absent from the running line.
    EXPECT_EQ(counts, "8 files, 8 to rename, 0 failed") << "at the first chance to paint";
    EXPECT_EQ(form->StatusText(), "Done Processing: 25 files, 25 to rename, 0 with notes, 0 failed");
}

TEST_F(WindowUseTest, MarkedRowsTooltipsCopyingAndSorting)
{
    const auto music = WriteMusic();
    // The symbolic link and the occupying text file below both have names longer than one
    // character, so the "?.mp3" filter keeps them out of the run.
    std::filesystem::create_symlink("a.mp3", music + "/link.mp3");
    WriteFileWithParents(music + "/Band - Rec - T002 - Two.mp3", Text("taken"));
    auto form = ShowForm(music);
    form->edFilter->setText("?.mp3");
    // Ticking CheckBox1 makes the run real, so b's move is attempted and fails on the occupied
    // name.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const auto& model = form->RenameGrid->Model();
    const auto rows = GridRows(*form);
    // Four rows: a, b, b's own move-failed row and c, in that order.
    ASSERT_EQ(rows.size(), 4U) << "a, b with its move-failed row, c";
    ASSERT_EQ(rows[2][2], "Error Moving");

    // The helper reads one role of one cell straight from the model, bypassing what the view
    // paints.
    const auto cell = [&](int row, int column, int role) { return model.data(model.index(row, column), role); };
    EXPECT_FALSE(cell(0, 0, Qt::BackgroundRole).isValid()) << "a built row is not marked";
    EXPECT_TRUE(cell(2, 0, Qt::BackgroundRole).isValid());
    EXPECT_NE(cell(2, 0, Qt::BackgroundRole), cell(0, 0, Qt::BackgroundRole));
    EXPECT_FALSE(cell(2, 2, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(cell(2, 3, Qt::ToolTipRole).toString().toStdString(), rows[2][3]);
    // The tooltip of the "Orig Loc" cell is the full folder path, ending in "/".
    EXPECT_EQ(cell(0, 0, Qt::ToolTipRole).toString().toStdString(), music + "/");
    // b's new name is taken: its note says so in words, with an icon.
    EXPECT_TRUE(cell(0, 4, Qt::DecorationRole).isNull());
    EXPECT_EQ(cell(0, 4, Qt::DisplayRole).toString(), "");
    EXPECT_FALSE(cell(1, 4, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(cell(1, 4, Qt::DisplayRole).toString(), "A file of that name exists");
    EXPECT_EQ(cell(1, 3, Qt::ToolTipRole).toString().toStdString(), rows[1][3]);
    // c names no file: its row has a tint of its own.
    EXPECT_TRUE(cell(3, 0, Qt::BackgroundRole).isValid());
    EXPECT_NE(cell(3, 0, Qt::BackgroundRole), cell(2, 0, Qt::BackgroundRole));
    // The rows are numbered as the notes name them.
    ASSERT_TRUE(form->RenameGrid->verticalHeader()->isVisible());
    // Vertical header numbers are one-based, so row index 3 shows 4.
    EXPECT_EQ(model.headerData(3, Qt::Vertical).toInt(), 4);

    // Ctrl+A and Ctrl+C: the rows and their notes as tab-separated text under
    // the header row.
    form->RenameGrid->setFocus();
    QTest::keyClick(form->RenameGrid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->RenameGrid, Qt::Key_C, Qt::ControlModifier);
    // The copied text starts with the column titles, including the note column, before the
    // selected rows.
    std::string expected = "Orig Loc\tOrig Name\tNew Loc\tNew Name\tNote\n";
    // Only b's row, index 1, carries a note. The failed-move row and c's row have empty note
    // cells.
    const char* notes[] = {"", "A file of that name exists", "", ""};
    for (size_t row = 0; row < rows.size(); ++row)
        expected += rows[row][0] + "\t" + rows[row][1] + "\t" + rows[row][2] + "\t" + rows[row][3] + "\t" + notes[row]
                    + "\n";
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);

    // A click on "Orig Name" sorts by it once the run has ended.
    auto* header = form->RenameGrid->horizontalHeader();
    // The first click on the "Orig Name" section sorts by it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // The second click reverses the order. The checks below expect descending names, with c first
    // and a last.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    const auto sorted = GridRows(*form);
    EXPECT_EQ(sorted[0][1], "c.mp3");
    EXPECT_EQ(sorted[3][1], "a.mp3");
    EXPECT_EQ(model.Kind(3), RowKind::MoveFailed) << "a row moves with its mark";
    EXPECT_EQ(sorted[2][2], "Error Moving");
    EXPECT_EQ(model.Note(2), "target-exists") << "and with its note";
    // The vertical number stays that of the unsorted row, so a note that cites row 2 still finds
    // it after sorting.
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2) << "and with its number";
}

TEST_F(WindowUseTest, HelpFallsBackToTheWindowAndFailuresAreShown)
{
    auto form = ShowForm(work_.Path());
    // With no browser registered, the help page must open in the window's own HelpViewer dialog
    // instead of being handed to the desktop.
    browserRegistered_ = false;
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(opened_.empty()) << "no browser: the page opens in the window";
    auto* viewer = form->findChild<QDialog*>("HelpViewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    const auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("Sonvira.html"));
    EXPECT_FALSE(browser->toPlainText().isEmpty());
    viewer->hide();

    // A browser is registered but the page cannot be handed to it.
    browserRegistered_ = true;
    // A registered browser whose open request fails must also fall back to the in-window viewer.
    openUrlWorks_ = false;
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(viewer->isVisible());

    browserRegistered_ = false;
    // The version page has no in-window fallback: it gives one error message that quotes the https
    // address, so the user can open it by hand.
    QTest::mouseClick(form->btnUpgrade, Qt::LeftButton);
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_TRUE(errors_[0].startsWith("The version page could not be opened"));
    EXPECT_TRUE(errors_[0].contains("https://")) << errors_[0].toStdString();

    // The About message must show the build's version and where the settings file lives.
    QTest::mouseClick(form->btnAbout, Qt::LeftButton);
    ASSERT_EQ(informations_.size(), 1U);
    EXPECT_TRUE(informations_[0].second.contains(SONVIRA_VERSION));
    EXPECT_TRUE(informations_[0].second.contains(QString::fromStdString(SettingsPath())));
}

TEST_F(WindowUseTest, TheWindowComesBackAsItWasLeft)
{
    auto form = ShowForm(work_.Path());
    form->resize(700, 560);
    form->move(40, 30);
    // The wait lets the window manager apply the move and resize before the geometry is read and
    // saved.
    QTest::qWait(20);
    // Clicking CheckBox2 unticks "process subdirectories", which must be saved as 0.
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    ASSERT_TRUE(form->cbKeepAllLetters->isChecked()) << "a first start keeps all letters";
    // Column 1 is widened by hand so the restored widths can be told apart from the defaults.
    form->RenameGrid->horizontalHeader()->resizeSection(1, 250);
    const auto widths = [](const TtMainForm& f) {
        std::vector<int> w;
        for (int c = 0; c < 5; ++c)
            w.push_back(f.RenameGrid->columnWidth(c));
        return w;
    };
    const auto columns = widths(*form);
    const QRect geometry = form->geometry();
    // Closing the window is what writes the settings read back below.
    form->close();
    const auto saved = ReadSettings();
    EXPECT_EQ(saved.value("ProcessSubDirectories").toInt(-1), 0);
    EXPECT_EQ(saved.value("KeepAllLetters").toInt(-1), 1);
    EXPECT_EQ(saved.value("ConfirmRealRun").toInt(-1), 1);
    EXPECT_FALSE(saved.value("WindowGeometry").toString().isEmpty());
    // Five columns give four commas, which proves the note column's width is saved as well.
    EXPECT_EQ(saved.value("ColumnWidths").toString().count(','), 4) << "the note column too";

    form = ShowForm(work_.Path());
    // The reopened window must take back the exact geometry, check boxes and column widths it was
    // closed with.
    EXPECT_EQ(form->geometry(), geometry);
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_TRUE(form->cbKeepAllLetters->isChecked());
    EXPECT_EQ(widths(*form), columns);
    EXPECT_TRUE(form->RunInputs().KeepAllLetters);
    form->close();

    // Mistyped later values are ignored without a word; so is a window that
    // fits no screen today.
    auto values = ReadSettings();
    // A saved geometry three times the size of the screen must not be restored as it is.
    form->resize(QGuiApplication::primaryScreen()->geometry().size() * 3);
    values["WindowGeometry"] = QString::fromLatin1(form->saveGeometry().toBase64());
    // Each value below has the wrong type or form: text for a number, 7 for a flag, a non-number
    // among only four widths, and a string for the confirm flag.
    values["ProcessSubDirectories"] = "no";
    values["KeepAllLetters"] = 7;
    values["ColumnWidths"] = "100,x,3,4";
    values["ConfirmRealRun"] = "1";
    WriteSettings(values);
    form = ShowForm(work_.Path());
    // Bad settings are dropped silently, so no error message may appear.
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(form->CheckBox2->isChecked());
    EXPECT_FALSE(form->cbKeepAllLetters->isChecked());
    EXPECT_LE(form->width(), QGuiApplication::primaryScreen()->geometry().width());
    // With the saved widths rejected, columns 0 and 1 get the same shared-out width.
    EXPECT_EQ(form->RenameGrid->columnWidth(0), form->RenameGrid->columnWidth(1)) << "shared out";
}

TEST_F(WindowUseTest, HomeDroppedFoldersAndPastedUrlsSetTheDirectory)
{
    std::filesystem::create_directories(home_ / "Music/Live");
    auto form = ShowForm(work_.Path());
    form->edDirectory->setFocus();
    form->edDirectory->clear();
    // Typing a "~" path and leaving the field with Tab must expand "~" to the home folder.
    QTest::keyClicks(form->edDirectory, "~/Music/Live");
    QTest::keyClick(form->edDirectory, Qt::Key_Tab);
    EXPECT_EQ(form->edDirectory->text().toStdString(), home_ / "Music/Live");

    const auto album = work_ / "album";
    WriteFileWithParents(album + "/song.mp3", Text("x"));
    // Inside a lambda, ASSERT_TRUE returns only from the lambda, not from the test.
    const auto tickReal = [&] {
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        ASSERT_TRUE(form->CheckBox1->isChecked());
    };
    tickReal();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(album + "/song.mp3"))});
    // The drag must be accepted on enter, or the drop event would never be delivered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &drop);
    // The folder comes with a trailing "/". Setting a new directory also leaves real mode and puts
    // the test-run label back on the start button.
    EXPECT_EQ(form->edDirectory->text().toStdString(), album + "/") << "a dropped file stands for its folder";
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Button1->text(), "&Begin Test");

    tickReal();
    form->edDirectory->selectAll();
    form->edDirectory->setFocus();
    QApplication::clipboard()->setText(
        QString::fromLatin1(QUrl::fromLocalFile(QString::fromStdString(home_ / "Music/Live")).toEncoded()));
    QTest::keyClick(form->edDirectory, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->edDirectory->text().toStdString(), home_ / "Music/Live/");
    EXPECT_FALSE(form->CheckBox1->isChecked());
}

// The first window shows typical new names whole, each in the width its
// column got.
TEST_F(WindowUseTest, TheFirstWindowShowsTypicalNewNamesWhole)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/1.mp3", TaggedMp3("Marisol Vega", "Coastline", "11", "The Lighthouse"));
    WriteFileWithParents(music + "/2.mp3", TaggedMp3("Northern Wires", "Static Hearts", "3", "Glass Towns"));
    WriteFileWithParents(music + "/3.mp3", TaggedMp3("Band", "Rec", "2", "Two"));
    auto form = ShowForm(music);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const auto& grid = *form->RenameGrid;
    const auto rows = GridRows(*form);
    ASSERT_EQ(rows.size(), 3U);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(rows[static_cast<size_t>(row)][3]);
        const QModelIndex cell = grid.model()->index(row, 3);
        const int textWidth = grid.fontMetrics().horizontalAdvance(cell.data().toString());
        // The width the new-name column got must fit the text plus two average characters of
        // margin for each of the three names.
        EXPECT_GE(grid.visualRect(cell).width(), textWidth + 2 * grid.fontMetrics().averageCharWidth());
    }
}

// A start button that a real run disables looks disabled, not red.
TEST_F(WindowUseTest, ADisabledStartButtonLooksDisabled)
{
    const auto music = WriteMusic();
    auto form = ShowForm(music);
    // Real mode gives the start button a colour of its own that differs from the theme's; the
    // ASSERT confirms it.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    const QPalette theme = QApplication::palette(form->Button1);
    ASSERT_NE(form->Button1->palette().color(QPalette::Active, QPalette::Button),
              theme.color(QPalette::Active, QPalette::Button));

    bool disabled = false;
    QPalette during;
    // The timer fires during the real run and records whether the button was disabled and what
    // palette it had then.
    QTimer::singleShot(0, form.get(), [&] {
        disabled = !form->Button1->isEnabled();
        during = form->Button1->palette();
    });
    // Twelve more files in a subfolder mean the run still has work left when the timer fires.
    for (int i = 0; i < 12; ++i)
        WriteFileWithParents(music + "/more/" + std::to_string(i) + ".mp3", TaggedMp3("B", "", "", "S"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(disabled);
    for (const auto role : {QPalette::Button, QPalette::ButtonText}) {
        SCOPED_TRACE(role);
        // The disabled colours must be the theme's own, so the real-mode colour does not show
        // through while the button is disabled.
        EXPECT_EQ(during.color(QPalette::Disabled, role), theme.color(QPalette::Disabled, role));
    }
}

// "Open Containing Folder" asks the desktop's file manager; without one, a
// message says so.
TEST_F(WindowUseTest, OpenContainingFolderWithoutAFileManagerSaysSo)
{
    const auto music = WriteMusic();
    auto form = ShowForm(music);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // Row 1's containing folder is the music folder itself, with a trailing "/".
    const QString folder = form->RenameGrid->ContainingFolder(1);
    ASSERT_EQ(folder.toStdString(), music + "/");

    // Emitting the signal directly stands in for choosing the context-menu entry.
    emit form->RenameGrid->OpenFolderRequested(folder);
    // With the desktop working, the folder's file URL is handed over and no error appears.
    EXPECT_EQ(opened_, std::vector<QUrl>{QUrl::fromLocalFile(folder)});
    EXPECT_TRUE(errors_.empty());

    struct Case {
        const char* name;
        bool registered;
        bool opens;
    };
    // Both failure cases, no file manager registered and a failed open request, must give the same
    // message naming the folder.
    for (const Case& c : {Case{"no file manager", false, true}, Case{"the request fails", true, false}}) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        fileManagerRegistered_ = c.registered;
        openUrlWorks_ = c.opens;
        emit form->RenameGrid->OpenFolderRequested(folder);
        ASSERT_EQ(errors_.size(), 1U);
        EXPECT_TRUE(errors_[0].startsWith("The folder could not be opened: no file manager"))
            << errors_[0].toStdString();
        EXPECT_TRUE(errors_[0].contains(folder));
    }
}

// "Really Convert Names" holds for one run: every real run asks first (with
// the count of the test run of the same files, when one came first) unless
// the user chose "Do not ask again", and the box is unticked when it ends.
TEST_F(WindowUseTest, EveryRealRunAsksAndTheRealModeEndsWithTheRun)
{
    const auto music = WriteMusic();
    auto form = ShowForm(music);
    // The "destructive" property is set only in real mode.
    EXPECT_FALSE(form->Button1->property("destructive").toBool());
    const auto testLook = form->Button1->palette().color(QPalette::Button);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_EQ(form->Button1->text(), "&Begin Rename");
    EXPECT_TRUE(form->Button1->property("destructive").toBool());
    EXPECT_NE(form->Button1->palette().color(QPalette::Button), testLook);

    // The single answer refuses the run and leaves "Do not ask again" unticked.
    answers_ = {{false, false}};
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(questions_.size(), 1U);
    EXPECT_TRUE(questions_[0].contains(QString::fromStdString(music)));
    EXPECT_TRUE(questions_[0].contains(form->cbRenameMethod->currentText()));
    EXPECT_TRUE(questions_[0].contains("OLD:"));
    // The question mentions a test run only when a test run of the same files came first.
    EXPECT_FALSE(questions_[0].contains("test run")) << "no test run came first";
    EXPECT_TRUE(std::filesystem::exists(music + "/a.mp3")) << "cancelled: nothing renamed";
    EXPECT_TRUE(form->CheckBox1->isChecked()) << "no run ended";

    // A test run first: the question gives its count.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(questions_.size(), 2U);
    EXPECT_TRUE(questions_[1].contains("The test run of these files listed 3 files: 2 to rename, 0 with notes, "
                                       "0 failed."))
        << questions_[1].toStdString();
    EXPECT_FALSE(std::filesystem::exists(music + "/a.mp3"));
    EXPECT_FALSE(form->CheckBox1->isChecked()) << "the real run ended";
    EXPECT_EQ(form->Button1->text(), "&Begin Test");
    EXPECT_FALSE(form->Button1->property("destructive").toBool());

    // Another method and Enter: a test, not a second real run.
    const auto afterRun = Snapshot(music);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
    // test emits it by hand.
    form->cbRenameMethod->setCurrentIndex(4);
    emit form->cbRenameMethod->activated(4);
    // The real mode ended with the last run, so Enter starts a test. No question is asked and the
    // files on disk stay as they were.
    QTest::keyClick(form->edDirectory, Qt::Key_Return);
    EXPECT_EQ(questions_.size(), 2U);
    EXPECT_EQ(Snapshot(music), afterRun);

    // Each real run asks, until "Do not ask again".
    answers_ = {{true, true}};
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::keyClick(form->edDirectory, Qt::Key_Return);
    EXPECT_EQ(questions_.size(), 3U);
    // "Band - One.mp3" is a's new name under the method chosen above, which proves the real run
    // took place.
    EXPECT_TRUE(std::filesystem::exists(music + "/Band - One.mp3"));
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(questions_.size(), 3U) << "not asked again";
    form->close();
    // Closing the window saves the choice not to ask as ConfirmRealRun 0, which the next window
    // reads.
    EXPECT_EQ(ReadSettings().value("ConfirmRealRun").toInt(-1), 0);

    form = ShowForm(music);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(questions_.size(), 3U) << "nor in a later window";
}

} // namespace
} // namespace sonvira::test
