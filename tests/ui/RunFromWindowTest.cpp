/*
 * Drives the main window through FormTest helpers, such as ShowForm, GridRows, StatusText and the
 * recorded errors_, questions_, answers_ and informations_, to check test and rename runs,
 * stopping a run, refusing bad paths, how the table follows new rows, which inputs are disabled,
 * closing during a run, and undoing the last run. A run handles pending events only now and then.
 * A zero-delay single-shot timer queued before the start click therefore fires inside the run at
 * its first such point, which these tests expect after ten directory entries. Tests that need
 * several points re-arm a timer from within itself.
 */
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace sonvira::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The titles expected in grid row 0.
const std::vector<std::string> kHeader{"Orig Loc", "Orig Name", "New Loc", "New Name"};

// Reads the four cells of grid row 0 straight from the model.
std::vector<std::string> HeaderRow(const TtMainForm& form)
{
    std::vector<std::string> cells;
    for (int column = 0; column < 4; ++column)
        cells.push_back(form.RenameGrid->Model().Cell(column, 0));
    return cells;
}

// The comment field of the file's ID3v1 trailer, without the zero bytes or
// blanks that pad it and without the track number stored at its end.
std::string TrailerComment(const std::string& path)
{
    // ID3v1 layout: a 128-byte trailer that starts with "TAG", with a 30-byte comment at offset
    // 97. In ID3v1.1 the last two comment bytes become a zero and a track number.
    constexpr size_t kTrailerSize = 128;
    constexpr size_t kCommentOffset = 97;
    constexpr size_t kCommentWidth = 30;
    constexpr size_t kCommentWidthWithTrack = 28;
    const auto bytes = ReadFile(path);
    // A file shorter than the trailer, or one without the "TAG" marker, yields an empty comment.
    if (bytes.size() < kTrailerSize)
        return {};
    const auto trailer = bytes.end() - kTrailerSize;
    if (std::string(trailer, trailer + 3) != "TAG")
        return {};
    std::string comment(trailer + kCommentOffset, trailer + kCommentOffset + kCommentWidth);
    // A zero at byte 28 followed by a non-zero byte 29 marks an ID3v1.1 track number, which is cut
    // off.
    if (comment[kCommentWidthWithTrack] == '\0' && comment[kCommentWidthWithTrack + 1] != '\0')
        comment.resize(kCommentWidthWithTrack);
    // The two-character string is built with an explicit length so that it holds the NUL. If the
    // comment is all padding, find_last_not_of returns npos, npos + 1 wraps to 0, and the result
    // is empty.
    return comment.substr(0, comment.find_last_not_of(std::string("\0 ", 2)) + 1);
}

// Base for the window tests, adding ways to pick a method and to write numbered tagged files.
class RunTest : public FormTest {
protected:
    // Picks a method as the user does, through the list.
    static void PickMethod(TtMainForm& form, int index)
    {
        form.cbRenameMethod->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction,
        // so the signal is emitted here to reach the form's handler.
        emit form.cbRenameMethod->activated(index);
    }

    // n files 01.mp3, 02.mp3, ... in dir, each with its own title.
    static void WriteNumberedFiles(const std::string& dir, int count)
    {
        for (int number = 1; number <= count; ++number) {
            // Numbers are padded to two digits (for up to 99 files), and each file gets artist
            // "Band", album "Record", track number and title "Song NN".
            const auto name = (number < 10 ? "0" : "") + std::to_string(number);
            WriteFileWithParents(dir + "/" + name + ".mp3", TaggedMp3("Band", "Record", name, "Song " + name));
        }
    }
};

