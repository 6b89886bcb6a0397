#pragma once

#include "audio/AudioInfo.h"
#include "platform/Stream.h"

#include <cstdint>

namespace sonvira {

// The part of a stream that an analysis covers. Offsets are counted from Start.
struct TRegion {
    int64_t Start = 0;  // stream position of the region's first byte
    int32_t Count = 0;  // bytes in the region
    int32_t TagEnd = 0; // where the ID3v2 tag ends; 0 without one
};

// Searches for the first audio frame after the ID3v2 tag, in 128-byte blocks
// within info.ScanLimit bytes, each candidate confirmed by a valid header one
// frame length later. Sets info.FirstFrameOffset and leaves in
// info.FrameHeader the last header decoded: a first frame counts as found
// exactly when info.FrameHeader.Valid is true, and FirstFrameOffset is then
// its offset. A candidate that fails its check ends the work on its block; one
// that is still the last header decoded when the search runs out stands.
void FindFirstFrame(TAudioInfo& info, TStream& stream, const TRegion& region);

// Reads the Xing header of the first frame, when there is one: the Xing
// fields, IsVbr, and Duration, FrameCount, AudioBitRate and AudioBytes from it.
void ReadXingHeader(TAudioInfo& info, TStream& stream, const TRegion& region);

// Completes AudioBytes and, at a constant bit rate, FrameCount, AudioBitRate
// and Duration. trailerBytes: the bytes at the region's end that the ID3v1
// trailer takes (0 or 128). Without a first frame every fact stays unknown.
void CompleteStreamFacts(TAudioInfo& info, const TRegion& region, int32_t trailerBytes);

} // namespace sonvira
