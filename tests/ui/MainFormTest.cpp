/*
 * Tests the main window that the fixture's MakeForm builds, from its first-start layout to what it
 * writes on close. Each test writes settings or files under the fixture's temporary home, config
 * and work directories, builds a form, often with command-line arguments or a custom store, and
 * then checks widgets or the values ReadSettings returns. Settings are read when the form is built
 * and written only on close, so a test changes controls and then calls close before reading.
 * Messages the form would show collect in errors_. Picker answers, opened pages and started
 * programs go through pickerAnswers_, pickerStarts_, opened_ and started_.
 */
#include "naming/NameBuilder.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/MemorySettingsStore.h"
#include "ui/PatternControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <numeric>

namespace sonvira::test {
namespace {

// Gives the visible text a control table row can compare: a label's or button's text (check boxes
// included), or a line edit's contents. Every other widget, such as the frames, combo boxes, grid
// and status bar, yields an empty string, which is why their rows expect "".
QString Caption(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}

// Clicks, key presses and geometry checks need a window that is really on screen. ASSERT_TRUE here
// ends only this helper, so a test calling it goes on after a failure.
void ShowAndWait(QWidget& widget)
{
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

// The widths of the grid's four columns and the note column.
std::vector<int> ColumnWidths(const TtMainForm& form)
{
    std::vector<int> widths;
    for (int column = 0; column < 5; ++column)
        widths.push_back(form.RenameGrid->columnWidth(column));
    return widths;
}

TEST_F(FormTest, FirstStartShowsEveryControlInItsStartingState)
{
    // The directory must exist before MakeForm, because the start directory is chosen while the
    // form is built.
    std::filesystem::create_directory(home_ / "Music");
    // The expected text keeps a trailing delimiter.
    const auto music = QString::fromStdString(home_ / "Music/");
    auto form = MakeForm();
    EXPECT_EQ(form->objectName(), "tMainForm");
    EXPECT_EQ(form->windowTitle(), "Quorvel's Sonvira");
    EXPECT_EQ(form->font(), QApplication::font()) << "the desktop's font";

    struct Control {
        const char* name;
        const char* className;
        const char* caption;
    };
    // Each row gives an object name, a class the widget must inherit and its caption. inherits
    // also accepts subclasses, such as the grid with its own Model and InnerWidth.
    const Control controls[] = {
        {"Panel1", "QFrame", ""},
        {"Label1", "QLabel", "&Directory (Enter a Directory or Click Browse Button)"},
        {"edDirectory", "QLineEdit", ""},
        {"SpeedButton1", "QPushButton", "..."},
        {"CheckBox2", "QCheckBox", "&Process Sub-Directories"},
        {"cbKeepAllLetters", "QCheckBox", "&Keep All Letters"},
        {"cbAllAudioFormats", "QCheckBox", "All Aud&io Formats"},
        {"cbLegacyEncoding", "QComboBox", ""},
        {"Label2", "QLabel", "&Filter (*.*, *OZZY*, *DARKSIDE*)"},
        {"edFilter", "QLineEdit", "*.*"},
        {"Label3", "QLabel", "Rename &Method (Brackets Denote Directories)"},
        {"cbRenameMethod", "QComboBox", ""},
        {"SpeedButton2", "QPushButton", "View &Help"},
        {"Label5", "QLabel", "Directory &To Move Files To (Enter a Directory or Click Browse Button)"},
        {"Edit3", "QLineEdit", ""},
        {"SpeedButton3", "QPushButton", "..."},
        {"cbTidyUp", "QCheckBox", "Tid&y Up"},
        {"btnUpgrade", "QPushButton", "Check For &Upgrades"},
        {"RenameGrid", "QTableView", ""},
        {"Panel2", "QFrame", ""},
        {"Button1", "QPushButton", "&Begin Test"},
        {"CheckBox1", "QCheckBox", "Really &Convert Names"},
        {"CheckBox3", "QCheckBox", "&Stop Processing"},
        {"btnAbout", "QPushButton", "&About"},
        {"sbPanel", "QStatusBar", ""},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        auto* widget = form->findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(control.className));
        // Line edits are skipped because their contents depend on the home directory or are
        // checked in other tests.
        if (!qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(Caption(widget), control.caption);
        }
    }
    // The first start begins in the user's music directory, never at "/".
    EXPECT_EQ(form->edDirectory->text(), music);
    EXPECT_EQ(form->Edit3->text(), music);

    EXPECT_EQ(form->SpeedButton1->toolTip(), "Browse For Directory");
    // Only the first browse button has a tooltip; the move-to one has an empty one.
    EXPECT_EQ(form->SpeedButton3->toolTip(), "");
    for (auto* bold : {form->SpeedButton2, form->btnUpgrade}) {
        EXPECT_TRUE(bold->font().bold());
        EXPECT_FALSE(bold->icon().isNull());
    }
    EXPECT_FALSE(form->Button1->icon().isNull());
    EXPECT_FALSE(form->Button1->font().bold());

    EXPECT_TRUE(form->CheckBox2->isChecked());
    EXPECT_TRUE(form->cbKeepAllLetters->isChecked()) << "no settings yet: names keep every letter";
    EXPECT_TRUE(form->cbKeepAllLetters->toolTip().contains("every letter"))
        << form->cbKeepAllLetters->toolTip().toStdString();
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->CheckBox3->isChecked());
    // Stop Processing stays off and disabled while no run is going.
    EXPECT_FALSE(form->CheckBox3->isEnabled());
    EXPECT_TRUE(form->Button1->isEnabled());
    // Method 0 renames in place, so every move-to control starts disabled.
    for (QWidget* moveTo : std::initializer_list<QWidget*>{form->Edit3, form->Label5, form->SpeedButton3})
        EXPECT_FALSE(moveTo->isEnabled()) << moveTo->objectName().toStdString();
    EXPECT_EQ(form->StatusText(), "");

