/*
 * Tests TNamePattern, which parses a pattern of literal text, fields in braces with "|" fallbacks
 * and ":" widths, optional groups in brackets and "/" between directory levels. Build then turns a
 * TFileFields into NameParts in two modes. The default mode cleans like the rename methods and
 * reads fields at the merged tag's width; the Unicode mode keeps UTF-8 within byte limits per
 * level and per name. Parse errors report a byte position that PatternColumn turns into a
 * character column. The tag fixtures are built from synthetic MP3 bytes through FieldsOfBytes.
 */
#include "naming/NamePattern.h"
#include "tests/naming/NameFixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace sonvira {
namespace {

using test::Bytes;
using test::Concat;

// The encoding byte passed to test::EncodedText for UTF-8 text in version 2.4 frames.
constexpr uint8_t kUtf8 = 3;

// 300 two-byte letters make 600 bytes, more than either a level or a name may keep.
const std::string kLongLetters = [] {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "\xC3\xA9"; // é
    return text;
}();

// The tag fixtures the patterns are tried on, by name.
std::map<std::string, TFileFields> Fixtures()
{
    const Bytes audio = test::MpegFrames(10);
    std::map<std::string, TFileFields> fixtures;
    fixtures["v23"] = test::FieldsOfBytes(
        Concat({test::Id3v2Tag({test::Id3v2TextFrame("TPE1", "Solo"), test::Id3v2TextFrame("TPE2", "Band"),
                                test::Id3v2TextFrame("TALB", "Record"), test::Id3v2TextFrame("TIT2", "Song"),
                                test::Id3v2TextFrame("TRCK", "3/12"), test::Id3v2TextFrame("TPOS", "1/1"),
                                test::Id3v2TextFrame("TYER", "2019")}),
                audio}));
    // The artist holds a slash and a colon, and the album and title hold letters outside ASCII,
    // which the two modes treat differently.
    fixtures["v24"] = test::FieldsOfBytes(
        Concat({test::Id3v2Tag({test::Id3v24Frame("TPE1", test::EncodedText("AC/DC: Live", kUtf8)),
                                test::Id3v24Frame("TALB", test::EncodedText("Stra\xC3\x9F" "e", kUtf8)),
                                test::Id3v24Frame("TIT2", test::EncodedText("\xD0\x96\xD1\x83k", kUtf8)),
                                test::Id3v24Frame("TRCK", test::EncodedText("7", kUtf8)),
                                test::Id3v24Frame("TPOS", test::EncodedText("2/2", kUtf8))},
                               0, 4),
                audio}));
    fixtures["v22"] = test::FieldsOfBytes(Concat({test::Id3v2Tag({test::Id3v22Frame("TT2", test::EncodedText("Old", 0)),
                                                                  test::Id3v22Frame("TP1", test::EncodedText("Singer", 0)),
                                                                  test::Id3v22Frame("TRK", test::EncodedText("1/1", 0))},
                                                                 0, 2),
                                                  audio}));
    // This fixture has only a trailer, with no album, so a pattern that shows an album finds it
    // empty.
    fixtures["v1"] = test::FieldsOfBytes(
        Concat({audio, test::Id3v1Trailer({.Title = "Caf\xE9", .Artist = "Trail", .Year = "1985", .Track = 4})}));
    fixtures["none"] = test::FieldsOfBytes(audio, "bare.mp3");
    fixtures["compilation"] = test::FieldsOfBytes(
        Concat({test::Id3v2Tag({test::Id3v2TextFrame("TPE1", "Guest"), test::Id3v2TextFrame("TCMP", "1"),
                                test::Id3v2TextFrame("TALB", "Hits"), test::Id3v2TextFrame("TIT2", "One"),
                                test::Id3v2TextFrame("TRCK", "12"), test::Id3v2TextFrame("TPOS", "1")}),
                audio}));
    fixtures["long"] = test::FieldsOfBytes(Concat(
        {test::Id3v2Tag({test::Id3v24Frame("TIT2", test::EncodedText(kLongLetters, kUtf8)),
                         test::Id3v24Frame("TPE1", test::EncodedText(kLongLetters, kUtf8))},
                        0, 4),
         audio}));
    return fixtures;
}

// A directory named for the album artist or, failing that, the artist; then an album level with an
// optional year prefix; then a file named by optional disc, two-digit track and title.
constexpr const char* kDeep = "{albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}";
// The first filled of compilation, album artist, artist or the quoted default names the directory.
constexpr const char* kSorted = "{compilation|albumartist|artist|\"Unknown Artist\"}/{track:2} {title}";

TEST(NamePattern, PatternsTimesTagsInBothModes)
{
    // A level keeps 127 two-byte letters (254 bytes), the file name 125, room
    // for ".mp3"; the default mode keeps none of these letters.
    std::string level;
    std::string name;
    for (int i = 0; i < 127; ++i)
        level += "\xC3\xA9";
    name = level.substr(0, 250);
    // Notable rows: on "v24" the default mode turns the slash into a hyphen and drops the colon
    // and non-ASCII letters, while the Unicode mode keeps the letters. The disc shows as "2-"
    // because there are two discs. Doubled braces and brackets are literal characters. On "none",
    // kDeep and kSorted give neither a directory nor a name, because the file name part gets no
    // field filled.
    const struct {
        const char* Pattern;
        const char* Fixture;
        const char* DirDefault;
        const char* NameDefault;
        const char* DirUnicode;
        const char* NameUnicode;
    } cases[] = {
        {"{track:2} - {title}", "v23", "", "03 - Song", "", "03 - Song"},
        {"{track:1}-{track:9}", "v23", "", "3-000000003", "", "3-000000003"},
        {kDeep, "v23", "Band\\2019 - Record", "03 Song", "Band\\2019 - Record", "03 Song"},
        {kDeep, "v24", "AC-DC Live\\Strae", "2-07 k", "AC-DC Live\\Stra\xC3\x9F" "e",
         "2-07 \xD0\x96\xD1\x83k"},
        {kDeep, "v22", "Singer", "01 Old", "Singer", "01 Old"},
        {kDeep, "v1", "Trail\\1985 -", "04 Caf", "Trail\\1985 -", "04 Caf\xC3\xA9"},
        {kDeep, "none", "", "", "", ""},
        {kSorted, "compilation", "Various Artists", "12 One", "Various Artists", "12 One"},
        {kSorted, "v1", "Trail", "04 Caf", "Trail", "04 Caf\xC3\xA9"},
        {kSorted, "none", "", "", "", ""},
        {"[{artist} - ]{title}", "v22", "", "Singer - Old", "", "Singer - Old"},
        {"[{artist} - ]{title|name}", "none", "", "bare", "", "bare"},
        {"[{disc}.]{track}[ of {tracks}] {title}", "v22", "", "1 of 1 Old", "", "1 of 1 Old"},
        {"[{disc}.]{track}[ of {tracks}] {title}", "v23", "", "3 of 12 Song", "", "3 of 12 Song"},
        {"{{{track}}} [[{year}]]", "v1", "", "{4} [1985]", "", "{4} [1985]"},
        // Literal text of three- and four-byte characters goes in as typed.
        {"\xE2\x82\xAC\xF0\x9F\x8E\xB5 {title}", "v23", "", "\xE2\x82\xAC\xF0\x9F\x8E\xB5 Song", "",
         "\xE2\x82\xAC\xF0\x9F\x8E\xB5 Song"},
        // A full stop alone is no name: after it ".mp3" would make a hidden one.
        {". ", "v23", "", "", "", ""},
    };
    // The fixtures are built once for the whole table; at() throws on a misspelled fixture name.
    const auto fixtures = Fixtures();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.Pattern) + " on " + row.Fixture);
        const TNamePattern pattern(row.Pattern);
        const TFileFields& fields = fixtures.at(row.Fixture);
        // Each row is built in both modes from the same parsed pattern.
        const NameParts plain = pattern.Build(fields, false);
        EXPECT_EQ(plain.DirPart, row.DirDefault);
        EXPECT_EQ(plain.NamePart, row.NameDefault);
        const NameParts unicode = pattern.Build(fields, true);
        EXPECT_EQ(unicode.DirPart, row.DirUnicode);
        EXPECT_EQ(unicode.NamePart, row.NameUnicode);
    }
    // The default mode drops every one of these letters, so both the level and the name come out
    // empty.
    const NameParts longPlain = TNamePattern("{artist}/{title}").Build(fixtures.at("long"), false);
    EXPECT_EQ(longPlain.DirPart, "");
    EXPECT_EQ(longPlain.NamePart, "");
    // The Unicode mode cuts the level to 254 bytes and the name to 250 bytes, in whole letters.
    const NameParts longUnicode = TNamePattern("{artist}/{title}").Build(fixtures.at("long"), true);
    EXPECT_EQ(longUnicode.DirPart, level);
    EXPECT_EQ(longUnicode.NamePart, name);
}

