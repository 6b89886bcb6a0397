/*
 * Runs the info command on MP3 files built byte by byte, and on files LAME encoded, checking the
 * JSON and text reports, the error rows and the exit statuses. WriteKnownFile builds one file
 * whose every value is known: an ID3v2 tag with four frames, five MPEG frames and an ID3v1
 * trailer. The JSON tests assert against those values. ExpectContractKeys pins the exact set of
 * keys at each level. JsonLines reads one object per output line. BytesOf turns the escaped bytes
 * of a JSON string back into raw bytes, so paths and titles that are not valid UTF-8 can be
 * compared.
 */
#include "audio/AudioInfo.h"

#include "tests/cli/CliOutput.h"
#include "tests/support/LameClips.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace sonvira {
namespace {

using nlohmann::json;
using test::Bytes;
using test::Concat;
using test::Id3v2Frame;
using test::Id3v2TextFrame;
using test::Text;

test::ProgramOutput Cli(std::vector<std::string> args)
{
    args.insert(args.begin(), SONVIRA_CLI);
    return test::RunProgram(args);
}

std::vector<json> JsonLines(const std::string& out)
{
    std::vector<json> lines;
    for (const std::string& line : test::Lines(out))
        lines.push_back(test::ParseCliJson(line));
    return lines;
}

// The bytes a JSON string carries.
std::string BytesOf(const json& value) { return test::BytesFromJsonText(value.get<std::string>()); }

// Comparing sets of keys catches missing and extra keys alike, whatever their order.
std::set<std::string> Keys(const json& object)
{
    std::set<std::string> keys;
    for (const auto& item : object.items())
        keys.insert(item.key());
    return keys;
}

// Every V2 frame must carry all nine keys, even those its class does not fill; the COMM frame, for
// instance, has a null Decoded.
void ExpectContractKeys(const json& info)
{
    EXPECT_EQ(Keys(info), (std::set<std::string>{"Path", "Format", "FileSize", "FileDate", "FileAttributes", "FirstFrameOffset",
                                                 "IsVbr", "XingFound", "XingFlags", "XingFrames", "XingBytes",
                                                 "XingQuality", "Duration", "AudioBitRate", "FrameCount", "AudioBytes",
                                                 "FrameHeader", "V1Tag", "V2Tag", "Tag", "LegacyEncoding"}));
    EXPECT_EQ(Keys(info["FrameHeader"]), (std::set<std::string>{"Valid", "HeaderBytes", "Version", "Layer", "BitRate",
                                                                "SampleRate", "ChannelMode", "Padding", "FrameLength"}));
    EXPECT_EQ(Keys(info["V1Tag"]), (std::set<std::string>{"Exists", "NoTrack", "Title", "Artist", "Album", "Year",
                                                          "Comment", "Track", "Genre"}));
    EXPECT_EQ(Keys(info["V2Tag"]), (std::set<std::string>{"Exists", "TotalSize", "Header", "Frames"}));
    EXPECT_EQ(Keys(info["V2Tag"]["Header"]),
              (std::set<std::string>{"Valid", "Size", "MajorVersion", "Revision", "Flags"}));
    for (const auto& frame : info["V2Tag"]["Frames"])
        EXPECT_EQ(Keys(frame), (std::set<std::string>{"ID", "Size", "Flags", "Class", "Encoding", "Text",
                                                      "Decoded", "Description", "Language"}));
    EXPECT_EQ(Keys(info["Tag"]), (std::set<std::string>{"Source", "Title", "Artist", "Album", "Track", "NoTrack",
                                                        "Year", "Comment", "Genre"}));
}

class InfoCommand : public ::testing::Test {
protected:
    // Title bytes from the whole range: a control byte, Latin-1 letters, 0xFF.
    const std::string title_ = std::string("Caf\xE9 \x01\x7F\x80\xFF", 9);