    // Thirteen items come from RenameMethods, in order, and index 13 is the extra Custom Pattern
    // item.
    ASSERT_EQ(form->cbRenameMethod->count(), 14);
    EXPECT_FALSE(form->cbRenameMethod->isEditable());
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 0);
    for (int index = 0; index < 13; ++index)
        EXPECT_EQ(form->cbRenameMethod->itemText(index).toStdString(), RenameMethods[static_cast<size_t>(index)].Caption);
    EXPECT_EQ(form->cbRenameMethod->itemText(13), "Custom Pattern");
    EXPECT_FALSE(form->PatternControls->cbPattern->isEnabled()) << "until Custom Pattern is chosen";
    EXPECT_FALSE(form->PatternControls->cbNumberClashingNames->isChecked());

    const auto& grid = *form->RenameGrid;
    // The grid's own model counts the header as row 0 and has four name columns. The Qt model
    // shows that header as the horizontal header, which leaves four rows, and adds the Note
    // column, which makes five.
    EXPECT_EQ(grid.Model().RowCount(), 5);
    EXPECT_EQ(grid.Model().ColCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 4) << "header row plus four empty rows";
    // The column titles show before the first run.
    std::vector<QString> titles;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        titles.push_back(grid.model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (std::vector<QString>{"Orig Loc", "Orig Name", "New Loc", "New Name", "Note"}));
    EXPECT_GE(grid.rowHeight(0), 24);
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // Only a planned row's new name can be edited.
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    // Column 3 is New Name. An empty row has no planned rename, so even that column is not
    // editable.
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);

    EXPECT_TRUE(errors_.empty());
    // Building and checking the form must not create the settings file.
    EXPECT_FALSE(std::filesystem::exists(SettingsPath())) << "nothing is written before close";
}

TEST_F(FormTest, TheStartDirectoryIsTheUsersMusicDirectoryElseHome)
{
    const auto home = QString::fromStdString(home_.Path() + "/");
    // Without a Music directory the start directory falls back to home, with a trailing delimiter.
    EXPECT_EQ(MakeForm()->edDirectory->text(), home) << "no Music directory";

    // XDG_MUSIC_DIR of the user-dirs file wins over ~/Music.
    std::filesystem::create_directory(home_ / "Music");
    std::filesystem::create_directory(home_ / "Songs");
    // The user-dirs file names $HOME/Songs, which must expand to the temporary home and take
    // priority over the existing ~/Music.
    WriteFileWithParents(config_ / "user-dirs.dirs", Text("XDG_MUSIC_DIR=\"$HOME/Songs\"\n"));
    auto form = MakeForm();
    EXPECT_EQ(form->edDirectory->text(), home + "Songs/");
    EXPECT_EQ(form->Edit3->text(), home + "Songs/");
}

