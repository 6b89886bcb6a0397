#include "platform/FileSystem.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sonvira {

namespace {

// How many temporary names are tried before giving up.
constexpr int kTemporaryNameAttempts = 100;
// Block size of the copy across file systems.
constexpr size_t kCopyBlockSize = 1 << 20;
// The source changed while it was copied (its copy is torn and removed), or
// another file took its name before it was removed (both stay): failures of
// our own beside the errno values.
constexpr int kSourceChanged = -1;
constexpr int kSourceReplaced = -2;
constexpr const char* kSourceChangedText = "Source changed during the move";
// Where an unnamed file's descriptor can be linked to a name from.
constexpr const char* kOwnDescriptors = "/proc/self/fd";

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string BaseName(const std::string& path) { return path.substr(ExtractFilePath(path).size()); }

std::string DirectoryOf(const std::string& path)
{
    const std::string directory = ExtractFilePath(path);
    return directory.empty() ? std::string(".") : directory;
}

// A directory that the superuser makes in a user's tree belongs to the owner
// of the directory it is made in, not to root; false where that cannot be
// given (a file system without owners keeps its own, which is no failure).
bool GiveParentsOwner(const std::string& level)
{
    struct stat parent {};
    return ::geteuid() != 0 || (::stat(DirectoryOf(level).c_str(), &parent) == 0 &&
                                ::fchownat(AT_FDCWD, level.c_str(), parent.st_uid, parent.st_gid,
                                           AT_SYMLINK_NOFOLLOW) == 0);
}

bool SameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// 0 or the errno of the failure.
int RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int failure = errno;
    if (failure != EINVAL && failure != ENOSYS)
        return failure;
    // The file system refuses the flag: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        const int linkFailure = errno;
        if (linkFailure != EPERM && linkFailure != EOPNOTSUPP && linkFailure != ENOSYS)
            return linkFailure;
        // No hard links either (FAT through FUSE, for one): the target name
        // is reserved by creating it exclusively, and the rename replaces
        // only that reservation, never a file another program (or a second
        // run) put there: the name is looked at again right before the
        // rename, and one that no longer holds the reservation fails. A kill
        // between the two leaves an empty file under the target name.
        const int reservation = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (reservation < 0)
            return errno;
        struct stat reserved {};
        const int statFailure = ::fstat(reservation, &reserved) == 0 ? 0 : errno;
        ::close(reservation);
        if (statFailure != 0) {
            ::unlink(to.c_str());
            return statFailure;
        }
        const auto stillReserved = [&] {
            struct stat found {};
            return ::lstat(to.c_str(), &found) == 0 && SameInode(found, reserved) && S_ISREG(found.st_mode) &&
                   found.st_size == 0;
        };
        if (!stillReserved())
            return EEXIST;
        if (::rename(from.c_str(), to.c_str()) == 0)
            return 0;
        const int renameFailure = errno;
        if (stillReserved())
            ::unlink(to.c_str());
        return renameFailure;
    }
    // A source name that vanished meanwhile leaves the file under its new
    // name alone: removing that one too would lose it.
    if (::unlink(from.c_str()) != 0 && errno != ENOENT) {
        const int unlinkFailure = errno;
        ::unlink(to.c_str());
        return unlinkFailure;
    }
    return 0;
}

std::string TemporaryName(const std::string& directory, int attempt, const char* suffix)
{
    return directory + ".sonvira-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + suffix;
}

