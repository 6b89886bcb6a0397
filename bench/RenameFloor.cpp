/*
 * Times the least a rename of each file needs. CollectFiles gathers every path first.
 * StampAndRename then opens each file, rewrites its last 128 bytes with themselves, syncs it and
 * renames it, and RenameFloor counts the files for which every step succeeded.
 */
#include "bench/RenameFloor.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sonvira::bench {

namespace {

constexpr int64_t kTrailerSize = 128;
constexpr const char* kRenamedPrefix = "renamed-";

bool HasMp3Extension(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    // Only the last dot counts, without regard to case: "x.MP3" matches, "x.mp3.bak" does not.
    return dot != nullptr && ::strcasecmp(dot, ".mp3") == 0;
}

// The .mp3 files below directory (ending with '/'), in sub-directories
// without a full stop in their names.
void CollectFiles(const std::string& directory, std::vector<std::string>& files)
{
    DIR* opened = ::opendir(directory.c_str());
    if (opened == nullptr)
        return;
    while (const dirent* entry = ::readdir(opened)) {
        // The dot test also excludes "." and "..".
        if (entry->d_type == DT_DIR && std::strchr(entry->d_name, '.') == nullptr)
            CollectFiles(directory + entry->d_name + "/", files);
        else if (entry->d_type == DT_REG && HasMp3Extension(entry->d_name))
            files.push_back(directory + entry->d_name);
    }
    ::closedir(opened);
}

bool StampAndRename(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat status {};
    std::array<uint8_t, kTrailerSize> trailer{};
    // Files under 128 bytes, or a short read or write, are neither written nor renamed.
    const bool written = ::fstat(fd, &status) == 0 && status.st_size >= kTrailerSize &&
                         ::pread(fd, trailer.data(), trailer.size(), status.st_size - kTrailerSize) == kTrailerSize &&
                         ::pwrite(fd, trailer.data(), trailer.size(), status.st_size - kTrailerSize) == kTrailerSize &&
                         ::fdatasync(fd) == 0;
    ::close(fd);
    const size_t slash = path.rfind('/');
    // Prefixes the base name: "/t/a/x.mp3" becomes "/t/a/renamed-x.mp3".
    const std::string target = path.substr(0, slash + 1) + kRenamedPrefix + path.substr(slash + 1);
    // The rename is tried only after a full write, and RENAME_NOREPLACE fails where the new name
    // already exists.
    return written && ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
}

} // namespace

int RenameFloor(const std::string& root)
{
    std::vector<std::string> files;
    // The trailing slash lets CollectFiles append names directly, and an empty root opens nothing
    // and returns 0.
    CollectFiles(root.empty() || root.back() == '/' ? root : root + "/", files);
    int renamed = 0;
    for (const std::string& path : files)
        renamed += StampAndRename(path) ? 1 : 0;
    return renamed;
}

} // namespace sonvira::bench
