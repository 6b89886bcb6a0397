#include "fuzz/FuzzTargets.h"
#include "naming/NameBuilder.h"
#include "naming/UnicodeCleaner.h"
#include "naming/UnicodeNames.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sonvira::fuzz {

namespace {

constexpr size_t kFieldWidth = 30;
// The longest name a POSIX file system takes.
constexpr size_t kNameMax = 255;
constexpr std::string_view kExtension = ".mp3";
constexpr char kLevelSeparator = '\\';

// Characters that cleaning removes from (or replaces in) the two parts.
constexpr std::string_view kNeverInDirPart = ":'\"*?/<>|";
constexpr std::string_view kNeverInNamePart = "\\/.\"'[]:*?";
// What "Keep All Letters" never leaves in a level or file name: the refused
// characters of both parts and the level separator (and control characters).
constexpr std::string_view kNeverInUnicodeNames = ":*?\"<>|/\\";
constexpr uint8_t kUtf8Encoding = 3;
// Both parts keep only the Windows-1252 codes from 32 to 132 less 129, the
// codes above 127 written as UTF-8.
constexpr unsigned char kFirstKept = 32;
constexpr unsigned char kLastKept = 132;
constexpr unsigned char kUndefined = 129;

// Takes the input apart: length-prefixed fields, then a 32-bit number, then
// the rest.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    // Up to width bytes, as many as the next byte says.
    std::string Field(size_t width)
    {
        if (text_.empty())
            return {};
        const size_t length = static_cast<unsigned char>(text_.front()) % (width + 1);
        text_.remove_prefix(1);
        return std::string(Take(length));
    }
    int32_t Number()
    {
        uint32_t value = 0;
        for (const char c : Take(sizeof value))
            value = value << 8 | static_cast<unsigned char>(c);
        return static_cast<int32_t>(value);
    }
    std::string_view Rest() { return Take(text_.size()); }

private:
    std::string_view Take(size_t n)
    {
        const std::string_view taken = text_.substr(0, n);
        text_.remove_prefix(taken.size());
        return taken;
    }
    std::string_view text_;
};

bool AllKept(std::string_view text, std::string_view never)
{
    const std::string codes = Utf8ToWindows1252(text);
    if (Windows1252ToUtf8(codes) != text)
        return false; // not UTF-8, or a character outside the code page
    for (const char c : codes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < kFirstKept || code > kLastKept || code == kUndefined || never.find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

// The length in characters: each kept code is one character, one to three
// bytes of UTF-8.
size_t Characters(std::string_view text) { return Utf8ToWindows1252(text).size(); }

void CheckParts(std::string_view pattern, const sonvira::NameParts& parts, bool methodPattern)
{
    Check(AllKept(parts.NamePart, kNeverInNamePart), "the file-name part holds a character cleaning removes");
    Check(AllKept(parts.DirPart, kNeverInDirPart), "the directory part holds a character cleaning removes");
    if (pattern.find_first_of("AB") == std::string_view::npos)
        Check(parts.DirPart.empty(), "a pattern without directory letters gave a directory part");

    Check(parts.NamePart.empty() || parts.NamePart.find_first_not_of(' ') != std::string::npos,
          "the file-name part is nothing but blanks");
    // No level may lead out of the move-to directory or stay in its place,
    // and none is empty or blank.
    size_t start = 0;
    while (!parts.DirPart.empty()) {
        const size_t end = parts.DirPart.find(kLevelSeparator, start);
        const std::string_view level =
            std::string_view(parts.DirPart).substr(start, end == std::string::npos ? std::string::npos : end - start);
        Check(level != "." && level != "..", "a directory level is \".\" or \"..\"");
        Check(level.find_first_not_of(' ') != std::string_view::npos, "a directory level is empty or blank");
        if (methodPattern)
            Check(Characters(level) <= kNameMax, "a directory level is too long for a file system");
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (methodPattern)
        Check(Characters(parts.NamePart) + kExtension.size() <= kNameMax, "a file name is too long for a file system");
}

bool IsValidUtf8(std::string_view text) { return DecodeId3Text(kUtf8Encoding, text) == text; }

// One directory level or file name of "Keep All Letters".
void CheckUnicodeName(std::string_view name, size_t maxBytes)
{
    Check(!name.empty(), "an empty directory level");
    Check(name.size() <= maxBytes, "a name is longer than its limit");
    Check(IsValidUtf8(name), "a name is not valid UTF-8");
    Check(name.find_first_of(kNeverInUnicodeNames) == std::string_view::npos, "a name holds a refused character");
    Check(std::none_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < kFirstKept || c == '\x7F'; }),
          "a name holds a control character");
    Check(name.back() != ' ' && name.back() != '.', "a name ends in a blank or a full stop");
    Check(name.front() != ' ', "a name starts with a blank");
}

void CheckUnicodeParts(const sonvira::NameParts& parts)
{
    if (!parts.NamePart.empty())
        CheckUnicodeName(parts.NamePart, kMaxNamePartBytes);
    if (parts.DirPart.empty())
        return;
    size_t start = 0;
    for (size_t end; (end = parts.DirPart.find(kLevelSeparator, start)) != std::string::npos; start = end + 1)
        CheckUnicodeName(std::string_view(parts.DirPart).substr(start, end - start), kMaxNameBytes);
    CheckUnicodeName(std::string_view(parts.DirPart).substr(start), kMaxNameBytes);
}

} // namespace

void NameParts(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    TID3v1Tag tag;
    tag.Artist = input.Field(kFieldWidth);
    tag.Album = input.Field(kFieldWidth);
    tag.Title = input.Field(kFieldWidth);
    tag.Track = input.Number();
    const std::string_view pattern = input.Rest();

    for (const RenameMethod& method : RenameMethods)
        CheckParts(method.Pattern, BuildNameParts(method.Pattern, tag), true);
    CheckParts(pattern, BuildNameParts(pattern, tag), false);

    // "Keep All Letters" on any bytes, the rest of the input as a title of
    // any length.
    const TUnicodeTexts texts{tag.Artist, tag.Album, std::string(pattern), tag.Track};
    for (const RenameMethod& method : RenameMethods)
        CheckUnicodeParts(BuildUnicodeNameParts(method.Pattern, texts));
}

} // namespace sonvira::fuzz
