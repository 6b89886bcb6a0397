/*
 * Tests TID3v1Tag, the fixed 128-byte trailer. The cases cover parsing it from a buffer or from
 * the last bytes of a stream region, the widths SetField cuts text to, and the mark and track
 * bytes that share the comment's last two bytes. They also check the exact bytes WriteToBuffer
 * lays out, and that SaveToFile appends or overwrites a trailer yet leaves the file as it was when
 * the open or write fails. Trailers come from test::Id3v1Trailer and are altered with Patch and
 * the offset constants; Read and Written wrap the buffer calls so each case takes one line.
 */
#include "platform/Errors.h"
#include "tags/ID3Tags.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace sonvira {
namespace {

using test::Bytes;
using test::TempDir;
using test::V1Fields;

// Layout as the write test checks it: "TAG" in bytes 0–2, title 3–32, artist 33–62, album 63–92,
// year 93–96 and the comment from 97. Byte 125 is a zero mark and 126 the track when a track is
// stored, and the genre sits at 127.
constexpr int kTrailer = 128;
constexpr int kTitleOffset = 3;
constexpr int kCommentOffset = 97;
constexpr int kTrackMark = 125;
constexpr int kTrackByte = 126;
constexpr int kGenreByte = 127;

// Puts text bytes into a trailer at offset, zero bytes and all.
void Patch(Bytes& trailer, int offset, std::string_view bytes)
{
    // std::copy checks no bounds, so offset plus the text's length must stay within the trailer.
    std::copy(bytes.begin(), bytes.end(), trailer.begin() + offset);
}

TID3v1Tag Read(const Bytes& trailer)
{
    TID3v1Tag tag;
    // The vector's own size is passed, so a shortened vector reaches the reader's size check.
    tag.ReadFromBuffer(trailer.data(), static_cast<int32_t>(trailer.size()));
    return tag;
}

Bytes Written(TID3v1Tag& tag)
{
    // Exactly 128 bytes, the size WriteToBuffer needs.
    Bytes block(kTrailer);
    tag.WriteToBuffer(block.data(), kTrailer);
    return block;
}

TEST(ID3v1Read, FieldsOfAWholeTrailer)
{
    const TID3v1Tag tag = Read(test::Id3v1Trailer(
        {.Title = "Slow River", .Artist = "The Lanterns", .Album = "Harbour Lights", .Year = "1999",
         .Comment = "fine", .Track = 7, .Genre = 17}));
    EXPECT_TRUE(tag.Exists);
    EXPECT_FALSE(tag.Modified);
    EXPECT_EQ(tag.Title, "Slow River");
    EXPECT_EQ(tag.Artist, "The Lanterns");
    EXPECT_EQ(tag.Album, "Harbour Lights");
    EXPECT_EQ(tag.Year, "1999");
    EXPECT_EQ(tag.Comment, "fine");
    EXPECT_EQ(tag.Track, 7);
    EXPECT_FALSE(tag.NoTrack);
    EXPECT_EQ(tag.Genre, 17);
}

TEST(ID3v1Read, TextFieldsEndAtZeroByteAndLoseTrailingBlanksAndControls)
{
    struct Case {
        const char* name;
        std::string_view titleBytes;
        std::string expected;
    };
    // The first view gets an explicit length so it keeps its zero byte; the reader stops there and
    // drops "def". The tab case shows trailing controls go with trailing blanks while leading
    // blanks stay.
    const Case cases[] = {
        {"zero byte inside", std::string_view("abc\0def   ", 10), "abc"},
        {"thirty spaces", std::string_view("                              "), ""},
        {"leading blanks kept, tab and blanks dropped", "  abc\t   ", "  abc"},
        {"full width without terminator", "123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes trailer = test::Id3v1Trailer({});
        Patch(trailer, kTitleOffset, c.titleBytes);
        EXPECT_EQ(Read(trailer).Title, c.expected);
    }
}

TEST(ID3v1Read, TrackBytes)
{
    struct Case {
        const char* name;
        uint8_t mark;
        uint8_t track;
        bool noTrack;
        int32_t expectedTrack;
        std::string expectedComment;
    };
    const std::string comment30(30, 'c');
    // The comment fills bytes 97–126, and each case overwrites its last two. With mark 'x' both
    // bytes belong to the comment; the track byte 9, a tab, is then trimmed as a trailing control,
    // leaving 28 'c' plus "x".
    const Case cases[] = {
        {"zero then 7: track, comment ends before the mark", 0, 7, false, 7, std::string(28, 'c')},
        {"zero then zero: no track", 0, 0, true, 0, std::string(28, 'c')},
        {"255 in the track byte", 0, 255, false, 255, std::string(28, 'c')},
        {"mark not zero: comment byte, whatever follows", 'x', 9, true, 0, std::string(28, 'c') + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes trailer = test::Id3v1Trailer({.Comment = comment30});
        trailer[kTrackMark] = c.mark;
        trailer[kTrackByte] = c.track;
        const TID3v1Tag tag = Read(trailer);
        EXPECT_EQ(tag.NoTrack, c.noTrack);
        EXPECT_EQ(tag.Track, c.expectedTrack);
        EXPECT_EQ(tag.Comment, c.expectedComment);
    }
}

TEST(ID3v1Read, NoTrailerKeepsEarlierFields)
{
    struct Case {
        const char* name;
        Bytes block;
    };
    // A real trailer except for its marker "tag", and next one a byte short; neither is accepted
    // as a trailer.
    Bytes lowerCase = test::Id3v1Trailer({.Title = "Other", .Track = 9});
    Patch(lowerCase, 0, "tag");
    Bytes short127 = test::Id3v1Trailer({.Title = "Other", .Track = 9});
    short127.pop_back();
    const Case cases[] = {
        {"lower-case marker", lowerCase},
        {"127 bytes", short127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v1Tag tag = Read(test::Id3v1Trailer({.Title = "Kept", .Track = 4, .Genre = 3}));
        // Marks the tag modified, so the checks below show that a failed read still clears
        // Modified and Exists while every field stays as it was.
        tag.SetField(TID3v1Tag::kArtist, "changed");
        tag.ReadFromBuffer(c.block.data(), static_cast<int32_t>(c.block.size()));
        EXPECT_FALSE(tag.Exists);
        EXPECT_FALSE(tag.Modified);
        EXPECT_EQ(tag.Title, "Kept");
        EXPECT_EQ(tag.Artist, "changed");
        EXPECT_EQ(tag.Track, 4);
        EXPECT_FALSE(tag.NoTrack);
        EXPECT_EQ(tag.Genre, 3);
    }
}

TEST(ID3v1Read, FromStreamTakesTheRegionsLastBytes)
{
    const Bytes file = test::Concat({Bytes(50, 'x'), Bytes(300, 0), test::Id3v1Trailer({.Title = "End"})});
    TMemoryStream stream(file);
    stream.Seek(50);
    TID3v1Tag tag;
    // The region is 428 bytes from position 50; the trailer is its last 128 bytes, and the stream
    // is left at the region's end.
    tag.ReadFromStream(stream, static_cast<int32_t>(file.size() - 50));
    EXPECT_TRUE(tag.Exists);
    EXPECT_EQ(tag.Title, "End");
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(file.size()));

    // A region that holds the trailer alone.
    TMemoryStream alone(test::Id3v1Trailer({.Title = "Alone"}));
    tag.ReadFromStream(alone, kTrailer);
    EXPECT_TRUE(tag.Exists);
    EXPECT_EQ(tag.Title, "Alone");
}

TEST(ID3v1Read, FromStreamTooShortRegionReadsNothing)
{
    TMemoryStream stream(test::Id3v1Trailer({.Title = "Never"}));
    TID3v1Tag tag = Read(test::Id3v1Trailer({.Title = "Before"}));
    // A region of 127 bytes cannot hold a trailer: Exists is cleared, but nothing is read and the
    // stream does not move.
    tag.ReadFromStream(stream, kTrailer - 1);
    EXPECT_FALSE(tag.Exists);
    EXPECT_EQ(tag.Title, "Before");
    EXPECT_EQ(stream.Position(), 0);
}

TEST(ID3v1Read, FromStreamThatEndsEarlyRaisesAndKeepsTheTag)
{
    TMemoryStream stream(test::Id3v1Trailer({.Title = "Cut"}));
    TID3v1Tag tag = Read(test::Id3v1Trailer({.Title = "Before"}));
    // The region claims 20 more bytes than the stream holds.
    EXPECT_THROW(tag.ReadFromStream(stream, kTrailer + 20), EReadError);
    // Unlike the too-short region above, a read that fails midway leaves Exists and the fields
    // from the earlier read.
    EXPECT_TRUE(tag.Exists);
    EXPECT_EQ(tag.Title, "Before");
}

TEST(ID3v1SetField, CutsToTheFieldsWidth)
{
    const std::string longText(35, 'x');
    struct Case {
        const char* name;
        std::function<void(TID3v1Tag&)> prepare;
        int kind;
        // A pointer to member lets one loop check whichever string the kind selects.
        std::string TID3v1Tag::*field;
        size_t width;
    };
    // The comment width is 28 while a track is stored and 30 once NoTrack is set. A new tag has
    // track 0 with NoTrack clear, which counts as stored, so SetTrack(0) changes nothing, while
    // SetTrack(5) then SetTrack(0) sets NoTrack. Width 30 in the last case shows the read left
    // NoTrack set.
    const Case cases[] = {
        {"title", [](TID3v1Tag&) {}, TID3v1Tag::kTitle, &TID3v1Tag::Title, 30},
        {"artist", [](TID3v1Tag&) {}, TID3v1Tag::kArtist, &TID3v1Tag::Artist, 30},
        {"album", [](TID3v1Tag&) {}, TID3v1Tag::kAlbum, &TID3v1Tag::Album, 30},
        {"year", [](TID3v1Tag&) {}, TID3v1Tag::kYear, &TID3v1Tag::Year, 4},
        {"comment on a new tag (track 0 counts as stored)", [](TID3v1Tag&) {}, TID3v1Tag::kComment,
         &TID3v1Tag::Comment, 28},
        {"comment after SetTrack 0 on a new tag", [](TID3v1Tag& t) { t.SetTrack(0); }, TID3v1Tag::kComment,
         &TID3v1Tag::Comment, 28},
        {"comment after SetTrack 5 then 0", [](TID3v1Tag& t) { t.SetTrack(5); t.SetTrack(0); },
         TID3v1Tag::kComment, &TID3v1Tag::Comment, 30},
        {"comment on a read tag without track", [](TID3v1Tag& t) { t = Read(test::Id3v1Trailer({})); },
         TID3v1Tag::kComment, &TID3v1Tag::Comment, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v1Tag tag;
        c.prepare(tag);
        tag.SetField(c.kind, longText);
        EXPECT_EQ(tag.*c.field, std::string(c.width, 'x'));
        EXPECT_TRUE(tag.Modified);
    }
}

TEST(ID3v1SetField, UnchangedValueOrUnknownKindChangesNothing)
{
    const TID3v1Tag before = Read(test::Id3v1Trailer(
        {.Title = std::string(30, 't'), .Artist = "A", .Album = "B", .Year = "2001", .Comment = "C"}));
    struct Case {
        const char* name;
        int kind;
        std::string text;
    };
    // 31 't' cut to 30 equals the stored title, so nothing changes; kinds 0, 6 and -1 are outside
    // the known kinds and are ignored.
    const Case cases[] = {
        {"same title after the cut", TID3v1Tag::kTitle, std::string(31, 't')},
        {"same year", TID3v1Tag::kYear, "2001"},
        {"kind 0", 0, "X"},
        {"kind 6", 6, "X"},
        {"negative kind", -1, "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so each case starts from the same fields.
        TID3v1Tag tag = before;
        tag.SetField(c.kind, c.text);
        EXPECT_FALSE(tag.Modified);
        EXPECT_EQ(tag.Title, before.Title);
        EXPECT_EQ(tag.Artist, before.Artist);
        EXPECT_EQ(tag.Album, before.Album);
        EXPECT_EQ(tag.Year, before.Year);
        EXPECT_EQ(tag.Comment, before.Comment);
    }
}

TEST(ID3v1SetTrack, ZeroMeansNoTrackAndSameValueChangesNothing)
{
    TID3v1Tag tag;
    // Zero equals the new tag's track, so this call changes nothing: NoTrack and Modified stay
    // false.
    tag.SetTrack(0);
    EXPECT_FALSE(tag.Modified);
    EXPECT_FALSE(tag.NoTrack);
    tag.SetTrack(5);
    EXPECT_TRUE(tag.Modified);
    EXPECT_FALSE(tag.NoTrack);
    EXPECT_EQ(tag.Track, 5);
    // Zero after a real track means no track.
    tag.SetTrack(0);
    EXPECT_TRUE(tag.NoTrack);
    EXPECT_EQ(tag.Track, 0);
}

TEST(ID3v1Write, TrailerLayout)
{
    TID3v1Tag tag;
    tag.SetField(TID3v1Tag::kTitle, "abc");
    tag.SetField(TID3v1Tag::kYear, "99");
    tag.SetTrack(12);
    // 300 − 256 = 44 lands in the genre byte.
    tag.Genre = 300; // the low 8 bits are written
    const Bytes block = Written(tag);
    // Writing clears Modified.
    EXPECT_FALSE(tag.Modified);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 3), test::Text("TAG"));
    // Text fields are padded with spaces, not zero bytes: "abc" plus 27 spaces.
    EXPECT_EQ(Bytes(block.begin() + kTitleOffset, block.begin() + kTitleOffset + 30),
              test::Concat({test::Text("abc"), Bytes(27, ' ')}));
    EXPECT_EQ(Bytes(block.begin() + 33, block.begin() + 93), Bytes(60, ' ')); // artist, album
    EXPECT_EQ(Bytes(block.begin() + 93, block.begin() + 97), test::Text("99  "));
    // Only 28 comment bytes, since a track is stored.
    EXPECT_EQ(Bytes(block.begin() + kCommentOffset, block.begin() + kTrackMark), Bytes(28, ' '));
    EXPECT_EQ(block[kTrackMark], 0);
    EXPECT_EQ(block[kTrackByte], 12);
    EXPECT_EQ(block[kGenreByte], 44);
}

TEST(ID3v1Write, TrackBytes)
{
    struct Case {
        const char* name;
        std::function<void(TID3v1Tag&)> set;
        uint8_t mark;
        uint8_t track;
        std::string commentStart; // the first 28 bytes; empty: not checked
        bool readsBackNoTrack;
    };
    const std::string comment30 = "abcdefghijklmnopqrstuvwxyz1234";
    // SetTrack(256) keeps low byte 0, and a zero mark before a zero track reads back as no track.
    // SetTrack(9) then SetTrack(0) sets NoTrack, so the comment keeps all 30 characters, and a
    // later SetTrack(3) makes the writer keep only its first 28. With no track, the comment's "3"
    // and "4" fill bytes 125 and 126, and the nonzero mark reads back as no track.
    const Case cases[] = {
        {"300 keeps its low 8 bits", [](TID3v1Tag& t) { t.SetTrack(300); }, 0, 44, "", false},
        {"256 reads back as no track", [](TID3v1Tag& t) { t.SetTrack(256); }, 0, 0, "", true},
        {"30-char comment, then track 3, loses its last two",
         [&](TID3v1Tag& t) {
             t.SetTrack(9);
             t.SetTrack(0);
             t.SetField(TID3v1Tag::kComment, comment30);
             t.SetTrack(3);
         },
         0, 3, comment30.substr(0, 28), false},
        {"no track: comment fills all 30",
         [&](TID3v1Tag& t) {
             t.SetTrack(9);
             t.SetTrack(0);
             t.SetField(TID3v1Tag::kComment, comment30);
         },
         '3', '4', comment30.substr(0, 28), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v1Tag tag;
        c.set(tag);
        const Bytes block = Written(tag);
        EXPECT_EQ(block[kTrackMark], c.mark);
        EXPECT_EQ(block[kTrackByte], c.track);
        // An empty commentStart skips the comment comparison.
        if (!c.commentStart.empty()) {
            EXPECT_EQ(std::string(block.begin() + kCommentOffset, block.begin() + kTrackMark), c.commentStart);
        }
        EXPECT_EQ(Read(block).NoTrack, c.readsBackNoTrack);
    }
}

TEST(ID3v1Write, ReadsBackWhatWasSet)
{
    TID3v1Tag tag;
    // Leading blanks survive the round trip; the reader trims only trailing ones.
    tag.SetField(TID3v1Tag::kTitle, "  Slow River");
    tag.SetField(TID3v1Tag::kArtist, "The Lanterns");
    tag.SetField(TID3v1Tag::kAlbum, "Harbour Lights");
    tag.SetField(TID3v1Tag::kYear, "1999");
    tag.SetField(TID3v1Tag::kComment, "OLD:slow.mp3");
    tag.SetTrack(7);
    tag.Genre = 17;
    const TID3v1Tag back = Read(Written(tag));
    EXPECT_TRUE(back.Exists);
    EXPECT_EQ(back.Title, tag.Title);
    EXPECT_EQ(back.Artist, tag.Artist);
    EXPECT_EQ(back.Album, tag.Album);
    EXPECT_EQ(back.Year, tag.Year);
    EXPECT_EQ(back.Comment, tag.Comment);
    EXPECT_EQ(back.Track, 7);
    EXPECT_EQ(back.Genre, 17);
}

TEST(ID3v1Write, WritesExactly128BytesAndRefusesASmallerBlock)
{
    TID3v1Tag tag;
    tag.SetField(TID3v1Tag::kTitle, "x");
    // Two 0xAA bytes past 128 show the writer stops at exactly 128.
    Bytes block(kTrailer + 2, 0xAA);
    tag.WriteToBuffer(block.data(), static_cast<int32_t>(block.size()));
    EXPECT_EQ(block[kTrailer], 0xAA);
    EXPECT_EQ(block[kTrailer + 1], 0xAA);

    // A new title sets Modified again after the write above cleared it.
    tag.SetField(TID3v1Tag::kTitle, "y");
    Bytes small(kTrailer - 1, 0xAA);
    try {
        tag.WriteToBuffer(small.data(), static_cast<int32_t>(small.size()));
        FAIL() << "a 127-byte block was accepted";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "TID3v1Tag.Save: Buffer too small");
    }
    // The refused block stays untouched and Modified stays set, so a refused write changes
    // nothing.
    EXPECT_EQ(small, Bytes(kTrailer - 1, 0xAA));
    EXPECT_TRUE(tag.Modified);
}

TEST(ID3v1Save, AppendsOrOverwrites)
{
    struct Case {
        const char* name;
        Bytes content;
        size_t expectedSize;
    };
    // A trailer is appended (size + 128) unless "TAG" stands at size − 128, in which case that
    // spot is overwritten in place. So 127 bytes grows to 255, but 100 + 3 + 125 = 228 bytes with
    // "TAG" stays 228 even though only the marker looks like a trailer, while the same bytes with
    // "tag" grow to 356.
    const Case cases[] = {
        {"100 bytes: appended", Bytes(100, 'a'), 228},
        {"1000 bytes without trailer: appended", Bytes(1000, 'a'), 1128},
        {"127 bytes: appended", Bytes(127, 'a'), 255},
        {"trailer at the end: overwritten",
         test::Concat({Bytes(872, 'a'), test::Id3v1Trailer({.Title = "Old", .Comment = "old comment"})}), 1000},
        {"the trailer alone: overwritten", test::Id3v1Trailer({.Title = "Old"}), 128},
        {"only a marker at size-128: overwritten", test::Concat({Bytes(100, 'a'), test::Text("TAG"), Bytes(125, 'z')}),
         228},
        {"lower-case marker: appended", test::Concat({Bytes(100, 'a'), test::Text("tag"), Bytes(125, 'z')}), 356},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "song.mp3";
        test::WriteFile(path, c.content);
        TID3v1Tag tag;
        tag.SetField(TID3v1Tag::kTitle, "New");
        tag.SetTrack(2);
        tag.SaveToFile(path);
        EXPECT_FALSE(tag.Modified);

        const Bytes after = test::ReadFile(path);
        ASSERT_EQ(after.size(), c.expectedSize);
        const auto trailerStart = after.end() - kTrailer;
        // The file's last 128 bytes equal what WriteToBuffer gives for the same tag.
        EXPECT_EQ(Bytes(trailerStart, after.end()), Written(tag));
        // Everything before the trailer is the old content's prefix.
        EXPECT_TRUE(std::equal(after.begin(), trailerStart, c.content.begin())) << "bytes before the trailer";
    }
}

TEST(ID3v1Save, OpenFailuresNameTheFullPathAndLeaveTheFile)
{
    TempDir dir;
    // The directory "sub" does not exist; the expected message shows the path with "sub/.."
    // removed.
    const std::string missing = dir / "sub/../missing.mp3";
    TID3v1Tag tag;
    try {
        tag.SaveToFile(missing);
        FAIL() << "a missing file was opened";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file \"" + dir / "missing.mp3" + "\". No such file or directory");
    }

    const std::string readOnly = dir / "ro.mp3";
    const Bytes content(300, 'r');
    test::WriteFile(readOnly, content);
    // Mode 0444, so opening for writing fails with Permission denied.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    try {
        tag.SaveToFile(readOnly);
        FAIL() << "a read-only file was written";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + readOnly + "\". Permission denied");
    }
    // A failed open leaves the bytes as they were.
    EXPECT_EQ(test::ReadFile(readOnly), content);
}

