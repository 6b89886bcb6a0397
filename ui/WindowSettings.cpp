#include "ui/WindowSettings.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "renamer/NameBuilder.h"

namespace sonvira {

void ApplyStoredSettings(ISettingsStore& store, TStoredInputs& inputs)
{
    const auto key = store.OpenKeyReadOnly();
    if (!key)
        return;
    const auto lastDir = key->ReadString(kLastDirValue).value_or(std::string{});
    if (DirectoryExists(lastDir))
        inputs.Directory = lastDir;
    if (const auto index = key->ReadInteger(kLastRenameTypeValue)) {
        const bool known = *index >= 0 && *index < static_cast<int>(RenameMethods.size());
        inputs.MethodIndex = known ? *index : -1;
    }
    if (auto filter = key->ReadString(kLastFilterValue))
        inputs.Filter = std::move(*filter);
    if (auto moveDir = key->ReadString(kMoveDirValue))
        inputs.MoveDir = std::move(*moveDir);
}

void SaveSettings(ISettingsStore& store, const TStoredInputs& inputs)
{
    const auto key = store.OpenKeyForWriting();
    if (!key)
        return;
    if (DirectoryExists(inputs.Directory))
        key->WriteString(kLastDirValue, inputs.Directory);
    key->WriteInteger(kLastRenameTypeValue, inputs.MethodIndex);
    key->WriteString(kLastFilterValue, inputs.Filter);
    key->WriteString(kMoveDirValue, inputs.MoveDir);
}

std::optional<std::string> DirectoryFromArgument(const std::string& argument)
{
    if (DirectoryExists(argument))
        return IncludeTrailingPathDelimiter(argument);
    auto directory = ExtractFilePath(argument);
    if (DirectoryExists(directory))
        return directory;
    return std::nullopt;
}

} // namespace sonvira
