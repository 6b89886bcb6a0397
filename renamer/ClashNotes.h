#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace sonvira {

// The notes of a run's rows: whether a file's target path is its own path,
// is taken by an earlier row's file, or already exists. Paths are compared as
// the target file system compares them: byte for byte, with ASCII letter case
// folded where that file system ignores case.
class TClashNotes {
public:
    static constexpr const char* kUnchanged = "unchanged";
    static constexpr const char* kTargetExists = "target-exists";
    static constexpr const char* kSameAsRow = "same-as-row-";

    // The note for the row of the file at source that goes to target, empty
    // when there is nothing to say; a row without a clash takes target for
    // the rows after it. besideSource, when given, holds the sorted names of
    // the source's directory as the walk listed it: a target beside the
    // source whose name it lacks is taken as free without asking the file
    // system (a name made since by this run is an earlier row's target, and
    // the move itself never replaces a file).
    std::string NoteFor(const std::string& source, const std::string& target, int row,
                        const std::vector<std::string>* besideSource);
    // Whether note stops the file from being stamped and moved with a
    // move-failed row ("unchanged" stops it without one).
    static bool Clashes(const std::string& note) { return !note.empty() && note != kUnchanged; }

private:
    // Whether the file system ignores letter case in directory.
    bool IgnoresCaseIn(const std::string& directory);

    std::unordered_map<std::string, int> rowsByTarget_;
    std::unordered_map<std::string, bool> ignoresCase_; // by target directory
};

} // namespace sonvira
