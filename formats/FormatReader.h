#pragma once

#include "formats/AudioFormats.h"
#include "naming/FileFields.h"
#include "audio/FetchedFile.h"
#include "platform/Errors.h"
#include "platform/FileIdentity.h"
#include "platform/Stream.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sonvira {

// A file of a format beyond MP3 that cannot be read; the message is the
// reader's cause ("FLAC metadata block runs past the end of the file").
class EFormatError : public Exception {
public:
    using Exception::Exception;
};

// What the reader of a format beyond MP3 found in one file: the fields that
// name it and the audio facts that info shows.
struct TFormatFile {
    std::string Format; // "flac", "ogg-vorbis", "opus", "mp4-aac", "mp4-alac" ("mp4" for another codec)
    std::string Codec;  // "FLAC", "Vorbis", "Opus", "AAC", "ALAC", or empty
    TFileFields Fields; // texts as UTF-8; BitRate and Length from the facts below
    int32_t Duration = 0;     // milliseconds
    int32_t AudioBitRate = 0; // bits per second
    int32_t SampleRate = 0;
    int32_t Channels = 0;
    bool HasVideo = false; // an MP4 file with a video track: no audio file for a run
    // The file read from a fetched file, as it was when opened; renaming
    // confirms it before it moves the file.
    TFileIdentity Identity;
};

// Reads the tags and audio facts of a file in container (not Mp3) from the
// whole of stream; entryName gives the Name field. Raises EFormatError with
// the cause when the file is not one of its container's formats or its
// structure runs past its bounds, and what the stream raises.
TFormatFile ReadFormatFile(TStream& stream, TContainer container, std::string_view entryName);

// The same for a file whose bytes were fetched ahead (the reader reads what
// was not from the file); raises what opening it raised.
TFormatFile ReadFetchedFormatFile(TFetchedFile& file, TContainer container, std::string_view entryName);

} // namespace sonvira
