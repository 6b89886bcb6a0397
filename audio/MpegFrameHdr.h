#pragma once

#include <array>
#include <cstdint>

namespace sonvira {

// The four-byte header of an MPEG audio frame (MPEG-1, MPEG-2, MPEG-2.5;
// Layers I to III): decoding, plausibility and frame length.
class TMpegFrameHdr {
public:
    std::array<uint8_t, 4> HeaderBytes{};
    bool Valid = false;
    int32_t Version = 0;     // 1 MPEG-1, 2 MPEG-2, 3 MPEG-2.5, 0 reserved
    int32_t BitRate = 0;     // kbit/s; 0 free format; -1 bad index or no table
    int32_t SampleRate = 0;  // Hz; -1 reserved
    int32_t FrameLength = 0; // whole frame in bytes; 4 when it cannot be computed

    // Decodes the first four of count bytes; returns the new Valid. With fewer
    // than four bytes returns false and changes nothing.
    bool Decode(const uint8_t* bytes, int32_t count);
    // Index of the first valid header in a block of count bytes, or -1. The
    // header keeps what the last Decode left in it.
    int32_t FindFrame(const uint8_t* bytes, int32_t count);

    bool HasSync() const;
    bool IsValid() const;
    int32_t Layer() const;       // 1 to 3, 0 reserved
    int32_t ChannelMode() const; // 0 stereo, 1 joint, 2 dual, 3 single channel
    bool Padding() const;
    int32_t PaddingSize() const;
    int32_t BitsPerSecond() const;
};

} // namespace sonvira
