#include "fuzz/FuzzTargets.h"
#include "platform/Errors.h"
#include "tags/ID3Tags.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sonvira::fuzz {

namespace {

// The first input byte chooses the version (2, 3 or 4) and the header flags.
constexpr uint8_t kFirstVersion = 2;
constexpr uint8_t kVersions = 3;
constexpr uint8_t kFlagBits = 0xC0; // unsynchronisation, extended header

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Decoding to UTF-8 and on into the code page agrees with decoding straight
// into the code page, neither holds a zero byte, and the UTF-8 is well formed
// (each character it holds comes back as one code-page byte).
void CheckDecoding(uint8_t encoding, const std::string& text)
{
    const std::string utf8 = DecodeId3Text(encoding, text);
    const std::string codePage = DecodeId3TextToWindows1252(encoding, text);
    Check(utf8.find('\0') == std::string::npos && codePage.find('\0') == std::string::npos,
          "a decoded text holds a zero byte");
    const auto characters =
        static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
    Check(Utf8ToWindows1252(utf8).size() == characters, "a decoded text is no well-formed UTF-8");
    if (encoding >= id3text::kUtf16 && encoding <= id3text::kUtf8)
        Check(Utf8ToWindows1252(utf8) == codePage, "the two decodings of a text differ");
}

} // namespace

void Id3v2Tag(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const auto version = static_cast<uint8_t>(kFirstVersion + data[0] % kVersions);
    const auto flags = static_cast<uint8_t>(data[0] & kFlagBits);
    const size_t bodySize = std::min<size_t>(size - 1, 0x0FFFFFFF);
    std::vector<uint8_t> file{'I', 'D', '3', version, 0, flags,
                              static_cast<uint8_t>(bodySize >> 21 & 0x7F), static_cast<uint8_t>(bodySize >> 14 & 0x7F),
                              static_cast<uint8_t>(bodySize >> 7 & 0x7F), static_cast<uint8_t>(bodySize & 0x7F)};
    file.insert(file.end(), data + 1, data + 1 + bodySize);

    TMemoryStream stream(file);
    TID3v2Tag tag;
    tag.ReadFromStream(stream, static_cast<int32_t>(file.size()));
    Check(tag.Header.Valid, "a well-formed header was refused");
    Check(tag.Exists == (tag.Frames.Count() > 0), "Exists tells whether a frame was read");
    Check(static_cast<size_t>(tag.Frames.Count()) <= bodySize / 6 + 1, "more frames than the body can hold");
    for (int i = 0; i < tag.Frames.Count(); ++i) {
        if (const auto* text = dynamic_cast<const TTextFrame*>(&tag.Frames.Items(i))) {
            Check(text->Text.size() <= bodySize, "a text is larger than the tag");
            CheckDecoding(text->Encoding, text->Text);
        }
    }
}

} // namespace sonvira::fuzz