// Closes a descriptor when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return fd_; }
    // Hands the descriptor to the caller, who closes it.
    int Release() { return std::exchange(fd_, -1); }
    // Closes now and reports the failure, which for a written file can be the
    // first sign of a failed write.
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// 0 or the errno of the failure.
int CopyContents(int source, int target)
{
    const auto block = std::make_unique<char[]>(kCopyBlockSize);
    for (;;) {
        const ssize_t got = ::read(source, block.get(), kCopyBlockSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(target, block.get() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return errno;
            done += put;
        }
    }
}

int SyncDirectory(const std::string& directory)
{
    TDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno;
    if (::fsync(fd.Get()) != 0)
        return errno;
    return 0;
}

// The failure of a file system that cannot store a permission bit or a time
// (a FAT through FUSE, for one): the copy goes on without it.
bool CannotHoldAttributes(int error) { return error == ENOSYS || error == EOPNOTSUPP || error == EPERM; }

// Writes the source's bytes, owner, permission bits and times into the new
// file copy and puts them on the disk; 0 or the errno of the failure.
int FillCopy(int source, const struct stat& status, int copy)
{
    if (const int failure = CopyContents(source, copy); failure != 0)
        return failure;
    // The owner first: a change of owner clears the set-user-ID bits that
    // the mode then gives back. Only the superuser may give a file away.
    if (::fchown(copy, status.st_uid, status.st_gid) != 0 && !CannotHoldAttributes(errno))
        return errno;
    if (::fchmod(copy, status.st_mode & 07777) != 0 && !CannotHoldAttributes(errno))
        return errno;
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    if (::futimens(copy, times) != 0 && !CannotHoldAttributes(errno))
        return errno;
    if (::fsync(copy) != 0)
        return errno;
    return 0;
}

// A new file without a name in directory (O_TMPFILE), or -1 where the file
// system has none or it could not be named later (no /proc).
int OpenUnnamedFile(const std::string& directory)
{
    if (::access(kOwnDescriptors, F_OK) != 0)
        return -1;
    return ::open(directory.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

// Fills the unnamed file copy and names it to once it is whole and on the
// disk, never replacing anything (a link fails where the name is taken).
// Until then the copy has no name: a failure, a kill or a power loss takes it
// away with nothing left behind. 0 or the errno.
int PlaceUnnamedCopy(int source, const struct stat& status, TDescriptor& copy, const std::string& to)
{
    if (const int failure = FillCopy(source, status, copy.Get()); failure != 0)
        return failure;
    const std::string self = std::string(kOwnDescriptors) + "/" + std::to_string(copy.Get());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    if (const int failure = copy.Close(); failure != 0) {
        ::unlink(to.c_str());
        return failure;
    }
    return 0;
}

// The same through a temporary name in directory, for file systems without
// unnamed files; a kill or a power loss during the copy leaves that
// temporary file behind (the source is still whole). 0 or the errno.
int PlaceNamedCopy(int source, const struct stat& status, const std::string& directory, const std::string& to)
{
    std::string temporaryPath;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        temporaryPath = TemporaryName(IncludeTrailingPathDelimiter(directory), attempt, ".part");
        fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    TDescriptor temporary(fd);

    // Closed before any removal: a FUSE file system hides a removed file
    // that is still open under a name of its own until the close is done,
    // and the level that holds it would then not be empty.
    int failure = FillCopy(source, status, temporary.Get());
    const int closeFailure = temporary.Close();
    if (failure == 0)
        failure = closeFailure;
    if (failure == 0)
        failure = RenameNoReplace(temporaryPath, to);
    if (failure != 0)
        ::unlink(temporaryPath.c_str());
    return failure;
}

bool SameVersion(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Removes from only if that name still holds the file that was copied: the
// file is renamed aside under a hidden name in its own directory and looked
// at there. Any other file goes back under the name, never replacing, and
// the copy stays as well (kSourceReplaced). 0 or the failure.
int RemoveCopiedSource(const std::string& from, const struct stat& copied)
{
    std::string aside;
    int failure = EEXIST;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && failure == EEXIST; ++attempt) {
        aside = TemporaryName(ExtractFilePath(from), attempt, ".gone");
        failure = RenameNoReplace(from, aside);
    }
    // A source that another program removed or renamed meanwhile: the copy
    // stays, as it may be the only one left, and the move fails, so that a
    // second name of the file is not kept in silence.
    if (failure == ENOENT)
        return kSourceReplaced;
    if (failure != 0)
        return failure;
    struct stat found {};
    if (::lstat(aside.c_str(), &found) != 0 || !SameInode(found, copied) || !SameVersion(found, copied)) {
        RenameNoReplace(aside, from);
        return kSourceReplaced;
    }
    if (::unlink(aside.c_str()) == 0)
        return 0;
    // The source goes back under its name and the copy goes; where the
    // source cannot go back, the copy is the file's one visible name and
    // stays.
    const int unlinkFailure = errno;
    return RenameNoReplace(aside, from) == 0 ? unlinkFailure : 0;
}

// Copies the open regular file source (status) to to, whole or not at all,
// and syncs the target directory; 0 or the errno.
int PlaceCopy(int source, const struct stat& status, const std::string& to)
{
    const std::string targetDirectory = DirectoryOf(to);
    TDescriptor unnamed(OpenUnnamedFile(targetDirectory));
    const int failure = unnamed.Get() >= 0 ? PlaceUnnamedCopy(source, status, unnamed, to)
                                           : PlaceNamedCopy(source, status, targetDirectory, to);
    return failure != 0 ? failure : SyncDirectory(targetDirectory);
}

// Opens from as the source of a copy to to, with its status: its
// descriptor, or -1 and the failure: EEXIST when to is taken (checked first
// so that nothing is copied in vain), EINVAL for what is not a regular file,
// else the errno.
int OpenCopySource(const std::string& from, const std::string& to, struct stat& status, int& failure)
{
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        failure = EEXIST;
        return -1;
    }
    TDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (source.Get() < 0)
        failure = errno;
    else if (::fstat(source.Get(), &status) != 0)
        failure = errno;
    else if (!S_ISREG(status.st_mode))
        failure = EINVAL;
    else
        return source.Release();
    return -1;
}

// The copy of CopyFileNoReplace; 0 or the errno.
int CopyNoReplace(const std::string& from, const std::string& to)
{
    struct stat status {};
    int failure = 0;
    TDescriptor source(OpenCopySource(from, to, status, failure));
    if (source.Get() < 0)
        return failure;
    return PlaceCopy(source.Get(), status, to);
}

// Copies from into the directory of to, puts the copy in place without
// replacing anything and only then removes from. Every failure undoes what
// was done, so the source stays and no target remains, except that a source
// replaced by another file keeps both. 0 or the failure.
int MoveAcrossFileSystems(const std::string& from, const std::string& to)
{
    struct stat status {};
    int failure = 0;
    TDescriptor source(OpenCopySource(from, to, status, failure));
    if (source.Get() < 0)
        return failure;

    const std::string targetDirectory = DirectoryOf(to);
    TDescriptor unnamed(OpenUnnamedFile(targetDirectory));
    failure = unnamed.Get() >= 0 ? PlaceUnnamedCopy(source.Get(), status, unnamed, to)
                                     : PlaceNamedCopy(source.Get(), status, targetDirectory, to);
    if (failure != 0)
        return failure;
    // A file rewritten in place during the copy keeps its inode: its size or
    // time tells, and the copy is torn.
    struct stat copied {};
    if (::fstat(source.Get(), &copied) != 0)
        failure = errno;
    else if (!SameVersion(copied, status))
        failure = kSourceChanged;
    if (failure == 0)
        failure = SyncDirectory(targetDirectory);
    if (failure == 0)
        failure = RemoveCopiedSource(from, copied);
    if (failure != 0 && failure != kSourceReplaced)
        ::unlink(to.c_str());
    return failure;
}

} // namespace

bool DirectoryExists(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool FileExists(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

bool ForceDirectories(const std::string& path, std::vector<std::string>& made, std::string& error)
{
    if (path.empty()) {
        error = SysErrorMessage(ENOENT);
        return false;
    }
    for (size_t end = path.find(kPathDelimiter, 1);; end = path.find(kPathDelimiter, end + 1)) {
        const std::string level = path.substr(0, end);
        // A new level's entry goes to the disk before anything is moved
        // into it and its source removed; a file system that cannot sync a
        // directory still has the level.
        if (!DirectoryExists(level)) {
            if (::mkdir(level.c_str(), 0777) == 0) {
                made.push_back(level);
                GiveParentsOwner(level);
                SyncDirectory(DirectoryOf(level));
            } else if (!(errno == EEXIST && DirectoryExists(level))) {
                error = SysErrorMessage(errno);
                return false;
            }
        }
        if (end == std::string::npos || end + 1 == path.size())
            return true;
    }
}

void RemoveEmptyDirectories(const std::vector<std::string>& levels)
{
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (::rmdir(level->c_str()) != 0)
            return;
    }
}

bool CopyFileNoReplace(const std::string& from, const std::string& to, std::string& error)
{
    const int failure = CopyNoReplace(from, to);
    if (failure != 0)
        error = SysErrorMessage(failure);
    return failure == 0;
}

bool RenameFileNoReplace(const std::string& from, const std::string& to, std::string& error)
{
    const int failure = RenameNoReplace(from, to);
    if (failure != 0)
        error = SysErrorMessage(failure);
    return failure == 0;
}

bool MoveFileNoReplace(const std::string& from, const std::string& to, std::string& error)
{
    int failure = RenameNoReplace(from, to);
    if (failure == EXDEV)
        failure = MoveAcrossFileSystems(from, to);
    if (failure != 0)
        error = failure < 0 ? kSourceChangedText : SysErrorMessage(failure);
    return failure == 0;
}

TTargetKind ClassifyTarget(const std::string& from, const std::string& to)
{
    struct stat target {};
    if (::lstat(to.c_str(), &target) != 0)
        return TTargetKind::Free;
    struct stat source {};
    struct stat sourceDirectory {};
    struct stat targetDirectory {};
    if (::lstat(from.c_str(), &source) != 0 || ::stat(DirectoryOf(from).c_str(), &sourceDirectory) != 0 ||
        ::stat(DirectoryOf(to).c_str(), &targetDirectory) != 0 || !SameInode(sourceDirectory, targetDirectory))
        return TTargetKind::Taken;
    const std::string fromName = BaseName(from);
    const std::string toName = BaseName(to);
    if (fromName == toName)
        return TTargetKind::SameEntry;
    // The target name was found although the directory holds no entry of
    // exactly that name: the file system ignores case, and the one entry that
    // matches it is the file itself. Inode numbers cannot tell this, since
    // some file systems (FUSE ones) number each spelling apart.
    if (EqualsIgnoringAsciiCase(fromName, toName) && !HasEntryNamed(DirectoryOf(to), toName))
        return TTargetKind::CaseVariant;
    return TTargetKind::Taken;
}

bool RenameThroughTemporary(const std::string& from, const std::string& to, std::string& error)
{
    const std::string directory = ExtractFilePath(from);
    int failure = EEXIST;
    std::string temporaryPath;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && failure == EEXIST; ++attempt) {
        temporaryPath = TemporaryName(directory, attempt, ".tmp");
        failure = RenameNoReplace(from, temporaryPath);
    }
    if (failure == 0) {
        failure = RenameNoReplace(temporaryPath, to);
        if (failure != 0)
            RenameNoReplace(temporaryPath, from);
    }
    if (failure != 0)
        error = SysErrorMessage(failure);
    return failure == 0;
}

bool HasEntryNamed(const std::string& directory, const std::string& name)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir)
        return true; // cannot tell: count the name as listed
    while (const dirent* item = ::readdir(dir.get())) {
        if (name == item->d_name)
            return true;
    }
    return false;
}

} // namespace sonvira
