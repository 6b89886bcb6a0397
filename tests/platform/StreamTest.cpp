#include "platform/Errors.h"
#include "platform/Stream.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace sonvira {
namespace {

using test::Bytes;
using test::TempDir;

TEST(FileStream, ReadsAndWritesAtPositions)
{
    TempDir dir;
    const std::string path = dir / "a.bin";
    test::WriteFile(path, Bytes{1, 2, 3, 4, 5});
    {
        TFileStream stream(path, TFileStream::Mode::ReadWrite);
        EXPECT_EQ(stream.Size(), 5);
        stream.Seek(3);
        uint8_t two[2]{};
        stream.ReadBuffer(two, 2);
        EXPECT_EQ(two[0], 4);
        EXPECT_EQ(stream.Position(), 5);
        EXPECT_EQ(stream.Read(two, 2), 0);
        stream.WriteBuffer("xy", 2);
        EXPECT_EQ(stream.Size(), 7);
        EXPECT_THROW(stream.ReadBuffer(two, 1), EReadError);
    }
    EXPECT_EQ(test::ReadFile(path), (Bytes{1, 2, 3, 4, 5, 'x', 'y'}));
}

TEST(FileStream, OpenFailuresNameTheFullPathAndTheReason)
{
    TempDir dir;
    const std::string missing = dir / "missing.mp3";
    try {
        TFileStream stream(missing, TFileStream::Mode::Read);
        FAIL() << "a missing file was opened";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + missing + "\". No such file or directory");
    }
    // The read-only attribute: no write bit means no writing, for the superuser too.
    const std::string readOnly = dir / "ro.mp3";
    test::WriteFile(readOnly, Bytes{1});
    ::chmod(readOnly.c_str(), 0444);
    try {
        TFileStream stream(readOnly, TFileStream::Mode::ReadWrite);
        FAIL() << "a read-only file was opened for writing";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + readOnly + "\". Permission denied");
    }
    EXPECT_NO_THROW(TFileStream(readOnly, TFileStream::Mode::Read));
}

TEST(FileStream, NeverCreatesAFile)
{
    TempDir dir;
    EXPECT_THROW(TFileStream(dir / "new.mp3", TFileStream::Mode::ReadWrite), EFOpenError);
    struct stat status {};
    EXPECT_NE(::stat((dir / "new.mp3").c_str(), &status), 0);
}

TEST(MemoryStream, ReadsUpToTheEndAndGrowsOnWrite)
{
    TMemoryStream stream(Bytes{1, 2, 3});
    uint8_t buffer[8]{};
    stream.Seek(1);
    EXPECT_EQ(stream.Read(buffer, 8), 2);
    stream.Seek(5);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
    stream.WriteBuffer("z", 1);
    EXPECT_EQ(stream.Bytes, (Bytes{1, 2, 3, 0, 0, 'z'}));
}

TEST(SysErrorMessage, DropsTrailingFullStopsAndBlanks)
{
    EXPECT_EQ(SysErrorMessage(ENOENT), "No such file or directory");
    EXPECT_EQ(SysErrorMessage(EEXIST), "File exists");
    const std::pair<std::string, std::string> texts[] = {
        {"Aucun fichier ou dossier de ce type.", "Aucun fichier ou dossier de ce type"},
        {"Text. \t\n. ", "Text"},
        {"Text\x7F", "Text"},
        {"Text!", "Text!"},
        {"Text \xC4\x80", "Text \xC4\x80"}, // bytes above ASCII belong to letters
        {" . ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : texts)
        EXPECT_EQ(WithoutTrailingStops(text), trimmed) << text;
}

} // namespace
} // namespace sonvira
