/*
 * Checks the two Unicode cleaners against tables of input and expected output, and checks every
 * result against one shared set of rules. CleanUnicodeFileNamePart yields a single name capped at
 * kMaxNamePartBytes. CleanUnicodeDirectoryPart yields levels joined by backslashes, each capped at
 * kMaxNameBytes. ExpectSafeForFileSystems holds the rules every result must keep, whatever its
 * input: valid UTF-8, already in NFC, none of the refused characters, no leading blank, and no
 * trailing blank or full stop.
 */
#include "naming/UnicodeCleaner.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdlib>
#include <string>

namespace sonvira {
namespace {

// Builds the long inputs of the length cases; a times of 0 gives an empty string.
std::string Repeat(const std::string& text, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// What every level and name of this mode must be, whatever the input.
void ExpectSafeForFileSystems(const std::string& name, size_t maxBytes)
{
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), maxBytes);
    // utf8proc_map returns a negative error code for invalid UTF-8, and otherwise the length of a
    // newly allocated composed copy. Comparing that copy with the name proves the name was in NFC
    // already.
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(name.data());
    utf8proc_uint8_t* nfc = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(data, static_cast<utf8proc_ssize_t>(name.size()), &nfc,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    ASSERT_GE(length, 0) << "not valid UTF-8";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(nfc), static_cast<size_t>(length)), name) << "not NFC";
    // The buffer from utf8proc_map is allocated with malloc, so it is released with free rather
    // than delete.
    std::free(nfc);
    // The explicit length of 10 keeps the final NUL byte in the set; a string built from the
    // literal alone would stop just before it.
    EXPECT_EQ(name.find_first_of(std::string(":*?\"<>|/\\\0", 10)), std::string::npos);
    if (!name.empty()) {
        EXPECT_NE(name.back(), ' ');
        EXPECT_NE(name.back(), '.');
        EXPECT_NE(name.front(), ' ');
    }
}

struct Case {
    const char* Name;
    std::string In;
    std::string Out;
};

TEST(UnicodeCleaner, FileNamePartKeepsEveryLetterAndRemovesWhatFileSystemsRefuse)
{
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // 18 bytes
    const std::string xAcute = "x\xCC\x81"; // no precomposed form: stays two characters, 3 bytes
    // The length cases fit a kMaxNamePartBytes of 251. 125 two-byte letters take 250 bytes, 83 CJK
    // characters take 249 and 13 emoji sequences take 234, while one more of each would pass 251.
    // "CON." plus 247 letters is 251 bytes; the underscore makes it 252, so one letter goes. 250
    // letters plus " b" cut at 251 leave a trailing blank, which is then stripped. Cuts fall
    // between graphemes, and inside one only when a single grapheme is too long. "LPT9 . " is
    // found reserved only after its blanks and full stops are gone.
    const Case cases[] = {
        {"Latin letters", "Beyonc\xC3\xA9 - Mot\xC3\xB6rhead - Sigur R\xC3\xB3s",
         "Beyonc\xC3\xA9 - Mot\xC3\xB6rhead - Sigur R\xC3\xB3s"},
        {"NFD becomes NFC", "Beyonce\xCC\x81", "Beyonc\xC3\xA9"},
        {"the first combining mark composes too", "a\xCC\x80", "\xC3\xA0"},
        {"Cyrillic, Greek, CJK", "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE - \xCE\x9B\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 - \xE5\x9D\x82\xE6\x9C\xAC",
         "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE - \xCE\x9B\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 - \xE5\x9D\x82\xE6\x9C\xAC"},
        {"right-to-left", "\xD9\x81\xD9\x8A\xD8\xB1\xD9\x88\xD8\xB2 - \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
         "\xD9\x81\xD9\x8A\xD8\xB1\xD9\x88\xD8\xB2 - \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        {"emoji sequences", "Song " + family, "Song " + family},
        {"delimiters become hyphens", "AC/DC - Back\\In", "AC-DC - Back-In"},
        {"characters file systems refuse", "a:b*c?d\"e<f>g|h", "abcdefgh"},
        {"apostrophes, brackets, inner full stops stay", "Don't Stop [Live] Vol.2", "Don't Stop [Live] Vol.2"},
        {"C0, DEL, C1 and NUL go", std::string("A\x01" "B\x7F" "C\xC2\x80\xC2\x85\xC2\x9F" "D\0E\tF", 17), "ABCDEF"},
        {"a control between a letter and its mark", "e\x01\xCC\x81", "\xC3\xA9"},
        {"runs of blanks", "  A    B  ", "A B"},
        {"trailing full stops and blanks", "Song. . .", "Song"},
        {"leading full stops stay", "...Song...", "...Song"},
        {"only refused characters", "?*:|", ""},
        {"only blanks and full stops", " . . ", ""},
        {"byte that is no UTF-8", "Caf\xE9", "Caf\xEF\xBF\xBD"},
        {"a lone continuation byte", "A\x80" "B", "A\xEF\xBF\xBD" "B"},
        {"reserved device name", "CON", "CON_"},
        {"reserved, any case, with an extension", "nul.Remix", "nul_.Remix"},
        {"reserved before blanks", "Com1 .x", "Com1_ .x"},
        {"reserved after cleaning", "LPT9 . ", "LPT9_"},
        {"not reserved", "CONTACT - COM0 - LPT10", "CONTACT - COM0 - LPT10"},
        {"300 two-byte letters cut between characters", Repeat("\xC3\xA9", 300), Repeat("\xC3\xA9", 125)},
        {"300 CJK characters", Repeat("\xE6\x97\xA5", 300), Repeat("\xE6\x97\xA5", 83)},
        {"a letter keeps its combining mark", Repeat(xAcute, 100), Repeat(xAcute, 83)},
        {"an emoji sequence stays whole", Repeat(family, 20), Repeat(family, 13)},
        {"one grapheme longer than a name: cut between characters", "a" + Repeat("\xCC\x81", 300),
         "\xC3\xA1" + Repeat("\xCC\x81", 124)},
        {"a cut before a blank", Repeat("a", 250) + " b", Repeat("a", 250)},
        {"reserved and full length", "CON." + Repeat("a", 247), "CON_." + Repeat("a", 246)},
    };
    // Each expected output is also run through the shared rules, so a wrong table entry that broke
    // them would still be caught.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string cleaned = CleanUnicodeFileNamePart(c.In);
        EXPECT_EQ(cleaned, c.Out);
        ExpectSafeForFileSystems(cleaned, kMaxNamePartBytes);
    }
    // Only the text's own bytes are read, whatever follows them in memory.
    EXPECT_EQ(CleanUnicodeFileNamePart(std::string_view("Song!").substr(0, 4)), "Song");
}