// Each error carries the byte offset of its cause. For example, "{artist|titel}" points at 8,
// where the second name starts; "{title}}" points at 7, the stray brace; and the invalid UTF-8 in
// the last row is reported at 2, just after the valid two-byte letter.
TEST(NamePattern, ParseErrorsWithTheirPositions)
{
    const struct {
        const char* Pattern;
        const char* Message;
        size_t Position;
    } cases[] = {
        {"", "The pattern is empty", 0},
        {"{artst}", "Unknown field \"artst\"", 1},
        {"{artist|titel}", "Unknown field \"titel\"", 8},
        {"{zz}", "Unknown field \"zz\"", 1},
        {"ab{title", "The \"{\" is never closed", 2},
        {"{artist|", "The \"{\" is never closed", 0},
        {"{\"x\"", "The \"{\" is never closed", 0},
        {"x[{title} - ", "The \"[\" is never closed", 1},
        {"{title}}", "A \"}\" closes no field (write \"}}\" for the character)", 7},
        {"{title}]", "A \"]\" closes no group (write \"]]\" for the character)", 7},
        {"{title}: x", "The character \":\" cannot be part of a name", 7},
        {"a\\b{title}", "The character \"\\\" cannot be part of a name", 1},
        {"{title}?", "The character \"?\" cannot be part of a name", 7},
        {"{artist|\"A/B\"}", "The character \"/\" cannot be part of a quoted text", 10},
        {"{artist|\"x\"|title}", "A quoted text must end the field", 11},
        {"{artist|}", "A field name is missing", 8},
        {"{title:x}", "A width is a number from 1 to 9", 7},
        {"{track:0}", "A width is a number from 1 to 9", 7},
        {"{track:10}", "A width is a number from 1 to 9", 7},
        {"{title:2}", "Only a number field takes a width", 1},
        {"/{title}", "The pattern cannot start with \"/\"", 0},
        {"{artist}//{title}", "A directory level between two \"/\" is empty", 9},
        {"{artist}/", "The pattern must end with a file name after the last \"/\"", 9},
        {"../{title}", "A directory level cannot be \".\" or \"..\"", 0},
        {"{artist}/./{title}", "A directory level cannot be \".\" or \"..\"", 9},
        {".[.]/{title}", "A directory level cannot be \".\" or \"..\"", 0},
        {"a\tb", "A control character cannot be part of a name", 1},
        {"{title} \xC3", "The pattern is not valid UTF-8 text", 8},
        {"a\x80{title}", "The pattern is not valid UTF-8 text", 1},
        {"\xC3\xA9\xED\xA0\x80", "The pattern is not valid UTF-8 text", 2},
    };
    // The message and position of the error a pattern gives.
    const auto errorOf = [](std::string_view text) -> std::pair<std::string, size_t> {
        // Parsing happens in the constructor; a pattern that parses gives "no error", which fails
        // the message check.
        try {
            TNamePattern pattern(text);
        } catch (const EPatternError& error) {
            return {error.what(), error.Position};
        }
        return {"no error", 0};
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Pattern);
        const auto [message, position] = errorOf(row.Pattern);
        EXPECT_EQ(message, row.Message);
        EXPECT_EQ(position, row.Position);
    }
    // Only the pattern's own bytes are read, whatever follows them in memory.
    const struct {
        std::string_view Pattern;
        const char* Message;
    } views[] = {
        {std::string_view("{title}]]").substr(0, 8), "A \"]\" closes no group (write \"]]\" for the character)"},
        {std::string_view("x{\"a\"}").substr(0, 2), "The \"{\" is never closed"},
        {std::string_view("{track:2}").substr(0, 6), "The \"{\" is never closed"},
    };
    for (const auto& row : views) {
        SCOPED_TRACE(row.Pattern);
        EXPECT_EQ(errorOf(row.Pattern).first, row.Message);
    }
}

