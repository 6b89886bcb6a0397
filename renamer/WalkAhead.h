#pragma once

#include "platform/Directory.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sonvira {

// The walk's rules, shared by the run and its look-ahead.
// Whether the walk enters a directory entry: when sub-directories are walked,
// a directory whose name has no full stop ("." and ".." have one).
bool WalksInto(const TDirEntry& entry, bool subDirectories);
// Whether the extension from the last full stop on is ".mp3" in any case.
bool HasMp3Extension(const std::string& name);

// The files a run analyses (regular files with the extension ".mp3"), named
// in the order it reaches them (walk order): a walk of its own over the tree
// by the run's rules. It goes ahead of the run, which lists each directory
// again when it gets there, so a tree that changes meanwhile costs at most
// some reads in vain. A directory it cannot list it passes over (the run
// reports it).
class TWalkAhead {
public:
    // root ends with the path delimiter, as the run's walk starts from it.
    // Nothing is listed before the first call of Next.
    TWalkAhead(std::string root, std::string filter, bool subDirectories);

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
    std::vector<Level> levels_;
};

} // namespace sonvira
