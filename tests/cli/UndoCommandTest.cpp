// Rename runs and their undo, black-box: the built program on sample trees,
// journals below a state directory of the test's own.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Bytes;
using test::Snapshot;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;
constexpr const char* kMethodArtistAlbumDirectories = "6";
constexpr const char* kMethodArtistTitle = "4";

test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

Bytes WithTrailer(Bytes song, const test::V1Fields& fields)
{
    const Bytes trailer = test::Id3v1Trailer(fields);
    song.insert(song.end(), trailer.begin(), trailer.end());
    return song;
}

// A library in Base/lib, and Base/out to move it to; journals in State.
struct UndoFixture : ::testing::Test {
    TempDir Base;
    TempDir State;
    std::string Lib = Base / "lib";
    std::string Out = Base / "out";

    UndoFixture()
    {
        ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);
        fs::create_directory(Out);
    }
    ~UndoFixture() override { ::unsetenv("XDG_STATE_HOME"); }

    // Songs with a trailer (written over), without one (appended), one that
    // keeps its stamp, odd bytes in names, modes other than the default.
    void WriteLibrary(int extraSongs = 0)
    {
        test::WriteFileWithParents(Lib + "/a/one.mp3", WithTrailer(test::TaggedMp3("Art", "Alb", "1", "One"),
                                                                   {.Title = "One", .Comment = "old words"}));
        test::WriteFileWithParents(Lib + "/a/two.mp3", test::TaggedMp3("Art", "Alb", "2", "Two"));
        test::WriteFileWithParents(Lib + "/b/c/three.MP3", WithTrailer(test::TaggedMp3("Other", "Rec", "3", "Three"),
                                                                       {.Comment = "OLD:kept"}));
        test::WriteFileWithParents(Lib + "/b/odd \x01\xff name.mp3", test::TaggedMp3("Band", "", "4", "Four"));
        test::WriteFileWithParents(Lib + "/b/notes.txt", test::Text("not a song"));
        fs::permissions(Lib + "/a/two.mp3", fs::perms(0640));
        for (int i = 0; i < extraSongs; ++i)
            test::WriteFileWithParents(Lib + "/d" + std::to_string(i % 5) + "/s" + std::to_string(i) + ".mp3",
                                       test::TaggedMp3("Band " + std::to_string(i % 3), "Disc " + std::to_string(i % 4),
                                                       std::to_string(i), "Song " + std::to_string(i)));
    }

    std::vector<std::string> RenameToOut(const char* method = kMethodArtistAlbumDirectories) const
    {
        return {"run", "--rename", "--method", method, "--move-to", Out, "--format", "json", "--quiet", Lib};
    }

    std::map<std::string, std::string> Tree() const { return Snapshot(Base.Path()); }
};

std::vector<json> JsonRows(const std::string& out)
{
    std::vector<json> rows;
    for (const std::string& line : test::Lines(out))
        rows.push_back(test::ParseCliJson(line));
    return rows;
}

TEST_F(UndoFixture, UndoAfterAMovingRunGivesBackTheTreeByteForByte)
{
    WriteLibrary();
    const auto before = Tree();
    const auto run = Cli(RenameToOut());
    ASSERT_EQ(run.Status, 0) << run.Err;
    ASSERT_TRUE(fs::exists(Out + "/Art/Alb/T001 - One.mp3")) << run.Out;
    ASSERT_NE(Tree(), before);

    const auto dry = Cli({"undo", "--dry-run", "--format", "json", "--quiet"});
    EXPECT_EQ(dry.Status, 0) << dry.Err;
    const auto shown = JsonRows(dry.Out);
    EXPECT_EQ(shown.size(), 4u) << dry.Out;
    for (const json& row : shown)
        EXPECT_EQ(row["Kind"], "built") << row;
    // Newest file first: the last file the run moved comes back first.
    EXPECT_EQ(test::BytesFromJsonText(shown.front()["NewName"]), "odd \x01\xff name.mp3");
    EXPECT_EQ(test::BytesFromJsonText(shown.back()["NewName"]), "one.mp3");
    EXPECT_NE(Tree(), before) << "a dry run changes nothing";

    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);

    // A second undo finds everything in place.
    const auto again = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(again.Out, "");
    EXPECT_EQ(Tree(), before);
}

