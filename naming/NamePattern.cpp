/*
 * Parses a user's naming pattern into a flat list of nodes, then fills it from a file's fields to
 * give a directory part and a file name. The constructor reads the text once. Plain characters
 * become literal nodes, "{...}" a field node with a chain of alternative fields and an optional
 * quoted fallback, "[...]" a start and an end node where the start records where its end lies, and
 * "/" a level node. Any syntax error raises EPatternError with its byte position. Build has Append
 * fill the nodes, dropping any group with an empty field, then splits the result at the level
 * marks and trims and limits each level.
 */
#include "naming/NamePattern.h"

#include "naming/UnicodeCleaner.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sonvira {

namespace {

enum Field {
    kArtist,
    kAlbumArtist,
    kAlbum,
    kTitle,
    kTrack,
    kTracks,
    kDisc,
    kDiscs,
    kYear,
    kGenre,
    kComposer,
    kCompilation,
    kBitRate,
    kLength,
    kName
};

struct FieldName {
    std::string_view Name;
    Field Id;
    bool Number; // takes a width
};

// Looked up by exact name. ParseField first reads the whole run of lower-case letters, so
// "albumartist" is never taken for "album". Number says whether a ":width" may follow.
constexpr std::array<FieldName, 15> kFields{{
    {"artist", kArtist, false},
    {"albumartist", kAlbumArtist, false},
    {"album", kAlbum, false},
    {"title", kTitle, false},
    {"track", kTrack, true},
    {"tracks", kTracks, true},
    {"disc", kDisc, true},
    {"discs", kDiscs, true},
    {"year", kYear, false},
    {"genre", kGenre, false},
    {"composer", kComposer, false},
    {"compilation", kCompilation, false},
    {"bitrate", kBitRate, true},
    {"length", kLength, false},
    {"name", kName, false},
}};

// Marks levels in Build's joined text. CleanField turns every '/' of a field into '-' and quoted
// texts refuse the character, so each mark there comes from a level node.
constexpr char kLevelMark = '/';
constexpr char kDirSeparator = '\\';
constexpr int kMaxWidth = 9;
// The merge's single-byte fields hold at most this many characters.
constexpr size_t kSingleByteWidth = 30;
constexpr int32_t kSecondsPerMinute = 60;

// Characters no file name may hold on the file systems music is carried on.
bool IsForbidden(char c)
{
    const auto code = static_cast<unsigned char>(c);
    constexpr unsigned char kFirstPrintable = 32;
    // Only the blank and the codes above it pass the first test, so tab, newline and NUL are
    // refused. '/' is not listed because the constructor reads it as a level.
    return code < kFirstPrintable || std::string_view("\\:*?\"<>|").find(c) != std::string_view::npos;
}

std::string ForbiddenMessage(char c)
{
    const auto code = static_cast<unsigned char>(c);
    constexpr unsigned char kFirstPrintable = 32;
    if (code < kFirstPrintable)
        return "A control character cannot be part of a name";
    return std::string("The character \"") + c + "\" cannot be part of a name";
}

bool IsNameLetter(char c) { return c >= 'a' && c <= 'z'; }

std::string NumberText(int32_t value, int width)
{
    // Zero and negative values count as missing. The width pads but never cuts: 7 at width 3 is
    // "007", and 1234 at width 2 stays "1234".
    if (value <= 0)
        return {};
    std::string digits = std::to_string(value);
    if (digits.size() < static_cast<size_t>(width))
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// Minutes and seconds as "3m05s": letters and digits, which no cleaner of
// either mode drops, where a ":" would be dropped (3:05 becoming "305").
std::string LengthText(int32_t seconds)
{
    if (seconds <= 0)
        return {};
    const int32_t rest = seconds % kSecondsPerMinute;
    // 185 seconds gives "3m05s" and 600 gives "10m00s"; the minutes are not padded.
    return std::to_string(seconds / kSecondsPerMinute) + (rest < 10 ? "m0" : "m") + std::to_string(rest) + "s";
}

// A number within a set of one: the disc of a single disc, the track of a
// single track. It counts as empty inside an optional group.
bool IsSetOfOne(Field field, const TFileFields& fields)
{
    // A disc of 1 with no known total counts as a single disc, while a track needs an explicit
    // total of 1.
    if (field == kDisc)
        return fields.Discs == 1 || (fields.Disc == 1 && fields.Discs == 0);
    if (field == kTrack)
        return fields.Tracks == 1;
    return false;
}

std::string RawText(Field field, int width, const TFileFields& fields)
{
    switch (field) {
    case kArtist: return fields.Artist;
    case kAlbumArtist: return fields.AlbumArtist;
    case kAlbum: return fields.Album;
    case kTitle: return fields.Title;
    case kTrack: return NumberText(fields.Track, width);
    case kTracks: return NumberText(fields.Tracks, width);
    case kDisc: return NumberText(fields.Disc, width);
    case kDiscs: return NumberText(fields.Discs, width);
    case kYear: return fields.Year;
    case kGenre: return fields.Genre;
    case kComposer: return fields.Composer;
    // A compilation yields the text kVariousArtists and anything else yields nothing, so a group
    // around this field appears only for compilations.
    case kCompilation: return fields.Compilation ? std::string(kVariousArtists) : std::string();
    case kBitRate: return NumberText(fields.BitRate, width);
    case kLength: return LengthText(fields.Length);
    case kName: return fields.Name;
    }
    return {};
}

void TrimBlanks(std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
}

// A field's text as it goes into a name: no separator of levels, cleaned by
// the mode's rules for a directory level or a file name.
std::string CleanField(std::string text, bool inDirectory, bool keepAllLetters)
{
    if (!keepAllLetters) {
        // In the single-byte mode the text becomes Windows-1252 and is cut to 30 bytes, which is
        // 30 characters in that code page.
        text = Utf8ToWindows1252(text);
        if (text.size() > kSingleByteWidth)
            text.resize(kSingleByteWidth);
    }
    std::replace(text.begin(), text.end(), '/', '-');
    // Both separators become '-' before cleaning, so a field never splits into extra levels.
    std::replace(text.begin(), text.end(), kDirSeparator, '-');
    if (keepAllLetters)
        text = inDirectory ? CleanUnicodeDirectoryPart(text) : CleanUnicodeFileNamePart(text);
    else
        text = inDirectory ? CleanDirectoryPart(text + kDirSeparator) : CleanFileNamePart(text);
    TrimBlanks(text);
    return text;
}

// A level cut to its limit between characters, without blanks at its ends.
std::string FinishLevel(std::string_view level, size_t limit)
{
    std::string text(level);
    TrimBlanks(text);
    // Trimming runs again because the cut can end on a blank inside the text.
    text = std::string(Utf8Prefix(text, limit));
    TrimBlanks(text);
    return text;
}

// The position of the first byte that does not belong to a valid UTF-8
// character, or npos.
size_t FirstInvalidUtf8(std::string_view text)
{
    constexpr uint8_t kUtf8 = 3;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                            : (lead & 0xF8) == 0xF0 ? 4 : 0;
        // A stray continuation byte, a lead byte from 0xF8 up, or a sequence cut off by the end of
        // the text gives no length and is reported at its position.
        if (length == 0 || at + length > text.size())
            return at;
        const std::string_view character = text.substr(at, length);
        // A multi-byte sequence counts as valid only when decoding it as UTF-8 gives back the same
        // bytes.
        if (length > 1 && DecodeId3Text(kUtf8, character) != character)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

} // namespace

size_t PatternColumn(std::string_view pattern, size_t position)
{
    size_t column = 0;
    // Counts the bytes that are not UTF-8 continuation bytes, which gives a character column. In
    // "é{x" the "{" is byte 2 but column 1.
    for (size_t at = 0; at < position && at < pattern.size(); ++at) {
        if ((static_cast<unsigned char>(pattern[at]) & 0xC0) != 0x80)
            ++column;
    }
    return column;
}

TNamePattern::TNamePattern(std::string_view text)
{
    if (text.empty())
        throw EPatternError("The pattern is empty", 0);
    // Literal text goes into names as typed: it must be text.
    if (const size_t invalid = FirstInvalidUtf8(text); invalid != std::string_view::npos)
        throw EPatternError("The pattern is not valid UTF-8 text", invalid);
    std::vector<size_t> openGroups; // node indexes of GroupStart
    std::vector<size_t> groupPositions;
    size_t levelStart = 0;
    size_t levelFirstNode = 0;
    // Checks the level that began at levelStart and ends at end, using the nodes added since
    // levelFirstNode. It runs before each level node is pushed and once more for the file name.
    const auto checkLevel = [&](size_t end) {
        // A level of nothing but literal text must not be empty, ".", "..".
        std::string literal;
        bool onlyLiteral = true;
        for (size_t n = levelFirstNode; n < nodes_.size(); ++n) {
            if (nodes_[n].Kind == NodeKind::Literal)
                literal += nodes_[n].Text;
            else if (nodes_[n].Kind == NodeKind::Field)
                onlyLiteral = false;
        }
        // An empty level is an error at the start ("/x") and between two slashes ("a//b"). A level
        // holding fields may still come out empty, which Build handles.
        if (end == levelStart)
            throw EPatternError(levelStart == 0 ? "The pattern cannot start with \"/\""
                                                : "A directory level between two \"/\" is empty",
                                levelStart);
        if (onlyLiteral && (literal == "." || literal == ".."))
            throw EPatternError("A directory level cannot be \".\" or \"..\"", levelStart);
    };
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        const bool doubled = at + 1 < text.size() && text[at + 1] == c;
        // Doubling is tested before any other meaning, so "{{", "}}", "[[" and "]]" always give
        // one literal character, never a field or a group.
        if ((c == '{' || c == '}' || c == '[' || c == ']') && doubled) {
            AddLiteral(c);
            at += 2;
        } else if (c == '{') {
            at = ParseField(text, at);
        } else if (c == '}') {
            throw EPatternError("A \"}\" closes no field (write \"}}\" for the character)", at);
        } else if (c == '[') {
            // The start node's index lets the matching "]" store where the group ends.
            // groupPositions keeps the text position for the error on an unclosed group.
            openGroups.push_back(nodes_.size());
            groupPositions.push_back(at);
            nodes_.push_back({NodeKind::GroupStart, {}, false, {}, false, 0});
            ++at;
        } else if (c == ']') {
            if (openGroups.empty())
                throw EPatternError("A \"]\" closes no group (write \"]]\" for the character)", at);
            nodes_.push_back({NodeKind::GroupEnd, {}, false, {}, false, 0});
            // GroupEnd holds the index just past the end node. In "[ {disc}]" nodes 0 to 3 are the
            // start, literal, field and end, so node 0 gets 4, and Append reads nodes 1 and 2 and
            // resumes at 4.
            nodes_[openGroups.back()].GroupEnd = nodes_.size();
            openGroups.pop_back();
            groupPositions.pop_back();
            ++at;
        } else if (c == '/') {
            checkLevel(at);
            nodes_.push_back({NodeKind::Level, {}, false, {}, false, 0});
            moves_ = true;
            ++at;
            levelStart = at;
            levelFirstNode = nodes_.size();
        } else if (IsForbidden(c)) {
            throw EPatternError(ForbiddenMessage(c), at);
        } else {
            AddLiteral(c);
            ++at;
        }
    }
    if (!openGroups.empty())
        throw EPatternError("The \"[\" is never closed", groupPositions.back());
    // A trailing "/" gets its own message here, before checkLevel would report an empty level.
    if (levelStart == text.size())
        throw EPatternError("The pattern must end with a file name after the last \"/\"", levelStart);
    checkLevel(text.size());
    // Fields before the last "/" are cleaned as directory levels.
    bool inDirectory = false;
    // Walking backwards, every node after the last level belongs to the file name and every node
    // before it to a directory. nameHasFields_ records whether the file name holds a field, groups
    // included.
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (node->Kind == NodeKind::Level)
            inDirectory = true;
        node->InDirectory = inDirectory;
        if (node->Kind == NodeKind::Field && !inDirectory)
            nameHasFields_ = true;
    }
}

