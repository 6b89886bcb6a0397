/*
 * Maps file names to audio containers by their last extension, compared without regard to ASCII
 * letter case. It also gives the lower-cased extension that a new name keeps.
 */
#include "formats/AudioFormats.h"

#include <algorithm>
#include <array>

namespace sonvira {

namespace {

struct TExtension {
    std::string_view Name; // lower case, without the full stop
    TContainer Container;
};

constexpr std::array<TExtension, 7> kAudioExtensions{{
    {"mp3", TContainer::Mp3},
    {"flac", TContainer::Flac},
    {"ogg", TContainer::Ogg},
    {"oga", TContainer::Ogg},
    {"opus", TContainer::Ogg},
    {"m4a", TContainer::Mp4},
    {"mp4", TContainer::Mp4},
}};

char AsciiLower(char c)
{
    // Only ASCII letters change, so non-ASCII UTF-8 bytes pass through as they are and never match
    // a table entry.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}

TContainer ContainerOf(std::string_view name)
{
    // Only the text after the last full stop counts: "a.flac.mp3" gives Mp3, and ".mp3" alone
    // gives Mp3 too.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return TContainer::None;
    const std::string_view extension = name.substr(dot + 1);
    for (const TExtension& known : kAudioExtensions) {
        // The four-iterator std::equal also requires equal lengths, so "mp3x" and "mp" match
        // nothing.
        if (std::equal(extension.begin(), extension.end(), known.Name.begin(), known.Name.end(),
                       [](char c, char lower) { return AsciiLower(c) == lower; }))
            return known.Container;
    }
    return TContainer::None;
}

bool IsAudioFileName(std::string_view name)
{
    return ContainerOf(name) != TContainer::None;
}

std::string LowerCaseExtension(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    // The result keeps the full stop: "Song.FLAC" gives ".flac", and a name ending in a full stop
    // gives ".".
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(), AsciiLower);
    return extension;
}

}
