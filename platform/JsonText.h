#pragma once

#include <string>
#include <string_view>

namespace sonvira {

// A JSON string literal that carries text and the exact bytes, in printable
// ASCII: 0x20 to 0x7E stand as themselves ('"' and '\' escaped), control
// characters are written \u00XX, a valid UTF-8 character as \uXXXX (a
// surrogate pair above U+FFFF), and each byte that is not part of valid UTF-8
// as \udcXX, XX being the byte. A reader gets the text; Python's
// os.fsencode (its "surrogateescape") gives the bytes back exactly.
std::string JsonString(std::string_view bytes);
// The same literal appended to out.
void AppendJsonString(std::string& out, std::string_view bytes);

} // namespace sonvira
