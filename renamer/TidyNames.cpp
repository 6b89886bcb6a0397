/*
 * Name tests for tidying: which files are companions of a track or an album, which are a desktop's
 * junk, and the extension list for the help. Extensions are compared ignoring ASCII case only.
 */
#include "renamer/TidyNames.h"

#include <algorithm>

namespace sonvira {

namespace {

// Only ASCII letters fold; other bytes, such as those of UTF-8 names, compare exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

template <size_t N>
bool ExtensionIn(std::string_view name, const std::array<std::string_view, N>& list)
{
    const std::string_view extension = ExtensionOf(name);
    return !extension.empty() && std::any_of(list.begin(), list.end(), [&](std::string_view listed) {
        return EqualsIgnoringCase(extension, listed);
    });
}

} // namespace

std::string_view ExtensionOf(std::string_view name)
{
    const size_t dot = name.rfind('.');
    // A leading full stop starts no extension: ".DS_Store" has none, "a.tar.gz" gives "gz" and
    // "a." gives an empty one.
    if (dot == std::string_view::npos || dot == 0)
        return {};
    return name.substr(dot + 1);
}

bool IsCompanionFileName(std::string_view name) { return ExtensionIn(name, kCompanionExtensions); }

bool IsCompanionOfStem(std::string_view name, std::string_view stem)
{
    // Example: stem "01 Song" takes "01 Song.lrc" and "01 Song.JPG", but not "01 Song.live.jpg",
    // whose remainder holds a second full stop.
    if (stem.empty() || name.size() <= stem.size() + 1 || !name.starts_with(stem) || name[stem.size()] != '.')
        return false;
    const std::string_view extension = name.substr(stem.size() + 1);
    return extension.find('.') == std::string_view::npos &&
           (EqualsIgnoringCase(extension, kLyricsExtension) || IsCompanionFileName(name));
}

bool IsJunkFileName(std::string_view name)
{
    // "._" alone is not junk, and the listed names match only in their exact case.
    return (name.starts_with(kJunkPrefix) && name.size() > kJunkPrefix.size()) ||
           std::find(kJunkFileNames.begin(), kJunkFileNames.end(), name) != kJunkFileNames.end();
}

std::string CompanionExtensionList()
{
    std::string list;
    for (std::string_view extension : kCompanionExtensions) {
        if (!list.empty())
            list += ", ";
        list += extension;
    }
    return list;
}

} // namespace sonvira
