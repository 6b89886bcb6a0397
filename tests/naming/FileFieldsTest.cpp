/*
 * Runs synthetic MP3 bytes through the test fixtures, which load them into TAudioInfo and map them
 * with FileFieldsOf, and checks the TFileFields that come out. The bytes are ID3v2 tags of
 * versions 2.2, 2.3 and 2.4, ID3v1 trailers and MPEG frames. The tests cover how each frame maps
 * to a field, how "n/m" texts split into a number and a total, and the rule that tag frames win
 * over the trailer. They also drive FileFieldsOfTexts with named texts and decode genre texts
 * through GenreText.
 */
#include "naming/Genres.h"
#include "tests/naming/NameFixtures.h"

#include <gtest/gtest.h>

namespace sonvira {
namespace {

using test::Bytes;
using test::Concat;

// Encoding bytes handed to test::EncodedText for version 2.4 frames; the version 2.2 frames below
// pass 0 for single-byte text.
constexpr uint8_t kUtf8 = 3;
constexpr uint8_t kUtf16 = 1;

// Each of the nine version 2.3 frames fills one field, and the TRCK and TPOS texts "3/12" and
// "2/2" each give a number and a total.
TEST(FileFields, VersionThreeFramesWithTheirTotals)
{
    // The ten MPEG frames after the tag give the audio data that BitRate is read from; the tag
    // alone has none.
    const TFileFields fields = test::FieldsOfBytes(Concat(
        {test::Id3v2Tag({test::Id3v2TextFrame("TPE1", "Solo"), test::Id3v2TextFrame("TPE2", "Band"),
                         test::Id3v2TextFrame("TALB", "Record"), test::Id3v2TextFrame("TIT2", "Song"),
                         test::Id3v2TextFrame("TRCK", "3/12"), test::Id3v2TextFrame("TPOS", "2/2"),
                         test::Id3v2TextFrame("TYER", "2019"), test::Id3v2TextFrame("TCON", "(17)"),
                         test::Id3v2TextFrame("TCOM", "Writer")}),
         test::MpegFrames(10)}));
    EXPECT_EQ(fields.Artist, "Solo");
    EXPECT_EQ(fields.AlbumArtist, "Band");
    EXPECT_EQ(fields.Album, "Record");
    EXPECT_EQ(fields.Title, "Song");
    // "3/12" splits at the slash: the number goes to Track, the total to Tracks.
    EXPECT_EQ(fields.Track, 3);
    EXPECT_EQ(fields.Tracks, 12);
    EXPECT_EQ(fields.Disc, 2);
    EXPECT_EQ(fields.Discs, 2);
    EXPECT_EQ(fields.Year, "2019");
    // The genre frame holds a number in brackets, which is looked up by number, the same way
    // GenreText does below.
    EXPECT_EQ(fields.Genre, "Rock");
    EXPECT_EQ(fields.Composer, "Writer");
    // No TCMP frame is present, so Compilation keeps its default.
    EXPECT_FALSE(fields.Compilation);
    // The name comes from the fixture's default entry name "orig name.mp3" with its extension cut
    // off.
    EXPECT_EQ(fields.Name, "orig name");
    // A name that is no UTF-8 becomes text all the same.
    EXPECT_EQ(test::FieldsOfBytes(test::MpegFrames(3), "caf\xE9.v2.mp3").Name, "caf\xEF\xBF\xBD.v2");
    // The bit rate comes from the MPEG frames that test::MpegFrames writes, not from any tag.
    EXPECT_EQ(fields.BitRate, 128);
}

// Version 2.4 frames carry their own encoding byte. A 40-character title in the second encoding
// comes back whole, the date frame TDRC gives its year alone, and TCMP "1" sets Compilation.
TEST(FileFields, VersionFourTextsAreDecodedAtFullLength)
{
    // 40 characters, more than the 30 a trailer-sized field holds, so any cut to that width would
    // show.
    const std::string longTitle(40, 'x');
    const TFileFields fields = test::FieldsOfBytes(Concat(
        {test::Id3v2Tag({test::Id3v24Frame("TPE1", test::EncodedText("Bj\xC3\xB6rk", kUtf8)),
                         test::Id3v24Frame("TIT2", test::EncodedText(longTitle, kUtf16)),
                         test::Id3v24Frame("TDRC", test::EncodedText("2001-05-02", kUtf8)),
                         test::Id3v24Frame("TCMP", test::EncodedText("1", kUtf8))},
                        0, 4),
         test::MpegFrames(10)}));
    EXPECT_EQ(fields.Artist, "Bj\xC3\xB6rk");
    EXPECT_EQ(fields.Title, longTitle);
    // Of "2001-05-02" only the leading four-digit year is kept.
    EXPECT_EQ(fields.Year, "2001");
    EXPECT_TRUE(fields.Compilation);
}

// Version 2.2 tags use three-letter frame identifiers. A second file then shows that fields are
// taken from the ID3v1 trailer when the tag gives no text for them.
TEST(FileFields, VersionTwoIdentifiersAndTrailerFallBacks)
{
    // Each frame's text starts with encoding byte 0, single-byte text.
    const TFileFields v22 = test::FieldsOfBytes(
        Concat({test::Id3v2Tag({test::Id3v22Frame("TT2", test::EncodedText("Old", 0)),
                                test::Id3v22Frame("TP1", test::EncodedText("Singer", 0)),
                                test::Id3v22Frame("TRK", test::EncodedText("1/1", 0))},
                               0, 2),
                test::MpegFrames(10)}));
    EXPECT_EQ(v22.Title, "Old");
    EXPECT_EQ(v22.Artist, "Singer");
    // "1/1" gives both a track and a total of 1.
    EXPECT_EQ(v22.Track, 1);
    EXPECT_EQ(v22.Tracks, 1);

    // A frame that gives no text leaves the field to the trailer.
    const TFileFields v1 = test::FieldsOfBytes(Concat(
        {test::Id3v2Tag({test::Id3v2TextFrame("TIT2", "")}), test::MpegFrames(10),
         test::Id3v1Trailer({.Title = "Caf\xE9", .Artist = "Trail", .Year = "1985", .Track = 4, .Genre = 9})}));
    // The trailer's byte 0xE9 comes out as the two UTF-8 bytes of the same letter.
    EXPECT_EQ(v1.Title, "Caf\xC3\xA9");
    EXPECT_EQ(v1.Artist, "Trail");
    EXPECT_EQ(v1.Year, "1985");
    EXPECT_EQ(v1.Track, 4);
    // The trailer's genre byte 9 is looked up in the same genre table as bracketed numbers.
    EXPECT_EQ(v1.Genre, "Metal");
    // Neither the tag nor the trailer has an album artist, so the field stays empty.
    EXPECT_TRUE(v1.AlbumArtist.empty());
}

// When both a tag and a trailer are present, the tag's values win; the trailer fills only the
// fields the tag leaves empty.
TEST(FileFields, FramesWinOverTheTrailerWhichFillsOnlyWhatTheyLack)
{
    // The tag and the trailer disagree on title, year and track, and only the trailer has an
    // album.
    const Bytes both = Concat({test::Id3v2Tag({test::Id3v2TextFrame("TIT2", "Song"), test::Id3v2TextFrame("TYER", "2019"),
                                               test::Id3v2TextFrame("TRCK", "3")}),
                               test::MpegFrames(10),
                               test::Id3v1Trailer({.Title = "Other", .Album = "Record", .Year = "1985", .Track = 4})});
    const TFileFields fields = test::FieldsOfBytes(both);
    EXPECT_EQ(fields.Title, "Song");
    EXPECT_EQ(fields.Year, "2019");
    // "3" with no slash gives a track and no total; the trailer's track 4 is not used.
    EXPECT_EQ(fields.Track, 3);
    // The tag has no TALB frame, so the album comes from the trailer.
    EXPECT_EQ(fields.Album, "Record");

    // An analyser that read a trailer before gives no track of it to a file
    // that has none.
    TAudioInfo info;
    // The first load reads a trailer whose track is 7.
    const Bytes withTrailer = Concat({test::MpegFrames(10), test::Id3v1Trailer({.Title = "First", .Track = 7})});
    TMemoryStream first(withTrailer);
    info.LoadFromStream(first, static_cast<int32_t>(withTrailer.size()));
    ASSERT_EQ(FileFieldsOf(info, "a.mp3").Track, 7);
    const Bytes bare = test::MpegFrames(10);
    TMemoryStream second(bare);
    // The same TAudioInfo is loaded again from a stream that has no trailer, so the trailer state
    // from the first load must not carry over.
    info.LoadFromStream(second, static_cast<int32_t>(bare.size()));
    // A track of 0 means the file has no track.
    EXPECT_EQ(FileFieldsOf(info, "b.mp3").Track, 0);
}

// FileFieldsOfTexts reads named texts through a lookup function. Each row gives the texts for one
// file and the year, numbers and compilation flag they must yield.
TEST(FileFields, NamedTextsGiveYearNumbersAndCompilation)
{
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // In the rows, DATE wins over YEAR and leading blanks are skipped. A two-digit year or text
    // before the digits gives no year. A total in "n/m" wins over a TRACKTOTAL or DISCTOTAL text,
    // and TOTALTRACKS and TOTALDISCS serve when the number has no total. Negative numbers give 0,
    // and an album artist of "Various Artists" counts as a compilation.
    const struct {
        Texts Named;
        const char* Year;
        int32_t Track, Tracks, Disc, Discs;
        bool Compilation;
    } cases[] = {
        {{{"DATE", "2019-05-01"}, {"YEAR", "1999"}}, "2019", 0, 0, 0, 0, false},
        {{{"YEAR", "1999"}}, "1999", 0, 0, 0, 0, false},
        {{{"DATE", "  2001"}}, "2001", 0, 0, 0, 0, false},
        {{{"DATE", "85"}}, "", 0, 0, 0, 0, false},
        {{{"DATE", "Spring 2001"}}, "", 0, 0, 0, 0, false},
        {{{"DATE", "     "}}, "", 0, 0, 0, 0, false},
        {{{"TRACKNUMBER", "3/12"}, {"TRACKTOTAL", "20"}}, "", 3, 12, 0, 0, false},
        {{{"TRACKNUMBER", "3"}, {"TOTALTRACKS", "12"}}, "", 3, 12, 0, 0, false},
        {{{"TRACKNUMBER", "-3/-12"}}, "", 0, 0, 0, 0, false},
        {{{"DISCNUMBER", "1/2"}, {"DISCTOTAL", "3"}}, "", 0, 0, 1, 2, false},
        {{{"DISCNUMBER", "1"}, {"TOTALDISCS", "3"}}, "", 0, 0, 1, 3, false},
        {{{"COMPILATION", "1"}}, "", 0, 0, 0, 0, true},
        {{{"COMPILATION", "0"}}, "", 0, 0, 0, 0, false},
        {{{"ALBUMARTIST", "Various Artists"}}, "", 0, 0, 0, 0, true},
        {{{"ALBUMARTIST", "Band"}, {"COMPILATION", "1"}}, "", 0, 0, 0, 0, true},
    };
    for (const auto& row : cases) {
        // The trace shows only the row's first named text.
        SCOPED_TRACE(row.Named.front().first + "=" + row.Named.front().second);
        // The lookup returns the value of the first entry whose name matches the key, and an empty
        // string for any key the row lacks; an empty string is how a missing text reads.
        const TFileFields fields = FileFieldsOfTexts(
            [&row](std::string_view key) {
                for (const auto& [name, value] : row.Named) {
                    if (name == key)
                        return value;
                }
                return std::string();
            },
            "x.ogg");
        EXPECT_EQ(fields.Year, row.Year);
        EXPECT_EQ(fields.Track, row.Track);
        EXPECT_EQ(fields.Tracks, row.Tracks);
        EXPECT_EQ(fields.Disc, row.Disc);
        EXPECT_EQ(fields.Discs, row.Discs);
        EXPECT_EQ(fields.Compilation, row.Compilation);
    }
    // Only the extension goes from the file's name; a name that starts with
    // its only full stop is kept whole.
    EXPECT_EQ(FileFieldsOfTexts([](std::string_view) { return std::string(); }, "a.b.ogg").Name, "a.b");
    // ".hidden" has its only full stop first, so nothing is taken as an extension.
    EXPECT_EQ(FileFieldsOfTexts([](std::string_view) { return std::string(); }, ".hidden").Name, ".hidden");
}

// GenreText maps a bare or bracketed number to its genre name. A bracketed number followed by text
// gives that text. Numbers past the table (192 here), leading zeros, unclosed brackets and
// trailing letters leave the text unchanged.
TEST(FileFields, GenreTexts)
{
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"17", "Rock"},          {"(17)", "Rock"},       {"(0)", "Blues"},       {"(191)", "Psybient"},
        {"(17)Soft", "Soft"},    {"(192)", "(192)"},     {"Trip", "Trip"},       {"(12", "(12"},
        {"1234", "1234"},        {"", ""},               {"0017", "0017"},       {"(0017)", "(0017)"},
        {"17x", "17x"},         {"x17)", "x17)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(GenreText(row.Text), row.Expected);
    }
    // GenreName looks the number up directly, with no brackets to parse.
    EXPECT_EQ(GenreName(147), "Synthpop");
}

} // namespace
} // namespace sonvira