TEST_F(UndoFixture, UndoMovesBackAcrossFileSystems)
{
    TempDir other("/dev/shm");
    Out = other.Path();
    WriteLibrary();
    const auto before = Snapshot(Lib);
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    ASSERT_TRUE(fs::exists(Out + "/Art/Alb/T002 - Two.mp3"));
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Snapshot(Lib), before);
    EXPECT_TRUE(fs::is_empty(Out)) << "the levels the run made are gone";
}

TEST_F(UndoFixture, UndoAfterARunWithFailures)
{
    WriteLibrary();
    fs::permissions(Lib + "/b/odd \x01\xff name.mp3", fs::perms(0444)); // the stamp fails
    test::WriteFileWithParents(Out + "/Other/Rec/T003 - Three.mp3", test::Text("in the way")); // the target is taken
    // The old directory goes after the run: undo makes it again.
    const auto before = Tree();
    const auto run = Cli(RenameToOut());
    ASSERT_EQ(run.Status, 1) << run.Out;
    fs::remove_all(Lib + "/a");
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);
}

TEST_F(UndoFixture, AFileChangedAfterTheRunIsLeftAlone)
{
    WriteLibrary();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    const std::string changed = Out + "/Art/Alb/T002 - Two.mp3";
    Bytes bytes = test::ReadFile(changed);
    bytes.push_back(0);
    test::WriteFile(changed, bytes);
    // Another file in its place: the same bytes and times, another inode.
    const std::string replaced = Out + "/Other/Rec/T003 - Three.mp3";
    struct stat status {};
    ASSERT_EQ(::stat(replaced.c_str(), &status), 0);
    test::WriteFile(replaced + ".new", test::ReadFile(replaced));
    const timespec times[2] = {status.st_atim, status.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, (replaced + ".new").c_str(), times, 0), 0);
    fs::rename(replaced + ".new", replaced);

    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(undo.Status, 1);
    std::vector<std::string> leftAlone;
    for (const json& row : JsonRows(undo.Out)) {
        if (row["Kind"] == "failure") {
            leftAlone.push_back(test::BytesFromJsonText(row["OrigName"]));
            EXPECT_EQ(row["NewName"], "Changed since the run; left alone");
        }
    }
    std::sort(leftAlone.begin(), leftAlone.end());
    EXPECT_EQ(leftAlone, (std::vector<std::string>{"T002 - Two.mp3", "T003 - Three.mp3"})) << undo.Out;
    EXPECT_EQ(test::ReadFile(changed), bytes);
    EXPECT_FALSE(fs::exists(Lib + "/a/two.mp3"));
    EXPECT_FALSE(fs::exists(Lib + "/b/c/three.MP3"));
    EXPECT_TRUE(fs::exists(Lib + "/a/one.mp3"));
    EXPECT_TRUE(fs::exists(Out + "/Art/Alb")) << "a level that still holds a file stays";
}

// A run of more files than it journals ahead in one batch: the lines after
// each batch's steps reach the journal with the next batch or at the end, so
// every file is on record as moved, and undo takes every one back.
TEST_F(UndoFixture, ARunOfManyBatchesIsOnRecordWholeAndComesBack)
{
    constexpr int kExtraSongs = 600;
    constexpr int kLibrarySongs = 4;
    WriteLibrary(kExtraSongs);
    const auto before = Tree();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    const std::string runs = State.Path() + "/Quorvel/Sonvira/runs";
    ASSERT_EQ(std::distance(fs::directory_iterator(runs), fs::directory_iterator()), 1);
    const Bytes journal = test::ReadFile(fs::directory_iterator(runs)->path().string());
    int moved = 0;
    for (const std::string& line : test::Lines(std::string(journal.begin(), journal.end())))
        moved += json::parse(line).contains("Moved") ? 1 : 0;
    EXPECT_EQ(moved, kExtraSongs + kLibrarySongs);
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err;
    EXPECT_EQ(Tree(), before);
}

