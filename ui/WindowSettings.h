#pragma once

#include "ui/SettingsStore.h"

#include <optional>
#include <string>

namespace sonvira {

// The names of the four stored values.
inline constexpr const char* kLastDirValue = "LastDir";
inline constexpr const char* kLastRenameTypeValue = "LastRenameType";
inline constexpr const char* kLastFilterValue = "LastFilter";
inline constexpr const char* kMoveDirValue = "MoveDir";

// The window's inputs that the settings keep.
struct TStoredInputs {
    std::string Directory; // edDirectory
    int MethodIndex = 0;   // cbRenameMethod; -1 when nothing is selected
    std::string Filter;    // edFilter
    std::string MoveDir;   // Edit3
};

// Applies the stored values to inputs in their fixed order: "LastDir" only
// when it names an existing directory, the others whenever present (an index
// outside the rename methods selects nothing). A key that cannot be opened
// changes nothing. A value of the wrong type raises its error and leaves the
// values before it applied.
void ApplyStoredSettings(ISettingsStore& store, TStoredInputs& inputs);

// Writes the values in their fixed order: "LastDir" only when the directory
// exists, the other three always. A key that cannot be opened saves nothing
// and reports nothing; a value that cannot be written raises its error and
// the values after it are not written.
void SaveSettings(ISettingsStore& store, const TStoredInputs& inputs);

// The start directory that the first command-line argument gives: the
// argument with a path delimiter at its end when it is a directory, else its
// directory part when that is an existing directory, else nothing.
std::optional<std::string> DirectoryFromArgument(const std::string& argument);

} // namespace sonvira
