#pragma once

#include "platform/Stream.h"

#include <cstddef>
#include <cstdint>

// Structure checks that run before TagLib reads a file: TagLib passes over
// some damage silently (a comment count past its block leaves the tag empty)
// or not at all (an MP4 atom that holds itself again and again is read by
// recursion). Each raises EFormatError with the cause.
namespace sonvira {

// The Vorbis comment block after its packet marker: vendor length and text,
// the comment count and each comment's length, all within size bytes.
void CheckVorbisComment(const uint8_t* data, size_t size);

// A FLAC stream from the stream's start (after an ID3v2 tag when there is
// one): its "fLaC" marker and the chain of metadata block headers, each block
// within the file, and the Vorbis comment block's inner lengths.
void CheckFlacMetadata(TStream& stream);

// The Ogg codec of the stream's first packet.
enum class TOggCodec { Vorbis, Opus };
// Raises when the first page holds neither a Vorbis nor an Opus header.
TOggCodec OggCodecOf(TStream& stream);

// The MP4 atoms from the stream's start: each top-level atom within the file,
// a movie atom ("moov"), and in it every atom within the atom that holds it,
// containers nested at most a few levels deep. Returns whether a track's
// handler is video.
bool CheckMp4Atoms(TStream& stream);

} // namespace sonvira
