/*
 * Tests the platform stream and error-text helpers. TFileStream opens an existing file by path in
 * Read or ReadWrite mode, moves a position through it, reads and writes at that position, and
 * reports failures as EFOpenError, EReadError or EWriteError, whose text has the full path in
 * quotes followed by the system's reason. TMemoryStream gives the same calls over a byte vector it
 * exposes. Tests that need a nearly full or read-only file system mount a small tmpfs through
 * ScopedMount and are skipped outside CI when no mount can be made. The last test covers how
 * system error texts are trimmed.
 */
#include "platform/Errors.h"
#include "platform/Stream.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
        EXPECT_EQ(stream.Position(), 0);
        // A negative seek stops at the start rather than failing.
        stream.Seek(-1);
        EXPECT_EQ(stream.Position(), 0);
        uint8_t first = 0;
        stream.ReadBuffer(&first, 1);
        EXPECT_EQ(first, 1);
        stream.Seek(3);
        uint8_t two[2]{};
        stream.ReadBuffer(two, 2);
        EXPECT_EQ(two[0], 4);
        EXPECT_EQ(stream.Position(), 5);
        // Read returns how many bytes it got, here 0 at the end, while ReadBuffer must get the
        // full count or throw, as the last check shows.
        EXPECT_EQ(stream.Read(two, 2), 0);
        // Writing at position 5 of a 5-byte file grows it to 7 and leaves the position at 7, the
        // new end.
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
        // The reason comes without a trailing full stop, which SysErrorMessage drops.
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + missing + "\". No such file or directory");
    }
    // An empty path names nothing, not the working directory.
    try {
        TFileStream stream("", TFileStream::Mode::Read);
        FAIL() << "an empty path was opened";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"\". No such file or directory");
    }
    // The read-only attribute: no write bit means no writing, for the superuser too.
    const std::string readOnly = dir / "ro.mp3";
    test::WriteFile(readOnly, Bytes{1});
    ::chmod(readOnly.c_str(), 0444);
    try {
        // Root's access checks would let this open succeed, so the expected Permission denied
        // holds only if the stream honours the missing write bit for every user.
        TFileStream stream(readOnly, TFileStream::Mode::ReadWrite);
        FAIL() << "a read-only file was opened for writing";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + readOnly + "\". Permission denied");
    }
    // The same file still opens for reading.
    EXPECT_NO_THROW(TFileStream(readOnly, TFileStream::Mode::Read));
}

TEST(FileStream, ReadsThroughALinkButNeverWritesThroughOne)
{
    TempDir dir;
    test::WriteFile(dir / "a.mp3", Bytes{1});
    // The link's target is relative, so it resolves beside the link in the same directory.
    std::filesystem::create_symlink("a.mp3", dir / "link.mp3");
    EXPECT_EQ(TFileStream(dir / "link.mp3", TFileStream::Mode::Read).Size(), 1);
    try {
        TFileStream stream(dir / "link.mp3", TFileStream::Mode::ReadWrite);
        FAIL() << "opened for writing through a link";
    } catch (const EFOpenError& error) {
        // The expected reason is the system text for ELOOP.
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file \"" + dir / "link.mp3" + "\". Too many levels of symbolic links");
    }
    // A directory opens for reading, but is no file.
    try {
        TFileStream stream(dir.Path(), TFileStream::Mode::Read);
        FAIL() << "a directory was opened as a file";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + dir.Path() + "\". Is a directory");
    }
    // A stream opened for reading changes nothing.
    TFileStream reading(dir / "a.mp3", TFileStream::Mode::Read);
    try {
        // A read-only stream cannot be cut; the failure comes back as a write error with EINVAL's
        // text, and the file keeps its byte.
        reading.Truncate(0);
        FAIL() << "a stream opened for reading was cut";
    } catch (const EWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write file \"" + dir / "a.mp3" + "\". Invalid argument");
    }
    EXPECT_EQ(test::ReadFile(dir / "a.mp3"), Bytes{1});
}

// Counts the bytes free to unprivileged users, blocks times fragment size, or -1 when statvfs
// fails, so the ASSERT below fails rather than comparing against an unknown value.
int64_t FreeBytes(const std::string& path)
{
    struct statvfs space {};
    return ::statvfs(path.c_str(), &space) == 0 ? static_cast<int64_t>(space.f_bavail * space.f_frsize) : -1;
}

