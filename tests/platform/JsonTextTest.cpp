#include "platform/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace sonvira {
namespace {

struct Case {
    const char* Name;
    std::string Bytes;
    std::string Literal;
};

const Case kCases[] = {
        {"empty", "", R"("")"},
        {"printable ASCII", "Art - T007 ~", R"("Art - T007 ~")"},
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"control bytes and DEL", std::string("\0\x01\n\x1F\x7F", 5), R"("\u0000\u0001\u000a\u001f\u007f")"},
        {"two-byte character", "Caf\xC3\xA9", R"("Caf\u00e9")"},
        {"C1 control as UTF-8", "\xC2\x80", R"("\u0080")"},
        {"three-byte characters", "\xE2\x82\xAC\xEF\xBF\xBF", R"("\u20ac\uffff")"},
        {"above U+FFFF as a surrogate pair", "\xF0\x9F\x8E\xB5", R"("\ud83c\udfb5")"},
        {"first code point above U+FFFF", "\xF0\x90\x80\x80", R"("\ud800\udc00")"},
        {"last code point", "\xF4\x8F\xBF\xBF", R"("\udbff\udfff")"},
        {"a Windows-1252 letter", "Caf\xE9", R"("Caf\udce9")"},
        {"lone continuation byte", "\x80", R"("\udc80")"},
        {"overlong slash", "\xC0\xAF", R"("\udcc0\udcaf")"},
        {"overlong three-byte form", "\xE0\x80\xAF", R"("\udce0\udc80\udcaf")"},
        {"encoded surrogate", "\xED\xA0\x80", R"("\udced\udca0\udc80")"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R"("\udcf4\udc90\udc80\udc80")"},
        {"cut short at the end", "a\xE2\x82", R"("a\udce2\udc82")"},
        {"cut short before ASCII", "\xF0\x9F\x8E" "A", R"("\udcf0\udc9f\udc8eA")"},
        {"invalid byte before a character", "\xFF\xC3\xA9", R"("\udcff\u00e9")"},
        {"a pair whose second half looks like a byte", "\xF0\x9F\x82\x80", R"("\ud83c\udc80")"},
};

TEST(JsonText, CarriesTextAsCharactersAndOtherBytesAsEscapedSurrogates)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(JsonString(c.Bytes), c.Literal);
        std::string appended = "x";
        AppendJsonString(appended, c.Bytes);
        EXPECT_EQ(appended, "x" + c.Literal);
    }
}

// A standard parser reads what JsonString writes once the byte escapes are
// marked, and the marks give the bytes back exactly.
TEST(JsonText, MarkedEscapesReadBackAsTheSameBytes)
{
    const auto readBack = [](const std::string& literal) {
        return BytesOfMarked(nlohmann::json::parse(MarkEscapedBytes(literal)).get<std::string>());
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(readBack(c.Literal), c.Bytes);
    }
    // Written by another program: raw UTF-8, upper-case digits, an escaped
    // backslash before a "u", a NUL followed by digits of its own.
    EXPECT_EQ(readBack("\"Caf\xC3\xA9\""), "Caf\xC3\xA9");
    EXPECT_EQ(readBack(R"("\uDCE9\uD83C\uDFB5")"), "\xE9\xF0\x9F\x8E\xB5");
    EXPECT_EQ(readBack(R"("a\\udce9")"), "a\\udce9");
    EXPECT_EQ(readBack(R"("\u0000ab")"), std::string("\0ab", 3));
    // A lone surrogate that no byte escape writes stays what it is: bad JSON.
    EXPECT_THROW(readBack(R"("\udc41")"), nlohmann::json::parse_error);
    EXPECT_THROW(readBack(R"("\udc7f")"), nlohmann::json::parse_error);
    // An escape that ends the text is marked as well.
    EXPECT_EQ(MarkEscapedBytes(R"(\udce9)"), R"(\u0000e9)");
    EXPECT_EQ(BytesOfMarked(std::string("a\0f", 3)), std::nullopt);
}

} // namespace
} // namespace sonvira
