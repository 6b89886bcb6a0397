/*
 * Tests reading ID3v2 tags. The cases cover TID3V2Header parsing and validation, TID3v2Tag reading
 * a tag from a stream region by its header, and the frame walk in ReadFrames across versions 2, 3
 * and 4, with their size forms, unsynchronisation and extended headers. They also cover the frame
 * classes TTextFrame, TCommFrame and TUnknownFrame with their byte-exact bodies and write-back,
 * and TID3FrameList ownership. A replaced global operator new records the largest allocation, so
 * one test can bound the memory a read takes when the header claims far more than the stream
 * holds. ReadWhole feeds a whole file through ReadFromStream, while Parse hands a frame block
 * straight to ReadFrames with no header.
 */
#include "platform/Errors.h"
#include "tags/ID3Tags.h"
#include "tests/support/Mp3Bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>

// Records the largest single allocation of this test program, so that a test
// can show that a size read from a file was not trusted before allocating.
namespace {
// Only ever grows; a test sets it to zero before the read it measures.
size_t gLargestAllocation = 0;
} // namespace

// g++ at -O2 takes the free() below for a mismatch with the replaced new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Replaces operator new for the whole test program, gtest included. A zero size becomes 1 because
// malloc(0) may return null, which would look like a failure.
void* operator new(std::size_t size)
{
    gLargestAllocation = std::max(gLargestAllocation, size);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
// Both delete forms free what the malloc above returned, so both must be replaced to match it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace sonvira {
namespace {

using test::Bytes;
using test::Concat;
using test::Id3v2Frame;
using test::Id3v2Tag;
using test::Id3v2TextFrame;
using test::Text;
using namespace std::string_literals;

// The 10 header bytes with the size bytes as given.
Bytes HeaderBytes(uint8_t version, uint8_t revision, uint8_t flags, std::array<uint8_t, 4> size)
{
    // The size bytes go in unchecked, so a test can write ones with bit 7 set.
    return Concat({Text("ID3"), Bytes{version, revision, flags}, Bytes(size.begin(), size.end())});
}

// Reads a tag from bytes that make up the whole file.
void ReadWhole(TID3v2Tag& tag, const Bytes& file)
{
    TMemoryStream stream(file);
    // The region is the whole file, read from position 0.
    tag.ReadFromStream(stream, static_cast<int32_t>(file.size()));
}

void Parse(TID3v2Tag& tag, const Bytes& block)
{
    tag.ReadFrames(block.data(), static_cast<int32_t>(block.size()));
}

template <typename Frame>
const Frame* As(const TID3v2Tag& tag, int index)
{
    // dynamic_cast gives null when the frame is of another class; Items throws out_of_range for a
    // bad index.
    return dynamic_cast<const Frame*>(&tag.Frames.Items(index));
}

TEST(ID3v2Header, ReadsAndValidates)
{
    struct Case {
        const char* name;
        Bytes bytes;
        bool valid;
        int32_t size;
        uint8_t version;
        uint8_t revision;
        uint8_t flags;
    };
    // Sizes are syncsafe: 0,0,2,1 is 2 × 128 + 1 = 257, and four 0x7F bytes give 2^28 − 1 =
    // 268435455. A size byte 0x80 still yields 0x80 << 7 = 16384 but makes the header invalid, as
    // do version or revision 255, while 254 passes. Every field is stored even when the header is
    // invalid.
    const Case cases[] = {
        {"size 0,0,2,1", HeaderBytes(3, 0, 0, {0, 0, 2, 1}), true, 257, 3, 0, 0},
        {"largest size", HeaderBytes(4, 1, 0xC0, {0x7F, 0x7F, 0x7F, 0x7F}), true, 268435455, 4, 1, 0xC0},
        {"size byte 128", HeaderBytes(3, 0, 0, {0, 0, 0x80, 0}), false, 16384, 3, 0, 0},
        {"version 255", HeaderBytes(255, 0, 0, {0, 0, 0, 1}), false, 1, 255, 0, 0},
        {"revision 255", HeaderBytes(3, 255, 0, {0, 0, 0, 1}), false, 1, 3, 255, 0},
        {"version 254, revision 254", HeaderBytes(254, 254, 0, {0, 0, 0, 1}), true, 1, 254, 254, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3V2Header header;
        header.ReadFromBuffer(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(header.Valid, c.valid);
        EXPECT_EQ(header.Size, c.size);
        EXPECT_EQ(header.MajorVersion, c.version);
        EXPECT_EQ(header.Revision, c.revision);
        EXPECT_EQ(header.Flags, c.flags);
    }
}

TEST(ID3v2Header, WrongMarkerOrShortBlockKeepsTheOtherFields)
{
    const Bytes good = HeaderBytes(4, 2, 1, {0, 0, 2, 1});
    struct Case {
        const char* name;
        Bytes bytes;
        bool valid;
    };
    Bytes lowerCase = good;
    lowerCase[0] = 'i';
    Bytes zeroInMarker = good;
    zeroInMarker[2] = 0;
    const Case cases[] = {
        {"lower-case marker", lowerCase, false},
        {"zero in the marker", zeroInMarker, false},
        {"9 bytes: nothing read", Bytes(good.begin(), good.end() - 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3V2Header header;
        // The good header is read first, so the checks show which fields the bad read overwrote.
        header.ReadFromBuffer(good.data(), static_cast<int32_t>(good.size()));
        header.ReadFromBuffer(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(header.Valid, c.valid);
        EXPECT_EQ(header.Size, 257);
        EXPECT_EQ(header.MajorVersion, 4);
        EXPECT_EQ(header.Revision, 2);
        EXPECT_EQ(header.Flags, 1);
    }
    TID3V2Header header;
    header.ReadFromBuffer(good.data(), static_cast<int32_t>(good.size()));
    // Clear resets to an empty version 3.0 header, not to zeros throughout.
    header.Clear();
    EXPECT_FALSE(header.Valid);
    EXPECT_EQ(header.Size, 0);
    EXPECT_EQ(header.MajorVersion, 3);
    EXPECT_EQ(header.Revision, 0);
    EXPECT_EQ(header.Flags, 0);
}

TEST(ID3v2Tag, ReadFromStreamByHeader)
{
    const Bytes title = Id3v2TextFrame("TIT2", "Slow River");
    const Bytes frames = Concat({title, Id3v2TextFrame("TPE1", "The Lanterns")});
    // The tag with 20 bytes of padding, followed by 500 bytes of other data.
    const auto withVersion = [&](uint8_t version) { return Concat({Id3v2Tag({frames}, 20, version), Bytes(500, 1)}); };
    struct Case {
        const char* name;
        Bytes file;
        bool exists;
        int32_t totalSize;
        int frames;
    };
    // TotalSize counts header, frames and padding.
    const int32_t tagSize = static_cast<int32_t>(frames.size()) + 20 + 10;
    // A header with padding and no frames does not make the tag exist, and TotalSize is then 0.
    // Size bytes 0,0,8,0 claim 1024 bytes, more than the file holds, so that tag is not read.
    const Case cases[] = {
        {"version 3", withVersion(3), true, tagSize, 2},
        {"version 4: same frame layout", withVersion(4), true, tagSize, 2},
        {"version 5: refused", withVersion(5), false, 0, 0},
        {"size byte of 128: invalid",
         Concat({HeaderBytes(3, 0, 0, {0, 0, 0x80, 0}), frames, Bytes(16384, 0)}), false, 0, 0},
        {"padding only", Id3v2Tag({}, 100), false, 0, 0},
        {"no header", Concat({Text("XYZ"), Bytes(100, 0)}), false, 0, 0},
        {"tag larger than the file", Concat({HeaderBytes(3, 0, 0, {0, 0, 8, 0}), frames}), false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v2Tag tag;
        ReadWhole(tag, c.file);
        EXPECT_EQ(tag.Exists, c.exists);
        EXPECT_EQ(tag.TotalSize(), c.totalSize);
        EXPECT_EQ(tag.Frames.Count(), c.frames);
    }
}

TEST(ID3v2Tag, HeaderAloneIsRead)
{
    TID3v2Tag tag;
    ReadWhole(tag, Id3v2Tag({}, 0, 4));
    // The header is kept even though no frame made the tag exist.
    EXPECT_TRUE(tag.Header.Valid);
    EXPECT_EQ(tag.Header.MajorVersion, 4);
    EXPECT_FALSE(tag.Exists);
}

// What a tag gives for the frames the merge reads.
struct Found {
    // Empty where the tag has no such frame, which is what GetFrameText gives.
    std::string Title;
    std::string Artist;
    std::string Album;
};

TEST(ID3v2Tag, ReadsEachVersionsLayoutAndTransportForms)
{
    using test::Id3v22Frame;
    using test::Id3v24Frame;
    using test::Id3v2Header;
    using test::Unsynchronise;
    // 437 bytes with the encoding byte: 7 bits per byte read it as 309.
    const std::string longTitle(436, 'L');
    // Frames with syncsafe sizes, each text starting with encoding byte 0.
    const Bytes v24Frames = Concat({Id3v24Frame("TIT2", Concat({Bytes{0}, Text(longTitle)})),
                                    Id3v24Frame("TPE1", Text("\0Artist"s)), Id3v24Frame("TALB", Text("\0Album"s))});
    // The same frames with plain sizes, as some writers store them in version 4.
    const Bytes plainFrames = Concat({Id3v2TextFrame("TIT2", longTitle), Id3v2TextFrame("TPE1", "Artist"),
                                      Id3v2TextFrame("TALB", "Album")});
    // 400 bytes follow every tag, so TotalSize must come out as the file size minus 400.
    const auto tag = [](uint8_t version, uint8_t flags, const Bytes& body) {
        return Concat({Id3v2Header(version, flags, body.size()), body, Bytes(400, 0)});
    };
    // Bytes with FF in them, as a title in UTF-16 or Windows-1252 may hold.
    const Bytes syncTitle = Id3v2TextFrame("TIT2", "A\xFF\xE0\xFF");
    // Version 2 frames with 3-letter identifiers and a 300-byte PIC among them; GetFrameText still
    // finds them by TIT2, TPE1 and TALB.
    const Bytes v22Frames =
        Concat({Id3v22Frame("TT2", Text("\0Old Title"s)), Id3v22Frame("TYE", Text("\0" "1999"s)),
                Id3v22Frame("TP1", Text("\0Old Artist"s)), Id3v22Frame("PIC", Bytes(300, 7)),
                Id3v22Frame("TAL", Text("\0Old Album"s))});
    struct Case {
        const char* Name;
        Bytes File;
        Found Expected;
    };
    // Version 4 frames are walked with 7-bit sizes unless only plain sizes get through cleanly.
    // When neither walk gets through, the 7-bit reading is used: the title's plain 437 read as 309
    // leaves 308 'L' after the encoding byte, and artist and album are not found. Version 3 sizes
    // are read plain.
    const Case cases[] = {
        {"version 4: 7-bit sizes", tag(4, 0, v24Frames), {longTitle, "Artist", "Album"}},
        // Its last frame's identifier holds the first and last letters and digits.
        {"version 4: plain sizes when only they walk",
         tag(4, 0, Concat({plainFrames, Id3v2Frame("Z0A9", Bytes{1}), Bytes(50, 0)})), {longTitle, "Artist", "Album"}},
        {"version 4: plain sizes of a text filled up with zero bytes",
         tag(4, 0, Concat({Id3v2Frame("TIT2", Concat({Bytes{0}, Text("Title"), Bytes(378, 0)})),
                           Id3v2TextFrame("TPE1", "Artist")})),
         {"Title" + std::string(378, '\0'), "Artist", ""}},
        {"version 4: 7-bit sizes, then a malformed identifier",
         tag(4, 0, Concat({v24Frames, Id3v24Frame("tit3", Text("\0x"s))})), {longTitle, "Artist", "Album"}},
        // Neither reading walks past the malformed identifier: 7 bits, which
        // read the plain 437 as 309.
        {"version 4: plain sizes, then a malformed identifier",
         tag(4, 0, Concat({plainFrames, Id3v2Frame("tit3", Text("x"))})), {std::string(308, 'L'), "", ""}},
        {"version 4: plain sizes, then a frame header cut short", tag(4, 0, Concat({plainFrames, Text("TPE")})),
         {std::string(308, 'L'), "", ""}},
        {"version 3: sizes stay plain", tag(3, 0, plainFrames), {longTitle, "Artist", "Album"}},
        // Read plain, the size 128 of the one frame leads into the padding too.
        {"version 4: 7-bit sizes when both readings walk",
         tag(4, 0, Concat({Id3v24Frame("TIT2", Concat({Bytes{0}, Text(std::string(127, 'S'))})), Bytes(300, 0)})),
         {std::string(127, 'S'), "", ""}},
        {"version 2: 3-letter frames under their later names", tag(2, 0, v22Frames),
         {"Old Title", "Old Artist", "Old Album"}},
        {"version 3 unsynchronised", tag(3, 0x80, Unsynchronise(Concat({syncTitle, Id3v2TextFrame("TPE1", "B")}))),
         {"A\xFF\xE0\xFF", "B", ""}},
        {"version 2: the compression flag skips nothing", tag(2, 0x40, v22Frames),
         {"Old Title", "Old Artist", "Old Album"}},
        {"version 2 unsynchronised", tag(2, 0x80, Unsynchronise(Id3v22Frame("TT2", Text("\0\xFF\x00\xFF"s)))),
         {"\xFF\x00\xFF"s, "", ""}},
        {"version 4 frame unsynchronised with a data length",
         tag(4, 0, Concat({Id3v24Frame("TIT2", Concat({Bytes{0, 0, 0, 4}, Unsynchronise(Text("\0" "A\xFF\xE0"s))}),
                                       {0, 0x03}),
                           Id3v24Frame("TPE1", Text("\0\xFF\x00"s))})),
         {"A\xFF\xE0", "\xFF\x00"s, ""}},
        {"version 4 tag flag: every frame unsynchronised",
         tag(4, 0x80, Id3v24Frame("TIT2", Unsynchronise(Text("\0" "A\xFF\x00"s)))), {"A\xFF\x00"s, "", ""}},
        {"version 3 extended header", tag(3, 0x40, Concat({Bytes{0, 0, 0, 6}, Bytes(6, 0), plainFrames})),
         {longTitle, "Artist", "Album"}},
        {"version 4 extended header", tag(4, 0x40, Concat({Bytes{0, 0, 0, 6, 1, 0}, v24Frames})),
         {longTitle, "Artist", "Album"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TID3v2Tag tag;
        ReadWhole(tag, c.File);
        EXPECT_TRUE(tag.Exists);
        // TotalSize excludes the 400 bytes after the tag.
        EXPECT_EQ(tag.TotalSize(), static_cast<int32_t>(c.File.size()) - 400);
        EXPECT_EQ(tag.GetFrameText("TIT2"), c.Expected.Title);
        EXPECT_EQ(tag.GetFrameText("TPE1"), c.Expected.Artist);
        EXPECT_EQ(tag.GetFrameText("TALB"), c.Expected.Album);
    }
}

TEST(ID3v2Tag, MalformedLayoutsEndTheWalkHarmlessly)
{
    using test::Id3v22Frame;
    using test::Id3v24Frame;
    using test::Id3v2Header;
    // Unlike the helper above, nothing follows the tag here.
    const auto tag = [](uint8_t version, uint8_t flags, const Bytes& body) {
        return Concat({Id3v2Header(version, flags, body.size()), body});
    };
    Bytes highBit = Id3v24Frame("TIT2", Text("\0Title"s));
    // Byte 7, the last size byte of the frame header, gets bit 7 set, so the size is no 7-bit
    // number. The case expects one frame and no title text, so the walk never reaches TPE1.
    highBit[7] |= 0x80;
    Bytes v22PastTheEnd = Id3v22Frame("TT2", Text("\0Cut"s));
    // In a version 2 frame header, bytes 3–5 hold the size; 0x40 in byte 5 makes it 64, past the
    // tag's end.
    v22PastTheEnd[5] = 0x40;
    struct Case {
        const char* Name;
        Bytes File;
        int Frames;
        std::string Title;
    };
    // A frame that runs past the end still counts, but it has no text. An extended header larger
    // than the tag, or one whose size is cut short, leaves no frames. Unsynchronisation ending on
    // FF keeps that last byte.
    const Case cases[] = {
        {"7-bit size byte with bit 7 set", tag(4, 0, Concat({highBit, Id3v24Frame("TPE1", Text("\0A"s))})), 1, ""},
        {"version 2 frame running past the tag", tag(2, 0, Concat({Id3v22Frame("TP1", Text("\0A"s)), v22PastTheEnd})),
         2, ""},
        {"version 2 header cut short", tag(2, 0, Concat({Id3v22Frame("TT2", Text("\0T"s)), Text("TP")})), 1, "T"},
        {"unsynchronisation ending on FF", tag(3, 0x80, Id3v2TextFrame("TIT2", "A\xFF")), 1, "A\xFF"},
        {"extended header larger than the tag", tag(3, 0x40, Concat({Bytes{0, 0, 1, 0}, Id3v2TextFrame("TIT2", "T")})),
         0, ""},
        {"version 4 extended header larger than the tag",
         tag(4, 0x40, Concat({Bytes{0x7F, 0x7F, 0x7F, 0x7F}, Id3v24Frame("TIT2", Text("\0T"s))})), 0, ""},
        {"extended header size cut short", tag(3, 0x40, Bytes{0, 0}), 0, ""},
        {"version 4 frame: data length larger than its body",
         tag(4, 0, Id3v24Frame("TIT2", Bytes{0, 0}, {0, 0x03})), 1, "\0"s},
        {"version 4 frame: data length alone", tag(4, 0, Id3v24Frame("TIT2", Bytes{0, 0, 0, 1}, {0, 0x01})), 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TID3v2Tag tag;
        ReadWhole(tag, c.File);
        EXPECT_EQ(tag.Frames.Count(), c.Frames);
        // Exists holds exactly when at least one frame was read.
        EXPECT_EQ(tag.Exists, c.Frames > 0);
        EXPECT_EQ(tag.GetFrameText("TIT2"), c.Title);
    }
}

TEST(ID3v2Tag, LayoutWalkStaysWithinTheBody)
{
    // Plain sizes in version 4; the last frame is empty and ends the body
    // exactly, and the bytes after the body are no part of it.
    const std::string title(436, 'L');
    const Bytes frames = Concat({Id3v2TextFrame("TIT2", title), Id3v2Frame("TPE1", Bytes{})});
    const Bytes memory = Concat({frames, Text("TALB")});
    TID3v2Tag tag;
    // ReadFrames sees no header, so the version it walks by is set by hand.
    tag.Header.MajorVersion = 4;
    // The length stops before the four TALB bytes that follow in memory; a count of two frames
    // means the walk did not take them for a header.
    tag.ReadFrames(memory.data(), static_cast<int32_t>(frames.size()));
    EXPECT_EQ(tag.Frames.Count(), 2);
    EXPECT_EQ(tag.GetFrameText("TIT2"), title);
}

TEST(ID3v2Tag, HostileSizeOnASmallStreamAllocatesNothingLarge)
{
    // 0x7F7F7F7F: a 256 MB tag in a 1 KB file.
    const Bytes file = Concat({HeaderBytes(3, 0, 0, {0x7F, 0x7F, 0x7F, 0x7F}), Id3v2TextFrame("TIT2", "x"),
                               Bytes(1000, 0)});
    // 1 MiB, far below the 256 MB the header claims.
    constexpr size_t kLarge = 1 << 20;
    {
        // Reset, so only this read's allocations count.
        gLargestAllocation = 0;
        TID3v2Tag tag;
        ReadWhole(tag, file);
        // The claimed size exceeds the stream, so the tag is rejected rather than read.
        EXPECT_FALSE(tag.Exists);
        EXPECT_EQ(tag.TotalSize(), 0);
        EXPECT_LT(gLargestAllocation, kLarge);
    }
    {
        // A caller that claims a larger region than the stream holds gets the
        // read error, still without the allocation.
        gLargestAllocation = 0;
        TID3v2Tag tag;
        TMemoryStream stream(file);
        // A region of INT32_MAX bytes in a stream of about 1 KB raises the read error.
        EXPECT_THROW(tag.ReadFromStream(stream, INT32_MAX), EReadError);
        EXPECT_EQ(tag.Frames.Count(), 0);
        EXPECT_LT(gLargestAllocation, kLarge);
    }
}

TEST(ID3v2Tag, StreamEndingInsideTheBodyRaisesAndAddsNothing)
{
    // The tag claims 100 bytes; the file holds the header and 95 or 90 of
    // them, so the region (105 or 100 bytes) passes the size test and the
    // read fails.
    for (const size_t padding : {83u, 78u}) {
        const Bytes file =
            Concat({HeaderBytes(3, 0, 0, {0, 0, 0, 100}), Id3v2TextFrame("TIT2", "x"), Bytes(padding, 0)});
        SCOPED_TRACE(file.size());
        TID3v2Tag tag;
        try {
            ReadWhole(tag, file);
            ADD_FAILURE() << "a cut tag was read";
        } catch (const EReadError& error) {
            EXPECT_STREQ(error.what(), "Stream read error");
        }
        // A failed read adds no frame and leaves Exists false.
        EXPECT_FALSE(tag.Exists);
        EXPECT_EQ(tag.Frames.Count(), 0);
    }
}

TEST(ID3v2Frames, FrameClassesAndTexts)
{
    TID3v2Tag tag;
    // Eight frames in order; indexes 0 and 7 are both TIT2.
    Parse(tag, Concat({
                   Id3v2TextFrame("TIT2", "First"),
                   Id3v2TextFrame("TRCK", "7/12"),
                   Id3v2TextFrame("TALB", "Harbour Lights"),
                   Id3v2Frame("TXXX", Concat({Bytes{0}, Text("key"), Bytes{0}, Text("value")})),
                   Id3v2Frame("COMM", Concat({Bytes{0}, Text("eng"), Bytes{0}, Text("note")})),
                   Id3v2TextFrame("tit2", "lower case"),
                   Id3v2Frame("APIC", Bytes(256, 7)),
                   Id3v2TextFrame("TIT2", "Four\0"s),
               }));
    ASSERT_EQ(tag.Frames.Count(), 8);
    EXPECT_TRUE(tag.Exists);
    // TXXX starts with T yet is no text frame, and lower-case tit2 is unknown; only COMM gets the
    // comment class.
    EXPECT_NE(As<TTextFrame>(tag, 1), nullptr);
    EXPECT_NE(As<TTextFrame>(tag, 2), nullptr);
    EXPECT_NE(As<TUnknownFrame>(tag, 3), nullptr);
    EXPECT_NE(As<TCommFrame>(tag, 4), nullptr);
    EXPECT_NE(As<TUnknownFrame>(tag, 5), nullptr);
    const auto* picture = As<TUnknownFrame>(tag, 6);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size, 256u); // size bytes 0, 0, 1, 0
    ASSERT_TRUE(picture->Data.has_value());
    // An unknown frame's body is kept whole.
    EXPECT_EQ(*picture->Data, Bytes(256, 7));

    struct Case {
        const char* id;
        std::string text;
    };
    // Where an ID repeats, the later frame's text wins; frames of other classes and absent frames
    // give an empty string.
    const Case cases[] = {
        {"TIT2", "Four\0"s}, // the later frame, zero byte kept
        {"TRCK", "7/12"},
        {"TALB", "Harbour Lights"},
        {"TXXX", ""},
        {"COMM", ""},
        {"tit2", ""},
        {"TPE1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tag.GetFrameText(c.id), c.text);
    }
}

TEST(ID3v2Frames, TextIsKeptByteForByte)
{
    struct Case {
        const char* name;
        Bytes frame;
        uint8_t encoding;
        std::string text;
    };
    // Text keeps these bytes unconverted, zero bytes included.
    const std::string utf16 = "\xFF\xFE" "A\0b\0\0\0"s;
    const Case cases[] = {
        {"byte-order mark and zero bytes", Id3v2TextFrame("TPE1", utf16, 1), 1, utf16},
        {"blanks not trimmed", Id3v2TextFrame("TPE1", "  x  "), 0, "  x  "},
        {"encoding only", Id3v2Frame("TPE1", Bytes{3}), 3, ""},
        {"empty body", Id3v2Frame("TPE1", Bytes{}), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v2Tag tag;
        Parse(tag, c.frame);
        const auto* frame = As<TTextFrame>(tag, 0);
        ASSERT_NE(frame, nullptr);
        // The encoding byte is kept apart from Text; an empty body yields encoding 0.
        EXPECT_EQ(frame->Encoding, c.encoding);
        EXPECT_EQ(frame->Text, c.text);
    }
}

TEST(ID3v2Frames, CommentBodies)
{
    struct Case {
        const char* name;
        Bytes body;
        uint8_t encoding;
        std::array<uint8_t, 3> language;
        std::string description;
        std::string text;
    };
    const std::array<uint8_t, 3> eng{'e', 'n', 'g'};
    // A body is an encoding byte, three language bytes, a description up to a zero byte, then the
    // text. Missing language bytes become zero, and with no zero after the language the rest is
    // all description.
    const Case cases[] = {
        {"description and text", Concat({Bytes{1}, Text("eng"), Text("desc"), Bytes{0}, Text("text")}), 1, eng,
         "desc", "text"},
        {"empty description", Concat({Bytes{0}, Text("eng"), Bytes{0}, Text("text")}), 0, eng, "", "text"},
        {"zero bytes in the text kept", Concat({Bytes{0}, Text("eng"), Text("d"), Bytes{0}, Text("t\0x\0"s)}),
         0, eng, "d", "t\0x\0"s},
        {"no zero after the language", Concat({Bytes{0}, Text("eng"), Text("abc")}), 0, eng, "abc", ""},
        {"four bytes", Concat({Bytes{2}, Text("eng")}), 2, eng, "", ""},
        {"two bytes", Bytes{2, 'e'}, 2, {'e', 0, 0}, "", ""},
        {"empty body", Bytes{}, 0, {0, 0, 0}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A text frame follows, so a reader that looks past the body would
        // take its bytes.
        TID3v2Tag tag;
        Parse(tag, Concat({Id3v2Frame("COMM", c.body), Id3v2TextFrame("TIT2", "next")}));
        ASSERT_EQ(tag.Frames.Count(), 2);
        const auto* frame = As<TCommFrame>(tag, 0);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Encoding, c.encoding);
        EXPECT_EQ(frame->Language, c.language);
        EXPECT_EQ(frame->Description, c.description);
        EXPECT_EQ(frame->Text, c.text);
        EXPECT_EQ(tag.GetFrameText("TIT2"), "next");
    }
}

TEST(ID3v2Frames, WhereTheParseEnds)
{
    const Bytes title = Id3v2TextFrame("TIT2", "Title");
    Bytes hugeSize = Id3v2TextFrame("TIT2", "cut");
    // Bytes 4–7 are the frame's size field; all 0xFF gives 0xFFFFFFFF.
    hugeSize[4] = hugeSize[5] = hugeSize[6] = hugeSize[7] = 0xFF;
    Bytes cutShort = Id3v2Frame("TIT2", Bytes(100, 'x'));
    // Leaves 40 bytes of a 110-byte frame.
    cutShort.resize(40);
    struct Case {
        const char* name;
        Bytes block;
        int frames;
        std::string title;
    };
    // A zero byte where a frame ID should start ends the walk and hides the later frame, and nine
    // bytes are too few for a header. A frame past the end is kept as its header alone; being the
    // later TIT2, it gives an empty title. The 0xFFFFFFFF frame likewise ends the walk, so the
    // third frame is never read.
    const Case cases[] = {
        {"padding after the last frame", Concat({title, Bytes(30, 0), Id3v2TextFrame("TIT2", "hidden")}), 1, "Title"},
        {"padding only", Bytes(30, 0), 0, ""},
        {"fewer than 10 bytes left", Concat({title, Text("TIT2abcde")}), 1, "Title"},
        {"frame past the end: header alone", Concat({title, cutShort}), 2, ""},
        {"size 0xFFFFFFFF does not wrap", Concat({title, hugeSize, title}), 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v2Tag tag;
        Parse(tag, c.block);
        EXPECT_EQ(tag.Frames.Count(), c.frames);
        EXPECT_EQ(tag.Exists, c.frames > 0);
        EXPECT_EQ(tag.GetFrameText("TIT2"), c.title);
    }
}

TEST(ID3v2Frames, FramePastTheEndKeepsItsHeaderAlone)
{
    TID3v2Tag tag;
    const Bytes whole = Id3v2Frame("PRIV", Bytes(100, 'x'), {0x12, 0x34});
    Parse(tag, Bytes(whole.begin(), whole.begin() + 40));
    ASSERT_EQ(tag.Frames.Count(), 1);
    const auto* frame = As<TUnknownFrame>(tag, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetFrameID(), "PRIV");
    EXPECT_EQ(frame->Size, 100u);
    // TotalSize is the stored size plus 10 header bytes, 110, even though the body was never read.
    EXPECT_EQ(frame->TotalSize(), 110);
    // The two flag bytes are kept as read.
    EXPECT_EQ(frame->Flags, (std::array<uint8_t, 2>{0x12, 0x34}));
    EXPECT_FALSE(frame->Data.has_value());

    TTextFrame huge;
    const Bytes header = {'T', 'I', 'T', '2', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    // A header alone; the total is computed in 64 bits, so it does not wrap.
    huge.ReadFromBuffer(header.data(), static_cast<int64_t>(header.size()));
    EXPECT_EQ(huge.TotalSize(), int64_t{0xFFFFFFFF} + 10);
}

TEST(ID3v2Frames, ReadFramesAppendsAndIdStopsAtZero)
{
    TID3v2Tag tag;
    Parse(tag, Id3v2TextFrame("TIT2", "one"));
    // An ID holding zero bytes is cut at the first zero, giving "TI".
    Parse(tag, Id3v2TextFrame(std::string_view("TI\0\0", 4), "two"));
    // The second parse added to the first frame instead of replacing it.
    ASSERT_EQ(tag.Frames.Count(), 2);
    EXPECT_EQ(tag.Frames.Items(1).GetFrameID(), "TI");
    EXPECT_EQ(tag.GetFrameText("TI"), "two");
    EXPECT_EQ(tag.GetFrameText("TIT2"), "one");
}

TEST(ID3v2Frames, WriteToBufferRoundTripsEachClass)
{
    struct Case {
        const char* name;
        Bytes frame;
    };
    const Case cases[] = {
        {"text", Id3v2TextFrame("TIT2", "Slow\0River"s, 1)},
        {"comment", Id3v2Frame("COMM", Concat({Bytes{1}, Text("eng"), Text("d"), Bytes{0}, Text("text")}), {0, 1})},
        {"comment without zero", Id3v2Frame("COMM", Concat({Bytes{0}, Text("eng"), Text("abc")}))},
        {"short comment", Id3v2Frame("COMM", Bytes{0, 'e'})},
        {"unknown", Id3v2Frame("TXXX", Concat({Bytes{0}, Text("k"), Bytes{0}, Text("v")}), {0x40, 0})},
        {"empty text", Id3v2Frame("TPE1", Bytes{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TID3v2Tag tag;
        Parse(tag, c.frame);
        ASSERT_EQ(tag.Frames.Count(), 1);
        const TID3Frame& frame = tag.Frames.Items(0);
        // Prefilled with 0xAA, so any byte the writer skips shows.
        Bytes out(c.frame.size(), 0xAA);
        frame.WriteToBuffer(out.data(), static_cast<int64_t>(out.size()));
        EXPECT_EQ(out, c.frame);

        // One byte short: the writer writes nothing at all.
        Bytes tooSmall(c.frame.size() - 1, 0xAA);
        frame.WriteToBuffer(tooSmall.data(), static_cast<int64_t>(tooSmall.size()));
        EXPECT_EQ(tooSmall, Bytes(c.frame.size() - 1, 0xAA));
    }
}

TEST(ID3v2Frames, WriteNeverRunsPastTheStoredSize)
{
    // Size is written unchanged; texts that grew past it are cut at the frame's end.
    TTextFrame text;
    text.ID = {'T', 'I', 'T', '2'};
    // Size stays 3 though the text is longer, leaving room for the encoding byte plus "ab".
    text.Size = 3;
    text.Text = "abcdef";
    TCommFrame comment;
    comment.ID = {'C', 'O', 'M', 'M'};
    // Size 6 holds the encoding byte, three zero language bytes and the first two description
    // bytes.
    comment.Size = 6;
    comment.Description = "long description";
    const struct {
        const char* name;
        const TID3Frame& frame;
        Bytes expected;
    } cases[] = {
        {"text", text, Concat({Text("TIT2"), Bytes{0, 0, 0, 3, 0, 0}, Bytes{0}, Text("ab")})},
        {"comment", comment, Concat({Text("COMM"), Bytes{0, 0, 0, 6, 0, 0}, Bytes{0, 0, 0, 0}, Text("lo")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four spare 0xAA bytes must survive, so nothing is written past 10 + Size.
        Bytes out(c.expected.size() + 4, 0xAA);
        c.frame.WriteToBuffer(out.data(), static_cast<int64_t>(out.size()));
        EXPECT_EQ(out, Concat({c.expected, Bytes(4, 0xAA)}));
    }
}

// Records when it is destroyed.
class RecordingFrame : public TID3Frame {
public:
    RecordingFrame(std::vector<int>& log, int number) : log_(log), number_(number) {}
    // Pushes its number, so the log shows the order of destruction.
    ~RecordingFrame() override { log_.push_back(number_); }
    // Bodies are ignored; only the frame's lifetime is tracked.
    void ReadBody(const uint8_t*, size_t) override {}

private:
    std::vector<int>& log_;
    int number_;
};

TEST(ID3FrameList, OwnsItsFramesAndFreesThemLastFirst)
{
    std::vector<int> log;
    {
        TID3FrameList list;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list.Add(std::make_unique<RecordingFrame>(log, i)), i);
        EXPECT_EQ(list.Count(), 3);
        list.Clear();
        // Clear destroys the frames last added first.
        EXPECT_EQ(log, (std::vector<int>{2, 1, 0}));
        EXPECT_EQ(list.Count(), 0);
        EXPECT_THROW(list.Items(0), std::out_of_range);

        list.Add(std::make_unique<RecordingFrame>(log, 10));
        list.Add(std::make_unique<RecordingFrame>(log, 11));
        // Cleared, so the log shows only what the list's destructor frees.
        log.clear();
    }
    // The destructor also frees the remaining frames in reverse order.
    EXPECT_EQ(log, (std::vector<int>{11, 10}));
}

TEST(ID3v2Tag, SetExists)
{
    const Bytes file = Id3v2Tag({Id3v2TextFrame("TIT2", "x")}, 0, 4);
    TID3v2Tag tag;
    ReadWhole(tag, file);
    ASSERT_TRUE(tag.Exists);
    // On an existing tag, SetExists(false) drops the frames and resets the header as Clear does.
    tag.SetExists(false);
    EXPECT_FALSE(tag.Exists);
    EXPECT_EQ(tag.Frames.Count(), 0);
    EXPECT_FALSE(tag.Header.Valid);
    EXPECT_EQ(tag.Header.MajorVersion, 3);

    // Not existing already: the header keeps the last read.
    ReadWhole(tag, Id3v2Tag({}, 20, 4));
    ASSERT_FALSE(tag.Exists);
    // The tag does not exist already, so this call leaves the header as read.
    tag.SetExists(false);
    EXPECT_TRUE(tag.Header.Valid);
    EXPECT_EQ(tag.Header.MajorVersion, 4);
    EXPECT_EQ(tag.Header.Size, 20);
}

} // namespace
} // namespace sonvira