// Space is reserved only where less than 16 MiB would be left beside the
// write; a reservation sets the file's time, so with room to spare none is
// made.
TEST(FileStream, ReservesOnlyWhereTheFileSystemIsNearlyFull)
{
    constexpr int64_t kWrite = 64 * 1024;
    constexpr int64_t kRoomToSpare = 16 * 1024 * 1024;
    constexpr int64_t kPage = 4096;
    // Free space is set to a page above, exactly at, and a page below 16 MiB plus the write; only
    // in the last case should Reserve take space.
    for (const int64_t beyond : {kPage, int64_t{0}, -kPage}) {
        SCOPED_TRACE(beyond);
        std::string whyNot;
        // The file takes one page of its own.
        const auto mount = test::ScopedMount::MountTmpfs(kRoomToSpare + kWrite + beyond + kPage, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        test::WriteFile(*mount / "a.mp3", Bytes{1});
        ASSERT_EQ(FreeBytes(mount->Path()), kRoomToSpare + kWrite + beyond);
        TFileStream stream(*mount / "a.mp3", TFileStream::Mode::ReadWrite);
        stream.Reserve(0, kWrite);
        // Free space falls exactly when less than 16 MiB would be left beside the write, that is
        // when beyond is negative.
        EXPECT_EQ(FreeBytes(mount->Path()) < kRoomToSpare + kWrite + beyond, beyond < 0);
    }
    // Where the room is too small for the write, it is refused before any
    // byte lands.
    std::string whyNot;
    // With 64 KiB in all and a page taken by the file, Reserve(1, kWrite) asks for more than is
    // free.
    const auto mount = test::ScopedMount::MountTmpfs(kWrite, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    test::WriteFile(*mount / "a.mp3", Bytes{1});
    TFileStream stream(*mount / "a.mp3", TFileStream::Mode::ReadWrite);
    try {
        stream.Reserve(1, kWrite);
        FAIL() << "more room was reserved than there is";
    } catch (const EWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write file \"" + *mount / "a.mp3" + "\". No space left on device");
    }
}

TEST(FileStream, PutsItsBytesAndTimesOnTheDisk)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    const std::string path = *mount / "a.mp3";
    test::WriteFile(path, Bytes{1, 2});
    struct stat times {};
    // Odd nanosecond values show whether full precision reaches the disk.
    times.st_atim = {1'000'000'000, 111'111'111};
    times.st_mtim = {1'234'567'890, 987'654'321};
    {
        TFileStream stream(path, TFileStream::Mode::ReadWrite);
        stream.Seek(2);
        stream.WriteBuffer("x", 1);
        // Writing at 2 made the file 3 bytes; Truncate(4) extends it with one zero byte.
        stream.Truncate(4);
        stream.Flush();
        // The write is flushed first so the refreshed status sees size 4.
        stream.RefreshStatus();
        EXPECT_EQ(stream.Status().st_size, 4);
        EXPECT_EQ(stream.Size(), 4);
        stream.SetTimes(times);
    }
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mtim.tv_sec, times.st_mtim.tv_sec);
    EXPECT_EQ(status.st_mtim.tv_nsec, times.st_mtim.tv_nsec);
    EXPECT_EQ(status.st_atim.tv_nsec, times.st_atim.tv_nsec);
    EXPECT_EQ(test::ReadFile(path), (Bytes{1, 2, 'x', 0}));
    // A file system that refuses a time (here: read-only) is a failed write.
    TFileStream reading(path, TFileStream::Mode::Read);
    // The stream opened before the remount is still asked to set the times, and the file system's
    // refusal must surface as EWriteError.
    ASSERT_TRUE(mount->SetReadOnly(true));
    EXPECT_THROW(reading.SetTimes(times), EWriteError);
}

TEST(FileStream, NeverCreatesAFile)
{
    TempDir dir;
    // ReadWrite opens only an existing file; no file is left behind.
    EXPECT_THROW(TFileStream(dir / "new.mp3", TFileStream::Mode::ReadWrite), EFOpenError);
    struct stat status {};
    EXPECT_NE(::stat((dir / "new.mp3").c_str(), &status), 0);
}

TEST(MemoryStream, ReadsUpToTheEndAndGrowsOnWrite)
{
    TMemoryStream stream(Bytes{1, 2, 3});
    uint8_t buffer[8]{};
    EXPECT_EQ(stream.Position(), 0);
    stream.Seek(-5);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Read(buffer, 1), 1);
    EXPECT_EQ(buffer[0], 1);
    // A negative count reads nothing rather than failing.
    EXPECT_EQ(stream.Read(buffer, -1), 0);
    EXPECT_EQ(stream.Write(buffer, 0), 0);
    EXPECT_EQ(stream.Position(), 1);
    stream.Seek(1);
    EXPECT_EQ(stream.Read(buffer, 8), 2);
    // Seeking past the end is allowed; the write below fills the gap at indexes 3 and 4 with
    // zeros.
    stream.Seek(5);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
    EXPECT_EQ(stream.Write(buffer, 0), 0); // nothing written, nothing grows
    EXPECT_EQ(stream.Size(), 3);
    stream.WriteBuffer("z", 1);
    EXPECT_EQ(stream.Bytes, (Bytes{1, 2, 3, 0, 0, 'z'}));
}

TEST(SysErrorMessage, DropsTrailingFullStopsAndBlanks)
{
    // These expect the system's English message texts.
    EXPECT_EQ(SysErrorMessage(ENOENT), "No such file or directory");
    EXPECT_EQ(SysErrorMessage(EEXIST), "File exists");
    // Full stops, blanks (space, tab, newline) and DEL are trimmed from the end, repeatedly; other
    // punctuation stays, and bytes above ASCII are kept as parts of letters.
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
