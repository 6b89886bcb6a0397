#include "bench/Corpus.h"

#include "tags/TextEncoding.h"
#include "tests/support/Mp3Bytes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iomanip>
#include <random>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira::bench {

namespace {

using test::Bytes;

// One audio format: its first frame header as an encoder writes it, the
// frame length that follows from bit rate and sample rate, and where an
// Xing header sits inside the first frame.
struct AudioFormat {
    std::array<uint8_t, 4> Header;
    int FrameLength;
    int XingOffset;
};

constexpr std::array<AudioFormat, 7> kFormats{{
    {{0xFF, 0xFB, 0x90, 0x64}, 417, 36},  // MPEG-1 Layer III, 128 kbit/s, 44100 Hz, joint stereo
    {{0xFF, 0xFB, 0xB0, 0x64}, 626, 36},  // 192 kbit/s
    {{0xFF, 0xFB, 0xD0, 0x64}, 835, 36},  // 256 kbit/s
    {{0xFF, 0xFB, 0xE0, 0x64}, 1044, 36}, // 320 kbit/s
    {{0xFF, 0xFB, 0x50, 0xC4}, 208, 21},  // 64 kbit/s, single channel
    {{0xFF, 0xF3, 0x90, 0x64}, 261, 21},  // MPEG-2 Layer III, 80 kbit/s, 22050 Hz, joint stereo
    {{0xFF, 0xF3, 0x80, 0xC4}, 208, 13},  // MPEG-2 Layer III, 64 kbit/s, 22050 Hz, single channel
}};

constexpr int kRealFrames = 3;            // frames written out; the rest of the audio is a hole
constexpr uint32_t kXingAllFields = 0x0F; // frames, bytes, seek table, quality
constexpr uint32_t kXingQuality = 57;
constexpr int kTrailerSize = 128;
constexpr int kMinAudioKiB = 150;
constexpr int kMaxAudioKiB = 600;
constexpr std::array<size_t, 5> kPaddings{0, 256, 1024, 2048, 4096};

constexpr std::array<std::string_view, 24> kSyllables{
    "ka", "lo", "mi", "ren", "tor", "va", "sel", "dri", "an", "bel", "cor", "du",
    "fen", "gra", "hal", "is", "jo", "mar", "nor", "pel", "qui", "ros", "sun", "vex"};
// Letters beyond ASCII (texts are UTF-8 here): Latin-1 letters, the euro sign,
// and letters that Windows-1252 cannot hold.
constexpr std::array<std::string_view, 6> kNonAscii{"\u00E9", "\u00F6", "\u00DF", "\u20AC", "\u0141", "\u65E5"};
// Words in other scripts and forms: Latin letters with accents, Cyrillic,
// Greek, CJK, Hangul, Arabic, Hebrew, Devanagari, emoji (one a joined
// sequence) and a decomposed letter.
constexpr std::array<std::string_view, 20> kUnicodeWords{
    "Beyonc\u00e9", "Mot\u00f6rhead", "R\u00f3s", "\u00c1g\u00e6tis", "Bj\u00f6rk", "Stra\u00dfe",
    "Dvo\u0159\u00e1k", "\u017bubr", "\u0152uvre", "\u041a\u0438\u043d\u043e",
    "\u0413\u0440\u0443\u043f\u043f\u0430", "\u039b\u03cc\u03b3\u03bf\u03c2",
    "\u5742\u672c\u9f8d\u4e00", "\uc74c\uc545", "\u0641\u064a\u0631\u0648\u0632", "\u05e9\u05dc\u05d5\u05dd",
    "\u0939\u093f\u0928\u094d\u0926\u0940", "\U0001F3B5", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
    "Cafe\u0301"};
// Percent of words taken from kUnicodeWords, and of titles that are long
// (more than the trailer's 30 characters; in CJK more than 255 bytes).
constexpr int kUnicodeWordPercent = 12;
constexpr int kLongTitlePercent = 5;
// Characters that the name cleaners replace or remove.
constexpr std::array<std::string_view, 6> kAwkwardSeparators{"/", "?", ":", "*", "\"", " & "};

// Deterministic from the seed: mt19937_64 is fully specified, and the
// mapping to a range is ours rather than a library distribution's.
class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}

    int Between(int low, int high)
    {
        return low + static_cast<int>(engine_() % static_cast<uint64_t>(high - low + 1));
    }
    bool Percent(int percent) { return Between(1, 100) <= percent; }
    template <typename T, size_t N>
    const T& Pick(const std::array<T, N>& items)
    {
        return items[static_cast<size_t>(Between(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

std::string Word(Random& random)
{
    if (random.Percent(kUnicodeWordPercent))
        return std::string(random.Pick(kUnicodeWords));
    std::string word;
    const int syllables = random.Between(1, 3);
    for (int i = 0; i < syllables; ++i)
        word += random.Pick(kSyllables);
    if (random.Percent(3))
        word.insert(static_cast<size_t>(random.Between(0, static_cast<int>(word.size()))), random.Pick(kNonAscii));
    if (word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::string Words(Random& random, int low, int high)
{
    std::string text = Word(random);
    const int count = random.Between(low, high);
    for (int i = 1; i < count; ++i)
        text += (random.Percent(4) ? std::string(random.Pick(kAwkwardSeparators)) : std::string(" ")) + Word(random);
    return text;
}

std::string Title(Random& random)
{
    return random.Percent(kLongTitlePercent) ? Words(random, 6, 30) : Words(random, 1, 5);
}

// A tag text as a name on disk: no delimiter, and no full stop, because the
// run does not enter directories whose names hold one.
std::string DiskName(std::string text)
{
    for (char& c : text) {
        if (c == '/' || c == '.')
            c = '-';
    }
    return text;
}

struct Track {
    std::string Artist;
    std::string Album;
    std::string Title;
    int Number = 0;
    int Year = 0;
};

struct Mp3Layout {
    Bytes Head; // the bytes from offset 0 on that must be real
    Bytes Trailer; // empty without an ID3v1 trailer
    int64_t Size = 0;
};

// One tag's frame layout and text encoding. Versions 2, 3 and 4 as taggers
// write them: version 4 sizes 7 bits per byte, version 2 with 3-letter
// identifiers; texts in every encoding the version knows; some version 3 tags
// unsynchronised, some with an extended header.
class TagWriter {
public:
    explicit TagWriter(Random& random)
    {
        const int shape = random.Between(1, 100);
        version_ = shape <= 10 ? 2 : shape <= 65 ? 3 : 4;
        const int kind = random.Between(1, 100);
        encoding_ = static_cast<uint8_t>(kind <= 50 ? 0 : kind <= 85 ? 1 : kind <= 90 ? 2 : 3);
        if (version_ < 4 && encoding_ > 1)
            encoding_ = 1; // UTF-16BE and UTF-8 came with version 4
        unsynchronised_ = version_ == 3 && random.Percent(10);
        extended_ = version_ > 2 && random.Percent(5);
    }

    uint8_t Version() const { return version_; }

    // A frame by its version 3 identifier; version 2 frames take their
    // 3-letter names.
    void Add(std::string_view id, const Bytes& body)
    {
        static constexpr std::array<std::array<std::string_view, 2>, 10> kVersion2Ids{{{"TPE1", "TP1"},
                                                                                       {"TPE2", "TP2"},
                                                                                       {"TALB", "TAL"},
                                                                                       {"TRCK", "TRK"},
                                                                                       {"TIT2", "TT2"},
                                                                                       {"TYER", "TYE"},
                                                                                       {"TCON", "TCO"},
                                                                                       {"COMM", "COM"},
                                                                                       {"APIC", "PIC"},
                                                                                       {"TDRC", "TYE"}}};
        Bytes frame;
        if (version_ == 2) {
            const auto* name = std::find_if(kVersion2Ids.begin(), kVersion2Ids.end(),
                                            [id](const auto& pair) { return pair[0] == id; });
            frame = test::Id3v22Frame(name->at(1), body);
        } else {
            frame = version_ == 4 ? test::Id3v24Frame(id, body) : test::Id3v2Frame(id, body);
        }
        frames_.insert(frames_.end(), frame.begin(), frame.end());
    }
    void AddText(std::string_view id, const std::string& utf8)
    {
        Add(id, encoding_ == 0 ? test::Concat({Bytes{0}, test::Text(Utf8ToWindows1252(utf8))})
                               : test::EncodedText(utf8, encoding_));
    }
    // A comment frame's body: no description, the text.
    Bytes Comment(const std::string& utf8) const
    {
        if (encoding_ == 0)
            return test::Concat({Bytes{0}, test::Text("eng"), Bytes{0}, test::Text(Utf8ToWindows1252(utf8))});
        const Bytes text = test::EncodedText(utf8, encoding_);
        return test::Concat({Bytes{encoding_}, test::Text("eng"), Bytes(encoding_ == 3 ? 1 : 2, 0),
                             Bytes(text.begin() + 1, text.end())});
    }

    Bytes Tag(size_t padding) const
    {
        constexpr uint8_t kUnsynchronised = 0x80;
        constexpr uint8_t kExtendedHeader = 0x40;
        Bytes body = extended_ ? (version_ == 3 ? Bytes{0, 0, 0, 6, 0, 0, 0, 0, 0, 0} : Bytes{0, 0, 0, 6, 1, 0})
                               : Bytes{};
        body.insert(body.end(), frames_.begin(), frames_.end());
        body.resize(body.size() + padding, 0);
        if (unsynchronised_)
            body = test::Unsynchronise(body);
        const auto flags = static_cast<uint8_t>((unsynchronised_ ? kUnsynchronised : 0) | (extended_ ? kExtendedHeader : 0));
        return test::Concat({test::Id3v2Header(version_, flags, body.size()), body});
    }

private:
    uint8_t version_ = 3;
    uint8_t encoding_ = 0;
    bool unsynchronised_ = false;
    bool extended_ = false;
    Bytes frames_;
};

Bytes Id3v2TagFor(const Track& track, Random& random)
{
    TagWriter tag(random);
    tag.AddText("TPE1", track.Artist);
    if (random.Percent(10))
        tag.AddText("TPE2", track.Artist);
    tag.AddText("TALB", track.Album);
    if (!random.Percent(5)) {
        const std::string number = std::to_string(track.Number);
        tag.AddText("TRCK", random.Percent(10) ? number + "/" + std::to_string(random.Between(track.Number, 20)) : number);
    }
    tag.AddText("TIT2", track.Title);
    if (random.Percent(50))
        tag.AddText(tag.Version() == 4 ? "TDRC" : "TYER", std::to_string(track.Year));
    if (random.Percent(30))
        tag.AddText("TCON", "(17)");
    if (random.Percent(20))
        tag.Add("COMM", tag.Comment(Words(random, 2, 6)));
    // Cover art: a large frame body that the tag reader copies as it stands.
    if (random.Percent(8))
        tag.Add("APIC", Bytes(static_cast<size_t>(random.Between(4000, 40000)), 0));
    return tag.Tag(random.Pick(kPaddings));
}

Mp3Layout Mp3For(const Track& track, Random& random)
{
    Mp3Layout layout;
    const int shape = random.Between(1, 100);
    const bool hasV2 = shape > 20;
    const bool hasV1 = shape > 5 && (!hasV2 || random.Percent(40));
    if (hasV2)
        layout.Head = Id3v2TagFor(track, random);

    // Some encoders leave bytes between the tag and the first frame; a few of
    // them look like a frame start whose successor is not a frame.
    if (random.Percent(10)) {
        Bytes gap(static_cast<size_t>(random.Between(1, 3000)), 0);
        if (gap.size() >= 500 && random.Percent(30))
            std::copy(kFormats[0].Header.begin(), kFormats[0].Header.end(), gap.begin() + 40);
        layout.Head.insert(layout.Head.end(), gap.begin(), gap.end());
    }

    const AudioFormat& format = random.Pick(kFormats);
    const int frameCount = random.Between(kMinAudioKiB, kMaxAudioKiB) * 1024 / format.FrameLength;
    const auto audioBytes = static_cast<uint32_t>(frameCount * format.FrameLength);
    const Bytes first = random.Percent(25) ? test::XingFrame(format.Header, format.FrameLength, format.XingOffset,
                                                             kXingAllFields, static_cast<uint32_t>(frameCount),
                                                             audioBytes, kXingQuality)
                                           : test::MpegFrames(1, format.Header, format.FrameLength);
    const Bytes rest = test::MpegFrames(kRealFrames - 1, format.Header, format.FrameLength);
    layout.Head.insert(layout.Head.end(), first.begin(), first.end());
    layout.Head.insert(layout.Head.end(), rest.begin(), rest.end());

    layout.Size = static_cast<int64_t>(layout.Head.size()) - static_cast<int64_t>(first.size() + rest.size()) +
                  audioBytes;
    if (hasV1) {
        // The trailer holds single-byte text.
        test::V1Fields fields{Utf8ToWindows1252(track.Title), Utf8ToWindows1252(track.Artist),
                              Utf8ToWindows1252(track.Album), std::to_string(track.Year),
                              random.Percent(50) ? Utf8ToWindows1252(Words(random, 1, 4)) : std::string(),
                              random.Percent(80) ? track.Number : -1,
                              static_cast<uint8_t>(random.Between(0, 125))};
        layout.Trailer = test::Id3v1Trailer(fields);
        layout.Size += kTrailerSize;
    }
    return layout;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path)
{
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

void WriteAt(int fd, const Bytes& bytes, int64_t offset, const std::string& path)
{
    if (::pwrite(fd, bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
        Fail("cannot write", path);
}

// Only the head and the trailer are written; the length is set first, so the
// audio in between stays a hole that reads back as zeros.
void WriteSparse(const std::string& path, const Bytes& head, const Bytes& trailer, int64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("cannot create", path);
    const bool sized = ::ftruncate(fd, size) == 0;
    if (!sized) {
        ::close(fd);
        Fail("cannot size", path);
    }
    WriteAt(fd, head, 0, path);
    if (!trailer.empty())
        WriteAt(fd, trailer, size - static_cast<int64_t>(trailer.size()), path);
    if (::close(fd) != 0)
        Fail("cannot close", path);
}

void MakeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0)
        Fail("cannot create directory", path);
}

// The file name of a track: mostly "NN - Title.mp3", with a share of the
// awkward forms real libraries hold.
std::string Mp3Name(const Track& track, Random& random)
{
    char number[8];
    std::snprintf(number, sizeof number, "%02d", track.Number);
    // A long title is cut so that the name stays within what file systems hold.
    constexpr size_t kMaxTitleBytes = 150;
    const std::string title = DiskName(std::string(Utf8Prefix(track.Title, kMaxTitleBytes)));
    std::string stem = std::string(number) + " - " + title;
    if (random.Percent(15))
        stem = DiskName(track.Artist) + " - " + number + " - " + title;
    std::string extension = ".mp3";
    switch (random.Percent(6) ? random.Between(1, 5) : 0) {
    case 1: extension = ".MP3"; break;
    case 2: extension = ".Mp3"; break;
    case 3: stem = " " + stem; break;
    case 4: stem = std::string(number) + "  -  " + title; break;
    case 5: stem += " "; break;
    default: break;
    }
    return stem + extension;
}

class Writer {
public:
    Writer(const std::string& root, const CorpusOptions& options) : root_(root), random_(options.Seed) {}

    CorpusSummary Write(int mp3Files)
    {
        MakeDirectory(root_);
        int year = 1970;
        while (summary_.Mp3Files < mp3Files) {
            const std::string artist = Words(random_, 1, 3);
            const std::string artistDir = UniqueDirectory(root_ + "/" + DiskName(artist));
            const int albums = random_.Between(1, 6);
            for (int a = 0; a < albums && summary_.Mp3Files < mp3Files; ++a) {
                const std::string album = Words(random_, 1, 4);
                // A few artists keep their songs loose in the artist directory.
                const std::string albumDir =
                    random_.Percent(5) ? artistDir : UniqueDirectory(artistDir + "/" + DiskName(album));
                year = 1970 + (year - 1970 + random_.Between(0, 3)) % 55;
                const int tracks = std::min(random_.Between(4, 16), mp3Files - summary_.Mp3Files);
                for (int t = 1; t <= tracks; ++t)
                    WriteTrack(albumDir, Track{artist, album, Title(random_), t, year});
                WriteOtherFiles(albumDir);
            }
        }
        return summary_;
    }

private:
    std::string UniqueDirectory(std::string path)
    {
        std::string candidate = path;
        for (int n = 2; std::filesystem::exists(candidate); ++n)
            candidate = path + " " + std::to_string(n);
        MakeDirectory(candidate);
        ++summary_.Directories;
        return candidate;
    }

    void WriteTrack(const std::string& directory, const Track& track)
    {
        const Mp3Layout layout = Mp3For(track, random_);
        std::string name = Mp3Name(track, random_);
        if (std::filesystem::exists(directory + "/" + name))
            name = "x" + name; // two artists' loose songs met in one directory
        WriteSparse(directory + "/" + name, layout.Head, layout.Trailer, layout.Size);
        ++summary_.Mp3Files;
        summary_.ApparentBytes += layout.Size;
    }

    // What sits beside the songs: pictures, notes, hidden files, other audio,
    // backups, and a file called mp3 without a full stop. None gets a row.
    void WriteOtherFiles(const std::string& directory)
    {
        static constexpr std::array<std::string_view, 6> kNames{"cover.jpg", "notes.txt", ".folder.ini",
                                                                 "intro.wav", "01.mp3.bak", "mp3"};
        for (const std::string_view name : kNames) {
            if (!random_.Percent(5))
                continue;
            const std::string path = directory + "/" + std::string(name);
            if (std::filesystem::exists(path))
                continue;
            const Bytes bytes(static_cast<size_t>(random_.Between(100, 20000)), 0x5A);
            WriteSparse(path, bytes, {}, static_cast<int64_t>(bytes.size()));
            ++summary_.OtherFiles;
            summary_.ApparentBytes += static_cast<int64_t>(bytes.size());
        }
    }

    std::string root_;
    Random random_;
    CorpusSummary summary_;
};

constexpr std::string_view kStampVersion = "sonvira-corpus-4";
constexpr int kEmptySongsPerDirectory = 1000;

CorpusSummary WriteEmptySongs(const std::string& root, int count)
{
    CorpusSummary summary;
    MakeDirectory(root);
    std::string directory;
    for (int i = 0; i < count; ++i) {
        if (i % kEmptySongsPerDirectory == 0) {
            directory = root + "/d" + std::to_string(i / kEmptySongsPerDirectory);
            MakeDirectory(directory);
            ++summary.Directories;
        }
        WriteSparse(directory + "/" + std::to_string(i) + ".mp3", {}, {}, 0);
        ++summary.Mp3Files;
    }
    return summary;
}

} // namespace

CorpusSummary GenerateCorpus(const std::string& root, const CorpusOptions& options)
{
    return Writer(root, options).Write(options.Mp3Files);
}

CorpusSummary EnsureTree(const std::string& root, const std::string& options,
                         const std::function<CorpusSummary()>& generate)
{
    const std::string stampPath = root + ".stamp";
    {
        std::ifstream stamp(stampPath);
        std::string version, stampedOptions;
        CorpusSummary summary;
        if (stamp >> version >> std::quoted(stampedOptions) >> summary.Mp3Files >> summary.OtherFiles >>
                summary.Directories >> summary.ApparentBytes &&
            version == kStampVersion && stampedOptions == options && std::filesystem::is_directory(root))
            return summary;
    }
    std::filesystem::remove(stampPath);
    std::filesystem::remove_all(root);
    const CorpusSummary summary = generate();
    std::ofstream stamp(stampPath, std::ios::trunc);
    stamp << kStampVersion << ' ' << std::quoted(options) << ' ' << summary.Mp3Files << ' ' << summary.OtherFiles
          << ' ' << summary.Directories << ' ' << summary.ApparentBytes << '\n';
    if (!stamp)
        throw std::runtime_error("cannot write " + stampPath);
    return summary;
}

CorpusSummary EnsureCorpus(const std::string& root, const CorpusOptions& options)
{
    return EnsureTree(root, "songs " + std::to_string(options.Mp3Files) + " seed " + std::to_string(options.Seed),
                      [&] { return GenerateCorpus(root, options); });
}

CorpusSummary EnsureEmptySongs(const std::string& root, int count)
{
    return EnsureTree(root, "empty " + std::to_string(count), [&] { return WriteEmptySongs(root, count); });
}

} // namespace sonvira::bench
