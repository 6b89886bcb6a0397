#include "platform/Directory.h"

#include "platform/Errors.h"
#include "platform/Stream.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {

namespace {

// Room for one batch of entries read from the kernel.
constexpr size_t kListingBufferBytes = 32 * 1024;

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Matching with one saved position: on a mismatch the last "*" takes one more
// character and matching resumes after it. Earlier stars never need to be
// revisited, so the cost is at most the product of the lengths, however many
// stars there are.
bool MatchStars(std::string_view name, std::string_view pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starPattern = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n]))) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

TEntryKind KindOfMode(mode_t mode)
{
    if (S_ISDIR(mode))
        return TEntryKind::Directory;
    if (S_ISLNK(mode))
        return TEntryKind::Link;
    return S_ISREG(mode) ? TEntryKind::File : TEntryKind::Other;
}

// The kind from the listing itself where the file system gives it, else from
// the entry's own status; an entry gone meanwhile counts as a file, whose
// opening then fails with a row of its own.
TEntryKind KindOf(int directory, const dirent64& item)
{
    switch (item.d_type) {
    case DT_DIR:
        return TEntryKind::Directory;
    case DT_LNK:
        return TEntryKind::Link;
    case DT_REG:
        return TEntryKind::File;
    case DT_UNKNOWN: {
        struct stat status {};
        if (::fstatat(directory, item.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return TEntryKind::File;
        return KindOfMode(status.st_mode);
    }
    default:
        return TEntryKind::Other;
    }
}

} // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    // The default filters let every name through; most runs use one of them.
    if (pattern == "*" || pattern == "*.*" || MatchStars(name, pattern))
        return true;
    constexpr std::string_view kAnyExtension = ".*";
    return pattern.ends_with(kAnyExtension) && name.find('.') == std::string_view::npos &&
           MatchStars(name, pattern.substr(0, pattern.size() - kAnyExtension.size()));
}

TDirectory::TDirectory(const std::string& path) : path_(path) { Open(AT_FDCWD, path, 0); }

TDirectory::TDirectory(const TDirectory& parent, const std::string& name, const std::string& path) : path_(path)
{
    Open(parent.fd_, name, O_NOFOLLOW);
}

TDirectory::~TDirectory()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void TDirectory::Open(int parent, const std::string& name, int flags)
{
    // The descriptor is read with getdents64 directly: a directory stream
    // would cost a status and two descriptor calls per directory.
    fd_ = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
    if (fd_ < 0)
        throw EDirectoryError(FullPath(path_), SysErrorMessage(errno));
}

std::vector<TDirEntry> TDirectory::List(std::string_view filter, std::vector<std::string>* allNames)
{
    if (allNames != nullptr)
        allNames->clear();
    std::vector<TDirEntry> entries;
    if (listed_ && ::lseek(fd_, 0, SEEK_SET) != 0)
        throw EDirectoryError(FullPath(path_), SysErrorMessage(errno));
    listed_ = true;
    alignas(dirent64) std::array<char, kListingBufferBytes> buffer;
    for (;;) {
        const ssize_t filled = ::getdents64(fd_, buffer.data(), buffer.size());
        if (filled < 0 && errno == EINTR)
            continue;
        // A failure part way: a directory listed only in part is reported,
        // not walked in part.
        if (filled < 0)
            throw EDirectoryError(FullPath(path_), SysErrorMessage(errno));
        if (filled == 0)
            break;
        for (ssize_t offset = 0; offset < filled;) {
            const auto& item = *reinterpret_cast<const dirent64*>(buffer.data() + offset);
            offset += item.d_reclen;
            if (allNames != nullptr)
                allNames->emplace_back(item.d_name);
            if (MatchesWildcard(item.d_name, filter))
                entries.push_back({item.d_name, KindOf(fd_, item)});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const TDirEntry& a, const TDirEntry& b) { return a.Name < b.Name; });
    if (allNames != nullptr)
        std::sort(allNames->begin(), allNames->end());
    return entries;
}

} // namespace sonvira
