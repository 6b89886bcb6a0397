/*
 * Checks the ID3 text decoders, the Windows-1252 table and its conversions, and the UTF-8 prefix
 * and character-length helpers against tables of byte strings. Each decoding case is run through
 * both DecodeId3Text and DecodeId3TextToWindows1252, so the two must agree on where the first
 * value ends, on which marks are dropped and on how bad input is replaced. The Windows-1252 output
 * shows "?" wherever the UTF-8 output has a character outside that code page or a replacement
 * character.
 */
#include "tags/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace sonvira {
namespace {

using namespace std::string_literals;

// One decoding case: an ID3 encoding byte, the text after it, and the expected result of each
// decoder.
struct DecodeCase {
    // Streamed after a failed expectation, so the failing row can be found.
    const char* What;
    uint8_t Encoding;
    std::string Text;    // the bytes after the encoding byte
    std::string Utf8;    // DecodeId3Text
    std::string CodePage; // DecodeId3TextToWindows1252
};

// The names of the malformed cases list the promised behaviour: input that is short, odd in
// length, unpaired or ill-formed still yields a text, with replacements where needed.
TEST(TextEncodingTest, DecodesTheFirstValueOfEachId3Encoding)
{
    const DecodeCase cases[] = {
        {"single bytes as stored", 0, "Caf\xE9 \x80\x85", "Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\xA6", "Caf\xE9 \x80\x85"},
        {"single bytes end at a zero byte", 0, "One\0Two"s, "One", "One"},
        {"undefined code-page byte kept", 0, "a\x81", "a\xC2\x81", "a\x81"},
        {"UTF-16 little-endian mark", 1, "\xFF\xFE" "D\0r\0.\0 \0\xE9\0"s, "Dr. \xC3\xA9", "Dr. \xE9"},
        {"UTF-16 big-endian mark", 1, "\xFE\xFF\0D\0r"s, "Dr", "Dr"},
        {"UTF-16 without mark is little-endian", 1, "D\0r\0"s, "Dr", "Dr"},
        {"UTF-16 with its mark twice", 1, "\xFF\xFE\xFF\xFE" "A\0"s, "A", "A"},
        {"UTF-16 first value only", 1, "\xFF\xFE" "A\0\0\0\xFF\xFE" "B\0"s, "A", "A"},
        {"UTF-16 zero unit must be aligned", 1, "\xFF\xFE" "\0A\0B"s, "\xE4\x84\x80\xE4\x88\x80", "??"},
        {"UTF-16BE", 2, "\0S\x20\xAC"s, "S\xE2\x82\xAC", "S\x80"},
        {"UTF-16BE with a mark drops it", 2, "\xFE\xFF\0S"s, "S", "S"},
        {"UTF-8", 3, "K\xC3\xB6ln \xE2\x80\x93 \xE6\x97\xA5", "K\xC3\xB6ln \xE2\x80\x93 \xE6\x97\xA5", "K\xF6ln \x96 ?"},
        {"UTF-8 mark dropped, first value only", 3, "\xEF\xBB\xBFTi\0tle"s, "Ti", "Ti"},
        {"code point above U+FFFF", 1, "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", "?"},
        // The first and last code points of each UTF-8 length and each UTF-16 range.
        {"U+0080 from UTF-16", 2, "\0\x80"s, "\xC2\x80", "?"},
        {"U+07FF", 3, "\xDF\xBF", "\xDF\xBF", "?"},
        {"U+0800", 3, "\xE0\xA0\x80", "\xE0\xA0\x80", "?"},
        {"U+10000 from a UTF-16 pair", 2, "\xD8\x00\xDC\x00"s, "\xF0\x90\x80\x80", "?"},
        {"U+10FFFF", 3, "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", "?"},
        {"U+E000 from UTF-16", 2, "\xE0\x00"s, "\xEE\x80\x80", "?"},
        {"unknown encoding read as single bytes", 7, "x\xE9\0y"s, "x\xC3\xA9", "x\xE9"},
        // Bad input: each gives a text, never a read past the end.
        {"empty", 1, "", "", ""},
        {"mark alone", 1, "\xFF\xFE", "", ""},
        {"odd length drops the lone byte", 1, "\xFF\xFE" "A\0B"s, "A", "A"},
        {"one byte only", 2, "A", "", ""},
        {"unpaired high surrogate", 2, "\xD8\x00\0A"s, "\xEF\xBF\xBD" "A", "?A"},
        {"unpaired low surrogate", 2, "\xDC\x00"s, "\xEF\xBF\xBD", "?"},
        {"high surrogate at the end", 2, "\0A\xD8\x00"s, "A\xEF\xBF\xBD", "A?"},
        {"high surrogate before U+E000", 2, "\xD8\x00\xE0\x00"s, "\xEF\xBF\xBD\xEE\x80\x80", "??"},
        {"two low surrogates", 2, "\xDC\x00\xDC\x00"s, "\xEF\xBF\xBD\xEF\xBF\xBD", "??"},
        {"overlong UTF-8", 3, "\xC0\xAF" "A", "\xEF\xBF\xBD\xEF\xBF\xBD" "A", "??A"},
        {"truncated UTF-8 is one replacement", 3, "A\xE2\x82", "A\xEF\xBF\xBD", "A?"},
        {"UTF-8 surrogate", 3, "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "???"},
        {"UTF-8 above U+10FFFF", 3, "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "????"},
        {"overlong four-byte UTF-8", 3, "\xF0\x8F\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "????"},
    };
    // Both decoders are run on the same bytes. One decoder agreeing with its expectation while the
    // other does not means their handling has diverged.
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(DecodeId3Text(c.Encoding, c.Text), c.Utf8) << c.What;
        // Every replacement character becomes one "?". The three-byte UTF-8 surrogate gives three
        // of each, and the truncated sequence only one.
        EXPECT_EQ(DecodeId3TextToWindows1252(c.Encoding, c.Text), c.CodePage) << c.What;
    }
}

// Every byte maps to a code point and back again, including the undefined code-page bytes, which
// the decoding cases keep as they are.
TEST(TextEncodingTest, CodePageTableRoundTripsEveryByte)
{
    EXPECT_EQ(kWindows1252[0x80], U'\u20AC');
    EXPECT_EQ(kWindows1252[0x9F], U'\u0178');
    EXPECT_EQ(kWindows1252[0xE9], U'\u00E9');
    // A loss-free reverse lookup needs each of the 256 table entries to map back to its own index.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(CodePointToWindows1252(kWindows1252[static_cast<size_t>(byte)]), byte) << byte;
    EXPECT_EQ(CodePointToWindows1252(U'\u0100'), -1);
    // U+0080 is not in the page, because byte 0x80 already stands for the euro sign, so the
    // reverse lookup must not fall back to the byte value.
    EXPECT_EQ(CodePointToWindows1252(U'\u0080'), -1); // 0x80 is the euro sign
    EXPECT_EQ(CodePointToWindows1252(kReplacementCharacter), -1);

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // All 256 bytes go to UTF-8 and back unchanged, which is how undefined bytes survive a round
    // trip.
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(everyByte)), everyByte);
    // Code points outside the page and the invalid byte 0xFF each come out as one "?".
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x82\xAC \xC5\x81\xC3\xB3" "d\xC5\xBA \xFF"), "\x80 ?\xF3" "d? ?");
}

// The decoder gets a std::string_view, so it must stop at the view's size and not at the end of
// the underlying string.
TEST(TextEncodingTest, UTF16IsReadOnlyWithinTheText)
{
    // The text is a view into a longer body: the units after its end are no
    // part of it, not even to complete a pair.
    const std::string body = "\0A\xD8\x3D\xDE\x00\0B"s;
    // The view ends on a high surrogate. Its low surrogate lies in the body just past the view, so
    // the result is "A" and one replacement.
    EXPECT_EQ(DecodeId3Text(2, std::string_view(body).substr(0, 4)), "A\xEF\xBF\xBD");
    // Two bytes give just one unit, and no surrogate is seen at all.
    EXPECT_EQ(DecodeId3Text(2, std::string_view(body).substr(0, 2)), "A");
}

// Utf8Prefix returns at most limit bytes and backs up to the start of any character the limit
// would split.
TEST(TextEncodingTest, Utf8PrefixNeverEndsInsideACharacter)
{
    const std::string text = "ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // a b é € U+1F600
    // For example, a limit of 3 falls inside the two-byte character at offsets 2 to 3 and gives 2.
    // A limit of 12 exceeds the 11 bytes and gives all of them.
    const size_t expected[] = {0, 1, 2, 2, 4, 4, 4, 7, 7, 7, 7, 11, 11};
    for (size_t limit = 0; limit < std::size(expected); ++limit)
        EXPECT_EQ(Utf8Prefix(text, limit).size(), expected[limit]) << limit;
    // No limit: the text whole, and nothing read past it.
    EXPECT_EQ(Utf8Prefix(text, std::string_view::npos), text);
    // Bytes that are no UTF-8 are cut anywhere.
    EXPECT_EQ(Utf8Prefix("a\xE9\xE9\xE9", 3), "a\xE9\xE9");
    // 0xE2 starts a sequence that is incomplete here. It is kept because only valid characters are
    // protected from being split.
    EXPECT_EQ(Utf8Prefix("a\xE2\x82", 2), "a\xE2");
}

// A length of 0 means there is no complete, valid character at the start: empty text, a truncated
// sequence, or a byte that cannot begin one.
TEST(TextEncodingTest, Utf8CharacterLengthOfTheFirstCharacter)
{
    const struct {
        std::string_view text;
        size_t length;
    } cases[] = {
        {"", 0}, {"Ab", 1}, {"\xC3\xA9", 2}, {"\xE2\x82\xAC!", 3}, {"\xF0\x9F\x98\x80", 4},
        {"\xC3", 0}, {"\xE2\x82", 0}, {"\xFF", 0}, {"\x80", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8CharacterLength(c.text), c.length) << ::testing::PrintToString(c.text);
}

} // namespace
} // namespace sonvira
