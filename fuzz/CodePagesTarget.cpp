/*
 * Fuzz target whose first two bytes choose a code page and an encoding room, and whose rest is
 * decoded. It checks that lenient and strict decoding agree, that encoding back fits the room and
 * cuts only between characters, and that judging names a real code page.
 */
#include "fuzz/FuzzTargets.h"
#include "naming/CodePage.h"
#include "naming/CodePageJudge.h"
#include "tags/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace sonvira::fuzz {

namespace {

constexpr size_t kHeaderBytes = 2;

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const size_t length = Utf8CharacterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace

void CodePages(const uint8_t* data, size_t size)
{
    if (size < kHeaderBytes)
        return;
    // Choice 0 is Windows-1252 and 1 to N the legacy pages in order, so any byte that is a
    // multiple of N + 1 gives Windows-1252.
    const size_t choice = data[0] % (kLegacyCodePages.size() + 1);
    // The room ranges from 0 to 255 bytes.
    const size_t room = data[1];
    const std::string_view bytes(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);
    const TCodePage codePage(choice == 0 ? kWindows1252Name : kLegacyCodePages[choice - 1].Name);

    const std::string text = codePage.Decode(bytes);
    Check(IsValidUtf8(text), "a decoded text is no valid UTF-8");
    const std::optional<std::string> strict = codePage.TryDecode(bytes);
    Check(!strict || *strict == text, "a valid text decodes two ways");
    // When strict decoding refuses the bytes, the lenient text must be their Windows-1252 reading.
    Check(strict || text == Windows1252ToUtf8(bytes), "an invalid text is not read as Windows-1252");

    const std::optional<std::string> encoded = codePage.Encode(text, room);
    Check(!encoded || encoded->size() <= room, "an encoded text is longer than its room");
    // A cut falls between characters: the bytes kept are a valid text.
    if (encoded)
        Check(codePage.TryDecode(*encoded).has_value(), "an encoded text was cut inside a character");

    const std::string judged = JudgeCodePage(bytes);
    // The judged name must map to itself as a setting and must not be the automatic choice.
    Check(LegacyEncodingSetting(judged) == judged && judged != kAutomaticEncoding, "judged no code page");
}

} // namespace sonvira::fuzz
