#pragma once

#include <cstddef>

namespace sonvira::test {

// The largest single allocation made through operator new since the last
// Reset: this test program replaces the global operator new to watch it.
class AllocationWatch {
public:
    static void Reset();
    static size_t Largest();
};

} // namespace sonvira::test
