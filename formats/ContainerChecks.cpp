/*
 * Walks FLAC metadata blocks, the first Ogg page and MP4 atoms, checking each length against the
 * bytes that hold it. It raises EFormatError through Fail at the first length that does not fit.
 * CheckFlacMetadata reads blocks from the stream one by one, passing a Vorbis comment block to
 * CheckVorbisComment and a STREAMINFO block to ReadStreamInfo. CheckMp4Atoms steps over the
 * top-level atoms, reads the movie atom whole into memory and lets CheckChildAtoms recurse through
 * its containers. Track details go into a TTrackLook per track, and tag items go through ReadItem
 * into the shared TMp4Layout. OggCodecOf looks only at the start of the first packet.
 */
#include "formats/ContainerChecks.h"

#include "formats/FormatReader.h"
#include "tags/ByteOrder.h"
#include "naming/Genres.h"
#include "tags/ID3Tags.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <climits>
#include <array>
#include <string_view>
#include <vector>

namespace sonvira {

namespace {

// Vorbis comment lengths and the comment count are 32-bit little-endian words.
constexpr size_t kLengthSize = 4; // a Vorbis comment length

namespace flac {
constexpr std::string_view kMarker = "fLaC";
constexpr size_t kBlockHeaderSize = 4;
// In a block header's first byte, the high bit marks the last metadata block and the low seven
// bits give its type.
constexpr uint8_t kLastBlock = 0x80;
constexpr uint8_t kTypeMask = 0x7F;
constexpr uint8_t kVorbisComment = 4;
constexpr uint8_t kStreamInfo = 0;
constexpr int64_t kStreamInfoSize = 34;
// Within STREAMINFO, after the block and frame sizes: 20 bits of sample
// rate, 3 of channels less one, 5 of bits per sample less one, 36 of samples.
constexpr size_t kPackedAt = 10;
constexpr int kMillisecondsPerSecond = 1000;
} // namespace flac

namespace ogg {
constexpr std::string_view kCapture = "OggS";
constexpr size_t kPageHeaderSize = 27; // up to and with the segment count
// The segment count is the header's last byte; that many lacing values follow before the first
// packet's data.
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kMaxSegments = 255;
// The constant is built with an explicit length of 7, so its first byte is part of what is
// compared.
constexpr std::string_view kVorbisHeader{"\x01vorbis", 7};
constexpr std::string_view kOpusHeader = "OpusHead";
} // namespace ogg

namespace mp4 {
constexpr uint64_t kHeaderSize = 8;      // 32-bit size and name
constexpr uint64_t kLargeHeaderSize = 16; // with the 64-bit size after the name
// A 32-bit size of 1 means a 64-bit size follows the name.
constexpr uint32_t kLargeSize = 1;
// A size of 0 is accepted by CheckMp4Atoms as running to the end of the file, but CheckChildAtoms
// rejects it.
constexpr uint32_t kToEndOfFile = 0;
constexpr std::string_view kMovie = "moov";
constexpr std::string_view kMedia = "mdia";
constexpr std::string_view kHandler = "hdlr";
constexpr std::string_view kVideoHandler = "vide";
constexpr std::string_view kSoundHandler = "soun";
constexpr std::string_view kTrack = "trak";
constexpr std::string_view kSampleDescriptions = "stsd";
constexpr std::string_view kMediaData = "mdat";
// An audio sample entry after its header: six reserved bytes, the data
// reference index and eight reserved bytes, then the channel count, and
// eight bytes on the sample rate in 16.16 fixed point.
constexpr size_t kEntryChannelsAt = 16;
constexpr size_t kEntrySampleRateAt = 24;
constexpr std::string_view kMovieHeader = "mvhd";
constexpr std::string_view kTagItems = "ilst";
constexpr std::string_view kData = "data";
// A "data" atom after its header: a version byte and a 24-bit type, a locale,
// then the value.
constexpr size_t kDataValueAt = 8;
// Only the low 24 bits of the word after the header are the type; the version byte is dropped.
constexpr uint32_t kTypeMask = 0x00FFFFFF;
constexpr uint32_t kUtf8Type = 1;
// "trkn" and "disk": two reserved bytes, the number, the total.
constexpr size_t kNumberAt = 2;
constexpr size_t kTotalAt = 4;
// The tag's items that name files, by their atom names.
struct TItemName {
    std::string_view Atom;
    std::string_view Name;
};
// ReadItem ignores any item atom not in this table, except "gnre".
constexpr std::array<TItemName, 10> kItemNames{{{"\xA9" "ART", "ARTIST"},
                                                {"aART", "ALBUMARTIST"},
                                                {"\xA9" "alb", "ALBUM"},
                                                {"\xA9" "nam", "TITLE"},
                                                {"\xA9" "day", "DATE"},
                                                {"\xA9" "gen", "GENRE"},
                                                {"\xA9" "wrt", "COMPOSER"},
                                                {"trkn", "TRACKNUMBER"},
                                                {"disk", "DISCNUMBER"},
                                                {"cpil", "COMPILATION"}}};
constexpr std::string_view kGenreNumber = "gnre"; // an ID3v1 genre number plus one
constexpr int32_t kMillisecondsPerSecond = 1000;
constexpr size_t kHandlerTypeAt = 8; // after version, flags and a reserved word
// The atoms that hold atoms, as TagLib reads them; "meta" and "stsd" have a
// few bytes of their own before their children.
struct TContainerAtom {
    std::string_view Name;
    uint64_t OwnBytes;
};
// An atom not listed here is treated as a leaf, so its children are never visited. OwnBytes are
// skipped before the children.
constexpr std::array<TContainerAtom, 11> kContainers{{{"moov", 0},
                                                      {"udta", 0},
                                                      {"mdia", 0},
                                                      {"meta", 4},
                                                      {"ilst", 0},
                                                      {"stbl", 0},
                                                      {"minf", 0},
                                                      {"moof", 0},
                                                      {"traf", 0},
                                                      {"trak", 0},
                                                      {"stsd", 8}}};
// Real files nest containers six deep (moov/trak/mdia/minf/stbl/stsd).
constexpr int kMaxDepth = 8;
} // namespace mp4

// Marked noreturn so that a function such as OggCodecOf can end in a call to it without a return.
[[noreturn]] void Fail(const char* cause)
{
    throw EFormatError(cause);
}

std::string_view NameAt(const uint8_t* bytes, size_t size)
{
    return {reinterpret_cast<const char*>(bytes), size};
}

// Reads count bytes at position into out; false when the stream ends before.
bool ReadAt(TStream& stream, int64_t position, uint8_t* out, int64_t count)
{
    // A short read, including one past the end of the stream, gives false.
    stream.Seek(position);
    return stream.Read(out, count) == count;
}

// Where the FLAC stream begins: after an ID3v2 tag, else at 0.
int64_t FlacStart(TStream& stream)
{
    // A file shorter than an ID3v2 header starts at 0 and then fails on its FLAC marker.
    std::array<uint8_t, TID3V2Header::kHeaderSize> bytes{};
    if (!ReadAt(stream, 0, bytes.data(), static_cast<int64_t>(bytes.size())))
        return 0;
    TID3V2Header header;
    header.ReadFromBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The header's Size counts the tag after its header, so the FLAC stream starts at kHeaderSize
    // plus Size.
    return header.Valid ? TID3V2Header::kHeaderSize + int64_t{header.Size} : 0;
}

const mp4::TContainerAtom* ContainerNamed(std::string_view name)
{
    const auto found = std::find_if(mp4::kContainers.begin(), mp4::kContainers.end(),
                                    [&](const mp4::TContainerAtom& atom) { return atom.Name == name; });
    // The pointer points into the constexpr table, so it stays valid for the program's life.
    return found == mp4::kContainers.end() ? nullptr : &*found;
}

uint16_t ReadUInt16BE(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// The movie's length from its header (version 0: 32-bit times, version 1:
// 64-bit), in milliseconds within 32 bits; 0 without a time scale.
int32_t MovieDuration(const uint8_t* body, size_t size)
{
    constexpr size_t kVersion0Size = 20; // version and flags, two times, scale, duration
    constexpr size_t kVersion1Size = 32;
    uint64_t scale = 0;
    uint64_t duration = 0;
    // Version 0 has 32-bit creation and modification times, so the scale sits at 12 and the
    // duration at 16. Version 1 has 64-bit times, moving the scale to 20 and the duration to 24.
    // Any other version, or a short body, leaves scale 0.
    if (size >= kVersion0Size && body[0] == 0) {
        scale = ReadUInt32BE(body + 12);
        duration = ReadUInt32BE(body + 16);
    } else if (size >= kVersion1Size && body[0] == 1) {
        scale = ReadUInt32BE(body + 20);
        duration = ReadUInt64BE(body + 24);
    }
    if (scale == 0)
        return 0;
    // Whole seconds and the remainder are converted separately, so duration times 1000 never
    // overflows. For example, duration 100 at scale 3 gives 33 seconds and remainder 1, so 33000 +
    // 1000/3 = 33333 ms.
    const uint64_t seconds = duration / scale;
    // Lengths of INT32_MAX/1000 seconds or more are clamped to INT32_MAX.
    if (seconds >= INT32_MAX / mp4::kMillisecondsPerSecond)
        return INT32_MAX;
    return static_cast<int32_t>(seconds * mp4::kMillisecondsPerSecond + duration % scale * mp4::kMillisecondsPerSecond / scale);
}

// One item of the tag: the value of its first "data" atom, as a named text.
void ReadItem(std::string_view name, const uint8_t* body, size_t size, TMp4Layout& layout)
{
    const auto known = std::find_if(mp4::kItemNames.begin(), mp4::kItemNames.end(),
                                    [&](const mp4::TItemName& item) { return item.Atom == name; });
    if (known == mp4::kItemNames.end() && name != mp4::kGenreNumber)
        return;
    // The body must hold at least a "data" header and its 8-byte prefix before any value.
    if (size < mp4::kHeaderSize + mp4::kDataValueAt)
        return;
    const uint32_t length = ReadUInt32BE(body);
    // Only the item's first child is examined; it must be named "data" and lie within the item.
    if (NameAt(body + 4, 4) != mp4::kData || length < mp4::kHeaderSize + mp4::kDataValueAt || length > size)
        return;
    const uint8_t* value = body + mp4::kHeaderSize + mp4::kDataValueAt;
    const size_t valueSize = length - mp4::kHeaderSize - mp4::kDataValueAt;
    const uint32_t type = ReadUInt32BE(body + mp4::kHeaderSize) & mp4::kTypeMask;
    std::string text;
    if (name == mp4::kGenreNumber) {
        // "gnre" stores the ID3v1 genre number plus one, so a stored 18 is passed on as 17, and 0
        // yields no item.
        if (valueSize >= 2 && ReadUInt16BE(value) > 0)
            layout.Items.emplace_back("GENRE", GenreName(ReadUInt16BE(value) - 1));
        return;
    }
    // For number and total, the value bytes 00 00 00 03 00 0C give "3/12"; a value shorter than 6
    // bytes gives no item.
    if (known->Name == "TRACKNUMBER" || known->Name == "DISCNUMBER") {
        if (valueSize < mp4::kTotalAt + 2)
            return;
        text = std::to_string(ReadUInt16BE(value + mp4::kNumberAt)) + "/" + std::to_string(ReadUInt16BE(value + mp4::kTotalAt));
    } else if (known->Name == "COMPILATION") {
        // Any nonzero first byte gives "1"; an empty or zero value gives "0".
        text = valueSize >= 1 && value[0] != 0 ? "1" : "0";
    } else if (type == mp4::kUtf8Type) {
        // Other items are taken only when their type is 1; other types leave text empty, and the
        // item is dropped below.
        text = DecodeId3Text(id3text::kUtf8, NameAt(value, valueSize));
    }
    // known is a table entry here, because "gnre" has returned above.
    if (!text.empty())
        layout.Items.emplace_back(known->Name, std::move(text));
}

// The sample rate, channels and length from a STREAMINFO block of at least
// its 34 bytes.
void ReadStreamInfo(const uint8_t* block, TFlacLayout& layout)
{
    // The 64 bits at kPackedAt hold the rate in the top 20 bits, the channels less one in bits 41
    // to 43, and the sample count in the low 36 bits.
    const uint64_t packed = ReadUInt64BE(block + flac::kPackedAt);
    const auto rate = static_cast<uint32_t>(packed >> 44);
    const auto samples = packed & ((uint64_t{1} << 36) - 1);
    layout.SampleRate = static_cast<int32_t>(rate);
    layout.Channels = static_cast<int32_t>((packed >> 41 & 0x7) + 1);
    // A rate of 0 leaves Duration at 0. For example, 441000 samples at 44100 give 10 seconds,
    // remainder 0, so 10000 ms, clamped to INT32_MAX.
    if (rate != 0)
        layout.Duration = static_cast<int32_t>(
            std::min<uint64_t>(samples / rate * flac::kMillisecondsPerSecond + samples % rate * flac::kMillisecondsPerSecond / rate,
                               INT32_MAX));
}

// What the walk learns of the track it is in.
struct TTrackLook {
    std::string Handler;
    std::string SampleEntry;
    int32_t Channels = 0;
    int32_t SampleRate = 0;
};

// The atoms of one container's body; depth counts the containers around them.
void CheckChildAtoms(const uint8_t* data, size_t size, std::string_view parent, int depth, TTrackLook& track,
                     TMp4Layout& layout)
{
    // Steps from atom to atom by each one's length. Every atom must lie fully inside size, and any
    // bad header fails the whole file.
    size_t at = 0;
    while (at < size) {
        const size_t left = size - at;
        if (left < mp4::kHeaderSize)
            Fail("MP4 atom runs past the end of the atom holding it");
        const uint8_t* atom = data + at;
        uint64_t length = ReadUInt32BE(atom);
        uint64_t header = mp4::kHeaderSize;
        if (length == mp4::kLargeSize) {
            if (left < mp4::kLargeHeaderSize)
                Fail("MP4 atom runs past the end of the atom holding it");
            length = ReadUInt64BE(atom + mp4::kHeaderSize);
            header = mp4::kLargeHeaderSize;
        }
        if (length == mp4::kToEndOfFile || length > left)
            Fail("MP4 atom runs past the end of the atom holding it");
        // A length below its header would leave a negative body size.
        if (length < header)
            Fail("MP4 atom is shorter than its header");
        const std::string_view name = NameAt(atom + 4, 4);
        if (const mp4::TContainerAtom* container = ContainerNamed(name)) {
            // The depth cap makes an atom that holds itself over and over fail instead of
            // recursing without bound.
            if (depth >= mp4::kMaxDepth)
                Fail("MP4 atoms are nested too deeply");
            const uint64_t bodyStart = header + container->OwnBytes;
            // For example, a "meta" atom with fewer than 4 bytes of its own after its header fails
            // here.
            if (bodyStart > length)
                Fail("MP4 atom is shorter than its header");
            // Each "trak" gets a fresh TTrackLook, so tracks do not mix. Any video track sets
            // HasVideo; only the first sound track fills the sample entry, channels and rate.
            if (name == mp4::kTrack) {
                TTrackLook inner;
                CheckChildAtoms(atom + bodyStart, static_cast<size_t>(length - bodyStart), name, depth + 1, inner,
                                layout);
                layout.HasVideo = layout.HasVideo || inner.Handler == mp4::kVideoHandler;
                if (inner.Handler == mp4::kSoundHandler && layout.SampleEntry.empty()) {
                    layout.SampleEntry = inner.SampleEntry;
                    layout.Channels = inner.Channels;
                    layout.SampleRate = inner.SampleRate;
                }
            } else {
                // Other containers share the caller's TTrackLook, so "hdlr" under "mdia" and
                // entries under "stsd" deep inside a track reach that track's look.
                CheckChildAtoms(atom + bodyStart, static_cast<size_t>(length - bodyStart), name, depth + 1, track,
                                layout);
            }
        } else if (parent == mp4::kTagItems) {
            // The children of "ilst" are the tag's items, and each item's body is handed to
            // ReadItem.
            ReadItem(name, atom + header, static_cast<size_t>(length - header), layout);
        } else if (name == mp4::kMovieHeader && parent == mp4::kMovie) {
            // Only a "mvhd" directly under "moov" sets the duration; a later one overwrites an
            // earlier one.
            layout.Duration = MovieDuration(atom + header, static_cast<size_t>(length - header));
        } else if (name == mp4::kHandler && parent == mp4::kMedia && length >= header + mp4::kHandlerTypeAt + 4) {
            // The handler type sits 8 bytes into the body, after version, flags and a reserved
            // word, and must fit within the atom.
            track.Handler = NameAt(atom + header + mp4::kHandlerTypeAt, 4);
        } else if (parent == mp4::kSampleDescriptions && track.SampleEntry.empty()) {
            // Only the first sample entry of a track's "stsd" is recorded.
            track.SampleEntry = name;
            if (length >= header + mp4::kEntrySampleRateAt + 2) {
                // Channels are the high 16 bits of the word at offset 16. The rate is the integer
                // part of 16.16 fixed point, so 0xAC440000 gives 44100.
                track.Channels = ReadUInt32BE(atom + header + mp4::kEntryChannelsAt) >> 16;
                track.SampleRate = static_cast<int32_t>(ReadUInt32BE(atom + header + mp4::kEntrySampleRateAt) >> 16);
            }
        }
        at += static_cast<size_t>(length);
    }
}

} // namespace

// at never passes size, so size - at never wraps below zero; each length is checked against it
// before use.
TNamedTexts CheckVorbisComment(const uint8_t* data, size_t size)
{
    TNamedTexts comments;
    size_t at = 0;
    // Reads a 32-bit length, advances past it, and fails with cause when the text that follows
    // would not fit.
    const auto length = [&](const char* cause) {
        if (size - at < kLengthSize)
            Fail(cause);
        const uint32_t value = ReadUInt32LE(data + at);
        at += kLengthSize;
        if (value > size - at)
            Fail(cause);
        return value;
    };
    at += length("Vorbis comment vendor runs past the end of its block");
    if (size - at < kLengthSize)
        Fail("Vorbis comment count runs past the end of its block");
    // With 20 bytes left after the count, at most 5 comments can pass the check below.
    const uint32_t count = ReadUInt32LE(data + at);
    at += kLengthSize;
    // Each comment takes at least its length.
    if (count > (size - at) / kLengthSize)
        Fail("Vorbis comment count runs past the end of its block");
    for (uint32_t comment = 0; comment < count; ++comment) {
        const uint32_t commentLength = length("Vorbis comment runs past the end of its block");
        const std::string_view text = NameAt(data + at, commentLength);
        at += commentLength;
        const size_t equals = text.find('=');
        // A comment with no "=" or an empty name is skipped rather than failing the block.
        if (equals == std::string_view::npos || equals == 0)
            continue;
        std::string name(text.substr(0, equals));
        // Names are upper-cased in ASCII only, so "artist=X" gets the name "ARTIST".
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        comments.emplace_back(std::move(name), DecodeId3Text(id3text::kUtf8, text.substr(equals + 1)));
    }
    return comments;
}

TFlacLayout CheckFlacMetadata(TStream& stream)
{
    TFlacLayout layout;
    const int64_t size = stream.Size();
    int64_t at = FlacStart(stream);
    std::array<uint8_t, flac::kMarker.size()> marker{};
    if (!ReadAt(stream, at, marker.data(), static_cast<int64_t>(marker.size())) ||
        NameAt(marker.data(), marker.size()) != flac::kMarker)
        Fail("No FLAC stream marker");
    at += static_cast<int64_t>(marker.size());
    // Ends only at the block flagged last or through Fail. Each pass advances at by at least the
    // 4-byte header, and the length check keeps at within the file.
    for (;;) {
        std::array<uint8_t, flac::kBlockHeaderSize> header{};
        if (!ReadAt(stream, at, header.data(), static_cast<int64_t>(header.size())))
            Fail("FLAC metadata runs past the end of the file");
        at += static_cast<int64_t>(header.size());
        // The block length is a 24-bit big-endian number in the header's last three bytes.
        const int64_t length = int64_t{header[1]} << 16 | int64_t{header[2]} << 8 | header[3];
        if (length > size - at)
            Fail("FLAC metadata block runs past the end of the file");
        const uint8_t type = header[0] & flac::kTypeMask;
        // Other block types, and a STREAMINFO shorter than 34 bytes, are stepped over without
        // reading their bodies.
        if (type == flac::kVorbisComment || (type == flac::kStreamInfo && length >= flac::kStreamInfoSize)) {
            std::vector<uint8_t> block(static_cast<size_t>(length));
            if (!ReadAt(stream, at, block.data(), length))
                Fail("FLAC metadata block runs past the end of the file");
            if (type == flac::kVorbisComment)
                layout.Comments = CheckVorbisComment(block.data(), block.size());
            else
                ReadStreamInfo(block.data(), layout);
        }
        at += length;
        // The audio is taken as everything after the last metadata block.
        if ((header[0] & flac::kLastBlock) != 0) {
            layout.AudioBytes = size - at;
            return layout;
        }
    }
}

TOggCodec OggCodecOf(TStream& stream)
{
    // The buffer holds a full page header, the most lacing values a page can have, and the longer
    // of the two codec markers beyond them.
    std::array<uint8_t, ogg::kPageHeaderSize + ogg::kMaxSegments + ogg::kOpusHeader.size()> page{};
    stream.Seek(0);
    // A short read is allowed; got bounds everything that is compared.
    const auto got = static_cast<size_t>(stream.Read(page.data(), static_cast<int64_t>(page.size())));
    if (got < ogg::kPageHeaderSize || NameAt(page.data(), ogg::kCapture.size()) != ogg::kCapture)
        Fail("No Ogg page at the start of the file");
    // The first packet starts after the header and its lacing values; for example, 1 segment puts
    // it at byte 28.
    const size_t packet = ogg::kPageHeaderSize + page[ogg::kSegmentCountAt];
    // When the packet starts past what was read, first is empty and neither marker matches.
    const std::string_view first = NameAt(page.data() + packet, got - std::min(got, packet));
    if (first.starts_with(ogg::kVorbisHeader))
        return TOggCodec::Vorbis;
    if (first.starts_with(ogg::kOpusHeader))
        return TOggCodec::Opus;
    Fail("No Vorbis or Opus stream in the Ogg file");
}

TMp4Layout CheckMp4Atoms(TStream& stream)
{
    // Only headers of top-level atoms are read from the stream; the one body read into memory is
    // the movie atom's.
    const auto size = static_cast<uint64_t>(stream.Size());
    uint64_t at = 0;
    bool hasMovie = false;
    TMp4Layout layout;
    while (at < size) {
        std::array<uint8_t, mp4::kLargeHeaderSize> bytes{};
        const uint64_t left = size - at;
        // Reads 8 bytes first and reads 16 only when the size says a 64-bit length follows.
        if (left < mp4::kHeaderSize || !ReadAt(stream, static_cast<int64_t>(at), bytes.data(), mp4::kHeaderSize))
            Fail("MP4 atom runs past the end of the file");
        uint64_t length = ReadUInt32BE(bytes.data());
        uint64_t header = mp4::kHeaderSize;
        if (length == mp4::kLargeSize) {
            if (left < mp4::kLargeHeaderSize ||
                !ReadAt(stream, static_cast<int64_t>(at), bytes.data(), mp4::kLargeHeaderSize))
                Fail("MP4 atom runs past the end of the file");
            length = ReadUInt64BE(bytes.data() + mp4::kHeaderSize);
            header = mp4::kLargeHeaderSize;
        } else if (length == mp4::kToEndOfFile) {
            // A size of 0 at the top level extends the atom to the end of the file.
            length = left;
        }
        if (length < header)
            Fail("MP4 atom is shorter than its header");
        if (length > left)
            Fail("MP4 atom runs past the end of the file");
        const std::string_view name = NameAt(bytes.data() + 4, 4);
        // MediaBytes sums the bodies of every "mdat" atom, whichever track uses them.
        if (name == mp4::kMediaData)
            layout.MediaBytes += length - header;
        if (name == mp4::kMovie) {
            hasMovie = true;
            std::vector<uint8_t> body(static_cast<size_t>(length - header));
            if (!ReadAt(stream, static_cast<int64_t>(at + header), body.data(), static_cast<int64_t>(body.size())))
                Fail("MP4 atom runs past the end of the file");
            TTrackLook outside;
            // Depth starts at 1, counting "moov" itself as the container around its children.
            CheckChildAtoms(body.data(), body.size(), mp4::kMovie, 1, outside, layout);
        }
        at += length;
    }
    // A file with no "moov" fails even when all its atoms fit.
    if (!hasMovie)
        Fail("No MP4 movie atom");
    return layout;
}

} // namespace sonvira
