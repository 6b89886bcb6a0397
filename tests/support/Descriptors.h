#pragma once

#include <filesystem>
#include <iterator>

namespace sonvira::test {

// How many descriptors the process holds open now (the listing's own included).
inline long OpenDescriptorCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

} // namespace sonvira::test
