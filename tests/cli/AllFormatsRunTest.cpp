// Runs with --all-formats, black-box: the built program on files that real
// encoders made, tagged by mutagen.
#include "tests/cli/CliOutput.h"
#include "tests/support/FormatClips.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::ClipFormat;
using test::ClipTags;
using test::TempDir;

const std::string kCli = SONVIRA_CLI;

// Takes the arguments by value so that putting the program's path in front, from SONVIRA_CLI,
// leaves the caller's vector as it was.
test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

// Parses each line of standard output as one JSON object. ParseCliJson first turns each lone
// low-surrogate escape for a non-UTF-8 byte into a pair that nlohmann accepts.
std::vector<json> JsonRows(const std::string& out)
{
    std::vector<json> rows;
    for (const std::string& line : test::Lines(out))
        rows.push_back(test::ParseCliJson(line));
    return rows;
}

// One file of each format the run takes, by name.
const std::map<std::string, ClipFormat> kOneOfEach{
    {"a.mp3", ClipFormat::Mp3},   {"b.flac", ClipFormat::Flac},  {"c.ogg", ClipFormat::OggVorbis},
    {"d.opus", ClipFormat::Opus}, {"e.m4a", ClipFormat::M4aAac}, {"f.M4A", ClipFormat::M4aAlac},
};

// Writes a clip into dir/name; false with whyNot when a tool is missing.
bool Make(const std::string& dir, const std::string& name, ClipFormat format, const ClipTags& tags,
          std::string& whyNot)
{
    // The mixed-album test passes subfolders ("disc 0", "disc 1") that do not exist yet.
    // create_directories makes the whole chain and does nothing when it already exists.
    fs::create_directories(dir);
    return test::MakeFormatClip(format, dir + "/" + name, tags, whyNot);
}

// The same tags in every format: the names built from them must agree.
class SameTagsInEveryFormat : public ::testing::Test {
protected:
    // Makes the six clips once for the whole suite. It stops at the first clip that cannot be
    // made, so a non-empty whyNot_ means the folder is incomplete, and each test checks it before
    // running the program.
    static void SetUpTestSuite()
    {
        dir_ = std::make_unique<TempDir>();
        // Each tag feeds one case below. There are letters outside ASCII (ë, Ω, ö), a title longer
        // than 30 characters, track and disc given as "n/total", and COMPILATION "1", which the
        // cases expect as "Various Artists".
        const ClipTags tags{
            {"ARTIST", "Zoë Kraft"},  {"ALBUMARTIST", "The Lanterns"},
            {"ALBUM", "Ωmega Ström"}, {"TITLE", "Slow River and a title longer than thirty characters"},
            {"TRACKNUMBER", "7/12"},  {"DISCNUMBER", "2/3"},
            {"DATE", "2019-05-01"},   {"GENRE", "Ambient"},
            {"COMPOSER", "J Ortiz"},  {"COMPILATION", "1"},
        };
        for (const auto& [name, format] : kOneOfEach) {
            if (!Make(dir_->Path(), name, format, tags, whyNot_))
                return;
        }
    }
    // Releases the shared TempDir after the last test of the suite has run.
    static void TearDownTestSuite() { dir_.reset(); }

    // Shared by every test of the suite. The folder holds the files named in kOneOfEach, and
    // whyNot_ stays empty only if all of them were made.
    static std::unique_ptr<TempDir> dir_;
    static std::string whyNot_;
};
std::unique_ptr<TempDir> SameTagsInEveryFormat::dir_;
std::string SameTagsInEveryFormat::whyNot_;

