#include "naming/CodePage.h"
#include "renamer/TrailerStamp.h"
#include "tags/ID3Tags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sonvira {
namespace {

constexpr size_t kTitleStart = 3;
constexpr size_t kTextWidth = 30;
constexpr size_t kCommentStart = 97;

std::string Comment(const TTrailerBytes& bytes)
{
    std::string field(bytes.begin() + kCommentStart, bytes.begin() + kCommentStart + kTextWidth);
    field = field.substr(0, field.find('\0'));
    return field.substr(0, field.find_last_not_of(' ') + 1); // blanks pad the field
}

// The stamp's comment in a code page other than Windows-1252: the old name
// in that code page where it has every character, cut between characters;
// else the name's own bytes, cut between UTF-8 characters.
TEST(OldNameStamp, CommentInTheChosenCodePage)
{
    struct Case {
        const char* Label;
        const char* CodePage;
        std::string EntryName;
        int32_t Track; // 0: no track, the comment has 30 bytes
        std::string Comment;
    };
    const std::string cyrillicName = "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE.mp3"; // "Кино.mp3"
    std::string japaneseName = "a";                                           // "a" and 15 times "あ"
    std::string japaneseCut = "OLD:a";
    for (int i = 0; i < 15; ++i) {
        japaneseName += "\xE3\x81\x82";
        if (i < 11)
            japaneseCut += "\x82\xA0";
    }
    const Case cases[] = {
        {"windows-1251 holds every letter", "windows-1251", cyrillicName, 0, "OLD:\xCA\xE8\xED\xEE.mp3"},
        {"KOI8-R holds every letter", "KOI8-R", cyrillicName, 5, "OLD:\xEB\xC9\xCE\xCF.mp3"},
        {"the euro sign is not in KOI8-R: UTF-8 bytes", "KOI8-R", "\xE2\x82\xAC" + cyrillicName, 0,
         "OLD:\xE2\x82\xAC" + cyrillicName},
        {"Shift_JIS cut between two-byte characters", "SHIFT_JIS", japaneseName + ".mp3", 5, japaneseCut},
        {"Windows-1252 keeps the name's bytes", "windows-1252", cyrillicName, 0, "OLD:" + cyrillicName},
        {"ASCII is ASCII everywhere", "EUC-KR", "Song.mp3", 0, "OLD:Song.mp3"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Label);
        TID3v1Tag tag;
        tag.NoTrack = row.Track == 0;
        tag.SetTrack(row.Track);
        tag.SetField(TID3v1Tag::kTitle, "\xC7\xE2\xE5\xE7\xE4\xE0"); // "Звезда" in windows-1251, as read
        const std::optional<TTrailerBytes> bytes = OldNameStampBytes(tag, row.EntryName, TCodePage(row.CodePage));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(Comment(*bytes), row.Comment);
        // The title keeps its bytes, whatever the code page.
        EXPECT_EQ(std::string(bytes->begin() + kTitleStart, bytes->begin() + kTitleStart + 6),
                  "\xC7\xE2\xE5\xE7\xE4\xE0");
    }
}

TEST(OldNameStamp, AStampedCommentIsKept)
{
    TID3v1Tag tag;
    tag.SetField(TID3v1Tag::kComment, "OLD:first.mp3");
    EXPECT_FALSE(OldNameStampBytes(tag, "second.mp3", TCodePage("windows-1251")));
}

} // namespace
} // namespace sonvira
