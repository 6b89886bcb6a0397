// The core's English texts that the window translates, looked up by their
// exact wording. A text with a path, a name or a system error text in it is
// matched by its English form, the parts around %1 and %2, and those parts
// are carried over as they are.
#include "ui/CoreTexts.h"

#include "ui/ResultsModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace sonvira {

namespace {

// Lookups use this constant, while lupdate extracts the "CoreText" literal written in each macro;
// the two must stay equal, or no translation is found.
constexpr const char* kContext = "CoreText";

// QT_TRANSLATE_NOOP3 expands to a brace pair of source and comment, which is how the macros below
// initialise these entries.
struct TCoreText {
    const char* Source;
    const char* Comment;
};

// Each text is compared whole with the core's string. A text that differs by one character falls
// through to the later steps and is shown untranslated.
constexpr TCoreText kExactTexts[] = {
    // The results table's column titles.
    QT_TRANSLATE_NOOP3("CoreText", "Orig Loc", "column title: the folder a file was found in"),
    QT_TRANSLATE_NOOP3("CoreText", "Orig Name", "column title: the file's name before the run"),
    QT_TRANSLATE_NOOP3("CoreText", "New Loc", "column title: the folder a file goes to"),
    QT_TRANSLATE_NOOP3("CoreText", "New Name", "column title: the file's new name"),
    // The rename methods: what a new name is made of. Brackets are folders.
    QT_TRANSLATE_NOOP3("CoreText", "Artist - Album - Track - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "Artist - Album - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "Artist - Album - Title - Track", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "Album - Track - Artist - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "Artist - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "Artist - Album - Track", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Artist Directory] [Album Directory] Track - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Artist Directory] [Album Directory] Artist - Track - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Artist Directory] Artist - Album - Track - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Artist Directory] Artist - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Album Directory] Artist - Track - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Album Directory] Track - Artist - Title", "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "[Artist Directory] [Album Directory] Artist - Album - Track - Title",
                       "rename method"),
    QT_TRANSLATE_NOOP3("CoreText", "Custom Pattern", "rename method: names from the user's own pattern"),
    // The code pages of single-byte tag texts; the names in brackets are the code pages' own.
    QT_TRANSLATE_NOOP3("CoreText", "Central European (windows-1250)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Cyrillic (windows-1251)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Greek (windows-1253)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Turkish (windows-1254)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Baltic (windows-1257)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Cyrillic (KOI8-R)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Ukrainian (KOI8-U)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Central European (ISO-8859-2)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Cyrillic (ISO-8859-5)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Greek (ISO-8859-7)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Turkish (ISO-8859-9)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Western European (ISO-8859-15)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Japanese (Shift_JIS)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Japanese (EUC-JP)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Chinese Simplified (GBK, GB18030)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Chinese Traditional (Big5)", "code page"),
    QT_TRANSLATE_NOOP3("CoreText", "Korean (EUC-KR)", "code page"),
    // Cells of rows that are not a new name.
    QT_TRANSLATE_NOOP3("CoreText", "Error", "table cell: the file could not be handled"),
    QT_TRANSLATE_NOOP3("CoreText", "Error Moving", "table cell: the file could not be renamed or moved"),
    QT_TRANSLATE_NOOP3("CoreText", "Skipped", "table cell: the entry was passed over"),
    QT_TRANSLATE_NOOP3("CoreText", "Symbolic link", "table cell: why an entry was passed over"),
    QT_TRANSLATE_NOOP3("CoreText", "Not a regular file", "table cell: why an entry was passed over"),
    QT_TRANSLATE_NOOP3("CoreText", "Not an audio file", "table cell: why an entry was passed over"),
    QT_TRANSLATE_NOOP3("CoreText", "No Tag Information", "table cell: the file's tags give no name"),
    QT_TRANSLATE_NOOP3("CoreText", "File changed since it was read", "table cell"),
    QT_TRANSLATE_NOOP3("CoreText", "Changed since the test run", "table cell"),
    QT_TRANSLATE_NOOP3("CoreText", "A folder of its path is a symbolic link", "table cell"),
    QT_TRANSLATE_NOOP3("CoreText", "Stays", "table cell: a companion file stays in its folder"),
    QT_TRANSLATE_NOOP3("CoreText", "Folder Removed", "table cell: an emptied folder was removed"),
    QT_TRANSLATE_NOOP3("CoreText", "The folder's music goes to several folders",
                       "table cell: why a companion file stays"),
    QT_TRANSLATE_NOOP3("CoreText", "Music stays in the folder", "table cell: why a companion file stays"),
    QT_TRANSLATE_NOOP3("CoreText", "Changed since the run; left alone", "table cell: undo"),
    QT_TRANSLATE_NOOP3("CoreText", "Found neither at its new path nor at its old one", "table cell: undo"),
    QT_TRANSLATE_NOOP3("CoreText", "Folder Restored", "table cell: undo made a removed folder again"),
    // Status texts and failures.
    QT_TRANSLATE_NOOP3("CoreText", "Done Processing", "status bar: the run has ended"),
    QT_TRANSLATE_NOOP3("CoreText", "Unable to Locate Directory", "error: the directory to process does not exist"),
    QT_TRANSLATE_NOOP3("CoreText", "No Directory To Move Files To", "error"),
    QT_TRANSLATE_NOOP3("CoreText", "No Rename Option for Selection", "error: no rename method is chosen"),
    QT_TRANSLATE_NOOP3("CoreText", "No Rename Run to Undo", "message"),
    QT_TRANSLATE_NOOP3("CoreText", "Stream read error", "error: a file could not be read"),
    QT_TRANSLATE_NOOP3("CoreText", "Stream write error", "error: a file could not be written"),
    // The faults of a naming pattern.
    QT_TRANSLATE_NOOP3("CoreText", "The pattern is empty", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The pattern is not valid UTF-8 text", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The pattern cannot start with \"/\"", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A directory level between two \"/\" is empty", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A directory level cannot be \".\" or \"..\"", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A \"}\" closes no field (write \"}}\" for the character)", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A \"]\" closes no group (write \"]]\" for the character)", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The \"[\" is never closed", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The pattern must end with a file name after the last \"/\"", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The \"{\" is never closed", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The quoted text is never closed", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "The character \"/\" cannot be part of a quoted text", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A quoted text must end the field", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A field name is missing", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A width is a number from 1 to 9", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "Only a number field takes a width", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "Expected \"|\" or \"}\" after the field", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "A control character cannot be part of a name", "pattern fault"),
};

