/*
 * Fuzz target that reads a name pattern and a set of tag fields from the raw input, builds the
 * pattern, and checks the name parts it gives with Build's second argument false and then true.
 * Reader hands out length-prefixed texts first and single-byte numbers after, so a short input
 * just leaves the later fields empty or zero. CheckParts splits the directory part at the level
 * separator and holds each level and the file name to the same file-system rules. A pattern that
 * the parser refuses with EPatternError ends the run without a check.
 */
#include "fuzz/FuzzTargets.h"
#include "naming/NamePattern.h"
#include "naming/UnicodeCleaner.h"
#include "tags/TextEncoding.h"

#include <string>
#include <string_view>

namespace sonvira::fuzz {

namespace {

constexpr size_t kPatternWidth = 160;
constexpr size_t kTextWidth = 120;
constexpr uint8_t kUtf8Encoding = 3;
constexpr char kLevelSeparator = '\\';

// Takes the input apart: length-prefixed texts and single-byte numbers.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    std::string Text(size_t width)
    {
        if (text_.empty())
            return {};
        // The first byte modulo width + 1 gives the length, so it stays within 0..width: a byte of
        // 200 with width 160 gives 200 % 161 = 39.
        const size_t length = static_cast<unsigned char>(text_.front()) % (width + 1);
        text_.remove_prefix(1);
        // substr stops at the end of the input, so a length past the end takes only what is left.
        const std::string_view taken = text_.substr(0, length);
        text_.remove_prefix(taken.size());
        return std::string(taken);
    }
    int32_t Number()
    {
        if (text_.empty())
            return 0;
        // Each number is one unsigned byte, so it is in 0..255.
        const int32_t value = static_cast<unsigned char>(text_.front());
        text_.remove_prefix(1);
        return value;
    }

private:
    std::string_view text_;
};

// The text counts as valid UTF-8 when decoding it as encoding 3 gives back exactly the same bytes.
bool IsValidUtf8(std::string_view text) { return DecodeId3Text(kUtf8Encoding, text) == text; }

// One directory level or the file name as a file system must take it.
void CheckName(std::string_view name, size_t maxBytes)
{
    Check(!name.empty(), "an empty directory level or file name");
    Check(name != "." && name != "..", "a directory level is \".\" or \"..\"");
    Check(name.size() <= maxBytes, "a level or file name is longer than its limit");
    Check(IsValidUtf8(name), "a name is not valid UTF-8");
    Check(name.find('/') == std::string_view::npos, "a name holds \"/\"");
    Check(name.find(kLevelSeparator) == std::string_view::npos, "a name holds a level separator");
}

void CheckParts(const TNamePattern& pattern, const sonvira::NameParts& parts)
{
    // With no file name there may be no directory part either.
    if (parts.NamePart.empty()) {
        Check(parts.DirPart.empty(), "a file without a name got a directory part");
        return;
    }
    CheckName(parts.NamePart, kMaxNamePartBytes);
    Check(pattern.Moves() || parts.DirPart.empty(), "a pattern without \"/\" gave a directory part");
    for (size_t start = 0; !parts.DirPart.empty();) {
        const size_t end = parts.DirPart.find(kLevelSeparator, start);
        // The last level has no separator after it and runs to the end. "a\b" gives "a" (start 0,
        // end 1) and then "b" (start 2). Two separators in a row give an empty level, which
        // CheckName rejects.
        CheckName(std::string_view(parts.DirPart).substr(start, end == std::string::npos ? end : end - start),
                  kMaxNameBytes);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

} // namespace

void NamePattern(const uint8_t* data, size_t size)
{
    Reader reader(data, size);
    const std::string text = reader.Text(kPatternWidth);
    TFileFields fields;
    fields.Artist = reader.Text(kTextWidth);
    fields.AlbumArtist = reader.Text(kTextWidth);
    fields.Album = reader.Text(kTextWidth);
    fields.Title = reader.Text(kTextWidth);
    fields.Year = reader.Text(kTextWidth);
    fields.Genre = reader.Text(kTextWidth);
    fields.Composer = reader.Text(kTextWidth);
    fields.Name = reader.Text(kTextWidth);
    fields.Track = reader.Number();
    fields.Tracks = reader.Number();
    fields.Disc = reader.Number();
    fields.Discs = reader.Number();
    fields.Compilation = reader.Number() % 2 == 1;
    fields.BitRate = reader.Number();
    // The product of two bytes is at most 255 * 255 = 65025; it does not depend on which call runs
    // first.
    fields.Length = reader.Number() * reader.Number();
    try {
        const TNamePattern pattern(text);
        CheckParts(pattern, pattern.Build(fields, false));
        CheckParts(pattern, pattern.Build(fields, true));
    } catch (const EPatternError&) {
        // A pattern the parser refuses is never used.
    }
}

} // namespace sonvira::fuzz
