/*
 * Presents another stream read-only through one cached window: a read that fits inside it is
 * copied from it, any other read refills it at the current position, and reads larger than the
 * window go straight to the inner stream. The view keeps its own position and seeks the inner
 * stream before each fill or direct read.
 */
#include "audio/ReadAheadStream.h"

#include <algorithm>
#include <cstring>

namespace sonvira {

TReadAheadStream::TReadAheadStream(TStream& inner) : inner_(inner), position_(inner.Position()) {}

int64_t TReadAheadStream::Size() const { return inner_.Size(); }

int64_t TReadAheadStream::Position() const { return position_; }

// Negative positions become 0; a position past the end reads 0 bytes.
void TReadAheadStream::Seek(int64_t position) { position_ = std::max<int64_t>(position, 0); }

int64_t TReadAheadStream::Read(void* buffer, int64_t n)
{
    if (n <= 0)
        return 0;
    const bool cached = position_ >= windowStart_ && position_ + n <= windowStart_ + windowLength_;
    if (!cached) {
        if (n > kWindowSize) {
            inner_.Seek(position_);
            const int64_t got = inner_.Read(buffer, n);
            position_ += got;
            return got;
        }
        Fill(position_);
    }
    // Short near the end: with Size 5000, position 4000 and n 2000, Fill asks for 1000 bytes and
    // 1000 are copied.
    const int64_t count = std::clamp<int64_t>(windowStart_ + windowLength_ - position_, 0, n);
    if (count == 0)
        return 0;
    std::memcpy(buffer, window_.data() + (position_ - windowStart_), static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t TReadAheadStream::Write(const void* /*buffer*/, int64_t /*n*/) { return 0; }

void TReadAheadStream::Fill(int64_t position)
{
    // Never ask past the end: a file stream would spend a second read on
    // learning that nothing follows.
    const int64_t wanted = std::clamp<int64_t>(inner_.Size() - position, 0, kWindowSize);
    inner_.Seek(position);
    windowStart_ = position;
    windowLength_ = inner_.Read(window_.data(), wanted);
}

} // namespace sonvira
