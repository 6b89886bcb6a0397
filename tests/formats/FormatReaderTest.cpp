/*
 * Tests reading tags and audio facts from FLAC, Ogg Vorbis, Opus and MP4 clips. Each clip is made
 * on the spot with the given comment fields and read back through ReadFormatFile, and the test is
 * skipped outside CI when a clip cannot be made. Broken files are clips whose bytes are changed in
 * place, so each damage case checks the exact EFormatError text it produces. The last test feeds a
 * hand-built comment block straight to CheckVorbisComment.
 */
#include "formats/FormatReader.h"

#include "formats/ContainerChecks.h"

#include "tests/support/FormatClips.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace sonvira {
namespace {

using test::ClipFormat;
using test::ClipTags;

const ClipTags kAllFields{
    {"ARTIST", "Zoë Kraft"},  {"ALBUMARTIST", "Various Artists"}, {"ALBUM", "Ünder Ström"},
    {"TITLE", "Slow River"}, {"TRACKNUMBER", "7/12"},            {"DISCNUMBER", "2/3"},
    {"DATE", "2019-05-01"},  {"GENRE", "Ambient"},               {"COMPOSER", "J. Ortiz"},
    {"COMPILATION", "1"},
};

// One format under test: the clip to make, the file name to give it, the container to read it as,
// and the format key and codec name the reader must report.
struct FormatCase {
    const char* Name;
    ClipFormat Format;
    const char* FileName;
    TContainer Container;
    const char* FormatKey;
    const char* Codec;
};

const FormatCase kFormats[] = {
    {"flac", ClipFormat::Flac, "a.flac", TContainer::Flac, "flac", "FLAC"},
    {"vorbis", ClipFormat::OggVorbis, "a.ogg", TContainer::Ogg, "ogg-vorbis", "Vorbis"},
    {"opus", ClipFormat::Opus, "a.opus", TContainer::Ogg, "opus", "Opus"},
    {"aac", ClipFormat::M4aAac, "a.m4a", TContainer::Mp4, "mp4-aac", "AAC"},
    {"alac", ClipFormat::M4aAlac, "a.m4a", TContainer::Mp4, "mp4-alac", "ALAC"},
};

TFormatFile ReadPath(const std::string& path, TContainer container)
{
    TFileStream stream(path, TFileStream::Mode::Read);
    // The name passed is the part after the last "/", so "/tmp/x/a.flac" gives "a.flac"; a path
    // without "/" gives rfind npos, npos + 1 wraps to 0, and the whole path is kept.
    return ReadFormatFile(stream, container, path.substr(path.rfind('/') + 1));
}

TEST(FormatReaderTest, ReadsEveryNamingFieldAndTheAudioFactsOfEachFormat)
{
    for (const FormatCase& format : kFormats) {
        SCOPED_TRACE(format.Name);
        test::TempDir dir;
        const std::string path = dir / format.FileName;
        std::string whyNot;
        if (!test::MakeFormatClip(format.Format, path, kAllFields, whyNot))
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        const TFormatFile file = ReadPath(path, format.Container);
        EXPECT_EQ(file.Format, format.FormatKey);
        EXPECT_EQ(file.Codec, format.Codec);
        const TFileFields& fields = file.Fields;
        EXPECT_EQ(fields.Artist, "Zoë Kraft");
        EXPECT_EQ(fields.AlbumArtist, "Various Artists");
        EXPECT_EQ(fields.Album, "Ünder Ström");
        EXPECT_EQ(fields.Title, "Slow River");
        EXPECT_EQ(fields.Track, 7);
        EXPECT_EQ(fields.Tracks, 12);
        EXPECT_EQ(fields.Disc, 2);
        EXPECT_EQ(fields.Discs, 3);
        EXPECT_EQ(fields.Year, "2019");
        EXPECT_EQ(fields.Genre, "Ambient");
        EXPECT_EQ(fields.Composer, "J. Ortiz");
        EXPECT_TRUE(fields.Compilation);
        // The name field is the file name without its extension.
        EXPECT_EQ(fields.Name, "a");
        // MP4 sample entries of AAC give the ISO template's two channels.
        EXPECT_EQ(file.Channels, format.Container == TContainer::Mp4 && format.Format == ClipFormat::M4aAac ? 2 : 1);
        EXPECT_GT(file.AudioBitRate, 0);
        EXPECT_GT(file.SampleRate, 0);
        // Accepts any length from 440 to 560.
        EXPECT_NEAR(file.Duration, 500, 60);
        EXPECT_FALSE(file.HasVideo);
    }
}

// Totals can come from separate TRACKTOTAL and TOTALDISCS comments instead of the "n/m" form, and
// a clip without a COMPILATION comment reads as no compilation.
TEST(FormatReaderTest, TotalsFromTheirOwnComments)
{
    test::TempDir dir;
    const std::string path = dir / "a.flac";
    std::string whyNot;
    if (!test::MakeFormatClip(ClipFormat::Flac, path,
                              {{"TRACKNUMBER", "3"}, {"TRACKTOTAL", "9"}, {"DISCNUMBER", "1"}, {"TOTALDISCS", "2"}},
                              whyNot))
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    const TFileFields fields = ReadPath(path, TContainer::Flac).Fields;
    EXPECT_EQ(fields.Track, 3);
    EXPECT_EQ(fields.Tracks, 9);
    EXPECT_EQ(fields.Disc, 1);
    EXPECT_EQ(fields.Discs, 2);
    EXPECT_FALSE(fields.Compilation);
}

TEST(FormatReaderTest, TellsAnMp4WithAVideoTrack)
{
    test::TempDir dir;
    const std::string path = dir / "clip.mp4";
    std::string whyNot;
    if (!test::MakeFormatClip(ClipFormat::Mp4Video, path, {{"TITLE", "Clip"}}, whyNot))
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    EXPECT_TRUE(ReadPath(path, TContainer::Mp4).HasVideo);
}

TEST(FormatReaderTest, AFileOfAnotherFormatIsACause)
{
    test::TempDir dir;
    const std::string path = dir / "a.flac";
    std::string whyNot;
    if (!test::MakeFormatClip(ClipFormat::OggVorbis, path, {}, whyNot))
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    // An Ogg Vorbis clip under a .flac name is refused when read as FLAC and as MP4 alike.
    EXPECT_THROW(ReadPath(path, TContainer::Flac), EFormatError);
    EXPECT_THROW(ReadPath(path, TContainer::Mp4), EFormatError);
}

// Where text first stands in bytes.
size_t Find(const test::Bytes& bytes, std::string_view text)
{
    // Returns the offset of the first match; when text is absent it records a test failure and
    // returns bytes.size(), so a later write at that offset lands past the end.
    const auto found = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    EXPECT_NE(found, bytes.end()) << text;
    return static_cast<size_t>(found - bytes.begin());
}

void PutUInt32(test::Bytes& bytes, size_t at, uint32_t value, bool bigEndian)
{
    // For 0x01020304 big-endian writes 01 02 03 04, little-endian 04 03 02 01; bytes must already
    // hold at + 4 bytes.
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// The comment count of the Vorbis comment that follows marker.
void SetCommentCount(test::Bytes& bytes, std::string_view marker, uint32_t count)
{
    // The vendor length field starts right after the marker.
    const size_t vendor = Find(bytes, marker) + marker.size();
    const uint32_t vendorLength = bytes[vendor] | bytes[vendor + 1] << 8 | bytes[vendor + 2] << 16 | uint32_t{bytes[vendor + 3]} << 24;
    // The count follows the 4-byte vendor length and the vendor text itself.
    PutUInt32(bytes, vendor + 4 + vendorLength, count, false);
}

// An "moov" atom holding itself depth times, each one 8 bytes inside the last.
test::Bytes NestedMovie(int depth)
{
    test::Bytes bytes;
    for (int level = 0; level < depth; ++level) {
        const size_t at = bytes.size();
        bytes.resize(at + 8);
        // The outer atom claims 8 * depth bytes and each inner one 8 fewer, so for depth 3 the
        // sizes are 24, 16 and 8 and every atom fits exactly in its holder.
        PutUInt32(bytes, at, static_cast<uint32_t>(8 * (depth - level)), true);
        std::copy_n("moov", 4, bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
    }
    return bytes;
}

// One damage case: the clip to make, how to break its bytes, and the exact cause text the read
// must throw.
struct BrokenCase {
    const char* Name;
    ClipFormat Format;
    const char* FileName;
    TContainer Container;
    std::function<void(test::Bytes&)> Break;
    const char* Cause;
};

TEST(FormatReaderTest, BrokenFilesOfEachFormatGiveTheirCause)
{
    // The largest comment count there is, far past any block's end.
    constexpr uint32_t kMaxCount = 0xFFFFFFFF;
    // The length is given so the string view spans the packet-type byte 3 and "vorbis" of the
    // Vorbis comment header.
    const std::string_view vorbisComment{"\x03vorbis", 7};
    const BrokenCase cases[] = {
        {"flac cut short", ClipFormat::Flac, "a.flac", TContainer::Flac, [](test::Bytes& b) { b.resize(30); },
         "FLAC metadata block runs past the end of the file"},
        {"flac block length past the end", ClipFormat::Flac, "a.flac", TContainer::Flac,
         [](test::Bytes& b) {
             // STREAMINFO's 24-bit length, after "fLaC" and the block type.
             b[5] = b[6] = b[7] = 0xFF;
         },
         "FLAC metadata block runs past the end of the file"},
        {"flac comment count", ClipFormat::Flac, "a.flac", TContainer::Flac,
         [](test::Bytes& b) {
             // The vendor text, by the reference encoder's name.
             const size_t vendor = Find(b, "reference libFLAC") - 4;
             // The vendor length is taken from its two low little-endian bytes.
             const uint32_t length = b[vendor] | b[vendor + 1] << 8;
             // The comment count sits right after the vendor text.
             PutUInt32(b, vendor + 4 + length, kMaxCount, false);
         },
         "Vorbis comment count runs past the end of its block"},
        {"vorbis cut short", ClipFormat::OggVorbis, "a.ogg", TContainer::Ogg, [](test::Bytes& b) { b.resize(100); },
         "Not a readable Ogg Vorbis file"},
        {"vorbis comment count", ClipFormat::OggVorbis, "a.ogg", TContainer::Ogg,
         [&](test::Bytes& b) { SetCommentCount(b, vorbisComment, kMaxCount); },
         "Vorbis comment count runs past the end of its block"},
        {"opus comment count", ClipFormat::Opus, "a.opus", TContainer::Ogg,
         [](test::Bytes& b) { SetCommentCount(b, "OpusTags", kMaxCount); },
         "Vorbis comment count runs past the end of its block"},
        {"opus cut short", ClipFormat::Opus, "a.opus", TContainer::Ogg, [](test::Bytes& b) { b.resize(60); },
         "Not a readable Opus file"},
        {"m4a cut short", ClipFormat::M4aAac, "a.m4a", TContainer::Mp4, [](test::Bytes& b) { b.resize(b.size() - 40); },
         "MP4 atom runs past the end of the file"},
        {"m4a media data length past the end", ClipFormat::M4aAac, "a.m4a", TContainer::Mp4,
         [](test::Bytes& b) { PutUInt32(b, Find(b, "mdat") - 4, kMaxCount - 1, true); },
         "MP4 atom runs past the end of the file"},
        {"m4a atom that holds itself", ClipFormat::M4aAac, "a.m4a", TContainer::Mp4,
         [](test::Bytes& b) {
             // A track whose first atom claims the whole track and more.
             const size_t track = Find(b, "trak") - 4;
             // The 8-byte "trak" header is copied over the header of its first child, so the child
             // claims the whole track's size while starting 8 bytes into it and ends 8 bytes past
             // it.
             std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(track), 8, b.begin() + static_cast<std::ptrdiff_t>(track) + 8);
         },
         "MP4 atom runs past the end of the atom holding it"},
        {"m4a movie nested in itself", ClipFormat::M4aAac, "a.m4a", TContainer::Mp4,
         [](test::Bytes& b) { b = NestedMovie(100000); }, "MP4 atoms are nested too deeply"},
    };
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.Name);
        test::TempDir dir;
        const std::string path = dir / broken.FileName;
        std::string whyNot;
        if (!test::MakeFormatClip(broken.Format, path, {{"ARTIST", "A"}, {"TITLE", "T"}}, whyNot))
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        test::Bytes bytes = test::ReadFile(path);
        // Each case works on the clip's bytes in memory, then writes them back over the clip
        // before reading.
        broken.Break(bytes);
        test::WriteFile(path, bytes);
        try {
            ReadPath(path, broken.Container);
            // Reached only when the read throws nothing.
            ADD_FAILURE() << "read without a failure";
        } catch (const EFormatError& failure) {
            // The cause must match the expected text exactly, not just be any format error.
            EXPECT_STREQ(failure.what(), broken.Cause);
        }
    }
}

