/*
 * Scores the names of one test-mode run. MeasureNames drives TRenameRun through a
 * RecordingRunView, then checks every directory level and the file name of each row with a built
 * name through CheckName. Where the file's Unicode texts hold an artist and a title, it asks
 * whether the NFC letters and digits of each appear as one unbroken run within those of the new
 * name. IsValidUtf8 and LettersAndDigits both walk text with utf8proc_iterate.
 */
#include "bench/NameFigures.h"

#include "renamer/RenameRun.h"
#include "naming/UnicodeCleaner.h"
#include "naming/UnicodeNames.h"
#include "tests/renamer/RecordingRunView.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace sonvira::bench {

namespace {

// The name cell holds no extension, so its byte count is checked with these four bytes added.
constexpr std::string_view kNewExtension = ".mp3";

const utf8proc_uint8_t* Data(std::string_view text) { return reinterpret_cast<const utf8proc_uint8_t*>(text.data()); }

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(Data(text), static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
        // A negative length marks an invalid sequence, and the first one ends the check.
        if (length <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(length));
    }
    return true;
}

// The letters and digits of a text in NFC, in order, as code points.
std::u32string LettersAndDigits(std::string_view text)
{
    utf8proc_uint8_t* nfc = nullptr;
    // STABLE with COMPOSE yields NFC in a buffer that utf8proc allocates, which owner frees. A
    // negative length, meaning an error, leaves the loop unrun and the result empty.
    const utf8proc_ssize_t length = utf8proc_map(Data(text), static_cast<utf8proc_ssize_t>(text.size()), &nfc,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(nfc, &std::free);
    std::u32string kept;
    for (utf8proc_ssize_t at = 0; at < length;) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t step = utf8proc_iterate(nfc + at, length - at, &codePoint);
        if (step <= 0)
            break;
        at += step;
        // Only letters and decimal digits stay: "AC/DC" gives "ACDC", and blanks, punctuation and
        // combining marks are dropped.
        switch (utf8proc_category(codePoint)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND:
            kept += static_cast<char32_t>(codePoint);
            break;
        default:
            break;
        }
    }
    return kept;
}

// Counts what is wrong with one directory level or file name.
void CheckName(NameFigures& figures, std::string_view name, size_t bytes)
{
    figures.InvalidUtf8 += !IsValidUtf8(name);
    figures.TooLong += bytes > kMaxNameBytes;
    figures.BadEnding += !name.empty() && (name.back() == ' ' || name.back() == '.');
}

} // namespace

NameFigures MeasureNames(const std::string& root, bool keepAllLetters)
{
    test::RecordingRunView view;
    view.Directory = root;
    view.KeepAllLetters = keepAllLetters;
    TRenameRun(view).Button1Click();

    NameFigures figures;
    for (const auto& row : view.Rows) {
        if (row.Kind != RowKind::Built)
            continue;
        ++figures.Files;
        const std::string newLoc = row.Cells[2].value_or("");
        const std::string newName = row.Cells[3].value_or("");
        size_t start = 0;
        // Splits the location on backslashes: "A\B\C" checks A and B here and C below, and an
        // empty location checks no level.
        for (size_t end; (end = newLoc.find('\\', start)) != std::string::npos; start = end + 1)
            CheckName(figures, std::string_view(newLoc).substr(start, end - start), end - start);
        if (!newLoc.empty())
            CheckName(figures, std::string_view(newLoc).substr(start), newLoc.size() - start);
        CheckName(figures, newName, newName.size() + kNewExtension.size());

        TAudioInfo analyser;
        analyser.LoadFromFile(row.Cells[0].value_or("") + row.Cells[1].value_or(""));
        const TUnicodeTexts texts = UnicodeTextsOf(analyser);
        if (texts.Artist.empty() || texts.Title.empty())
            continue;
        ++figures.WithArtistAndTitle;
        const std::u32string artist = LettersAndDigits(texts.Artist);
        const std::u32string title = LettersAndDigits(texts.Title);
        const std::u32string name = LettersAndDigits(newName);
        // Each whole run must be found: artist "Ça va!" gives "Çava", which the letters of "Ça va!
        // - Été" ("ÇavaÉté") contain. A single letter changed or dropped fails the match.
        figures.KeepingEveryLetter += name.find(artist) != std::u32string::npos && name.find(title) != std::u32string::npos;
    }
    return figures;
}

} // namespace sonvira::bench
