#include "naming/CodePage.h"

#include "platform/Errors.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <cerrno>

namespace sonvira {

namespace {

constexpr std::string_view kUtf8Name = "UTF-8";
constexpr std::string_view kGbkAlias = "GBK";
constexpr std::string_view kGb18030Name = "GB18030";
// UTF-8 takes at most four bytes for a character of any of the code pages,
// which take at least one byte each.
constexpr size_t kUtf8BytesPerByte = 4;
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
constexpr size_t kByteValues = 256;
constexpr unsigned char kFirstHighByte = 0x80;

bool SameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&lower](char x, char y) { return lower(x) == lower(y); });
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts all of in through converter into out; false when iconv stops
// before its end (a sequence invalid or incomplete in the source).
bool Convert(iconv_t converter, std::string_view in, std::string& out, size_t room)
{
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    out.resize(room);
    char* source = const_cast<char*>(in.data()); // iconv's signature; it does not write there
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const size_t result = ::iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    out.resize(out.size() - targetLeft);
    return result != static_cast<size_t>(-1) && sourceLeft == 0;
}

} // namespace

std::optional<std::string> LegacyEncodingSetting(std::string_view name)
{
    if (SameLetters(name, kWindows1252Name))
        return std::string(kWindows1252Name);
    if (SameLetters(name, kAutomaticEncoding))
        return std::string(kAutomaticEncoding);
    if (SameLetters(name, kGbkAlias))
        return std::string(kGb18030Name);
    for (const TCodePageChoice& choice : kLegacyCodePages) {
        if (SameLetters(name, choice.Name))
            return std::string(choice.Name);
    }
    return std::nullopt;
}

TCodePage::TCodePage(std::string_view name)
{
    const std::optional<std::string> setting = LegacyEncodingSetting(name);
    if (!setting || *setting == kAutomaticEncoding)
        throw Exception("Unknown legacy text encoding \"" + std::string(name) + "\"");
    name_ = *setting;
    if (name_ == kWindows1252Name)
        return;
    toUtf8_ = ::iconv_open(kUtf8Name.data(), name_.c_str());
    fromUtf8_ = ::iconv_open(name_.c_str(), kUtf8Name.data());
    if (toUtf8_ == kNoConverter || fromUtf8_ == kNoConverter) {
        if (toUtf8_ != kNoConverter)
            ::iconv_close(toUtf8_);
        if (fromUtf8_ != kNoConverter)
            ::iconv_close(fromUtf8_);
        throw Exception("This system cannot convert the code page " + name_);
    }
    ReadBytesAlone();
}

void TCodePage::ReadBytesAlone()
{
    // Every byte value at once, in one call to iconv for each run of bytes
    // that stand for characters: a code page of one byte per character gives
    // one character for each byte.
    std::array<char, kByteValues> bytes{};
    for (size_t value = 0; value < kByteValues; ++value)
        bytes[value] = static_cast<char>(value);
    std::vector<std::string> texts(kByteValues);
    std::string out;
    size_t at = 0;
    while (at < kByteValues) {
        ::iconv(toUtf8_, nullptr, nullptr, nullptr, nullptr);
        out.resize((kByteValues - at) * kUtf8BytesPerByte);
        char* source = bytes.data() + at;
        size_t sourceLeft = kByteValues - at;
        char* target = out.data();
        size_t targetLeft = out.size();
        errno = 0;
        const size_t result = ::iconv(toUtf8_, &source, &sourceLeft, &target, &targetLeft);
        const int failure = errno;
        std::string_view characters(out.data(), out.size() - targetLeft);
        for (const size_t end = kByteValues - sourceLeft; at < end; ++at) {
            const size_t length = Utf8CharacterLength(characters);
            if (length == 0)
                return; // fewer characters than bytes: some take more than one
            texts[at] = characters.substr(0, length);
            characters.remove_prefix(length);
        }
        if (!characters.empty())
            return;
        if (result != static_cast<size_t>(-1))
            break;
        // The byte at which iconv stopped stands for no character, or begins
        // a longer sequence (then it is incomplete alone).
        std::string alone;
        errno = 0;
        if (failure != EILSEQ || Convert(toUtf8_, std::string_view(&bytes[at], 1), alone, kUtf8BytesPerByte) ||
            errno != EILSEQ)
            return;
        ++at; // its text stays empty: a text holding it is invalid
    }
    for (size_t value = 0; value < kFirstHighByte; ++value) {
        if (texts[value] != std::string(1, bytes[value]))
            return; // ASCII must read as itself, as in texts of ASCII alone
    }
    byteTexts_ = std::move(texts);
}

TCodePage::~TCodePage()
{
    if (toUtf8_ != nullptr) {
        ::iconv_close(toUtf8_);
        ::iconv_close(fromUtf8_);
    }
}

std::string TCodePage::Decode(std::string_view bytes) const
{
    std::optional<std::string> text = TryDecode(bytes);
    return text ? std::move(*text) : Windows1252ToUtf8(bytes);
}

std::optional<std::string> TCodePage::TryDecode(std::string_view bytes) const
{
    if (IsWindows1252() || IsAscii(bytes))
        return Windows1252ToUtf8(bytes);
    std::string out;
    if (!byteTexts_.empty()) {
        out.reserve(bytes.size() * 2);
        for (const char byte : bytes) {
            const std::string& text = byteTexts_[static_cast<unsigned char>(byte)];
            if (text.empty())
                return std::nullopt;
            out += text;
        }
        return out;
    }
    if (!Convert(toUtf8_, bytes, out, bytes.size() * kUtf8BytesPerByte))
        return std::nullopt;
    return out;
}

std::optional<std::string> TCodePage::Encode(std::string_view text, size_t maxBytes) const
{
    if (IsWindows1252())
        return std::nullopt;
    // One character at a time, so that the cut falls between two of them
    // in code pages of one and two bytes alike.
    std::string out;
    std::string character;
    bool full = false;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t length = Utf8CharacterLength(rest);
        if (length == 0)
            return std::nullopt;
        const std::string_view one = rest.substr(0, length);
        if (!Convert(fromUtf8_, one, character, one.size() * kUtf8BytesPerByte))
            return std::nullopt;
        // The characters past the cut are still converted: the whole name
        // must have bytes in the code page.
        full = full || out.size() + character.size() > maxBytes;
        if (!full)
            out += character;
        rest.remove_prefix(length);
    }
    return out;
}

std::string DecodeFrameText(uint8_t encoding, std::string_view text, const TCodePage& codePage)
{
    if (IsUnicodeEncoding(encoding) || codePage.IsWindows1252())
        return DecodeId3Text(encoding, text);
    return codePage.Decode(text.substr(0, text.find('\0')));
}

std::string DecodeTrailerText(std::string_view field, const TCodePage& codePage)
{
    return codePage.Decode(field.substr(0, field.find('\0')));
}

} // namespace sonvira
