#include "naming/NameBuilder.h"

#include "platform/Errors.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace sonvira {

namespace {

constexpr std::string_view kNameSeparator = " - ";
constexpr char kLevelSeparator = '\\';

// A track piece is "T" and the number with at least this many digits, zeros
// filled in on the left.
constexpr char kTrackPrefix = 'T';
constexpr size_t kTrackMinDigits = 3;
// What a track of 0 yields; a file-name piece that reads exactly this is dropped.
constexpr std::string_view kNoTrackPiece = "T000";

// Both parts keep only the codes from 32 (the blank) to 132, less 129, which
// Windows-1252 leaves undefined.
constexpr unsigned char kFirstKept = 32;
constexpr unsigned char kLastKept = 132;
constexpr unsigned char kUndefinedKept = 129;
constexpr unsigned char kLastAscii = 127;
constexpr std::string_view kRemovedFromDir = ":'\"*?/<>|";
constexpr std::string_view kRemovedFromName = ".\"'[]:*?";

// "T" followed by the track number, formatted in a buffer of its own so that
// building a name allocates nothing for it. A negative number keeps its sign
// before the digits: T-005.
class TrackPiece {
public:
    explicit TrackPiece(int32_t track)
    {
        char* at = text_.data();
        *at++ = kTrackPrefix;
        if (track < 0)
            *at++ = '-';
        const uint32_t magnitude = track < 0 ? 0u - static_cast<uint32_t>(track) : static_cast<uint32_t>(track);
        std::array<char, kMaxDigits> digits{};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
        const auto count = static_cast<size_t>(result.ptr - digits.data());
        if (count < kTrackMinDigits)
            at = std::fill_n(at, kTrackMinDigits - count, '0');
        at = std::copy_n(digits.data(), count, at);
        length_ = static_cast<size_t>(at - text_.data());
    }

    std::string_view View() const { return {text_.data(), length_}; }

private:
    static constexpr size_t kMaxDigits = std::numeric_limits<uint32_t>::digits10 + 1;
    // "T", the sign and the digits.
    std::array<char, kMaxDigits + 2> text_{};
    size_t length_ = 0;
};

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

bool IsOutsideKeptCodes(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < kFirstKept || code > kLastKept || code == kUndefinedKept;
}

// The kept codes above 127 become the UTF-8 of their Windows-1252 characters
// (the euro sign and three quotation marks), so that every name is valid UTF-8.
void WriteKeptCodesAsUtf8(std::string& text)
{
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > kLastAscii; }))
        text = Windows1252ToUtf8(text);
}

// Removes every character for which drop is true, in place.
template <typename Predicate>
void RemoveIf(std::string& text, Predicate drop)
{
    text.erase(std::remove_if(text.begin(), text.end(), drop), text.end());
}

// Replaces every two c in a row by one c in a single pass from the left: what
// the replacement produced is not looked at again, so three become two.
void CollapsePairs(std::string& text, char c)
{
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
        const char current = text[in];
        text[out++] = current;
        if (current == c && in + 1 < text.size() && text[in + 1] == c)
            ++in;
    }
    text.resize(out);
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Drops every level that is exactly "." or "..", empty or only blanks, with
// one of the backslashes beside it: no level leads out of the move-to
// directory, and none is a hole left by a field that cleaning emptied. Works
// in place: the kept text never overtakes what is still to read.
void RemoveHollowLevels(std::string& text)
{
    size_t out = 0;
    size_t kept = 0;
    for (size_t start = 0;;) {
        const size_t found = text.find(kLevelSeparator, start);
        const size_t end = found == std::string::npos ? text.size() : found;
        const std::string_view level(text.data() + start, end - start);
        if (level != "." && level != ".." && !IsBlank(level)) {
            if (kept++ > 0)
                text[out++] = kLevelSeparator;
            std::copy(level.begin(), level.end(), text.begin() + static_cast<std::ptrdiff_t>(out));
            out += level.size();
        }
        if (found == std::string::npos)
            break;
        start = found + 1;
    }
    text.resize(out);
}

void CleanDirectoryInPlace(std::string& text)
{
    RemoveIf(text, [](char c) { return kRemovedFromDir.find(c) != std::string_view::npos; });
    CollapsePairs(text, kLevelSeparator);
    // Building ends the part with a backslash; it goes here.
    if (!text.empty())
        text.pop_back();
    // NUL, codes 133 to 255 and codes 1 to 31 go; removals only, so one pass does.
    RemoveIf(text, IsOutsideKeptCodes);
    CollapsePairs(text, ' ');
    RemoveHollowLevels(text);
    WriteKeptCodesAsUtf8(text);
}

// What cleaning a file-name part does with each byte: 0 drops it (codes
// outside the kept range and kRemovedFromName), any other value is written
// in its place (the delimiters become "-").
constexpr std::array<char, 256> kFileNameBytes = [] {
    std::array<char, 256> table{};
    for (size_t code = kFirstKept; code <= kLastKept; ++code)
        table[code] = static_cast<char>(code);
    table[static_cast<size_t>('\\')] = '-';
    table[static_cast<size_t>('/')] = '-';
    table[kUndefinedKept] = 0;
    for (const char c : kRemovedFromName)
        table[static_cast<unsigned char>(c)] = 0;
    return table;
}();

