#pragma once

#include "renamer/ClashNotes.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sonvira {

// Numbers the names of a run that clash: the second file that aims at a name
// gets " (2)" before its extension, the third " (3)", in the walk's order,
// both against names already on disk and names that earlier files take. A
// file that already bears its numbered name keeps it.
class TClashNumbers {
public:
    // The file name part (without extension) that the file at source gets
    // in targetDirectory: namePart itself when it is free or the file's own,
    // else the first free numbered form; namePart when none is free. Asked
    // again for the same source it gives the same answer. besideSource is as
    // for TClashNotes::NoteFor.
    std::string NamePartFor(const std::string& source, const std::string& targetDirectory,
                            const std::string& namePart, std::string_view extension,
                            const std::vector<std::string>* besideSource);

private:
    TClashNotes taken_; // the names given so far
    std::unordered_map<std::string, std::string> bySource_;
};

} // namespace sonvira
