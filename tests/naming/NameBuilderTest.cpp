/*
 * Tests the fixed rename methods, BuildNameParts and the two cleaners. Each method is a caption
 * and a pattern of letters. 'A' and 'B' add directory levels from the artist and album, and 'a',
 * 'b', 'r' and 't' add artist, album, track and title pieces to the file name, joined by " - ".
 * The build tests go from a TID3v1Tag to a NameParts of a directory part and a name part; the
 * cleaner tests check each step of CleanDirectoryPart and CleanFileNamePart.
 */
#include "platform/Errors.h"
#include "naming/NameBuilder.h"

#include <gtest/gtest.h>

#include <climits>

namespace sonvira {
namespace {

using namespace std::string_literals;

// Checks the thirteen methods by index. The table, PatternForMethod and MethodMoves must agree,
// and a method moves files exactly when its pattern has a directory letter.
TEST(RenameMethods, CaptionsAndPatterns)
{
    struct Case {
        std::string_view caption;
        std::string_view pattern;
        std::string_view joinedDir; // for the artist X and the album Y
    };
    const Case cases[] = {
        {"Artist - Album - Track - Title", "abrt", ""},
        {"Artist - Album - Title", "abt", ""},
        {"Artist - Album - Title - Track", "abtr", ""},
        {"Album - Track - Artist - Title", "brat", ""},
        {"Artist - Title", "at", ""},
        {"Artist - Album - Track", "abr", ""},
        {"[Artist Directory] [Album Directory] Track - Title", "ABrt", "X\\Y\\"},
        {"[Artist Directory] [Album Directory] Artist - Track - Title", "ABart", "X\\Y\\"},
        {"[Artist Directory] Artist - Album - Track - Title", "Aabrt", "X\\"},
        {"[Artist Directory] Artist - Title", "Aat", "X\\"},
        {"[Album Directory] Artist - Track - Title", "Bart", "Y\\"},
        {"[Album Directory] Track - Artist - Title", "Brat", "Y\\"},
        {"[Artist Directory] [Album Directory] Artist - Album - Track - Title", "ABabrt", "X\\Y\\"},
    };
    ASSERT_EQ(RenameMethods.size(), std::size(cases));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RenameMethods[static_cast<size_t>(i)].Caption, cases[i].caption);
        EXPECT_EQ(RenameMethods[static_cast<size_t>(i)].Pattern, cases[i].pattern);
        EXPECT_EQ(PatternForMethod(i), cases[i].pattern);
        // JoinNamePieces with artist X and album Y shows the directory levels joined raw, each
        // followed by a backslash.
        EXPECT_EQ(JoinNamePieces(cases[i].pattern, "X", "Y", "Z", 1).DirPart, cases[i].joinedDir);
        EXPECT_EQ(MethodMoves(i), !cases[i].joinedDir.empty());
    }
}

// Each caption says what its pattern gives: the directory levels in brackets,
// then the pieces of the file name in their order.
TEST(RenameMethods, EachCaptionNamesWhatItsPatternGives)
{
    // Rebuilds each caption from its pattern: capitals add a bracketed level in order, lower-case
    // letters add pieces separated by " - ", and any other letter fails the test.
    for (const RenameMethod& method : RenameMethods) {
        std::string levels;
        std::string pieces;
        for (const char letter : method.Pattern) {
            switch (letter) {
            case 'A': levels += "[Artist Directory] "; break;
            case 'B': levels += "[Album Directory] "; break;
            case 'a': pieces += pieces.empty() ? "Artist" : " - Artist"; break;
            case 'b': pieces += pieces.empty() ? "Album" : " - Album"; break;
            case 'r': pieces += pieces.empty() ? "Track" : " - Track"; break;
            case 't': pieces += pieces.empty() ? "Title" : " - Title"; break;
            default: FAIL() << "unknown pattern letter " << letter;
            }
        }
        EXPECT_EQ(method.Caption, levels + pieces);
    }
}

