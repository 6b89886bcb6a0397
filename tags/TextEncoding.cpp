#include "tags/TextEncoding.h"

namespace sonvira {

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kFirstLatin1Letter = 0xA0; // from here to 0xFF Windows-1252 equals Latin-1
constexpr char32_t kLastLatin1 = 0xFF;
constexpr size_t kFirstCodePageSpecial = 0x80;
constexpr size_t kLastCodePageSpecial = 0x9F;

// UTF-16 surrogates: a high one (D800-DBFF) and a low one (DC00-DFFF) make one
// code point above U+FFFF.
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kSupplementaryBase = 0x10000;
constexpr int kSurrogateBits = 10;

// One character read from UTF-8: its code point and how many bytes it takes.
// A malformed sequence reads as U+FFFD over its longest well-formed start (at
// least one byte), with Valid false.
struct Utf8Step {
    char32_t CodePoint;
    size_t Length;
    bool Valid;
};

Utf8Step NextUtf8(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = at[0];
    if (lead <= kLastAscii)
        return {lead, 1, true};
    // The continuation bytes allowed after the lead: the first one's range
    // rules out overlong forms, surrogates and code points above U+10FFFF.
    size_t continuations = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {kReplacementCharacter, 1, false};
    }
    size_t length = 1;
    for (size_t i = 0; i < continuations; ++i) {
        if (at + length == end || at[length] < low || at[length] > high)
            return {kReplacementCharacter, length, false};
        codePoint = codePoint << 6 | (at[length] & 0x3Fu);
        ++length;
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, length, true};
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Calls sink with each code point of UTF-8 text, up to its end.
template <typename Sink>
void ForEachUtf8(std::string_view text, Sink sink)
{
    const unsigned char* at = Bytes(text);
    const unsigned char* end = at + text.size();
    while (at != end) {
        const Utf8Step step = NextUtf8(at, end);
        sink(step.CodePoint);
        at += step.Length;
    }
}

// Calls sink with each code point of UTF-16 text up to its first zero unit;
// an unpaired surrogate gives U+FFFD, a lone last byte is dropped.
template <typename Sink>
void ForEachUtf16(std::string_view text, bool bigEndian, Sink sink)
{
    const unsigned char* at = Bytes(text);
    const size_t units = text.size() / 2;
    const auto unit = [at, bigEndian](size_t i) -> char32_t {
        const unsigned char first = at[2 * i];
        const unsigned char second = at[2 * i + 1];
        return bigEndian ? char32_t{first} << 8 | second : char32_t{second} << 8 | first;
    };
    for (size_t i = 0; i < units; ++i) {
        const char32_t current = unit(i);
        if (current == 0)
            return;
        if (current < kHighSurrogate || current >= kSurrogateEnd) {
            sink(current);
        } else if (current < kLowSurrogate && i + 1 < units && unit(i + 1) >= kLowSurrogate &&
                   unit(i + 1) < kSurrogateEnd) {
            sink(kSupplementaryBase + ((current - kHighSurrogate) << kSurrogateBits) + (unit(i + 1) - kLowSurrogate));
            ++i;
        } else {
            sink(kReplacementCharacter);
        }
    }
}

// The bytes of an ID3v2 text up to the first zero byte.
std::string_view UpToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

// Calls sink with each code point of the first value of an ID3v2 text.
template <typename Sink>
void ForEachId3CodePoint(uint8_t encoding, std::string_view text, Sink sink)
{
    bool first = true;
    // A byte-order mark at the start is no character of the text.
    const auto skipMark = [&first, &sink](char32_t codePoint) {
        if (!(first && codePoint == kByteOrderMark))
            sink(codePoint);
        first = false;
    };
    switch (encoding) {
    case id3text::kUtf16: {
        const bool marked = text.size() >= 2 && (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"));
        const bool bigEndian = text.starts_with("\xFE\xFF");
        ForEachUtf16(marked ? text.substr(2) : text, bigEndian, skipMark);
        break;
    }
    case id3text::kUtf16BE:
        ForEachUtf16(text, true, skipMark);
        break;
    case id3text::kUtf8:
        ForEachUtf8(UpToZeroByte(text), skipMark);
        break;
    default:
        for (const char byte : UpToZeroByte(text))
            sink(kWindows1252[static_cast<unsigned char>(byte)]);
        break;
    }
}

void AppendWindows1252(std::string& out, char32_t codePoint)
{
    const int byte = CodePointToWindows1252(codePoint);
    out += byte < 0 ? kUnmappable : static_cast<char>(byte);
}

} // namespace

bool IsUnicodeEncoding(uint8_t encoding)
{
    return encoding == id3text::kUtf16 || encoding == id3text::kUtf16BE || encoding == id3text::kUtf8;
}

int CodePointToWindows1252(char32_t codePoint)
{
    if (codePoint <= kLastAscii || (codePoint >= kFirstLatin1Letter && codePoint <= kLastLatin1))
        return static_cast<int>(codePoint);
    for (size_t byte = kFirstCodePageSpecial; byte <= kLastCodePageSpecial; ++byte) {
        if (kWindows1252[byte] == codePoint)
            return static_cast<int>(byte);
    }
    return -1;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | codePoint >> 6);
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | codePoint >> 12);
        put(0x80 | (codePoint >> 6 & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | codePoint >> 18);
        put(0x80 | (codePoint >> 12 & 0x3F));
        put(0x80 | (codePoint >> 6 & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char byte : text)
        AppendUtf8(out, kWindows1252[static_cast<unsigned char>(byte)]);
    return out;
}

std::string Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    ForEachUtf8(text, [&out](char32_t codePoint) { AppendWindows1252(out, codePoint); });
    return out;
}

std::string DecodeId3Text(uint8_t encoding, std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    ForEachId3CodePoint(encoding, text, [&out](char32_t codePoint) { AppendUtf8(out, codePoint); });
    return out;
}

std::string DecodeId3TextToWindows1252(uint8_t encoding, std::string_view text)
{
    if (!IsUnicodeEncoding(encoding))
        return std::string(UpToZeroByte(text));
    std::string out;
    out.reserve(text.size());
    ForEachId3CodePoint(encoding, text, [&out](char32_t codePoint) { AppendWindows1252(out, codePoint); });
    return out;
}

size_t Utf8CharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const Utf8Step step = NextUtf8(Bytes(text), Bytes(text) + text.size());
    return step.Valid ? step.Length : 0;
}

std::string_view Utf8Prefix(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    const unsigned char* begin = Bytes(text);
    const unsigned char* end = begin + text.size();
    size_t length = 0;
    while (length < maxBytes) {
        const Utf8Step step = NextUtf8(begin + length, end);
        const size_t taken = step.Valid ? step.Length : 1;
        if (length + taken > maxBytes)
            break;
        length += taken;
    }
    return text.substr(0, length);
}

} // namespace sonvira