TEST_F(FormTest, StoredValuesApplyAndTheCommandLineWins)
{
    TempDir stored;
    TempDir given;
    // LastDir is stored without a trailing delimiter, and MoveDir names a directory that does not
    // exist. Both are shown as stored.
    WriteSettings({{"LastDir", QString::fromStdString(stored.Path())},
                   {"LastRenameType", 8},
                   {"LastFilter", ""},
                   {"MoveDir", "/nowhere"}});

    auto form = MakeForm();
    EXPECT_EQ(form->edDirectory->text().toStdString(), stored.Path()) << "as stored, no delimiter added";
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 8);
    EXPECT_EQ(form->edFilter->text(), "");
    EXPECT_EQ(form->Edit3->text(), "/nowhere");
    // Method 8 moves files, so the change handling run at start-up enables the move-to controls.
    for (QWidget* moveTo : std::initializer_list<QWidget*>{form->Edit3, form->Label5, form->SpeedButton3})
        EXPECT_TRUE(moveTo->isEnabled()) << moveTo->objectName().toStdString();

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string directory;
    };
    // Only the first argument is looked at. A directory gets a delimiter, a file path gives its
    // directory even if the file is missing, and a bare name or a path whose directory does not
    // exist leaves the stored LastDir.
    const Case cases[] = {
        {"a directory, delimiter appended", {given.Path()}, given.Path() + "/"},
        {"only the first argument counts", {given.Path(), stored.Path()}, given.Path() + "/"},
        {"a file's directory", {given / "missing.mp3"}, given.Path() + "/"},
        {"a bare name changes nothing", {"song.mp3", given.Path()}, stored.Path()},
        {"a path in no directory changes nothing", {given / "gone/x.mp3"}, stored.Path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MakeForm(c.arguments)->edDirectory->text().toStdString(), c.directory);
    }
    EXPECT_TRUE(errors_.empty());

    // A relative argument is taken from where the program was started, and
    // shows as the full path that a run needs.
    std::filesystem::create_directory(given / "sub");
    // The working directory is process-wide. EXPECT failures do not return early, so the restore
    // at the end always runs and later tests see the old directory.
    const auto started = std::filesystem::current_path();
    std::filesystem::current_path(given.Path());
    // "." becomes given/ and "./sub/missing.mp3" becomes given/sub/, so the field shows the
    // resolved full path without a "./" part.
    const Case relative[] = {
        {"the current directory", {"."}, given.Path() + "/"},
        {"a directory below it", {"sub"}, given.Path() + "/sub/"},
        {"a file's directory below it", {"./sub/missing.mp3"}, given.Path() + "/sub/"},
        {"a bare name still changes nothing", {"song.mp3"}, stored.Path()},
    };
    for (const auto& c : relative) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MakeForm(c.arguments)->edDirectory->text().toStdString(), c.directory);
    }
    std::filesystem::current_path(started);
}

