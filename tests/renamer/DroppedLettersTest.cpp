#include "renamer/DroppedLetters.h"

#include <gtest/gtest.h>

namespace sonvira {
namespace {

// A name loses letters only through the fields its pattern names, and only
// as far as the merged tag holds them (30 characters).
TEST(DroppedLetters, OnlyNamedFieldsWithinTheMergedWidthCount)
{
    const std::string heart = "\xE2\x99\xA5"; // no letter: its "?" loses nothing
    const std::string zhe = "\xD0\x96";       // Cyrillic Ж
    const std::string eAcute = "\xC3\xA9";    // é: code 233, which the cleaners remove
    const struct {
        const char* Name;
        std::string_view Pattern;
        std::string MergedArtist, MergedAlbum, MergedTitle;
        std::string Artist, Album, Title;
        bool Drops;
    } cases[] = {
        {"a Cyrillic title", "at", "A", "", "?", "A", "", zhe, true},
        {"a symbol", "at", "A", "", "?", heart, "", heart, false},
        {"a title the pattern does not name", "a", "A", "", "?", "A", "", zhe, false},
        {"an artist the pattern does not name", "bt", "?", "B", "T", zhe, "B", "T", false},
        {"an album the pattern does not name", "at", "A", "?", "T", "A", zhe, "T", false},
        {"an artist directory", "At", "?", "", "T", zhe, "", "T", true},
        {"an album directory", "Bt", "", "?", "T", "", zhe, "T", true},
        {"a removed code", "t", "", "", "Caf\xE9", "", "", "Caf" + eAcute, true},
        {"a letter past the merged width", "t", "", "", "?" + std::string(29, 'a'), "", "",
         heart + std::string(29, 'a') + eAcute, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        TID3v1Tag merged;
        merged.Artist = row.MergedArtist;
        merged.Album = row.MergedAlbum;
        merged.Title = row.MergedTitle;
        const TUnicodeTexts texts{row.Artist, row.Album, row.Title, 0};
        EXPECT_EQ(NameDropsLetters(row.Pattern, merged, texts), row.Drops);
    }
}

} // namespace
} // namespace sonvira
