#pragma once

#include "platform/Stream.h"

#include <array>
#include <cstdint>

namespace sonvira {

// A read-only view of another stream that serves small reads from one cached
// window, so that the analysis of a file (tag header, tag body, search blocks,
// successor checks, Xing header) costs a few reads of the file instead of one
// per piece. Reads larger than the window go straight to the stream.
class TReadAheadStream final : public TStream {
public:
    static constexpr int64_t kWindowSize = 4096;

    // inner must outlive this view; the view starts at inner's position.
    explicit TReadAheadStream(TStream& inner);

    int64_t Size() const override;
    int64_t Position() const override;
    void Seek(int64_t position) override;
    int64_t Read(void* buffer, int64_t n) override;
    // The view is read-only: nothing is written.
    int64_t Write(const void* buffer, int64_t n) override;

private:
    void Fill(int64_t position);

    TStream& inner_;
    int64_t position_ = 0;
    int64_t windowStart_ = 0;
    int64_t windowLength_ = 0;
    std::array<uint8_t, kWindowSize> window_;
};

} // namespace sonvira
