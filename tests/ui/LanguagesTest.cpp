// The shipped languages as the window loads them: which file the desktop's
// languages choose, and the core's texts in the user's language while the
// run's own texts stay as they are.
#include "ui/CoreTexts.h"
#include "ui/ResultsModel.h"
#include "ui/Translations.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira::test {
namespace {

// The build's window lies in SONVIRA_WINDOW_DIR, its translations in translations/ beside it.
const QString kWindowDir = QStringLiteral(SONVIRA_WINDOW_DIR);

// Fixture whose TearDown uninstalls every translator, so each test begins with the window in
// English whatever the one before it loaded.
class LanguagesTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveTranslations(); }

    // Only translators that are direct children of the application are found; each is uninstalled
    // from the application before it is deleted.
    static void RemoveTranslations()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Sorted file names of the installed translators, so a test's expected list does not depend on
    // the order in which they were installed.
    static QStringList Loaded()
    {
        QStringList files;
        for (const QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            files.push_back(QFileInfo(translator->filePath()).fileName());
        files.sort();
        return files;
    }
};

TEST_F(LanguagesTest, TheLocaleChoosesTheWindowsAndQtsTranslations)
{
    struct Case {
        const char* Name;
        const char* Locale;
        QString File; // empty: the window stays English
    };
    const Case cases[] = {
        {"German", "de_DE", QStringLiteral("sonvira_de.qm")},
        {"a country's variant falls back to the language", "fr_CA", QStringLiteral("sonvira_fr.qm")},
        {"Japanese", "ja_JP", QStringLiteral("sonvira_ja.qm")},
        {"English, the source text", "en_GB", {}},
        {"C", "C", {}},
        {"no translation", "sv_SE", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // InstallTranslations must report success exactly when a window translation exists for the
        // locale: en_GB, C and sv_SE all give false.
        EXPECT_EQ(InstallTranslations(*qApp, QLocale(QString::fromLatin1(test.Locale)), kWindowDir), !test.File.isEmpty());
        // Qt's own texts come with the window's, where Qt ships them.
        const QString qt = test.File.isEmpty() ? QString() : QString(test.File).replace(QLatin1String("sonvira"), QLatin1String("qtbase"));
        QStringList expected;
        if (!test.File.isEmpty())
            expected = {test.File};
        // Qt's file is expected only where this Qt installation has it; it goes first because
        // "qtbase_" sorts before "sonvira_" in Loaded().
        if (!qt.isEmpty() && QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + qt))
            expected.prepend(qt);
        EXPECT_EQ(Loaded(), expected);
        // Cleared between cases, else one case's files would still be loaded in the next.
        RemoveTranslations();
    }
    // Puts the default locale back to C for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(LanguagesTest, TranslationsAreFoundBesideTheExecutableThenInTheInstalledShare)
{
    TempDir prefix;
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share/sonvira/translations");
    const QString bin = QString::fromStdString(prefix / "bin");
    // With no bin/translations directory, the installed share directory is chosen.
    EXPECT_EQ(TranslationsPath(bin), QString::fromStdString(prefix / "share/sonvira/translations"));
    // Once bin/translations exists, it wins over the share directory.
    std::filesystem::create_directories(prefix / "bin/translations");
    EXPECT_EQ(TranslationsPath(bin), QString::fromStdString(prefix / "bin/translations"));
}

TEST_F(LanguagesTest, CoreTextsAreTranslatedWithTheirPathsAndTheSystemsWordsKept)
{
    // The default locale is German too: the expected counts group digits as German does, 12345
    // shown as 12.345.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE")), kWindowDir));
    // Paths and quoted names inside a text are kept as given, even with quotes of their own, as is
    // the system's "Permission denied"; the counts also take singular forms, 1 Datei beside 2
    // Dateien.
    const std::pair<std::string, QString> cases[] = {
        {"Error Moving", QStringLiteral("Fehler beim Verschieben")},
        {"Artist - Album - Track - Title", QStringLiteral("Interpret - Album - Titelnummer - Titel")},
        {"Processing Directory: /music/a \"b\"/", QStringLiteral("Verarbeite Verzeichnis: /music/a \"b\"/")},
        {"Cannot open file \"/music/x\". y\". Permission denied",
         QStringLiteral("Die Datei „/music/x\". y“ kann nicht geöffnet werden. Permission denied")},
        {"Unknown field \"artits\"", QStringLiteral("Unbekanntes Feld „artits“")},
        {"Done Processing: 12345 files, 1 to rename, 0 with notes, 2 failed",
         QStringLiteral("Verarbeitung abgeschlossen: 12.345 Dateien, 1 umzubenennen, 0 mit Hinweisen, 2 fehlgeschlagen")},
        {"Done Processing (stopped): 1 files, 1 renamed, 1 with notes, 0 failed, 2 companions moved, 1 folders removed",
         QStringLiteral("Verarbeitung abgeschlossen (angehalten): 1 Datei, 1 umbenannt, 1 mit Hinweis, 0 fehlgeschlagen, "
                        "2 Begleitdateien verschoben, 1 Ordner entfernt")},
        {"Done Processing: 0 files, 0 to rename, 0 with notes, 0 failed; the filter also applies to folder names",
         QStringLiteral("Verarbeitung abgeschlossen: 0 Dateien, 0 umzubenennen, 0 mit Hinweisen, 0 fehlgeschlagen; "
                        "der Filter gilt auch für Ordnernamen")},
        // Not the core's: a name, a path, the system's text.
        {"Error Moving Day - Live", QStringLiteral("Error Moving Day - Live")},
        {"/music/Processing Directory: x", QStringLiteral("/music/Processing Directory: x")},
        {"Done Processing: many files", QStringLiteral("Done Processing: many files")},
    };
    for (const auto& [core, shown] : cases) {
        SCOPED_TRACE(core);
        EXPECT_EQ(CoreText(core), shown);
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(LanguagesTest, CountsTakeTheLanguagesPluralForms)
{
    // Russian has three count forms: 1 and 21 take one, 3 a second, 5 and 12 a third; 12 shows
    // that the teens do not follow their last digit.
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("ru_RU")), kWindowDir));
    const std::pair<int64_t, QString> russian[] = {
        {1, QStringLiteral("1 файл")}, {3, QStringLiteral("3 файла")}, {5, QStringLiteral("5 файлов")},
        {21, QStringLiteral("21 файл")}, {12, QStringLiteral("12 файлов")},
    };
    for (const auto& [files, shown] : russian) {
        TRunCounts counts;
        counts.Files = files;
        // Only the file count up to its first comma is compared, so the rest of the text may vary.
        EXPECT_TRUE(RunningCountsText(counts, true).startsWith(shown + QLatin1Char(',')))
            << RunningCountsText(counts, true).toStdString();
    }
    // The Russian files are removed first, else they would stay loaded beside the Polish ones.
    RemoveTranslations();
    ASSERT_TRUE(InstallTranslations(*qApp, QLocale(QStringLiteral("pl_PL")), kWindowDir));
    TRunCounts counts;
    counts.Files = 22;
    counts.Renamed = 5;
    // 22 takes Polish's form for 2 to 4 ("pliki"); the unset failure count shows as 0.
    EXPECT_EQ(RunningCountsText(counts, false), QStringLiteral("22 pliki, 5 ze zmienioną nazwą, 0 z błędem"));
}

} // namespace
} // namespace sonvira::test