TEST(RenameMethods, IndexOutsideTheTableFails)
{
    // -1 and 13 lie one step outside the thirteen methods; INT_MIN and INT_MAX test the extremes.
    for (const int index : {-1, 13, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        try {
            // An index outside the table throws an Exception with a fixed message.
            PatternForMethod(index);
            FAIL() << "no failure";
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), "No Rename Option for Selection");
        }
        // MethodMoves returns false for the same indexes rather than throwing.
        EXPECT_FALSE(MethodMoves(index));
    }
}

// Builds a tag with the four fields that the patterns read; every other field keeps its default.
TID3v1Tag Tag(const std::string& artist, const std::string& album, int32_t track, const std::string& title)
{
    TID3v1Tag tag;
    tag.Artist = artist;
    tag.Album = album;
    tag.Track = track;
    tag.Title = title;
    return tag;
}

TEST(BuildNameParts, PiecesSeparatorsAndCleaning)
{
    struct Case {
        const char* name;
        std::string_view pattern;
        TID3v1Tag tag;
        std::string dir;
        std::string file;
    };
    // Worked example for the blank title: "Foo" + " - " + "   " gives four blanks in a row, which
    // cleaning turns into two, leaving "Foo -  ". A track of 0, an empty album and a title reading
    // "T000" add no piece. Slashes become hyphens in the name but are removed in the directory,
    // and full stops survive only in the directory.
    const Case cases[] = {
        {"method 12", "ABabrt", Tag("The Lanterns", "Harbour Lights", 7, "Slow River"),
         "The Lanterns\\Harbour Lights", "The Lanterns - Harbour Lights - T007 - Slow River"},
        {"method 1 takes the album, not the track", "abt", Tag("X", "Y", 5, "Z"), "", "X - Y - Z"},
        {"track 0 and an empty album leave no piece", "abrt", Tag("A", "", 0, "S"), "", "A - S"},
        {"a title that reads T000 is dropped", "abrt", Tag("A", "", 3, "T000"), "", "A - T003"},
        {"an artist T000 is dropped from the name only", "Aat", Tag("T000", "", 0, "S"), "T000", "S"},
        {"blank title keeps its separator; four blanks become two", "at", Tag("Foo", "", 0, "   "), "",
         "Foo -  "},
        {"codes 233 and 220 vanish", "Aa", Tag("Caf\xE9 \xDC" "ber", "", 0, ""), "Caf ber", "Caf ber"},
        {"angle brackets and bar stay in the name", "t", Tag("", "", 0, "A<B|C>"), "", "A<B|C>"},
        {"question mark goes", "t", Tag("", "", 0, "What?"), "", "What"},
        {"slash: hyphen in the name, removed in the directory", "Aat", Tag("Rock/Pop", "", 0, "Rock/Pop"),
         "RockPop", "Rock-Pop - Rock-Pop"},
        {"full stops stay in the directory only", "Aa", Tag("A.B.C.", "", 0, ""), "A.B.C.", "ABC"},
        {"a backslash in the artist makes two levels", "Aat", Tag("Jazz\\Blue", "", 0, ""), "Jazz\\Blue",
         "Jazz-Blue"},
        {"artist .. gives no directory, and as a piece that cleaning empties no separator", "Aat",
         Tag("..", "", 0, "S"), "", "S"},
        {"album .. below an artist leaves the artist level", "AB", Tag("X", "..", 0, ""), "X", ""},
        {"an artist of removable characters gives no directory", "A", Tag(":", "", 0, ""), "", ""},
        {"album level before artist level", "BA", Tag("X", "Y", 0, ""), "Y\\X", ""},
        {"letters keep their case", "Aa", Tag("MiXeD", "", 0, ""), "MiXeD", "MiXeD"},
        {"other letters and characters add nothing", "xTR-\xE9" "a", Tag("X", "Y", 1, "Z"), "", "X"},
        {"empty pattern", "", Tag("X", "Y", 1, "Z"), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is built from its pattern, and both the directory and the name are compared.
        const NameParts parts = BuildNameParts(c.pattern, c.tag);
        EXPECT_EQ(parts.DirPart, c.dir);
        EXPECT_EQ(parts.NamePart, c.file);
    }
}

// Letters the merged tag cannot hold arrive as "?", which cleaning removes: a
// field of them is left out like a missing one, without its separator, and
// a name of nothing but blanks and separators is no name.
TEST(BuildNameParts, FieldsThatCleaningEmptiesLeaveNoHoles)
{
    struct Case {
        const char* name;
        std::string_view pattern;
        TID3v1Tag tag;
        std::string dir;
        std::string file;
    };
    // The question marks stand for letters that cleaning removes. In the first row only the track
    // survives, giving "T001" with no separators around it. In the "Art" row the 'r' and 't'
    // pieces give nothing but blanks, so there is no name even though the directory level stays.
    const Case cases[] = {
        {"Cyrillic artist and title, Greek album", "abrt", Tag("????", "???? ????", 1, "????"), "", "T001"},
        {"a piece that keeps a comma stays", "abrt", Tag("????", "", 2, "????, ????"), "", "T002 - , "},
        {"codes 133 to 255 alone", "at", Tag("\xE9\xE9 \xFC", "", 0, "S"), "", "S"},
        {"only full stops", "abt", Tag("A", "...", 0, "B"), "", "A - B"},
        {"a blank level and an emptied one go", "ABrt", Tag("???? ????", "??????", 3, "Song"), "", "T003 - Song"},
        {"an emptied artist level below which the album stays", "ABabrt", Tag("?????", "Live", 4, "?????"), "Live",
         "Live - T004"},
        {"an emptied title alone", "at", Tag("A", "", 0, "????"), "", "A"},
        {"nothing left: no name", "abrt", Tag("????", "????", 0, "????"), "", ""},
        {"blanks and separators alone: no name", "at", Tag("  ", "", 0, "   "), "", ""},
        {"nor with track 0 and a directory letter", "Art", Tag("X", "", 0, "   "), "X", ""},
        {"a slash makes a hyphen, which is a name", "at", Tag("????", "", 0, "/"), "", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NameParts parts = BuildNameParts(c.pattern, c.tag);
        EXPECT_EQ(parts.DirPart, c.dir);
        EXPECT_EQ(parts.NamePart, c.file);
    }
}

// A name whose pieces all keep something is the joined pieces cleaned as a
// whole, byte for byte, under every method.
TEST(BuildNameParts, NamesWithoutEmptiedPiecesAreJoinedThenCleaned)
{
    // Fourteen fields tried as both artist and title under every method: 196 pairs per method.
    // They include empty, blank, slash, code-page, control and dotted texts.
    const std::string fields[] = {"",      "A",   "The Lanterns", "  x  ", "a/b",    "Caf\xE9",  "\x80 \x84",
                                  "T000",  "x\\y", "..a",          "What?", "A  - B", "[Live] ", "\x01Z\x1F"};
    for (const RenameMethod& method : RenameMethods) {
        for (const std::string& artist : fields) {
            for (const std::string& title : fields) {
                SCOPED_TRACE(std::string(method.Pattern) + " [" + artist + "] [" + title + "]");
                // The album "Disc 1" and track 7 always keep their pieces, so only the artist and
                // title vary between cases.
                const NameParts joined = JoinNamePieces(method.Pattern, artist, "Disc 1", title, 7);
                EXPECT_EQ(BuildNameParts(method.Pattern, Tag(artist, "Disc 1", 7, title)).NamePart,
                          CleanFileNamePart(joined.NamePart));
            }
        }
    }
}

// The track piece is "T" followed by at least three digits, with any sign before the digits. For
// example, -5 gives "T-005", and 1234 is not cut.
TEST(BuildNameParts, TrackPiece)
{
    struct Case {
        int32_t track;
        std::string piece;
    };
    // Negative numbers keep the sign before at least three digits.
    const Case cases[] = {
        {1, "T001"},        {7, "T007"},    {12, "T012"},     {255, "T255"},
        {1234, "T1234"},    {-5, "T-005"},  {-1234, "T-1234"}, {INT_MAX, "T2147483647"},
        {INT_MIN, "T-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        // A pattern of "r" alone isolates the track piece.
        EXPECT_EQ(BuildNameParts("r", Tag("", "", c.track, "")).NamePart, c.piece);
    }
}

// With every field empty and track 0, no pattern yields a directory or a name.
TEST(BuildNameParts, EmptyTagGivesNoNameUnderEveryMethod)
{
    for (const auto& method : RenameMethods) {
        SCOPED_TRACE(method.Caption);
        const NameParts parts = BuildNameParts(method.Pattern, TID3v1Tag());
        EXPECT_EQ(parts.DirPart, "");
        EXPECT_EQ(parts.NamePart, "");
    }
}

// CleanDirectoryPart always drops the text's last character, which is the backslash in most rows.
// It removes the listed punctuation and control codes, collapses runs of backslashes and three
// blanks, drops empty, blank and dot-only levels, and turns bytes 128 and 130 to 132 into UTF-8
// while it removes 129 and 133 to 255.
TEST(CleanDirectoryPart, StepsInOrder)
{
    struct Case {
        const char* name;
        std::string text;
        std::string cleaned;
    };
    // "A\\BC" becomes "A\\B": the last character goes even when it is a letter.
    const Case cases[] = {
        {"removed characters", ":'\"*?/<>|X\\", "X"},
        {"three backslashes leave no empty level", "A\\\\\\B\\", "A\\B"},
        {"four backslashes leave no empty level", "A\\\\\\\\B\\", "A\\B"},
        {"a level of control codes goes", "A\\\x01\\B\\", "A\\B"},
        {"empty and blank levels go", "\\A\\ \\  \\B\\ \\", "A\\B"},
        {"a level of nothing but blanks", " \\", ""},
        {"three blanks become two", "A   B\\", "A  B"},
        {"blanks collapse after control codes go", "A \x01 B\\", "A B"},
        {"the last character goes", "AB\\", "AB"},
        {"the last character goes whatever it is", "A\\BC", "A\\B"},
        {"NUL removed", "A\0B\\"s, "AB"},
        {"codes 128, 130 to 132 stay as UTF-8; 129 and 133 to 255 go", "\x80\x81\x82\x83\x84\x85\xA0\xFF\\",
         "\xE2\x82\xAC\xE2\x80\x9A\xC6\x92\xE2\x80\x9E"},
        {"codes 1 to 31 go", "A\x01\x1F" "B\\", "AB"},
        {"full stop, brackets, hyphen stay", "[A-B] (c).\\", "[A-B] (c)."},
        {"dot levels with one backslash", ".\\X\\..\\Y\\.\\", "X\\Y"},
        {"only dot levels", "..\\.\\", ""},
        {"a level holding dots and more stays", "...\\.a\\", "...\\.a"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row's text is cleaned and compared with the expected result.
        EXPECT_EQ(CleanDirectoryPart(c.text), c.cleaned);
    }
}

// Unlike the directory cleaner, CleanFileNamePart keeps the last character and turns both slashes
// into hyphens. It also removes full stops and square brackets, and keeps angle brackets and the
// bar.
TEST(CleanFileNamePart, StepsInOrder)
{
    struct Case {
        const char* name;
        std::string text;
        std::string cleaned;
    };
    const Case cases[] = {
        {"backslash and slash become hyphens", "a\\b/c", "a-b-c"},
        {"removed characters", "x.\"'[]:*?y", "xy"},
        {"angle brackets and bar stay", "<a|b>", "<a|b>"},
        {"three blanks become two", "a   b", "a  b"},
        {"blanks collapse after control codes go", "a \x01 b", "a b"},
        {"only codes 32 to 132 stay, above 127 as UTF-8", "\x01" "A\x84\x85\xFF\x1F\x81\x80", "A\xE2\x80\x9E\xE2\x82\xAC"},
        {"NUL removed", "A\0B"s, "AB"},
        {"case kept, hyphen and brackets kept", "Ab-(C)", "Ab-(C)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row's text is cleaned and compared with the expected result.
        EXPECT_EQ(CleanFileNamePart(c.text), c.cleaned);
    }
}

} // namespace
} // namespace sonvira