TEST_F(RunTest, ATestRunFillsTheGridAndLeavesTheFilesAlone)
{
    const auto music = work_ / "music";
    // Track "7" shows up in the new name as T007.
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));
    // A file with empty tags gets "No Tag Information" and is not counted among the files to
    // rename.
    WriteFileWithParents(music + "/empty.mp3", TaggedMp3("", "", "", ""));
    // A non-audio file is not listed.
    WriteFileWithParents(music + "/notes.txt", Text("not audio"));
    // A file in a subfolder with an upper-case extension is still listed.
    WriteFileWithParents(music + "/sub/b.MP3", TaggedMp3("Foo", "Bar", "2", "Baz"));
    const auto before = ReadFile(music + "/a.mp3");

    auto form = ShowForm(music);
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    EXPECT_EQ(HeaderRow(*form), kHeader);
    EXPECT_EQ(GridRows(*form), (Rows{
                                   {music + "/", "a.mp3", "", "Lanterns - Harbour - T007 - River"},
                                   {music + "/", "empty.mp3", "", "No Tag Information"},
                                   {music + "/sub/", "b.MP3", "", "Foo - Bar - T002 - Baz"},
                               }));
    EXPECT_EQ(form->StatusText(), "Done Processing: 3 files, 2 to rename, 0 with notes, 0 failed");
    EXPECT_TRUE(form->Button1->isEnabled());
    // The stop checkbox is live only while a run goes on, and it is cleared at the end.
    EXPECT_FALSE(form->CheckBox3->isEnabled());
    EXPECT_FALSE(form->CheckBox3->isChecked());
    EXPECT_TRUE(form->RenameGrid->updatesEnabled()) << "the table paints freely again";
    EXPECT_TRUE(form->sbPanel->updatesEnabled()) << "so does the status bar";
    // A test run leaves the file's bytes unchanged.
    EXPECT_EQ(ReadFile(music + "/a.mp3"), before);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RunTest, ARenameRunMovesThenRenamesInPlaceAndStampsTheOldName)
{
    const auto music = work_ / "music";
    const auto moved = work_ / "moved";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));

    auto form = ShowForm(music + "/");
    // Method 6 builds artist and album folders below the move-to directory and names the file
    // "Txxx - Title".
    PickMethod(*form, 6);
    form->Edit3->setText(QString::fromStdString(moved));
    // Ticking CheckBox1 switches to a real run, as the button caption checked next shows.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_EQ(form->Button1->text(), "&Begin Rename");
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    const auto album = moved + "/Lanterns/Harbour/";
    EXPECT_EQ(GridRows(*form), (Rows{{music + "/", "a.mp3", album, "T007 - River"}}))
        << "New Loc is the whole folder the file went to";
    EXPECT_FALSE(std::filesystem::exists(music + "/a.mp3"));
    ASSERT_TRUE(std::filesystem::exists(album + "T007 - River.mp3"));
    // A real run stamps "OLD:" plus the original file name into the ID3v1 comment.
    EXPECT_EQ(TrailerComment(album + "T007 - River.mp3"), "OLD:a.mp3");

    // A second run over the moved file renames it where it lies and keeps the first stamp.
    form->edDirectory->setText(QString::fromStdString(album));
    // Method 0 renames in place as "Artist - Album - Txxx - Title", so New Loc stays empty.
    PickMethod(*form, 0);
    // The real mode has to be ticked again because a run ends it.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(GridRows(*form), (Rows{{album, "T007 - River.mp3", "", "Lanterns - Harbour - T007 - River"}}));
    ASSERT_TRUE(std::filesystem::exists(album + "Lanterns - Harbour - T007 - River.mp3"));
    // The second run keeps the first stamp rather than writing its own old name.
    EXPECT_EQ(TrailerComment(album + "Lanterns - Harbour - T007 - River.mp3"), "OLD:a.mp3");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RunTest, StopProcessingTickedWhileEventsAreHandledEndsTheRun)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 25);
    auto form = ShowForm(music);

    bool ticked = false;
    // Delivered when the run first lets events be handled: before the 11th
    // entry (".", ".." and 01 to 08 come first).
    QTimer::singleShot(0, form.get(), [&] {
        // Inside the run the start button is disabled and the stop checkbox is enabled.
        EXPECT_FALSE(form->Button1->isEnabled());
        EXPECT_TRUE(form->CheckBox3->isEnabled());
        QTest::mouseClick(form->CheckBox3, Qt::LeftButton);
        ticked = form->CheckBox3->isChecked();
    });
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    ASSERT_TRUE(ticked);
    const auto rows = GridRows(*form);
    // The entries ".", "..", 01 and 08 make ten; the 11th is 09, which is still handled once stop
    // is ticked, so there are nine rows.
    ASSERT_EQ(rows.size(), 9U) << "the 11th entry is still handled, no later one";
    EXPECT_EQ(rows.back()[1], "09.mp3");
    // A test run counts every numbered file as "to rename", and "(stopped)" marks the early end.
    EXPECT_EQ(form->StatusText(), "Done Processing (stopped): 9 files, 9 to rename, 0 with notes, 0 failed");
    EXPECT_FALSE(form->CheckBox3->isChecked());
    EXPECT_FALSE(form->CheckBox3->isEnabled());
    EXPECT_TRUE(form->Button1->isEnabled());
}