// A level that holds a field may start with full stops: the field fills it.
TEST(NamePattern, DottedLevelsWithAFieldParse)
{
    // "..Band" is kept because the level holds a field, while ".[.]" with no field is rejected as
    // a dot level.
    TFileFields fields;
    fields.Artist = "Band";
    fields.Title = "Song";
    const NameParts parts = TNamePattern("..{artist}/{title}").Build(fields, false);
    EXPECT_EQ(parts.DirPart, "..Band");
    EXPECT_EQ(parts.NamePart, "Song");
}

// A field before the last "/" is cleaned as a directory level, after it as a
// file name, by the rules of each mode.
TEST(NamePattern, FieldsAreCleanedForWhereTheyStand)
{
    // The directory level drops the apostrophe and angle brackets but keeps the full stop and
    // square brackets. The default name drops the apostrophe, full stop and square brackets but
    // keeps angle brackets. The Unicode name keeps the apostrophe, full stop and brackets but
    // drops the angle brackets.
    TFileFields fields;
    fields.Artist = fields.Title = "It's <1.0> [Live]";
    const TNamePattern pattern("{artist}/{title}");
    const NameParts plain = pattern.Build(fields, false);
    EXPECT_EQ(plain.DirPart, "Its 1.0 [Live]");
    EXPECT_EQ(plain.NamePart, "Its <10> Live");
    const NameParts unicode = pattern.Build(fields, true);
    EXPECT_EQ(unicode.DirPart, "Its 1.0 [Live]");
    EXPECT_EQ(unicode.NamePart, "It's 1.0 [Live]");
    // A name of literal text alone is the same for every file.
    const NameParts literal = TNamePattern("{artist}/Cover").Build(fields, false);
    EXPECT_EQ(literal.DirPart, "Its 1.0 [Live]");
    EXPECT_EQ(literal.NamePart, "Cover");
}