// Texts with a path, a name, a field or a system error text in them, written
// as %1 and %2.
constexpr TCoreText kFormedTexts[] = {
    QT_TRANSLATE_NOOP3("CoreText", "Processing Directory: %1", "status bar; %1 is a folder"),
    QT_TRANSLATE_NOOP3("CoreText", "Undoing Run: %1", "status bar; %1 is the run's journal"),
    QT_TRANSLATE_NOOP3("CoreText", "Cannot open file \"%1\". %2", "error; %1 is a file, %2 the system's reason"),
    QT_TRANSLATE_NOOP3("CoreText", "Cannot remove the folder. %1", "table cell; %1 is the system's reason"),
    QT_TRANSLATE_NOOP3("CoreText", "Unknown field \"%1\"", "pattern fault; %1 is what the user wrote in braces"),
    QT_TRANSLATE_NOOP3("CoreText", "The character \"%1\" cannot be part of a name", "pattern fault"),
    QT_TRANSLATE_NOOP3("CoreText", "Invalid data type for '%1'", "error; %1 names a value of the settings file"),
    QT_TRANSLATE_NOOP3("CoreText", "Failed to set data for '%1'", "error; %1 names a value of the settings file"),
};

// The end-status line: "Done Processing: F files, R renamed, N with notes, E
// failed", "to rename" in a test run, "(stopped)" after a stop, the tidying
// counts after it, and the filter's hint when nothing was found.
constexpr std::string_view kDoneProcessing = "Done Processing";
// Capture groups: 1 is "(stopped)"; 2, 3, 5 and 6 are the files, renamed, notes and failed counts;
// 4 is "to rename" or "renamed"; 7 is the whole tidying part, with 8 and 10 its counts and 9 and
// 11 their wording; 12 is the filter hint. For "Done Processing: 25 files, 25 to rename, 0 with
// notes, 0 failed", groups 2 and 3 are 25, group 4 is "to rename", and groups 1, 7 and 12 capture
// nothing.
constexpr const char* kEndStatusExpression =
    R"(^Done Processing( \(stopped\))?: (\d+) files, (\d+) (to rename|renamed), (\d+) with notes, (\d+) failed)"
    R"((, (\d+) companions (to move|moved), (\d+) folders (to remove|removed))?)"
    R"((; the filter also applies to folder names)?$)";

