/*
 * Tests that drive the main form through Qt test events to check the rename plan. A first click of
 * Button1 runs a test that fills the grid with a plan of ticked rows. Ticking CheckBox1 turns
 * Button1 into "Rename Checked (n)", and clicking it again applies only the ticked rows, writes
 * one journal and clears the plan. The PlanTest helpers read check states and names from the
 * view's model, so they follow its sorting and filtering. The StateHome member keeps each test's
 * journals and settings apart.
 */
#include "renamer/RunJournal.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <filesystem>
#include <functional>
#include <set>

namespace sonvira::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Model column of the New Name cell, the fourth entry of each GridRows row.
constexpr int kNewNameColumn = 3;

// A test run's rows as a plan, with journals below a state directory of the
// test's own.
class PlanTest : public FormTest {
protected:
    // n files 01.mp3, 02.mp3, ... in dir; file N is named
    // "Band - Record - T00N - Song 0N" by method 0.
    static void WriteNumberedFiles(const std::string& dir, int count)
    {
        // The number gets a leading "0", so 3 gives file 03.mp3 tagged with track "03" and title
        // "Song 03".
        for (int number = 1; number <= count; ++number) {
            const auto name = "0" + std::to_string(number);
            WriteFileWithParents(dir + "/" + name + ".mp3", TaggedMp3("Band", "Record", name, "Song " + name));
        }
    }

    // The check box of each row as shown: 1 ticked, 0 unticked, -1 none.
    static std::vector<int> CheckStates(TtMainForm& form)
    {
        // States are read in view order from column 0 of the shown model, after any sorting or
        // view filter.
        std::vector<int> states;
        const auto* shown = form.RenameGrid->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            const QVariant state = shown->data(shown->index(row, 0), Qt::CheckStateRole);
            // An invalid CheckStateRole means the row has no check box, as when no plan is loaded
            // or the row can't be renamed.
            states.push_back(!state.isValid() ? -1 : state.toInt() == Qt::Checked ? 1 : 0);
        }
        return states;
    }

    // The file names of each row as shown.
    static std::vector<std::string> ShownNames(TtMainForm& form)
    {
        std::vector<std::string> names;
        const auto* shown = form.RenameGrid->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            names.push_back(shown->data(shown->index(row, 1)).toString().toStdString());
        return names;
    }

    // Types text as the new name of the row shown at `row`, as a user edits
    // a cell, and lets the window check it.
    static void EditNewName(TtMainForm& form, int row, const QString& text)
    {
        // Sets the cell through the model, with no editor, so the window's check runs as it does
        // after a user's edit.
        form.RenameGrid->model()->setData(form.RenameGrid->model()->index(row, kNewNameColumn), text);
        // Lets the window handle the change before the caller reads errors or cells.
        QCoreApplication::processEvents();
    }

    // Held only for its effect: while it lives, journals and settings go below the test's own
    // state directory.
    StateHome state_;
};

