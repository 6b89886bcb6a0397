#include "ui/HelpPage.h"

#include "naming/NameBuilder.h"
#include "renamer/TidyNames.h"
#include "tests/support/TempDir.h"
#include "naming/NamePattern.h"
#include "ui/PatternControls.h"
#include "ui/ResultsModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace sonvira::test {
namespace {

// Where the help page is looked for: beside the executable first (the build
// tree), then in ../share/sonvira (an installation); beside it when missing.
TEST(HelpPageTest, BesideTheExecutableThenInShareThenBesideAgain)
{
    struct Case {
        const char* name;
        bool beside, installed;
        const char* expected;
    };
    for (const Case& c : {
             Case{"build tree", true, false, "bin/Sonvira.html"},
             Case{"installed", false, true, "share/sonvira/Sonvira.html"},
             Case{"both", true, true, "bin/Sonvira.html"},
             Case{"neither", false, false, "bin/Sonvira.html"},
         }) {
        TempDir prefix;
        WriteFileWithParents(prefix / "bin/sonvira", {});
        if (c.beside)
            WriteFile(prefix / "bin/Sonvira.html", {});
        if (c.installed)
            WriteFileWithParents(prefix / "share/sonvira/Sonvira.html", {});
        EXPECT_EQ(HelpPagePath(QString::fromStdString(prefix / "bin"), QLocale::c()).toStdString(),
                  prefix / c.expected)
            << c.name;
    }
}

// The page in the first UI language that has one, a regional variant finding
// its language's page, a language's page in share/sonvira before the English
// one beside the executable; English when the language has no page.
TEST(HelpPageTest, ChosenByTheUiLanguage)
{
    TempDir prefix;
    WriteFileWithParents(prefix / "bin/sonvira", {});
    WriteFile(prefix / "bin/Sonvira.html", {});
    WriteFile(prefix / "bin/Sonvira.de.html", {});
    WriteFileWithParents(prefix / "share/sonvira/Sonvira.ja.html", {});
    WriteFile(prefix / "share/sonvira/Sonvira.de.html", {});
    struct Case {
        const char* locale;
        const char* expected;
    };
    for (const Case& c : {
             Case{"de_DE", "bin/Sonvira.de.html"},
             Case{"de-AT", "bin/Sonvira.de.html"},
             Case{"ja_JP", "share/sonvira/Sonvira.ja.html"},
             Case{"pt_BR", "bin/Sonvira.html"},
             Case{"en_DE", "bin/Sonvira.html"},
             Case{"C", "bin/Sonvira.html"},
         }) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(HelpPagePath(QString::fromStdString(prefix / "bin"), locale).toStdString(), prefix / c.expected)
            << c.locale << ": " << locale.uiLanguages().join(QLatin1Char(' ')).toStdString();
    }
}

