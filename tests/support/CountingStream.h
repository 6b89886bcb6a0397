#pragma once

#include "platform/Stream.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sonvira::test {

// Bytes in memory that count the reads reaching them, for tests of what a
// reader above saves.
class CountingStream final : public TStream {
public:
    explicit CountingStream(std::vector<uint8_t> bytes) : inner_(std::move(bytes)) {}
    int64_t Size() const override { return inner_.Size(); }
    int64_t Position() const override { return inner_.Position(); }
    void Seek(int64_t position) override { inner_.Seek(position); }
    int64_t Read(void* buffer, int64_t n) override
    {
        ++Reads;
        return inner_.Read(buffer, n);
    }
    int64_t Write(const void* buffer, int64_t n) override { return inner_.Write(buffer, n); }

    int Reads = 0;

private:
    TMemoryStream inner_;
};

} // namespace sonvira::test