// "Keep All Letters" starts ticked for a new user; settings from before it
// existed keep the names they gave.
TEST_F(FormTest, KeepAllLettersIsTickedOnlyWithoutSettings)
{
    struct Case {
        const char* name;
        std::optional<QJsonObject> settings;
        bool ticked;
    };
    // Only a missing settings file defaults to ticked. A file without KeyAllLetters leaves it
    // unticked, and a stored 0 or 1 is used as is.
    const Case cases[] = {
        {"no settings file", std::nullopt, true},
        {"settings without the value", QJsonObject{{"LastFilter", "*.*"}}, false},
        {"value 0", QJsonObject{{"KeepAllLetters", 0}}, false},
        {"value 1", QJsonObject{{"KeepAllLetters", 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no file, so an earlier case's settings cannot leak in.
        std::filesystem::remove(SettingsPath());
        if (c.settings)
            WriteSettings(*c.settings);
        auto form = MakeForm();
        EXPECT_EQ(form->cbKeepAllLetters->isChecked(), c.ticked);
        // RunInputs must carry the same value the check box shows.
        EXPECT_EQ(form->RunInputs().KeepAllLetters, c.ticked);
    }
}

// "Tidy Up" goes with the methods that move files, is off for a new user and
// is remembered as the integer TidyUp.
TEST_F(FormTest, TidyUpGoesWithMovingMethodsAndIsRemembered)
{
    auto form = MakeForm();
    EXPECT_FALSE(form->cbTidyUp->isChecked());
    EXPECT_FALSE(form->cbTidyUp->isEnabled()) << "method 0 renames in place";
    // Setting the index from code sends no change notification, so the handler is called directly
    // to enable Tidy Up.
    form->cbRenameMethod->setCurrentIndex(6);
    form->cbRenameMethodChange();
    EXPECT_TRUE(form->cbTidyUp->isEnabled());
    form->cbTidyUp->setChecked(true);
    EXPECT_TRUE(form->RunInputs().TidyUp);
    form->close();
    // toInt(-1) gives -1 when the value is missing or not a number, so this checks that the
    // integer 1 was stored.
    EXPECT_EQ(ReadSettings().value("TidyUp").toInt(-1), 1);
    EXPECT_TRUE(MakeForm()->cbTidyUp->isChecked());
    // The string "1" has the wrong type, so the box stays unticked.
    WriteSettings(QJsonObject{{"TidyUp", "1"}});
    EXPECT_FALSE(MakeForm()->cbTidyUp->isChecked()) << "a mistyped value is ignored";
}

// Runs that scripts and stored settings rely on take MP3 files only until
// the user ticks "All Audio Formats"; the choice is kept.
TEST_F(FormTest, AllAudioFormatsIsOffUnlessStoredAndIsKept)
{
    struct Case {
        const char* name;
        std::optional<QJsonObject> settings;
        bool ticked;
    };
    // The string "1" is not an integer, so it is read as unticked.
    const Case cases[] = {
        {"no settings file", std::nullopt, false},
        {"value 1", QJsonObject{{"AllAudioFormats", 1}}, true},
        {"value of the wrong type", QJsonObject{{"AllAudioFormats", "1"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SettingsPath());
        if (c.settings)
            WriteSettings(*c.settings);
        auto form = MakeForm();
        EXPECT_EQ(form->cbAllAudioFormats->isChecked(), c.ticked);
        EXPECT_EQ(form->RunInputs().AllAudioFormats, c.ticked);
        // Flipping the box makes close write the opposite of what was read. For example, the
        // "value 1" case must store 0, and the 99 default catches a missing value.
        form->cbAllAudioFormats->setChecked(!c.ticked);
        form->close();
        EXPECT_EQ(ReadSettings().value("AllAudioFormats").toInteger(99), c.ticked ? 0 : 1);
    }
}

// The code page of single-byte tag texts: Windows-1252 unless the settings
// name another one the window offers; the choice reaches the run and is kept.
TEST_F(FormTest, TheLegacyEncodingComesFromTheSettingsAndGoesBack)
{
    struct Case {
        const char* name;
        QJsonObject settings;
        const char* shown;
    };
    // The stored name is matched against the offered names regardless of letter case, so koi8-r
    // selects KOI8-R. An unknown name or a number falls back to windows-1252, and the list always
    // has 19 entries.
    const Case cases[] = {
        {"none stored", QJsonObject{{"LastFilter", "*.*"}}, "windows-1252"},
        {"a code page in other letter case", QJsonObject{{"LegacyEncoding", "koi8-r"}}, "KOI8-R"},
        {"automatic", QJsonObject{{"LegacyEncoding", "auto"}}, "auto"},
        {"one the window does not offer", QJsonObject{{"LegacyEncoding", "UTF-7"}}, "windows-1252"},
        {"the wrong type", QJsonObject{{"LegacyEncoding", 1251}}, "windows-1252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.settings);
        auto form = MakeForm();
        EXPECT_EQ(form->RunInputs().LegacyEncoding, c.shown);
        EXPECT_EQ(form->cbLegacyEncoding->count(), 19);
    }
    auto form = MakeForm();
    // Items are found by their data, and the same string goes to RunInputs and to the settings on
    // close.
    form->cbLegacyEncoding->setCurrentIndex(form->cbLegacyEncoding->findData(QStringLiteral("SHIFT_JIS")));
    EXPECT_EQ(form->RunInputs().LegacyEncoding, "SHIFT_JIS");
    form->close();
    EXPECT_EQ(ReadSettings().value("LegacyEncoding").toString(), "SHIFT_JIS");
}

TEST_F(FormTest, AStoredIndexOutsideTheMethodsSelectsNothingAndIsKept)
{
    // Method indexes are 0 to 12, since 13 is Custom Pattern and is not restored from
    // LastRenameType. Either value leaves no item selected and the move-to controls off, and close
    // writes the combo's -1, not the stored number.
    for (int stored : {13, -1}) {
        SCOPED_TRACE(stored);
        WriteSettings({{"LastRenameType", stored}});
        auto form = MakeForm();
        EXPECT_EQ(form->cbRenameMethod->currentIndex(), -1);
        EXPECT_FALSE(form->Edit3->isEnabled());
        EXPECT_FALSE(form->SpeedButton3->isEnabled());
        form->close();
        EXPECT_EQ(ReadSettings().value("LastRenameType").toInteger(99), -1);
    }
}

// Settings are read in the order LastDir, LastRenameType, LastFilter, MoveDir. A wrong type stops
// at that key. Here LastDir and the method (8) apply, the filter keeps *.*, MoveDir and the
// command-line argument are never reached, and the method change handling never enables the
// move-to field.
TEST_F(FormTest, AValueOfTheWrongTypeIsShownAndEndsStartUp)
{
    TempDir stored;
    TempDir given;
    WriteSettings({{"LastDir", QString::fromStdString(stored.Path())},
                   {"LastRenameType", 8},
                   {"LastFilter", 5},
                   {"MoveDir", "/m/"}});
    auto form = MakeForm({given.Path()});
    EXPECT_EQ(errors_, std::vector<QString>{"Invalid data type for 'LastFilter'"});
    // What came before the failure is applied; the rest of start-up is skipped.
    EXPECT_EQ(form->edDirectory->text().toStdString(), stored.Path());
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 8);
    EXPECT_EQ(form->edFilter->text(), "*.*");
    EXPECT_EQ(form->Edit3->text().toStdString(), home_.Path() + "/");
    EXPECT_FALSE(form->Edit3->isEnabled()) << "the method change handling did not run";

    errors_.clear();
    // With LastDir wrong, nothing is applied. The directory stays home and the method stays 0 even
    // though 8 is stored.
    WriteSettings({{"LastDir", 3}, {"LastRenameType", 8}});
    form = MakeForm({given.Path()});
    EXPECT_EQ(errors_, std::vector<QString>{"Invalid data type for 'LastDir'"});
    EXPECT_EQ(form->edDirectory->text().toStdString(), home_.Path() + "/");
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 0);
}

TEST_F(FormTest, SettingsThatAreNotJsonAreIgnoredAndWrittenAfresh)
{
    // The closing brace is missing, so the text is not JSON. It is dropped without a message,
    // defaults apply, and close writes a complete new file.
    WriteSettingsText("{\"LastFilter\": \"*.mp3\"");
    TempDir given;
    auto form = MakeForm({given.Path()});
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(form->edFilter->text(), "*.*");
    EXPECT_EQ(form->edDirectory->text().toStdString(), given.Path() + "/") << "the command line still counts";
    form->close();
    const auto written = ReadSettings();
    EXPECT_EQ(written.value("LastFilter").toString(), "*.*");
    EXPECT_EQ(written.value("LastDir").toString().toStdString(), given.Path() + "/");
}

TEST_F(FormTest, BrowsingSharesTheStartingDirectoryAndResetsTheRenameMode)
{
    TempDir first;
    TempDir second;
    auto form = MakeForm();
    ShowAndWait(*form);

    // A field that names no directory leaves the picker where it was: at
    // program start, nowhere.
    form->edDirectory->setText(QString::fromStdString(first / "gone"));
    // A real click ticks Really Convert Names and switches the button to Begin Rename, so the test
    // can see whether browsing resets it.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_EQ(form->Button1->text(), "&Begin Rename");
    // std::nullopt stands for the user cancelling the picker, and pickerStarts_ records each
    // directory the picker opened at.
    pickerAnswers_ = {std::nullopt};
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(pickerStarts_, std::vector<QString>{""});
    EXPECT_EQ(form->edDirectory->text().toStdString(), first / "gone") << "cancelled: nothing changes";
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Button1->text(), "&Begin Rename");

    // The picker now opens at the existing directory in the field. Picking a directory appends a
    // delimiter and goes back to test mode.
    form->edDirectory->setText(QString::fromStdString(first.Path()));
    pickerAnswers_ = {QString::fromStdString(second.Path())};
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(pickerStarts_.back().toStdString(), first.Path());
    EXPECT_EQ(form->edDirectory->text().toStdString(), second.Path() + "/");
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Button1->text(), "&Begin Test");

    // The move-to button starts where the other one left the picker and
    // leaves the rename mode alone; the root gets no second delimiter.
    form->cbRenameMethod->setCurrentIndex(8);
    form->cbRenameMethodChange();
    form->Edit3->setText("relative/gone");
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    pickerAnswers_ = {QStringLiteral("/")};
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    // The move-to field names no directory, so its picker opens at first, the last directory given
    // to a picker, not at second, the one the user chose there.
    EXPECT_EQ(pickerStarts_.back().toStdString(), first.Path());
    EXPECT_EQ(form->Edit3->text(), "/");
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Button1->text(), "&Begin Rename");
}

TEST_F(FormTest, UserActionsAloneRunTheHandlers)
{
    auto form = MakeForm();
    ShowAndWait(*form);

    // Changing controls from code must not run the handlers. Only the two clicks below switch the
    // button text.
    form->CheckBox1->setChecked(true);
    EXPECT_EQ(form->Button1->text(), "&Begin Test") << "set from code: no click";
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Button1->text(), "&Begin Test");
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_EQ(form->Button1->text(), "&Begin Rename");

    // The index changes from code leave the move-to field off. Key Up and Key Down count as user
    // choices, and method 6 moves files, so Key Down enables the move-to controls.
    form->cbRenameMethod->setCurrentIndex(5);
    form->cbRenameMethod->setCurrentIndex(6);
    EXPECT_FALSE(form->Edit3->isEnabled()) << "set from code: no change notification";
    QTest::keyClick(form->cbRenameMethod, Qt::Key_Up);
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 5);
    EXPECT_FALSE(form->Edit3->isEnabled());
    QTest::keyClick(form->cbRenameMethod, Qt::Key_Down);
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 6);
    for (QWidget* moveTo : std::initializer_list<QWidget*>{form->Edit3, form->Label5, form->SpeedButton3})
        EXPECT_TRUE(moveTo->isEnabled()) << moveTo->objectName().toStdString();

    // Typing opens the list instead of entering text.
    QTest::keyClick(form->cbRenameMethod, Qt::Key_A);
    EXPECT_TRUE(form->cbRenameMethod->view()->isVisible());
    form->cbRenameMethod->hidePopup();
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), 6);
}

