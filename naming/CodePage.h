#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// The code page that single-byte tag texts (ID3v1 fields, ID3v2 frames of
// encoding 0) are read in. These texts carry no code page of their own: the
// tagger that wrote them used its user's. Windows-1252 is the default.
inline constexpr std::string_view kWindows1252Name = "windows-1252";
// The setting value that has the code page judged per album folder.
inline constexpr std::string_view kAutomaticEncoding = "auto";

// The code pages a user can choose besides Windows-1252, as iconv spells
// them, with the caption the window shows.
struct TCodePageChoice {
    std::string_view Name;
    std::string_view Caption;
};
inline constexpr std::array<TCodePageChoice, 17> kLegacyCodePages{{
    {"windows-1250", "Central European (windows-1250)"},
    {"windows-1251", "Cyrillic (windows-1251)"},
    {"windows-1253", "Greek (windows-1253)"},
    {"windows-1254", "Turkish (windows-1254)"},
    {"windows-1257", "Baltic (windows-1257)"},
    {"KOI8-R", "Cyrillic (KOI8-R)"},
    {"KOI8-U", "Ukrainian (KOI8-U)"},
    {"ISO-8859-2", "Central European (ISO-8859-2)"},
    {"ISO-8859-5", "Cyrillic (ISO-8859-5)"},
    {"ISO-8859-7", "Greek (ISO-8859-7)"},
    {"ISO-8859-9", "Turkish (ISO-8859-9)"},
    {"ISO-8859-15", "Western European (ISO-8859-15)"},
    {"SHIFT_JIS", "Japanese (Shift_JIS)"},
    {"EUC-JP", "Japanese (EUC-JP)"},
    {"GB18030", "Chinese Simplified (GBK, GB18030)"},
    {"BIG5", "Chinese Traditional (Big5)"},
    {"EUC-KR", "Korean (EUC-KR)"},
}};

// A setting value as it is stored: "windows-1252", "auto" or a code page
// of kLegacyCodePages in its spelling there, matched without regard to
// letter case ("GBK" stands for GB18030); nothing for any other name.
std::optional<std::string> LegacyEncodingSetting(std::string_view name);

// One code page, converting between its bytes and UTF-8 through iconv.
// Windows-1252 is converted by the program's own table, as everywhere else.
// Not for use by two threads at once.
class TCodePage {
public:
    // Windows-1252.
    TCodePage() = default;
    // A name of kLegacyCodePages or Windows-1252; raises for any other.
    explicit TCodePage(std::string_view name);
    ~TCodePage();
    TCodePage(const TCodePage&) = delete;
    TCodePage& operator=(const TCodePage&) = delete;

    const std::string& Name() const { return name_; }
    bool IsWindows1252() const { return toUtf8_ == nullptr; }
    // Whether each byte stands for one character on its own, ASCII for
    // itself: a text then reads as its bytes read one by one. Windows-1252
    // and the code pages of one byte per character; not the East Asian ones.
    bool IsSingleByte() const { return IsWindows1252() || !byteTexts_.empty(); }

    // Single-byte text (no terminator) as UTF-8. Plain ASCII comes back as
    // it is; a text that is not valid in the code page is read as
    // Windows-1252 as a whole.
    std::string Decode(std::string_view bytes) const;
    // The same, or nothing when the text is not valid in the code page.
    std::optional<std::string> TryDecode(std::string_view bytes) const;
    // UTF-8 text in the code page, at most maxBytes of it and never a part
    // of a character; nothing when a character of the whole text has no
    // bytes there, when the text is no valid UTF-8, and for Windows-1252
    // (whose texts are written as they are).
    std::optional<std::string> Encode(std::string_view text, size_t maxBytes) const;

private:
    // Fills byteTexts_ when the code page is one of one byte per character.
    void ReadBytesAlone();

    std::string name_{kWindows1252Name};
    iconv_t toUtf8_ = nullptr; // null for Windows-1252
    iconv_t fromUtf8_ = nullptr;
    // In a code page of one byte per character, each byte as UTF-8, as
    // iconv converted it when the code page was opened (empty for a byte
    // that stands for no character): texts are then read without a call to
    // iconv each. Empty for Windows-1252 and the East Asian code pages.
    std::vector<std::string> byteTexts_;
};

// The first value of an ID3v2 text as UTF-8: UTF-16 and UTF-8 texts by
// their encoding, single-byte ones (encoding 0, or an unknown encoding byte)
// in codePage.
std::string DecodeFrameText(uint8_t encoding, std::string_view text, const TCodePage& codePage);

// An ID3v1 field as UTF-8: its bytes up to the first zero byte, in codePage.
std::string DecodeTrailerText(std::string_view field, const TCodePage& codePage);

} // namespace sonvira
