// sonvira-bench-floor: the floor of a test-mode run over DIRECTORY, or with
// --rename of a rename run in place; prints what it did as one JSON object.
#include "bench/FloorWalk.h"
#include "bench/RenameFloor.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--rename") {
        std::printf("{\"Renamed\":%d}\n", sonvira::bench::RenameFloor(argv[2]));
        return 0;
    }
    if (argc != 2) {
        std::fputs("Usage: sonvira-bench-floor [--rename] DIRECTORY\n", stderr);
        return 2;
    }
    const auto counts = sonvira::bench::FloorWalk(argv[1]);
    std::printf("{\"Files\":%d,\"Reads\":%lld,\"BytesRead\":%lld}\n", counts.Files,
                static_cast<long long>(counts.Reads), static_cast<long long>(counts.BytesRead));
    return 0;
}
