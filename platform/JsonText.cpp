#include "platform/JsonText.h"

#include <array>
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
    out.reserve(out.size() + bytes.size() + 2);
    out += '"';
    size_t i = 0;
    while (i < bytes.size()) {
        // A run of plain bytes is copied whole.
        const size_t runStart = i;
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

} // namespace sonvira