// Kills the run at a random moment, a bounded number of times: whatever it
// had done, undo takes it back.
TEST_F(UndoFixture, UndoAfterARunKilledAtRandomPoints)
{
    constexpr int kRepeats = 8;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    WriteLibrary(40);
    const auto before = Tree();
    // How long a whole run takes here sets the range of the kill.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(Cli({"undo", "--quiet"}).Status, 0);
    ASSERT_EQ(Tree(), before);

    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const auto delay = std::uniform_int_distribution<int64_t>(
            0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count())(random);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " us");
        std::vector<std::string> args = RenameToOut();
        args.insert(args.begin(), kCli);
        std::vector<char*> words = test::SpawnArguments(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, words[0], &actions, nullptr, words.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        const auto undo = Cli({"undo", "--quiet"});
        EXPECT_NE(undo.Status, 1) << undo.Err << undo.Out;
        EXPECT_EQ(Tree(), before);
        // The next round starts from the journal of its own run.
        for (const auto& journal : fs::directory_iterator(State.Path() + "/Quorvel/Sonvira/runs"))
            fs::remove(journal);
    }
}

// A kill as the stamp is about to append a trailer leaves the file's bytes as
// they were; its time must stay too, or undo would take it for a file that
// another program changed and refuse it.
TEST_F(UndoFixture, UndoAfterAKillJustBeforeAStampsWrite)
{
    WriteLibrary();
    const auto before = Tree();
    const std::string unstamped = Lib + "/a/two.mp3"; // no trailer: the stamp appends one
    const auto run = test::RunProgram(
        test::UnderStrace("inject=pwrite64:signal=SIGKILL:when=1", [&] {
            auto args = RenameToOut();
            args.insert(args.begin(), kCli);
            return args;
        }(), unstamped));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    ASSERT_NE(run.Status, 0) << "the run was not killed";
    ASSERT_TRUE(fs::exists(Out + "/Art/Alb/T001 - One.mp3")) << "the first file moved before the kill";

    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);
}

// The stamp's comment cuts a name of two-byte letters inside a letter; the
// cut falls before it, and the journal holds the bytes as written. Killed at
// its rename, before the stamp's own line reached the journal, the run is
// taken back from those bytes.
TEST_F(UndoFixture, AStampCutBeforeALetterComesBackAfterAKillAtTheRename)
{
    std::string letters;
    for (int i = 0; i < 20; ++i)
        letters += "\xd0\x96"; // Cyrillic Zhe
    for (const char* lead : {"a", "b"}) {
        test::WriteFileWithParents(Lib + "/" + lead + letters + ".mp3",
                                   WithTrailer(test::TaggedMp3("Art", "", "", lead), {.Title = lead}));
    }
    const auto before = test::Manifest(Base.Path());
    const auto run = test::RunProgram(test::UnderStrace(
        "inject=renameat2:signal=SIGKILL:when=2", {kCli, "run", "--rename", "--quiet", "--method", kMethodArtistTitle, Lib}));
    if (run.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
    ASSERT_NE(run.Status, 0) << "the run was not killed";
    ASSERT_TRUE(fs::exists(Lib + "/Art - a.mp3")) << "the first file was renamed before the kill";

    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(test::ManifestDifferences(before, test::Manifest(Base.Path())), "");
}

// Two names of one file: the run renames the first and stamps it, which
// tells the second's step that its file changed since it was read. Undo
// passes the second over, since it never changed it, and takes the first back.
TEST_F(UndoFixture, AHardLinkedFileGetsNoChangedRow)
{
    test::WriteFileWithParents(Lib + "/x/a.mp3", test::TaggedMp3("Art", "", "", "T"));
    fs::create_directories(Lib + "/y");
    fs::create_hard_link(Lib + "/x/a.mp3", Lib + "/y/b.mp3");
    const auto before = test::Manifest(Base.Path());
    const auto run = Cli({"run", "--rename", "--quiet", "--method", kMethodArtistTitle, "--format", "json", Lib});
    ASSERT_EQ(run.Status, 1) << run.Out;
    ASSERT_TRUE(fs::exists(Lib + "/x/Art - T.mp3")) << run.Out;

    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    for (const json& row : JsonRows(undo.Out))
        EXPECT_EQ(row["Kind"], "built") << row;
    EXPECT_EQ(test::ManifestDifferences(before, test::Manifest(Base.Path())), "");
}

// A FAT file system keeps times in steps of 2 seconds and, through fusefat,
// has neither no-replace renames nor hard links, and a driver that once
// landed small writes off their place: every stamp reads back as written,
// and undo gives back every name, byte and time.
TEST_F(UndoFixture, RunsInPlaceOnFatComeBackWhole)
{
    constexpr int kSongs = 40;
    for (const bool kernel : {true, false}) {
        SCOPED_TRACE(kernel ? "vfat" : "fusefat");
        std::string whyNot;
        const auto mount = kernel ? test::ScopedMount::MountVfat(8 << 20, whyNot)
                                  : test::ScopedMount::MountFuseFat(8 << 20, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        std::map<std::string, Bytes> audio;
        for (int i = 0; i < kSongs; ++i) {
            const std::string n = std::to_string(i);
            Bytes song = test::Concat({test::TaggedMp3("Art", "", "", "S" + n), test::Text(std::string(300 + i, 'x'))});
            audio["Art - S" + n + ".mp3"] = song;
            test::WriteFile(*mount / ("s" + n + ".mp3"), i % 2 == 0 ? WithTrailer(song, {.Title = n}) : song);
        }
        const auto before = test::Manifest(mount->Path());
        const auto run = Cli({"run", "--rename", "--quiet", "--method", kMethodArtistTitle, mount->Path()});
        ASSERT_EQ(run.Status, 0) << run.Err << run.Out;
        for (const auto& [name, bytes] : audio) {
            const Bytes stamped = test::ReadFile(*mount / name);
            ASSERT_EQ(stamped.size(), bytes.size() + 128) << name;
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), stamped.begin())) << "audio changed: " << name;
            EXPECT_EQ(std::string(stamped.end() - 31, stamped.end() - 31 + 4), "OLD:") << name;
        }
        const auto undo = Cli({"undo", "--format", "json", "--quiet"});
        EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
        EXPECT_EQ(test::ManifestDifferences(before, test::Manifest(mount->Path())), "");
    }
}