void TNamePattern::AddLiteral(char c)
{
    if (nodes_.empty() || nodes_.back().Kind != NodeKind::Literal)
        nodes_.push_back({NodeKind::Literal, {}, false, {}, false, 0});
    nodes_.back().Text += c;
}

size_t TNamePattern::ParseField(std::string_view text, size_t open)
{
    Node node{NodeKind::Field, {}, false, {}, false, 0};
    size_t at = open + 1;
    for (;;) {
        if (at >= text.size())
            throw EPatternError("The \"{\" is never closed", open);
        // A quoted text may stand first or after a "|", and "}" must follow it at once.
        // {title|"Untitled"} falls back to Untitled, while {"x"|title} is refused.
        if (text[at] == '"') {
            const size_t close = text.find('"', at + 1);
            if (close == std::string_view::npos)
                throw EPatternError("The quoted text is never closed", at);
            for (size_t in = at + 1; in < close; ++in) {
                // Quoted text goes into names uncleaned, so it is checked here against the
                // characters refused in literal text, plus the level mark.
                if (IsForbidden(text[in]) || text[in] == '/')
                    throw EPatternError(text[in] == '/' ? "The character \"/\" cannot be part of a quoted text"
                                                        : ForbiddenMessage(text[in]),
                                        in);
            }
            node.Text = std::string(text.substr(at + 1, close - at - 1));
            node.HasQuoted = true;
            at = close + 1;
            if (at >= text.size())
                throw EPatternError("The \"{\" is never closed", open);
            if (text[at] != '}')
                throw EPatternError("A quoted text must end the field", at);
            break;
        }
        const size_t nameStart = at;
        while (at < text.size() && IsNameLetter(text[at]))
            ++at;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        if (name.empty()) {
            if (at >= text.size())
                throw EPatternError("The \"{\" is never closed", open);
            throw EPatternError("A field name is missing", at);
        }
        const auto known =
            std::find_if(kFields.begin(), kFields.end(), [name](const FieldName& f) { return f.Name == name; });
        if (known == kFields.end())
            throw EPatternError("Unknown field \"" + std::string(name) + "\"", nameStart);
        ChainLink link{known->Id, 0};
        if (at < text.size() && text[at] == ':') {
            const size_t widthStart = ++at;
            // from_chars reads "03" as 3 and stops at the first non-digit. A '-' gives a value
            // below 1 and "10" exceeds kMaxWidth; both are reported at the width's first
            // character.
            const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), link.Width);
            at = static_cast<size_t>(end - text.data());
            if (error != std::errc() || link.Width < 1 || link.Width > kMaxWidth)
                throw EPatternError("A width is a number from 1 to 9", widthStart);
            // The width is checked before the field's kind, so {title:0} reports the width and
            // {title:3} the field.
            if (!known->Number)
                throw EPatternError("Only a number field takes a width", nameStart);
        }
        node.Chain.push_back(link);
        if (at >= text.size())
            throw EPatternError("The \"{\" is never closed", open);
        if (text[at] == '}')
            break;
        if (text[at] != '|')
            throw EPatternError("Expected \"|\" or \"}\" after the field", at);
        ++at;
    }
    nodes_.push_back(std::move(node));
    return at + 1;
}

