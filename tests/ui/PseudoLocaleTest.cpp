// Every text the window shows goes through its translations: under a pseudo
// language that wraps each translated text as "[~ text~~~ ~]" (40 % longer),
// any visible text in another form was never translated.
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"
#include "ui/DesktopServices.h"
#include "ui/PatternControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cmath>

namespace sonvira::test {
namespace {

// Answers every text it is asked for, Qt's own included, in the wrapped form.
class TPseudoTranslator : public QTranslator {
public:
    // Context, disambiguation and plural count are ignored, so every source text is wrapped.
    // "Open" has 4 characters, ceil(1.6) = 2 tildes, giving "[~ Open~~ ~]".
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        const auto longer = static_cast<qsizetype>(std::ceil(text.size() * 0.4));
        return QStringLiteral("[~ ") + text + QString(longer, QLatin1Char('~')) + QStringLiteral(" ~]");
    }
    // The translator loads no file, so it reports itself non-empty and its translations come from
    // translate alone.
    bool isEmpty() const override { return false; }
};

bool Wrapped(const QString& text)
{
    // Only the two ends are checked, not the count of tildes.
    return text.startsWith(QLatin1String("[~ ")) && text.endsWith(QLatin1String(" ~]"));
}

class PseudoLocaleTest : public FormTest {
protected:
    void SetUp() override
    {
        // Installed after the base setup, so forms the test builds later see wrapped texts.
        FormTest::SetUp();
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override
    {
        // Removed before the base teardown and before the member is destroyed, so the application
        // keeps no pointer to it.
        QCoreApplication::removeTranslator(&translator_);
        FormTest::TearDown();
    }

    // Notes every text of widget and its children that is not in the wrapped
    // form: captions, tooltips, accessible names, list items, column titles.
    // The fields hold the user's own text and are passed over.
    void ExpectWrapped(const QWidget& root)
    {
        auto widgets = root.findChildren<const QWidget*>();
        // findChildren leaves out the root itself, so it is added in front.
        widgets.prepend(&root);
        for (const QWidget* widget : widgets) {
            // Each finding names the widget by object name and class, so an unwrapped text can be
            // traced.
            const QString name = widget->objectName() + QStringLiteral(" (") + widget->metaObject()->className() + ')';
            const auto expect = [&](const QString& what, const QString& text) {
                // Empty texts are skipped here, since most widgets have no tooltip or accessible
                // name.
                if (!text.isEmpty() && !Wrapped(text))
                    unwrapped_.push_back(name + QStringLiteral(" ") + what + QStringLiteral(": ") + text);
            };
            if (widget->isWindow())
                expect(QStringLiteral("title"), widget->windowTitle());
            expect(QStringLiteral("tooltip"), widget->toolTip());
            expect(QStringLiteral("accessible name"), widget->accessibleName());
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                expect(QStringLiteral("text"), label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                expect(QStringLiteral("text"), button->text());
            // The file dialog's "Look in" list holds folders.
            if (const auto* list = qobject_cast<const QComboBox*>(widget);
                list != nullptr && !list->isEditable() && list->objectName() != QLatin1String("lookInCombo"))
                for (int item = 0; item < list->count(); ++item)
                    expect(QStringLiteral("item"), list->itemText(item));
            // Only horizontal headers are read, for their column titles.
            if (const auto* header = qobject_cast<const QHeaderView*>(widget);
                header != nullptr && header->orientation() == Qt::Horizontal)
                for (int section = 0; section < header->count(); ++section)
                    expect(QStringLiteral("column title"),
                           header->model()->headerData(section, Qt::Horizontal).toString());
        }
    }

    // Unlike the widget overload, this one also reports empty text as unwrapped.
    void ExpectWrapped(const QString& what, const QString& text)
    {
        if (!Wrapped(text))
            unwrapped_.push_back(what + QStringLiteral(": ") + text);
    }

    StateHome state_;
    TPseudoTranslator translator_;
    QStringList unwrapped_;
};

TEST_F(PseudoLocaleTest, TheWindowItsTableAndItsStatusShowOnlyTranslatedTexts)
{
    const auto music = work_ / "music";
    // a.mp3 and b.mp3 share tags, so one of them gets a name that is already taken.
    WriteFileWithParents(music + "/a.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));
    WriteFileWithParents(music + "/b.mp3", TaggedMp3("Lanterns", "Harbour", "7", "River"));
    WriteFileWithParents(music + "/empty.mp3", TaggedMp3("", "", "", ""));
    // A file that is not audio, so the run shows a skipped row.
    WriteFileWithParents(music + "/noise.mp3", Text("not audio at all"));
    auto form = MakeForm({music});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ExpectWrapped(*form);

    // A pattern's fault and its example line, and the run's counts and rows.
    form->cbRenameMethod->setCurrentIndex(form->cbRenameMethod->count() - 1);
    // Emitted by hand because setCurrentIndex does not send activated; this selects the last
    // method, which uses the pattern controls.
    emit form->cbRenameMethod->activated(form->cbRenameMethod->count() - 1);
    // An unknown field makes the example label show a fault message instead of an example.
    form->PatternControls->cbPattern->setEditText(QStringLiteral("{nonsense}"));
    ExpectWrapped(QStringLiteral("pattern fault"), form->PatternControls->lblPatternExample->text());
    form->PatternControls->cbPattern->setEditText(QStringLiteral("{artist} - {title}"));
    ExpectWrapped(QStringLiteral("example line"), form->PatternControls->lblPatternExample->text());
    // The test run fills the status, the counts and the grid rows.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ExpectWrapped(QStringLiteral("end status"), form->StatusText());
    ExpectWrapped(QStringLiteral("running counts"), form->lblRunCounts->text());
    ExpectWrapped(*form);
    const auto& model = form->RenameGrid->Model();
    int rowsWithWords = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Names and paths are the files' own; the cells of rows that are not
        // new names, and every note, are the window's words.
        const QModelIndex note = model.index(row, model.NoteColumn());
        if (!model.data(note).toString().isEmpty())
            ExpectWrapped(QStringLiteral("note"), model.data(note).toString());
        // Kind takes the row counted with the model's fixed rows, so FixedRows() is added to the
        // view row.
        if (model.Kind(row + model.FixedRows()) == RowKind::Built)
            continue;
        ++rowsWithWords;
        // Columns from 2 up to, but not including, the note column hold the window's words on rows
        // that are not built names.
        for (int column = 2; column < model.NoteColumn(); ++column)
            if (const QString cell = model.data(model.index(row, column)).toString(); !cell.isEmpty())
                ExpectWrapped(QStringLiteral("cell"), cell);
    }
    EXPECT_EQ(rowsWithWords, 2) << "a row without a name and a skipped row";
    EXPECT_EQ(model.Cell(3, 3), "No Tag Information") << "the cells themselves stay the run's";

    // The questions and messages of the commands.
    form->CheckBox1->setChecked(true);
    // Queued answer for the confirmation the next click asks, declining it.
    answers_.push_back({false, false});
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // A directory that does not exist, so the next test run ends in an error.
    form->edDirectory->setText(QString::fromStdString(work_ / "gone"));
    form->CheckBox1->setChecked(false);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->btnAboutClick();
    form->btnUndoClick();
    // Without a web browser: the version page's message, and the help in the window's own viewer.
    browserRegistered_ = false;
    form->btnUpgradeClick();
    form->SpeedButton2Click();
    ASSERT_NE(form->findChild<QDialog*>(QStringLiteral("HelpViewer")), nullptr);
    ExpectWrapped(*form);
    for (const auto& question : questions_)
        ExpectWrapped(QStringLiteral("question"), question);
    for (const auto& error : errors_)
        ExpectWrapped(QStringLiteral("error"), error);
    for (const auto& [title, message] : informations_) {
        ExpectWrapped(QStringLiteral("message title"), title);
        ExpectWrapped(QStringLiteral("message"), message);
    }
    EXPECT_EQ(questions_.size(), 1U);
    EXPECT_EQ(errors_.size(), 2U);
    EXPECT_EQ(informations_.size(), 2U) << "About, and no run to undo";
    // The findings are joined into one string so a failure lists every unwrapped text at once.
    EXPECT_EQ(unwrapped_.join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(PseudoLocaleTest, TheTablesMenuAndTheMessageBoxesShowOnlyTranslatedTexts)
{
    auto form = MakeForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Each modal box or menu is looked at while it is open, then closed.
    int looked = 0;
    // A zero-delay timer runs inside the modal loop of the next blocking call, so it must be set
    // before that call. It reads whichever popup or modal box is active, checks it, then closes it
    // so the call returns.
    const auto lookAtPopup = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr)
                popup = QApplication::activeModalWidget();
            ASSERT_NE(popup, nullptr);
            ExpectWrapped(*popup);
            if (auto* menu = qobject_cast<QMenu*>(popup))
                for (const QAction* action : menu->actions())
                    ExpectWrapped(QStringLiteral("menu item"), action->text());
            ++looked;
            popup->close();
        });
    };
    lookAtPopup();
    // A mouse context menu on the grid's viewport opens the table's menu, which the scheduled
    // check then reads.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form->RenameGrid->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->RenameGrid->viewport(), &menuEvent);

    // The real desktop services, not the fixture's recorders, so Qt's own message boxes and file
    // dialog are shown.
    const TDesktopServices system = SystemDesktopServices();
    lookAtPopup();
    // The texts passed in are already wrapped, so only the boxes' own titles and buttons can fail.
    system.ShowError(form.get(), QStringLiteral("[~ message ~]"));
    lookAtPopup();
    system.Confirm(form.get(), QStringLiteral("[~ question ~]"));
    lookAtPopup();
    system.ConfirmUndo(form.get(), QStringLiteral("[~ question ~]"));
    lookAtPopup();
    system.PickDirectory(form.get(), QString::fromStdString(work_.Path()));
    // One look for each of the five popups: the menu, three message boxes and the directory
    // picker.
    EXPECT_EQ(looked, 5);
    EXPECT_EQ(unwrapped_.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
} // namespace sonvira::test
