#include "tests/faults/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> largest{0};

} // namespace

namespace sonvira::test {

void AllocationWatch::Reset() { largest = 0; }

size_t AllocationWatch::Largest() { return largest; }

} // namespace sonvira::test

// The replaceable global allocation functions; the array forms and the
// nothrow forms call these by default.
void* operator new(size_t size)
{
    size_t seen = largest.load();
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, size_t) noexcept { std::free(block); }
