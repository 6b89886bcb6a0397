#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace sonvira::test {

// Whether the tests run under CI (CI set, as CI services do), where every
// tool a test needs is installed and the tests run as root.
inline bool InCi()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0' && std::string_view(ci) != "false" && std::string_view(ci) != "0";
}

} // namespace sonvira::test

// What a test needs of the machine (a mount, FUSE, strace, root) may be
// missing on a developer's machine: the test then skips with the reason.
// Under CI a missing need is a failure, never a silent skip.
#define SONVIRA_SKIP_OUTSIDE_CI(why)                                                                                   \
    do {                                                                                                              \
        if (::sonvira::test::InCi())                                                                                  \
            FAIL() << (why);                                                                                          \
        GTEST_SKIP() << (why);                                                                                        \
    } while (false)
