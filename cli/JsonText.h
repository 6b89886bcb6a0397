#pragma once

#include <string>
#include <string_view>

namespace sonvira::cli {

// A JSON string literal that carries bytes: 0x20 to 0x7E stand as themselves
// (with '"' and '\' escaped), every other byte is written \u00XX, so a reader
// that takes the code points U+0000 to U+00FF as bytes gets them back exactly.
std::string JsonString(std::string_view bytes);
// The same literal appended to out.
void AppendJsonString(std::string& out, std::string_view bytes);

} // namespace sonvira::cli
