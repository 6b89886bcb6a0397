#include "naming/CodePageJudge.h"

#include "audio/AudioInfo.h"
#include "naming/CodePage.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <uchardet.h>
#include <utf8proc.h>

namespace sonvira {

namespace {

// What a wrong code page makes of a text costs this much for each character:
// a control character or an undecodable text, and a symbol where letters
// should stand or a word of two scripts.
constexpr int kBrokenCost = 10;
constexpr int kOddCost = 1;
constexpr size_t kByteValues = 256;

// The detector's names for code pages that read every letter of one of
// ours alike: the candidate they stand for.
struct TAlias {
    std::string_view Detected;
    std::string_view CodePage;
};
constexpr std::array<TAlias, 6> kDetectorAliases{{
    {"ISO-8859-1", "windows-1252"},
    {"ISO-8859-13", "windows-1257"},
    {"UHC", "EUC-KR"},
    {"CP949", "EUC-KR"},
    {"GB2312", "GB18030"},
    {"CP932", "SHIFT_JIS"},
}};

// The scripts of letters; Chinese characters, kana and Hangul stand
// together, as Japanese and Korean words mix them.
enum class Script { None, Latin, Greek, Cyrillic, EastAsian, Other };

Script ScriptOf(char32_t c)
{
    if (c < 0x250)
        return Script::Latin;
    if (c >= 0x370 && c < 0x400)
        return Script::Greek;
    if (c >= 0x400 && c < 0x530)
        return Script::Cyrillic;
    if ((c >= 0x3040 && c < 0x3100) || (c >= 0xFF66 && c < 0xFFA0) || (c >= 0x3400 && c < 0xA000) ||
        (c >= 0xF900 && c < 0xFB00) || (c >= 0xAC00 && c < 0xD7B0) || (c >= 0x1100 && c < 0x1200) ||
        (c >= 0x3130 && c < 0x3190))
        return Script::EastAsian;
    return Script::Other;
}

bool IsLetter(utf8proc_category_t category)
{
    return category == UTF8PROC_CATEGORY_LU || category == UTF8PROC_CATEGORY_LL ||
           category == UTF8PROC_CATEGORY_LT || category == UTF8PROC_CATEGORY_LM ||
           category == UTF8PROC_CATEGORY_LO || category == UTF8PROC_CATEGORY_MN ||
           category == UTF8PROC_CATEGORY_MC;
}

// What a character is to the oddness of a text.
enum class Kind : uint8_t { Invalid, Broken, Letter, Symbol, Plain };
struct TCharacterKind {
    Kind Is = Kind::Invalid;  // Invalid: a byte that stands for no character
    Script Of = Script::None; // a letter's
};

TCharacterKind KindOf(char32_t c)
{
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    if ((category == UTF8PROC_CATEGORY_CC && c != '\n') || c == kReplacementCharacter)
        return {Kind::Broken, Script::None};
    if (IsLetter(category))
        return {Kind::Letter, ScriptOf(c)};
    return {c > 0x7F ? Kind::Symbol : Kind::Plain, Script::None};
}

// How unlike text written by people a decoded text looks, one character
// after another: control characters, symbols beyond ASCII, and words whose
// letters mix scripts (Japanese and Latin, say, as a double-byte code page
// makes of Polish).
class TOddness {
public:
    void Add(TCharacterKind character)
    {
        switch (character.Is) {
        case Kind::Broken:
            cost_ += kBrokenCost;
            break;
        case Kind::Letter:
            if (word_ != Script::None && character.Of != word_)
                cost_ += kOddCost;
            word_ = character.Of;
            break;
        case Kind::Symbol:
            cost_ += kOddCost;
            word_ = Script::None;
            break;
        case Kind::Plain:
        case Kind::Invalid:
            word_ = Script::None;
            break;
        }
    }
    int Cost() const { return cost_; }

private:
    int cost_ = 0;
    Script word_ = Script::None;
};

int Oddness(std::string_view utf8)
{
    TOddness oddness;
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(utf8.size());
    while (at < size) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codePoint);
        if (length <= 0)
            return std::numeric_limits<int>::max() / 2;
        at += length;
        oddness.Add(KindOf(static_cast<char32_t>(codePoint)));
    }
    return oddness.Cost();
}

// The same for a text in a code page of one byte per character, read byte
// by byte through the kinds of its bytes; nothing when a byte of it stands
// for no character there.
std::optional<int> Oddness(std::string_view bytes, const std::vector<TCharacterKind>& kinds)
{
    TOddness oddness;
    for (const char byte : bytes) {
        const TCharacterKind character = kinds[static_cast<unsigned char>(byte)];
        if (character.Is == Kind::Invalid)
            return std::nullopt;
        oddness.Add(character);
    }
    return oddness.Cost();
}

} // namespace

struct TCodePageJudge::TCandidate {
    explicit TCandidate(std::string_view name) : CodePage(name) { ReadBytes(); }
    TCandidate() { ReadBytes(); }