std::string TNamePattern::FieldText(const Node& node, const TFileFields& fields, bool keepAllLetters,
                                    bool inGroup) const
{
    for (const ChainLink& link : node.Chain) {
        const auto field = static_cast<Field>(link.Field);
        // Inside a group a set of one counts as empty, so "[ Disc {disc}]" vanishes for a
        // single-disc album.
        if (inGroup && IsSetOfOne(field, fields))
            continue;
        std::string text = CleanField(RawText(field, link.Width, fields), node.InDirectory, keepAllLetters);
        if (!text.empty())
            return text;
    }
    // When no link gives text, the quoted fallback is used uncleaned. A field without a fallback
    // yields empty.
    return node.Text;
}

bool TNamePattern::Append(size_t first, size_t last, const TFileFields& fields, bool keepAllLetters, bool inGroup,
                          std::string& out, int& filledNameFields) const
{
    bool complete = true;
    for (size_t n = first; n < last;) {
        const Node& node = nodes_[n];
        switch (node.Kind) {
        case NodeKind::Literal: out += node.Text; break;
        case NodeKind::Level: out += kLevelMark; break;
        case NodeKind::Field: {
            const std::string text = FieldText(node, fields, keepAllLetters, inGroup);
            // An empty field makes the range incomplete. A filled field in the file name counts
            // only when its text is not just the quoted fallback.
            if (text.empty())
                complete = false;
            else if (!node.InDirectory && !(node.HasQuoted && text == node.Text))
                ++filledNameFields;
            out += text;
            break;
        }
        case NodeKind::GroupStart: {
            const size_t kept = out.size();
            int filled = 0;
            // A group is written in place and cut back to where it began when any of its fields
            // was empty. Its filled count joins the total only when the group is kept, and an
            // incomplete group never makes the enclosing range incomplete.
            if (Append(n + 1, node.GroupEnd - 1, fields, keepAllLetters, true, out, filled))
                filledNameFields += filled;
            else
                out.resize(kept);
            n = node.GroupEnd;
            continue;
        }
        case NodeKind::GroupEnd: break;
        }
        ++n;
    }
    return complete;
}