TEST_F(SameTagsInEveryFormat, EachFieldReachesTheNameInBothModes)
{
    if (!whyNot_.empty())
        SONVIRA_SKIP_OUTSIDE_CI(whyNot_);
    struct Case {
        std::vector<std::string> Naming;
        const char* Default; // the name in the default mode, or null where only agreement is checked
        const char* Unicode; // with --unicode
    };
    // Every case runs twice, without and with --unicode. The default cut shows in the title: "Slow
    // River and a title longer " is exactly 30 characters, trailing space included. A null leaves
    // that mode's exact name unchecked. {name} is null in both modes because it names each file
    // after itself.
    const Case cases[] = {
        // Album artist first, Windows-1252 cut at 30 with "?" for what it
        // cannot hold, then the methods' cleaning.
        {{"--method", "0"},
         "The Lanterns - mega Strm - T007 - Slow River and a title longer ",
         "The Lanterns - Ωmega Ström - T007 - Slow River and a title longer than thirty characters"},
        {{"--method", "4"}, "The Lanterns - Slow River and a title longer ", nullptr},
        {{"--pattern", "{artist}"}, nullptr, "Zoë Kraft"},
        {{"--pattern", "{albumartist}"}, "The Lanterns", "The Lanterns"},
        {{"--pattern", "{album}"}, nullptr, "Ωmega Ström"},
        {{"--pattern", "{title}"}, nullptr, "Slow River and a title longer than thirty characters"},
        {{"--pattern", "{track} {tracks}"}, "7 12", "7 12"},
        {{"--pattern", "{disc} {discs}"}, "2 3", "2 3"},
        {{"--pattern", "{year}"}, "2019", "2019"},
        {{"--pattern", "{genre}"}, "Ambient", "Ambient"},
        {{"--pattern", "{composer}"}, "J Ortiz", "J Ortiz"},
        {{"--pattern", "{compilation}"}, "Various Artists", "Various Artists"},
        {{"--pattern", "{name}"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        for (const bool unicode : {false, true}) {
            // Naming[1] is the method number or the pattern, so every Case must have two words.
            SCOPED_TRACE(c.Naming[1] + (unicode ? " --unicode" : ""));
            std::vector<std::string> args{"run", "--all-formats", "--format", "json", "--quiet"};
            args.insert(args.end(), c.Naming.begin(), c.Naming.end());
            if (unicode)
                args.push_back("--unicode");
            args.push_back(dir_->Path());
            const auto run = Cli(args);
            ASSERT_EQ(run.Status, 0) << run.Err;
            const std::vector<json> rows = JsonRows(run.Out);
            // One row per file: six, or the run skipped or merged a format.
            ASSERT_EQ(rows.size(), kOneOfEach.size()) << run.Out;
            const char* expected = unicode ? c.Unicode : c.Default;
            // An MP3 file with the same tags names the others.
            const auto mp3 = std::find_if(rows.begin(), rows.end(), [](const json& row) { return row["OrigName"] == "a.mp3"; });
            ASSERT_NE(mp3, rows.end());
            for (const json& row : rows) {
                EXPECT_EQ(row["Kind"], "built") << row;
                // {name} gives the original name without its extension, which here is one letter
                // ("a" for "a.mp3"). The names differ per file, so they are compared with that
                // letter instead of with the MP3 row.
                if (c.Naming[1] == "{name}") {
                    EXPECT_EQ(row["NewName"], row["OrigName"].get<std::string>().substr(0, 1)) << row;
                } else {
                    EXPECT_EQ(row["NewName"], (*mp3)["NewName"]) << row;
                }
                if (expected != nullptr) {
                    EXPECT_EQ(row["NewName"], expected) << row;
                }
            }
        }
    }
}

// Without --all-formats the run sees only a.mp3 of the six. Its row has no "Stamped" key, unlike
// the non-MP3 rows of an --all-formats run.
TEST_F(SameTagsInEveryFormat, WithoutTheOptionOnlyMp3FilesAreTaken)
{
    if (!whyNot_.empty())
        SONVIRA_SKIP_OUTSIDE_CI(whyNot_);
    const auto run = Cli({"run", "--format", "json", "--quiet", dir_->Path()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<json> rows = JsonRows(run.Out);
    ASSERT_EQ(rows.size(), 1u) << run.Out;
    EXPECT_EQ(rows[0]["OrigName"], "a.mp3");
    EXPECT_FALSE(rows[0].contains("Stamped"));
}

TEST_F(SameTagsInEveryFormat, InfoReportsEachFormatWithItsFieldsAndFacts)
{
    if (!whyNot_.empty())
        SONVIRA_SKIP_OUTSIDE_CI(whyNot_);
    // The map gives the Format string expected for each file name. It is also how rows, found by
    // file name, are matched to their format.
    const std::map<std::string, std::string> formats{{"a.mp3", "mp3"},  {"b.flac", "flac"},    {"c.ogg", "ogg-vorbis"},
                                                     {"d.opus", "opus"}, {"e.m4a", "mp4-aac"}, {"f.M4A", "mp4-alac"}};
    std::vector<std::string> args{"info", "--format", "json"};
    for (const auto& [name, format] : formats)
        args.push_back(dir_->Path() + "/" + name);
    const auto info = Cli(args);
    ASSERT_EQ(info.Status, 0) << info.Err;
    const std::vector<json> files = JsonRows(info.Out);
    ASSERT_EQ(files.size(), formats.size()) << info.Out;
    for (const json& file : files) {
        // Rows are matched by file name rather than by position, so the test does not depend on
        // the order in which info prints them.
        const std::string name = fs::path(file["Path"].get<std::string>()).filename();
        SCOPED_TRACE(name);
        EXPECT_EQ(file["Format"], formats.at(name));
        // Duration is in milliseconds: the 2085-byte MP3 in the info tests reports 130. So every
        // clip here must be longer than 0.4 s.
        EXPECT_GT(file["Duration"].get<int>(), 400);
        EXPECT_GT(file["AudioBitRate"].get<int>(), 0);
        if (name == "a.mp3")
            continue; // the MP3 keys, as the info tests check them
        // The test expects Opus to report 48000 Hz and every other clip 22050 Hz.
        EXPECT_EQ(file["SampleRate"], name == "d.opus" ? 48000 : 22050);
        EXPECT_EQ(file["Tag"]["Artist"], "Zoë Kraft");
        EXPECT_EQ(file["Tag"]["AlbumArtist"], "The Lanterns");
        EXPECT_EQ(file["Tag"]["Album"], "Ωmega Ström");
        // Track and Tracks come from splitting the single TRACKNUMBER value "7/12". Disc comes
        // from "2/3" the same way.
        EXPECT_EQ(file["Tag"]["Track"], 7);
        EXPECT_EQ(file["Tag"]["Tracks"], 12);
        EXPECT_EQ(file["Tag"]["Disc"], 2);
        EXPECT_EQ(file["Tag"]["Year"], "2019");
        EXPECT_EQ(file["Tag"]["Compilation"], true);
    }
}

// Base holds the library and the target folder. State is a separate temporary folder, so nothing
// the program writes under XDG_STATE_HOME shows up in the snapshots of Base.
struct AllFormatsFixture : ::testing::Test {
    TempDir Base;
    TempDir State;
    // Base is declared before these members, so it is constructed before they use it.
    std::string Lib = Base / "lib";
    std::string Out = Base / "out";

    // setenv with overwrite 1 replaces any value already set, and the child processes started by
    // Cli inherit it. Out is made empty here; Lib is made by Make.
    AllFormatsFixture()
    {
        ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1);
        fs::create_directory(Out);
    }
    // Unsets the variable rather than restoring any value it had before the test.
    ~AllFormatsFixture() override { ::unsetenv("XDG_STATE_HOME"); }
};

TEST_F(AllFormatsFixture, AMixedAlbumEndsInOneFolderUnstampedAndUndoGivesItBackByteForByte)
{
    std::string whyNot;
    // The track number follows the order of the map: a.mp3 is 1, b.flac is 2, and so on to f.M4A
    // as 6.
    int track = 0;
    for (const auto& [name, format] : kOneOfEach) {
        ++track;
        const std::string title = "Song " + std::to_string(track);
        // Rips in other formats often name the album artist only on some files.
        ClipTags tags{{"ARTIST", "The Lanterns"}, {"ALBUM", "Harbour Lights"}, {"TITLE", title},
                      {"TRACKNUMBER", std::to_string(track)}};
        // Even tracks (b.flac, d.opus, f.M4A) carry ALBUMARTIST and odd ones do not. The run must
        // still put all six in one artist folder.
        if (track % 2 == 0)
            tags["ALBUMARTIST"] = "The Lanterns";
        // track % 2 splits the album across two folders: odd tracks go to "disc 1", even tracks to
        // "disc 0". The move must bring them together.
        if (!Make(Lib + "/disc " + std::to_string(track % 2), name, format, tags, whyNot))
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    }
    // Taken before the run so that after undo the whole Base tree, library and target, can be
    // compared with it.
    const auto before = test::Snapshot(Base.Path());
    // Keyed by file name alone, which works because the six names differ across both disc folders.
    std::map<std::string, test::Bytes> contents;
    for (const auto& entry : fs::recursive_directory_iterator(Lib))
        if (entry.is_regular_file())
            contents[entry.path().filename().string()] = test::ReadFile(entry.path().string());

    const auto run = Cli({"run", "--all-formats", "--rename", "--method", "6", "--move-to", Out, "--format", "json",
                          "--quiet", Lib});
    ASSERT_EQ(run.Status, 0) << run.Err << run.Out;
    const std::string album = Out + "/The Lanterns/Harbour Lights";
    std::vector<std::string> moved;
    for (const auto& entry : fs::recursive_directory_iterator(Out))
        if (entry.is_regular_file())
            moved.push_back(entry.path().string());
    // Directory iteration order is unspecified, so the list is sorted before it is compared.
    std::sort(moved.begin(), moved.end());
    // Both M4A files end in lower-case ".m4a", including f.M4A. Numbering runs T001 to T006 from
    // the track tags.
    const std::vector<std::string> expected{album + "/T001 - Song 1.mp3",  album + "/T002 - Song 2.flac",
                                            album + "/T003 - Song 3.ogg",  album + "/T004 - Song 4.opus",
                                            album + "/T005 - Song 5.m4a",  album + "/T006 - Song 6.m4a"};
    EXPECT_EQ(moved, expected);

    // Only the MP3 file was stamped; the others are as they were, byte for byte.
    for (const json& row : JsonRows(run.Out)) {
        const std::string name = row["OrigName"];
        // Only non-MP3 rows carry the "Stamped" key, and there it is false. The MP3 row leaves the
        // key out.
        EXPECT_EQ(row.contains("Stamped"), name != "a.mp3") << row;
        if (name == "a.mp3")
            continue;
        EXPECT_EQ(row["Stamped"], false) << row;
        // NewPath is where the file now lives. Its bytes must equal the original's, read before
        // the run.
        EXPECT_EQ(test::ReadFile(row["NewPath"]), contents[name]) << row;
    }

    // undo with no RUN argument must reverse the run just made, moves and all.
    const auto undo = Cli({"undo", "--quiet"});
    ASSERT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(test::Snapshot(Base.Path()), before);
}

TEST_F(AllFormatsFixture, ABrokenFileIsAFailureRowAndAVideoIsSkippedInBothModes)
{
    std::string whyNot;
    // Stops at the first clip that cannot be made, with the reason in whyNot.
    if (!Make(Lib, "broken.flac", ClipFormat::Flac, {{"TITLE", "T"}}, whyNot) ||
        !Make(Lib, "clip.mp4", ClipFormat::Mp4Video, {{"TITLE", "Clip"}}, whyNot) ||
        !Make(Lib, "good.ogg", ClipFormat::OggVorbis, {{"ARTIST", "A"}, {"TITLE", "Good"}}, whyNot))
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    // A FLAC file cut short inside its metadata.
    test::Bytes bytes = test::ReadFile(Lib + "/broken.flac");
    // A FLAC file opens with a 4-byte marker and a 4-byte block header, then 34 bytes of
    // STREAMINFO. Cutting at 30 bytes ends the file inside that first block.
    bytes.resize(30);
    test::WriteFile(Lib + "/broken.flac", bytes);

    // Once without and once with --rename. The failure and skip rows must read the same in both.
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "rename" : "test");
        std::vector<std::string> args{"run", "--all-formats", "--method", "4", "--format", "json", "--quiet", Lib};
        // Inserted right after "run", at position 1, ahead of the other options.
        if (rename)
            args.insert(args.begin() + 1, "--rename");
        const auto run = Cli(args);
        // Status 1 reports a failure row while the run itself finishes and still names the good
        // file.
        EXPECT_EQ(run.Status, 1) << run.Err;
        const std::vector<json> rows = JsonRows(run.Out);
        ASSERT_EQ(rows.size(), 3u) << run.Out;
        // The test expects the rows in the sorted order of the names: broken.flac, clip.mp4,
        // good.ogg.
        EXPECT_EQ(rows[0]["OrigName"], "broken.flac");
        EXPECT_EQ(rows[0]["Kind"], "failure");
        EXPECT_EQ(rows[0]["NewName"], "FLAC metadata block runs past the end of the file");
        EXPECT_EQ(rows[0]["Stamped"], false);
        EXPECT_EQ(rows[1]["OrigName"], "clip.mp4");
        EXPECT_EQ(rows[1]["Kind"], "skipped");
        EXPECT_EQ(rows[1]["NewName"], "Not an audio file");
        // Method 4 builds "Artist - Title", so good.ogg becomes "A - Good".
        EXPECT_EQ(rows[2]["NewName"], "A - Good");
    }
    // After the rename pass, good.ogg has its new name, and the video keeps its name because it
    // was skipped.
    EXPECT_TRUE(fs::exists(Lib + "/A - Good.ogg"));
    EXPECT_TRUE(fs::exists(Lib + "/clip.mp4"));
}

TEST(AllFormatsUsage, NoJournalCannotGoWithAllFormats)
{
    TempDir dir;
    const auto run = Cli({"run", "--all-formats", "--rename", "--no-journal", dir.Path()});
    // Status 2 marks bad usage, as in the command-line tests. The message names both options.
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("--no-journal cannot go with --all-formats"), std::string::npos) << run.Err;
}

} // namespace
} // namespace sonvira
