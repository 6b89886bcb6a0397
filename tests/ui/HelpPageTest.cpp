#include "ui/HelpPage.h"

#include "naming/NameBuilder.h"
#include "renamer/TidyNames.h"
#include "tests/support/TempDir.h"
#include "naming/NamePattern.h"
#include "ui/PatternControls.h"
#include "ui/ResultsModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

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
        EXPECT_EQ(HelpPagePath(QString::fromStdString(prefix / "bin")).toStdString(), prefix / c.expected) << c.name;
    }
}

// The page beside the tests is the one the window ships with; it tells what
// the window does.
TEST(HelpPageTest, TellsWhatTheWindowDoes)
{
    QFile file(HelpPagePath(QCoreApplication::applicationDirPath()));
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
    QFile file(HelpPagePath(QCoreApplication::applicationDirPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(page.toPlainText().simplified().contains(QString::fromStdString(CompanionExtensionList())));
}

// The page lists the methods by their captions, in the list's order, each
// beside what it makes of the page's example tag.
TEST(HelpPageTest, ListsEveryMethodWithWhatItGives)
{
    const Bytes bytes = ReadFile(QCoreApplication::applicationDirPath().toStdString() + "/Sonvira.html");
    const std::string page(bytes.begin(), bytes.end());
    TID3v1Tag tag;
    tag.Artist = "The Lanterns";
    tag.Album = "Harbour Lights";
    tag.Track = 7;
    tag.Title = "Slow River";
    size_t at = 0;
    for (const RenameMethod& method : RenameMethods) {
        const NameParts parts = BuildNameParts(method.Pattern, tag);
        std::string place = parts.DirPart.empty() ? "" : parts.DirPart + "/";
        std::replace(place.begin(), place.end(), '\\', '/');
        const std::string row =
            "<tr><td>" + std::string(method.Caption) + "</td><td>" + place + parts.NamePart + ".mp3</td></tr>";
        const size_t found = page.find(row, at);
        EXPECT_NE(found, std::string::npos) << row;
        if (found != std::string::npos)
            at = found + row.size();
    }
}

// The page's pattern examples show what each makes of the sample tag that
// the window's example line uses before a run.
TEST(HelpPageTest, ShowsWhatEachPatternExampleGives)
{
    const Bytes bytes = ReadFile(QCoreApplication::applicationDirPath().toStdString() + "/Sonvira.html");
    const std::string page(bytes.begin(), bytes.end());
    ASSERT_NE(page.find("<h2 id=\"patterns\">"), std::string::npos);
    size_t rows = 0;
    for (size_t at = page.find("<tr><td><code>"); at != std::string::npos; at = page.find("<tr><td><code>", at + 1)) {
        const size_t patternStart = at + std::strlen("<tr><td><code>");
        const size_t patternEnd = page.find("</code></td><td>", patternStart);
        const size_t nameStart = patternEnd + std::strlen("</code></td><td>");
        const std::string pattern = page.substr(patternStart, patternEnd - patternStart);
        const std::string shown = page.substr(nameStart, page.find("</td></tr>", nameStart) - nameStart);
        SCOPED_TRACE(pattern);
        const NameParts parts = TNamePattern(pattern).Build(TPatternControls::SampleFields(), true);
        std::string place = parts.DirPart.empty() ? "" : parts.DirPart + "/";
        std::replace(place.begin(), place.end(), '\\', '/');
        EXPECT_EQ(shown, place + parts.NamePart + ".mp3");
        ++rows;
    }
    EXPECT_EQ(rows, 3u);
}

} // namespace
} // namespace sonvira::test