NameParts TNamePattern::Build(const TFileFields& fields, bool keepAllLetters) const
{
    std::string joined;
    int filledNameFields = 0;
    Append(0, nodes_.size(), fields, keepAllLetters, false, joined, filledNameFields);
    NameParts parts;
    // When the file name has fields and none gave text of its own, both parts are returned empty.
    if (nameHasFields_ && filledNameFields == 0)
        return parts;
    // The name is the text after the last mark, or the whole text when the pattern has no levels.
    const size_t lastMark = joined.rfind(kLevelMark);
    const std::string_view name =
        lastMark == std::string::npos ? std::string_view(joined) : std::string_view(joined).substr(lastMark + 1);
    parts.NamePart = FinishLevel(name, kMaxNamePartBytes);
    // A name of full stops alone would make a hidden name of the extension
    // (".mp3" after "."), not a name: the file gets none.
    if (parts.NamePart == "." || parts.NamePart == "..")
        parts.NamePart.clear();
    // An empty name leaves the directory part empty too, so no levels are built for such a file.
    if (parts.NamePart.empty() || lastMark == std::string::npos)
        return parts;
    // Each level runs from start to the next mark. The last one ends at lastMark, after which
    // start passes it and the loop stops.
    for (size_t start = 0; start <= lastMark;) {
        const size_t end = joined.find(kLevelMark, start);
        const std::string level = FinishLevel(std::string_view(joined).substr(start, end - start), kMaxNameBytes);
        // A level that a missing field emptied is left out, as the methods
        // leave it out; none leads out of the move-to directory.
        if (!level.empty() && level != "." && level != "..") {
            if (!parts.DirPart.empty())
                parts.DirPart += kDirSeparator;
            parts.DirPart += level;
        }
        start = end + 1;
    }
    return parts;
}

} // namespace sonvira
