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

// How unlike text written by people a decoded text looks: control
// characters, symbols beyond ASCII, and words whose letters mix scripts
// (Japanese and Latin, say, as a double-byte code page makes of Polish).
int Oddness(std::string_view utf8)
{
    int cost = 0;
    Script word = Script::None;
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(utf8.size());
    while (at < size) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codePoint);
        if (length <= 0)
            return std::numeric_limits<int>::max() / 2;
        at += length;
        const auto c = static_cast<char32_t>(codePoint);
        const utf8proc_category_t category = utf8proc_category(codePoint);
        if (category == UTF8PROC_CATEGORY_CC && c != '\n') {
            cost += kBrokenCost;
        } else if (c == kReplacementCharacter) {
            cost += kBrokenCost;
        } else if (IsLetter(category)) {
            const Script script = ScriptOf(c);
            if (word != Script::None && script != word)
                cost += kOddCost;
            word = script;
        } else {
            if (c > 0x7F)
                cost += kOddCost;
            word = Script::None;
        }
    }
    return cost;
}

// The texts read in codePage, each line on its own: a line that is no valid
// text there counts as broken.
int OddnessIn(std::string_view texts, const TCodePage& codePage)
{
    int cost = 0;
    while (!texts.empty()) {
        const size_t end = std::min(texts.find('\n'), texts.size());
        const std::string_view line = texts.substr(0, end);
        const std::optional<std::string> decoded = codePage.TryDecode(line);
        cost += decoded ? Oddness(*decoded) : kBrokenCost;
        texts.remove_prefix(std::min(end + 1, texts.size()));
    }
    return cost;
}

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

TCodePageJudge::TCodePageJudge() : detector_(std::make_unique<TDetector>()) {}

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

const TCodePage& TCodePageJudge::Candidate(std::string_view name)
{
    for (size_t i = 0; i < kLegacyCodePages.size(); ++i) {
        if (kLegacyCodePages[i].Name == name) {
            if (!codePages_[i])
                codePages_[i] = std::make_unique<TCodePage>(name);
            return *codePages_[i];
        }
    }
    return windows1252_;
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
    int bestCost = OddnessIn(texts, windows1252_);
    if (!detected.empty() && detected != kWindows1252Name) {
        const int cost = OddnessIn(texts, Candidate(detected));
        if (cost <= bestCost) {
            best = detected;
            bestCost = cost;
        }
    }
    for (const TCodePageChoice& choice : kLegacyCodePages) {
        if (bestCost == 0)
            break;
        const int cost = OddnessIn(texts, Candidate(choice.Name));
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
