// The hot paths of a run, one file at a time: the analysis of files of a few
// shapes held in memory, building a cleaned name, and matching the filter.
#include "audio/AudioInfo.h"
#include "platform/Directory.h"
#include "platform/Stream.h"
#include "naming/NameBuilder.h"
#include "naming/UnicodeNames.h"
#include "tests/support/Mp3Bytes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace sonvira {
namespace {

using test::Bytes;

constexpr int kAudioFrames = 40;
constexpr size_t kCoverArtBytes = 40000;
constexpr size_t kJunkBytes = 12000; // more than the first-frame search reads

Bytes Trailer() { return test::Id3v1Trailer({"Trailer Title", "Trailer Artist", "Trailer Album", "1999", "", 3, 17}); }

Bytes Tag(size_t padding, const Bytes& extraFrame = {})
{
    return test::Id3v2Tag({test::Id3v2TextFrame("TPE1", "Some Artist"), test::Id3v2TextFrame("TALB", "An Album"),
                           test::Id3v2TextFrame("TRCK", "3/12"),
                           test::Id3v2TextFrame("TIT2", "A Title Longer Than Thirty Characters"),
                           test::Id3v2TextFrame("TYER", "2001"), extraFrame},
                          padding);
}

Bytes Frames() { return test::MpegFrames(kAudioFrames); }

// ID3v2.3 tag with padding, constant bit rate, ID3v1 trailer.
Bytes TaggedCbr() { return test::Concat({Tag(1024), Frames(), Trailer()}); }

// ID3v2.3 tag, an Xing header in the first frame, no trailer.
Bytes TaggedVbr()
{
    constexpr int kXingOffset = 36; // MPEG-1, not single channel
    constexpr uint32_t kAllFields = 0x0F;
    return test::Concat({Tag(0),
                         test::XingFrame(test::kMpeg1Layer3Header, test::kMpeg1Layer3FrameLength, kXingOffset,
                                         kAllFields, kAudioFrames, kAudioFrames * test::kMpeg1Layer3FrameLength, 50),
                         test::MpegFrames(kAudioFrames - 1)});
}

// Frames and the trailer only.
Bytes TrailerOnly() { return test::Concat({Frames(), Trailer()}); }

// A tag holding a picture: a large frame body to read and copy.
Bytes CoverArt() { return test::Concat({Tag(0, test::Id3v2Frame("APIC", Bytes(kCoverArtBytes, 0))), Frames()}); }

// No frame where the search looks: it reads all its blocks.
Bytes NoFrames() { return test::Concat({Tag(0), Bytes(kJunkBytes, 0), Frames(), Trailer()}); }

void LoadFromStream(benchmark::State& state, const Bytes& bytes)
{
    TMemoryStream stream(bytes);
    const auto size = static_cast<int32_t>(stream.Size());
    for (auto _ : state) {
        TAudioInfo info;
        stream.Seek(0);
        info.LoadFromStream(stream, size);
        benchmark::DoNotOptimize(info.GetTag().Title.data());
    }
}
BENCHMARK_CAPTURE(LoadFromStream, tagged_cbr, TaggedCbr());
BENCHMARK_CAPTURE(LoadFromStream, tagged_vbr, TaggedVbr());
BENCHMARK_CAPTURE(LoadFromStream, trailer_only, TrailerOnly());
BENCHMARK_CAPTURE(LoadFromStream, cover_art, CoverArt());
BENCHMARK_CAPTURE(LoadFromStream, no_frames, NoFrames());

// Texts with the characters that both cleaners replace or drop.
void BuildNameParts(benchmark::State& state, std::string_view pattern)
{
    TID3v1Tag tag;
    tag.SetField(TID3v1Tag::kTitle, "What?/Where: \"Now\" * <Live>");
    tag.SetField(TID3v1Tag::kArtist, "AC/DC & The |Band|");
    tag.SetField(TID3v1Tag::kAlbum, "Back in Black: Remastered.");
    tag.SetTrack(7);
    for (auto _ : state) {
        const NameParts parts = sonvira::BuildNameParts(pattern, tag);
        benchmark::DoNotOptimize(parts.NamePart.data());
    }
}
BENCHMARK_CAPTURE(BuildNameParts, abrt, "abrt");
BENCHMARK_CAPTURE(BuildNameParts, ABart, "ABart");
BENCHMARK_CAPTURE(BuildNameParts, ABabrt, "ABabrt");

// The same in "Keep All Letters": ASCII texts, then Latin letters with
// accents, Cyrillic and CJK, and decomposed (NFD) letters.
void BuildUnicodeNameParts(benchmark::State& state, TUnicodeTexts texts)
{
    for (auto _ : state) {
        const NameParts parts = sonvira::BuildUnicodeNameParts("ABabrt", texts);
        benchmark::DoNotOptimize(parts.NamePart.data());
    }
}
BENCHMARK_CAPTURE(BuildUnicodeNameParts, ascii,
                  TUnicodeTexts{"AC/DC & The |Band|", "Back in Black: Remastered.", "What?/Where: \"Now\" * <Live>", 7});
BENCHMARK_CAPTURE(BuildUnicodeNameParts, scripts,
                  TUnicodeTexts{"Beyonc\u00e9 & Mot\u00f6rhead", "\u041a\u0438\u043d\u043e: \u0413\u0440\u0443\u043f\u043f\u0430",
                                "\u5742\u672c\u9f8d\u4e00 / \u6771\u4eac", 7});
BENCHMARK_CAPTURE(BuildUnicodeNameParts, decomposed,
                  TUnicodeTexts{"Beyonce\u0301", "Sigur Ro\u0301s", "A\u0301g\u00e6tis byrjun", 7});

void MatchesWildcard(benchmark::State& state, std::string_view name, std::string_view pattern)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sonvira::MatchesWildcard(name, pattern));
}
BENCHMARK_CAPTURE(MatchesWildcard, all_files, "07 - Some Song Title.mp3", "*.*");
BENCHMARK_CAPTURE(MatchesWildcard, extension, "07 - Some Song Title.MP3", "*.mp3");
BENCHMARK_CAPTURE(MatchesWildcard, infix, "ozzy osbourne - crazy train.mp3", "*OZZY*");
BENCHMARK_CAPTURE(MatchesWildcard, question_marks, "07 - Some Song Title.mp3", "?? - *.mp?");
// Many stars over a long run of one letter: a matcher that backtracks over
// every split of the name takes exponential time here.
BENCHMARK_CAPTURE(MatchesWildcard, many_stars, std::string(30, 'a'), "*a*a*a*a*a*b");

} // namespace
} // namespace sonvira