struct ClashCase {
    const char* Name;
    bool Rename;
};

// Rows in order: "B - U.mp3" already bears its name; "C - V.mp3" has no tag;
// w.mp3's name is taken by it; x.mp3 and y.mp3 want one name.
void WriteClashes(const TempDir& dir)
{
    test::WriteFile(dir / "B - U.mp3", test::TaggedMp3("B", "", "", "U"));
    test::WriteFile(dir / "C - V.mp3", test::MpegFrames(2));
    test::WriteFile(dir / "w.mp3", test::TaggedMp3("C", "", "", "V"));
    test::WriteFile(dir / "x.mp3", test::TaggedMp3("A", "", "", "T"));
    test::WriteFile(dir / "y.mp3", test::TaggedMp3("A", "", "", "T"));
}

TEST_F(UndoFixture, ClashNotesInTestAndRenameMode)
{
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename mode" : "test mode");
        TempDir dir;
        WriteClashes(dir);
        const auto unchangedBefore = test::ReadFile(dir / "B - U.mp3");
        const auto wBefore = test::ReadFile(dir / "w.mp3");
        const auto yBefore = test::ReadFile(dir / "y.mp3");
        std::vector<std::string> args{"run", "--method", kMethodArtistTitle, "--format", "json", "--quiet"};
        if (rename)
            args.push_back("--rename");
        args.push_back(dir.Path());
        const auto run = Cli(args);
        std::vector<std::string> seen;
        for (const json& row : JsonRows(run.Out))
            seen.push_back(test::BytesFromJsonText(row["OrigName"]) + " " + row["Kind"].get<std::string>() + " " +
                           row.value("Note", "-"));
        const std::vector<std::string> expected =
            rename ? std::vector<std::string>{"B - U.mp3 built unchanged", "C - V.mp3 no-name -",
                                              "w.mp3 built target-exists", "w.mp3 move-failed -", "x.mp3 built -",
                                              "y.mp3 built same-as-row-5", "y.mp3 move-failed -"}
                   : std::vector<std::string>{"B - U.mp3 built unchanged", "C - V.mp3 no-name -",
                                              "w.mp3 built target-exists", "x.mp3 built -",
                                              "y.mp3 built same-as-row-4"};
        EXPECT_EQ(seen, expected) << run.Out;
        EXPECT_EQ(run.Status, rename ? 1 : 0);
        // Neither stamped nor moved.
        EXPECT_EQ(test::ReadFile(dir / "B - U.mp3"), unchangedBefore);
        EXPECT_EQ(test::ReadFile(dir / "w.mp3"), wBefore);
        EXPECT_EQ(test::ReadFile(dir / "y.mp3"), yBefore);
        EXPECT_EQ(fs::exists(dir / "A - T.mp3"), rename);
    }
}

