#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sonvira::cli {

// How a byte is shown that must not reach the terminal as it stands.
enum class Unshown {
    QuestionMark, // "?" (one for a control character)
    HexEscape,    // \xNN for each byte
};

// Bytes as a terminal should get them: valid UTF-8 stands as it is; control
// characters (C0, DEL, C1), which would break the line or drive the terminal,
// and each byte that is not part of valid UTF-8 are shown as how says.
std::string TerminalText(std::string_view bytes, Unshown how);

// The columns that text from TerminalText takes on a terminal: a wide (East
// Asian) character takes two, a combining mark none.
size_t DisplayColumns(std::string_view text);

// The longest end of text from TerminalText that takes at most columns.
std::string_view LastColumns(std::string_view text, size_t columns);

} // namespace sonvira::cli