// On a full file system the appended trailer cannot be written whole; the
// file must keep its exact old bytes, not a partial trailer.
TEST(ID3v1Save, FullDiskLeavesTheFileAsItWas)
{
    struct Case {
        const char* name;
        size_t size;
    };
    // tmpfs hands out whole pages: a file that ends on a page boundary needs a
    // new page for any byte; one that ends 64 bytes short takes 64 bytes of
    // the trailer and then fails.
    const Case cases[] = {
        {"no byte fits", 4096},
        {"half the trailer fits", 4096 - 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whyNot;
        // A 64 KiB tmpfs; when it cannot be mounted, the reason comes back in whyNot and the case
        // is skipped.
        const auto mount = test::ScopedMount::MountTmpfs(64 * 1024, whyNot);
        if (!mount)
            GTEST_SKIP() << whyNot;
        const std::string path = *mount / "song.mp3";
        const Bytes content(c.size, 'm');
        test::WriteFile(path, content);
        // Takes up the remaining space with a file named filler, so the trailer cannot fit.
        mount->Fill("filler");

        TID3v1Tag tag;
        tag.SetField(TID3v1Tag::kTitle, "Stamped");
        try {
            tag.SaveToFile(path);
            FAIL() << "the trailer was written to a full file system";
        } catch (const EWriteError& error) {
            EXPECT_EQ(error.what(), "Cannot write file \"" + path + "\". No space left on device");
        }
        const Bytes after = test::ReadFile(path);
        // Size and bytes are both compared, so neither a leftover partial trailer nor a changed
        // byte passes.
        EXPECT_EQ(after.size(), content.size());
        EXPECT_TRUE(after == content) << "the old bytes changed";
    }
}

} // namespace
} // namespace sonvira
