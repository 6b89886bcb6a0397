/*
 * Fuzz target that loads any bytes as a whole file through TAudioInfo. It checks that the analysis
 * leaves the bytes unchanged, that the first frame lies inside the file and after the ID3v2 tag,
 * and that GetTag merges texts that fit ID3v1 fields, the same way on every call.
 */
#include "audio/AudioInfo.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/TagFields.h"
#include "platform/Errors.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace sonvira::fuzz {

namespace {

constexpr size_t kMergedFieldWidth = 30;

} // namespace

void AudioInfo(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    TMemoryStream stream(bytes);
    // LoadFromStream takes a 32-bit count, so larger inputs are cut to INT32_MAX.
    const auto count = static_cast<int32_t>(std::min<size_t>(size, std::numeric_limits<int32_t>::max()));
    TAudioInfo info;
    try {
        info.LoadFromStream(stream, count);
    } catch (const EReadError&) {
        // An ID3v2 tag that runs past the end of the file: the one failure.
        Check(!info.V2Tag.Exists, "a tag that could not be read counts as read");
        return;
    }
    Check(stream.Bytes == bytes, "the analysis changed the file");

    const int32_t offset = info.FirstFrameOffset;
    // -1 means no frame; any other offset must be a byte of the file, 0 to count - 1.
    Check(offset == -1 || (offset >= 0 && offset < count), "the first frame lies outside the file");
    Check(!info.FrameHeader.Valid || offset >= 0, "a first frame counts as found without an offset");
    Check(!info.FrameHeader.Valid || info.FrameHeader.FrameLength >= 4, "a found frame has no length");
    const int32_t tagEnd = info.V2Tag.TotalSize();
    Check(tagEnd >= 0 && tagEnd <= count, "the ID3v2 tag is larger than the file");
    Check(offset == -1 || offset >= tagEnd, "the first frame lies inside the ID3v2 tag");

    // Every call merges afresh from the same tags.
    const TID3v1Tag first = info.GetTag();
    // The second call is bound by reference and compared with the copy of the first.
    const TID3v1Tag& tag = info.GetTag();
    Check(SameTrailerFields(tag, first), "two calls of GetTag differ");
    // The comment is checked for width but may hold zero bytes.
    for (const std::string* text : {&tag.Title, &tag.Artist, &tag.Album, &tag.Comment})
        Check(text->size() <= kMergedFieldWidth, "a merged text is wider than its ID3v1 field");
    for (const std::string* text : {&tag.Title, &tag.Artist, &tag.Album})
        Check(text->find('\0') == std::string::npos, "a merged text holds a zero byte");
}

} // namespace sonvira::fuzz
