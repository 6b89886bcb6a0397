#include "platform/JsonText.h"

#include <array>
#include <optional>
#include <utf8proc.h>

namespace sonvira {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr unsigned char kFirstNonAscii = 0x80;
// UTF-16 for code points above U+FFFF: a high and a low surrogate of 10 bits each.
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
// A byte that is not valid UTF-8 is the low surrogate U+DC00 + byte, as
// Python's "surrogateescape" writes it.
constexpr char32_t kEscapedByteBase = 0xDC00;

constexpr std::string_view kUnitEscape = "\\u";
constexpr size_t kUnitEscapeSize = 6; // \uXXXX
constexpr char32_t kLastHighSurrogate = 0xDBFF;
constexpr char32_t kLastLowSurrogate = 0xDFFF;
// Only bytes 0x80 to 0xFF are ever escaped this way, since an ASCII byte is always valid UTF-8 on
// its own.
constexpr char32_t kFirstEscapedByte = kEscapedByteBase + kFirstNonAscii;
constexpr char32_t kLastEscapedByte = kEscapedByteBase + 0xFF;

// Takes either letter case; -1 for anything that is not a hexadecimal digit.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of the \uXXXX escape at text[at], or none when there is none.
std::optional<char32_t> UnitEscapeAt(std::string_view text, size_t at)
{
    // at is checked against the size first so that text.size() - at cannot wrap below zero.
    if (at > text.size() || text.size() - at < kUnitEscapeSize || text.substr(at, kUnitEscape.size()) != kUnitEscape)
        return std::nullopt;
    char32_t unit = 0;
    for (size_t i = at + kUnitEscape.size(); i < at + kUnitEscapeSize; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        // The four digits build the unit high nibble first: "dc81" gives 0xDC81.
        unit = unit << 4 | static_cast<char32_t>(digit);
    }
    return unit;
}

// Always four digits, from the highest nibble down; callers pass only values below 0x10000.
void AppendUnitEscape(std::string& out, char32_t unit)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0x0F];
}

void AppendCodePointEscape(std::string& out, char32_t codePoint)
{
    if (codePoint < kFirstSupplementary) {
        AppendUnitEscape(out, codePoint);
        return;
    }
    // Example: U+1F600 gives above 0xF600, a high half 0xD800 + 0x3D = 0xD83D and a low half
    // 0xDC00 + 0x200 = 0xDE00.
    const char32_t above = codePoint - kFirstSupplementary;
    AppendUnitEscape(out, kHighSurrogate + (above >> kSurrogateBits));
    AppendUnitEscape(out, kLowSurrogate + (above & ((1u << kSurrogateBits) - 1)));
}

} // namespace

std::string JsonString(std::string_view bytes)
{
    std::string out;
    AppendJsonString(out, bytes);
    return out;
}

void AppendJsonString(std::string& out, std::string_view bytes)
{
    // The bytes that stand as themselves.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (size_t byte = 0x20; byte <= 0x7E; ++byte)
            plain[byte] = byte != '"' && byte != '\\';
        return plain;
    }();
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    // At least the input and its two quotes; each escape grows the text further.
    out.reserve(out.size() + bytes.size() + 2);
    out += '"';
    size_t i = 0;
    while (i < bytes.size()) {
        // A run of plain bytes is copied whole.
        const size_t runStart = i;
        // The table rejects '"', '\', every byte below 0x20 and every byte above 0x7E.
        while (i < bytes.size() && kPlain[data[i]])
            ++i;
        out.append(bytes.substr(runStart, i - runStart));
        if (i == bytes.size())
            break;
        const utf8proc_uint8_t byte = data[i];
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
            ++i;
        } else if (byte < kFirstNonAscii) {
            AppendUnitEscape(out, byte);
            ++i;
        } else {
            utf8proc_int32_t codePoint = 0;
            // A positive length is that of one whole valid character starting here; anything else
            // means the byte starts no valid character.
            const utf8proc_ssize_t length =
                utf8proc_iterate(data + i, static_cast<utf8proc_ssize_t>(bytes.size() - i), &codePoint);
            if (length > 0) {
                AppendCodePointEscape(out, static_cast<char32_t>(codePoint));
                i += static_cast<size_t>(length);
            } else {
                AppendUnitEscape(out, kEscapedByteBase + byte);
                ++i;
            }
        }
    }
    out += '"';
}

std::string MarkEscapedBytes(std::string_view json)
{
    std::string out;
    out.reserve(json.size());
    size_t i = 0;
    while (i < json.size()) {
        if (json[i] != '\\') {
            out += json[i++];
            continue;
        }
        const std::optional<char32_t> unit = UnitEscapeAt(json, i);
        if (!unit) {
            // Another escape, copied whole, so that an escaped backslash is
            // never taken for the start of one.
            out.append(json.substr(i, 2));
            i += 2;
            continue;
        }
        const std::optional<char32_t> next = UnitEscapeAt(json, i + kUnitEscapeSize);
        // A valid pair is copied whole so that its low half is never taken for a byte escape.
        if (*unit >= kHighSurrogate && *unit <= kLastHighSurrogate && next && *next >= kLowSurrogate &&
            *next <= kLastLowSurrogate) {
            out.append(json.substr(i, 2 * kUnitEscapeSize));
            i += 2 * kUnitEscapeSize;
            continue;
        }
        if (*unit == 0 || (*unit >= kFirstEscapedByte && *unit <= kLastEscapedByte)) {
            const char32_t byte = *unit == 0 ? 0 : *unit - kEscapedByteBase;
            AppendUnitEscape(out, 0);
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out.append(json.substr(i, kUnitEscapeSize));
        }
        i += kUnitEscapeSize;
    }
    return out;
}

std::optional<std::string> BytesOfMarked(std::string_view parsed)
{
    std::string bytes;
    bytes.reserve(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i] != '\0') {
            bytes += parsed[i];
            continue;
        }
        // A NUL within the last two bytes cannot carry its two digits.
        if (parsed.size() - i < 3)
            return std::nullopt;
        const int high = HexValue(parsed[i + 1]);
        const int low = HexValue(parsed[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
        // Skips the two digits; the loop's own step passes the third.
        i += 2;
    }
    return bytes;
}

} // namespace sonvira
