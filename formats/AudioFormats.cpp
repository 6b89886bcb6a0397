#include "formats/AudioFormats.h"

#include <algorithm>
#include <array>

namespace sonvira {

namespace {

// Lower case, without the full stop.
constexpr std::array<std::string_view, 7> kAudioExtensions = {"mp3", "flac", "ogg", "oga", "opus", "m4a", "mp4"};

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}

bool IsAudioFileName(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    return std::any_of(kAudioExtensions.begin(), kAudioExtensions.end(), [&](std::string_view known) {
        return std::equal(extension.begin(), extension.end(), known.begin(), known.end(),
                          [](char c, char lower) { return AsciiLower(c) == lower; });
    });
}

}
