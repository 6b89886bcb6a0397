/*
 * Keeps the per-user settings as one JSON object in one file. The store hands out keys: a
 * read-only key needs an existing file that parses as an object, while a writable key first makes
 * the file's directory and falls back to an empty object. Each key holds its own copy of the
 * object, taken when it is opened. Reads check the JSON type of the value. Each write rewrites the
 * whole file from that copy, so a value written through one key is not seen by a key opened before
 * it.
 */
#include "ui/SettingsStore.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace sonvira {

namespace {

// Appended to the configuration base by UserSettingsPath.
constexpr const char* kSettingsSubPath = "Quorvel/Sonvira.json";

QString ValueKey(const std::string& name)
{
    return QString::fromStdString(name);
}

// A JSON number that is a whole number in the 32-bit range.
std::optional<int32_t> AsInt32(const QJsonValue& value)
{
    // JSON keeps every number as a double, so this check accepts any number; the next checks
    // reject 3.5 (not whole) and 3e9 (above the 32-bit maximum).
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < std::numeric_limits<int32_t>::min()
        || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

class TJsonSettingsKey : public ISettingsKey {
public:
    TJsonSettingsKey(QString filePath, QJsonObject values, bool writable)
        : filePath_(std::move(filePath)), values_(std::move(values)), writable_(writable)
    {
    }

    std::optional<std::string> ReadString(const std::string& name) override
    {
        const auto value = values_.value(ValueKey(name));
        // A name that is present but holds JSON null is not undefined, so it reaches the type
        // check and raises.
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isString())
            throw Exception(InvalidDataTypeMessage(name));
        return value.toString().toStdString();
    }

    std::optional<int32_t> ReadInteger(const std::string& name) override
    {
        const auto value = values_.value(ValueKey(name));
        if (value.isUndefined())
            return std::nullopt;
        const auto number = AsInt32(value);
        if (!number)
            throw Exception(InvalidDataTypeMessage(name));
        return number;
    }

    std::optional<std::vector<std::string>> ReadStringList(const std::string& name) override
    {
        const auto value = values_.value(ValueKey(name));
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isArray())
            throw Exception(InvalidDataTypeMessage(name));
        std::vector<std::string> list;
        // One item that is not a string rejects the whole list; for example, ["a", 1] raises.
        for (const auto& item : value.toArray()) {
            if (!item.isString())
                throw Exception(InvalidDataTypeMessage(name));
            list.push_back(item.toString().toStdString());
        }
        return list;
    }

    void WriteString(const std::string& name, const std::string& value) override
    {
        Write(name, QJsonValue(QString::fromStdString(value)));
    }

    void WriteInteger(const std::string& name, int32_t value) override
    {
        // Widening to qint64 picks the numeric constructor, not the bool one. A double holds every
        // 32-bit value exactly, so AsInt32 reads it back unchanged.
        Write(name, QJsonValue(static_cast<qint64>(value)));
    }

    void WriteStringList(const std::string& name, const std::vector<std::string>& value) override
    {
        QJsonArray list;
        for (const auto& item : value)
            list.append(QString::fromStdString(item));
        Write(name, list);
    }

private:
    void Write(const std::string& name, const QJsonValue& value)
    {
        if (!writable_)
            throw Exception(FailedToSetDataMessage(name));
        // Works on a copy, so values_ changes only after the file has been replaced. A failed
        // write leaves both the key and the file as they were.
        auto changed = values_;
        changed.insert(ValueKey(name), value);
        // QSaveFile writes to a temporary file and renames it over filePath_ only on commit().
        QSaveFile file(filePath_);
        if (!file.open(QIODevice::WriteOnly))
            throw Exception(FailedToSetDataMessage(name));
        const auto bytes = QJsonDocument(changed).toJson(QJsonDocument::Indented);
        // The buffer is flushed first: commit() does not notice a write that
        // fails while it flushes (a full disk) and would put the short file
        // in place of the old one.
        if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
            throw Exception(FailedToSetDataMessage(name));
        values_ = std::move(changed);
    }

    QString filePath_;
    QJsonObject values_;
    bool writable_;
};

// The file's object, or nothing when it is missing, unreadable or not a JSON object.
std::optional<QJsonObject> LoadObject(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

std::string InvalidDataTypeMessage(const std::string& name)
{
    return "Invalid data type for '" + name + "'";
}

std::string FailedToSetDataMessage(const std::string& name)
{
    return "Failed to set data for '" + name + "'";
}

std::string TJsonSettingsStore::UserSettingsPath()
{
    auto base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    // encodeName gives the local file-name bytes; the Open methods turn them back with decodeName.
    return QFile::encodeName(base + QLatin1Char('/') + QLatin1String(kSettingsSubPath)).toStdString();
}

std::unique_ptr<ISettingsKey> TJsonSettingsStore::OpenKeyReadOnly()
{
    const auto path = QFile::decodeName(filePath_.c_str());
    auto values = LoadObject(path);
    if (!values)
        return nullptr;
    // Not writable, so every write through this key raises.
    return std::make_unique<TJsonSettingsKey>(path, std::move(*values), false);
}

std::unique_ptr<ISettingsKey> TJsonSettingsStore::OpenKeyForWriting()
{
    const auto path = QFile::decodeName(filePath_.c_str());
    const auto directory = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the directory already exists. The writability check makes an
    // unwritable directory show up here as null, rather than at the first write.
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isWritable())
        return nullptr;
    // A missing or unparsable file starts from an empty object, and the first write replaces that
    // file.
    return std::make_unique<TJsonSettingsKey>(path, LoadObject(path).value_or(QJsonObject{}), true);
}

} // namespace sonvira
