#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// Whether path names an existing directory (links followed).
bool DirectoryExists(const std::string& path);
// Whether path names an existing file or directory (links followed).
bool FileExists(const std::string& path);

// Whether directory lists an entry spelt exactly name, byte for byte (a
// file system that ignores case also finds other spellings, which this tells
// apart); true when the directory cannot be listed.
bool HasEntryNamed(const std::string& directory, const std::string& name);

// Creates path with all missing parents, each new level's entry synced to
// the disk; made receives the levels it created, outermost first. A level
// made by the superuser takes the owner and group of its parent. On failure
// returns false and sets error to the failing call's own text.
bool ForceDirectories(const std::string& path, std::vector<std::string>& made, std::string& error);
// Removes the given levels, innermost first, as long as they are empty.
void RemoveEmptyDirectories(const std::vector<std::string>& levels);

// Renames a file within its file system, never replacing an existing file:
// renameat2 with RENAME_NOREPLACE, else link and unlink, else (a file system
// with neither) a plain rename over a reservation of the target name made
// with O_CREAT|O_EXCL. On failure returns false and sets error to the
// system's text.
bool RenameFileNoReplace(const std::string& from, const std::string& to, std::string& error);
// Moves a file, across file systems too, never replacing an existing file;
// returns once the data is on disk. A copy keeps the owner, the permission
// bits and the modification time where the target file system can hold them.
// On failure the source stays, no partial target remains, and error holds
// the system's text. A source that changed during the copy stays and its copy
// goes; a file that took the source's name meanwhile stays beside the copy,
// and so does the copy of a source that left its name; all fail with "Source
// changed during the move".
bool MoveFileNoReplace(const std::string& from, const std::string& to, std::string& error);

// Copies a regular file (never through a symbolic link) to a new name, never
// replacing anything, with its owner, permission bits and times where the
// target file system can hold them; returns once the copy and its name are on
// the disk. The copy appears whole or not at all. On failure returns false
// and sets error to the system's text.
bool CopyFileNoReplace(const std::string& from, const std::string& to, std::string& error);

// What stands at the path a file is to be renamed or moved to.
enum class TTargetKind {
    Free,        // nothing
    SameEntry,   // the file itself under its own name in its own directory
    CaseVariant, // the file itself, in its own directory, under a name that
                 // differs only in ASCII letter case (a file system that ignores case)
    Taken,       // anything else: another file, another link to it, a directory
};
TTargetKind ClassifyTarget(const std::string& from, const std::string& to);

// Renames a file through a temporary name in its own directory, never
// replacing: the way to change only the letter case of a name where the file
// system ignores case and a direct rename would change nothing. On failure the
// file keeps its old name and error holds the system's text.
bool RenameThroughTemporary(const std::string& from, const std::string& to, std::string& error);

} // namespace sonvira
