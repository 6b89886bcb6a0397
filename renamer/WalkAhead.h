#pragma once

#include "platform/Directory.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// The walk's rules, shared by the run and its look-ahead.
// Whether the walk enters a directory entry: when sub-directories are walked,
// a directory whose name does not begin with a full stop. "R.E.M." and
// "Vol. 2" are entered; ".", "..", and hidden ones such as ".git" are not.
bool WalksInto(const TDirEntry& entry, bool subDirectories);
// Whether the extension from the last full stop on is ".mp3" in any case.
bool HasMp3Extension(std::string_view name);
// Whether a run takes a file of this name: ".mp3", and with allFormats the
// extensions of the other audio formats (".flac", ".m4a", ...), in any case.
bool RunTakesFile(std::string_view name, bool allFormats);
// Whether filter picks files only: the text after its last full stop holds
// no wildcard and is an extension the run takes ("*.mp3", "*.MP3", and with
// allFormats "*.flac"). Any other filter ("*OZZY*", "*.*") applies to
// directory names as well.
bool FilterPicksFilesOnly(std::string_view filter, bool allFormats = false);
// The entries of opened that the walk looks at, sorted by name: those whose
// names match filter, and, when the filter picks files only, every directory
// the walk enters.
// allNames as for TDirectory::List. Sets passedOver when the filter kept out
// a directory that the walk would have entered.
std::vector<TDirEntry> ListForWalk(TDirectory& opened, std::string_view filter, bool subDirectories,
                                   std::vector<std::string>* allNames, bool& passedOver, bool allFormats = false);

// The files a run analyses (regular files that RunTakesFile), named
// in the order it reaches them (walk order): a walk of its own over the tree
// by the run's rules. It goes ahead of the run, which lists each directory
// again when it gets there, so a tree that changes meanwhile costs at most
// some reads in vain. A directory it cannot list it passes over (the run
// reports it).
class TWalkAhead {
public:
    // root ends with the path delimiter, as the run's walk starts from it.
    // Nothing is listed before the first call of Next.
    TWalkAhead(std::string root, std::string filter, bool subDirectories, bool allFormats = false);

    // The next file's path, nullopt after the last.
    std::optional<std::string> Next();

private:
    struct Level {
        std::shared_ptr<TDirectory> Opened;
        std::string Directory;
        std::vector<TDirEntry> Entries;
        size_t Next = 0;
    };
    // Lists directory, opened from the last level (or by path for the root).
    void Enter(const std::string& name, std::string directory);

    std::string root_; // until it is entered
    std::string filter_;
    bool subDirectories_;
    bool allFormats_;
    std::vector<Level> levels_;
};

} // namespace sonvira
