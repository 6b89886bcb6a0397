// Journals are input like any file: undo acts only inside the run's two
// directories, only on files the run left, never through a symbolic link,
// and only on a journal that no other user can write. A journal that breaks
// any of it changes nothing anywhere.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;
constexpr const char* kMethodArtistAlbumDirectories = "6";
constexpr uid_t kNobody = 65534;
constexpr size_t kTrailerSize = 128;

test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

std::string Hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string ReadText(const std::string& path)
{
    const test::Bytes bytes = test::ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const std::string& path, const std::string& text)
{
    test::WriteFile(path, test::Text(text));
    fs::permissions(path, fs::perms(0600));
}

// A library in Base/lib, moved to Base/out; beside them, outside the run's
// tree, a decoy file and an empty decoy folder. Journals in State.
struct JournalTree {
    TempDir Base;
    TempDir State;
    std::string Lib = Base / "lib";
    std::string Out = Base / "out";
    std::string Decoy = Base / "decoy";
    std::string Runs = State / "Quorvel/Sonvira/runs";

    JournalTree()
    {
        ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);
        test::WriteFileWithParents(Lib + "/a/one.mp3", test::TaggedMp3("Art", "Alb", "1", "One"));
        test::WriteFileWithParents(Lib + "/a/two.mp3", test::TaggedMp3("Art", "Alb", "2", "Two"));
        test::WriteFileWithParents(Lib + "/b/three.mp3", test::TaggedMp3("Other", "Rec", "3", "Three"));
        test::WriteFileWithParents(Decoy + "/decoy.mp3", test::TaggedMp3("Not", "Mine", "9", "Keep"));
        fs::create_directories(Decoy + "/empty");
        fs::create_directory(Out);
    }
    ~JournalTree() { ::unsetenv("XDG_STATE_HOME"); }

    std::vector<std::string> RenameToOut() const
    {
        return {"run", "--rename", "--method", kMethodArtistAlbumDirectories, "--move-to", Out, "--quiet", Lib};
    }

    // The one journal there is.
    std::string OnlyJournal() const
    {
        std::vector<std::string> journals;
        for (const auto& entry : fs::directory_iterator(Runs))
            journals.push_back(entry.path());
        EXPECT_EQ(journals.size(), 1u);
        return journals.empty() ? std::string() : journals.front();
    }

    std::map<std::string, std::string> Tree() const { return test::Snapshot(Base.Path()); }
};

// Lines that claim the decoy file as one the run moved from oldPath to
// newPath (its device, inode, size and time as they are now, so that they
// match), stamped over 5 bytes of audio, and the folder as one it made.
std::string ForgedLines(int64_t id, const std::string& decoyFile, const std::string& oldPath,
                        const std::string& newPath, const std::string& folder)
{
    struct stat status {};
    EXPECT_EQ(::stat(decoyFile.c_str(), &status), 0);
    const int64_t mtime = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec;
    const std::string stamp(kTrailerSize, '\0');
    return json{{"File", id}, {"Old", Hex(oldPath)}, {"New", Hex(newPath)}, {"Dev", status.st_dev},
                {"Ino", status.st_ino}, {"Size", 5}, {"Mtime", 0}, {"Trailer", nullptr}, {"Stamp", Hex(stamp)}}
               .dump() +
           "\n" + json{{"Stamped", id}, {"Size", status.st_size}, {"Mtime", mtime}}.dump() + "\n" +
           json{{"Moved", id}, {"Dev", status.st_dev}, {"Ino", status.st_ino}}.dump() + "\n" +
           json{{"Dir", Hex(folder)}}.dump() + "\n";
}

struct JournalInputFixture : ::testing::Test, JournalTree {};

int64_t FileLines(const std::string& journal)
{
    int64_t files = 0;
    for (const std::string& line : test::Lines(ReadText(journal)))
        files += json::parse(line).contains("File") ? 1 : 0;
    return files;
}

// Appends the forged lines, with paths that lead to the decoy.
void AppendForged(const JournalTree& f, const std::string& journal, const std::string& oldPath,
                  const std::string& newPath, const std::string& folder)
{
    const std::string text =
        ReadText(journal) + ForgedLines(FileLines(journal) + 1, f.Decoy + "/decoy.mp3", oldPath, newPath, folder);
    WriteText(journal, text);
}

// The line of a folder the run removed, with one file removed with it.
std::string AppendedRemovedFolder(const std::string& folder, const std::string& name, const std::string& kept)
{
    return json{{"RemovedDir", Hex(folder)},
                {"Mode", 0755},
                {"Uid", 0},
                {"Gid", 0},
                {"Junk", json::array({json{{"Name", Hex(name)}, {"Kept", Hex(kept)}}})}}
               .dump() +
           "\n";
}