TEST_F(RunTest, AMissingDirectoryIsNamedAndTheTableStays)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 2);
    auto form = ShowForm(music);
    // A first run fills the table and status, which the failed run must keep.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const auto rows = GridRows(*form);
    const auto status = form->StatusText();

    form->edDirectory->setText(QString::fromStdString(work_ / "gone"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // errors_ holds the text of every error box shown.
    EXPECT_EQ(errors_, std::vector<QString>{QString::fromStdString("Unable to Locate Directory: " + work_ / "gone")});
    EXPECT_EQ(GridRows(*form), rows) << "nothing is wiped";
    EXPECT_EQ(form->StatusText(), status);
    EXPECT_TRUE(form->Button1->isEnabled());
}

TEST_F(RunTest, AnEmptyOrRelativeMoveToIsRefusedBeforeAnythingIsRead)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));
    const auto before = ReadFile(music + "/a.mp3");
    auto form = ShowForm(music);
    // Real mode with method 6, which needs a move-to directory.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    PickMethod(*form, 6);

    struct Case {
        const char* moveTo;
        const char* error;
    };
    const Case cases[] = {
        {"", "\"Directory To Move Files To\" is empty. Enter the full path of the directory that the files are to "
             "be moved to."},
        {"sorted", "\"Directory To Move Files To\" must be a full path (beginning with /), not \"sorted\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveTo);
        errors_.clear();
        form->Edit3->setText(c.moveTo);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_EQ(errors_, std::vector<QString>{c.error});
        // No question was asked, so the refusal happens before the confirmation step.
        EXPECT_TRUE(questions_.empty()) << "refused before the confirmation";
        // Either no row exists or the first row's Orig Loc is empty: no file was listed.
        EXPECT_TRUE(GridRows(*form).empty() || GridRows(*form)[0][0].empty()) << "nothing was read";
        EXPECT_EQ(ReadFile(music + "/a.mp3"), before);
    }
    // A method that renames in place needs no move-to directory.
    errors_.clear();
    PickMethod(*form, 0);
    // Real mode is still ticked after the refused runs, so this run really renames.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(std::filesystem::exists(music + "/Lanterns - Harbour - T007 - River.mp3"));
}

// The directory field takes a full path; a file's path stands for its folder.
TEST_F(RunTest, TheDirectoryIsAFullPathAndAFilesPathGivesItsFolder)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));
    // The relative folder is created under the current working directory, so the refusal is about
    // the form of the path, not its absence.
    std::filesystem::create_directories("relative-music");
    auto form = ShowForm(music);

    form->edDirectory->setText("relative-music");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(errors_, std::vector<QString>{"\"Directory\" must be a full path (beginning with /), not "
                                            "\"relative-music\"."});
    EXPECT_TRUE(GridRows(*form).empty() || GridRows(*form)[0][0].empty()) << "nothing was read";
    std::filesystem::remove("relative-music");

    form->edDirectory->setFocus();
    form->edDirectory->setText(QString::fromStdString(music + "/a.mp3"));
    // Leaving the field with Tab turns a file path into its folder, ending with a slash.
    QTest::keyClick(form->edDirectory, Qt::Key_Tab);
    EXPECT_EQ(form->edDirectory->text().toStdString(), music + "/");

    form->edDirectory->setText(QString::fromStdString(music + "/a.mp3"));
    // Return in the directory field starts a run over the file's folder.
    QTest::keyClick(form->edDirectory, Qt::Key_Return);
    EXPECT_EQ(GridRows(*form), (Rows{{music + "/", "a.mp3", "", "Lanterns - Harbour - T007 - River"}}));
    // Still only the one error from the relative path.
    EXPECT_EQ(errors_.size(), 1U);
}

