#include "audio/MpegFrameHdr.h"
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <limits>

namespace sonvira::fuzz {

namespace {

constexpr int32_t kHeaderSize = 4;
// The longest frame any header describes: Layer II of MPEG-2.5 at 160 kbit/s
// and 8000 Hz, 2880 bytes and a padding byte.
constexpr int32_t kLongestFrame = 2881;

void CheckDecodedValid(const TMpegFrameHdr& header)
{
    Check(header.HasSync(), "a valid header has no sync");
    Check(header.Version >= 1 && header.Version <= 3, "a valid header has a reserved version");
    Check(header.Layer() >= 1 && header.Layer() <= 3, "a valid header has a reserved layer");
    Check(header.BitRate >= 0 && header.SampleRate > 0, "a valid header has a bad rate");
    Check(header.FrameLength >= kHeaderSize && header.FrameLength <= kLongestFrame,
          "a valid header has an impossible frame length");
}

} // namespace

void MpegFrame(const uint8_t* data, size_t size)
{
    const auto count = static_cast<int32_t>(std::min<size_t>(size, std::numeric_limits<int32_t>::max()));
    TMpegFrameHdr header;
    const int32_t found = header.FindFrame(data, count);
    if (found == -1) {
        Check(!header.Valid, "no frame was found, yet the header is valid");
        return;
    }
    Check(found >= 0 && found <= count - kHeaderSize, "the frame found lies outside the block");
    Check(header.Valid, "the frame found is not valid");
    Check(std::equal(header.HeaderBytes.begin(), header.HeaderBytes.end(), data + found),
          "the header does not hold the bytes found");
    CheckDecodedValid(header);

    // It is the first: no earlier place decodes to a valid header.
    for (int32_t i = 0; i < found; ++i) {
        TMpegFrameHdr earlier;
        Check(!earlier.Decode(data + i, count - i), "an earlier valid header was passed over");
    }
}

} // namespace sonvira::fuzz
