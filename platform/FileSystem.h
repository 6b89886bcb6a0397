#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// One entry of a directory as the walk sees it.
struct TDirEntry {
    std::string Name;
    bool IsDirectory = false;     // a real directory (links to directories excluded)
    bool IsDirectoryLink = false; // a symbolic link that names a directory; never entered
};

// Whether path names an existing directory (links followed).
bool DirectoryExists(const std::string& path);
// Whether path names an existing file or directory (links followed).
bool FileExists(const std::string& path);

// "*" any run of characters, "?" any one character, ASCII letters in any case;
// "*.*" matches every name, also one without a full stop.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// The entries of directory whose names match filter, "." and ".." included,
// sorted by name so that runs repeat; empty when it cannot be read.
std::vector<TDirEntry> ListDirectory(const std::string& directory, std::string_view filter);

// Creates path with all missing parents; false on failure.
bool ForceDirectories(const std::string& path);

// Renames a file within its file system, never replacing an existing file.
// On failure returns false and sets error to the system's text.
bool RenameFileNoReplace(const std::string& from, const std::string& to, std::string& error);
// Moves a file, across file systems too, never replacing an existing file;
// returns once the data is on disk. On failure the source stays, no partial
// target remains, and error holds the system's text.
bool MoveFileNoReplace(const std::string& from, const std::string& to, std::string& error);

} // namespace sonvira
