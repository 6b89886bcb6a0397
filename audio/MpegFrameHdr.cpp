#include "audio/MpegFrameHdr.h"

#include <algorithm>
#include <cstring>

namespace sonvira {

namespace {

// The layout, codes and tables of the MPEG audio frame header.
namespace hdr {
constexpr int32_t kSize = 4;
constexpr uint8_t kSyncByte0 = 0xFF;
constexpr uint8_t kSyncMask1 = 0xE0; // top three bits of byte 1

constexpr int kVersionShift = 3; // byte 1, bits 4-3
constexpr int kLayerShift = 1;   // byte 1, bits 2-1
constexpr int kBitRateShift = 4; // byte 2, bits 7-4
constexpr int kSampleRateShift = 2; // byte 2, bits 3-2
constexpr uint8_t kPaddingBit = 0x02; // byte 2, bit 1
constexpr int kChannelModeShift = 6;  // byte 3, bits 7-6
constexpr uint8_t kTwoBitField = 0x03;

// Version codes by the two version bits 00, 01, 10, 11.
constexpr std::array<int32_t, 4> kVersionByBits{3, 0, 2, 1};
// Layer numbers by the two layer bits 00 (reserved), 01, 10, 11.
constexpr std::array<int32_t, 4> kLayerByBits{0, 3, 2, 1};

constexpr int32_t kSingleChannel = 3;
constexpr int32_t kLayerI = 1;
constexpr int32_t kLayerII = 2;
constexpr int32_t kLayerIII = 3;
constexpr int32_t kMpeg1 = 1;

constexpr int32_t kBadRate = -1;
constexpr int32_t kMinFrameLength = 4;
constexpr int32_t kLayerIPaddingSize = 4; // one slot of four bytes
constexpr int32_t kPaddingSize = 1;       // one slot of one byte
constexpr int32_t kLayerISlotSize = 4;

// Frame length factors: bytes = factor x bits per second / sample rate.
constexpr int64_t kLayerIFactor = 12;     // 384 samples / 8 bits / 4-byte slots
constexpr int64_t kFullFrameFactor = 144; // 1152 samples / 8 bits
constexpr int64_t kHalfFrameFactor = 72;  // 576 samples / 8 bits (MPEG-2 and 2.5 Layer III)

constexpr int32_t kBitsPerKilobit = 1000;

// Bit rates in kbit/s by bit-rate index; index 0 is free format, 15 is bad.
using BitRateRow = std::array<int32_t, 16>;
// ISO/IEC 11172-3, 2.4.2.3: MPEG-1 Layers I, II and III.
constexpr BitRateRow kMpeg1LayerI{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1};
constexpr BitRateRow kMpeg1LayerII{0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1};
constexpr BitRateRow kMpeg1LayerIII{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
// ISO/IEC 13818-3, 2.4.2.3: MPEG-2 Layer I, and Layers II and III sharing one
// row; the MPEG-2.5 extension uses the same rows.
constexpr BitRateRow kMpeg2LayerI{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1};
constexpr BitRateRow kMpeg2LayerIIAndIII{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};

// Indexed by version - 1 and layer - 1.
constexpr std::array<std::array<const BitRateRow*, 3>, 3> kBitRates{{
    {&kMpeg1LayerI, &kMpeg1LayerII, &kMpeg1LayerIII},
    {&kMpeg2LayerI, &kMpeg2LayerIIAndIII, &kMpeg2LayerIIAndIII},
    {&kMpeg2LayerI, &kMpeg2LayerIIAndIII, &kMpeg2LayerIIAndIII},
}};

// Sample rates in Hz by sample-rate index, indexed by version - 1; index 3 is
// reserved. MPEG-1 from ISO/IEC 11172-3, MPEG-2 from ISO/IEC 13818-3, MPEG-2.5
// from the MPEG-2.5 extension (half the MPEG-2 rates).
constexpr std::array<std::array<int32_t, 4>, 3> kSampleRates{{
    {44100, 48000, 32000, -1},
    {22050, 24000, 16000, -1},
    {11025, 12000, 8000, -1},
}};

// Layer II bit rates that only a single-channel stream may use, and those it may not.
constexpr std::array<int32_t, 4> kLayerIISingleChannelOnly{32, 48, 56, 80};
constexpr std::array<int32_t, 4> kLayerIINotSingleChannel{224, 256, 320, 384};

} // namespace hdr

bool Contains(const std::array<int32_t, 4>& values, int32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

bool TMpegFrameHdr::Decode(const uint8_t* bytes, int32_t count)
{
    if (count < hdr::kSize)
        return false;
    std::copy_n(bytes, hdr::kSize, HeaderBytes.begin());

    Version = hdr::kVersionByBits[(HeaderBytes[1] >> hdr::kVersionShift) & hdr::kTwoBitField];

    const int32_t layer = Layer();
    if (Version == 0 || layer == 0)
        BitRate = hdr::kBadRate;
    else
        BitRate = (*hdr::kBitRates[Version - 1][layer - 1])[HeaderBytes[2] >> hdr::kBitRateShift];

    if (Version == 0)
        SampleRate = hdr::kBadRate;
    else
        SampleRate = hdr::kSampleRates[Version - 1][(HeaderBytes[2] >> hdr::kSampleRateShift) & hdr::kTwoBitField];

    const int64_t bitsPerSecond = BitsPerSecond();
    if (SampleRate <= 0 || bitsPerSecond <= 0) {
        FrameLength = hdr::kMinFrameLength;
    } else if (layer == hdr::kLayerI) {
        // Cut to whole slots before the padding slot is added.
        FrameLength = static_cast<int32_t>(hdr::kLayerISlotSize * (hdr::kLayerIFactor * bitsPerSecond / SampleRate)) +
                      PaddingSize();
    } else {
        const int64_t factor =
            (layer == hdr::kLayerIII && Version != hdr::kMpeg1) ? hdr::kHalfFrameFactor : hdr::kFullFrameFactor;
        FrameLength = static_cast<int32_t>(factor * bitsPerSecond / SampleRate) + PaddingSize();
    }

    Valid = IsValid();
    return Valid;
}

int32_t TMpegFrameHdr::FindFrame(const uint8_t* bytes, int32_t count)
{
    // Jump from one sync byte to the next; most bytes of a block are not one.
    const int32_t last = count - hdr::kSize;
    for (int32_t i = 0; i <= last; ++i) {
        const void* sync = std::memchr(bytes + i, hdr::kSyncByte0, static_cast<size_t>(last - i + 1));
        if (sync == nullptr)
            break;
        i = static_cast<int32_t>(static_cast<const uint8_t*>(sync) - bytes);
        if (bytes[i + 1] >= hdr::kSyncMask1 && Decode(bytes + i, count - i))
            return i;
    }
    return -1;
}

bool TMpegFrameHdr::HasSync() const
{
    return HeaderBytes[0] == hdr::kSyncByte0 && (HeaderBytes[1] & hdr::kSyncMask1) == hdr::kSyncMask1;
}

bool TMpegFrameHdr::IsValid() const
{
    if (!HasSync() || Version == 0 || Layer() == 0 || BitRate == hdr::kBadRate || SampleRate == hdr::kBadRate)
        return false;
    if (Layer() == hdr::kLayerII) {
        const bool single = ChannelMode() == hdr::kSingleChannel;
        if (Contains(hdr::kLayerIISingleChannelOnly, BitRate) && !single)
            return false;
        if (Contains(hdr::kLayerIINotSingleChannel, BitRate) && single)
            return false;
    }
    return true;
}

int32_t TMpegFrameHdr::Layer() const
{
    return hdr::kLayerByBits[(HeaderBytes[1] >> hdr::kLayerShift) & hdr::kTwoBitField];
}

int32_t TMpegFrameHdr::ChannelMode() const { return HeaderBytes[3] >> hdr::kChannelModeShift; }

bool TMpegFrameHdr::Padding() const { return (HeaderBytes[2] & hdr::kPaddingBit) != 0; }

int32_t TMpegFrameHdr::PaddingSize() const
{
    if (!Padding())
        return 0;
    return Layer() == hdr::kLayerI ? hdr::kLayerIPaddingSize : hdr::kPaddingSize;
}

int32_t TMpegFrameHdr::BitsPerSecond() const { return BitRate * hdr::kBitsPerKilobit; }

} // namespace sonvira
