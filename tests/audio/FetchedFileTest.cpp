/*
 * Checks that an analysis built from a fetched file reports exactly what an analysis of the whole
 * file reports. A fetched file is a head of at most a given number of bytes plus a tail of the
 * file's last bytes. FetchFile builds the TFetchedFile, and LoadFromFetched, CopyFetchedEnd and
 * TFetchedStream then read from it. The stream serves Head and Tail from memory and goes to the
 * file for any other range. Each test compares against a plain read of the same file, so expected
 * results are taken from the file rather than written out by hand.
 */
#include "audio/AudioInfo.h"
#include "audio/FetchedFile.h"

#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace sonvira {
namespace {

using test::Bytes;
using test::Concat;
using test::TempDir;

// What an analysis found, as one text to compare.
std::string Facts(TAudioInfo& info)
{
    std::ostringstream out;
    // Every field goes into one string, so a single EXPECT_EQ compares them all and, on a
    // mismatch, prints both analyses side by side.
    out << info.FileSize << ' ' << info.FileDate << ' ' << info.FileAttributes << " frame " << info.FrameHeader.Valid
        << ' ' << info.FirstFrameOffset << ' ' << info.FrameHeader.FrameLength << " xing " << info.XingFound << ' '
        << info.XingFrames << ' ' << info.XingBytes << " stream " << info.Duration << ' ' << info.AudioBitRate << ' '
        << info.FrameCount << ' ' << info.AudioBytes << " v1 " << info.V1Tag.Exists << ' ' << info.V1Tag.Title
        << " v2 " << info.V2Tag.Exists << ' ' << info.V2Tag.TotalSize() << ' ' << info.V2Tag.Frames.Count();
    // GetTag's result is compared as well as each tag's own fields, so the tag the analysis
    // settles on must match too.
    const TID3v1Tag& tag = info.GetTag();
    out << " tag " << tag.Title << '|' << tag.Artist << '|' << tag.Album << '|' << tag.Track;
    return out.str();
}

std::string FactsFromFile(const std::string& path)
{
    TAudioInfo info;
    info.LoadFromFile(path);
    return Facts(info);
}

std::string FactsFromFetched(const std::string& path, int64_t maxHead)
{
    // The analysis is given the fetched file, not the path.
    TFetchedFile file = FetchFile(path, maxHead);
    TAudioInfo info;
    info.LoadFromFetched(file);
    return Facts(info);
}

// An analysis from fetched bytes finds what one from the file finds, whatever
// part of the file the fetch holds: the reads past the fetched head, or
// straddling it, come from the file.
TEST(FetchedFile, AnalysisFindsWhatTheFileHolds)
{
    const Bytes trailer = test::Id3v1Trailer({.Title = "Trailer", .Artist = "Band", .Track = 4});
    const Bytes bigTag = test::Id3v2Tag({test::Id3v2TextFrame("TIT2", "Big"), test::Id3v2Frame("APIC", Bytes(9000, 7))});
    const Bytes vbr = test::XingFrame(test::kMpeg1Layer3Header, test::kMpeg1Layer3FrameLength, 36, 15, 100, 41700, 50);
    struct Case {
        const char* Name;
        Bytes File;
    };
    // Across the cases, a tag lies past some head limits, a first frame sits far from the tag's
    // end, a Xing header appears, and some files are too short for a trailer or empty, so reads
    // fall in the head, in the tail, between them or across them.
    const Case cases[] = {
        {"small tag, frames, trailer", Concat({test::TaggedMp3("Art", "Alb", "3", "Tit"), trailer})},
        {"tag larger than a page", Concat({bigTag, test::MpegFrames(12), trailer})},
        {"first frame far behind the tag",
         Concat({test::TaggedMp3("A", "", "", "T"), Bytes(5000, 0x11), test::MpegFrames(4), trailer})},
        {"Xing header", Concat({test::Id3v2Tag({test::Id3v2TextFrame("TIT2", "V")}), vbr, test::MpegFrames(3)})},
        {"trailer only", trailer},
        {"shorter than a trailer", Bytes(100, 0xFF)},
        {"empty", {}},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        // Each case overwrites the same path, so a fetch sees only that case's bytes.
        const std::string path = dir / "song.mp3";
        test::WriteFile(path, c.File);
        // The whole-file analysis is the expected value for every head limit below.
        const std::string expected = FactsFromFile(path);
        // The 1 MiB limit is larger than any case's file, and 0 leaves nothing in the head; 10,
        // 300 and 4100 cut the files at different points.
        for (const int64_t maxHead : {int64_t{1} << 20, int64_t{0}, int64_t{10}, int64_t{300}, int64_t{4100}}) {
            SCOPED_TRACE(std::string(c.Name) + ", head of at most " + std::to_string(maxHead));
            EXPECT_EQ(FactsFromFetched(path, maxHead), expected);
        }
    }
}

TEST(FetchedFile, FetchesTheTagAndTheTrailerWithinItsLimit)
{
    const TempDir dir;
    const std::string path = dir / "song.mp3";
    const Bytes tag = test::Id3v2Tag({test::Id3v2Frame("APIC", Bytes(20000, 7))});
    const Bytes file = Concat({tag, test::MpegFrames(100), test::Id3v1Trailer({.Title = "T"})});
    test::WriteFile(path, file);

    const TFetchedFile whole = FetchFile(path, int64_t{1} << 20);
    // Even with a 1 MiB limit, the head stops on its own: it reaches past the tag and the first
    // frame, but falls short of half the file.
    EXPECT_GT(whole.Head.size(), tag.size() + test::kMpeg1Layer3FrameLength);
    EXPECT_LT(whole.Head.size(), file.size() / 2);
    // For an mp3, the tail is exactly the last 128 bytes, the size of the ID3v1 trailer.
    EXPECT_EQ(whole.Tail, Bytes(file.end() - 128, file.end()));

    const TFetchedFile capped = FetchFile(path, 5000);
    // With a 5000-byte cap, the head ends inside the 20000-byte picture frame and holds exactly
    // the first 5000 bytes.
    EXPECT_EQ(capped.Head, Bytes(file.begin(), file.begin() + 5000));

    // The other formats keep tags at the end too: more of it is fetched.
    const std::string flac = dir / "song.flac";
    test::WriteFile(flac, file);
    // The same bytes under a .flac name get a 4096-byte tail, so the tail size follows the file's
    // extension.
    EXPECT_EQ(FetchFile(flac, int64_t{1} << 20).Tail, Bytes(file.end() - 4096, file.end()));
}

// The last bytes as fetched are the file's, whether Tail holds them all,
// Head does, or they straddle the two; bytes not fetched are never made up.
TEST(FetchedFile, CopiesTheFilesLastBytesFromWhatWasFetched)
{
    // 128 matches the mp3 tail size checked in the previous test.
    constexpr int64_t kCount = 128;
    const TempDir dir;
    const std::string path = dir / "song.mp3";
    // The sizes fall below, at and just above kCount, around 4096, and well past both a 4100-byte
    // head and the tail.
    for (const int64_t size :
         {int64_t{100}, int64_t{128}, int64_t{130}, int64_t{4096}, int64_t{4150}, int64_t{20000}}) {
        Bytes file(static_cast<size_t>(size));
        std::iota(file.begin(), file.end(), uint8_t{0});
        test::WriteFile(path, file);
        for (const int64_t maxHead : {int64_t{1} << 20, int64_t{0}, int64_t{10}, int64_t{4100}}) {
            SCOPED_TRACE(std::to_string(size) + " bytes, head of at most " + std::to_string(maxHead));
            TFetchedFile fetched = FetchFile(path, maxHead);
            // The 0xEE fill makes any byte left uncopied show up in the comparison.
            Bytes last(kCount, 0xEE);
            // The copy succeeds exactly when the file has at least kCount bytes. ASSERT stops this
            // case here, since the byte check below would mean nothing after a wrong result.
            ASSERT_EQ(CopyFetchedEnd(fetched, last.data(), kCount), size >= kCount);
            EXPECT_TRUE(CopyFetchedEnd(fetched, last.data(), 0));
            if (size >= kCount) {
                EXPECT_EQ(last, Bytes(file.end() - kCount, file.end()));
            }
            // Emptying the tail leaves the head as the only source, so the copy succeeds only if
            // the head reaches the file's end. For example, a head holding all 130 bytes of a
            // 130-byte file gives true, and a 10-byte head of that file gives false.
            if (size > kCount && fetched.Tail.size() < kCount) {
                // A fetch whose tail read failed holds a gap before the end.
                fetched.Tail.clear();
                EXPECT_EQ(CopyFetchedEnd(fetched, last.data(), kCount),
                          static_cast<int64_t>(fetched.Head.size()) == size);
            }
        }
    }
}

TEST(FetchedFile, AFileThatCannotBeOpenedRaisesWhatTheFileWould)
{
    const TempDir dir;
    const std::string path = dir / "missing.mp3";
    // A missing file does not throw at fetch time. It leaves File false for the later calls to
    // report.
    TFetchedFile file = FetchFile(path, 4096);
    EXPECT_FALSE(file.File);
    std::array<uint8_t, 128> last{};
    EXPECT_FALSE(CopyFetchedEnd(file, last.data(), 128));
    TAudioInfo info;
    std::string expected;
    try {
        info.LoadFromFile(path);
    } catch (const std::exception& error) {
        expected = error.what();
    }
    // Makes sure LoadFromFile really threw, so the test never compares two empty messages.
    ASSERT_FALSE(expected.empty());
    try {
        info.LoadFromFetched(file);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        // The fetched analysis must raise the same message as the file analysis.
        EXPECT_EQ(error.what(), expected);
    }
}

// Every read through the view gives exactly the file's bytes, wherever it
// falls: within the head or the tail, across their ends, between them, past
// the end.
TEST(FetchedStream, ReadsWhatTheFileHolds)
{
    Bytes bytes(20000);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    // Every seventh byte is XORed with i / 256, so the data does not simply repeat every 256 bytes
    // and a read from the wrong place shows up.
    for (size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] ^= static_cast<uint8_t>(i >> 8);
    const TempDir dir;
    const std::string path = dir / "bytes.mp3";
    test::WriteFile(path, bytes);
    TFetchedFile file = FetchFile(path, 1000);
    // A 1000-byte head and a 128-byte tail leave bytes 1000 up to 19872 to be read from the file.
    ASSERT_EQ(file.Head.size(), 1000u);
    ASSERT_EQ(file.Tail.size(), 128u);
    TFetchedStream view(file);
    // TMemoryStream over the same bytes supplies the expected count, position and data for each
    // read.
    TMemoryStream plain(bytes);

    struct Read {
        int64_t Position;
        int64_t Count;
    };
    // The reads fall inside the head, across its end, from the head into the gap, and from the gap
    // into the tail (19800 + 150). Others cover exactly the tail, past the end (19900 + 200
    // returns 100), at and beyond the end, zero bytes, the whole file, a read ending right at the
    // tail's start, and a read straddling it (19871 + 2).
    const Read reads[] = {
        {0, 10},       {990, 20},   {500, 9000}, {19800, 150}, {19872, 128}, {19900, 200},
        {20000, 4},    {30000, 4},  {1000, 0},   {0, 20000},   {18000, 1872}, {19871, 2},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(std::to_string(read.Position) + " + " + std::to_string(read.Count));
        // Both buffers are one byte longer than the read and zero-filled, so a write past Count
        // shows up as a difference.
        std::vector<uint8_t> expected(static_cast<size_t>(read.Count) + 1);
        std::vector<uint8_t> got(expected.size());
        plain.Seek(read.Position);
        view.Seek(read.Position);
        EXPECT_EQ(view.Read(got.data(), read.Count), plain.Read(expected.data(), read.Count));
        EXPECT_EQ(view.Position(), plain.Position());
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(view.Size(), 20000);
    // Write returns 0 because the view does not write.
    EXPECT_EQ(view.Write(bytes.data(), 4), 0);
}

// What was fetched is served from memory: with the file emptied after the
// fetch, the head and the tail still give their bytes, and only reads between
// them find the file's end.
TEST(FetchedStream, ServesTheFetchedBytesWithoutTheFile)
{
    Bytes bytes(20000);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    const TempDir dir;
    const std::string path = dir / "bytes.mp3";
    test::WriteFile(path, bytes);
    TFetchedFile file = FetchFile(path, 1000);
    // Emptying the file after the fetch means any read that reaches the file finds its end.
    ASSERT_EQ(::truncate(path.c_str(), 0), 0);
    TFetchedStream view(file);
    Bytes got(128);
    view.Seek(0);
    EXPECT_EQ(view.Read(got.data(), 128), 128);
    EXPECT_EQ(got, Bytes(bytes.begin(), bytes.begin() + 128));
    // 20000 − 128 = 19872 is where the tail starts.
    view.Seek(20000 - 128);
    EXPECT_EQ(view.Read(got.data(), 128), 128);
    EXPECT_EQ(got, Bytes(bytes.end() - 128, bytes.end()));
    view.Seek(5000);
    // Position 5000 lies between the head and the tail, so the emptied file gives nothing.
    EXPECT_EQ(view.Read(got.data(), 128), 0);
}

} // namespace
} // namespace sonvira