    // Builds four ID3v2 frames: TIT2 with the odd title, TRCK "7", a COMM with flags 0x40 0x01,
    // and a TXXX. Then come five MPEG frames and an ID3v1 tag with title "V1", artist "Band", year
    // 1999 and genre 17.
    std::string WriteKnownFile()
    {
        // The COMM body holds an encoding byte 0, the language "eng", the description "desc" ended
        // by a NUL, and the text "said".
        const Bytes comment = Concat({Bytes{0}, Text("eng"), Text("desc"), Bytes{0}, Text("said")});
        const Bytes file = Concat({test::Id3v2Tag({Id3v2TextFrame("TIT2", title_), Id3v2TextFrame("TRCK", "7"),
                                                   Id3v2Frame("COMM", comment, {0x40, 0x01}),
                                                   Id3v2Frame("TXXX", Text("xx"))}),
                                   test::MpegFrames(5),
                                   test::Id3v1Trailer({.Title = "V1", .Artist = "Band", .Year = "1999", .Genre = 17})});
        const std::string path = dir_ / "known.mp3";
        test::WriteFile(path, file);
        return path;
    }

    // A fresh directory for each test, so files written by one test never reach another.
    test::TempDir dir_;
};

TEST_F(InfoCommand, JsonCarriesTheContractForEachFile)
{
    const std::string known = WriteKnownFile();
    const std::string missing = dir_ / "missing.mp3";
    // The same file is named twice around a missing one. The status is 1 because one file failed,
    // and the third line must equal the first.
    const test::ProgramOutput result = Cli({"info", "--format", "json", known, missing, known});
    EXPECT_EQ(result.Status, 1);
    const std::vector<json> lines = JsonLines(result.Out);
    ASSERT_EQ(lines.size(), 3u);

    const json& info = lines[0];
    ExpectContractKeys(info);
    EXPECT_EQ(lines[2], info);
    EXPECT_EQ(BytesOf(info["Path"]), known);
    EXPECT_EQ(info["FileSize"], test::ReadFile(known).size());
    EXPECT_EQ(info["FileAttributes"], 32);
    // The first frame starts right after the ID3v2 tag, with nothing between them.
    EXPECT_EQ(info["FirstFrameOffset"], info["V2Tag"]["TotalSize"]);
    EXPECT_EQ(info["IsVbr"], false);
    // For MPEG-1 Layer III, a frame is 144 × 128000 / 44100 = 417.96 bytes, truncated to 417. Five
    // frames without padding give 2085 bytes.
    EXPECT_EQ(info["AudioBytes"], 5 * 417);
    EXPECT_EQ(info["FrameCount"], 5);
    EXPECT_EQ(info["AudioBitRate"], 128000);
    EXPECT_EQ(info["Duration"], 130); // 2085 bytes at 16000 bytes/s, rounded

    const json& header = info["FrameHeader"];
    EXPECT_EQ(header["Valid"], true);
    // The four header bytes in hex. The fields asserted below are what they hold, and channel mode
    // 1 is the "joint stereo" in the text report.
    EXPECT_EQ(header["HeaderBytes"], "FFFB9064");
    EXPECT_EQ(header["Version"], 1);
    EXPECT_EQ(header["Layer"], 3);
    EXPECT_EQ(header["BitRate"], 128);
    EXPECT_EQ(header["SampleRate"], 44100);
    EXPECT_EQ(header["ChannelMode"], 1);
    EXPECT_EQ(header["Padding"], false);
    EXPECT_EQ(header["FrameLength"], 417);

    EXPECT_EQ(info["V1Tag"]["Exists"], true);
    EXPECT_EQ(info["V1Tag"]["Title"], "V1");
    EXPECT_EQ(info["V1Tag"]["Genre"], 17);

    const json& frames = info["V2Tag"]["Frames"];
    // The frames are reported in the order they were written.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0]["ID"], "TIT2");
    EXPECT_EQ(frames[0]["Class"], "TTextFrame");
    EXPECT_EQ(frames[0]["Flags"], "0000");
    EXPECT_EQ(frames[0]["Encoding"], 0);
    // Text carries the raw bytes, and BytesOf restores the ones that are not valid UTF-8.
    EXPECT_EQ(BytesOf(frames[0]["Text"]), title_);
    // Single bytes decode as Windows-1252: 0x80 is the euro sign.
    EXPECT_EQ(frames[0]["Decoded"], "Caf\u00e9 \u0001\u007f\u20ac\u00ff");
    // The COMM frame's text is reported through Text, Description and Language, and Decoded stays
    // null.
    EXPECT_TRUE(frames[2]["Decoded"].is_null());
    EXPECT_EQ(frames[2]["Class"], "TCommFrame");
    EXPECT_EQ(frames[2]["Flags"], "4001");
    EXPECT_EQ(frames[2]["Language"], "eng");
    EXPECT_EQ(frames[2]["Description"], "desc");
    EXPECT_EQ(frames[2]["Text"], "said");
    EXPECT_EQ(frames[3]["ID"], "TXXX");
    EXPECT_EQ(frames[3]["Class"], "TUnknownFrame");
    // The two bytes "xx" are its whole body.
    EXPECT_EQ(frames[3]["Size"], 2);

    const json& tag = info["Tag"];
    // The merged tag takes the title and track from ID3v2 (TIT2, TRCK). The artist, year and genre
    // come from ID3v1, which is the only tag that holds them.
    EXPECT_EQ(tag["Source"], "MergedTag");
    EXPECT_EQ(BytesOf(tag["Title"]), title_);
    EXPECT_EQ(tag["Artist"], "Band");
    EXPECT_EQ(tag["Track"], 7);
    EXPECT_EQ(tag["Year"], "1999");
    EXPECT_EQ(tag["Genre"], 17);

    // A file that cannot be opened gets a row with just its path and the error.
    EXPECT_EQ(Keys(lines[1]), (std::set<std::string>{"Path", "Error"}));
    EXPECT_EQ(BytesOf(lines[1]["Path"]), missing);
    EXPECT_EQ(lines[1]["Error"], "Cannot open file \"" + missing + "\". No such file or directory");
}

// A directory named as a file is refused when it is opened, with the reason,
// not at its first read with a bare "Stream read error".
TEST_F(InfoCommand, ADirectoryIsNamedAsOne)
{
    // The ".mp3" name makes sure the refusal comes from the entry being a directory, not from its
    // name.
    const std::string directory = dir_ / "album.mp3";
    std::filesystem::create_directory(directory);
    const test::ProgramOutput asJson = Cli({"info", "--format", "json", directory});
    EXPECT_EQ(asJson.Status, 1);
    const std::vector<json> lines = JsonLines(asJson.Out);
    ASSERT_EQ(lines.size(), 1u) << asJson.Out;
    EXPECT_EQ(lines[0]["Error"], "Cannot open file \"" + directory + "\". Is a directory");
    const test::ProgramOutput asText = Cli({"info", directory});
    EXPECT_EQ(asText.Status, 1);
    EXPECT_NE(asText.Err.find("Cannot open file \"" + directory + "\". Is a directory"), std::string::npos)
        << asText.Err;
}

TEST_F(InfoCommand, TextReportsEachFileAndErrorsOnStandardError)
{
    const std::string known = WriteKnownFile();
    const std::string missing = dir_ / "missing.mp3";
    // The missing file comes first: its error goes to standard error, and the good file is still
    // reported.
    const test::ProgramOutput result = Cli({"info", missing, known});
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Err.find("Cannot open file \"" + missing + "\""), std::string::npos) << result.Err;
    // The text report writes the title's bytes as \xNN escapes, é included, where the JSON decodes
    // them as Windows-1252.
    EXPECT_NE(result.Out.find("Caf\\xE9 \\x01\\x7F\\x80\\xFF\n"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("Track:     7\n"), std::string::npos);
    EXPECT_NE(result.Out.find("0:00.130"), std::string::npos);
    EXPECT_NE(result.Out.find("128 kbit/s (CBR)"), std::string::npos);
    EXPECT_NE(result.Out.find("MPEG-1 Layer III, 44100 Hz, joint stereo"), std::string::npos);

    // The "--format=text" form is accepted. With only a good file, the status is 0 and standard
    // error stays empty.
    const test::ProgramOutput good = Cli({"info", "--format=text", known});
    EXPECT_EQ(good.Status, 0);
    EXPECT_EQ(good.Err, "");
}

TEST_F(InfoCommand, BadUsageExitsWithTwo)
{
    const std::vector<std::vector<std::string>> usages{
        {"info"},
        {"info", "--format", "json"},
        {"info", "--format", "xml", "a.mp3"},
        {"info", "a.mp3", "--format"},
        {"info", "--frobnicate", "a.mp3"},
    };
    for (const auto& args : usages) {
        SCOPED_TRACE(args.back());
        const test::ProgramOutput result = Cli(args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Out, "");
        // Each usage error points to --help.
        EXPECT_NE(result.Err.find("sonvira-cli --help"), std::string::npos) << result.Err;
    }
    // After "--" a name that starts with a dash is a file.
    const test::ProgramOutput dashed = Cli({"info", "--format", "json", "--", "-x.mp3"});
    // The dashed name is taken as a file, so the status is 1, from the missing file, not 2. The
    // JSON row keeps the name as given.
    EXPECT_EQ(dashed.Status, 1);
    EXPECT_NE(dashed.Out.find("\"Path\":\"-x.mp3\",\"Error\""), std::string::npos) << dashed.Out;
}

// Files are opened read-only and nothing is written: the bytes, the mode and
// the times of the last write and change stay, and a file on a read-only
// file system is read all the same.
TEST_F(InfoCommand, LeavesTheFilesUntouched)
{
    const std::string known = WriteKnownFile();
    const Bytes bytes = test::ReadFile(known);
    struct stat before {};
    ASSERT_EQ(::stat(known.c_str(), &before), 0);
    for (const char* format : {"text", "json"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(Cli({"info", "--format", format, known}).Status, 0);
    }
    struct stat after {};
    ASSERT_EQ(::stat(known.c_str(), &after), 0);
    EXPECT_EQ(test::ReadFile(known), bytes);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // The change time also moves when the mode or owner is set, so it catches metadata writes that
    // the modification time would miss.
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);

    std::string whyNot;
    // Mounting a 1 MiB tmpfs may not be allowed where the test runs. In that case only the
    // read-only half is skipped.
    const auto mount = test::ScopedMount::MountTmpfs(1024 * 1024, whyNot);
    if (!mount)
        GTEST_SKIP() << whyNot;
    test::WriteFile(*mount / "song.mp3", bytes);
    // Made read-only only after the file is written. The run succeeds only if info opens the file
    // without asking for write access.
    ASSERT_TRUE(mount->SetReadOnly(true));
    const test::ProgramOutput readOnly = Cli({"info", "--format", "json", *mount / "song.mp3"});
    EXPECT_EQ(readOnly.Status, 0) << readOnly.Out;
    EXPECT_EQ(readOnly.Err, "");
}

// The command shows what the analyser finds on real encoder output.
TEST_F(InfoCommand, AgreesWithTheAnalyserOnLameFiles)
{
    std::vector<std::string> paths;
    for (const auto& clip : test::StandardLameClips()) {
        std::string whyNot;
        // An empty path means LAME could not make the clip, and the whole test is skipped with the
        // reason.
        paths.push_back(test::EncodeWithLame(dir_, clip, whyNot));
        if (paths.back().empty())
            GTEST_SKIP() << whyNot;
    }
    std::vector<std::string> args{"info", "--format", "json"};
    args.insert(args.end(), paths.begin(), paths.end());
    const test::ProgramOutput result = Cli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    const std::vector<json> lines = JsonLines(result.Out);
    ASSERT_EQ(lines.size(), paths.size());

    // Each line is compared with a TAudioInfo loaded in the test's own process from the same file.
    // Lines follow the order of the paths.
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        TAudioInfo info;
        info.LoadFromFile(paths[i]);
        const json& line = lines[i];
        ExpectContractKeys(line);
        EXPECT_EQ(line["IsVbr"], info.IsVbr);
        EXPECT_EQ(line["XingFrames"], info.XingFrames);
        EXPECT_EQ(line["Duration"], info.Duration);
        EXPECT_EQ(line["AudioBitRate"], info.AudioBitRate);
        EXPECT_EQ(line["FrameCount"], info.FrameCount);
        EXPECT_EQ(line["AudioBytes"], info.AudioBytes);
        EXPECT_EQ(line["FirstFrameOffset"], info.FirstFrameOffset);
        EXPECT_EQ(line["FrameHeader"]["SampleRate"], info.FrameHeader.SampleRate);
        EXPECT_EQ(line["FrameHeader"]["ChannelMode"], info.FrameHeader.ChannelMode());
        EXPECT_EQ(BytesOf(line["Tag"]["Title"]), info.GetTag().Title);
    }
    // The first standard clip is expected to have its title "Clip Title" in the merged tag.
    EXPECT_EQ(lines[0]["Tag"]["Title"], "Clip Title");
    EXPECT_EQ(lines[0]["Tag"]["Source"], "MergedTag");
}

} // namespace
} // namespace sonvira
