#include "platform/FileIdentity.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace sonvira {

namespace {

// statfs f_type values of the file systems whose inode numbers are made up
// at mount time.
constexpr long kFuseMagic = FUSE_SUPER_MAGIC;
constexpr long kMsdosMagic = MSDOS_SUPER_MAGIC;
constexpr long kExfatMagic = EXFAT_SUPER_MAGIC;

constexpr int64_t kFatTimeStepNs = 2'000'000'000;

// The statfs f_type of the file system holding path; 0 when it cannot be told.
long FileSystemType(const std::string& path)
{
    struct statfs info {};
    return ::statfs(path.c_str(), &info) == 0 ? static_cast<long>(info.f_type) : 0;
}

char SwapCase(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    return c;
}

} // namespace

std::optional<TFileIdentity> IdentityOf(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TFileIdentity::Of(status);
}

bool InodesLastAcrossMounts(const std::string& path)
{
    const long type = FileSystemType(path);
    return type != kFuseMagic && type != kMsdosMagic && type != kExfatMagic;
}

bool IsFuseFileSystem(const std::string& path) { return FileSystemType(path) == kFuseMagic; }

int64_t TimePrecisionNs(const std::string& path)
{
    const long type = FileSystemType(path);
    return type == kFuseMagic || type == kMsdosMagic || type == kExfatMagic ? kFatTimeStepNs : 1;
}


bool IgnoresCase(const std::string& directory)
{
    std::string path = directory;
    struct stat status {};
    for (;;) {
        while (path.size() > 1 && path.back() == kPathDelimiter)
            path.pop_back();
        // The root has no name whose other spelling could be looked up; a
        // one-letter relative name has.
        if (path.empty() || path == "/")
            return false;
        if (::stat(path.c_str(), &status) == 0)
            break;
        path = ExtractFilePath(path);
    }
    const std::string parent = ExtractFilePath(path);
    const std::string name = path.substr(parent.size());
    std::string swapped = name;
    for (char& c : swapped)
        c = SwapCase(c);
    if (swapped == name)
        return false;
    // The swapped spelling is found, and is not an entry of its own: the
    // lookup ignored case. (Inode numbers cannot tell this: FUSE file systems
    // may number each spelling apart.)
    struct stat swappedStatus {};
    return ::stat((parent + swapped).c_str(), &swappedStatus) == 0 && !HasEntryNamed(parent.empty() ? "." : parent, swapped);
}

} // namespace sonvira