// Where the file system ignores letter case, a name taken in other letter case
// is taken, also when the walk's listing lacks that exact spelling; the file's
// own name in other letter case is no clash.
TEST(ClashNotes, OtherLetterCaseOnAFileSystemThatIgnoresIt)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    test::WriteFileWithParents(*mount / "d/a - t.mp3", test::TaggedMp3("Z", "", "", "Z"));
    test::WriteFileWithParents(*mount / "d/b - u.mp3", test::TaggedMp3("B", "", "", "U"));
    test::WriteFileWithParents(*mount / "d/x.mp3", test::TaggedMp3("A", "", "", "T"));
    const auto run = Cli({"run", "--method", kMethodArtistTitle, "--format", "json", *mount / "d"});
    std::vector<std::string> seen;
    for (const json& row : JsonRows(run.Out))
        seen.push_back(test::BytesFromJsonText(row["OrigName"]) + " " + row.value("Note", "-"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a - t.mp3 -", "b - u.mp3 -", "x.mp3 target-exists"})) << run.Err;
}

// Keep All Letters: a tag in composed and one in decomposed form give one
// name, which the clash notes see; the journal gives back UTF-8 names byte
// for byte.
TEST_F(UndoFixture, KeepAllLettersNamesClashAndComeBack)
{
    constexpr uint8_t kUtf16 = 1;
    constexpr uint8_t kUtf8 = 3;
    const std::string composed = "Beyonc\xC3\xA9";
    const std::string decomposed = "Beyonce\xCC\x81";
    const std::string kino = "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE";
    const std::string zvezda = "\xD0\x97\xD0\xB2\xD0\xB5\xD0\xB7\xD0\xB4\xD0\xB0";
    const auto song = [](const std::string& artist, uint8_t encoding, const std::string& title) {
        return test::Concat({test::Id3v2Tag({test::Id3v2Frame("TPE1", test::EncodedText(artist, encoding)),
                                             test::Id3v2Frame("TIT2", test::EncodedText(title, kUtf8))}),
                             test::MpegFrames(3)});
    };
    test::WriteFileWithParents(Lib + "/x.mp3", song(composed, kUtf16, "Halo"));
    test::WriteFileWithParents(Lib + "/y.mp3", song(decomposed, kUtf8, "Halo"));
    test::WriteFileWithParents(Lib + "/z.mp3", song(kino, kUtf16, kino));
    test::WriteFileWithParents(Lib + "/" + kino + ".mp3", song(kino, kUtf8, zvezda));
    fs::create_directory(Lib + "/" + kino + " - " + kino + ".mp3"); // takes z.mp3's name
    const auto before = Tree();

    auto args = RenameToOut(kMethodArtistTitle);
    args.insert(args.begin() + 1, "--unicode");
    const auto run = Cli(args);
    EXPECT_EQ(run.Status, 1) << run.Err;
    std::vector<std::string> seen;
    for (const json& row : JsonRows(run.Out))
        seen.push_back(test::BytesFromJsonText(row["OrigName"]) + " " + row["Kind"].get<std::string>() + " " +
                       row.value("Note", "-"));
    EXPECT_EQ(seen, (std::vector<std::string>{"x.mp3 built -", "y.mp3 built same-as-row-1", "y.mp3 move-failed -",
                                              "z.mp3 built target-exists", "z.mp3 move-failed -",
                                              kino + ".mp3 built -"}))
        << run.Out;
    EXPECT_TRUE(fs::exists(Lib + "/" + composed + " - Halo.mp3"));
    EXPECT_TRUE(fs::exists(Lib + "/" + kino + " - " + zvezda + ".mp3"));

    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);
}