// A file name needs a field of its own that a file fills: literal text, a
// directory's fields or a quoted default alone make none.
TEST(NamePattern, AFileNameNeedsAFilledFieldOfItsOwn)
{
    // An empty title empties "Song {title}" despite its literal text. A quoted default alone gives
    // no name, but beside a filled artist it shows, and a filled field ignores its default.
    TFileFields fields;
    fields.Artist = "Band";
    const struct {
        const char* Pattern;
        const char* Name;
    } cases[] = {
        {"{artist}/Song {title}", ""},
        {"{title|\"Untitled\"}", ""},
        {"{title|\"Untitled\"} {artist}", "Untitled Band"},
        {"{artist|\"Nobody\"}", "Band"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Pattern);
        EXPECT_EQ(TNamePattern(row.Pattern).Build(fields, false).NamePart, row.Name);
    }
}

// An error's column counts characters: the bytes that continue one count for none.
TEST(NamePattern, ColumnsCountCharacters)
{
    // Position 3 in "éxy" points at "y" and position 4 at the end; since "é" is two bytes, their
    // columns are 2 and 3. Position 5 past "ab" gives column 2, the end of the text.
    const struct {
        const char* Pattern;
        size_t Position;
        size_t Column;
    } cases[] = {
        {"abc", 2, 2}, {"\xC3\xA9xy", 3, 2}, {"\xC3\xA9xy", 4, 3}, {"ab", 5, 2}, {"", 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.Pattern) + " at " + std::to_string(row.Position));
        EXPECT_EQ(PatternColumn(row.Pattern, row.Position), row.Column);
    }
}

