#include "renamer/RunJournal.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"
#include "ui/PatternControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace sonvira::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr int kCustomPattern = 13;
constexpr const char* kDeep = "{albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}";

class PatternTest : public FormTest {
protected:
    std::unique_ptr<TtMainForm> ShowForm(const std::string& dir = {})
    {
        auto form = MakeForm();
        if (!dir.empty())
            form->edDirectory->setText(QString::fromStdString(dir));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    static void PickMethod(TtMainForm& form, int index)
    {
        form.cbRenameMethod->setCurrentIndex(index);
        emit form.cbRenameMethod->activated(index);
    }

    // Replaces the pattern as the user does, by typing.
    static void TypePattern(TtMainForm& form, const QString& pattern)
    {
        QLineEdit* field = form.PatternControls->cbPattern->lineEdit();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // QTest types ASCII keys only; other letters come as an input method gives them.
        for (const QChar c : pattern) {
            if (c.unicode() < 0x80)
                QTest::keyClick(field, c.toLatin1());
            else
                field->insert(c);
        }
    }

    static std::string Example(const TtMainForm& form)
    {
        return form.PatternControls->lblPatternExample->text().toStdString();
    }

    static std::vector<std::string> RecentItems(const TtMainForm& form)
    {
        std::vector<std::string> items;
        for (int i = 0; i < form.PatternControls->cbPattern->count(); ++i)
            items.push_back(form.PatternControls->cbPattern->itemText(i).toStdString());
        return items;
    }
};

// Typing shows what the pattern makes of the sample tag, and whether it
// moves files; a faulty pattern marks the field, says what and where, and
// keeps the run from starting by button or Enter until it is mended or
// another method is picked.
TEST_F(PatternTest, TypingShowsTheExampleAndAFaultStopsTheRun)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Band", "Record", "3", "Song"));
    auto form = ShowForm(music);
    PickMethod(*form, kCustomPattern);
    EXPECT_TRUE(form->PatternControls->cbPattern->isEnabled());

    TypePattern(*form, QStringLiteral("{track:2} {title}"));
    EXPECT_EQ(Example(*form), "Example (sample tag): 07 Slow River.mp3");
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_FALSE(form->Edit3->isEnabled()) << "no \"/\": nothing moves";

    TypePattern(*form, QString::fromUtf8(kDeep));
    EXPECT_EQ(Example(*form), "Example (sample tag): The Lanterns/2019 - Harbour Lights/2-07 Slow River.mp3");
    EXPECT_TRUE(form->Edit3->isEnabled()) << "levels go below the move-to directory";
    TypePattern(*form, QStringLiteral("{artst}/{title}"));
    EXPECT_TRUE(form->Edit3->isEnabled()) << "a fault keeps what the move-to controls showed";

