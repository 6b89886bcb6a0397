#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

    // The modification time in nanoseconds since the epoch.
    int64_t ModifiedNs() const { return ModifiedSeconds * kNsPerSecond + ModifiedNanoseconds; }
    void SetModifiedNs(int64_t ns)
    {
        ModifiedSeconds = ns / kNsPerSecond;
        ModifiedNanoseconds = ns % kNsPerSecond;
    }
    static constexpr int64_t kNsPerSecond = 1'000'000'000;
};

// The identity of the regular file at path (a link is not followed); empty
// when there is none.
std::optional<TFileIdentity> IdentityOf(const std::string& path);

// Whether the file system holding path keeps inode numbers across mounts.
// FUSE file systems and FAT number files afresh at each mount, so only size
// and time can tell their files apart.
bool InodesLastAcrossMounts(const std::string& path);

// Whether path lies on a FUSE file system, whose driver may write and keep
// times in ways of its own.
bool IsFuseFileSystem(const std::string& path);

// The steps in which the file system holding path keeps modification times,
// in nanoseconds: 2 seconds on FAT and where a FUSE driver (often FAT's)
// decides, 1 elsewhere. Times compared across a write or a move are compared
// in these steps.
int64_t TimePrecisionNs(const std::string& path);

// Whether the file system that holds directory (or, while it does not exist,
// its nearest existing parent) takes names that differ only in ASCII letter
// case for one name. Found by looking up that directory's own name with its
// letters' case swapped; false where the name has no letters to swap.
bool IgnoresCase(const std::string& directory);

} // namespace sonvira
