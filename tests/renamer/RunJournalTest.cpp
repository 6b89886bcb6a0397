/*
 * Exercises the run journal: a TJournalWriter appends a header and then one line per event
 * (created directory, file, stamp, move, failure, entry failure), and ReadJournal parses the file
 * back into a TJournal. The fixture points XDG_STATE_HOME at a fresh temporary directory, so
 * ListJournals and JournalDirectory see only the journals a test makes. The tests check that
 * arbitrary path bytes survive the round trip and that two writers get distinct files. They also
 * check that a cut-short last line is dropped while other damage throws, and that one refused
 * write makes the writer fail for good.
 */
#include "platform/Errors.h"
#include "renamer/RunJournal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace sonvira {
namespace {

using test::TempDir;

// Journals go below a fresh XDG_STATE_HOME for the test's lifetime.
struct JournalFixture : ::testing::Test {
    TempDir State;
    // The third argument 1 overwrites any inherited value; the destructor unsets the variable
    // rather than restoring an earlier one.
    JournalFixture() { ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1); }
    ~JournalFixture() override { ::unsetenv("XDG_STATE_HOME"); }
};

// Bytes 1 to 255, so quotes, backslashes, newlines and non-UTF-8 bytes all appear in the paths;
// zero is left out because a path cannot hold it.
std::string EveryByte()
{
    std::string bytes;
    for (int byte = 1; byte <= 255; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

// Two trailers with different fill bytes compare unequal, so the old trailer and the stamp cannot
// be mistaken for each other on read-back.
TTrailerBytes Trailer(uint8_t fill)
{
    TTrailerBytes trailer{};
    trailer.fill(fill);
    trailer[0] = 'T';
    return trailer;
}

TEST_F(JournalFixture, EveryLineComesBackWithEveryByteOfItsPaths)
{
    const std::string names = EveryByte();
    TJournalHeader header;
    header.Kind = "run";
    header.Directory = "/music/" + names;
    header.Method = 6;
    header.MoveTo = names + "/to";
    std::string path;
    {
        // The writer lives in an inner scope so it is closed before the file is stat'ed and read.
        TJournalWriter writer(header);
        path = writer.Path();
        writer.AddDirectory("/to/" + names);
        // The five identity fields come back as Device 1, Inode 2, Size 300 and ModifiedNs 4 *
        // 1'000'000'000 + 7, so the last two are seconds and nanoseconds.
        const int64_t first = writer.AddFile("/a/" + names, "/b/" + names + ".mp3", {1, 2, 300, 4, 7},
                                             Trailer(0xFF), Trailer(0x00));
        const int64_t second = writer.AddFile("/c", "/d", {5, 6, 7, 8, 0}, std::nullopt, std::nullopt);
        // Later lines refer to a file by the id AddFile returned; ids start at 1 in order of
        // adding.
        writer.AddStamped(first, {1, 2, 300, 0, 9});
        writer.AddMoved(first, {10, 11, 300, 0, 9});
        writer.AddFailed(second, "File exists");
        writer.AddEntryFailed("/e/" + names, "Permission denied");
        writer.Sync();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 2);
    }
    EXPECT_EQ(path.rfind(State.Path() + "/Quorvel/Sonvira/runs/", 0), 0u) << path;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // Only the owner may read or write the journal.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(ListJournals(), std::vector<std::string>{path});

    const TJournal journal = ReadJournal(path);
    EXPECT_EQ(journal.Header.Kind, "run");
    EXPECT_EQ(journal.Header.Directory, header.Directory);
    EXPECT_EQ(journal.Header.MoveTo, header.MoveTo);
    EXPECT_EQ(journal.Header.Method, 6);
    EXPECT_EQ(journal.Header.Version, SONVIRA_VERSION);
    // Start depends on the clock, so only its length is checked, against a UTC timestamp with six
    // fractional digits.
    EXPECT_EQ(journal.Header.Start.size(), std::string("2026-12-17T05:44:57.123456Z").size());
    EXPECT_EQ(journal.CreatedDirectories, std::vector<std::string>{"/to/" + names});
    ASSERT_EQ(journal.Files.size(), 2u);
    const TJournalFile& first = journal.Files[0];
    EXPECT_EQ(first.OldPath, "/a/" + names);
    EXPECT_EQ(first.NewPath, "/b/" + names + ".mp3");
    EXPECT_EQ(first.Before.Device, 1u);
    EXPECT_EQ(first.Before.Inode, 2u);
    EXPECT_EQ(first.Before.Size, 300);
    EXPECT_EQ(first.Before.ModifiedNs(), 4'000'000'007);
    EXPECT_EQ(first.OldTrailer, Trailer(0xFF));
    EXPECT_EQ(first.Stamp, Trailer(0x00));
    EXPECT_TRUE(first.Stamped);
    EXPECT_EQ(first.StampedModifiedNs, 9);
    EXPECT_EQ(first.Outcome, TJournalFile::TOutcome::Moved);
    EXPECT_EQ(first.MovedDevice, 10u);
    EXPECT_EQ(first.MovedInode, 11u);
    const TJournalFile& second = journal.Files[1];
    EXPECT_FALSE(second.OldTrailer);
    EXPECT_FALSE(second.Stamp);
    EXPECT_FALSE(second.Stamped);
    EXPECT_EQ(second.Outcome, TJournalFile::TOutcome::Failed);
    EXPECT_EQ(second.Error, "File exists");
    ASSERT_EQ(journal.EntryFailures.size(), 1u);
    EXPECT_EQ(journal.EntryFailures[0].Path, "/e/" + names);
    EXPECT_EQ(journal.EntryFailures[0].Error, "Permission denied");
    // Two failures: the failed file and the entry failure.
    EXPECT_EQ(FailedCount(journal), 2);
}

TEST_F(JournalFixture, TwoWritersInOneMomentGetTwoJournals)
{
    TJournalHeader header;
    header.Kind = "run";
    TJournalWriter first(header);
    TJournalWriter second(header);
    EXPECT_NE(first.Path(), second.Path());
    EXPECT_EQ(ListJournals().size(), 2u);
}

// A kill while a line is written leaves it without its end: that line is left
// out. Damage anywhere else is reported with its line.
TEST_F(JournalFixture, ALineCutShortAtTheEndIsLeftOutOtherDamageIsReported)
{
    TJournalHeader header;
    header.Kind = "run";
    std::string path;
    {
        TJournalWriter writer(header);
        path = writer.Path();
        // The writer is closed at the end of this scope, so the header and this file line are on
        // disk before the fragment is appended.
        writer.AddFile("/a", "/b", {}, std::nullopt, std::nullopt);
    }
    // A line without its newline, as a kill mid-write leaves it; it names file 1 but is dropped,
    // so that file's outcome stays Unknown.
    std::ofstream(path, std::ios::app) << R"({"Moved":1,"Dev":)";
    const TJournal journal = ReadJournal(path);
    ASSERT_EQ(journal.Files.size(), 1u);
    EXPECT_EQ(journal.Files[0].Outcome, TJournalFile::TOutcome::Unknown);

    std::ofstream(path, std::ios::app) << "\n" << R"({"Moved":7,"Dev":1,"Ino":2})" << "\n";
    try {
        ReadJournal(path);
        FAIL() << "a damaged journal was read";
    } catch (const Exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("damaged at line 3"), std::string::npos) << failure.what();
    }
}

// A write the file system refuses part way (here for the process's file size
// limit, as for a full disk) breaks the journal: that sync fails, and so does
// every later line and sync, also once there is room again; nothing more is
// written, and the lines before the part read back whole.
TEST_F(JournalFixture, AFailedWriteBreaksTheJournalForGood)
{
    TJournalHeader header;
    header.Kind = "run";
    auto writer = std::make_unique<TJournalWriter>(header);
    const std::string path = writer->Path();
    // The limit lets the header plus 40 bytes through, which falls inside the first file line, so
    // that line is cut.
    const auto cut = std::filesystem::file_size(path) + 40;
    // Both lines stay buffered until Sync, so they do not fail here.
    writer->AddFile("/a", "/b", {}, std::nullopt, std::nullopt);
    writer->AddFile("/c", "/d", {}, std::nullopt, std::nullopt);
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const rlimit limited{cut, unlimited.rlim_max};
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    try {
        writer->Sync();
        ADD_FAILURE() << "a write past the limit succeeded";
    } catch (const Exception& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot write the run journal \"" + path + "\". File too large");
    }
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);

    // The limit is lifted again, yet the broken writer still refuses every call.
    EXPECT_THROW(writer->AddFile("/e", "/f", {}, std::nullopt, std::nullopt), Exception);
    EXPECT_THROW(writer->Sync(), Exception);
    writer.reset();
    // The file ends exactly at the limit: nothing was written after the failure.
    EXPECT_EQ(std::filesystem::file_size(path), cut);
    const TJournal journal = ReadJournal(path);
    EXPECT_EQ(journal.Header.Kind, "run");
    // The partial first file line is last and unterminated, so it is left out like a killed write.
    EXPECT_TRUE(journal.Files.empty());
}

TEST_F(JournalFixture, WithoutXdgStateHomeJournalsGoBelowTheHomeDirectory)
{
    ::unsetenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(JournalDirectory(), std::string(home) + "/.local/state/Quorvel/Sonvira/runs/");
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    // A relative XDG_STATE_HOME is treated as if unset.
    EXPECT_EQ(JournalDirectory(), std::string(home) + "/.local/state/Quorvel/Sonvira/runs/");
}

} // namespace
} // namespace sonvira
