/*
 * Walks a directory tree depth first, ahead of the run, keeping a stack of levels that each hold
 * an opened directory, its sorted entries and a cursor. Next enters the root on its first call,
 * then pops finished levels, descends into each directory that WalksInto allows, and returns each
 * file path that RunTakesFile accepts. ListForWalk applies the filter; a deeper level is opened by
 * name from its parent's open directory.
 */
#include "renamer/WalkAhead.h"

#include "formats/AudioFormats.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace sonvira {

namespace {

constexpr std::string_view kMp3Extension = ".MP3";
constexpr std::string_view kEveryName = "*";
constexpr std::string_view kEveryNameWithExtension = "*.*";

} // namespace

bool WalksInto(const TDirEntry& entry, bool subDirectories)
{
    return subDirectories && entry.Kind == TEntryKind::Directory && !entry.Name.starts_with('.');
}

bool HasMp3Extension(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot);
    // The two ranges must match in length, and only ASCII letters are raised to upper case: ".Mp3"
    // matches, while ".mp3x" and ".mp" do not.
    return std::equal(extension.begin(), extension.end(), kMp3Extension.begin(), kMp3Extension.end(),
                      [](char c, char upper) { return (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) == upper; });
}

bool RunTakesFile(std::string_view name, bool allFormats)
{
    return allFormats ? ContainerOf(name) != TContainer::None : HasMp3Extension(name);
}

bool FilterPicksFilesOnly(std::string_view filter, bool allFormats)
{
    // An extension the run takes holds no wildcard, so this is the whole test.
    return RunTakesFile(filter, allFormats);
}

std::vector<TDirEntry> ListForWalk(TDirectory& opened, std::string_view filter, bool subDirectories,
                                   std::vector<std::string>* allNames, bool& passedOver, bool allFormats)
{
    // The filters that let every name through need no second look.
    if (filter == kEveryName || filter == kEveryNameWithExtension)
        return opened.List(filter, allNames);
    // Everything is listed, then the names the filter rejects are dropped. With "*.mp3", an
    // unmatched directory "Rock" that the walk enters is kept; with "*OZZY*" it is dropped and
    // passedOver is set.
    std::vector<TDirEntry> entries = opened.List(kEveryName, allNames);
    const bool filesOnly = FilterPicksFilesOnly(filter, allFormats);
    std::erase_if(entries, [&](const TDirEntry& entry) {
        if (MatchesWildcard(entry.Name, filter))
            return false;
        const bool walked = WalksInto(entry, subDirectories);
        if (walked && filesOnly)
            return false;
        // Only ever set here, never cleared, so the caller's starting value carries through.
        passedOver = passedOver || walked;
        return true;
    });
    return entries;
}

TWalkAhead::TWalkAhead(std::string root, std::string filter, bool subDirectories, bool allFormats)
    : root_(std::move(root)), filter_(std::move(filter)), subDirectories_(subDirectories), allFormats_(allFormats)
{
}

std::optional<std::string> TWalkAhead::Next()
{
    // exchange empties root_, so the root is entered on the first call only, and an empty root is
    // never entered.
    if (!root_.empty())
        Enter("", std::exchange(root_, {}));
    while (!levels_.empty()) {
        Level& level = levels_.back();
        if (level.Next == level.Entries.size()) {
            levels_.pop_back();
            continue;
        }
        // The cursor moves on first, so a returned file or an entered directory is not visited
        // again.
        const TDirEntry& entry = level.Entries[level.Next++];
        if (WalksInto(entry, subDirectories_))
            Enter(entry.Name, level.Directory + entry.Name + kPathDelimiter);
        else if (entry.Kind == TEntryKind::File && RunTakesFile(entry.Name, allFormats_))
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
        bool passedOver = false;
        level.Entries = ListForWalk(*level.Opened, filter_, subDirectories_, nullptr, passedOver, allFormats_);
    } catch (const EDirectoryError&) {
        return;
    }
    level.Directory = std::move(directory);
    levels_.push_back(std::move(level));
}

} // namespace sonvira
