#include "audio/ReadAheadStream.h"
#include "tests/support/CountingStream.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace sonvira {
namespace {

using test::CountingStream;

// Every read through the window gives exactly what the stream underneath
// holds, whether it hits the window, straddles its end, bypasses it or runs
// past the stream's end.
TEST(ReadAheadStream, ReadsWhatTheStreamHolds)
{
    constexpr int64_t kWindow = TReadAheadStream::kWindowSize;
    std::vector<uint8_t> bytes(3 * kWindow + 100);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    for (size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] ^= static_cast<uint8_t>(i >> 8);
    TMemoryStream plain(bytes);
    TMemoryStream inner(bytes);
    TReadAheadStream view(inner);

    struct Read {
        int64_t Position;
        int64_t Count;
    };
    const Read reads[] = {
        {0, 10},                     // fills the window
        {10, 200},                   // inside it
        {kWindow - 4, 8},            // straddles its end
        {5, 4},                      // behind the refilled window
        {kWindow + 1, 2 * kWindow},  // larger than the window
        {100, kWindow},              // exactly the window's size
        {3 * kWindow + 50, 128},     // runs past the end
        {3 * kWindow + 90, 20},      // the last bytes
        {3 * kWindow + 100, 4},      // at the end
        {4 * kWindow, 4},            // beyond the end
        {kWindow, 0},                // nothing
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(std::to_string(read.Position) + " + " + std::to_string(read.Count));
        std::vector<uint8_t> expected(static_cast<size_t>(read.Count) + 1);
        std::vector<uint8_t> got(expected.size());
        plain.Seek(read.Position);
        view.Seek(read.Position);
        const int64_t expectedCount = plain.Read(expected.data(), read.Count);
        EXPECT_EQ(view.Read(got.data(), read.Count), expectedCount);
        EXPECT_EQ(view.Position(), plain.Position());
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(view.Write(bytes.data(), 4), 0);
}

// The window saves reads: whatever lies wholly inside it, its first and last
// bytes included, costs none.
TEST(ReadAheadStream, ReadsTheStreamOnlyWhenTheWindowMisses)
{
    constexpr int64_t kWindow = TReadAheadStream::kWindowSize;
    CountingStream inner(std::vector<uint8_t>(3 * kWindow, 7));
    TReadAheadStream view(inner);
    struct Read {
        int64_t Position;
        int64_t Count;
        int Reads; // reached the stream underneath so far
    };
    const Read reads[] = {
        {100, 0, 0},                   // nothing asked
        {100, kWindow, 1},             // exactly the window's size: fills it
        {100, 10, 1},                  // its first bytes
        {100 + kWindow - 10, 10, 1},   // its last bytes
        {99, 1, 2},                    // just before it
    };
    std::vector<uint8_t> got(kWindow);
    for (const auto& read : reads) {
        SCOPED_TRACE(std::to_string(read.Position) + " + " + std::to_string(read.Count));
        view.Seek(read.Position);
        EXPECT_EQ(view.Read(got.data(), read.Count), read.Count);
        EXPECT_EQ(inner.Reads, read.Reads);
    }
}

} // namespace
} // namespace sonvira
