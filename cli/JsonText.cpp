#include "cli/JsonText.h"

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
    out.reserve(out.size() + bytes.size() + 2);
    out += '"';
    // Runs of bytes that stand as themselves are copied whole.
    size_t runStart = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool plain = byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\';
        if (plain)
            continue;
        out.append(bytes.substr(runStart, i - runStart));
        runStart = i + 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += bytes[i];
        } else {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    out.append(bytes.substr(runStart));
    out += '"';
}

} // namespace sonvira::cli
