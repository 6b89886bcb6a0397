#pragma once

#include <cstdint>
#include <sys/stat.h>
#include <sys/types.h>

namespace sonvira {

// What tells a file from another file and from a later version of itself:
// where it lives (device and inode) and its size and modification time.
struct TFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t Size = -1;
    int64_t ModifiedSeconds = 0;
    int64_t ModifiedNanoseconds = 0;

    static TFileIdentity Of(const struct stat& status)
    {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }
    bool operator==(const TFileIdentity&) const = default;
};

} // namespace sonvira