    // Positions count characters, not bytes.
    for (const auto& [pattern, fault] : {
             std::pair{"{artst} {title}", "Unknown field \"artst\" (at character 2)"},
             std::pair{"\xC3\xA9t\xC3\xA9 [{title}", "The \"[\" is never closed (at character 5)"},
             std::pair{"{title}?", "The character \"?\" cannot be part of a name (at character 8)"},
         }) {
        SCOPED_TRACE(pattern);
        TypePattern(*form, QString::fromUtf8(pattern));
        EXPECT_EQ(Example(*form), fault);
        EXPECT_FALSE(form->Button1->isEnabled());
        EXPECT_TRUE(form->PatternControls->cbPattern->property("invalid").toBool());
    }
    QTest::keyClick(form->PatternControls->cbPattern->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(GridRows(*form).empty() || GridRows(*form)[0][0].empty()) << "Enter started a faulty pattern";

    PickMethod(*form, 0);
    EXPECT_TRUE(form->Button1->isEnabled()) << "a method needs no pattern";
    EXPECT_FALSE(form->PatternControls->cbPattern->property("invalid").toBool());
    EXPECT_EQ(Example(*form), "") << "a fault of a pattern not in use is not shown";
    PickMethod(*form, kCustomPattern);
    EXPECT_EQ(Example(*form), "The character \"?\" cannot be part of a name (at character 8)");
    EXPECT_FALSE(form->Button1->isEnabled());

    // A pattern with "/" needs a full move-to path as the moving methods do;
    // one without leaves the move-to field alone.
    form->Edit3->setText(QStringLiteral("sorted"));
    TypePattern(*form, QStringLiteral("{artist}/{title}"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("must be a full path"))) << errors_[0].toStdString();
    TypePattern(*form, QStringLiteral("{artist} - {title}"));
    EXPECT_TRUE(form->Button1->isEnabled());
    QTest::keyClick(form->PatternControls->cbPattern->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(GridRows(*form), (Rows{{music + "/", "a.mp3", "", "Band - Song"}}));
    EXPECT_EQ(errors_.size(), 1u);
}

// After a run the example line is built from the selected row's file, in
// the mode "Keep All Letters" gives; without a row, from the sample tag.
TEST_F(PatternTest, TheExampleFollowsTheSelectedRowsFile)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Band", "Record", "3", "Caf\xE9"));
    auto form = ShowForm(music);
    PickMethod(*form, kCustomPattern);
    TypePattern(*form, QStringLiteral("{artist}/{track:2} {title}"));
    form->cbKeepAllLetters->setChecked(true);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(GridRows(*form).size(), 1u);

    form->RenameGrid->selectRow(0);
    EXPECT_EQ(Example(*form), "Example (a.mp3): Band/03 Caf\xC3\xA9.mp3");
    form->cbKeepAllLetters->setChecked(false);
    EXPECT_EQ(Example(*form), "Example (a.mp3): Band/03 Caf.mp3");
    TypePattern(*form, QStringLiteral("{title}[ ({length})]"));
    EXPECT_EQ(Example(*form), "Example (a.mp3): Caf.mp3") << "the clip is too short for a length";

    form->RenameGrid->clearSelection();
    form->RenameGrid->setCurrentIndex({});
    EXPECT_EQ(Example(*form), "Example (sample tag): Slow River (3m12s).mp3");
}

// The window's run takes the pattern and "Number Clashing Names" as the
// command line takes --pattern and --on-clash number; its journal names the
// pattern.
TEST_F(PatternTest, ARealRunWithThePatternNumbersClashingNames)
{
    const auto music = work_ / "music";
    const auto sorted = work_ / "sorted";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Band", "Record", "3", "Song"));
    WriteFileWithParents(music + "/b.mp3", TaggedMp3("Band", "Record", "3", "Song"));
    WriteFileWithParents(music + "/c.mp3", TaggedMp3("Solo", "", "1", "Tune"));
    auto form = ShowForm(music);
    PickMethod(*form, kCustomPattern);
    form->Edit3->setText(QString::fromStdString(sorted));
    // A test run of another pattern, or without numbers, named other files:
    // the question before the real run does not quote its counts.
    TypePattern(*form, QStringLiteral("{artist}/{track:2} {title}"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    TypePattern(*form, QStringLiteral("{artist}/[{album}/]{track:2} {title}"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->PatternControls->cbNumberClashingNames, Qt::LeftButton);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(questions_[0].contains(QStringLiteral("Custom Pattern {artist}/[{album}/]{track:2} {title}")))
        << questions_[0].toStdString();
    EXPECT_FALSE(questions_[0].contains(QStringLiteral("The test run"))) << questions_[0].toStdString();
    EXPECT_EQ(GridRows(*form), (Rows{
                                   {music + "/", "a.mp3", sorted + "/Band/Record/", "03 Song"},
                                   {music + "/", "b.mp3", sorted + "/Band/Record/", "03 Song (2)"},
                                   {music + "/", "c.mp3", sorted + "/Solo/", "01 Tune"},
                               }));
    EXPECT_TRUE(std::filesystem::is_regular_file(sorted + "/Band/Record/03 Song.mp3"));
    EXPECT_TRUE(std::filesystem::is_regular_file(sorted + "/Band/Record/03 Song (2).mp3"));
    EXPECT_TRUE(std::filesystem::is_regular_file(sorted + "/Solo/01 Tune.mp3"));
    EXPECT_TRUE(errors_.empty());

    const TJournal journal = ReadJournal(ListJournals().back());
    EXPECT_EQ(journal.Header.Pattern, "{artist}/[{album}/]{track:2} {title}");
    EXPECT_EQ(journal.Header.Method, -1);
}

// The recent patterns, the chosen item and the check box come back after a
// restart; "LastRenameType" keeps the method chosen before, for readers that
// know only the thirteen.
TEST_F(PatternTest, RecentPatternsComeBackAfterARestart)
{
    const auto music = work_ / "music";
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Band", "Record", "3", "Song"));
    QJsonArray stored;
    for (int i = 1; i <= 10; ++i)
        stored.append(QStringLiteral("{title} %1").arg(i));
    WriteSettings({{"LastRenameType", 8}, {"Patterns", stored}});
    {
        auto form = ShowForm(music);
        EXPECT_EQ(form->cbRenameMethod->currentIndex(), 8);
        PickMethod(*form, kCustomPattern);
        EXPECT_EQ(form->PatternControls->cbPattern->currentText(), "{title} 1") << "the newest shows";
        // A pattern used again moves to the front; a new one drops the oldest.
        form->PatternControls->cbPattern->setCurrentIndex(4);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        TypePattern(*form, QStringLiteral("{artist} - {title}"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        form->PatternControls->cbNumberClashingNames->setChecked(true);
        form->close();
    }
    const QJsonObject saved = ReadSettings();
    EXPECT_EQ(saved["LastRenameType"].toInt(), 8);
    EXPECT_EQ(saved["UseCustomPattern"].toInt(), 1);
    EXPECT_EQ(saved["NumberClashingNames"].toInt(), 1);
    const std::vector<std::string> expected{"{artist} - {title}", "{title} 5", "{title} 1", "{title} 2",
                                            "{title} 3",          "{title} 4", "{title} 6", "{title} 7",
                                            "{title} 8",          "{title} 9"};
    std::vector<std::string> savedPatterns;
    for (const auto& pattern : saved["Patterns"].toArray())
        savedPatterns.push_back(pattern.toString().toStdString());
    EXPECT_EQ(savedPatterns, expected);

    auto form = ShowForm();
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), kCustomPattern);
    EXPECT_TRUE(form->PatternControls->cbPattern->isEnabled());
    EXPECT_EQ(RecentItems(*form), expected);
    EXPECT_EQ(form->PatternControls->cbPattern->currentText(), "{artist} - {title}");
    EXPECT_TRUE(form->PatternControls->cbNumberClashingNames->isChecked());
    EXPECT_FALSE(form->Edit3->isEnabled()) << "the pattern makes no folders";
    PickMethod(*form, 2);
    form->close();
    EXPECT_EQ(ReadSettings()["LastRenameType"].toInt(), 2);
    EXPECT_EQ(ReadSettings()["UseCustomPattern"].toInt(), 0);
}

// A list of another type is passed over as any mistyped later value is.
TEST_F(PatternTest, PatternsOfAnotherTypeAreIgnored)
{
    WriteSettings({{"Patterns", QStringLiteral("{title}")}, {"UseCustomPattern", 1}});
    auto form = ShowForm();
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(form->PatternControls->cbPattern->count(), 0);
    EXPECT_EQ(form->cbRenameMethod->currentIndex(), kCustomPattern);
    EXPECT_FALSE(form->Button1->isEnabled()) << "an empty pattern cannot start a run";
}

// The button beside the field opens the help page at the pattern's section,
// which the page has.
TEST_F(PatternTest, HelpOpensThePatternSection)
{
    auto form = ShowForm();
    PickMethod(*form, kCustomPattern);
    QTest::mouseClick(form->PatternControls->btnPatternHelp, Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(opened_[0].toLocalFile().endsWith("Sonvira.html"));
    EXPECT_EQ(opened_[0].fragment(), "patterns");

    // Without a browser the window's own viewer shows the section.
    browserRegistered_ = false;
    QTest::mouseClick(form->PatternControls->btnPatternHelp, Qt::LeftButton);
    EXPECT_EQ(opened_.size(), 1u);
    auto* viewer = form->findChild<QDialog*>("HelpViewer");
    ASSERT_NE(viewer, nullptr);
    auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
    EXPECT_EQ(browser->source().fragment(), "patterns");
    QTest::qWait(50);
    const int sectionTop = browser->verticalScrollBar()->value();
    EXPECT_GT(sectionTop, 0) << "the viewer scrolled to the section";
    browser->scrollToAnchor(QStringLiteral("patterns"));
    EXPECT_EQ(browser->verticalScrollBar()->value(), sectionTop);
}

} // namespace
} // namespace sonvira::test