// The user scrolls up to read earlier rows: new rows no longer pull the
// table down, until the user scrolls back to the end.
TEST_F(RunTest, TheTableFollowsNewRowsOnlyWhileItIsAtItsEnd)
{
    const auto music = work_ / "music";
    // 99 files are enough rows for the scroll bar to get a range during the run.
    WriteNumberedFiles(music, 99);
    auto form = ShowForm(music);
    auto* scrollBar = form->RenameGrid->verticalScrollBar();

    enum class Phase { Following, ScrolledUp, BackAtEnd } phase = Phase::Following;
    std::vector<int> topsWhileUp;
    // Each call happens inside one of the run's event points and then re-arms itself with a zero
    // timer. Once the scroll bar has a range, it jumps to the top; it then records the top
    // position three times, and then jumps to the end.
    std::function<void()> step = [&] {
        // The stop checkbox is disabled once the run is over, and then nothing is re-armed.
        if (!form->CheckBox3->isEnabled())
            return; // the run has ended
        if (phase == Phase::Following && scrollBar->maximum() > 0) {
            scrollBar->triggerAction(QAbstractSlider::SliderToMinimum);
            phase = Phase::ScrolledUp;
        } else if (phase == Phase::ScrolledUp) {
            topsWhileUp.push_back(scrollBar->value());
            if (topsWhileUp.size() == 3) {
                scrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
                phase = Phase::BackAtEnd;
            }
        }
        // Long enough for the run to show its new rows at its next chance.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        QTimer::singleShot(0, form.get(), step);
    };
    QTimer::singleShot(0, form.get(), step);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // Lets the events queued at the end of the run be handled before the scroll bar is read.
    QCoreApplication::processEvents();

    ASSERT_EQ(phase, Phase::BackAtEnd);
    // All three samples are 0: new rows did not pull the table down while it was scrolled up.
    EXPECT_EQ(topsWhileUp, std::vector<int>(3, 0)) << "the table stayed where the user left it";
    EXPECT_GT(scrollBar->value(), 0);
    EXPECT_EQ(scrollBar->value(), scrollBar->maximum()) << "back at the end, it follows to the last row";
    EXPECT_EQ(GridRows(*form).size(), 99U);
}

TEST_F(RunTest, TheInputsAreDisabledWhileARunGoesOn)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 25);
    auto form = ShowForm(music);
    // Method 8 with a move-to directory, so that Edit3 and its buttons are in use too.
    PickMethod(*form, 8);
    form->Edit3->setText(QString::fromStdString(work_ / "sorted"));

    std::vector<std::string> enabledDuringRun;
    QTimer::singleShot(0, form.get(), [&] {
        // Collects every visible, enabled, named widget that is not a frame, label, scroll bar,
        // status bar, the central widget or a Qt-internal child.
        for (QWidget* input : form->findChildren<QWidget*>())
            if (input->isEnabled() && input->isVisible() && !input->inherits("QFrame") && !input->inherits("QLabel")
                && !input->inherits("QScrollBar") && !input->inherits("QStatusBar") && input->objectName() != "Central"
                && !input->objectName().isEmpty() && !input->objectName().startsWith("qt_"))
                enabledDuringRun.push_back(input->objectName().toStdString());
    });
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    std::sort(enabledDuringRun.begin(), enabledDuringRun.end());
    // Only the stop checkbox and these five widgets stay enabled during the run.
    EXPECT_EQ(enabledDuringRun, (std::vector<std::string>{"CheckBox3", "SpeedButton2", "btnAbout", "btnUpgrade",
                                                          "cbViewFilter", "pbBusy"}))
        << "the inputs and the start button are disabled; the view filter changes no run";
    // Each of these inputs is enabled again once the run is over.
    for (QWidget* input : std::initializer_list<QWidget*>{form->edDirectory, form->edFilter, form->cbRenameMethod,
                                                          form->CheckBox1, form->CheckBox2, form->cbKeepAllLetters,
                                                          form->Edit3, form->SpeedButton1, form->SpeedButton3})
        EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString() << " after the run";
}

