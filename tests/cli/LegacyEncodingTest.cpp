// Tag texts in the user's own code page, black-box: runs, undo and info on
// folders tagged by old taggers.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Bytes;
using test::TempDir;

// SONVIRA_CLI must be defined by the build as the path of the program under test; every test runs
// it as a separate process.
const std::string kCli = SONVIRA_CLI;

// "Кино", "Звезда", "Группа крови" in windows-1251, and the same in UTF-8.
const std::string kKino1251 = "\xCA\xE8\xED\xEE";
const std::string kZvezda1251 = "\xC7\xE2\xE5\xE7\xE4\xE0";
const std::string kGruppa1251 = "\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8";
const std::string kKino = "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE";
const std::string kZvezda = "\xD0\x97\xD0\xB2\xD0\xB5\xD0\xB7\xD0\xB4\xD0\xB0";
const std::string kGruppa = "\xD0\x93\xD1\x80\xD1\x83\xD0\xBF\xD0\xBF\xD0\xB0 "
                            "\xD0\xBA\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB8";

// The vector is taken by value, so putting the program's path in front as the first word leaves
// the caller's arguments untouched.
test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return test::RunProgram(args);
}

// Each line of standard output is read as one JSON row, as the commands print them with --format
// json.
std::vector<json> JsonLines(const std::string& out)
{
    std::vector<json> rows;
    for (const std::string& line : test::Lines(out))
        rows.push_back(test::ParseCliJson(line));
    return rows;
}

// Base and State are declared before Lib, so Lib can be built from Base. Pointing XDG_STATE_HOME
// at State keeps each test's journals to itself. Undo finds them there, and the destructor unsets
// the variable so no later test inherits it.
struct LegacyFixture : ::testing::Test {
    TempDir Base;
    TempDir State;
    std::string Lib = Base / "lib";

    LegacyFixture() { ::setenv("XDG_STATE_HOME", State.Path().c_str(), 1); }
    ~LegacyFixture() override { ::unsetenv("XDG_STATE_HOME"); }

    // An album in windows-1251 (an ID3v1 file and one of encoding-0 frames)
    // and a French one in Windows-1252.
    void WriteLibrary() const
    {
        // The ID3v1 trailer comes after the audio. The second file puts an ID3v2 tag before it
        // instead.
        test::WriteFileWithParents(Lib + "/ru/01.mp3",
                                   test::Concat({test::MpegFrames(4), test::Id3v1Trailer({.Title = kZvezda1251,
                                                                                          .Artist = kKino1251,
                                                                                          .Album = kGruppa1251,
                                                                                          .Comment = "tagged"})}));
        // TPE1 and TIT2 hold code-page bytes. TALB is written with text encoding 1 (UTF-16), so it
        // must decode the same whatever code page is chosen.
        test::WriteFileWithParents(
            Lib + "/ru/02.mp3",
            test::Concat({test::Id3v2Tag({test::Id3v2TextFrame("TPE1", kKino1251),
                                          test::Id3v2TextFrame("TIT2", kGruppa1251),
                                          test::Id3v2Frame("TALB", test::EncodedText(kGruppa, 1))}),
                          test::MpegFrames(4)}));
        // The accented letters here are single Windows-1252 bytes, so this file gives the judged
        // mode a second code page to tell apart.
        test::WriteFileWithParents(Lib + "/fr/01.mp3",
                                   test::Concat({test::MpegFrames(4), test::Id3v1Trailer({.Title = "For\xEAt",
                                                                                          .Artist = "L\xE9o"})}));
    }
};

// The names each file of a run gets, by its old path below the library.
std::map<std::string, std::string> NewNames(const test::ProgramOutput& run, const std::string& lib)
{
    // The key is the old path below the library. For example, Lib + "/ru/01.mp3" loses lib.size()
    // + 1 characters and becomes "ru/01.mp3".
    std::map<std::string, std::string> names;
    for (const json& row : JsonLines(run.Out)) {
        const std::string origin = test::BytesFromJsonText(row["OrigLoc"]) + test::BytesFromJsonText(row["OrigName"]);
        names[origin.substr(lib.size() + 1)] = test::BytesFromJsonText(row["NewName"]);
    }
    return names;
}