// A count of -1 asks for no plural form. With a count, the translator picks the matching plural
// and %Ln becomes the number in the locale's own digits.
QString Translated(const TCoreText& text, int count = -1)
{
    return QCoreApplication::translate(kContext, text.Source, text.Comment, count);
}

// The parts of a text in the English form source, or nothing when it is not in that form.
std::optional<QStringList> FormParts(std::string_view text, std::string_view source)
{
    // For "Cannot open file \"%1\". %2", "before" is everything up to %1, the part between the
    // placeholders is the quote, full stop and space, and "after" is empty. For a one-placeholder
    // form such as "Unknown field \"%1\"", "after" is the closing quote.
    const size_t first = source.find("%1");
    const size_t second = source.find("%2");
    const std::string_view before = source.substr(0, first);
    const std::string_view after = source.substr(second == std::string_view::npos ? first + 2 : second + 2);
    // The length check stops "before" and "after" from overlapping. For example, the text Unknown
    // field " starts with "before" and ends with the quote, but is one character too short, so it
    // is rejected.
    if (!text.starts_with(before) || !text.ends_with(after) || text.size() < before.size() + after.size())
        return std::nullopt;
    const std::string_view inside = text.substr(before.size(), text.size() - before.size() - after.size());
    if (second == std::string_view::npos)
        return QStringList{DisplayText(std::string(inside))};
    const std::string_view between = source.substr(first + 2, second - first - 2);
    // The system's reason comes last and never holds the separator; a path may.
    const size_t split = inside.rfind(between);
    if (split == std::string_view::npos)
        return std::nullopt;
    return QStringList{DisplayText(std::string(inside.substr(0, split))),
                       DisplayText(std::string(inside.substr(split + between.size())))};
}

int Count(const QRegularExpressionMatch& match, int group)
{
    // The captured digits are read as a long long; digits beyond that range give 0 from
    // toLongLong. The value is then clamped into the int range that translate takes.
    return CountForText(match.captured(group).toLongLong());
}

// The parts of the end-status line and of the running counts.
constexpr TCoreText kFiles = QT_TRANSLATE_N_NOOP3("CoreText", "%Ln files", "end-status line");
constexpr TCoreText kToRename =
    QT_TRANSLATE_N_NOOP3("CoreText", "%Ln to rename", "end-status line: files a real run would rename");
constexpr TCoreText kRenamed = QT_TRANSLATE_N_NOOP3("CoreText", "%Ln renamed", "end-status line: files renamed");
constexpr TCoreText kWithNotes =
    QT_TRANSLATE_N_NOOP3("CoreText", "%Ln with notes", "end-status line: files whose row has a note");
constexpr TCoreText kFailed = QT_TRANSLATE_N_NOOP3("CoreText", "%Ln failed", "end-status line: files that failed");
// The counts are joined by a translatable pattern, so a language can change their order or their
// separators.
constexpr TCoreText kFourCounts = QT_TRANSLATE_NOOP3("CoreText", "%1, %2, %3, %4", "end-status line: its four counts");
constexpr TCoreText kCompanionsToMove = QT_TRANSLATE_N_NOOP3("CoreText", "%Ln companions to move",
                                                             "end-status line: cover art and other companion files");
constexpr TCoreText kCompanionsMoved = QT_TRANSLATE_N_NOOP3("CoreText", "%Ln companions moved",
                                                            "end-status line: cover art and other companion files");
constexpr TCoreText kFoldersToRemove =
    QT_TRANSLATE_N_NOOP3("CoreText", "%Ln folders to remove", "end-status line: emptied folders");