TEST_F(RunTest, ClosingDuringARunStopsItSavesTheSettingsAndCloses)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 25);
    auto form = ShowForm(music);
    // A real run, so files are renamed before the close.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);

    bool closedWhileRunning = true;
    bool gaveUp = false;
    // Starting the run from a timer puts it inside QApplication::exec. The second timer, queued
    // after this one, then fires within the run at its first event point.
    QTimer::singleShot(0, form.get(), [&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    // Delivered inside the run, when it first lets events be handled.
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        // This becomes true if the window is already hidden or the settings are already written at
        // that moment; both must wait until the run has stopped.
        closedWhileRunning = !form->isVisible() || !ReadSettings().isEmpty();
    });
    // A 30-second guard ends the event loop if nothing else does, and records that it had to.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        gaveUp = true;
        QCoreApplication::quit();
    });
    giveUp.start(30000);
    QApplication::exec();

    EXPECT_FALSE(gaveUp) << "the event loop did not end after the run";
    EXPECT_FALSE(closedWhileRunning) << "the window stays until the run has stopped";
    EXPECT_FALSE(form->isVisible());
    // LastDir is saved as the directory was given, without a trailing slash.
    EXPECT_EQ(ReadSettings().value("LastDir").toString().toStdString(), music);
    // The file in hand is finished; no later one is touched.
    const auto rows = GridRows(*form);
    ASSERT_EQ(rows.size(), 9U);
    int renamed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(music))
        renamed += entry.path().filename().string().rfind("Band - Record - T", 0) == 0 ? 1 : 0;
    EXPECT_EQ(renamed, 9);
    // The file in hand when stop took effect is finished, so nine files are renamed.
    EXPECT_EQ(form->StatusText(), "Done Processing (stopped): 9 files, 9 renamed, 0 with notes, 0 failed");
}

// "Undo Last Run", with journals below a state directory of the test's own.
class UndoTest : public RunTest {
protected:
    // A rename run through the window's own controls.
    static void RenameRun(TtMainForm& form)
    {
        // CheckBox1 toggles, so it is clicked only when real mode is not already on.
        if (!form.CheckBox1->isChecked())
            QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }

    StateHome state_;
};

TEST_F(UndoTest, UndoShowsWhatItWouldDoAsksThenTakesTheRunBack)
{
    const auto music = work_ / "music";
    const auto sorted = work_ / "sorted";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));
    WriteFileWithParents(music + "/sub/b.mp3", TaggedMp3("Foo", "Bar", "2", "Baz"));
    std::filesystem::create_directory(sorted);
    // Names, bytes and modes of the whole work tree before the run, to compare after the undo.
    const auto before = Snapshot(work_.Path());

    auto form = ShowForm(music);
    PickMethod(*form, 6);
    form->Edit3->setText(QString::fromStdString(sorted));
    RenameRun(*form);
    ASSERT_TRUE(std::filesystem::exists(sorted + "/Foo/Bar/T002 - Baz.mp3"));
    // Drops the questions from the rename run, so the undo's question is the only one.
    questions_.clear();

    Rows shownAtQuestion;
    bool untouchedAtQuestion = false;
    // Called when the question is asked: records the table and whether the moved files are still
    // in place at that moment.
    onQuestion_ = [&] {
        shownAtQuestion = GridRows(*form);
        untouchedAtQuestion = std::filesystem::exists(sorted + "/Foo/Bar/T002 - Baz.mp3")
                              && std::filesystem::exists(sorted + "/Lanterns/Harbour/T007 - River.mp3");
    };
    // Real mode is ticked before the undo so the test can see that the undo clears it.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox1->isChecked()) << "an undo ends the real mode as a run does";

    // Newest file first, from where the run left it to where it was.
    const Rows undone{{sorted + "/Foo/Bar/", "T002 - Baz.mp3", music + "/sub/", "b.mp3"},
                      {sorted + "/Lanterns/Harbour/", "T007 - River.mp3", music + "/", "a.mp3"}};
    ASSERT_EQ(questions_.size(), 1U);
    // The question counts the files to take back and those left alone.
    EXPECT_TRUE(questions_[0].contains("To take back: 2\nLeft alone (the table says why): 0"))
        << questions_[0].toStdString();
    EXPECT_EQ(shownAtQuestion, undone) << "the dry run is in the table when the user is asked";
    EXPECT_TRUE(untouchedAtQuestion) << "nothing moves before the answer";
    EXPECT_EQ(GridRows(*form), undone);
    EXPECT_EQ(form->StatusText(), "Done Processing: 2 files, 2 renamed, 0 with notes, 0 failed");
    // The undo also removes the folders that the run created.
    EXPECT_EQ(Snapshot(work_.Path()), before) << "names, bytes and modes as before; the made directories gone";
    EXPECT_TRUE(errors_.empty());

    // Nothing is left to take back: no question, a box that says so.
    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    // No new question was asked; an information box said there was nothing to undo.
    EXPECT_EQ(questions_.size(), 1U);
    ASSERT_EQ(informations_.size(), 1U);
    EXPECT_EQ(informations_[0].first, "Undo Last Run");
    EXPECT_EQ(Snapshot(work_.Path()), before);
}

