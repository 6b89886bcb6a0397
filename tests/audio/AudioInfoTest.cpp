/*
 * Tests TAudioInfo against MP3 bytes built in memory or written to a temporary directory. They
 * cover how GetTag merges the ID3v2 frames with the ID3v1 trailer, how track texts become numbers,
 * and how tag texts are decoded into Windows-1252. Further tests check where the first audio frame
 * and the trailer are found, the read errors, and the file size, DOS date and attribute bits taken
 * from disk. Many tests load twice into one object to show which fields a later load resets.
 */
#include "audio/AudioInfo.h"

#include "platform/Errors.h"
#include "tests/support/CountingStream.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {
namespace {

using test::Bytes;
using test::Concat;
using test::CountingStream;
using test::Id3v1Trailer;
using test::Id3v2Tag;
using test::Id3v2TextFrame;
using test::MpegFrames;
using test::V1Fields;
using namespace std::string_literals;

std::unique_ptr<TAudioInfo> Analyse(const Bytes& bytes)
{
    auto info = std::make_unique<TAudioInfo>();
    TMemoryStream stream(bytes);
    // The whole buffer is the region, starting at position 0.
    info->LoadFromStream(stream, static_cast<int32_t>(bytes.size()));
    return info;
}

// An MP3 file of an ID3v2 tag with the given frames, three audio frames and,
// when given, an ID3v1 trailer.
Bytes Mp3(std::initializer_list<Bytes> v2Frames, const std::optional<V1Fields>& trailer = std::nullopt)
{
    Bytes file = Concat({Id3v2Tag(v2Frames), MpegFrames(3)});
    if (trailer) {
        const Bytes v1 = Id3v1Trailer(*trailer);
        file.insert(file.end(), v1.begin(), v1.end());
    }
    return file;
}

// The four fields of the merged tag that each case checks.
struct Merged {
    std::string Title;
    std::string Artist;
    std::string Album;
    int32_t Track;
};

TEST(AudioInfoGetTag, MergesTheTagsFieldByField)
{
    struct Case {
        const char* Name;
        Bytes File;
        Merged Expected;
    };
    const V1Fields trailer{.Title = "V1 Title", .Artist = "V1 Artist", .Album = "V1 Album", .Track = 9};
    // Each case shows one rule of the merge. TIT2 is tried before TIT1, TPE2 before TPE1 before
    // TPE3, and TRCK before TPOS. An empty or terminator-only text gives way to the next frame,
    // while the trailer fills only the fields still empty. Titles are cut to 30 characters.
    const Case cases[] = {
        {"ID3v2 texts first",
         Mp3({Id3v2TextFrame("TIT2", "Song"), Id3v2TextFrame("TPE1", "Singer"), Id3v2TextFrame("TALB", "Record"),
              Id3v2TextFrame("TRCK", "7")},
             trailer),
         {"Song", "Singer", "Record", 7}},
        {"empty TIT2 gives way to TIT1", Mp3({Id3v2TextFrame("TIT2", ""), Id3v2TextFrame("TIT1", "Grouping")}),
         {"Grouping", "", "", 0}},
        {"TPE2 before TPE1 before TPE3",
         Mp3({Id3v2TextFrame("TPE3", "Conductor"), Id3v2TextFrame("TPE1", "Lead"), Id3v2TextFrame("TPE2", "Band")}),
         {"", "Band", "", 0}},
        {"TPE3 when alone", Mp3({Id3v2TextFrame("TPE3", "Conductor")}), {"", "Conductor", "", 0}},
        {"trailer fills what the ID3v2 tag lacks", Mp3({Id3v2TextFrame("TIT2", "Song")}, trailer),
         {"Song", "V1 Artist", "V1 Album", 9}},
        {"without a trailer the rest is empty", Mp3({Id3v2TextFrame("TIT2", "Song")}), {"Song", "", "", 0}},
        {"TPOS when TRCK is missing", Mp3({Id3v2TextFrame("TPOS", "2")}, trailer), {"V1 Title", "V1 Artist", "V1 Album", 2}},
        {"track and total give the track",
         Mp3({Id3v2TextFrame("TRCK", "3/12"), Id3v2TextFrame("TPOS", "2")}, trailer),
         {"V1 Title", "V1 Artist", "V1 Album", 3}},
        {"a disc and total is no number", Mp3({Id3v2TextFrame("TPOS", "1/2")}, trailer),
         {"V1 Title", "V1 Artist", "V1 Album", 0}},
        {"a text that is only a terminator is empty",
         Mp3({Id3v2TextFrame("TIT2", "\xFF\xFE\0\0"s, 1), Id3v2TextFrame("TIT1", "Grouping")}),
         {"Grouping", "", "", 0}},
        {"title cut to 30", Mp3({Id3v2TextFrame("TIT2", "1234567890123456789012345678901")}),
         {"123456789012345678901234567890", "", "", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto info = Analyse(c.File);
        ASSERT_TRUE(info->V2Tag.Exists);
        TID3v1Tag& tag = info->GetTag();
        // With an ID3v2 tag present, GetTag hands back the merged tag, not either source tag.
        EXPECT_EQ(&tag, &info->MergedTag);
        EXPECT_EQ(tag.Title, c.Expected.Title);
        EXPECT_EQ(tag.Artist, c.Expected.Artist);
        EXPECT_EQ(tag.Album, c.Expected.Album);
        EXPECT_EQ(tag.Track, c.Expected.Track);
    }
}

TEST(AudioInfoGetTag, ConvertsTrackTexts)
{
    struct Case {
        std::string Text;
        // The 99 is loaded first, so a text that gives no number can be told apart from one that
        // gives zero.
        int32_t Track; // 0: no number, the track read before (99) stays
    };
    // Read from these cases, a number may be decimal, or hexadecimal after $, x, X, 0x or 0X. It
    // may carry one leading sign and leading spaces, and it ends at the first zero byte or at a
    // slash. It must fit in 32 signed bits. The part after a slash must be plain digits. Trailing
    // blanks, tabs, stray letters or a second slash give no number.
    const Case cases[] = {
        {"7", 7},
        {"90", 90},
        {std::string("7\0", 2), 7},
        {std::string("12\0junk", 7), 12},
        {"  12", 12},
        {"+5", 5},
        {"-3", -3},
        {"$1F", 31},
        {"$a", 10},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"$80000000", 0},
        {"12 ", 0},
        {"\t12", 0},
        {"1a", 0},
        {"$1g", 0},
        {"4:", 0},
        {"$", 0},
        {"0x", 0},
        {"+", 0},
        {"--1", 0},
        {"$-1", 0},
        {"3/12", 3},
        {"3/9", 3},
        {" 3/012", 3},
        {"$A/12", 10},
        {"3/", 0},
        {"/12", 0},
        {"3 /12", 0},
        {"3/12 ", 0},
        {"3/1a", 0},
        {"3/-12", 0},
        {"3/12/14", 0},
        {std::string("\0" "7", 2), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("track text \"" + c.Text + "\"");
        TAudioInfo info;
        TMemoryStream before(Mp3({Id3v2TextFrame("TRCK", "99")}));
        info.LoadFromStream(before, static_cast<int32_t>(before.Size()));
        // The first load must take the track, or the second load's expectation would prove
        // nothing.
        ASSERT_EQ(info.GetTag().Track, 99);
        TMemoryStream file(Mp3({Id3v2TextFrame("TRCK", c.Text)}));
        info.LoadFromStream(file, static_cast<int32_t>(file.Size()));
        EXPECT_EQ(info.GetTag().Track, c.Track != 0 ? c.Track : 99);
    }
}

TEST(AudioInfoGetTag, DecodesTextsIntoTheWesternCodePage)
{
    struct Case {
        const char* Name;
        Bytes Frame;
        std::string Title;
    };
    // Cases: the big-endian mark case decodes 00E9 and 20AC into E9 and the euro byte 80. In the
    // UTF-16BE case, U+0141 has no Windows-1252 byte and becomes '?'. The UTF-8 case keeps only
    // the value before the zero byte.
    const Case cases[] = {
        {"single bytes stay as stored", Id3v2TextFrame("TIT2", "Caf\xE9 \x80\x85"), "Caf\xE9 \x80\x85"},
        {"single bytes end at their terminator", Id3v2TextFrame("TIT2", "Song\0"s), "Song"},
        {"UTF-16 with a mark", Id3v2TextFrame("TIT2", "\xFF\xFE" "D\0r\0.\0 \0S\0i\0n\0e\0\0\0"s, 1), "Dr. Sine"},
        {"UTF-16 big-endian mark", Id3v2TextFrame("TIT2", "\xFE\xFF\0\xE9\x20\xAC"s, 1), "\xE9\x80"},
        {"UTF-16BE", Id3v2TextFrame("TIT2", "\0K\x01\x41"s, 2), "K?"},
        {"UTF-8, several values", Id3v2TextFrame("TIT2", "K\xC3\xB6ln\0Bonn"s, 3), "K\xF6ln"},
        {"UTF-16 cut at 30 characters",
         Id3v2TextFrame("TIT2", [] {
             std::string text = "\xFF\xFE";
             for (int i = 0; i < 40; ++i)
                 text += "\xE9\0"s;
             return text;
         }(), 1),
         std::string(30, '\xE9')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The empty TIT1 offers no other title, so the title comes from the frame under test
        // alone.
        auto info = Analyse(Mp3({c.Frame, Id3v2TextFrame("TIT1", "")}));
        EXPECT_EQ(info->GetTag().Title, c.Title);
    }
}

TEST(AudioInfoGetTag, TrackThatIsNoNumberKeepsTheEarlierOne)
{
    TAudioInfo info;
    TMemoryStream first(Mp3({Id3v2TextFrame("TRCK", "4")}));
    info.LoadFromStream(first, static_cast<int32_t>(first.Size()));
    EXPECT_EQ(info.GetTag().Track, 4);

    // The title is still taken from the second file, while the track stays at 4 because "4 of 10"
    // is no number.
    TMemoryStream second(Mp3({Id3v2TextFrame("TRCK", "4 of 10"), Id3v2TextFrame("TIT2", "Next")}));
    info.LoadFromStream(second, static_cast<int32_t>(second.Size()));
    EXPECT_EQ(info.GetTag().Title, "Next");
    EXPECT_EQ(info.GetTag().Track, 4);
}

TEST(AudioInfoGetTag, WithoutAnId3v2TagGivesTheTrailer)
{
    auto info = Analyse(Concat({MpegFrames(3), Id3v1Trailer({.Title = "Only V1", .Track = 3})}));
    TID3v1Tag& tag = info->GetTag();
    // Without an ID3v2 tag, GetTag returns the trailer object itself, not a merged copy.
    EXPECT_EQ(&tag, &info->V1Tag);
    EXPECT_TRUE(tag.Exists);
    EXPECT_EQ(tag.Title, "Only V1");
    EXPECT_EQ(tag.Track, 3);
}

// The merged tag is what the rename run stamps and writes into the trailer.
TEST(AudioInfoGetTag, MergedTagCarriesTheTrailersYearCommentAndGenre)
{
    const std::string comment30 = "a comment of thirty characters";
    auto info = Analyse(Mp3({Id3v2TextFrame("TIT2", "Song")},
                            V1Fields{.Year = "1999", .Comment = comment30, .Track = -1, .Genre = 17}));
    TID3v1Tag& tag = info->GetTag();
    ASSERT_EQ(&tag, &info->MergedTag);
    EXPECT_EQ(tag.Year, "1999");
    EXPECT_EQ(tag.Comment, comment30);
    EXPECT_EQ(tag.Genre, 17);
    // Written back, the trailer keeps all thirty comment bytes.
    std::array<uint8_t, 128> trailer{};
    tag.WriteToBuffer(trailer.data(), 128);
    // Bytes 97 to 126 of the 128-byte trailer are the comment; with no track, all 30 of them hold
    // it.
    EXPECT_EQ(std::string(trailer.begin() + 97, trailer.begin() + 127), comment30);

    // A trailer with a track keeps the track's two bytes, though the track
    // frame holds no number.
    auto numbered = Analyse(Mp3({Id3v2TextFrame("TRCK", "x")}, V1Fields{.Track = 5}));
    // NoTrack stays false because the trailer's track 5 is kept, even though TRCK "x" is no
    // number.
    EXPECT_FALSE(numbered->GetTag().NoTrack);

    // A comment the caller sets stays through later calls.
    tag.SetField(TID3v1Tag::kComment, "OLD:song.mp3");
    EXPECT_EQ(info->GetTag().Comment, "OLD:song.mp3");
    EXPECT_EQ(info->GetTag().Title, "Song");
}

TEST(AudioInfoGetTag, MergedTagWithoutTrailerClaimsNoGenre)
{
    TAudioInfo info;
    TMemoryStream withTrailer(Mp3({Id3v2TextFrame("TIT2", "A")}, V1Fields{.Year = "2001", .Comment = "c", .Genre = 0}));
    info.LoadFromStream(withTrailer, static_cast<int32_t>(withTrailer.Size()));
    // A genre of 0 from the trailer is a real genre and is kept.
    EXPECT_EQ(info.GetTag().Genre, 0);

    TMemoryStream withoutTrailer(Mp3({Id3v2TextFrame("TIT2", "B")}));
    // Reloading without a trailer must reset year and comment and give genre 255, not carry over
    // the first file's values.
    info.LoadFromStream(withoutTrailer, static_cast<int32_t>(withoutTrailer.Size()));
    const TID3v1Tag& tag = info.GetTag();
    EXPECT_EQ(tag.Year, "");
    EXPECT_EQ(tag.Comment, "");
    EXPECT_EQ(tag.Genre, 255);
}

TEST(AudioInfoLoad, PaddingOnlyId3v2TagCountsAsNone)
{
    // The tag's body starts with padding; two audio frames follow inside the
    // size the header claims, so only a search from the file's start finds
    // them there.
    const Bytes body = Concat({Bytes(2, 0), MpegFrames(2)});
    // The body overwrites the last body.size() bytes of the built tag, so two zero bytes are where
    // the first frame identifier would be.
    Bytes header = Id3v2Tag({}, body.size());
    std::copy(body.begin(), body.end(), header.end() - static_cast<std::ptrdiff_t>(body.size()));
    auto info = Analyse(Concat({header, MpegFrames(3), Id3v1Trailer({.Title = "T"})}));

    EXPECT_FALSE(info->V2Tag.Exists);
    EXPECT_EQ(info->V2Tag.TotalSize(), 0);
    EXPECT_EQ(&info->GetTag(), &info->V1Tag);
    EXPECT_EQ(info->GetTag().Title, "T");
    // 10 header bytes plus the 2 zero bytes put the first audio frame at 12, inside the tag's
    // claimed size.
    EXPECT_EQ(info->FirstFrameOffset, 12);
}

TEST(AudioInfoLoad, FirstFrameRightAfterTheTag)
{
    const Bytes tag = Id3v2Tag({Id3v2TextFrame("TIT2", "Song")}, 20);
    auto info = Analyse(Concat({tag, MpegFrames(3)}));
    // The offset counts the whole tag, its padding included, so the search starts after the tag.
    EXPECT_EQ(info->FirstFrameOffset, static_cast<int32_t>(tag.size()));
    EXPECT_EQ(info->V2Tag.TotalSize(), static_cast<int32_t>(tag.size()));
}

TEST(AudioInfoLoad, TinyFilesFindNothing)
{
    // A header whose size field gives a 1-byte body.
    const Bytes header{0x49, 0x44, 0x33, 3, 0, 0, 0, 0, 0, 1};
    // Eleven bytes are the fewest whose ID3v2 header is read.
    const struct {
        Bytes File;
        bool HeaderRead;
    } cases[] = {{Bytes{}, false}, {Bytes{0xFF}, false}, {header, false}, {Concat({header, Bytes{0}}), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.size());
        auto info = std::make_unique<TAudioInfo>();
        TMemoryStream stream(c.File);
        info->LoadFromStream(stream, static_cast<int32_t>(c.File.size()));
        // Even one byte is searched: the stream ends up past it.
        EXPECT_EQ(stream.Position(), static_cast<int64_t>(c.File.size()));
        EXPECT_EQ(info->V2Tag.Header.Valid, c.HeaderRead);
        EXPECT_FALSE(info->V2Tag.Exists);
        EXPECT_FALSE(info->V1Tag.Exists);
        EXPECT_FALSE(info->FrameHeader.Valid);
        EXPECT_EQ(info->FirstFrameOffset, -1);
        EXPECT_EQ(info->Duration, -1);
        EXPECT_EQ(info->AudioBitRate, 0);
        EXPECT_EQ(info->FrameCount, -1);
        EXPECT_EQ(info->AudioBytes, -1);
        EXPECT_EQ(&info->GetTag(), &info->V1Tag);
    }
}

TEST(AudioInfoLoad, TrailerIsReadUnlessTheFirstFrameReachesIntoIt)
{
    const Bytes trailer = Id3v1Trailer({.Title = "Tail"});
    struct Case {
        const char* Name;
        Bytes File;
        bool TrailerRead;
        int32_t AudioBytes;
    };
    Bytes shortFrame = MpegFrames(1);
    // A 417-byte frame cut to 400 bytes, so it would end 17 bytes into the trailer.
    shortFrame.resize(400);
    // Cases: 417 plus 128 makes the second file 545 bytes, and its frame ends where the trailer
    // starts. The third file is 528 bytes, its last 128 begin at 400, and the frame reaching to
    // 417 makes the whole file audio. With no frame found, AudioBytes stays -1.
    const Case cases[] = {
        {"no audio frame at all", Concat({Bytes(200, 0), trailer}), true, -1},
        {"frame ends 128 bytes before the end", Concat({MpegFrames(1), trailer}), true, 417},
        {"frame ends within the last 128 bytes", Concat({shortFrame, trailer}), false, 528},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto info = Analyse(c.File);
        EXPECT_EQ(info->V1Tag.Exists, c.TrailerRead);
        if (c.TrailerRead) {
            EXPECT_EQ(info->V1Tag.Title, "Tail");
        }
        EXPECT_EQ(info->AudioBytes, c.AudioBytes);
    }
}

TEST(AudioInfoLoad, RegionStartsAtTheStreamPositionAndEndsWithTheStream)
{
    const Bytes junk(50, 0x11);
    TMemoryStream stream(Concat({junk, Id3v2Tag({Id3v2TextFrame("TIT2", "Inner")}), MpegFrames(4)}));
    stream.Seek(50);
    TAudioInfo info;
    // The claimed region runs far past the stream, and the end of the stream bounds it.
    info.LoadFromStream(stream, 1 << 30);
    EXPECT_TRUE(info.V2Tag.Exists);
    const int32_t tagSize = info.V2Tag.TotalSize();
    // The offset is measured from where the stream stood (50), not from the stream's start.
    EXPECT_EQ(info.FirstFrameOffset, tagSize);
    EXPECT_EQ(info.AudioBytes, 4 * 417);
    EXPECT_EQ(info.FrameCount, 4);
}

TEST(AudioInfoLoad, TagRunningPastTheEndRaisesReadError)
{
    // The header claims 5 bytes more than follow it.
    Bytes file = Id3v2Tag({Id3v2TextFrame("TIT2", "Song")}, 100);
    // The stream then ends 5 bytes short of the body the header claims.
    file.resize(file.size() - 5);
    TMemoryStream stream(file);
    TAudioInfo info;
    try {
        info.LoadFromStream(stream, static_cast<int32_t>(file.size()));
        FAIL() << "no error raised";
    } catch (const EReadError& error) {
        // The message of EReadError is checked as well as its type.
        EXPECT_STREQ(error.what(), "Stream read error");
    }
}

TEST(AudioInfoLoad, SmallTaggedFileTakesTwoReads)
{
    CountingStream stream(Concat({test::TaggedMp3("Artist", "Album", "1", "Title"), MpegFrames(20),
                                  Id3v1Trailer({.Title = "T"})}));
    TAudioInfo info;
    info.LoadFromStream(stream, static_cast<int32_t>(stream.Size()));
    ASSERT_TRUE(info.FrameHeader.Valid);
    ASSERT_TRUE(info.V1Tag.Exists);
    // One read covers the tag and the audio frames, and a second fetches the trailer.
    EXPECT_EQ(stream.Reads, 2); // the front of the file, then the trailer
}

class AudioInfoFile : public ::testing::Test {
protected:
    test::TempDir dir_;
};

TEST_F(AudioInfoFile, LoadsSizeDateAndAttributes)
{
    const std::string path = dir_ / "song.mp3";
    test::WriteFile(path, Mp3({Id3v2TextFrame("TIT2", "On Disk")}, V1Fields{.Title = "V1"}));
    std::tm local{};
    local.tm_year = 2021 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 15;
    local.tm_hour = 13;
    local.tm_min = 45;
    local.tm_sec = 31;
    local.tm_isdst = -1;
    // UTIME_OMIT leaves the access time alone; only the modification time is set.
    const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&local), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    TAudioInfo info;
    info.LoadFromFile(path);
    EXPECT_EQ(info.FileSize, static_cast<int32_t>(test::ReadFile(path).size()));
    EXPECT_EQ(info.GetTag().Title, "On Disk");
    // DOS packing puts years since 1980 in the top 7 bits, then the month (tm_mon 5 is June, so
    // 6), then the day. The time holds hour, minute and seconds halved, so 31 seconds store as 15.
    const uint32_t date = (2021 - 1980) << 9 | 6 << 5 | 15;
    const uint32_t time = 13 << 11 | 45 << 5 | 31 / 2;
    EXPECT_EQ(info.FileDate, static_cast<int32_t>(date << 16 | time));
    // 32 is the DOS archive bit, which every loaded file carries here.
    EXPECT_EQ(info.FileAttributes, 32);

    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    info.LoadFromFile(path);
    // A file with no write permission adds the read-only bit 1.
    EXPECT_EQ(info.FileAttributes, 1 | 32);
}

TEST_F(AudioInfoFile, HiddenNameAndDatesOutsideTheDosRange)
{
    const std::string path = dir_ / ".hidden.mp3";
    test::WriteFile(path, MpegFrames(2));
    const timespec times[2] = {{0, UTIME_OMIT}, {86400 * 365, 0}}; // early 1971
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    TAudioInfo info;
    info.LoadFromFile(path);
    // A name starting with a dot adds the hidden bit 2.
    EXPECT_EQ(info.FileAttributes, 2 | 32);
    // A time before 1980 cannot be packed, and the date comes back as -1.
    EXPECT_EQ(info.FileDate, -1);

    // The first and the last year that the date's seven bits hold.
    const struct {
        int Year;
        int32_t FileDate;
    } years[] = {
        {1979, -1},
        {1980, static_cast<int32_t>(uint32_t{0 << 9 | 1 << 5 | 1} << 16 | 12 << 11)},
        {2107, static_cast<int32_t>(uint32_t{127 << 9 | 1 << 5 | 1} << 16 | 12 << 11)},
        {2108, -1},
    };
    for (const auto& y : years) {
        SCOPED_TRACE(y.Year);
        std::tm local{};
        local.tm_year = y.Year - 1900;
        local.tm_mday = 1;
        local.tm_hour = 12;
        local.tm_isdst = -1;
        const timespec noon[2] = {{0, UTIME_OMIT}, {std::mktime(&local), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), noon, 0), 0);
        info.LoadFromFile(path);
        EXPECT_EQ(info.FileDate, y.FileDate);
    }
    EXPECT_EQ(info.FileSize, 2 * 417);
}

TEST_F(AudioInfoFile, MissingFileRaisesAndKeepsResetValues)
{
    const std::string good = dir_ / "good.mp3";
    test::WriteFile(good, Mp3({Id3v2TextFrame("TIT2", "Good")}, V1Fields{.Title = "V1"}));
    TAudioInfo info;
    info.LoadFromFile(good);
    ASSERT_TRUE(info.V2Tag.Exists);

    const std::string missing = dir_ / "missing.mp3";
    try {
        info.LoadFromFile(missing);
        FAIL() << "no error raised";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + missing + "\". No such file or directory");
    }
    // The failed load resets every field first, so nothing from the good file survives the error.
    EXPECT_FALSE(info.V2Tag.Exists);
    EXPECT_FALSE(info.V1Tag.Exists);
    EXPECT_FALSE(info.FrameHeader.Valid);
    EXPECT_EQ(info.FirstFrameOffset, -1);
    EXPECT_EQ(info.Duration, -1);
    EXPECT_EQ(info.AudioBytes, -1);
    EXPECT_EQ(info.FileSize, -1);
    EXPECT_EQ(info.FileDate, -1);
    EXPECT_EQ(info.FileAttributes, 0);
}

TEST_F(AudioInfoFile, BlankPathOpensNothingAndLeadingBlanksStay)
{
    TAudioInfo info;
    for (const char* blank : {"", "   ", " \t\n"}) {
        // Blank paths, whitespace only included, raise no error and leave the reset values.
        EXPECT_NO_THROW(info.LoadFromFile(blank));
        EXPECT_EQ(info.FileSize, -1);
        EXPECT_EQ(info.FileAttributes, 0);
    }

    // " song.mp3" is a file of its own; the path is not trimmed before opening.
    test::WriteFile(dir_ / " song.mp3", MpegFrames(3));
    const std::string cwd = std::filesystem::current_path();
    // The working directory changes so the relative name with its leading space is opened as
    // given, and it is restored before the check.
    std::filesystem::current_path(dir_.Path());
    info.LoadFromFile(" song.mp3");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(info.FileSize, 3 * 417);
}

// A file of 2 GiB and more: the first 2^31 - 1 bytes are the region, the
// trailer still comes from the file's end.
TEST_F(AudioInfoFile, FileAboveTwoGibibytes)
{
    const std::string path = dir_ / "huge.mp3";
    test::WriteFile(path, MpegFrames(3));
    // A file 1000 bytes beyond 2^31, made sparse so that only its start and trailer are written.
    const int64_t size = (int64_t{1} << 31) + 1000;
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const Bytes trailer = Id3v1Trailer({.Title = "Far End"});
    const bool sparse = ::ftruncate(fd, size) == 0 &&
                        ::pwrite(fd, trailer.data(), trailer.size(), size - 128) == static_cast<ssize_t>(trailer.size());
    ::close(fd);
    if (!sparse)
        GTEST_SKIP() << "this file system cannot hold a sparse file of " << size << " bytes";

    TAudioInfo info;
    info.LoadFromFile(path);
    // The size is clamped to 2^31 - 1, the largest value the 32-bit field holds.
    EXPECT_EQ(info.FileSize, 2147483647);
    EXPECT_TRUE(info.V1Tag.Exists);
    EXPECT_EQ(info.GetTag().Title, "Far End");
    EXPECT_EQ(info.FirstFrameOffset, 0);
    EXPECT_EQ(info.AudioBytes, 2147483647);
    // The frame count is the clamped region divided by the 417-byte frame size.
    EXPECT_EQ(info.FrameCount, 2147483647 / 417);
    EXPECT_EQ(info.Duration, 134217728); // 2^31 - 1 bytes at 16000 bytes/s, rounded
}

} // namespace
} // namespace sonvira
