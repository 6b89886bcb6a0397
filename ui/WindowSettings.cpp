/*
 * Reads and writes the window's settings through one ISettingsStore key, treating the four first
 * values strictly and the later ones leniently. ReadWindowValues turns each later value that is
 * missing, out of range or of the wrong type into an empty optional or empty text, and never lets
 * such an error escape. SaveSettings writes back only the optionals that hold a value and the
 * non-empty encoding. ApplyStoredSettings and SaveSettings catch nothing for the four first
 * values, so their errors reach the caller. Column widths are stored as comma-separated text that
 * ColumnWidthsText builds and ParseColumnWidths checks.
 */
#include "ui/WindowSettings.h"

#include "naming/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "naming/NameBuilder.h"

#include <charconv>
#include <exception>

namespace sonvira {

namespace {

// Only 0 and 1 count as a flag, so a stored 2 or -1 gives nothing, just as a missing value does.
std::optional<bool> ReadFlag(ISettingsKey& key, const char* name)
{
    try {
        const auto value = key.ReadInteger(name);
        if (value && (*value == 0 || *value == 1))
            return *value == 1;
    } catch (const std::exception&) {
        // A mistyped later value is ignored, as a missing one.
    }
    return std::nullopt;
}

// Only 0 to kViewFilterCount - 1 (0, 1 or 2) is accepted; a stored 3 gives nothing, so the caller
// keeps its own default.
std::optional<int> ReadViewFilter(ISettingsKey& key)
{
    try {
        const auto value = key.ReadInteger(kViewFilterValue);
        if (value && *value >= 0 && *value < kViewFilterCount)
            return static_cast<int>(*value);
    } catch (const std::exception&) {
        // A mistyped later value is ignored, as a missing one.
    }
    return std::nullopt;
}

// A missing or mistyped text gives "", which the callers read as "none".
std::string ReadText(ISettingsKey& key, const char* name)
{
    try {
        return key.ReadString(name).value_or(std::string{});
    } catch (const std::exception&) {
        return {};
    }
}

// Empty entries are skipped and the list stops at kMaxRecentPatterns, so a stored list of twelve
// keeps its first ten non-empty patterns. Any error drops the whole list, not just part of it.
std::vector<std::string> ReadPatterns(ISettingsKey& key)
{
    std::vector<std::string> patterns;
    try {
        for (auto& pattern : key.ReadStringList(kPatternsValue).value_or(std::vector<std::string>{}))
            if (!pattern.empty() && patterns.size() < kMaxRecentPatterns)
                patterns.push_back(std::move(pattern));
    } catch (const std::exception&) {
        return {};
    }
    return patterns;
}

} // namespace

// std::erase removes every earlier copy before the insert, so ["a","b","c"] with "b" gives
// ["b","a","c"]. Ten patterns plus a new one lose the last, oldest entry.
std::vector<std::string> WithRecentPattern(std::vector<std::string> patterns, const std::string& pattern)
{
    std::erase(patterns, pattern);
    patterns.insert(patterns.begin(), pattern);
    if (patterns.size() > kMaxRecentPatterns)
        patterns.resize(kMaxRecentPatterns);
    return patterns;
}

TWindowValues ReadWindowValues(ISettingsStore& store)
{
    TWindowValues values;
    const auto key = store.OpenKeyReadOnly();
    if (!key) {
        // A first start: names keep every letter. Settings from before the
        // choice existed keep the names they gave.
        values.KeepAllLetters = true;
        return values;
    }
    values.ProcessSubDirectories = ReadFlag(*key, kProcessSubDirectoriesValue);
    values.KeepAllLetters = ReadFlag(*key, kKeepAllLettersValue);
    values.TidyUp = ReadFlag(*key, kTidyUpValue);
    values.AllAudioFormats = ReadFlag(*key, kAllAudioFormatsValue);
    values.ConfirmRealRun = ReadFlag(*key, kConfirmRealRunValue);
    // An encoding name that LegacyEncodingSetting does not accept becomes "", the same as no
    // encoding.
    values.LegacyEncoding = LegacyEncodingSetting(ReadText(*key, kLegacyEncodingValue)).value_or(std::string{});
    values.WindowGeometry = ReadText(*key, kWindowGeometryValue);
    values.WindowState = ReadText(*key, kWindowStateValue);
    values.ColumnWidths = ParseColumnWidths(ReadText(*key, kColumnWidthsValue));
    values.Patterns = ReadPatterns(*key);
    values.NumberClashingNames = ReadFlag(*key, kNumberClashingNamesValue);
    values.UseCustomPattern = ReadFlag(*key, kUseCustomPatternValue);
    values.ViewFilter = ReadViewFilter(*key);
    return values;
}

std::string ColumnWidthsText(const std::vector<int>& widths)
{
    std::string text;
    for (const int width : widths) {
        if (!text.empty())
            text += ',';
        text += std::to_string(width);
    }
    return text;
}

// "120,80" gives [120,80], and empty text gives no widths. "120,,80" fails in from_chars, "120,0"
// fails the positive check, "120x" fails because the stop is not a comma, and "120," is caught as
// a trailing comma. Each failure returns an empty list, never a partial one.
std::vector<int> ParseColumnWidths(const std::string& text)
{
    std::vector<int> widths;
    const char* position = text.data();
    const char* end = text.data() + text.size();
    while (position != end) {
        int width = 0;
        const auto [stop, error] = std::from_chars(position, end, width);
        if (error != std::errc() || width <= 0 || (stop != end && *stop != ','))
            return {};
        widths.push_back(width);
        position = stop == end ? end : stop + 1;
        if (stop != end && position == end)
            return {}; // a trailing comma
    }
    return widths;
}

void ApplyStoredSettings(ISettingsStore& store, TStoredInputs& inputs)
{
    const auto key = store.OpenKeyReadOnly();
    if (!key)
        return;
    const auto lastDir = key->ReadString(kLastDirValue).value_or(std::string{});
    if (DirectoryExists(lastDir))
        inputs.Directory = lastDir;
    // An index of RenameMethods.size() or above, or below zero, becomes -1 so that nothing is
    // selected rather than a wrong method.
    if (const auto index = key->ReadInteger(kLastRenameTypeValue)) {
        const bool known = *index >= 0 && *index < static_cast<int>(RenameMethods.size());
        inputs.MethodIndex = known ? *index : -1;
    }
    if (auto filter = key->ReadString(kLastFilterValue))
        inputs.Filter = std::move(*filter);
    if (auto moveDir = key->ReadString(kMoveDirValue))
        inputs.MoveDir = std::move(*moveDir);
}

void SaveSettings(ISettingsStore& store, const TStoredInputs& inputs, const TWindowValues& window)
{
    const auto key = store.OpenKeyForWriting();
    if (!key)
        return;
    if (DirectoryExists(inputs.Directory))
        key->WriteString(kLastDirValue, inputs.Directory);
    // MethodIndex is written as it stands, -1 included; reading it back again gives -1.
    key->WriteInteger(kLastRenameTypeValue, inputs.MethodIndex);
    key->WriteString(kLastFilterValue, inputs.Filter);
    key->WriteString(kMoveDirValue, inputs.MoveDir);
    if (window.ProcessSubDirectories)
        key->WriteInteger(kProcessSubDirectoriesValue, *window.ProcessSubDirectories ? 1 : 0);
    if (window.KeepAllLetters)
        key->WriteInteger(kKeepAllLettersValue, *window.KeepAllLetters ? 1 : 0);
    if (window.TidyUp)
        key->WriteInteger(kTidyUpValue, *window.TidyUp ? 1 : 0);
    if (window.AllAudioFormats)
        key->WriteInteger(kAllAudioFormatsValue, *window.AllAudioFormats ? 1 : 0);
    if (window.ConfirmRealRun)
        key->WriteInteger(kConfirmRealRunValue, *window.ConfirmRealRun ? 1 : 0);
    if (!window.LegacyEncoding.empty())
        key->WriteString(kLegacyEncodingValue, window.LegacyEncoding);
    key->WriteString(kWindowGeometryValue, window.WindowGeometry);
    key->WriteString(kWindowStateValue, window.WindowState);
    key->WriteString(kColumnWidthsValue, ColumnWidthsText(window.ColumnWidths));
    key->WriteStringList(kPatternsValue, window.Patterns);
    if (window.NumberClashingNames)
        key->WriteInteger(kNumberClashingNamesValue, *window.NumberClashingNames ? 1 : 0);
    if (window.UseCustomPattern)
        key->WriteInteger(kUseCustomPatternValue, *window.UseCustomPattern ? 1 : 0);
    // The view filter is written unchecked; ReadViewFilter rejects it later if it lies outside the
    // range.
    if (window.ViewFilter)
        key->WriteInteger(kViewFilterValue, *window.ViewFilter);
}

std::optional<std::string> DirectoryFromArgument(const std::string& argument)
{
    if (DirectoryExists(argument))
        return IncludeTrailingPathDelimiter(argument);
    // This covers a file argument: for a path to a file, even one that does not exist, its
    // directory part is used when that directory exists.
    auto directory = ExtractFilePath(argument);
    if (DirectoryExists(directory))
        return directory;
    return std::nullopt;
}

} // namespace sonvira
