/*
 * Checks how TerminalText makes raw bytes fit to print and how DisplayColumns and LastColumns
 * measure and trim text by terminal columns rather than by bytes. Well-formed UTF-8 comes through
 * unchanged. Control characters and malformed bytes are either marked with a question mark or
 * written as backslash-x hex escapes.
 */
#include "cli/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace sonvira::cli {
namespace {

TEST(TerminalText, ShowsValidTextAndMarksControlsAndInvalidBytes)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Marked; // Unshown::QuestionMark
        std::string Escaped; // Unshown::HexEscape
    };
    // A well-formed C1 control gets one mark for its two bytes but is escaped byte by byte,
    // whereas each byte of a cut-short or encoded-surrogate sequence gets its own mark; the
    // embedded zero needs the length-taking string constructor to stay in the input.
    const Case cases[] = {
        {"ASCII", "Art - Song", "Art - Song", "Art - Song"},
        {"UTF-8 letters", "Caf\xC3\xA9 \xD0\x96 \xE6\x97\xA5", "Caf\xC3\xA9 \xD0\x96 \xE6\x97\xA5",
         "Caf\xC3\xA9 \xD0\x96 \xE6\x97\xA5"},
        {"C0 controls and DEL", std::string("a\0\n\x1B\x7F", 5), "a????", "a\\x00\\x0A\\x1B\\x7F"},
        {"a C1 control as UTF-8", "a\xC2\x9B" "b", "a?b", "a\\xC2\\x9Bb"},
        {"a Windows-1252 letter", "Caf\xE9", "Caf?", "Caf\\xE9"},
        {"a sequence cut short", "\xE6\x97" "A", "??A", "\\xE6\\x97A"},
        {"an encoded surrogate", "\xED\xA0\x80", "???", "\\xED\\xA0\\x80"},
    };
    for (const Case& c : cases) {
        // Labels each failure with its case name, since all rows share the same two checks.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TerminalText(c.Bytes, Unshown::QuestionMark), c.Marked);
        EXPECT_EQ(TerminalText(c.Bytes, Unshown::HexEscape), c.Escaped);
    }
}

TEST(TerminalText, CountsTheColumnsATerminalGivesTheText)
{
    EXPECT_EQ(DisplayColumns("Song"), 4u);
    EXPECT_EQ(DisplayColumns("Caf\xC3\xA9"), 4u);     // one column for two bytes
    EXPECT_EQ(DisplayColumns("Cafe\xCC\x81"), 4u);    // a combining mark takes none
    EXPECT_EQ(DisplayColumns("\xE6\x97\xA5\xE6\x9C\xAC"), 4u); // wide characters take two
    EXPECT_EQ(DisplayColumns("\xF0\x9F\x8E\xB5"), 2u);

    // The end that fits never starts inside a character or half a wide one.
    EXPECT_EQ(LastColumns("abc\xE6\x97\xA5\xE6\x9C\xAC", 5), "c\xE6\x97\xA5\xE6\x9C\xAC");
    // With 3 columns the last wide character takes 2 and the one before would make 4, so only the
    // last is kept rather than half of the one before.
    EXPECT_EQ(LastColumns("abc\xE6\x97\xA5\xE6\x9C\xAC", 3), "\xE6\x9C\xAC");
    // With 2 columns the two-byte letter takes 1 and "f" the other, so the letter's bytes come out
    // whole.
    EXPECT_EQ(LastColumns("Caf\xC3\xA9", 2), "f\xC3\xA9");
    EXPECT_EQ(LastColumns("Song", 10), "Song");
}

} // namespace
} // namespace sonvira::cli