// --no-journal: the rename run writes none, so there is nothing to undo; the
// next plain rename run writes one again. A test run has no journal to drop.
TEST_F(UndoFixture, ARunWithNoJournalWritesNoneAndPlainRunsStillDo)
{
    WriteLibrary();
    std::vector<std::string> args = RenameToOut();
    args.insert(args.begin() + 1, "--no-journal");
    const auto run = Cli(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(fs::exists(Out + "/Art/Alb/T001 - One.mp3")) << run.Out;
    EXPECT_EQ(Cli({"runs"}).Out, "");
    EXPECT_EQ(Cli({"undo", "--quiet"}).Status, 2) << "no run to undo";

    test::WriteFileWithParents(Lib + "/e/five.mp3", test::TaggedMp3("Art", "Alb", "5", "Five"));
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    EXPECT_EQ(test::Lines(Cli({"runs"}).Out).size(), 1u);
    ASSERT_EQ(Cli({"undo", "--quiet"}).Status, 0);
    EXPECT_TRUE(fs::exists(Lib + "/e/five.mp3"));
    EXPECT_TRUE(fs::exists(Out + "/Art/Alb/T001 - One.mp3")) << "the run without a journal stays";

    const auto testRun = Cli({"run", "--no-journal", Lib});
    EXPECT_EQ(testRun.Status, 2);
    EXPECT_EQ(test::Lines(testRun.Err)[0],
              "sonvira-cli: --no-journal goes with --rename: a test run writes no journal");
}

// The failed count of a run's line in `runs`: "... N moved, E failed  ...".
std::string FailedInRuns(const std::string& line)
{
    const size_t end = line.find(" failed  ");
    const size_t start = line.rfind(' ', end - 1);
    return end == std::string::npos ? "?" : line.substr(start + 1, end - start - 1);
}

// The failed count of a run's end-status line on standard error.
std::string FailedInStatus(const std::string& err)
{
    const auto lines = test::Lines(err);
    const std::string last = lines.empty() ? "" : lines.back();
    const size_t end = last.rfind(" failed");
    const size_t start = last.rfind(' ', end - 1);
    return end == std::string::npos ? "?" : last.substr(start + 1, end - start - 1);
}

// `runs` counts a run's failed rows as its status line does: failure rows and
// move-failed rows, "File exists" included, also of entries that are no file
// of the journal (a directory that cannot be listed).
TEST_F(UndoFixture, RunsCountsTheFailedRowsAsTheRunDid)
{
    WriteLibrary();
    fs::permissions(Lib + "/b/odd \x01\xff name.mp3", fs::perms(0444));                  // the stamp fails
    test::WriteFileWithParents(Out + "/Other/Rec/T003 - Three.mp3", test::Text("in the way")); // File exists
    const auto run = Cli({"run", "--rename", "--method", kMethodArtistAlbumDirectories, "--move-to", Out, Lib});
    ASSERT_EQ(run.Status, 1) << run.Out;
    EXPECT_EQ(FailedInStatus(run.Err), "2") << run.Err;
    const auto runs = Cli({"runs"});
    ASSERT_EQ(test::Lines(runs.Out).size(), 1u) << runs.Out << runs.Err;
    EXPECT_EQ(FailedInRuns(runs.Out), "2") << runs.Out;
    EXPECT_EQ(Cli({"undo", "--quiet"}).Status, 0);

    // Another user, who may not list one directory nor write the files.
    TempDir state;
    ::chmod(state.Path().c_str(), 0777);
    ::chmod(Base.Path().c_str(), 0755);
    ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    ASSERT_EQ(::chmod((Lib + "/b/c").c_str(), 0), 0);
    const auto theirs = test::RunProgram(
        test::AsUnprivilegedUser({kCli, "run", "--rename", "--method", kMethodArtistTitle, Lib}));
    if (theirs.StartError != 0)
        SONVIRA_SKIP_OUTSIDE_CI("setpriv (util-linux) is needed to run as another user");
    EXPECT_EQ(theirs.Status, 1) << theirs.Err;
    EXPECT_EQ(FailedInStatus(theirs.Err), "4") << theirs.Out << theirs.Err;
    const auto theirRuns = test::RunProgram(test::AsUnprivilegedUser({kCli, "runs"}));
    EXPECT_EQ(FailedInRuns(theirRuns.Out), "4") << theirRuns.Out << theirRuns.Err;
    ::chmod((Lib + "/b/c").c_str(), 0755);
}

TEST_F(UndoFixture, RunsListsTheJournalsAndPrunesOldOnes)
{
    WriteLibrary();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    ASSERT_EQ(Cli({"undo", "--quiet"}).Status, 0);
    const auto runs = Cli({"runs"});
    ASSERT_EQ(runs.Status, 0) << runs.Err;
    const auto lines = test::Lines(runs.Out);
    ASSERT_EQ(lines.size(), 2u) << runs.Out;
    EXPECT_NE(lines[0].find("  run  4 files, 4 moved, 0 failed  " + Lib + "  method 6  "), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("  undo  4 files, 4 moved, 0 failed  "), std::string::npos) << lines[1];

    // The run's journal is ten days old.
    const std::string oldJournal = lines[0].substr(lines[0].rfind("  ") + 2);
    const auto tenDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 10);
    fs::last_write_time(oldJournal, tenDaysAgo);
    EXPECT_EQ(Cli({"runs", "--prune", "30"}).Out, runs.Out);
    const auto pruned = Cli({"runs", "--prune", "7"});
    EXPECT_EQ(pruned.Status, 0);
    EXPECT_EQ(test::Lines(pruned.Out), std::vector<std::string>{lines[1]});
    EXPECT_FALSE(fs::exists(oldJournal));
    EXPECT_EQ(Cli({"undo"}).Status, 2) << "no run left to undo";
    EXPECT_EQ(Cli({"runs", "--prune", "x"}).Status, 2);
}