TEST_F(FormTest, ResizingSharesOutTheColumnsUntilTheUserSetsThem)
{
    auto form = MakeForm();
    ShowAndWait(*form);
    auto& grid = *form->RenameGrid;
    // The locations and the old name share alike; "New Name" is the widest;
    // together they take the inner width less 8 pixels (less what division
    // leaves over).
    const auto sharedOut = [&] {
        const auto widths = ColumnWidths(*form);
        const int room = grid.InnerWidth() - 8;
        const int sum = std::accumulate(widths.begin(), widths.end(), 0);
        return widths[0] == widths[1] && widths[1] == widths[2] && widths[3] > widths[0] && sum <= room
               && sum > room - 3;
    };
    EXPECT_TRUE(sharedOut());

    // The fields and the table grow with the window; the commands stay on the right.
    const int fieldWidth = form->edDirectory->width();
    const int gridHeight = grid.height();
    const int width = form->width();
    // The resize reaches the window asynchronously, so the test waits until the width has changed.
    // The field must grow by exactly the extra 100 pixels and the grid by the extra 50.
    form->resize(width + 100, form->height() + 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() == width + 100; }));
    EXPECT_EQ(form->edDirectory->width(), fieldWidth + 100);
    EXPECT_EQ(grid.height(), gridHeight + 50);
    EXPECT_TRUE(sharedOut());
    EXPECT_GT(form->SpeedButton2->x(), form->SpeedButton1->x());

    // Widths the user drags hold while rows come and go, and across resizes.
    grid.horizontalHeader()->resizeSection(0, 300);
    form->SetRowCount(200);
    QCoreApplication::processEvents();
    form->SetRowCount(2);
    form->resize(width, form->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->width() == width; }));
    EXPECT_EQ(grid.columnWidth(0), 300);
}

