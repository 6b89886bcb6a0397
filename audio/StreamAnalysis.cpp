#include "audio/StreamAnalysis.h"

#include "tags/ByteOrder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace sonvira {

namespace {

namespace search {
constexpr int32_t kBlockSize = 128;
// The last bytes of a block go round again at the front of the next, so that
// a header straddling two blocks is found.
constexpr int32_t kCarry = 4;
constexpr int32_t kHeaderSize = 4;
} // namespace search

// The Xing header of a variable-bit-rate stream, inside its first frame after
// the frame header and the side information.
namespace xing {
constexpr std::string_view kIdentifier = "Xing";
constexpr int32_t kReadSize = 120;
constexpr int32_t kNumberSize = 4;
constexpr uint32_t kHasFrames = 1;
constexpr uint32_t kHasBytes = 2;
constexpr uint32_t kHasToc = 4;
constexpr uint32_t kHasQuality = 8;

// Offsets from the frame start: MPEG-1 / MPEG-2 and 2.5, by single channel or not.
constexpr int32_t kMpeg1Offset = 36;
constexpr int32_t kMpeg1SingleChannelOffset = 21;
constexpr int32_t kMpeg2Offset = 21;
constexpr int32_t kMpeg2SingleChannelOffset = 13;
} // namespace xing

// Codes of the frame header, and the samples one frame holds: MPEG-2 and 2.5
// Layer III frames hold half as many as MPEG-1 ones.
namespace frame {
constexpr int32_t kMpeg1 = 1;
constexpr int32_t kLayerI = 1;
constexpr int32_t kLayerIII = 3;
constexpr int32_t kSingleChannel = 3;
constexpr int64_t kLayerISamples = 384;
constexpr int64_t kFullSamples = 1152;
constexpr int64_t kHalfSamples = 576;
} // namespace frame

constexpr int64_t kBitsPerByte = 8;
constexpr int64_t kMillisecondsPerSecond = 1000;

// numerator / denominator to the nearest whole number, halves to the even
// neighbour, computed exactly; saturated to the 32-bit range, which only
// hostile header values can leave.
int32_t RoundedRatio(int64_t numerator, int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    int64_t quotient = numerator / denominator;
    const int64_t remainder = numerator % denominator;
    const int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += remainder < 0 ? -1 : 1;
    return static_cast<int32_t>(std::clamp<int64_t>(quotient, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t SamplesPerFrame(const TMpegFrameHdr& header)
{
    if (header.Layer() == frame::kLayerI)
        return frame::kLayerISamples;
    if (header.Layer() == frame::kLayerIII && header.Version != frame::kMpeg1)
        return frame::kHalfSamples;
    return frame::kFullSamples;
}

int32_t XingOffset(const TMpegFrameHdr& header)
{
    const bool single = header.ChannelMode() == frame::kSingleChannel;
    if (header.Version == frame::kMpeg1)
        return single ? xing::kMpeg1SingleChannelOffset : xing::kMpeg1Offset;
    return single ? xing::kMpeg2SingleChannelOffset : xing::kMpeg2Offset;
}

// Whether a valid frame header lies at offset; the stream's position is kept.
bool HeaderFollowsAt(TStream& stream, const TRegion& region, int64_t offset)
{
    if (offset + search::kHeaderSize >= region.Count)
        return false;
    const int64_t back = stream.Position();
    std::array<uint8_t, search::kHeaderSize> bytes{};
    stream.Seek(region.Start + offset);
    stream.ReadBuffer(bytes.data(), search::kHeaderSize);
    stream.Seek(back);
    TMpegFrameHdr next;
    return next.Decode(bytes.data(), search::kHeaderSize);
}

} // namespace

void FindFirstFrame(TAudioInfo& info, TStream& stream, const TRegion& region)
{
    std::array<uint8_t, search::kBlockSize> block{};
    int64_t cursor = region.TagEnd;
    int32_t carry = 0;
    // The last candidate FindFrame returned; it stands if the search runs
    // out while it is still the header last decoded.
    int32_t candidate = -1;
    stream.Seek(region.Start + cursor);
    while (cursor - region.TagEnd < info.ScanLimit && cursor < region.Count) {
        const auto n = static_cast<int32_t>(std::min<int64_t>(search::kBlockSize - carry, region.Count - cursor));
        stream.ReadBuffer(block.data() + carry, n);
        const int32_t found = info.FrameHeader.FindFrame(block.data(), carry + n);
        if (found != -1) {
            candidate = static_cast<int32_t>(cursor - carry + found);
            if (HeaderFollowsAt(stream, region, int64_t{candidate} + info.FrameHeader.FrameLength)) {
                info.FirstFrameOffset = candidate;
                return;
            }
        }
        cursor += n;
        carry = search::kCarry;
        std::copy(block.end() - search::kCarry, block.end(), block.begin());
    }
    info.FirstFrameOffset = info.FrameHeader.Valid ? candidate : -1;
}

void ReadXingHeader(TAudioInfo& info, TStream& stream, const TRegion& region)
{
    const TMpegFrameHdr& header = info.FrameHeader;
    const int64_t at = int64_t{info.FirstFrameOffset} + XingOffset(header);
    if (at + xing::kReadSize >= region.Count)
        return;
    std::array<uint8_t, xing::kReadSize> block{};
    stream.Seek(region.Start + at);
    stream.ReadBuffer(block.data(), xing::kReadSize);
    if (!std::equal(xing::kIdentifier.begin(), xing::kIdentifier.end(), block.begin()))
        return;

    info.IsVbr = true;
    info.XingFound = true;
    const uint8_t* field = block.data() + xing::kIdentifier.size();
    // Each optional field follows the previous one that is present; the
    // numbers land in the signed fields as read.
    const auto next = [&field]() {
        const uint32_t value = ReadUInt32BE(field);
        field += xing::kNumberSize;
        return value;
    };
    info.XingFlags = next();
    info.XingFrames = (info.XingFlags & xing::kHasFrames) != 0 ? static_cast<int32_t>(next()) : 0;
    info.XingBytes = (info.XingFlags & xing::kHasBytes) != 0 ? static_cast<int32_t>(next()) : 0;
    if ((info.XingFlags & xing::kHasToc) != 0) {
        std::copy_n(field, info.XingToc.size(), info.XingToc.begin());
        field += info.XingToc.size();
    } else {
        info.XingToc.fill(0);
    }
    info.XingQuality = (info.XingFlags & xing::kHasQuality) != 0 ? static_cast<int32_t>(next()) : 0;

    info.Duration = RoundedRatio(SamplesPerFrame(header) * info.XingFrames * kMillisecondsPerSecond, header.SampleRate);
    info.FrameCount = info.XingFrames;
    if (info.XingBytes == 0)
        return;
    if (info.Duration != 0)
        info.AudioBitRate =
            RoundedRatio(int64_t{info.XingBytes} * kBitsPerByte * kMillisecondsPerSecond, info.Duration);
    const int64_t held = int64_t{region.Count} - info.FirstFrameOffset;
    if (held < info.XingBytes) {
        // The region holds less than the header announces: scale down.
        info.Duration = RoundedRatio(held * info.Duration, info.XingBytes);
        info.FrameCount = RoundedRatio(held * info.FrameCount, info.XingBytes);
    } else {
        info.AudioBytes = info.XingBytes;
    }
}

void CompleteStreamFacts(TAudioInfo& info, const TRegion& region, int32_t trailerBytes)
{
    if (!info.FrameHeader.Valid)
        return;
    if (info.AudioBytes < 0)
        info.AudioBytes = region.Count - info.FirstFrameOffset - trailerBytes;
    if (info.IsVbr)
        return;
    info.FrameCount = info.AudioBytes / info.FrameHeader.FrameLength;
    info.AudioBitRate = info.FrameHeader.BitsPerSecond();
    info.Duration = info.AudioBitRate > 0
                        ? RoundedRatio(int64_t{info.AudioBytes} * kBitsPerByte * kMillisecondsPerSecond,
                                       info.AudioBitRate)
                        : 0;
}

} // namespace sonvira
