#include "formats/FormatReader.h"

#include "formats/ContainerChecks.h"
#include "formats/TagLibStream.h"

#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace sonvira {

namespace {

constexpr int32_t kBitsPerKilobit = 1000;
constexpr int32_t kMillisecondsPerSecond = 1000;
constexpr size_t kVorbisCommentMarker = 7; // "\x03vorbis"
constexpr size_t kOpusCommentMarker = 8;   // "OpusTags"

// The fields from named texts, the first of each name.
TFileFields FieldsOf(const TNamedTexts& texts, std::string_view entryName)
{
    return FileFieldsOfTexts(
        [&texts](std::string_view key) {
            const auto found =
                std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.first == key; });
            return found == texts.end() ? std::string() : found->second;
        },
        entryName);
}

// The fields from the Vorbis comment TagLib read of an Ogg file, and the
// facts from its audio properties.
void Fill(TFormatFile& out, const TagLib::PropertyMap& texts, const TagLib::AudioProperties* audio,
          std::string_view entryName)
{
    // Each name and first value turned into UTF-8 once: the fields look up
    // more names than a file usually has.
    TNamedTexts named;
    named.reserve(texts.size());
    for (const auto& [key, values] : texts) {
        if (!values.isEmpty())
            named.emplace_back(key.to8Bit(true), values.front().to8Bit(true));
    }
    out.Fields = FieldsOf(named, entryName);
    if (audio != nullptr) {
        out.Duration = audio->lengthInMilliseconds();
        // A hostile header can claim any rate: it is kept within 32 bits.
        out.AudioBitRate = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{audio->bitrate()} * kBitsPerKilobit, 0, INT32_MAX));
        out.SampleRate = audio->sampleRate();
        out.Channels = audio->channels();
    }
    out.Fields.BitRate = out.AudioBitRate / kBitsPerKilobit;
    out.Fields.Length = out.Duration / kMillisecondsPerSecond;
}

// What TagLib read, once it read the whole stream it asked for.
void Confirm(const TTagLibStream& io, bool valid, const char* cause)
{
    if (io.Failed())
        throw EReadError();
    if (!valid)
        throw EFormatError(cause);
}

// The comment packet of an Ogg file within its bounds, after its marker.
void CheckOggComment(TagLib::Ogg::File& file, size_t marker)
{
    const TagLib::ByteVector packet = file.packet(1);
    if (packet.size() < marker)
        throw EFormatError("No Vorbis comment in the Ogg file");
    CheckVorbisComment(reinterpret_cast<const uint8_t*>(packet.data()) + marker, packet.size() - marker);
}

// The bit rate of audioBytes over duration milliseconds, within 32 bits.
int32_t BitRateOf(uint64_t audioBytes, int32_t duration)
{
    if (duration <= 0)
        return 0;
    return static_cast<int32_t>(
        std::min<uint64_t>(audioBytes * 8 * kMillisecondsPerSecond / static_cast<uint64_t>(duration), INT32_MAX));
}

// FLAC files are read by the structure check's own walk of the metadata
// blocks: TagLib's reading of them cost more than the rest of a run per file.
TFormatFile ReadFlac(TStream& stream, std::string_view entryName)
{
    const TFlacLayout layout = CheckFlacMetadata(stream);
    if (layout.SampleRate == 0)
        throw EFormatError("No FLAC stream information");
    TFormatFile out;
    out.Format = "flac";
    out.Codec = "FLAC";
    out.Fields = FieldsOf(layout.Comments, entryName);
    out.SampleRate = layout.SampleRate;
    out.Channels = layout.Channels;
    out.Duration = layout.Duration;
    out.AudioBitRate = BitRateOf(static_cast<uint64_t>(std::max<int64_t>(layout.AudioBytes, 0)), out.Duration);
    out.Fields.BitRate = out.AudioBitRate / kBitsPerKilobit;
    out.Fields.Length = out.Duration / kMillisecondsPerSecond;
    return out;
}

TFormatFile ReadOgg(TStream& stream, std::string_view entryName)
{
    const TOggCodec codec = OggCodecOf(stream);
    TTagLibStream io(stream);
    TFormatFile out;
    if (codec == TOggCodec::Vorbis) {
        TagLib::Ogg::Vorbis::File file(&io, true, TagLib::AudioProperties::Average);
        Confirm(io, file.isValid(), "Not a readable Ogg Vorbis file");
        CheckOggComment(file, kVorbisCommentMarker);
        Confirm(io, true, "");
        out.Format = "ogg-vorbis";
        out.Codec = "Vorbis";
        Fill(out, file.tag()->properties(), file.audioProperties(), entryName);
    } else {
        TagLib::Ogg::Opus::File file(&io, true, TagLib::AudioProperties::Average);
        Confirm(io, file.isValid(), "Not a readable Opus file");
        CheckOggComment(file, kOpusCommentMarker);
        Confirm(io, true, "");
        out.Format = "opus";
        out.Codec = "Opus";
        Fill(out, file.tag()->properties(), file.audioProperties(), entryName);
    }
    return out;
}

// MP4 files are read by the atom walk of the structure check itself: TagLib's
// reading of the atom tree cost several times the rest of a run per file.
TFormatFile ReadMp4(TStream& stream, std::string_view entryName)
{
    const TMp4Layout layout = CheckMp4Atoms(stream);
    TFormatFile out;
    out.HasVideo = layout.HasVideo;
    out.Fields = FieldsOf(layout.Items, entryName);
    const bool alac = layout.SampleEntry == "alac";
    out.Format = alac ? "mp4-alac" : layout.SampleEntry == "mp4a" ? "mp4-aac" : "mp4";
    out.Codec = alac ? "ALAC" : layout.SampleEntry == "mp4a" ? "AAC" : "";
    out.Duration = layout.Duration;
    out.SampleRate = layout.SampleRate;
    out.Channels = layout.Channels;
    out.Fields.Length = out.Duration / kMillisecondsPerSecond;
    out.AudioBitRate = BitRateOf(layout.MediaBytes, out.Duration);
    out.Fields.BitRate = out.AudioBitRate / kBitsPerKilobit;
    return out;
}

} // namespace

TFormatFile ReadFormatFile(TStream& stream, TContainer container, std::string_view entryName)
{
    switch (container) {
    case TContainer::Flac:
        return ReadFlac(stream, entryName);
    case TContainer::Ogg:
        return ReadOgg(stream, entryName);
    case TContainer::Mp4:
        return ReadMp4(stream, entryName);
    case TContainer::None:
    case TContainer::Mp3:
        break;
    }
    throw EFormatError("Not a format the reader knows");
}

TFormatFile ReadFetchedFormatFile(TFetchedFile& file, TContainer container, std::string_view entryName)
{
    if (!file.File)
        std::rethrow_exception(file.OpenFailure);
    TFetchedStream stream(file);
    TFormatFile read = ReadFormatFile(stream, container, entryName);
    read.Identity = TFileIdentity::Of(file.File->Status());
    return read;
}

} // namespace sonvira