TEST_F(PlanTest, RenameCheckedRenamesExactlyTheTickedRowsTheEditedOneToItsNewNameAndCanBeUndone)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 4);
    const auto before = Snapshot(music);
    auto form = ShowForm(music);
    // The first click is the test run, and it ticks every row that can be renamed.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(CheckStates(*form), (std::vector<int>{1, 1, 1, 1}));

    // Rows 2 and 3 selected and unticked with Space.
    auto* grid = form->RenameGrid;
    grid->setFocus();
    // Selects model rows 1 and 2 (the second and third files), so one Space press unticks both:
    // {1, 1, 1, 1} becomes {1, 0, 0, 1}.
    grid->selectRow(1);
    grid->selectionModel()->select(grid->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(CheckStates(*form), (std::vector<int>{1, 0, 0, 1}));

    // Row 4's new name typed in the cell's editor (F2), with characters that
    // names cannot hold.
    grid->setCurrentIndex(grid->model()->index(3, 1));
    // The current index is in column 1, yet the editor F2 opens is checked below through the New
    // Name column.
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "F2 edits the row's New Name";
    // Replaces the built name rather than appending to it.
    editor->selectAll();
    QTest::keyClicks(editor, "Own: Name?");
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter commits the edit once events are handled, and the window checks
    // the name at the next chance.
    QCoreApplication::processEvents();
    // The second pass runs the check the window deferred after the commit.
    QCoreApplication::processEvents();
    const QModelIndex edited = grid->model()->index(3, kNewNameColumn);
    // The colon and question mark are dropped, so "Own: Name?" becomes "Own Name".
    EXPECT_EQ(edited.data().toString(), "Own Name") << "cleaned as built names are";
    // Italic font and an "Edited" tooltip mark a name typed by hand rather than built.
    EXPECT_TRUE(edited.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_TRUE(edited.data(Qt::ToolTipRole).toString().startsWith("Edited")) << "the edited cell is marked";

    // Ticking CheckBox1 turns Button1 into the apply command, counting the two rows still ticked
    // (files 01 and 04).
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_EQ(form->Button1->text(), "Rename Checked (2)");
    // The plan is applied as it stands: a file that appears after the test
    // run is not looked at.
    WriteFileWithParents(music + "/05.mp3", TaggedMp3("Band", "Record", "05", "Song 05"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    // One confirmation is asked before applying, and it quotes the checked count.
    ASSERT_EQ(questions_.size(), 1U);
    EXPECT_TRUE(questions_[0].contains("Checked: 2")) << questions_[0].toStdString();
    // After applying, the grid lists only the renamed rows, each with an empty third column.
    EXPECT_EQ(GridRows(*form), (Rows{{music + "/", "01.mp3", "", "Band - Record - T001 - Song 01"},
                                     {music + "/", "04.mp3", "", "Own Name"}}));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(music))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Files 02 and 03 were unticked and 05 was never in the plan, so only two names change.
    EXPECT_EQ(names, (std::vector<std::string>{"02.mp3", "03.mp3", "05.mp3", "Band - Record - T001 - Song 01.mp3",
                                               "Own Name.mp3"}));
    const auto journals = ListJournals();
    // One apply writes one journal, with its entries in row order.
    ASSERT_EQ(journals.size(), 1U);
    const TJournal journal = ReadJournal(journals.back());
    ASSERT_EQ(journal.Files.size(), 2U);
    EXPECT_EQ(journal.Files[0].NewPath, music + "/Band - Record - T001 - Song 01.mp3");
    EXPECT_EQ(journal.Files[1].NewPath, music + "/Own Name.mp3");
    EXPECT_EQ(CheckStates(*form), (std::vector<int>{-1, -1})) << "the plan is gone with its rows";
    EXPECT_EQ(form->Button1->text(), "&Begin Test");

    // 05.mp3 was not in the snapshot taken before the apply, so it is removed before the undo
    // result is compared.
    std::filesystem::remove(music + "/05.mp3");
    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    EXPECT_EQ(Snapshot(music), before) << "names and bytes as before the apply";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PlanTest, AFileChangedSinceTheTestRunIsLeftAlone)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 2);
    auto form = ShowForm(music);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    auto bytes = ReadFile(music + "/02.mp3");
    // Appending one byte changes the file after the test run, so the apply must refuse that row.
    bytes.push_back(0);
    WriteFile(music + "/02.mp3", bytes);

    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_EQ(form->Button1->text(), "Rename Checked (2)");
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    EXPECT_EQ(GridRows(*form), (Rows{{music + "/", "01.mp3", "", "Band - Record - T001 - Song 01"},
                                     {music + "/", "02.mp3", "Error", "Changed since the test run"}}));
    EXPECT_TRUE(std::filesystem::exists(music + "/Band - Record - T001 - Song 01.mp3"));
    EXPECT_EQ(ReadFile(music + "/02.mp3"), bytes) << "neither stamped nor moved";
}