// The page beside the tests is the one the window ships with; it tells what
// the window does.
TEST(HelpPageTest, TellsWhatTheWindowDoes)
{
    QFile file(HelpPagePath(QCoreApplication::applicationDirPath(), QLocale::c()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = page.toPlainText().simplified();
    for (const auto& note : {"target-exists", "same-as-row-84", "unchanged", "letters-dropped"}) {
        SCOPED_TRACE(note);
        const QString shown = NoteText(note).replace(QStringLiteral("84"), QStringLiteral("N"));
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    }
    for (const char* said : {"Every real run asks", "unticked again when a real run or an undo ends",
                             "must be a full path", "refused"}) {
        SCOPED_TRACE(said);
        EXPECT_TRUE(text.contains(QLatin1String(said)));
    }
    EXPECT_FALSE(text.contains(QStringLiteral("empty field means the root"))) << "an empty Move-To is refused";
    EXPECT_FALSE(text.contains(QStringLiteral("The first real run after the window opens asks")));
}

// Tidy Up's companion extensions are one list: the page shows all of it.
TEST(HelpPageTest, ListsTheCompanionExtensions)
{
    QFile file(HelpPagePath(QCoreApplication::applicationDirPath(), QLocale::c()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(page.toPlainText().simplified().contains(QString::fromStdString(CompanionExtensionList())));
}

// The English page and one page per language, as the window ships them.
struct Page {
    const char* language;
    const char* name;
};
constexpr Page kPages[] = {{"en", "Sonvira.html"},    {"de", "Sonvira.de.html"}, {"es", "Sonvira.es.html"},
                           {"fr", "Sonvira.fr.html"}, {"ja", "Sonvira.ja.html"}, {"pl", "Sonvira.pl.html"},
                           {"ru", "Sonvira.ru.html"}};

std::string ReadPage(const Page& page)
{
    const Bytes bytes = ReadFile(std::string(SONVIRA_HELP_PAGES) + "/" + page.name);
    return {bytes.begin(), bytes.end()};
}

bool IsEnglish(const Page& page)
{
    return std::strcmp(page.language, "en") == 0;
}

// A cell that names a control: its caption, or on a translated page the
// translated caption with the English one in parentheses after it.
std::string CaptionCellEnd(const Page& page, std::string_view caption)
{
    return IsEnglish(page) ? "<tr><td>" + std::string(caption) : "(" + std::string(caption) + ")";
}

// Each page is in its own language and keeps the section the window's
// "Pattern Help" opens.
TEST(HelpPageTest, EveryPageInItsLanguageWithThePatternSection)
{
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        const std::string text = ReadPage(page);
        EXPECT_NE(text.find("<html lang=\"" + std::string(page.language) + "\">"), std::string::npos);
        EXPECT_NE(text.find("<h2 id=\"patterns\">"), std::string::npos);
        EXPECT_NE(text.find("</html>"), std::string::npos);
    }
}

// A translated page names each control, row text and note by the English
// text too, the first time, so a reader can match it to the window.
TEST(HelpPageTest, TranslatedPagesNameControlsInEnglishToo)
{
    std::vector<std::string> captions = {
        "Directory",        "Filter",           "Rename Method",      "Begin Test",
        "Really Convert Names", "Begin Rename", "Process Sub-Directories", "Directory To Move Files To",
        "Custom Pattern",   "Pattern Help",     "Keep All Letters",   "Number Clashing Names",
        "Undo Last Run",    "All Audio Formats", "Stop Processing",   "Tidy Up",
        "Open Containing Folder", "Automatic",  "New Loc",            "Note",
        "No Tag Information", "Error Moving",   "Error",              "Skipped",
        "Undo",             "Rename Checked (N)", "Show",           "All",
        "Changes only",     "Problems only"};
    for (const auto& note : {"target-exists", "same-as-row-84", "unchanged", "letters-dropped"})
        captions.push_back(NoteText(note).replace(QStringLiteral("84"), QStringLiteral("N")).toStdString());
    for (const Page& page : kPages) {
        if (IsEnglish(page))
            continue;
        const std::string text = QString::fromStdString(ReadPage(page)).simplified().toStdString();
        for (const std::string& caption : captions)
            EXPECT_NE(text.find("(" + caption + ")"), std::string::npos) << page.name << ": " << caption;
    }
}

// The window's translations of one language, read from the shipped .ts file:
// each English source text with its translation (of a text with plural
// forms, the last form).
QHash<QString, QString> WindowTranslations(const Page& page)
{
    QFile file(QStringLiteral(SONVIRA_HELP_PAGES "/translations/sonvira_%1.ts").arg(QLatin1String(page.language)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !plural)
            translations.insert(source, xml.readElementText());
        else if (xml.name() == QLatin1String("numerusform"))
            translations.insert(source, xml.readElementText());
    }
    return translations;
}

// A caption as the window shows it: without its Alt key, which Japanese
// writes as "(&X)" after the caption.
QString WithoutAccelerator(QString caption)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    return caption.remove(bracketed).remove(QLatin1Char('&'));
}

// How the page names a window's text.
enum class Naming {
    Whole,        // the whole text
    Label,        // a field's label up to its hint in brackets
    WithoutValue, // the text around its %1, which the page leaves out
};

QString AsNamed(const QString& translation, Naming naming)
{
    QString text = WithoutAccelerator(translation);
    if (naming == Naming::Label) {
        const qsizetype hint = text.indexOf(QLatin1String(" ("));
        return hint < 0 ? text : text.left(hint);
    }
    if (naming == Naming::WithoutValue) {
        text = text.remove(QLatin1String("%1")).trimmed();
        while (!text.isEmpty() && (text.front() == QLatin1Char(';') || text.front() == QLatin1Char(':')))
            text = text.mid(1).trimmed();
        while (!text.isEmpty() && text.back() == QLatin1Char(':'))
            text = text.chopped(1).trimmed();
        if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
            text = text.mid(1).chopped(1);
    }
    return text;
}

// Each translated page calls a control, row text, note or status text what
// the window calls it in that language, right before the English name in
// brackets (a closing quotation mark may come between).
TEST(HelpPageTest, TranslatedPagesUseTheWindowsCaptions)
{
    struct Caption {
        std::string_view english; // as the page writes it in brackets
        std::string_view source;  // the window's English text
        Naming naming;
    };
    std::vector<Caption> captions = {
        {"Directory", "&Directory (Enter a Directory or Click Browse Button)", Naming::Label},
        {"Filter", "&Filter (*.*, *OZZY*, *DARKSIDE*)", Naming::Label},
        {"Rename Method", "Rename &Method (Brackets Denote Directories)", Naming::Label},
        {"Directory To Move Files To", "Directory &To Move Files To (Enter a Directory or Click Browse Button)",
         Naming::Label},
        {"Begin Test", "&Begin Test", Naming::Whole},
        {"Really Convert Names", "Really &Convert Names", Naming::Whole},
        {"Begin Rename", "&Begin Rename", Naming::Whole},
        {"Process Sub-Directories", "&Process Sub-Directories", Naming::Whole},
        {"Stop Processing", "&Stop Processing", Naming::Whole},
        {"Undo Last Run", "Undo &Last Run", Naming::Whole},
        {"Undo", "&Undo", Naming::Whole},
        {"Do not ask again", "&Do not ask again", Naming::Whole},
        {"Keep All Letters", "&Keep All Letters", Naming::Whole},
        {"Tidy Up", "Tid&y Up", Naming::Whole},
        {"All Audio Formats", "All Aud&io Formats", Naming::Whole},
        {"Pattern Help", "Patt&ern Help", Naming::Whole},
        {"Number Clashing Names", "&Number Clashing Names", Naming::Whole},
        {"Open Containing Folder", "&Open Containing Folder", Naming::Whole},
        {"Automatic", "Automatic", Naming::Whole},
        {"About", "&About", Naming::Whole},
        {"Custom Pattern", "Custom Pattern", Naming::Whole},
        {"New Loc", "New Loc", Naming::Whole},
        {"Note", "Note", Naming::Whole},
        {"No Tag Information", "No Tag Information", Naming::Whole},
        {"Error Moving", "Error Moving", Naming::Whole},
        {"Error", "Error", Naming::Whole},
        {"Skipped", "Skipped", Naming::Whole},
        {"Not an audio file", "Not an audio file", Naming::Whole},
        {"Changed since the test run", "Changed since the test run", Naming::Whole},
        {"A file of that name exists", "A file of that name exists", Naming::Whole},
        {"Name unchanged", "Name unchanged", Naming::Whole},
        {"Some letters cannot be kept", "Some letters cannot be kept", Naming::Whole},
        {"Show", "Sho&w:", Naming::WithoutValue},
        {"All", "All", Naming::Whole},
        {"Changes only", "Changes only", Naming::Whole},
        {"Problems only", "Problems only", Naming::Whole},
        {"Done Processing (stopped)", "Done Processing (stopped): %1", Naming::WithoutValue},
        {"the filter also applies to folder names", "%1; the filter also applies to folder names",
         Naming::WithoutValue},
    };
    for (const RenameMethod& method : RenameMethods)
        captions.push_back({method.Caption, method.Caption, Naming::Whole});
    for (const Page& page : kPages) {
        if (IsEnglish(page))
            continue;
        SCOPED_TRACE(page.name);
        const QHash<QString, QString> translations = WindowTranslations(page);
        ASSERT_FALSE(translations.isEmpty());
        QTextDocument document;
        document.setHtml(QString::fromStdString(ReadPage(page)));
        const QString text = document.toPlainText().simplified();
        const auto check = [&](const QString& english, const QString& shown) {
            const QRegularExpression named(QRegularExpression::escape(shown) + QStringLiteral("\\s?[“”»」\"]?\\s?\\(") +
                                           QRegularExpression::escape(english) + QStringLiteral("\\)"));
            EXPECT_TRUE(text.contains(named)) << english.toStdString() << ": " << shown.toStdString();
        };
        for (const Caption& caption : captions) {
            const QString source = QString::fromUtf8(caption.source);
            ASSERT_TRUE(translations.contains(source)) << source.toStdString();
            check(QString::fromUtf8(caption.english), AsNamed(translations.value(source), caption.naming));
        }
        check(QStringLiteral("Same new name as row N"),
              WithoutAccelerator(translations.value(QStringLiteral("Same new name as row %1")))
                  .replace(QLatin1String("%1"), QLatin1String("N")));
        check(QStringLiteral("Rename Checked (N)"),
              translations.value(QStringLiteral("Rename Checked (%n)")).replace(QLatin1String("%n"), QLatin1String("N")));
    }
}

// Every page lists the methods by their captions, in the list's order, each
// beside what it makes of the page's example tag.
TEST(HelpPageTest, ListsEveryMethodWithWhatItGives)
{
    TID3v1Tag tag;
    tag.Artist = "The Lanterns";
    tag.Album = "Harbour Lights";
    tag.Track = 7;
    tag.Title = "Slow River";
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        const std::string text = ReadPage(page);
        size_t at = 0;
        for (const RenameMethod& method : RenameMethods) {
            const NameParts parts = BuildNameParts(method.Pattern, tag);
            std::string place = parts.DirPart.empty() ? "" : parts.DirPart + "/";
            std::replace(place.begin(), place.end(), '\\', '/');
            const std::string row = CaptionCellEnd(page, method.Caption) + "</td><td>" + place + parts.NamePart +
                                    ".mp3</td></tr>";
            const size_t found = text.find(row, at);
            EXPECT_NE(found, std::string::npos) << row;
            if (found != std::string::npos)
                at = found + row.size();
        }
    }
}

// Every page's pattern examples show what each makes of the sample tag that
// the window's example line uses before a run.
TEST(HelpPageTest, ShowsWhatEachPatternExampleGives)
{
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        const std::string text = ReadPage(page);
        size_t rows = 0;
        for (size_t at = text.find("<tr><td><code>"); at != std::string::npos;
             at = text.find("<tr><td><code>", at + 1)) {
            const size_t patternStart = at + std::strlen("<tr><td><code>");
            const size_t patternEnd = text.find("</code></td><td>", patternStart);
            const size_t nameStart = patternEnd + std::strlen("</code></td><td>");
            const std::string pattern = text.substr(patternStart, patternEnd - patternStart);
            const std::string shown = text.substr(nameStart, text.find("</td></tr>", nameStart) - nameStart);
            SCOPED_TRACE(pattern);
            const NameParts parts = TNamePattern(pattern).Build(TPatternControls::SampleFields(), true);
            std::string place = parts.DirPart.empty() ? "" : parts.DirPart + "/";
            std::replace(place.begin(), place.end(), '\\', '/');
            EXPECT_EQ(shown, place + parts.NamePart + ".mp3");
            ++rows;
        }
        EXPECT_EQ(rows, 3u);
    }
}

} // namespace
} // namespace sonvira::test
