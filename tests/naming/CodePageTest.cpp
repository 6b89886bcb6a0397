/*
 * Tests reading legacy ID3 texts through named code pages and judging a folder's code page
 * automatically. Generated albums for each code page, made from a fixed seed, are analysed from
 * memory and read back through the field model and the Unicode texts. The judge receives the
 * legacy texts of all files in one album folder at once, and a judgement counts as right when the
 * judged page reads every text exactly. Further tests cover the windows-1252 fallback on invalid
 * bytes, single-byte detection, which ID3v2 frame encodings use the code page, and the accepted
 * setting names.
 */
#include "audio/AudioInfo.h"
#include "naming/CodePage.h"
#include "naming/CodePageJudge.h"
#include "naming/FileFields.h"
#include "naming/UnicodeNames.h"
#include "platform/Errors.h"
#include "tests/naming/LegacyAlbums.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace sonvira {
namespace {

using test::LegacyAlbum;
using test::LegacyLayout;

// A code page together with the languages its generated albums are written in.
struct FixtureCodePage {
    std::string Name;
    std::vector<std::string> Languages;
};

// Each code page with languages its users wrote in.
const std::vector<FixtureCodePage> kFixtureCodePages{
    {"windows-1250", {"polish", "czech"}},    {"ISO-8859-2", {"czech", "polish"}},
    {"windows-1251", {"russian", "ukrainian"}}, {"KOI8-R", {"russian"}},
    {"KOI8-U", {"ukrainian"}},                {"ISO-8859-5", {"russian"}},
    {"windows-1253", {"greek"}},              {"ISO-8859-7", {"greek"}},
    {"windows-1254", {"turkish"}},            {"ISO-8859-9", {"turkish"}},
    {"windows-1257", {"lithuanian", "latvian"}}, {"ISO-8859-15", {"french-oe"}},
    {"SHIFT_JIS", {"japanese"}},              {"EUC-JP", {"japanese"}},
    {"GB18030", {"chinese-simplified"}},      {"BIG5", {"chinese-traditional"}},
    {"EUC-KR", {"korean"}},
};
// Ten albums per code page; the fixed seed makes the generated albums the same on every run.
constexpr int kAlbumsPerCodePage = 10;
constexpr uint32_t kSeed = 31;

std::unique_ptr<TAudioInfo> Analysed(const test::Bytes& bytes)
{
    TMemoryStream stream(bytes);
    auto info = std::make_unique<TAudioInfo>();
    // The stream's whole length is analysed, given as a 32-bit size.
    info->LoadFromStream(stream, static_cast<int32_t>(bytes.size()));
    return info;
}

// Whether every text of the album reads back exactly in codePage, through
// the field model and (where the merged tag reads the layout) the texts
// that keep all letters.
bool ReadsExactly(const LegacyAlbum& album, const TCodePage& codePage)
{
    for (const test::LegacyFile& file : album.Files) {
        const auto info = Analysed(file.Mp3);
        // The file name given only feeds the name field; the comparison covers title, artist and
        // album.
        const TFileFields fields = FileFieldsOf(*info, "old.mp3", codePage);
        if (fields.Title != file.Title || fields.Artist != file.Artist || fields.Album != file.Album)
            return false;
        // For this layout only the field model is checked, as the merged Unicode texts are not
        // compared.
        if (album.Layout == LegacyLayout::Version2Frames)
            continue;
        const TUnicodeTexts texts = UnicodeTextsOf(*info, codePage);
        if (texts.Title != file.Title || texts.Artist != file.Artist || texts.Album != file.Album)
            return false;
    }
    return true;
}

std::string JudgedCodePage(const LegacyAlbum& album)
{
    std::string texts;
    // Texts of all files in the folder are gathered into one string so the folder gets a single
    // judgement.
    for (const test::LegacyFile& file : album.Files)
        AppendLegacyTexts(*Analysed(file.Mp3), texts);
    return JudgeCodePage(texts);
}

TEST(CodePage, FixtureTextsDecodeExactlyInTheirCodePage)
{
    for (const FixtureCodePage& page : kFixtureCodePages) {
        SCOPED_TRACE(page.Name);
        const TCodePage codePage(page.Name);
        for (const LegacyAlbum& album : test::LegacyAlbums(page.Name, page.Languages, kAlbumsPerCodePage, kSeed)) {
            SCOPED_TRACE(album.Language + " " + album.Files.front().Album);
            EXPECT_TRUE(ReadsExactly(album, codePage));
        }
    }
}

// Automatic is right for a folder when the code page it judges reads every
// text of the folder exactly (ISO-8859-9 and windows-1254 read Turkish
// letters alike, for one).
TEST(CodePage, AutomaticJudgesNearlyEveryAlbumFolderRight)
{
    int folders = 0;
    int right = 0;
    int named = 0;
    for (const FixtureCodePage& page : kFixtureCodePages) {
        for (const LegacyAlbum& album : test::LegacyAlbums(page.Name, page.Languages, kAlbumsPerCodePage, kSeed)) {
            const std::string judged = JudgedCodePage(album);
            // A judged page with a different name still counts as right when it reads every text
            // exactly.
            const bool exact = ReadsExactly(album, TCodePage(judged));
            ++folders;
            right += exact;
            // Counted only for the printed summary; the assertion rests on exact reads alone.
            named += judged == page.Name;
            if (!exact)
                std::cout << page.Name << " " << album.Language << ": judged " << judged << "\n";
        }
    }
    std::cout << right << " of " << folders << " folders read exactly; " << named << " judged by their own name\n";
    // At least 95 percent must read exactly: with 170 folders, 162 or more.
    EXPECT_GE(right * 100, folders * 95);
}

TEST(CodePage, WesternEuropeanAndAsciiFoldersStayWindows1252)
{
    for (const std::string language : {"french", "german", "spanish"}) {
        for (const LegacyAlbum& album : test::LegacyAlbums("windows-1252", {language}, kAlbumsPerCodePage, kSeed)) {
            SCOPED_TRACE(language + " " + album.Files.front().Album);
            EXPECT_EQ(JudgedCodePage(album), "windows-1252");
        }
    }
    // With no legacy text at all the judge falls back to windows-1252.
    EXPECT_EQ(JudgeCodePage(""), "windows-1252");
    std::string ascii;
    AppendLegacyTexts(*Analysed(test::TaggedMp3("Kino", "Gruppa krovi", "1", "Zvezda")), ascii);
    // A tag in plain ASCII adds nothing to the texts the judge sees.
    EXPECT_EQ(ascii, "");
}

TEST(CodePage, DecodingFallsBackToWindows1252ForAnInvalidText)
{
    struct Case {
        const char* Label;
        const char* CodePage;
        std::string Bytes;
        std::string Text;
    };
    const Case cases[] = {
        {"ASCII as it is", "SHIFT_JIS", "Kino", "Kino"},
        {"a lead byte without its trail", "SHIFT_JIS", "ab\x82", "ab\xE2\x80\x9A"},
        {"a byte windows-1251 leaves undefined", "windows-1251", "\xCA\x98", "\xC3\x8A\xCB\x9C"},
        {"a valid text", "windows-1251", "\xCA\xE8\xED\xEE", "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE"},
        {"EUC-KR", "EUC-KR", "\xB9\xD9\xB4\xD9", "\xEB\xB0\x94\xEB\x8B\xA4"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Label);
        // Decode returns the text read in the named page, or the windows-1252 reading when the
        // bytes are invalid there.
        EXPECT_EQ(TCodePage(row.CodePage).Decode(row.Bytes), row.Text);
    }
}

// A code page of one byte per character reads texts byte by byte; one that
// takes two bytes for a character must not.
TEST(CodePage, OneBytePerCharacterOnlyWhereEachByteIsOne)
{
    // The default code page reads one byte per character.
    EXPECT_TRUE(TCodePage().IsSingleByte());
    for (const TCodePageChoice& choice : kLegacyCodePages) {
        SCOPED_TRACE(choice.Name);
        const bool eastAsian = choice.Name == "SHIFT_JIS" || choice.Name == "EUC-JP" || choice.Name == "GB18030" ||
                               choice.Name == "BIG5" || choice.Name == "EUC-KR";
        EXPECT_EQ(TCodePage(choice.Name).IsSingleByte(), !eastAsian);
    }
    // Undefined bytes leave a code page one of one byte per character.
    EXPECT_EQ(TCodePage("ISO-8859-7").TryDecode("\xAE"), std::nullopt);
    EXPECT_EQ(TCodePage("ISO-8859-7").TryDecode("\xE1\xE2"), "\xCE\xB1\xCE\xB2");
}

TEST(CodePage, OnlySingleByteFramesAreReadInTheCodePage)
{
    const TCodePage cyrillic("windows-1251");
    // Encoding byte 0 marks a single-byte frame, read in the given code page.
    EXPECT_EQ(DecodeFrameText(0, "\xCA\xE8\xED\xEE", cyrillic), "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE");
    // UTF-16 and UTF-8 frames are Unicode already.
    EXPECT_EQ(DecodeFrameText(1, std::string("\xFF\xFE\xCA\x00", 4), cyrillic), "\xC3\x8A");
    EXPECT_EQ(DecodeFrameText(3, "\xC3\x8A", cyrillic), "\xC3\x8A");
}

TEST(CodePage, SettingNames)
{
    // Setting names match in any letter case and come back in their canonical spelling, and "gbk"
    // is taken as GB18030.
    EXPECT_EQ(LegacyEncodingSetting("Windows-1252"), "windows-1252");
    EXPECT_EQ(LegacyEncodingSetting("AUTO"), "auto");
    EXPECT_EQ(LegacyEncodingSetting("koi8-u"), "KOI8-U");
    EXPECT_EQ(LegacyEncodingSetting("Shift_JIS"), "SHIFT_JIS");
    EXPECT_EQ(LegacyEncodingSetting("gbk"), "GB18030");
    // UTF-8 and the empty string are not legacy settings.
    EXPECT_EQ(LegacyEncodingSetting("UTF-8"), std::nullopt);
    EXPECT_EQ(LegacyEncodingSetting(""), std::nullopt);
    // "auto" is valid as a setting but not as a code page to build.
    EXPECT_THROW(TCodePage("auto"), Exception);
}

} // namespace
} // namespace sonvira
