#include "renamer/WalkAhead.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace sonvira {

namespace {

constexpr std::string_view kMp3Extension = ".MP3";

} // namespace

bool WalksInto(const TDirEntry& entry, bool subDirectories)
{
    return subDirectories && entry.Kind == TEntryKind::Directory && entry.Name.find('.') == std::string::npos;
}

bool HasMp3Extension(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string_view extension = std::string_view(name).substr(dot);
    return std::equal(extension.begin(), extension.end(), kMp3Extension.begin(), kMp3Extension.end(),
                      [](char c, char upper) { return (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) == upper; });
}

TWalkAhead::TWalkAhead(std::string root, std::string filter, bool subDirectories)
    : root_(std::move(root)), filter_(std::move(filter)), subDirectories_(subDirectories)
{
}

std::optional<std::string> TWalkAhead::Next()
{
    if (!root_.empty())
        Enter("", std::exchange(root_, {}));
    while (!levels_.empty()) {
        Level& level = levels_.back();
        if (level.Next == level.Entries.size()) {
            levels_.pop_back();
            continue;
        }
        const TDirEntry& entry = level.Entries[level.Next++];
        if (WalksInto(entry, subDirectories_))
            Enter(entry.Name, level.Directory + entry.Name + kPathDelimiter);
        else if (entry.Kind == TEntryKind::File && HasMp3Extension(entry.Name))
            return level.Directory + entry.Name;
    }
    return std::nullopt;
}

void TWalkAhead::Enter(const std::string& name, std::string directory)
{
    Level level;
    try {
        level.Opened = levels_.empty() ? std::make_shared<TDirectory>(directory)
                                       : std::make_shared<TDirectory>(*levels_.back().Opened, name, directory);
        level.Entries = level.Opened->List(filter_);
    } catch (const EDirectoryError&) {
        return;
    }
    level.Directory = std::move(directory);
    levels_.push_back(std::move(level));
}

} // namespace sonvira