// A change of letter case alone goes through a hidden name where the file
// system ignores case; through FUSE each of its two renames goes over a
// reservation. Killed at the first, the run leaves an empty reservation under
// the hidden name beside the stamped file; at the second, the file under the
// hidden name and an empty reservation under its old one. Undo gives the file
// back its name, bytes and time and removes the reservations.
TEST_F(UndoFixture, AKillBetweenTheRenamesOfALetterCaseChangeIsTakenBack)
{
    for (const char* when : {"1", "2"}) {
        SCOPED_TRACE(std::string("killed at rename ") + when);
        std::string whyNot;
        const auto mount = test::ScopedMount::MountFuseFat(4 << 20, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        test::WriteFileWithParents(*mount / "d/a - b.mp3", test::TaggedMp3("A", "", "", "B"));
        const auto before = test::Manifest(mount->Path());
        const auto run = test::RunProgram(test::UnderStrace(
            std::string("inject=rename:signal=SIGKILL:when=") + when,
            {kCli, "run", "--rename", "--quiet", "--method", kMethodArtistTitle, *mount / "d"}));
        if (run.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
        ASSERT_NE(run.Status, 0) << "the run was not killed";
        bool hidden = false;
        for (const auto& item : fs::directory_iterator(*mount / "d"))
            hidden = hidden || item.path().filename().string().ends_with(".tmp");
        ASSERT_TRUE(hidden) << "the kill came elsewhere";

        const auto undo = Cli({"undo", "--format", "json", "--quiet"});
        EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
        EXPECT_EQ(test::ManifestDifferences(before, test::Manifest(mount->Path())), "");
    }
}

// A run still going on holds a lock on its journal (here the test holds it
// for the run): pruning leaves the journal however old, and undo refuses it.
TEST_F(UndoFixture, AJournalInUseIsNeitherPrunedNorUndone)
{
    WriteLibrary();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    const auto lines = test::Lines(Cli({"runs"}).Out);
    ASSERT_EQ(lines.size(), 1u);
    const std::string journal = lines[0].substr(lines[0].rfind("  ") + 2);
    fs::last_write_time(journal, fs::file_time_type::clock::now() - std::chrono::hours(24 * 10));
    const auto moved = Tree();

    const int held = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(Cli({"runs", "--prune", "7"}).Status, 0);
    EXPECT_TRUE(fs::exists(journal)) << "the journal of a run in progress was pruned";
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 1);
    EXPECT_NE(undo.Err.find("is still going on"), std::string::npos) << undo.Err;
    EXPECT_EQ(Tree(), moved);

    ::close(held);
    EXPECT_EQ(Cli({"runs", "--prune", "7"}).Status, 0);
    EXPECT_FALSE(fs::exists(journal));
}

} // namespace
} // namespace sonvira
