#include "naming/UnicodeCleaner.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>
#include <utf8proc.h>

namespace sonvira {

namespace {

constexpr char kLevelSeparator = '\\';
constexpr char kBlank = ' ';
constexpr char kFullStop = '.';
constexpr char kDelimiterReplacement = '-';
constexpr char kReservedMark = '_';
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD in UTF-8
constexpr char32_t kReplacementCodePoint = 0xFFFD;


// Names that Windows keeps for devices, whatever follows a full stop; from
// the shortest to the longest.
constexpr std::array<std::string_view, 22> kReservedDeviceNames{
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// C1 control characters, the non-ASCII ones.
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;
// No character below U+0300 changes under NFC or composes with another.
constexpr char32_t kFirstNfcSensitive = 0x300;

// What filtering does with each ASCII character: 0 drops it (C0 controls,
// DEL and the removed ones), any other value is written in its place.
constexpr std::array<char, 128> AsciiTable(std::string_view removed, std::string_view replaced)
{
    std::array<char, 128> table{};
    for (size_t code = ' '; code < table.size() - 1; ++code)
        table[code] = static_cast<char>(code);
    for (const char c : removed)
        table[static_cast<size_t>(c)] = 0;
    for (const char c : replaced)
        table[static_cast<size_t>(c)] = kDelimiterReplacement;
    return table;
}
constexpr auto kDirectoryAscii = AsciiTable(":'\"*?/<>|", "");
constexpr auto kFileNameAscii = AsciiTable(":*?\"<>|", "/\\");

const utf8proc_uint8_t* Data(std::string_view text) { return reinterpret_cast<const utf8proc_uint8_t*>(text.data()); }

// The length of the valid UTF-8 character at the start of text and its code
// point, or a length of 0 when there is none.
size_t NextCharacter(std::string_view text, utf8proc_int32_t& codePoint)
{
    const utf8proc_ssize_t length = utf8proc_iterate(Data(text), static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    return length > 0 ? static_cast<size_t>(length) : 0;
}

// The text filtered by the ASCII table, without C1 control characters; a
// byte that is not valid UTF-8 becomes U+FFFD. Also gives the highest code
// point kept.
std::string Filter(std::string_view text, const std::array<char, 128>& ascii, char32_t& highest)
{
    std::string out;
    out.reserve(text.size());
    highest = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < kFirstNonAscii) {
            if (const char kept = ascii[byte]; kept != 0)
                out += kept;
            ++i;
            continue;
        }
        utf8proc_int32_t codePoint = 0;
        const size_t length = NextCharacter(text.substr(i), codePoint);
        if (length == 0) {
            out += kReplacementCharacter;
            highest = std::max(highest, kReplacementCodePoint);
            ++i;
            continue;
        }
        const auto character = static_cast<char32_t>(codePoint);
        if (character < kFirstC1 || character > kLastC1) {
            out.append(text.substr(i, length));
            highest = std::max(highest, character);
        }
        i += length;
    }
    return out;
}

struct FreeDeleter {
    void operator()(utf8proc_uint8_t* p) const { std::free(p); }
};

// Filtered text in NFC.
std::string Nfc(std::string text, char32_t highest)
{
    if (highest < kFirstNfcSensitive)
        return text;
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(Data(text), static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, FreeDeleter> owner(mapped);
    if (length < 0)
        return text; // only on a failed allocation: the text stays as it was
    return std::string(reinterpret_cast<const char*>(mapped), static_cast<size_t>(length));
}

void CollapseBlanks(std::string& text)
{
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == kBlank && b == kBlank; }),
               text.end());
}

// Removes trailing blanks and full stops, then leading blanks.
void Trim(std::string& text)
{
    const size_t last = text.find_last_not_of(" .");
    text.erase(last == std::string::npos ? 0 : last + 1);
    text.erase(0, text.find_first_not_of(kBlank));
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view upper)
{
    return std::equal(text.begin(), text.end(), upper.begin(), upper.end(),
                      [](char c, char u) { return (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) == u; });
}

// Where the name before its first full stop (without trailing blanks) ends
// when it is a reserved device name; npos otherwise.
size_t ReservedStemEnd(std::string_view text)
{
    std::string_view stem = text.substr(0, text.find(kFullStop));
    stem = stem.substr(0, stem.find_last_not_of(kBlank) + 1);
    if (stem.size() < kReservedDeviceNames.front().size() || stem.size() > kReservedDeviceNames.back().size())
        return std::string_view::npos;
    const bool reserved = std::any_of(kReservedDeviceNames.begin(), kReservedDeviceNames.end(),
                                      [stem](std::string_view name) { return EqualsIgnoringAsciiCase(stem, name); });
    return reserved ? stem.size() : std::string_view::npos;
}

// The longest start of text of at most maxBytes that ends at a grapheme
// boundary, so a letter keeps its combining marks and an emoji sequence stays
// whole; when even the first grapheme is longer, the longest start that ends
// between characters.
size_t CutLength(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    size_t graphemeEnd = 0;
    size_t characterEnd = 0;
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    size_t at = 0;
    while (at <= maxBytes) {
        utf8proc_int32_t codePoint = 0;
        const size_t length = NextCharacter(text.substr(at), codePoint);
        if (previous >= 0 && utf8proc_grapheme_break_stateful(previous, codePoint, &state))
            graphemeEnd = at;
        characterEnd = at;
        if (length == 0)
            break; // never reached: the text is valid UTF-8 from Filter
        previous = codePoint;
        at += length;
    }
    return graphemeEnd > 0 ? graphemeEnd : characterEnd;
}

// One directory level or the file-name part, after filtering and NFC.
void FinishPiece(std::string& text, size_t maxBytes)
{
    CollapseBlanks(text);
    Trim(text);
    for (;;) {
        if (text.size() > maxBytes) {
            text.resize(CutLength(text, maxBytes));
            Trim(text);
        }
        const size_t stemEnd = ReservedStemEnd(text);
        if (stemEnd == std::string_view::npos)
            return;
        text.insert(stemEnd, 1, kReservedMark);
        if (text.size() <= maxBytes)
            return;
    }
}

} // namespace

std::string CleanUnicodeDirectoryPart(std::string_view text)
{
    char32_t highest = 0;
    std::string filtered = Filter(text, kDirectoryAscii, highest);
    filtered = Nfc(std::move(filtered), highest);
    std::string cleaned;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(filtered.find(kLevelSeparator, start), filtered.size());
        std::string level = filtered.substr(start, end - start);
        FinishPiece(level, kMaxNameBytes);
        if (!level.empty()) {
            if (!cleaned.empty())
                cleaned += kLevelSeparator;
            cleaned += level;
        }
        if (end == filtered.size())
            return cleaned;
        start = end + 1;
    }
}

std::string CleanUnicodeFileNamePart(std::string_view text)
{
    char32_t highest = 0;
    std::string cleaned = Filter(text, kFileNameAscii, highest);
    cleaned = Nfc(std::move(cleaned), highest);
    FinishPiece(cleaned, kMaxNamePartBytes);
    return cleaned;
}

} // namespace sonvira
