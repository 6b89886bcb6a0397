// sonvira-bench-floor: the floor of a test-mode run over DIRECTORY; prints
// what it did as one JSON object.
#include "bench/FloorWalk.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: sonvira-bench-floor DIRECTORY\n", stderr);
        return 2;
    }
    const auto counts = sonvira::bench::FloorWalk(argv[1]);
    std::printf("{\"Files\":%d,\"Reads\":%lld,\"BytesRead\":%lld}\n", counts.Files,
                static_cast<long long>(counts.Reads), static_cast<long long>(counts.BytesRead));
    return 0;
}
