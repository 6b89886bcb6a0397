/*
 * Checks the Keep All Letters mode from tag bytes to file names on disk. TextsOf writes bytes
 * built by the test helpers to a temporary MP3, loads them with TAudioInfo and reads the merged
 * fields back through UnicodeTextsOf. BuildUnicodeNameParts turns those fields and a pattern into
 * a directory part and a name part. The KeepAllLettersRun fixture drives a whole TRenameRun over a
 * temporary tree through a recording view, then inspects both the view's rows and the files it
 * leaves behind.
 */
#include "renamer/RenameRun.h"
#include "naming/UnicodeNames.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::EncodedText;
using test::Id3v2Frame;

// The encoding byte at the start of an ID3v2 text frame: Latin-1, UTF-16 with a byte order mark,
// UTF-16 big-endian, and UTF-8.
constexpr uint8_t kLatin1 = 0;
constexpr uint8_t kUtf16 = 1;
constexpr uint8_t kUtf16BE = 2;
constexpr uint8_t kUtf8 = 3;

// "Кино" (Cyrillic), "坂本龍一" (CJK), "فيروز" (Arabic), a musical note above U+FFFF.
const std::string kCyrillic = "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE";
const std::string kCjk = "\xE5\x9D\x82\xE6\x9C\xAC\xE9\xBE\x8D\xE4\xB8\x80";
const std::string kArabic = "\xD9\x81\xD9\x8A\xD8\xB1\xD9\x88\xD8\xB2";
const std::string kNote = "\xF0\x9F\x8E\xB5";

// The file is written, loaded and converted while the temporary directory still exists; only the
// converted texts are returned.
TUnicodeTexts TextsOf(const Bytes& file)
{
    test::TempDir dir;
    test::WriteFile(dir / "song.mp3", file);
    TAudioInfo analyser;
    analyser.LoadFromFile(dir / "song.mp3");
    return UnicodeTextsOf(analyser);
}

// Puts the ID3v2 tag first, then three MPEG frames, then the trailer when one is given, so a
// trailer ends up in the file's last 128 bytes.
Bytes Song(std::initializer_list<Bytes> frames, const Bytes& trailer = {})
{
    return test::Concat({test::Id3v2Tag(frames), test::MpegFrames(3), trailer});
}

