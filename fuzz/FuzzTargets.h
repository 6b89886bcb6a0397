#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// Entry points of the fuzz targets. Each takes one input of any bytes, runs
// it through one part of the core and checks what must hold for every input.
// The fuzzers call them (fuzz/FuzzMain.cpp) and so does the regression test
// that replays the seeds and every input a fuzzer once failed on.
namespace sonvira::fuzz {

// A property that must hold for every input did not. It is deliberately no
// sonvira::Exception, so that no handler for the core's failures absorbs it:
// uncaught, it ends the fuzzer, which keeps the input.
class PropertyViolation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Check(bool holds, const char* property)
{
    if (!holds)
        throw PropertyViolation(property);
}

// TID3v2Tag::ReadFrames over the bytes as a tag body.
void Id3v2Frames(const uint8_t* data, size_t size);
// TID3v2Tag::ReadFromStream over a tag whose version and flags the first byte
// chooses and whose body is the other bytes; every text decoded.
void Id3v2Tag(const uint8_t* data, size_t size);
// TAudioInfo::LoadFromStream over the bytes as a whole file.
void AudioInfo(const uint8_t* data, size_t size);
// TMpegFrameHdr::FindFrame over the bytes as a search block.
void MpegFrame(const uint8_t* data, size_t size);
// An ID3v1 trailer read from the bytes, written and read back.
void Id3v1RoundTrip(const uint8_t* data, size_t size);
// BuildNameParts on a tag made of the bytes, under every rename method and
// under a pattern made of the bytes.
void NameParts(const uint8_t* data, size_t size);
// A naming pattern and the fields of a file made of the bytes, its names
// built in both modes.
void NamePattern(const uint8_t* data, size_t size);
// MatchesWildcard on a name and a pattern made of the bytes.
void Wildcard(const uint8_t* data, size_t size);
// ParsePlan over the bytes as a plan file; an accepted plan written out again.
void PlanReader(const uint8_t* data, size_t size);
// ReadFormatFile over the bytes after the first as a whole file of the
// container (FLAC, Ogg, MP4) that the first byte chooses.
void FormatReader(const uint8_t* data, size_t size);
// A single-byte text made of the bytes decoded in a code page they choose
// (valid UTF-8 out, Windows-1252 for an invalid text), encoded back into a
// room they choose, and its code page judged.
void CodePages(const uint8_t* data, size_t size);

struct Target {
    std::string_view Name; // the fuzzer is fuzz_<Name>; its seeds are in fuzz/corpus/<Name>
    void (*Run)(const uint8_t* data, size_t size);
};

inline constexpr std::array<Target, 11> Targets{{
    {"id3v2_frames", Id3v2Frames},
    {"id3v2_tag", Id3v2Tag},
    {"audio_info", AudioInfo},
    {"mpeg_frame", MpegFrame},
    {"id3v1_roundtrip", Id3v1RoundTrip},
    {"name_parts", NameParts},
    {"name_pattern", NamePattern},
    {"wildcard", Wildcard},
    {"plan_reader", PlanReader},
    {"format_reader", FormatReader},
    {"code_pages", CodePages},
}};

} // namespace sonvira::fuzz
