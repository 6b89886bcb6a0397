/*
 * Escapes arbitrary bytes into a quoted JSON string literal appended to a caller's string;
 * JsonString only wraps AppendJsonString around a fresh string.
 */
#include "cli/JsonText.h"

#include <array>

namespace sonvira::cli {

std::string JsonString(std::string_view bytes)
{
    std::string out;
    AppendJsonString(out, bytes);
    return out;
}

void AppendJsonString(std::string& out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // The bytes that stand as themselves.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (size_t byte = 0x20; byte <= 0x7E; ++byte)
            plain[byte] = byte != '"' && byte != '\\';
        return plain;
    }();
    // Reserves for the case with no escapes plus the two quotes; each escaped byte grows it
    // further.
    out.reserve(out.size() + bytes.size() + 2);
    out += '"';
    size_t i = 0;
    while (i < bytes.size()) {
        // A run of plain bytes is copied whole.
        const size_t runStart = i;
        // The cast to unsigned char keeps bytes above 0x7F from indexing the table with a negative
        // value.
        while (i < bytes.size() && kPlain[static_cast<unsigned char>(bytes[i])])
            ++i;
        out.append(bytes.substr(runStart, i - runStart));
        if (i == bytes.size())
            break;
        const auto byte = static_cast<unsigned char>(bytes[i++]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    out += '"';
}

} // namespace sonvira::cli
