// The window in a translated language (LANGUAGE, at the scale QT_SCALE_FACTOR
// sets; make test runs German and Japanese at scales 1 and 2): no caption,
// label or column title is wider or taller than the control that shows it,
// at the window's first size and at its smallest.
#include "tests/support/Mp3Bytes.h"
#include "tests/ui/FormFixture.h"
#include "ui/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

#include <iostream>

namespace sonvira::test {
namespace {

QString Describe(const QWidget& widget, const QString& text, QSize needed, QSize room)
{
    return QStringLiteral("%1 \"%2\" needs %3×%4, has %5×%6")
        .arg(widget.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

bool Fits(QSize needed, QSize room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The texts of root's visible controls that do not fit them. Labels that
// may cut their text by design (the status panel, the example line) are
// passed over.
QStringList Clipped(const QWidget& root, bool columnTitles)
{
    QStringList clipped;
    for (const QWidget* widget : root.findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty() || label->wordWrap()
                || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
                continue;
            const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
            if (!Fits(needed, label->contentsRect().size()))
                clipped.push_back(Describe(*label, label->text(), needed, label->contentsRect().size()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && !Fits(button->sizeHint(), button->size()))
                clipped.push_back(Describe(*button, button->text(), button->sizeHint(), button->size()));
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget); list != nullptr && !list->isEditable()) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            const QSize needed = list->fontMetrics().size(Qt::TextSingleLine, list->currentText());
            if (!Fits(needed, field.size()))
                clipped.push_back(Describe(*list, list->currentText(), needed, field.size()));
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget);
                   columnTitles && header != nullptr && header->orientation() == Qt::Horizontal) {
            // The title's margins and the line between two sections.
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1;
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                const QSize needed = header->fontMetrics().size(Qt::TextSingleLine, title) + QSize(margins, 0);
                const QSize room(header->sectionSize(section), header->height());
                if (!Fits(needed, room))
                    clipped.push_back(Describe(*header, title, needed, room));
            }
        }
    }
    return clipped;
}

using LayoutTest = FormTest;

TEST_F(LayoutTest, NoTextIsWiderThanItsControlAtTheFirstSizeOrTheSmallest)
{
    auto form = MakeForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Every control shown: the move-to controls and the pattern's.
    form->cbRenameMethod->setCurrentIndex(form->cbRenameMethod->count() - 1);
    emit form->cbRenameMethod->activated(form->cbRenameMethod->count() - 1);
    QApplication::processEvents();
    EXPECT_EQ(Clipped(*form, true).join(QLatin1Char('\n')).toStdString(), "") << "at the first size";

    form->resize(form->minimumSizeHint());
    QApplication::processEvents();
    EXPECT_EQ(Clipped(*form, false).join(QLatin1Char('\n')).toStdString(), "") << "at the smallest size";
    for (int item = 0; item < form->cbRenameMethod->count(); ++item) {
        form->cbRenameMethod->setCurrentIndex(item);
        QApplication::processEvents();
        EXPECT_EQ(Clipped(*form->Panel1, false).join(QLatin1Char('\n')).toStdString(), "") << "method " << item;
    }
}

// A test run's rows to rename: the start button's caption with its count,
// the hint and each choice of the view filter fit at the first size and at
// the smallest.
TEST_F(LayoutTest, ThePlansControlsFitAtTheFirstSizeOrTheSmallest)
{
    const auto music = work_ / "music";
    for (const std::string name : {"01", "02"})
        WriteFileWithParents(music + "/" + name + ".mp3", TaggedMp3("Band", "Record", name, "Song " + name));
    auto form = MakeForm();
    form->edDirectory->setText(QString::fromStdString(music));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form->lblPlanHint->isVisible());
    // The hint, one long line in some languages, follows the window's width
    // rather than setting it: the window with a plan still fits a common
    // screen at scale 2.
    constexpr double kCommonScreenWidth = 1920;
    EXPECT_LE(form->minimumSizeHint().width() * form->devicePixelRatioF(), kCommonScreenWidth);
    for (const bool smallest : {false, true}) {
        if (smallest)
            form->resize(form->minimumSizeHint());
        for (int filter = 0; filter < form->cbViewFilter->count(); ++filter) {
            form->cbViewFilter->setCurrentIndex(filter);
            // The start button's caption with its count is longer: the
            // window grows to it once its layouts have passed the request up.
            static_cast<void>(QTest::qWaitFor([&] { return Clipped(*form, false).isEmpty(); }));
            EXPECT_EQ(Clipped(*form, false).join(QLatin1Char('\n')).toStdString(), "")
                << (smallest ? "at the smallest size" : "at the first size") << ", filter " << filter;
        }
    }
}

// Wherever the English window fits, the translated one fits too: its
// smallest size is at most a tenth wider or taller (a CJK font is taller).
TEST_F(LayoutTest, TheSmallestWindowIsNoBiggerThanTheEnglishOne)
{
    const auto translators = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
    const QSize english = MakeForm()->minimumSizeHint();
    for (QTranslator* translator : translators)
        QCoreApplication::installTranslator(translator);
    const QSize translated = MakeForm()->minimumSizeHint();
    constexpr double kSlack = 1.1;
    EXPECT_LE(translated.width(), english.width() * kSlack) << "English: " << english.width();
    EXPECT_LE(translated.height(), english.height() * kSlack) << "English: " << english.height();
}

} // namespace
} // namespace sonvira::test

// The window's translation for the desktop's language; a language without
// one is a fault of the test's setting.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    if (!sonvira::InstallTranslations(application, QLocale::system(), QStringLiteral(SONVIRA_WINDOW_DIR))) {
        std::cerr << "No translation of the window for " << QLocale::system().uiLanguages().join(':').toStdString()
                  << '\n';
        return 1;
    }
    return RUN_ALL_TESTS();
}