// Gives the journal's header another path under key.
void SetHeaderPath(const std::string& journal, const char* key, const std::string& path)
{
    std::vector<std::string> lines = test::Lines(ReadText(journal));
    json header = json::parse(lines.at(0));
    header[key] = Hex(path);
    std::string text = header.dump() + "\n";
    for (size_t i = 1; i < lines.size(); ++i)
        text += lines[i] + "\n";
    WriteText(journal, text);
}

struct TamperCase {
    const char* Name;
    std::function<void(const JournalTree&, const std::string& journal)> Tamper;
    const char* Message; // a part of the message on standard error
    const char* JournalNamed; // the journal the message names: "run" or "newer"
};

constexpr const char* kNewerJournal = "29991231T235959.999999Z-1.jsonl";

TEST(JournalInput, AnUntrustworthyJournalChangesNothingAnywhere)
{
    const std::vector<TamperCase> cases{
        {"paths outside the run's directories",
         [](const JournalTree& f, const std::string& journal) {
             AppendForged(f, journal, f.Decoy + "/moved.mp3", f.Decoy + "/decoy.mp3", f.Decoy + "/empty");
         },
         "outside the run's directories", "run"},
        {"paths that climb out of them",
         [](const JournalTree& f, const std::string& journal) {
             AppendForged(f, journal, f.Lib + "/../decoy/moved.mp3", f.Out + "/../decoy/decoy.mp3",
                          f.Out + "/../decoy/empty");
         },
         "outside the run's directories", "run"},
        {"paths that end in two delimiters",
         [](const JournalTree& f, const std::string& journal) {
             AppendForged(f, journal, f.Lib + "/moved.mp3//", f.Out + "/decoy.mp3//", f.Out + "/made//");
         },
         "outside the run's directories", "run"},
        {"paths through symbolic links",
         [](const JournalTree& f, const std::string& journal) {
             fs::create_directory_symlink(f.Decoy, f.Lib + "/via");
             fs::create_directory_symlink(f.Decoy, f.Out + "/via");
             AppendForged(f, journal, f.Lib + "/via/moved.mp3", f.Out + "/via/decoy.mp3", f.Out + "/via/empty");
         },
         "reached through the symbolic link", "run"},
        {"a run's directory that is no full path",
         [](const JournalTree&, const std::string& journal) { SetHeaderPath(journal, "Directory", "lib"); },
         "its run's directory \"lib\" is not a full path", "run"},
        {"a removed folder outside the run's directory",
         [](const JournalTree& f, const std::string& journal) {
             WriteText(journal, ReadText(journal) + AppendedRemovedFolder(f.Decoy + "/made", "Thumbs.db", "1"));
         },
         "outside the run's directories", "run"},
        {"a removed folder's file that is no plain name",
         [](const JournalTree& f, const std::string& journal) {
             WriteText(journal, ReadText(journal) + AppendedRemovedFolder(f.Lib + "/gone", "../../decoy/x", "1"));
         },
         "is not a plain name", "run"},
        {"a removed folder's kept copy outside the journal's folder",
         [](const JournalTree& f, const std::string& journal) {
             WriteText(journal, ReadText(journal) + AppendedRemovedFolder(f.Lib + "/gone", "Thumbs.db", "../x"));
         },
         "is not a plain name", "run"},
        {"a damaged newest journal",
         [](const JournalTree& f, const std::string& journal) {
             std::vector<std::string> lines = test::Lines(ReadText(journal));
             lines[1] = "{\"File\":";
             std::string text;
             for (const std::string& line : lines)
                 text += line + "\n";
             WriteText(f.Runs + "/" + kNewerJournal, text);
         },
         "is damaged at line 2", "newer"},
        {"owned by another user",
         [](const JournalTree&, const std::string& journal) { ASSERT_EQ(::chown(journal.c_str(), kNobody, kNobody), 0); },
         "another user can write it", "run"},
        {"writable by its group",
         [](const JournalTree&, const std::string& journal) { fs::permissions(journal, fs::perms(0620)); },
         "another user can write it", "run"},
        {"writable by everyone",
         [](const JournalTree&, const std::string& journal) { fs::permissions(journal, fs::perms(0602)); },
         "another user can write it", "run"},
        {"in a folder that everyone may write",
         [](const JournalTree& f, const std::string&) { fs::permissions(f.Runs, fs::perms(0777)); },
         "another user can write its folder", "run"},
    };
    for (const TamperCase& c : cases) {
        SCOPED_TRACE(c.Name);
        JournalTree f;
        const auto run = Cli(f.RenameToOut());
        ASSERT_EQ(run.Status, 0) << run.Err;
        ASSERT_TRUE(fs::exists(f.Out + "/Art/Alb/T001 - One.mp3"));
        const std::string journal = f.OnlyJournal();
        c.Tamper(f, journal);
        const auto before = f.Tree();

        for (const bool dryRun : {true, false}) {
            const auto undo = Cli(dryRun ? std::vector<std::string>{"undo", "--dry-run", "--format", "json", "--quiet"}
                                         : std::vector<std::string>{"undo", "--format", "json", "--quiet"});
            EXPECT_EQ(undo.Status, 1) << undo.Err << undo.Out;
            EXPECT_EQ(undo.Out, "");
            const std::string named = std::string(c.JournalNamed) == "run" ? journal : f.Runs + "/" + kNewerJournal;
            EXPECT_NE(undo.Err.find("\"" + named + "\""), std::string::npos) << undo.Err;
            EXPECT_NE(undo.Err.find(c.Message), std::string::npos) << undo.Err;
            EXPECT_EQ(f.Tree(), before);
        }
        // Named on the command line, it is refused alike.
        if (std::string(c.JournalNamed) == "run") {
            EXPECT_EQ(Cli({"undo", "--quiet", journal}).Status, 1);
            EXPECT_EQ(f.Tree(), before);
        }
    }
}

