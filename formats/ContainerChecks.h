#pragma once

#include "platform/Stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The structure of FLAC, Ogg and MP4 files, checked within its bounds, and
// what the walks read on the way. TagLib passes over some damage silently (a
// comment count past its block leaves the tag empty) or not at all (an MP4
// atom that holds itself again and again is read by recursion), and its
// reading of FLAC metadata and of MP4 atoms cost more than the rest of a run
// per file: FLAC and MP4 files are read here alone, Ogg files by TagLib after
// the check of their comment packet. Each raises EFormatError with the cause.
namespace sonvira {

// Named texts of a file: names in upper case ("ARTIST"), values as UTF-8, in
// the file's order.
using TNamedTexts = std::vector<std::pair<std::string, std::string>>;

// The Vorbis comment block after its packet marker: vendor length and text,
// the comment count and each comment's length, all within size bytes.
// Returns the comments ("NAME=value") as named texts.
TNamedTexts CheckVorbisComment(const uint8_t* data, size_t size);

// What a FLAC stream's metadata tells.
struct TFlacLayout {
    TNamedTexts Comments;
    int32_t SampleRate = 0;
    int32_t Channels = 0;
    int32_t Duration = 0;       // milliseconds, from the stream's sample count
    int64_t AudioBytes = 0;     // from the end of the metadata to the end of the file
};

// A FLAC stream from the stream's start (after an ID3v2 tag when there is
// one): its "fLaC" marker and the chain of metadata block headers, each block
// within the file, and the Vorbis comment block's inner lengths. Reads the
// stream information and the comments on the way: TagLib's reading of the
// same blocks cost more than the rest of a run spends on a file.
TFlacLayout CheckFlacMetadata(TStream& stream);

// The Ogg codec of the stream's first packet.
enum class TOggCodec { Vorbis, Opus };
// Raises when the first page holds neither a Vorbis nor an Opus header.
TOggCodec OggCodecOf(TStream& stream);

// What the atoms of an MP4 file tell beyond TagLib's properties, which know
// only some layouts of the sample entries.
struct TMp4Layout {
    bool HasVideo = false;      // a track's handler is video
    std::string SampleEntry;    // the first sound track's codec ("mp4a", "alac")
    int32_t Channels = 0;       // as its sample entry gives them
    int32_t SampleRate = 0;
    uint64_t MediaBytes = 0;    // the media data atoms' bodies
    int32_t Duration = 0;       // milliseconds, from the movie header
    // The items of the tag ("ilst") under their Vorbis comment names
    // ("ARTIST", "TRACKNUMBER" as "N/M"), texts as UTF-8.
    TNamedTexts Items;
};

// The MP4 atoms from the stream's start: each top-level atom within the file,
// a movie atom ("moov"), and in it every atom within the atom that holds it,
// containers nested at most a few levels deep. Reads the tag's items and the
// movie's length on the way: TagLib's reading of the atoms costs several times
// what the rest of a run spends on a file.
TMp4Layout CheckMp4Atoms(TStream& stream);

} // namespace sonvira
