#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sonvira {

// One open key of the per-user settings store: named values, each a string,
// a 32-bit integer or a list of strings.
class ISettingsKey {
public:
    virtual ~ISettingsKey() = default;

    // The value, or nothing when it is missing; a value stored with another
    // type raises "Invalid data type for '<name>'".
    virtual std::optional<std::string> ReadString(const std::string& name) = 0;
    virtual std::optional<int32_t> ReadInteger(const std::string& name) = 0;
    virtual std::optional<std::vector<std::string>> ReadStringList(const std::string& name) = 0;
    // Raise "Failed to set data for '<name>'" when the value cannot be written.
    virtual void WriteString(const std::string& name, const std::string& value) = 0;
    virtual void WriteInteger(const std::string& name, int32_t value) = 0;
    virtual void WriteStringList(const std::string& name, const std::vector<std::string>& value) = 0;
};

// The per-user settings key of the program.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // Null when the key does not exist or cannot be read.
    virtual std::unique_ptr<ISettingsKey> OpenKeyReadOnly() = 0;
    // Creates the key when it is missing; null when it cannot be opened or created.
    virtual std::unique_ptr<ISettingsKey> OpenKeyForWriting() = 0;
    // Where the key lives, for the user (the About box).
    virtual std::string Location() const = 0;
};

// "Invalid data type for '<name>'" and "Failed to set data for '<name>'".
std::string InvalidDataTypeMessage(const std::string& name);
std::string FailedToSetDataMessage(const std::string& name);

// The key as a JSON object in one file. Each write replaces the file
// atomically (a temporary file renamed into place), so a failed write leaves
// the values written before it. A file that is not a JSON object counts as a
// key that cannot be read; writing starts a fresh one.
class TJsonSettingsStore : public ISettingsStore {
public:
    explicit TJsonSettingsStore(std::string filePath) : filePath_(std::move(filePath)) {}

    // Quorvel/Sonvira.json under $XDG_CONFIG_HOME, or ~/.config when that is
    // unset or not an absolute path.
    static std::string UserSettingsPath();

    const std::string& FilePath() const { return filePath_; }

    std::unique_ptr<ISettingsKey> OpenKeyReadOnly() override;
    std::unique_ptr<ISettingsKey> OpenKeyForWriting() override;
    std::string Location() const override { return filePath_; }

private:
    std::string filePath_;
};

} // namespace sonvira
