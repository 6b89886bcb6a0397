/*
 * Tests TJsonSettingsStore, which keeps named string and integer values in a JSON file opened
 * through read-only or writing keys, and the window-settings helpers that apply, save and parse
 * stored values. The store tests cover value types, mistyped values, broken files, the file's
 * place under the config directory, and refused writes on small tmpfs mounts that are filled up or
 * made read-only. The helper tests use TMemorySettingsStore, whose Values, KeyExists, KeyCreatable
 * and FailingValue fields set up each situation, and they check the order in which values are
 * applied or written and what a wrong type stops.
 */
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"
#include "tests/ui/MemorySettingsStore.h"
#include "ui/SettingsStore.h"
#include "ui/WindowSettings.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira::test {
namespace {

// Bytes read back from a file, as a string.
std::string Text(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Writes text as bytes, creating the parent folders.
void WriteText(const std::string& path, const std::string& text)
{
    WriteFileWithParents(path, Bytes(text.begin(), text.end()));
}

TEST(JsonSettingsStore, KeepsStringsAsStringsAndTheIndexAsAnInteger)
{
    TempDir dir;
    TJsonSettingsStore store(dir / "Quorvel/Sonvira.json");
    // Without a file there is nothing to read, so no read key is returned.
    ASSERT_EQ(store.OpenKeyReadOnly(), nullptr) << "no file yet";

    // Opening for writing works even though neither the file nor its Quorvel folder exists yet.
    auto key = store.OpenKeyForWriting();
    ASSERT_NE(key, nullptr);
    key->WriteString("LastDir", "/music/");
    key->WriteInteger("LastRenameType", -1);
    key->WriteString("LastFilter", "");

    // Each write is already in the file while the key is still open.
    const auto text = Text(ReadFile(store.FilePath()));
    // The integer is stored as a JSON number and the strings as JSON strings.
    EXPECT_NE(text.find("\"LastRenameType\": -1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"LastDir\": \"/music/\""), std::string::npos) << text;

    auto reader = store.OpenKeyReadOnly();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->ReadString("LastDir"), "/music/");
    EXPECT_EQ(reader->ReadInteger("LastRenameType"), -1);
    EXPECT_EQ(reader->ReadString("LastFilter"), "");
    // A name that is absent reads as nullopt, not as an error.
    EXPECT_EQ(reader->ReadString("MoveDir"), std::nullopt);
    EXPECT_EQ(reader->ReadInteger("Missing"), std::nullopt);
    // No temporary file is left beside the settings.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Quorvel"), {}), 1);
}

TEST(JsonSettingsStore, AValueOfAnotherTypeNamesTheValue)
{
    TempDir dir;
    const auto path = dir / "Sonvira.json";
    // The file holds a number, a numeric string, a fraction, a value beyond 32-bit int, null, a
    // list, a boolean and a proper integer.
    WriteText(path, R"({"LastDir": 5, "LastRenameType": "8", "Half": 2.5, "Huge": 4294967296,
                        "Null": null, "List": [], "Flag": true, "Fine": 12})");
    TJsonSettingsStore store(path);
    auto key = store.OpenKeyReadOnly();
    ASSERT_NE(key, nullptr);

    struct Case {
        const char* name;
        bool asInteger;
    };
    // Each case reads a value with a type it does not have. Fine is an integer, so reading it as a
    // string fails too, and Null fails both ways.
    for (const auto& c : {Case{"LastDir", false}, Case{"LastRenameType", true}, Case{"Half", true},
                          Case{"Huge", true}, Case{"Null", false}, Case{"Null", true}, Case{"List", false},
                          Case{"Flag", true}, Case{"Fine", false}}) {
        SCOPED_TRACE(c.name);
        try {
            if (c.asInteger)
                key->ReadInteger(c.name);
            else
                key->ReadString(c.name);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid data type for '" + std::string(c.name) + "'");
        }
    }
    // The key still works after the errors, and the integer reads as such.
    EXPECT_EQ(key->ReadInteger("Fine"), 12);
}

