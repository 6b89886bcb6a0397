/*
 * Makes arbitrary bytes fit to show on a terminal and measures such text in columns. TerminalText
 * walks the bytes one UTF-8 character at a time through FirstCharacter. It copies valid
 * non-control characters and passes control characters and undecodable bytes to AppendUnshown.
 * DisplayColumns and LastColumns use the same decoder, so each byte that does not start valid
 * UTF-8 counts as one column in both.
 */
#include "cli/TerminalText.h"

#include <cstdio>
#include <utf8proc.h>

namespace sonvira::cli {

namespace {

constexpr char kQuestionMark = '?';

const utf8proc_uint8_t* Data(std::string_view text) { return reinterpret_cast<const utf8proc_uint8_t*>(text.data()); }

// The character at the start of text: its code point and length, or a length
// of 0 when text does not start with valid UTF-8.
struct Character {
    utf8proc_int32_t CodePoint = -1;
    size_t Length = 0;
};

Character FirstCharacter(std::string_view text)
{
    Character character;
    // utf8proc_iterate returns a negative error code for invalid UTF-8. Any result of 0 or below
    // becomes Length 0, which callers treat as one unshown byte.
    const utf8proc_ssize_t length =
        utf8proc_iterate(Data(text), static_cast<utf8proc_ssize_t>(text.size()), &character.CodePoint);
    character.Length = length > 0 ? static_cast<size_t>(length) : 0;
    return character;
}

void AppendUnshown(std::string& out, std::string_view bytes, Unshown how)
{
    // QuestionMark puts one "?" for the whole character, whatever its byte count. HexEscape writes
    // one escape per byte, so the two-byte C1 control C2 85 becomes "\xC2\x85".
    if (how == Unshown::QuestionMark) {
        out += kQuestionMark;
        return;
    }
    for (const char c : bytes) {
        // Four characters plus the terminating null: exactly what "\\x%02X" writes for one byte.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
        out += escaped;
    }
}

// Continuation bytes have 10 as their top two bits; LastColumns uses this to step back to a
// character's lead byte.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t Columns(utf8proc_int32_t codePoint) { return static_cast<size_t>(utf8proc_charwidth(codePoint)); }

} // namespace

std::string TerminalText(std::string_view bytes, Unshown how)
{
    std::string shown;
    shown.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const Character character = FirstCharacter(bytes.substr(i));
        // A bad byte is handled alone and decoding restarts at the next byte, so it never swallows
        // the valid character after it.
        if (character.Length == 0) {
            AppendUnshown(shown, bytes.substr(i, 1), how);
            ++i;
            continue;
        }
        const std::string_view text = bytes.substr(i, character.Length);
        // Only category Cc is replaced; other invisible characters, such as format characters,
        // pass through unchanged.
        if (utf8proc_category(character.CodePoint) == UTF8PROC_CATEGORY_CC)
            AppendUnshown(shown, text, how);
        else
            shown += text;
        i += character.Length;
    }
    return shown;
}

size_t DisplayColumns(std::string_view text)
{
    size_t columns = 0;
    while (!text.empty()) {
        const Character character = FirstCharacter(text);
        // A byte that does not start valid UTF-8 is stepped over alone and counted as one column.
        const size_t length = character.Length == 0 ? 1 : character.Length;
        columns += character.Length == 0 ? 1 : Columns(character.CodePoint);
        text.remove_prefix(length);
    }
    return columns;
}

std::string_view LastColumns(std::string_view text, size_t columns)
{
    size_t start = text.size();
    size_t used = 0;
    // Takes whole characters from the end until the next one would pass columns. For example, "日本"
    // with columns 3 takes "本" (used 2), then stops because 4 > 3.
    while (start > 0) {
        size_t lead = start - 1;
        // The lead > 0 bound stops at index 0 even on a continuation byte, so stray bytes at the
        // front are measured together as one group.
        while (lead > 0 && IsContinuationByte(text[lead]))
            --lead;
        const size_t width = DisplayColumns(text.substr(lead, start - lead));
        if (used + width > columns)
            break;
        used += width;
        start = lead;
    }
    return text.substr(start);
}

} // namespace sonvira::cli