// A run given relative paths records them from the root: its undo works from
// any working directory. The move-to directory and its parent are made by the
// run, and removed by the undo. The journal is the user's alone.
TEST_F(JournalInputFixture, ARunGivenRelativePathsIsUndoneFromTheRoot)
{
    const auto before = Tree();
    const auto run = test::RunProgram({"env", "-C", Base.Path(), kCli, "run", "--rename", "--method",
                                       kMethodArtistAlbumDirectories, "--move-to", "new/sorted", "--quiet",
                                       "./lib/"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    ASSERT_TRUE(fs::exists(Base / "new/sorted/Art/Alb/T002 - Two.mp3"));
    const std::string journal = OnlyJournal();
    EXPECT_EQ(fs::status(journal).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(Runs).permissions(), fs::perms(0700));
    EXPECT_NE(Cli({"runs"}).Out.find("  " + Lib + "  "), std::string::npos) << "the run's directory from the root";

    const auto undo = test::RunProgram({"env", "-C", "/", kCli, "undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);
}

// The root itself is a full path: a run that moved its files there is undone.
TEST_F(JournalInputFixture, AMoveToDirectoryOfTheRootIsAFullPath)
{
    const auto before = Tree();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    const std::string journal = OnlyJournal();
    SetHeaderPath(journal, "MoveTo", "/");
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(Tree(), before);
}

// A newer journal that holds no whole line (its run or undo was stopped
// before its first line reached the disk) recorded nothing and changed
// nothing: plain undo passes it over and takes back the run before it.
TEST_F(JournalInputFixture, ANewerJournalWithoutALineIsPassedOver)
{
    const auto before = Tree();
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    for (const char* text : {"", "{\"Kind\":\"undo\",\"Sta"}) {
        SCOPED_TRACE(text);
        WriteText(Runs + "/" + kNewerJournal, text);
        const auto dryRun = Cli({"undo", "--dry-run", "--format", "json", "--quiet"});
        EXPECT_EQ(dryRun.Status, 0) << dryRun.Err;
        EXPECT_EQ(test::Lines(dryRun.Out).size(), 3u) << dryRun.Out;
    }
    const auto undo = Cli({"undo", "--quiet"});
    EXPECT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    fs::remove(Runs + "/" + kNewerJournal);
    EXPECT_EQ(Tree(), before);
}

// A file that is not where the run left it is named where it is: here moved
// back by hand and changed.
TEST_F(JournalInputFixture, ALeftAloneFileIsNamedWhereItIs)
{
    ASSERT_EQ(Cli(RenameToOut()).Status, 0);
    const std::string moved = Out + "/Other/Rec/T003 - Three.mp3";
    test::Bytes bytes = test::ReadFile(moved);
    bytes.push_back(0);
    test::WriteFile(Lib + "/b/three.mp3", bytes);
    fs::remove(moved);

    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    EXPECT_EQ(undo.Status, 1) << undo.Err;
    std::vector<std::string> leftAlone;
    for (const std::string& line : test::Lines(undo.Out)) {
        const json row = test::ParseCliJson(line);
        if (row["Kind"] == "failure")
            leftAlone.push_back(row["OrigLoc"].get<std::string>() + row["OrigName"].get<std::string>() + ": " +
                                row["NewName"].get<std::string>());
    }
    EXPECT_EQ(leftAlone, std::vector<std::string>{Lib + "/b/three.mp3: Changed since the run; left alone"})
        << undo.Out;
    EXPECT_EQ(test::ReadFile(Lib + "/b/three.mp3"), bytes);
}

} // namespace
} // namespace sonvira