// Whether cleaning a file name keeps a character of text other than the blank.
bool KeepsNonBlank(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const char kept = kFileNameBytes[static_cast<unsigned char>(c)];
        return kept != 0 && kept != ' ';
    });
}

// A file-name piece as it joins the name: none when cleaning would leave
// nothing but blanks of a text that held more, as for a missing field.
std::string_view NamePiece(std::string_view field) { return KeepsNonBlank(field) || IsBlank(field) ? field : ""; }

// Whether one of the pattern's file-name pieces keeps a character other
// than the blank: without one, a name is nothing but blanks and separators.
bool HasNamePiece(std::string_view pattern, const TID3v1Tag& tag)
{
    return std::any_of(pattern.begin(), pattern.end(), [&tag](char letter) {
        switch (letter) {
        case 'a': return KeepsNonBlank(tag.Artist);
        case 'b': return KeepsNonBlank(tag.Album);
        case 't': return KeepsNonBlank(tag.Title);
        case 'r': return TrackPiece(tag.Track).View() != kNoTrackPiece;
        default: return false;
        }
    });
}

void CleanFileNameInPlace(std::string& text)
{
    // The removals and replacements in one pass over a table, as this runs
    // for every file.
    size_t out = 0;
    for (const char c : text) {
        const char kept = kFileNameBytes[static_cast<unsigned char>(c)];
        if (kept != 0)
            text[out++] = kept;
    }
    text.resize(out);
    CollapsePairs(text, ' ');
    WriteKeptCodesAsUtf8(text);
}

// Adds a non-empty piece, after the separator unless it is the first.
template <typename Separator>
void AddPiece(std::string& part, std::string_view piece, Separator separator)
{
    if (piece.empty())
        return;
    if (!part.empty())
        part += separator;
    part += piece;
}

} // namespace

std::string_view PatternForMethod(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= RenameMethods.size())
        throw Exception("No Rename Option for Selection");
    return RenameMethods[static_cast<size_t>(index)].Pattern;
}

bool MethodMoves(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= RenameMethods.size())
        return false;
    const std::string_view pattern = RenameMethods[static_cast<size_t>(index)].Pattern;
    return pattern.find_first_of("AB") != std::string_view::npos;
}

NameParts JoinNamePieces(std::string_view pattern, std::string_view artist, std::string_view album,
                         std::string_view title, int32_t track)
{
    NameParts parts;
    const TrackPiece trackPiece(track);
    // Lower-case letters add file-name pieces, every other character a
    // directory level (or nothing).
    for (const char letter : pattern) {
        if (IsAsciiLower(letter)) {
            std::string_view piece;
            switch (letter) {
            case 'a': piece = artist; break;
            case 'b': piece = album; break;
            case 'r': piece = trackPiece.View(); break;
            case 't': piece = title; break;
            default: break;
            }
            if (piece == kNoTrackPiece)
                piece = {};
            AddPiece(parts.NamePart, piece, kNameSeparator);
        } else {
            std::string_view piece;
            if (letter == 'A')
                piece = artist;
            else if (letter == 'B')
                piece = album;
            AddPiece(parts.DirPart, piece, kLevelSeparator);
        }
    }
    if (!parts.DirPart.empty() && parts.DirPart.back() != kLevelSeparator)
        parts.DirPart += kLevelSeparator;
    return parts;
}

NameParts BuildNameParts(std::string_view pattern, const TID3v1Tag& tag)
{
    NameParts parts = JoinNamePieces(pattern, tag.Artist, tag.Album, tag.Title, tag.Track);
    // A field that cleaning empties (such as a Cyrillic title, all "?") is
    // left out of the file name like a missing one, so that its separator
    // goes too; the directory part drops such levels as it is cleaned.
    const std::string_view artist = NamePiece(tag.Artist);
    const std::string_view album = NamePiece(tag.Album);
    const std::string_view title = NamePiece(tag.Title);
    if (artist.size() != tag.Artist.size() || album.size() != tag.Album.size() || title.size() != tag.Title.size())
        parts.NamePart = std::move(JoinNamePieces(pattern, artist, album, title, tag.Track).NamePart);
    CleanDirectoryInPlace(parts.DirPart);
    CleanFileNameInPlace(parts.NamePart);
    // Blanks and separators alone are no name.
    if (parts.NamePart.find_first_not_of(" -") == std::string::npos && !HasNamePiece(pattern, tag))
        parts.NamePart.clear();
    return parts;
}

std::string CleanDirectoryPart(std::string_view text)
{
    std::string cleaned(text);
    CleanDirectoryInPlace(cleaned);
    return cleaned;
}

std::string CleanFileNamePart(std::string_view text)
{
    std::string cleaned(text);
    CleanFileNameInPlace(cleaned);
    return cleaned;
}

} // namespace sonvira