TEST_F(FormTest, ClosingKeepsAStoredDirectoryThatTheFieldDoesNotName)
{
    TempDir stored;
    WriteSettings({{"LastDir", QString::fromStdString(stored.Path())}});
    auto form = MakeForm();
    ShowAndWait(*form);
    // The field names a directory that does not exist, so close keeps the stored LastDir instead
    // of saving the field.
    form->edDirectory->setText(QString::fromStdString(stored / "gone"));
    form->cbRenameMethod->setCurrentIndex(3);
    form->edFilter->setText("*OZZY*");
    form->Edit3->setText("relative/move");
    ASSERT_FALSE(form->Edit3->isEnabled()) << "a disabled move-to field is saved too";
    form->close();

    EXPECT_FALSE(form->isVisible());
    const auto written = ReadSettings();
    EXPECT_EQ(written.value("LastDir").toString().toStdString(), stored.Path());
    EXPECT_EQ(written.value("LastRenameType").toInteger(99), 3);
    // The method is saved as a JSON number, which QJsonValue reports as a double.
    EXPECT_TRUE(written.value("LastRenameType").isDouble()) << "stored as a number";
    EXPECT_EQ(written.value("LastFilter").toString(), "*OZZY*");
    EXPECT_EQ(written.value("MoveDir").toString(), "relative/move");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(FormTest, AValueThatCannotBeWrittenIsShownAndTheWindowStillCloses)
{
    auto store = std::make_unique<TMemorySettingsStore>();
    // The reference stays usable after the move because the form now owns the store and outlives
    // these checks.
    auto& values = *store;
    values.FailingValue = "LastFilter";
    auto form = MakeForm({}, std::move(store));
    ShowAndWait(*form);
    form->close();
    // Writing stops at LastFilter: the earlier LastDir and LastRenameType are in the store,
    // MoveDir is not, one message is shown, and the window still closes.
    EXPECT_EQ(errors_, std::vector<QString>{"Failed to set data for 'LastFilter'"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(values.Values.count("LastDir"), 1U);
    EXPECT_EQ(values.Values.count("LastRenameType"), 1U);
    EXPECT_EQ(values.Values.count("MoveDir"), 0U);
}

TEST_F(FormTest, HelpAndVersionPagesGoToTheDesktopShell)
{
    auto form = MakeForm();
    ShowAndWait(*form);
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 1U);
    // Help is the local page next to the program, opened through opened_.
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Sonvira.html"));

    QTest::mouseClick(form->btnUpgrade, Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 2U);
    const auto version = opened_[1];
    EXPECT_TRUE(version.scheme() == "https" || version.scheme() == "http") << version.toString().toStdString();
    EXPECT_TRUE(started_.empty()) << "the shell took the request";

    // Only when the request cannot be made: xdg-open, the address one argument.
    openUrlWorks_ = false;
    QTest::mouseClick(form->btnUpgrade, Qt::LeftButton);
    ASSERT_EQ(started_.size(), 1U);
    EXPECT_EQ(started_[0].first, "xdg-open");
    EXPECT_EQ(started_[0].second, QStringList{version.toString()});
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(started_.size(), 1U) << "the help page has no fall-back";
}

} // namespace
} // namespace sonvira::test
