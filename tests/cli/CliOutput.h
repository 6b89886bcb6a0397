#pragma once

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

// JSON strings carry bytes as the code points U+0000 to U+00FF; a parser hands
// them over as UTF-8, which this turns back into the bytes.
inline std::string BytesFromJsonText(const std::string& utf8)
{
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80 || i + 1 == utf8.size()) {
            bytes += static_cast<char>(lead);
        } else {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            bytes += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
        }
    }
    return bytes;
}

} // namespace sonvira::test
