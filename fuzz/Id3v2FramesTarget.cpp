/*
 * Fuzz target that parses any bytes as an ID3v2 tag body. It then walks the parsed frames by their
 * own sizes, checking that each begins where the last ended and writes back its exact bytes, and
 * that parsing stops only at padding, the end, or a frame that runs past the tag.
 */
#include "fuzz/FuzzTargets.h"
#include "tags/ID3Tags.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace sonvira::fuzz {

namespace {

// A frame whose body lay beyond the tag holds its header alone.
bool HoldsNoBody(const TID3Frame& frame)
{
    if (const auto* text = dynamic_cast<const TTextFrame*>(&frame))
        return text->Text.empty() && text->Encoding == 0;
    if (const auto* comment = dynamic_cast<const TCommFrame*>(&frame))
        return comment->Text.empty() && comment->Description.empty() && comment->Encoding == 0 &&
               comment->Language == std::array<uint8_t, 3>{};
    // Any frame that is neither text nor comment is cast by reference, so a frame of another type
    // throws std::bad_cast.
    return !dynamic_cast<const TUnknownFrame&>(frame).Data.has_value();
}

} // namespace

void Id3v2Frames(const uint8_t* data, size_t size)
{
    // Held in 64 bits so that count - offset and offset + total cannot overflow.
    const auto count = static_cast<int64_t>(std::min<size_t>(size, std::numeric_limits<int32_t>::max()));
    TID3v2Tag tag;
    tag.ReadFrames(data, static_cast<int32_t>(count));
    Check(tag.Exists == (tag.Frames.Count() > 0), "Exists tells whether a frame was read");

    // Walk the frames again by their sizes: each begins where the last ended.
    int64_t offset = 0;
    bool ranPast = false;
    for (int i = 0; i < tag.Frames.Count(); ++i) {
        Check(!ranPast, "no frame follows one that runs past the tag");
        Check(count - offset >= TID3Frame::kHeaderSize, "a frame was read from fewer than 10 bytes");
        Check(data[offset] != 0, "padding was read as a frame");
        const TID3Frame& frame = tag.Frames.Items(i);
        const int64_t total = frame.TotalSize();
        // A frame claiming more bytes than are left marks the end; any frame after it fails the
        // first check of the loop.
        if (total > count - offset) {
            ranPast = true;
            Check(HoldsNoBody(frame), "a frame that runs past the tag holds a body");
            continue;
        }
        // Its body was read whole, so writing it gives back its bytes exactly.
        std::vector<uint8_t> written(static_cast<size_t>(total), 0xA5);
        frame.WriteToBuffer(written.data(), total);
        Check(std::equal(written.begin(), written.end(), data + offset), "a frame does not write back its own bytes");
        offset += total;
    }
    if (!ranPast)
        Check(count - offset < TID3Frame::kHeaderSize || data[offset] == 0, "the parse ended before padding or the end");

    // The lookups, including the empty id, only have to run; their results are not checked.
    for (const char* id : {"TIT2", "TIT1", "TPE2", "TPE1", "TPE3", "TRCK", "TPOS", "TALB", "TXXX", "COMM", ""})
        tag.GetFrameText(id);
}

} // namespace sonvira::fuzz