// The length reads as minutes and seconds in a name of either mode; a file
// whose length is unknown leaves its group out.
TEST(NamePattern, LengthIsMinutesAndSecondsInBothModes)
{
    // Seconds show as whole minutes and two-digit seconds with no hours: 3725 gives 62m05s. A
    // length of 0 counts as unknown.
    const struct {
        int32_t Seconds;
        const char* Name;
    } cases[] = {{192, "Song (3m12s)"}, {65, "Song (1m05s)"}, {3725, "Song (62m05s)"}, {59, "Song (0m59s)"}, {70, "Song (1m10s)"},
                 {0, "Song"}};
    const TNamePattern pattern("{title}[ ({length})]");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Seconds);
        TFileFields fields;
        fields.Title = "Song";
        fields.Length = row.Seconds;
        EXPECT_EQ(pattern.Build(fields, false).NamePart, row.Name);
        EXPECT_EQ(pattern.Build(fields, true).NamePart, row.Name);
    }
}

// In a group, the disc of a single disc and the track of a single track count
// as empty; outside one they show.
TEST(NamePattern, SetsOfOneLeaveTheirGroupOut)
{
    // A disc of 1 with no total, or 1 of 1, drops its group, as does track 1 of 1. Disc 2, disc 1
    // of 3 and track 1 with no total still show.
    const struct {
        int32_t Disc, Discs, Track, Tracks;
        const char* Name;
    } cases[] = {
        {1, 0, 5, 0, "5 Song"},       {2, 0, 5, 0, "2-5 Song"},   {1, 3, 5, 9, "1-5 Song"},
        {1, 1, 5, 9, "5 Song"},       {0, 0, 1, 1, "Song"},       {0, 0, 1, 0, "1 Song"},
    };
    const TNamePattern grouped("[{disc}-][{track} ]{title}");
    const TNamePattern plain("{disc}-{track} {title}");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        TFileFields fields;
        fields.Title = "Song";
        fields.Disc = row.Disc;
        fields.Discs = row.Discs;
        fields.Track = row.Track;
        fields.Tracks = row.Tracks;
        EXPECT_EQ(grouped.Build(fields, false).NamePart, row.Name);
    }
    // Outside a group, the same sets of one still show.
    TFileFields single;
    single.Title = "Song";
    single.Disc = single.Discs = single.Track = single.Tracks = 1;
    EXPECT_EQ(plain.Build(single, false).NamePart, "1-1 Song");
}

TEST(NamePattern, LevelsAndNamesStayWithinTheirLimits)
{
    const TFileFields fields = Fixtures().at("long");
    // The artist fills a level of 254 bytes; the artist and title together are cut to a 250-byte
    // name.
    const NameParts parts = TNamePattern("{artist}/{artist} {title}").Build(fields, true);
    EXPECT_EQ(parts.DirPart.size(), 254u); // 127 letters of two bytes
    EXPECT_EQ(parts.NamePart.size(), 250u);
    // The default mode reads a field as the merged tag holds it, 30 characters.
    TFileFields wide;
    wide.Title = std::string(40, 'x');
    // The default mode cuts the 40-character title to 30; the Unicode mode keeps it whole.
    EXPECT_EQ(TNamePattern("{title}").Build(wide, false).NamePart, std::string(30, 'x'));
    EXPECT_EQ(TNamePattern("{title}").Build(wide, true).NamePart, wide.Title);
    // A pattern moves files only when it has a directory level before a "/".
    EXPECT_TRUE(TNamePattern("{artist}").Moves() == false);
    EXPECT_TRUE(TNamePattern("{artist}/{title}").Moves());
}

} // namespace
} // namespace sonvira
