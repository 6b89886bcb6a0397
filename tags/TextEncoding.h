#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text codecs for tag texts and names: the ID3v2 text encodings, the Western
// European single-byte code page (Windows-1252) and UTF-8.
namespace sonvira {

// The encoding byte that leads an ID3v2 text.
namespace id3text {
constexpr uint8_t kLatin1 = 0;  // single bytes
constexpr uint8_t kUtf16 = 1;   // UTF-16, byte order from its mark (little-endian without one)
constexpr uint8_t kUtf16BE = 2; // UTF-16 big-endian
constexpr uint8_t kUtf8 = 3;
} // namespace id3text

// Whether an ID3v2 encoding byte names a Unicode encoding; every other text
// is single bytes.
bool IsUnicodeEncoding(uint8_t encoding);

// The character that stands for what a text cannot hold or a decoder cannot read.
constexpr char kUnmappable = '?';
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Windows-1252 byte -> Unicode code point. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same number, so that every byte has a code point and back.
inline constexpr std::array<char32_t, 256> kWindows1252 = [] {
    constexpr std::array<char32_t, 32> kHigh{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::array<char32_t, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<char32_t>(byte);
    for (size_t i = 0; i < kHigh.size(); ++i)
        table[0x80 + i] = kHigh[i];
    return table;
}();

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int CodePointToWindows1252(char32_t codePoint);

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(std::string_view text);
// UTF-8 as Windows-1252 bytes: "?" for a character the code page cannot hold
// and for each malformed sequence.
std::string Utf8ToWindows1252(std::string_view text);

// The first value of an ID3v2 text (the bytes after the encoding byte), up to
// its terminator, as UTF-8. Single-byte texts are read as Windows-1252; an
// unknown encoding byte is read as single bytes; a leading byte-order mark is
// dropped; malformed sequences become U+FFFD.
std::string DecodeId3Text(uint8_t encoding, std::string_view text);
// The same first value as Windows-1252 bytes, "?" for what the code page
// cannot hold. Single-byte texts come back as stored, up to the first zero byte.
std::string DecodeId3TextToWindows1252(uint8_t encoding, std::string_view text);

// The longest start of text of at most maxBytes bytes that does not end inside
// a UTF-8 character (bytes that are no valid UTF-8 count one by one).
std::string_view Utf8Prefix(std::string_view text, size_t maxBytes);

// The length of the UTF-8 character text begins with; 0 when text is empty
// or begins with no valid one.
size_t Utf8CharacterLength(std::string_view text);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace sonvira
