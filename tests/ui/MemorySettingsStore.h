/*
 * Keeps settings in memory for tests that hand it to the main form instead of a real store. Values
 * maps each name to a string, an int32_t or a string list. Each Key reads and writes that map
 * through a reference to its store. A read of a name held under another type throws an Exception
 * with InvalidDataTypeMessage, and a write of FailingValue throws FailedToSetDataMessage, which is
 * how tests make start-up or closing fail at one value. KeyExists and KeyCreatable make opening a
 * key return nullptr.
 */
#pragma once

#include "platform/Errors.h"
#include "ui/SettingsStore.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sonvira::test {

// A settings key held in memory, with faults on request.
class TMemorySettingsStore : public ISettingsStore {
public:
    using Value = std::variant<std::string, int32_t, std::vector<std::string>>;

    // Keyed by value name. The alternative held is the type a later read must ask for.
    std::map<std::string, Value> Values;
    bool KeyExists = true;     // the key can be opened for reading
    bool KeyCreatable = true;  // the key can be opened for writing
    std::string FailingValue;  // writing the value of this name fails

    std::unique_ptr<ISettingsKey> OpenKeyReadOnly() override
    {
        return KeyExists ? std::make_unique<Key>(*this) : nullptr;
    }
    std::unique_ptr<ISettingsKey> OpenKeyForWriting() override
    {
        if (!KeyCreatable)
            return nullptr;
        // Opening for writing creates the key, so read-only opens succeed from then on.
        KeyExists = true;
        return std::make_unique<Key>(*this);
    }
    std::string Location() const override { return "memory"; }

private:
    // Holds only a reference, so a Key must not outlive the store that opened it.
    class Key : public ISettingsKey {
    public:
        explicit Key(TMemorySettingsStore& store) : store_(store) {}

        std::optional<std::string> ReadString(const std::string& name) override { return Read<std::string>(name); }
        std::optional<int32_t> ReadInteger(const std::string& name) override { return Read<int32_t>(name); }
        std::optional<std::vector<std::string>> ReadStringList(const std::string& name) override
        {
            return Read<std::vector<std::string>>(name);
        }
        void WriteString(const std::string& name, const std::string& value) override { Write(name, value); }
        void WriteInteger(const std::string& name, int32_t value) override { Write(name, value); }
        void WriteStringList(const std::string& name, const std::vector<std::string>& value) override
        {
            Write(name, value);
        }

    private:
        template <typename T>
        std::optional<T> Read(const std::string& name)
        {
            const auto found = store_.Values.find(name);
            // A missing name reads as no value, not as an error.
            if (found == store_.Values.end())
                return std::nullopt;
            // A value stored under another type throws instead of being converted.
            if (!std::holds_alternative<T>(found->second))
                throw Exception(InvalidDataTypeMessage(name));
            return std::get<T>(found->second);
        }
        void Write(const std::string& name, Value value)
        {
            // The failing name throws before anything is stored, so the map keeps its earlier
            // value.
            if (name == store_.FailingValue)
                throw Exception(FailedToSetDataMessage(name));
            // A write replaces any earlier value, whatever its type.
            store_.Values[name] = std::move(value);
        }

        TMemorySettingsStore& store_;
    };
};

} // namespace sonvira::test