TEST(JsonSettingsStore, AFileThatIsNoJsonObjectCannotBeReadAndIsWrittenAfresh)
{
    // Broken JSON, an array instead of an object, and an empty file all count as unreadable.
    for (const char* content : {"{ not json", "[1, 2]", ""}) {
        SCOPED_TRACE(content);
        TempDir dir;
        const auto path = dir / "Sonvira.json";
        WriteText(path, content);
        TJsonSettingsStore store(path);
        EXPECT_EQ(store.OpenKeyReadOnly(), nullptr);

        // Writing replaces the unreadable content with a new object holding just this value.
        store.OpenKeyForWriting()->WriteString("LastFilter", "*.mp3");
        auto key = store.OpenKeyReadOnly();
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->ReadString("LastFilter"), "*.mp3");
    }
}

TEST(JsonSettingsStore, LivesUnderTheUsersConfigDirectory)
{
    // The current value is kept so that it can be put back after the test.
    const auto saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/srv/config");
    // An absolute XDG_CONFIG_HOME is used as the config directory, with Quorvel/Sonvira.json below
    // it.
    EXPECT_EQ(TJsonSettingsStore::UserSettingsPath(), "/srv/config/Quorvel/Sonvira.json");
    // A relative or empty value does not count.
    for (const char* ignored : {"relative/config", ""}) {
        qputenv("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(TJsonSettingsStore::UserSettingsPath(),
                  QDir::homePath().toStdString() + "/.config/Quorvel/Sonvira.json");
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST(JsonSettingsStore, AReadOnlyPlaceCannotBeOpenedForWriting)
{
    std::string whyNot;
    // A 64 KiB tmpfs; the test is skipped with the reason given when the mount cannot be made.
    auto mount = ScopedMount::MountTmpfs(64 * 1024, whyNot);
    if (!mount)
        GTEST_SKIP() << whyNot;
    WriteText(*mount / "Quorvel/Sonvira.json", R"({"LastFilter": "*.mp3"})");
    // The settings file exists but can no longer be changed.
    ASSERT_TRUE(mount->SetReadOnly(true));

    TJsonSettingsStore store(*mount / "Quorvel/Sonvira.json");
    EXPECT_EQ(store.OpenKeyForWriting(), nullptr);
    TJsonSettingsStore missing(*mount / "Elsewhere/Sonvira.json");
    // Neither an existing file nor a new one can be opened for writing there.
    EXPECT_EQ(missing.OpenKeyForWriting(), nullptr);
    // Saving then writes nothing and reports nothing.
    EXPECT_NO_THROW(SaveSettings(store, {"/", 3, "*.*", "/"}));
    // The file still holds its earlier value.
    EXPECT_EQ(store.OpenKeyReadOnly()->ReadString("LastFilter"), "*.mp3");
    mount->SetReadOnly(false);
}

// A write that the file system refuses after the key was opened (full, then
// read-only) raises the message that names the value, leaves the file as it
// was and nothing beside it, and the key forgets the refused value.
TEST(JsonSettingsStore, AFailedSaveRaisesAndKeepsTheFile)
{
    std::string whyNot;
    auto mount = ScopedMount::MountTmpfs(64 * 1024, whyNot);
    if (!mount)
        GTEST_SKIP() << whyNot;
    TJsonSettingsStore store(*mount / "Quorvel/Sonvira.json");
    auto key = store.OpenKeyForWriting();
    ASSERT_NE(key, nullptr);
    key->WriteString("LastFilter", "*.mp3");
    const Bytes saved = ReadFile(store.FilePath());

    const auto expectRefused = [&](const std::string& name, const auto& write) {
        try {
            write();
            ADD_FAILURE() << "no error for " << name;
        } catch (const Exception& error) {
            EXPECT_EQ(std::string(error.what()), "Failed to set data for '" + name + "'");
        }
    };
    // Fills the mount with a file named filler, so the 8 KiB value below cannot be written.
    mount->Fill("filler");
    expectRefused("LastDir", [&] { key->WriteString("LastDir", std::string(8192, 'x')); });
    // Space is freed again before the read-only case, so that case fails only because the mount is
    // read-only.
    std::filesystem::remove(*mount / "filler");
    ASSERT_TRUE(mount->SetReadOnly(true));
    expectRefused("LastRenameType", [&] { key->WriteInteger("LastRenameType", 3); });
    ASSERT_TRUE(mount->SetReadOnly(false));
    // Both refused writes left the file byte for byte as it was.
    EXPECT_EQ(ReadFile(store.FilePath()), saved);
    // Only the settings file is in the folder: no partial or temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(*mount / "Quorvel"), {}), 1);

    // The same key writes again once the mount is writable.
    key->WriteString("MoveDir", "/m/");
    auto reader = store.OpenKeyReadOnly();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->ReadString("LastFilter"), "*.mp3");
    EXPECT_EQ(reader->ReadString("MoveDir"), "/m/");
    // The refused values were not kept by the key, so the later write did not bring them in.
    EXPECT_EQ(reader->ReadString("LastDir"), std::nullopt);
    EXPECT_EQ(reader->ReadInteger("LastRenameType"), std::nullopt);
}

TEST(WindowSettings, AppliesTheStoredValuesInTheirOrder)
{
    TempDir dir;
    TMemorySettingsStore store;
    TStoredInputs inputs{"/", 0, "*.*", "/"};
    // Without a stored key, the inputs are left as they were.
    store.KeyExists = false;
    ApplyStoredSettings(store, inputs);
    EXPECT_EQ(inputs.Directory, "/");
    EXPECT_EQ(inputs.Filter, "*.*");

    store.KeyExists = true;
    store.Values = {{"LastDir", dir.Path()}, {"LastRenameType", 13}, {"LastFilter", ""}, {"MoveDir", "nowhere"}};
    ApplyStoredSettings(store, inputs);
    EXPECT_EQ(inputs.Directory, dir.Path()) << "applied as stored, no delimiter added";
    // Index 13 lies outside the methods, so it becomes -1.
    EXPECT_EQ(inputs.MethodIndex, -1) << "an index outside the methods selects nothing";
    EXPECT_EQ(inputs.Filter, "");
    EXPECT_EQ(inputs.MoveDir, "nowhere") << "applied without a test";

    // A stored directory that is gone is ignored; values that are missing change nothing.
    TStoredInputs fresh{"/", 0, "*.*", "/"};
    // The directory no longer exists, and the filter and move-to values are not stored at all.
    store.Values = {{"LastDir", dir / "gone"}, {"LastRenameType", 8}};
    ApplyStoredSettings(store, fresh);
    EXPECT_EQ(fresh.Directory, "/");
    EXPECT_EQ(fresh.MethodIndex, 8);
    EXPECT_EQ(fresh.Filter, "*.*");
    EXPECT_EQ(fresh.MoveDir, "/");
}

TEST(WindowSettings, AWrongTypeStopsApplyingAfterTheValuesBeforeIt)
{
    TempDir dir;
    TMemorySettingsStore store;
    // LastFilter is stored as an integer, which is the wrong type for it.
    store.Values = {{"LastDir", dir.Path()}, {"LastRenameType", 8}, {"LastFilter", 7}, {"MoveDir", "/m/"}};
    TStoredInputs inputs{"/", 0, "*.*", "/"};
    try {
        ApplyStoredSettings(store, inputs);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'LastFilter'");
    }
    // The values applied before LastFilter are kept.
    EXPECT_EQ(inputs.Directory, dir.Path());
    EXPECT_EQ(inputs.MethodIndex, 8);
    // The mistyped filter and the later MoveDir are left unchanged.
    EXPECT_EQ(inputs.Filter, "*.*");
    EXPECT_EQ(inputs.MoveDir, "/");
}

TEST(WindowSettings, SavingWritesTheDirectoryOnlyWhenItExists)
{
    TempDir dir;
    TMemorySettingsStore store;
    store.Values = {{"LastDir", dir.Path()}};
    // The directory does not exist, so the stored LastDir stays. The other values are written as
    // given, including -1, empty and relative.
    SaveSettings(store, {dir / "gone/", -1, "", "relative"});
    EXPECT_EQ(store.Values["LastDir"], TMemorySettingsStore::Value(dir.Path()));
    EXPECT_EQ(store.Values["LastRenameType"], TMemorySettingsStore::Value(-1));
    EXPECT_EQ(store.Values["LastFilter"], TMemorySettingsStore::Value(""));
    EXPECT_EQ(store.Values["MoveDir"], TMemorySettingsStore::Value("relative"));

    // An existing directory is written as given, trailing slash included.
    SaveSettings(store, {dir.Path() + "/", 2, "*", "/"});
    EXPECT_EQ(store.Values["LastDir"], TMemorySettingsStore::Value(dir.Path() + "/"));
}

TEST(WindowSettings, AFailedWriteNamesTheValueAndLeavesTheLaterOnes)
{
    TMemorySettingsStore store;
    // Values are written in the order LastDir, LastRenameType, LastFilter, MoveDir, so a failure
    // at the second one stops the last two.
    store.FailingValue = "LastRenameType";
    try {
        SaveSettings(store, {"/", 4, "*.mp3", "/m/"});
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'LastRenameType'");
    }
    EXPECT_EQ(store.Values.count("LastDir"), 1U);
    EXPECT_EQ(store.Values.count("LastFilter"), 0U);
    EXPECT_EQ(store.Values.count("MoveDir"), 0U);

    store.Values.clear();
    // When no key can be created, saving writes nothing and raises nothing.
    store.KeyCreatable = false;
    EXPECT_NO_THROW(SaveSettings(store, {"/", 4, "*.mp3", "/m/"}));
    EXPECT_TRUE(store.Values.empty());
}

TEST(WindowSettings, TheFirstArgumentGivesTheStartDirectory)
{
    TempDir dir;
    WriteFile(dir / "song.mp3", {});
    struct Case {
        const char* what;
        std::string argument;
        std::optional<std::string> directory;
    };
    // A directory gets a trailing slash, and a file path, existing or not, gives its folder if
    // that folder exists. A missing folder, a bare name or an empty argument gives no directory.
    const Case cases[] = {
        {"directory without delimiter", dir.Path(), dir.Path() + "/"},
        {"directory with delimiter", dir.Path() + "/", dir.Path() + "/"},
        {"root", "/", "/"},
        {"existing file", dir / "song.mp3", dir.Path() + "/"},
        {"missing file in an existing directory", dir / "none.mp3", dir.Path() + "/"},
        {"file in a missing directory", dir / "gone/song.mp3", std::nullopt},
        {"bare file name", "song.mp3", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DirectoryFromArgument(c.argument), c.directory);
    }
}

TEST(WindowSettings, ColumnWidthsAreCommaSeparatedPositiveIntegers)
{
    struct Case {
        const char* text;
        std::vector<int> widths;
    };
    // One empty, zero, negative, spaced, wrongly separated or overflowing part rejects the whole
    // list, so the result is empty.
    for (const auto& c : {Case{"100,200,30,4", {100, 200, 30, 4}}, Case{"7", {7}}, Case{"", {}},
                          Case{"100,,3", {}}, Case{"1,2,", {}}, Case{",1", {}}, Case{"1,0,2", {}},
                          Case{"1,-2", {}}, Case{"1;2", {}}, Case{"1, 2", {}}, Case{"99999999999", {}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseColumnWidths(c.text), c.widths);
    }
    // Writing widths joins them with commas and no spaces.
    EXPECT_EQ(ColumnWidthsText({100, 200, 30, 4}), "100,200,30,4");
}

TEST(WindowSettings, LaterValuesOfTheWrongTypeOrRangeAreIgnored)
{
    TMemorySettingsStore store;
    // ProcessSubDirectories 0 reads as false. KeepAllLetters 2 is out of range, ConfirmRealRun is
    // stored as a string and WindowGeometry as an integer; these are wrong type or range, and
    // ColumnWidths is valid.
    store.Values = {{"ProcessSubDirectories", 0}, {"KeepAllLetters", 2}, {"ConfirmRealRun", std::string("1")},
                    {"WindowGeometry", 5}, {"ColumnWidths", std::string("10,20,30,40")}};
    // Unlike ApplyStoredSettings, reading these values raises nothing on a wrong type.
    const auto values = ReadWindowValues(store);
    EXPECT_EQ(values.ProcessSubDirectories, false);
    EXPECT_EQ(values.KeepAllLetters, std::nullopt);
    EXPECT_EQ(values.ConfirmRealRun, std::nullopt);
    EXPECT_EQ(values.WindowGeometry, "");
    EXPECT_EQ(values.ColumnWidths, (std::vector<int>{10, 20, 30, 40}));
    store.KeyExists = false;
    // Without a stored key, every value reads as absent.
    EXPECT_EQ(ReadWindowValues(store).ProcessSubDirectories, std::nullopt);
}

} // namespace
} // namespace sonvira::test