TEST_F(UndoTest, NoRunToUndoIsSaidInAnInformationBox)
{
    auto form = ShowForm(work_.Path());
    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(informations_, (std::vector<std::pair<QString, QString>>{{"Undo Last Run", "No Rename Run to Undo"}}));
}

TEST_F(UndoTest, AFileChangedSinceTheRunIsAFailureRowAndCancelChangesNothing)
{
    const auto music = work_ / "music";
    WriteNumberedFiles(music, 12);
    auto form = ShowForm(music);
    RenameRun(*form);
    const auto changed = music + "/Band - Record - T005 - Song 05.mp3";
    const auto kept = music + "/Band - Record - T007 - Song 07.mp3";
    // Appending one byte makes this file differ from what the run left, so the undo must leave it
    // alone.
    auto bytes = ReadFile(changed);
    bytes.push_back(0);
    WriteFile(changed, bytes);
    const auto afterRun = Snapshot(music);

    // The first event the dry run lets through (after 10 files) looks at the commands.
    bool startableDuringUndo = true;
    // Fires during the undo's dry run, at its first event point.
    QTimer::singleShot(0, form.get(), [&] {
        startableDuringUndo = form->Button1->isEnabled() || form->btnUndo->isEnabled();
    });
    // The queued answer for the next question; going by the checks that follow, it cancels the
    // undo at the question.
    answers_.push_back({false, false});
    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    EXPECT_FALSE(startableDuringUndo) << "neither a run nor another undo starts while one goes on";
    EXPECT_EQ(Snapshot(music), afterRun) << "cancelled at the question";
    const Rows failureRow{{music + "/", "Band - Record - T005 - Song 05.mp3", "Error",
                           "Changed since the run; left alone"}};
    auto rows = GridRows(*form);
    ASSERT_EQ(rows.size(), 12U);
    // The undo lists newest first: files 12 down to 06 take model rows 0 to 6, and 05 is at row 7.
    EXPECT_EQ(rows[7], failureRow[0]) << "newest first: 12 to 06, then 05";
    EXPECT_TRUE(questions_.back().contains("To take back: 11\nLeft alone (the table says why): 1"))
        << questions_.back().toStdString();

    // No answer is queued this time, and going by the checks that follow, the undo goes ahead.
    QTest::mouseClick(form->btnUndo, Qt::LeftButton);
    rows = GridRows(*form);
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_EQ(rows[7], failureRow[0]);
    // Kind takes a grid row, so grid row 8 is the same row as model row 7.
    EXPECT_EQ(form->RenameGrid->Model().Kind(8), RowKind::Failure);
    EXPECT_EQ(form->StatusText(), "Done Processing: 12 files, 11 renamed, 0 with notes, 1 failed");
    EXPECT_EQ(ReadFile(changed), bytes) << "left alone";
    // File 07 is back under its original name.
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(music + "/07.mp3"));
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(form->btnUndo->isEnabled());
    EXPECT_TRUE(errors_.empty());
}

} // namespace
} // namespace sonvira::test