TEST(UnicodeCleaner, DirectoryPartStaysBelowTheMoveToDirectory)
{
    // The directory cleaner differs from the name cleaner: a slash is dropped instead of becoming
    // a hyphen, apostrophes go, a backslash starts a new level, and a level that cleans to nothing
    // disappears. For example, "../../x" loses its slashes to "....x", while ".." trimmed of full
    // stops is empty and vanishes. The long level keeps 127 two-byte letters, 254 bytes; 128 would
    // take 256.
    const Case cases[] = {
        {"two levels", "Sigur R\xC3\xB3s\\\xC3\x81g\xC3\xA6tis byrjun\\", "Sigur R\xC3\xB3s\\\xC3\x81g\xC3\xA6tis byrjun"},
        {"a slash is removed", "AC/DC\\", "ACDC"},
        {"a path upwards", "../../x\\..\\", "....x"},
        {"dot levels", "..\\.\\...\\", ""},
        {"a backslash in a name makes a level", "Jazz\\Blue\\Album\\", "Jazz\\Blue\\Album"},
        {"empty levels", "\\\\server\\share\\\\", "server\\share"},
        {"refused characters and apostrophes", "Don't: Stop? <\"*|>\\", "Dont Stop"},
        {"blanks and full stops around a level", "  A.B.  \\ . \\X\\", "A.B\\X"},
        {"controls", "A\x01\xC2\x9F" "B\\", "AB"},
        {"NFD", "Mo\xCC\x88tley\\", "M\xC3\xB6tley"},
        {"reserved levels", "CON\\aux.x\\", "CON_\\aux_.x"},
        {"a long level", Repeat("\xD0\xB6", 300) + "\\B\\", Repeat("\xD0\xB6", 127) + "\\B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string cleaned = CleanUnicodeDirectoryPart(c.In);
        EXPECT_EQ(cleaned, c.Out);
        size_t start = 0;
        // Walks the levels between backslashes; an empty level would mean a leading or doubled
        // backslash, which the result must never hold.
        for (size_t end; (end = cleaned.find('\\', start)) != std::string::npos; start = end + 1) {
            EXPECT_GT(end, start) << "empty level";
            ExpectSafeForFileSystems(cleaned.substr(start, end - start), kMaxNameBytes);
        }
        // The last level follows the final backslash, or is the whole result when there is none;
        // an empty result is checked as one empty level.
        ExpectSafeForFileSystems(cleaned.substr(start), kMaxNameBytes);
    }
}

} // namespace
} // namespace sonvira
