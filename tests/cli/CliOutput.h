#pragma once

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

// Reading what sonvira-cli printed.
namespace sonvira::test {

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The JSON strings carry a byte that is not valid UTF-8 as a lone low
// surrogate \udcXX, which nlohmann refuses. Before parsing, each becomes the
// pair of U+10FFXX (the end of the last private-use plane, which no test text
// holds); BytesFromJsonText turns that back into the byte.
inline nlohmann::json ParseCliJson(const std::string& line)
{
    std::string text;
    bool afterHighSurrogate = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            text += line[i];
            afterHighSurrogate = false;
            continue;
        }
        const std::string escape = line.substr(i, line[i + 1] == 'u' ? 6 : 2);
        const bool lowSurrogate = escape.starts_with("\\udc") && escape.size() == 6;
        text += lowSurrogate && !afterHighSurrogate ? "\\udbff\\udf" + escape.substr(4) : escape;
        afterHighSurrogate = escape.starts_with("\\ud") && escape.size() == 6 && escape[3] >= '8' && escape[3] <= 'b';
        i += escape.size() - 1;
    }
    return nlohmann::json::parse(text);
}

// The bytes a parsed JSON string stands for: its UTF-8, with U+10FF00 to
// U+10FFFF (see ParseCliJson) as the bytes 0x00 to 0xFF.
inline std::string BytesFromJsonText(const std::string& utf8)
{
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = [&utf8](size_t at) { return static_cast<unsigned char>(utf8[at]); };
        if (i + 3 < utf8.size() && byte(i) == 0xF4 && byte(i + 1) == 0x8F && byte(i + 2) >= 0xBC) {
            bytes += static_cast<char>((byte(i + 2) & 0x03) << 6 | (byte(i + 3) & 0x3F));
            i += 3;
        } else {
            bytes += utf8[i];
        }
    }
    return bytes;
}

} // namespace sonvira::test