TEST_F(LegacyFixture, NamesReadTheTextsInTheChosenOrJudgedCodePage)
{
    WriteLibrary();
    // Without --rename this is a test run, which only reports names. The library stays as written,
    // so the lambda can be called several times, with the library always last.
    const auto run = [this](std::vector<std::string> options) {
        std::vector<std::string> args{"run", "--method", "4", "--format", "json", "--quiet"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(Lib);
        const auto output = Cli(args);
        EXPECT_EQ(output.Status, 0) << output.Err;
        return NewNames(output, Lib);
    };
    // The French names are expected back in UTF-8.
    const std::string french = "L\xC3\xA9o - For\xC3\xAAt";
    // Before: windows-1251 bytes read as Windows-1252 accents.
    EXPECT_EQ(run({"--unicode"})["ru/01.mp3"], "\xC3\x8A\xC3\xA8\xC3\xAD\xC3\xAE - "
                                               "\xC3\x87\xC3\xA2\xC3\xA5\xC3\xA7\xC3\xA4\xC3\xA0");
    // With the code page forced, both the ID3v1 file and the encoding-0 frames read as Cyrillic.
    const auto chosen = run({"--unicode", "--legacy-encoding", "windows-1251"});
    EXPECT_EQ(chosen.at("ru/01.mp3"), kKino + " - " + kZvezda);
    EXPECT_EQ(chosen.at("ru/02.mp3"), kKino + " - " + kGruppa);
    // Auto judges each file on its own: the Russian files get windows-1251 and the French one
    // keeps its accents.
    const auto judged = run({"--unicode", "--legacy-encoding", "auto"});
    EXPECT_EQ(judged.at("ru/01.mp3"), kKino + " - " + kZvezda);
    EXPECT_EQ(judged.at("ru/02.mp3"), kKino + " - " + kGruppa);
    EXPECT_EQ(judged.at("fr/01.mp3"), french);
    // The default mode keeps only Windows-1252's letters: Cyrillic drops out.
    const auto single = run({"--legacy-encoding", "auto"});
    EXPECT_EQ(single.at("ru/01.mp3"), "No Tag Information");
    EXPECT_EQ(single.at("fr/01.mp3"), "Lo - Fort");
}

TEST_F(LegacyFixture, TheStampKeepsTheTagsBytesAndUndoGivesAllBack)
{
    WriteLibrary();
    // An old name of Cyrillic letters.
    test::WriteFileWithParents(Lib + "/ru/" + kZvezda + ".mp3",
                               test::Concat({test::MpegFrames(4),
                                             test::Id3v1Trailer({.Title = kKino1251, .Artist = kKino1251})}));
    // The snapshot is taken after the file with the Cyrillic name is written, so undo must bring
    // that name back too.
    const auto before = test::Snapshot(Base.Path());
    const auto run = Cli({"run", "--rename", "--unicode", "--legacy-encoding", "auto", "--method", "4",
                          "--format", "json", "--quiet", Lib + "/ru"});
    ASSERT_EQ(run.Status, 0) << run.Err << run.Out;
    const Bytes renamed = test::ReadFile(Lib + "/ru/" + kKino + " - " + kZvezda + ".mp3");
    // The ID3v1 trailer is the last 128 bytes. The title starts at 3, after "TAG", the artist at
    // 33 and the comment at 97. The tag bytes stay in windows-1251, and the comment field holds
    // the old name.
    const std::string trailer(renamed.end() - 128, renamed.end());
    EXPECT_EQ(trailer.substr(3, kZvezda1251.size()), kZvezda1251);
    EXPECT_EQ(trailer.substr(33, kKino1251.size()), kKino1251);
    EXPECT_EQ(trailer.substr(97, 10), std::string("OLD:01.mp3"));
    const Bytes cyrillic = test::ReadFile(Lib + "/ru/" + kKino + " - " + kKino + ".mp3");
    // 31 bytes from the end is offset 97 of the trailer. The 14 bytes are "OLD:" (4), the old name
    // in windows-1251 (6) and ".mp3" (4), so the UTF-8 name is stamped in the code page.
    EXPECT_EQ(std::string(cyrillic.end() - 31, cyrillic.end() - 31 + 14), "OLD:" + kZvezda1251 + ".mp3");

    // Undo must restore names and bytes exactly, trailers included, so the whole tree matches the
    // snapshot.
    const auto undo = Cli({"undo", "--format", "json", "--quiet"});
    ASSERT_EQ(undo.Status, 0) << undo.Err << undo.Out;
    EXPECT_EQ(test::Snapshot(Base.Path()), before);
}

TEST_F(LegacyFixture, InfoShowsTheCodePageItUsed)
{
    WriteLibrary();
    // This local named json hides the nlohmann::json alias for the rest of the test.
    const auto json = Cli({"info", "--format", "json", "--legacy-encoding", "auto", Lib + "/ru/02.mp3",
                           Lib + "/fr/01.mp3"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    const auto files = JsonLines(json.Out);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]["LegacyEncoding"], "windows-1251");
    EXPECT_EQ(files[0]["V2Tag"]["Frames"][0]["Decoded"], kKino);
    EXPECT_EQ(files[0]["V2Tag"]["Frames"][2]["Decoded"], kGruppa); // UTF-16: as it was
    EXPECT_EQ(files[1]["LegacyEncoding"], "windows-1252");

    const auto text = Cli({"info", "--legacy-encoding", "windows-1251", Lib + "/ru/01.mp3"});
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("  Title:     " + kZvezda + "\n"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("  Code page: windows-1251\n"), std::string::npos) << text.Out;

    // An unknown code page name is a usage error, exit status 2, before any file is read.
    const auto bad = Cli({"info", "--legacy-encoding", "klingon", Lib + "/ru/01.mp3"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_NE(bad.Err.find("--legacy-encoding is windows-1252, auto or a code page"), std::string::npos) << bad.Err;
}

} // namespace
} // namespace sonvira
