#pragma once

#include "ui/SettingsStore.h"

#include <optional>
#include <string>
#include <vector>

namespace sonvira {

// The names of the four stored values.
inline constexpr const char* kLastDirValue = "LastDir";
inline constexpr const char* kLastRenameTypeValue = "LastRenameType";
inline constexpr const char* kLastFilterValue = "LastFilter";
inline constexpr const char* kMoveDirValue = "MoveDir";
// The names of the values that came later; a missing or mistyped one is ignored.
inline constexpr const char* kProcessSubDirectoriesValue = "ProcessSubDirectories";
inline constexpr const char* kKeepAllLettersValue = "KeepAllLetters";
inline constexpr const char* kTidyUpValue = "TidyUp";
inline constexpr const char* kAllAudioFormatsValue = "AllAudioFormats";
inline constexpr const char* kConfirmRealRunValue = "ConfirmRealRun";
inline constexpr const char* kLegacyEncodingValue = "LegacyEncoding";
inline constexpr const char* kWindowGeometryValue = "WindowGeometry";
inline constexpr const char* kWindowStateValue = "WindowState";
inline constexpr const char* kColumnWidthsValue = "ColumnWidths";
inline constexpr const char* kPatternsValue = "Patterns";
inline constexpr const char* kNumberClashingNamesValue = "NumberClashingNames";
// Whether "Custom Pattern" is chosen. "LastRenameType" then keeps the last of
// the thirteen methods, so that it means what it always meant.
inline constexpr const char* kUseCustomPatternValue = "UseCustomPattern";
// The rows the results table shows: 0 all, 1 changes only, 2 problems only.
inline constexpr const char* kViewFilterValue = "ViewFilter";
inline constexpr int kViewFilterCount = 3;
// "Patterns" keeps this many of the patterns last used, newest first.
inline constexpr size_t kMaxRecentPatterns = 10;

// The window's inputs that the settings keep.
struct TStoredInputs {
    std::string Directory; // edDirectory
    int MethodIndex = 0;   // cbRenameMethod; -1 when nothing is selected
    std::string Filter;    // edFilter
    std::string MoveDir;   // Edit3
};

// The window's state that the later values keep; nothing where a value is
// missing or of the wrong type.
struct TWindowValues {
    std::optional<bool> ProcessSubDirectories; // CheckBox2
    std::optional<bool> KeepAllLetters;        // cbKeepAllLetters
    std::optional<bool> TidyUp;                // cbTidyUp
    std::optional<bool> AllAudioFormats;       // cbAllAudioFormats
    std::optional<bool> ConfirmRealRun;        // ask before the first real run
    std::string LegacyEncoding;                // cbLegacyEncoding: a setting's name; "" for none
    std::string WindowGeometry;                // base64 of Qt's saved bytes; "" for none
    std::string WindowState;
    std::vector<int> ColumnWidths;             // empty when the user set none by hand
    std::vector<std::string> Patterns;         // the recent patterns, newest first
    std::optional<bool> NumberClashingNames;   // cbNumberClashingNames
    std::optional<bool> UseCustomPattern;      // "Custom Pattern" chosen in cbRenameMethod
    std::optional<int> ViewFilter;             // cbViewFilter, 0 to kViewFilterCount - 1
};

// The recent patterns with pattern put first: an earlier use of it is
// dropped, and so is the oldest beyond kMaxRecentPatterns.
std::vector<std::string> WithRecentPattern(std::vector<std::string> patterns, const std::string& pattern);

// Reads the later values: a flag is 0 or 1, widths are positive integers
// separated by commas, patterns a list of strings (empty ones left out, at
// most kMaxRecentPatterns); anything else gives nothing and raises nothing. A key
// that cannot be opened (no settings yet) gives "Keep All Letters" ticked
// and nothing else.
TWindowValues ReadWindowValues(ISettingsStore& store);

// Applies the stored values to inputs in their fixed order: "LastDir" only
// when it names an existing directory, the others whenever present (an index
// outside the rename methods selects nothing). A key that cannot be opened
// changes nothing. A value of the wrong type raises its error and leaves the
// values before it applied.
void ApplyStoredSettings(ISettingsStore& store, TStoredInputs& inputs);

// Writes the values in their fixed order: "LastDir" only when the directory
// exists, the other three always. A key that cannot be opened saves nothing
// and reports nothing; a value that cannot be written raises its error and
// the values after it are not written. The later values follow the four.
void SaveSettings(ISettingsStore& store, const TStoredInputs& inputs, const TWindowValues& window = {});

// "Widths separated by commas" and back; nothing for text of another shape.
std::string ColumnWidthsText(const std::vector<int>& widths);
std::vector<int> ParseColumnWidths(const std::string& text);

// The start directory that the first command-line argument gives: the
// argument with a path delimiter at its end when it is a directory, else its
// directory part when that is an existing directory, else nothing.
std::optional<std::string> DirectoryFromArgument(const std::string& argument);

} // namespace sonvira