TEST(UnicodeTexts, TakeTheMergedFieldsAsUnicodeAtFullLength)
{
    const std::string longTitle = "A title that is much longer than thirty characters, " + kCjk;
    struct Case {
        const char* Name;
        Bytes File;
        std::string Artist, Album, Title;
        int32_t Track;
    };
    // Each case holds a file and the fields expected back. "each encoding" checks that all four
    // frame encodings decode to UTF-8. "3/12" yields track 3. The UTF-8 title longer than thirty
    // characters comes back uncut. The trailer fills only fields the frames lack, read as
    // Windows-1252, so frames win where both exist.
    const Case cases[] = {
        {"each encoding",
         Song({Id3v2Frame("TPE1", EncodedText("Mot\xC3\xB6rhead", kLatin1)),
               Id3v2Frame("TALB", EncodedText(kCyrillic, kUtf16)), Id3v2Frame("TIT2", EncodedText(kCjk, kUtf16BE)),
               Id3v2Frame("TRCK", EncodedText("3/12", kUtf8))}),
         "Mot\xC3\xB6rhead", kCyrillic, kCjk, 3},
        {"UTF-8 at full length", Song({Id3v2Frame("TIT2", EncodedText(longTitle, kUtf8)),
                                       Id3v2Frame("TPE1", EncodedText(kArabic + " " + kNote, kUtf8))}),
         kArabic + " " + kNote, "", longTitle, 0},
        {"the merge's frame order: TPE2 before TPE1, TIT1 when TIT2 is empty",
         Song({Id3v2Frame("TPE1", EncodedText("Solo", kLatin1)), Id3v2Frame("TPE2", EncodedText("Band", kLatin1)),
               Id3v2Frame("TIT2", EncodedText("", kUtf16)), Id3v2Frame("TIT1", EncodedText("Group", kUtf16))}),
         "Band", "", "Group", 0},
        {"the trailer where frames are missing, as Windows-1252",
         Song({Id3v2Frame("TIT2", EncodedText(kCyrillic, kUtf16))},
              test::Id3v1Trailer({.Title = "T", .Artist = "Beyonc\xE9", .Album = "\x80 Price", .Track = 7})),
         "Beyonc\xC3\xA9", "\xE2\x82\xAC Price", kCyrillic, 7},
        {"a trailer alone", test::Concat({test::MpegFrames(3), test::Id3v1Trailer({.Title = "Caf\xE9", .Artist = "A"})}),
         "A", "", "Caf\xC3\xA9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TUnicodeTexts texts = TextsOf(c.File);
        EXPECT_EQ(texts.Artist, c.Artist);
        EXPECT_EQ(texts.Album, c.Album);
        EXPECT_EQ(texts.Title, c.Title);
        EXPECT_EQ(texts.Track, c.Track);
    }
}

TEST(UnicodeNameParts, ThePatternsPiecesCleanedForThisMode)
{
    // The fields go in the order artist, album, title, track, as the expected parts show. In
    // "ABabrt", A and B become directory levels from artist and album, while a, b, r and t become
    // name pieces joined by " - ". Track 7 becomes "T007". In the directory part the slash is
    // dropped and the backslash splits a level; in the name part both become hyphens. The
    // decomposed accent and the "?" are handled in the name.
    const TUnicodeTexts texts{"AC/DC", "Back\\In " + kCyrillic, "Sigur Ro\xCC\x81s?", 7};
    const NameParts parts = BuildUnicodeNameParts("ABabrt", texts);
    EXPECT_EQ(parts.DirPart, "ACDC\\Back\\In " + kCyrillic);
    EXPECT_EQ(parts.NamePart, "AC-DC - Back-In " + kCyrillic + " - T007 - Sigur R\xC3\xB3s");

    // A track of 0 and empty fields leave no trace, as in the default mode.
    EXPECT_EQ(BuildUnicodeNameParts("abrt", {"A", "", "S", 0}).NamePart, "A - S");
    // With every field empty and track 0, both parts come out empty, not a lone separator.
    EXPECT_EQ(BuildUnicodeNameParts("ABrt", {"", "", "", 0}).NamePart, "");
    EXPECT_EQ(BuildUnicodeNameParts("ABrt", {"", "", "", 0}).DirPart, "");
}

// A tree under a temporary directory and a view in "Keep All Letters".
struct KeepAllLettersRun : ::testing::Test {
    test::TempDir Root;
    test::TempDir MoveTo;
    test::RecordingRunView View;

    // Root is the tree that is read, MoveTo the destination for moves, and KeepAllLetters selects
    // the Unicode mode for the whole run.
    KeepAllLettersRun()
    {
        View.Directory = Root.Path();
        View.MoveTo = MoveTo.Path();
        View.KeepAllLetters = true;
    }
};

TEST_F(KeepAllLettersRun, RenamesWithEveryLetterAndStampsSingleByteText)
{
    test::WriteFile(Root / "a.mp3", Song({Id3v2Frame("TPE1", EncodedText(kCyrillic, kUtf16)),
                                          Id3v2Frame("TIT2", EncodedText("Gruppa " + kNote, kUtf8))}));
    View.Method = 4; // "at"
    View.Rename = true;
    // Button1Click runs the whole pass and fills View.Rows before it returns; Cells[3] of a row
    // holds the new name.
    TRenameRun(View).Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    const std::string newName = kCyrillic + " - Gruppa " + kNote;
    EXPECT_EQ(View.Rows[0].Cells[3], newName);

    const Bytes renamed = test::ReadFile(Root / (newName + ".mp3"));
    ASSERT_GE(renamed.size(), 128u);
    // An ID3v1 trailer is "TAG" followed by a 30-byte title at offset 3, a 30-byte artist at 33, a
    // 30-byte album, a 4-byte year and a comment at 97. Here the four Cyrillic letters become four
    // "?", and the note, one code point of four bytes, becomes a single "?". The comment keeps the
    // old file name after "OLD:".
    const auto trailer = renamed.end() - 128;
    // The trailer holds single-byte text: "?" for what Windows-1252 lacks.
    EXPECT_EQ(std::string(trailer + 3, trailer + 33), "Gruppa ?" + std::string(22, ' '));
    EXPECT_EQ(std::string(trailer + 33, trailer + 37), "????");
    EXPECT_EQ(std::string(trailer + 97, trailer + 106), "OLD:a.mp3");
}

TEST_F(KeepAllLettersRun, HostileTagsStayBelowTheMoveToDirectory)
{
    const std::string hostile[][2] = {
        {"../../x", "../.."}, {"..\\..\\y", ".."}, {"\\\\server\\share", "AC/DC"}, {"/etc", "..\\.\\"},
    };
    int index = 0;
    for (const auto& [artist, album] : hostile) {
        test::WriteFile(Root / ("f" + std::to_string(index++) + ".mp3"),
                        Song({Id3v2Frame("TPE1", EncodedText(artist, kUtf8)),
                              Id3v2Frame("TALB", EncodedText(album, kUtf8)),
                              Id3v2Frame("TIT2", EncodedText("Song", kUtf8))}));
    }
    // Pattern 12 builds directory levels from artist and album under MoveTo, and Rename moves each
    // file there.
    View.Method = 12; // "ABabrt"
    View.Rename = true;
    TRenameRun(View).Button1Click();
    ASSERT_EQ(View.Rows.size(), 4u);
    for (const auto& row : View.Rows)
        EXPECT_EQ(row.Kind, RowKind::Built) << row.Cells[3].value_or("");
    // Every file moved, and none left the move-to directory.
    EXPECT_TRUE(fs::is_empty(Root.Path()));
    int moved = 0;
    // Counts regular files at any depth, so the directories made for the levels do not add to the
    // count.
    for (const auto& item : fs::recursive_directory_iterator(MoveTo.Path()))
        moved += item.is_regular_file();
    EXPECT_EQ(moved, 4);
    std::vector<std::string> levels;
    for (const auto& row : View.Rows)
        levels.push_back(row.Cells[2].value_or(""));
    // Traced case by case: "....x" with album "../.." stripped to nothing; "y" with every ".."
    // level gone; the empty leading levels of the share path dropped and "AC/DC" made "ACDC"; and
    // "/etc" made "etc" with every dot level gone.
    EXPECT_EQ(levels, (std::vector<std::string>{"....x", "y", "server\\share\\ACDC", "etc"}));
}

TEST_F(KeepAllLettersRun, OffByDefaultNamesStaySingleByte)
{
    test::WriteFile(Root / "a.mp3", Song({Id3v2Frame("TPE1", EncodedText("Beyonc\xC3\xA9", kUtf16)),
                                          Id3v2Frame("TIT2", EncodedText(kCyrillic + " Halo", kUtf8))}));
    View.Method = 4;
    View.KeepAllLetters = false;
    TRenameRun(View).Button1Click();
    ASSERT_EQ(View.Rows.size(), 1u);
    // In the default mode the accented letter and the Cyrillic word both vanish, and the blank
    // left in front of "Halo" goes with them.
    EXPECT_EQ(View.Rows[0].Cells[3], "Beyonc - Halo");
}

} // namespace
} // namespace sonvira