constexpr TCoreText kFoldersRemoved =
    QT_TRANSLATE_N_NOOP3("CoreText", "%Ln folders removed", "end-status line: emptied folders");
// The tidying counts follow the already joined four counts, which fill this pattern's %1.
constexpr TCoreText kWithTidyCounts =
    QT_TRANSLATE_NOOP3("CoreText", "%1, %2, %3", "end-status line: the run's counts, then the tidying counts");
constexpr TCoreText kDoneStopped =
    QT_TRANSLATE_NOOP3("CoreText", "Done Processing (stopped): %1", "end-status line; %1 is its counts");
constexpr TCoreText kDone = QT_TRANSLATE_NOOP3("CoreText", "Done Processing: %1", "end-status line; %1 is its counts");
constexpr TCoreText kFilterHint = QT_TRANSLATE_NOOP3("CoreText", "%1; the filter also applies to folder names",
                                                     "end-status line when no file was found; %1 is the line");
// The running line has three counts and no notes count, for example "8 files, 8 to rename, 0
// failed".
constexpr TCoreText kRunningCounts =
    QT_TRANSLATE_NOOP3("CoreText", "%1, %2, %3", "the counts shown while a run goes on");

std::optional<QString> EndStatusLine(const std::string& text)
{
    // The static expression is compiled once, on the first end-status line, and reused for every
    // later one.
    static const QRegularExpression form(QString::fromLatin1(kEndStatusExpression));
    const auto match = form.match(QString::fromStdString(text));
    if (!match.hasMatch())
        return std::nullopt;
    // The core's own wording in group 4 decides between the test-run and the real-run plural.
    const bool testRun = match.captured(4) == QLatin1String("to rename");
    QString list = Translated(kFourCounts)
                       .arg(Translated(kFiles, Count(match, 2)),
                            Translated(testRun ? kToRename : kRenamed, Count(match, 3)),
                            Translated(kWithNotes, Count(match, 5)), Translated(kFailed, Count(match, 6)));
    // The tidying counts are added only when the core's line had them, and the wording in group 9
    // decides test or real.
    if (match.hasCaptured(7)) {
        const bool tidyTest = match.captured(9) == QLatin1String("to move");
        list = Translated(kWithTidyCounts)
                   .arg(list, Translated(tidyTest ? kCompanionsToMove : kCompanionsMoved, Count(match, 8)),
                        Translated(tidyTest ? kFoldersToRemove : kFoldersRemoved, Count(match, 10)));
    }
    QString line = Translated(match.hasCaptured(1) ? kDoneStopped : kDone).arg(list);
    // The filter hint wraps the whole finished line, so the translation receives "Done
    // Processing…" as its %1.
    if (match.hasCaptured(12))
        line = Translated(kFilterHint).arg(line);
    return line;
}

} // namespace

QString CoreText(const std::string& text)
{
    // The lookup order is exact texts, then texts with parts, then the end-status line. Anything
    // else is shown as the core wrote it, through DisplayText.
    for (const TCoreText& entry : kExactTexts)
        if (text == entry.Source)
            return Translated(entry);
    for (const TCoreText& entry : kFormedTexts)
        if (const auto parts = FormParts(text, entry.Source))
            return parts->size() == 1 ? Translated(entry).arg((*parts)[0])
                                      : Translated(entry).arg((*parts)[0], (*parts)[1]);
    // The prefix check keeps the regular expression from being run on texts that cannot be an
    // end-status line. A line that starts that way but fails the expression also falls through.
    if (text.starts_with(kDoneProcessing))
        if (auto line = EndStatusLine(text))
            return *line;
    return DisplayText(text);
}

QString RunningCountsText(const TRunCounts& counts, bool testRun)
{
    // The counts are clamped the same way as the end-status counts, so values out of range cannot
    // overflow the int count that translate takes.
    return Translated(kRunningCounts)
        .arg(Translated(kFiles, CountForText(counts.Files)),
             Translated(testRun ? kToRename : kRenamed, CountForText(counts.Renamed)),
             Translated(kFailed, CountForText(counts.Failed)));
}

int CountForText(int64_t count)
{
    // Negative counts show as 0, and counts above INT_MAX show as INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace sonvira
