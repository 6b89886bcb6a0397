#include "renamer/DroppedLetters.h"

#include "naming/UnicodeNames.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <utf8proc.h>

namespace sonvira {

namespace {

// The single-byte codes that no default name keeps: Windows-1252 leaves 129
// undefined, and the cleaners remove 133 to 255.
constexpr unsigned char kUndefinedKept = 129;
constexpr unsigned char kFirstRemoved = 133;

bool IsLetterOrMark(char32_t codePoint)
{
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(codePoint))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
        return true;
    default:
        return false;
    }
}

// Whether a single-byte default name keeps the character.
bool KeptInDefaultName(char32_t codePoint)
{
    const int code = CodePointToWindows1252(codePoint);
    return code >= 0 && code < kFirstRemoved && code != kUndefinedKept;
}

// Whether a merged field may stand for letters that names lose: it holds
// "?" (possibly a character Windows-1252 has no code for) or a removed code.
bool MayDropLetters(std::string_view field)
{
    return std::any_of(field.begin(), field.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return c == kUnmappable || code >= kFirstRemoved || code == kUndefinedKept;
    });
}

// Whether the first characters of unicode, one for each byte of the merged
// field (which holds one byte per character), include a letter that the
// name loses.
bool DropsLetters(std::string_view unicode, size_t mergedLength)
{
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(unicode.data());
    size_t at = 0;
    for (size_t character = 0; character < mergedLength && at < unicode.size(); ++character) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(data + at, static_cast<utf8proc_ssize_t>(unicode.size() - at), &codePoint);
        if (length <= 0)
            return false; // decoded texts are valid UTF-8
        if (IsLetterOrMark(static_cast<char32_t>(codePoint)) && !KeptInDefaultName(static_cast<char32_t>(codePoint)))
            return true;
        at += static_cast<size_t>(length);
    }
    return false;
}

// textsOf gives the file's full texts; it is called only when a field the
// pattern names may have lost letters.
template <typename TextsOf>
bool DropsLettersOf(std::string_view pattern, const TID3v1Tag& merged, TextsOf textsOf)
{
    const bool artist = pattern.find_first_of("aA") != std::string_view::npos && MayDropLetters(merged.Artist);
    const bool album = pattern.find_first_of("bB") != std::string_view::npos && MayDropLetters(merged.Album);
    const bool title = pattern.find('t') != std::string_view::npos && MayDropLetters(merged.Title);
    // Most names lose nothing, and are settled without decoding a text again.
    if (!artist && !album && !title)
        return false;
    const TUnicodeTexts texts = textsOf();
    return (artist && DropsLetters(texts.Artist, merged.Artist.size())) ||
           (album && DropsLetters(texts.Album, merged.Album.size())) ||
           (title && DropsLetters(texts.Title, merged.Title.size()));
}

} // namespace

bool NameDropsLetters(std::string_view pattern, const TID3v1Tag& merged, TAudioInfo& analyser,
                      const TCodePage& codePage)
{
    return DropsLettersOf(pattern, merged, [&] { return UnicodeTextsOf(analyser, codePage); });
}

bool NameDropsLetters(std::string_view pattern, const TID3v1Tag& merged, const TUnicodeTexts& texts)
{
    return DropsLettersOf(pattern, merged, [&] { return texts; });
}

} // namespace sonvira