TEST_F(PlanTest, TheOldNameIsStampedInTheChosenCodePage)
{
    const auto music = work_ / "music";
    // The old name contains characters outside Latin-1, so how it is stamped depends on the chosen
    // code page.
    WriteFileWithParents(music + "/\u041f\u0456\u0441\u043d\u044f.mp3", TaggedMp3("Band", "Record", "1", "Song"));
    auto form = ShowForm(music);
    // Chosen by item data, not position, so the test does not depend on the order of the list's
    // entries.
    form->cbLegacyEncoding->setCurrentIndex(form->cbLegacyEncoding->findData("windows-1251"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_EQ(form->Button1->text(), "Rename Checked (1)");
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    // The comment of the ID3v1 trailer: 28 bytes before the track number.
    constexpr size_t kCommentFromEnd = 128 - 97;
    const auto bytes = ReadFile(music + "/Band - Record - T001 - Song.mp3");
    // The file must hold at least a full 128-byte ID3v1 trailer before the comment is sliced from
    // the end.
    ASSERT_GE(bytes.size(), 128U);
    // 13 bytes: "OLD:" (4), the five-character old name at one byte each in windows-1251 (5), then
    // ".mp3" (4).
    const std::string stamp(bytes.end() - kCommentFromEnd, bytes.end() - kCommentFromEnd + 13);
    EXPECT_EQ(stamp, "OLD:\xcf\xb3\xf1\xed\xff.mp3") << "the old name in windows-1251, as a walk stamps it";
}

TEST_F(PlanTest, TheViewFilterShowsAllChangesOrProblemsAndCopiesWhatItShows)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Band", "Record", "1", "One"));
    // Empty tags give this row no built name, so it shows under problems.
    WriteFileWithParents(music + "/b.mp3", TaggedMp3("", "", "", ""));
    WriteFileWithParents(music + "/Band - Record - T002 - Two.mp3", TaggedMp3("Band", "Record", "2", "Two"));
    WriteFileWithParents(music + "/c.mp3", TaggedMp3("Band", "Record", "3", "Three"));
    // c.mp3 and d.mp3 share tags; c gets the built name and d, whose name is then taken, starts
    // unticked.
    WriteFileWithParents(music + "/d.mp3", TaggedMp3("Band", "Record", "3", "Three"));
    // The symlink row has no check box (-1) in every filter.
    std::filesystem::create_symlink(music + "/a.mp3", music + "/link.mp3");
    auto form = ShowForm(music);
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    // Sorted by name, so that the filter works on the sorted rows.
    form->RenameGrid->sortByColumn(1, Qt::DescendingOrder);
    struct Case {
        int Filter;
        std::vector<std::string> Names;
        std::vector<int> Checks;
    };
    const Case cases[] = {
        {0,
         {"link.mp3", "d.mp3", "c.mp3", "b.mp3", "a.mp3", "Band - Record - T002 - Two.mp3"},
         {-1, 0, 1, -1, 1, 0}},
        {1, {"c.mp3", "a.mp3"}, {1, 1}},
        {2, {"link.mp3", "d.mp3", "b.mp3", "Band - Record - T002 - Two.mp3"}, {-1, 0, -1, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Filter);
        // Index 0 shows all rows, 1 only rows to rename, 2 only problems.
        form->cbViewFilter->setCurrentIndex(test.Filter);
        EXPECT_EQ(ShownNames(*form), test.Names);
        EXPECT_EQ(CheckStates(*form), test.Checks) << "a row whose name is taken or stays starts unticked";
    }

    // A run's rows as the filter chosen before it lets them through.
    std::filesystem::remove(music + "/Band - Record - T002 - Two.mp3");
    std::filesystem::remove(music + "/link.mp3");
    std::filesystem::remove(music + "/a.mp3");
    std::filesystem::create_symlink(music + "/c.mp3", music + "/link.mp3");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // A new run's rows come unsorted, so the earlier sort is applied again.
    EXPECT_EQ(ShownNames(*form), (std::vector<std::string>{"b.mp3", "d.mp3", "link.mp3"}));
    form->RenameGrid->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(ShownNames(*form), (std::vector<std::string>{"link.mp3", "d.mp3", "b.mp3"}));

    form->RenameGrid->selectAll();
    // The copy holds only the rows the filter shows, plus one header line.
    const QString copied = form->RenameGrid->SelectedRowsText();
    EXPECT_EQ(copied.count('\n'), 4) << "the header and the three rows shown:\n" << copied.toStdString();
    // a.mp3 was removed before the second run, so no copied row starts with its name.
    EXPECT_FALSE(copied.contains("a.mp3\t"));
}

TEST_F(PlanTest, InEveryLanguageTheWindowsAltKeysStayApartWhileCheckedRowsAreToBeRenamed)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 2);
    for (const char* language : {"en_US", "de_DE", "fr_FR", "es_ES", "ru_RU", "pl_PL", "ja_JP"}) {
        SCOPED_TRACE(language);
        // Each language installs its translations before a fresh form is built, so every caption
        // is created in that language.
        InstallTranslations(*qApp, QLocale(QString::fromLatin1(language)), QStringLiteral(SONVIRA_WINDOW_DIR));
        auto form = ShowForm(music);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        // The apply caption carries no mnemonic, so it takes no Alt key away from the other
        // controls.
        ASSERT_FALSE(form->Button1->text().contains('&')) << "the caption of a plan's run";

        std::set<QKeySequence> keys;
        // Named buttons only; Qt's internal "qt_" children and unnamed ones are skipped.
        for (auto* button : form->findChildren<QAbstractButton*>()) {
            if (button->objectName().isEmpty() || button->objectName().startsWith("qt_"))
                continue;
            const auto key = button->shortcut();
            EXPECT_FALSE(key.isEmpty()) << button->objectName().toStdString();
            // set::insert returns false in .second when the key is already held, which marks a
            // clash.
            EXPECT_TRUE(keys.insert(key).second) << button->objectName().toStdString() << " shares its key";
        }
        for (auto* label : form->findChildren<QLabel*>()) {
            if (label->buddy() == nullptr)
                continue;
            // A label with a buddy gives its Alt key to that buddy, so it shares the same key
            // space as the buttons.
            const auto key = QKeySequence::mnemonic(label->text());
            EXPECT_TRUE(keys.insert(key).second) << label->objectName().toStdString() << " shares its key";
        }
        // Removes and deletes the translators that are direct children of the application, so the
        // next language starts from none.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

TEST_F(PlanTest, TheViewFilterIsKeptAndAStoredValueOutsideItsChoicesIsIgnored)
{
    auto form = MakeForm();
    form->cbViewFilter->setCurrentIndex(2);
    // Closing the form stores the view filter in settings.
    form->close();
    EXPECT_EQ(ReadSettings().value("ViewFilter").toInt(-1), 2);
    form = MakeForm();
    EXPECT_EQ(form->cbViewFilter->currentIndex(), 2);
    // Index 2 is restored as the Problems filter of the grid, not only as the combo's position.
    EXPECT_EQ(form->RenameGrid->Filter().Filter(), TViewFilter::Problems);
    form.reset();

    // 3 and -1 are outside the three choices, and "1" is a string, not a number; each falls back
    // to index 0.
    for (const QJsonValue& stored : {QJsonValue(3), QJsonValue(-1), QJsonValue("1")}) {
        WriteSettings(QJsonObject{{"ViewFilter", stored}});
        // Each form is a temporary, so it is destroyed before the next value is written.
        EXPECT_EQ(MakeForm()->cbViewFilter->currentIndex(), 0);
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PlanTest, AnEditedNameThatCleansToNothingOrIsTakenIsRefusedAndTheCellStays)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 2);
    // Its built name is "Taken", so the case below hits a file that already exists on disk.
    WriteFileWithParents(music + "/Taken.mp3", TaggedMp3("Band", "Record", "", "Taken"));
    auto form = ShowForm(music);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QString built = "Band - Record - T001 - Song 01";

    struct Case {
        QString Typed;
        QString Message;
    };
    const Case cases[] = {
        {"??", "nothing is left of it"},
        {" - ", "nothing is left of it"},
        {"Band - Record - T002 - Song 02", "already the new name of row 2"},
        {"Taken.MP3", "A file named \"Taken.mp3\" already exists"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Typed.toStdString());
        // Cleared per case so that exactly one error is counted for each refused edit.
        errors_.clear();
        EditNewName(*form, 0, test.Typed);
        ASSERT_EQ(errors_.size(), 1U);
        EXPECT_TRUE(errors_[0].contains(test.Message)) << errors_[0].toStdString();
        const QModelIndex cell = form->RenameGrid->model()->index(0, kNewNameColumn);
        // A refused edit leaves the built name and no italic mark.
        EXPECT_EQ(cell.data().toString(), built);
        EXPECT_FALSE(cell.data(Qt::FontRole).value<QFont>().italic());
    }

    errors_.clear();
    // The slash becomes a hyphen and the trailing ".mp3" is dropped, since the window adds the
    // extension itself.
    EditNewName(*form, 0, "AC/DC.mp3");
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(form->RenameGrid->model()->index(0, kNewNameColumn).data().toString(), "AC-DC")
        << "a typed extension is not doubled";
}

TEST_F(PlanTest, ChangingARunInputDiscardsThePlan)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 2);
    const std::pair<const char*, std::function<void(TtMainForm&)>> changes[] = {
        {"method",
         [](TtMainForm& form) {
             form.cbRenameMethod->setCurrentIndex(1);
             // setCurrentIndex alone does not emit activated, which Qt sends only on user choice,
             // so it is emitted here by hand.
             emit form.cbRenameMethod->activated(1);
         }},
        {"filter", [](TtMainForm& form) { form.edFilter->setText("*.mp3"); }},
        {"directory", [](TtMainForm& form) { form.edDirectory->setText(form.edDirectory->text() + "/"); }},
        {"keep all letters", [](TtMainForm& form) { form.cbKeepAllLetters->click(); }},
        {"sub-directories", [](TtMainForm& form) { form.CheckBox2->click(); }},
        {"encoding", [](TtMainForm& form) { form.cbLegacyEncoding->setCurrentIndex(2); }},
    };
    for (const auto& [input, change] : changes) {
        SCOPED_TRACE(input);
        // A fresh form for each change, so one change does not hide another.
        auto form = ShowForm(music);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        ASSERT_EQ(form->Button1->text(), "Rename Checked (2)");
        // The view filter is no run input.
        form->cbViewFilter->setCurrentIndex(2);
        // Switching the view filter away and back keeps the plan and its ticks.
        form->cbViewFilter->setCurrentIndex(0);
        ASSERT_EQ(CheckStates(*form), (std::vector<int>{1, 1}));

        change(*form);
        EXPECT_EQ(CheckStates(*form), (std::vector<int>{-1, -1}));
        EXPECT_EQ(form->Button1->text(), "&Begin Rename");
        // Once the plan is discarded, the New Name cells can no longer be edited.
        EXPECT_FALSE(form->RenameGrid->model()->flags(form->RenameGrid->model()->index(0, kNewNameColumn)) &
                     Qt::ItemIsEditable);
    }
}

} // namespace
} // namespace sonvira::test