    TCodePage CodePage;
    // Where it has one byte per character: each byte's kind as the code
    // page reads the byte alone, so that a text is judged without being
    // decoded (which reads it byte by byte all the same).
    std::vector<TCharacterKind> Bytes;

    // The texts read here, each line on its own: a line that is no valid
    // text here counts as broken.
    int OddnessOf(std::string_view texts) const
    {
        int cost = 0;
        while (!texts.empty()) {
            const size_t end = std::min(texts.find('\n'), texts.size());
            const std::string_view line = texts.substr(0, end);
            if (!Bytes.empty()) {
                cost += Oddness(line, Bytes).value_or(kBrokenCost);
            } else {
                const std::optional<std::string> decoded = CodePage.TryDecode(line);
                cost += decoded ? Oddness(*decoded) : kBrokenCost;
            }
            texts.remove_prefix(std::min(end + 1, texts.size()));
        }
        return cost;
    }

private:
    void ReadBytes()
    {
        if (!CodePage.IsSingleByte())
            return;
        Bytes.resize(kByteValues);
        for (size_t value = 0; value < kByteValues; ++value) {
            const char byte = static_cast<char>(value);
            const std::optional<std::string> text = CodePage.TryDecode(std::string_view(&byte, 1));
            utf8proc_int32_t codePoint = 0;
            if (text && utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text->data()),
                                         static_cast<utf8proc_ssize_t>(text->size()), &codePoint) > 0)
                Bytes[value] = KindOf(static_cast<char32_t>(codePoint));
        }
    }
};

namespace {

bool HasHighByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

void AppendIfLegacy(std::string_view text, std::string& texts)
{
    text = text.substr(0, text.find('\0'));
    if (!HasHighByte(text))
        return;
    texts += text;
    texts += '\n';
}

} // namespace

void AppendLegacyTexts(const TAudioInfo& analyser, std::string& texts)
{
    if (analyser.V1Tag.Exists) {
        AppendIfLegacy(analyser.V1Tag.Title, texts);
        AppendIfLegacy(analyser.V1Tag.Artist, texts);
        AppendIfLegacy(analyser.V1Tag.Album, texts);
    }
    const TID3FrameList& frames = analyser.V2Tag.Frames;
    for (int i = 0; i < frames.Count(); ++i) {
        const auto* frame = dynamic_cast<const TTextFrame*>(&frames.Items(i));
        if (frame != nullptr && !IsUnicodeEncoding(frame->Encoding))
            AppendIfLegacy(frame->Text, texts);
    }
}

struct TCodePageJudge::TDetector {
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> Handle{uchardet_new(),
                                                                                       uchardet_delete};
};

TCodePageJudge::TCodePageJudge()
    : detector_(std::make_unique<TDetector>()), windows1252_(std::make_unique<TCandidate>())
{
}

TCodePageJudge::~TCodePageJudge() = default;

std::string TCodePageJudge::Detected(std::string_view texts)
{
    uchardet_t handle = detector_->Handle.get();
    uchardet_reset(handle);
    if (uchardet_handle_data(handle, texts.data(), texts.size()) != 0)
        return {};
    uchardet_data_end(handle);
    const std::string_view charset = uchardet_get_charset(handle);
    const std::optional<std::string> named = LegacyEncodingSetting(charset);
    if (named)
        return *named == kAutomaticEncoding ? std::string() : *named;
    for (const TAlias& alias : kDetectorAliases) {
        if (charset == alias.Detected)
            return std::string(alias.CodePage);
    }
    return {};
}

const TCodePageJudge::TCandidate& TCodePageJudge::Candidate(std::string_view name)
{
    for (size_t i = 0; i < kLegacyCodePages.size(); ++i) {
        if (kLegacyCodePages[i].Name == name) {
            if (!candidates_[i])
                candidates_[i] = std::make_unique<TCandidate>(name);
            return *candidates_[i];
        }
    }
    return *windows1252_;
}

std::string TCodePageJudge::Judge(std::string_view texts)
{
    if (texts.empty())
        return std::string(kWindows1252Name);
    // The detector knows the languages; what it names wins unless another
    // code page reads the texts with fewer signs of a wrong one (it takes
    // short Latin texts for Big5 at times, and KOI8-U for KOI8-R). A reading
    // without any such sign cannot be bettered.
    const std::string detected = Detected(texts);
    std::string best(kWindows1252Name);
    int bestCost = windows1252_->OddnessOf(texts);
    if (!detected.empty() && detected != kWindows1252Name) {
        const int cost = Candidate(detected).OddnessOf(texts);
        if (cost <= bestCost) {
            best = detected;
            bestCost = cost;
        }
    }
    for (const TCodePageChoice& choice : kLegacyCodePages) {
        if (bestCost == 0)
            break;
        const int cost = Candidate(choice.Name).OddnessOf(texts);
        if (cost < bestCost) {
            best = choice.Name;
            bestCost = cost;
        }
    }
    return best;
}

std::string JudgeCodePage(std::string_view texts)
{
    return TCodePageJudge().Judge(texts);
}

} // namespace sonvira
