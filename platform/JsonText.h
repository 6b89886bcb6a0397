#pragma once

#include <optional>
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

// For reading such strings with a standard JSON parser, which takes no lone
// surrogate: the JSON text with each \udcXX escape of a byte (XX from 80 to
// ff, not the second half of a surrogate pair) written as \u0000 followed by
// the byte's two hexadecimal digits, and each \u0000 of its own as \u0000
// followed by "00". Nothing else changes.
std::string MarkEscapedBytes(std::string_view json);
// The bytes of a string parsed from MarkEscapedBytes's text: each NUL and the
// two hexadecimal digits after it become that byte. None when a NUL lacks its
// two digits (the string did not come from such a text).
std::optional<std::string> BytesOfMarked(std::string_view parsed);

} // namespace sonvira