// A Vorbis comment block: vendor, count, then each comment with its length.
test::Bytes CommentBlock(const std::vector<std::string>& comments)
{
    // The first four zero bytes are a vendor length of 0, so no vendor text follows; the next four
    // hold the count.
    test::Bytes block(8, 0); // an empty vendor text, then the count
    PutUInt32(block, 4, static_cast<uint32_t>(comments.size()), false);
    for (const std::string& comment : comments) {
        const size_t at = block.size();
        block.resize(at + 4);
        PutUInt32(block, at, static_cast<uint32_t>(comment.size()), false);
        block.insert(block.end(), comment.begin(), comment.end());
    }
    return block;
}

TEST(FormatReaderTest, VorbisCommentNamesInAnyCaseAndTextsAsUtf8)
{
    const test::Bytes block = CommentBlock({"artist=Band", "Title=Song", "no equals sign", "=no name",
                                            "ARTIST=Second", std::string("ALBUM=Caf\xE9", 10)});
    // Per the expected list: names come back upper-cased, an entry without "=" or with an empty
    // name is dropped, repeated names are kept in order, and a byte that is not valid UTF-8
    // becomes U+FFFD.
    const TNamedTexts texts = CheckVorbisComment(block.data(), block.size());
    const TNamedTexts expected{{"ARTIST", "Band"}, {"TITLE", "Song"}, {"ARTIST", "Second"}, {"ALBUM", "Caf\uFFFD"}};
    EXPECT_EQ(texts, expected);
}

}
}
