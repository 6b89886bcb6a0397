/*
 * Gives files and in-memory bytes one seekable stream interface, whose ReadBuffer and WriteBuffer
 * turn a short count from the virtual Read and Write into exceptions. TFileStream keeps its own
 * position and size and uses positioned reads and writes, so the descriptor's offset is never
 * used. Its size is taken at open and afterwards changed only by its own writes and Truncate;
 * RefreshStatus renews the status, not that size. TMemoryStream grows its public byte vector as it
 * is written.
 */
#include "platform/Stream.h"

#include "platform/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace sonvira {

// A count of zero or less does nothing.
void TStream::ReadBuffer(void* buffer, int64_t n)
{
    if (n > 0 && Read(buffer, n) != n)
        throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, int64_t n)
{
    if (n > 0 && Write(buffer, n) != n)
        throw EWriteError();
}

// On any error from absolute the path comes back as given; lexically_normal removes "." and ".."
// without looking at the disk.
std::string FullPath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    return absolute.lexically_normal().string();
}

TFileStream::TFileStream(const std::string& path, Mode mode) : path_(FullPath(path))
{
    // O_NONBLOCK keeps a FIFO that carries a music file's name from blocking
    // the open; it has no effect on regular files. Nothing is ever written
    // through a symbolic link.
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR | O_NOFOLLOW) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // The path is opened as given, and without O_CREAT, so a missing file fails here.
    fd_ = ::open(path.c_str(), flags);
    if (fd_ < 0)
        throw EFOpenError(path_, SysErrorMessage(errno));

    // After a failure past the open the descriptor is closed before the throw, because a
    // constructor that throws runs no destructor.
    int failure = 0;
    if (::fstat(fd_, &status_) != 0)
        failure = errno;
    else if (S_ISDIR(status_.st_mode))
        failure = EISDIR; // opened for reading, it would fail at the first read
    else if (mode == Mode::ReadWrite && (status_.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        failure = EACCES; // the read-only attribute binds the superuser as well
    if (failure != 0) {
        ::close(fd_);
        fd_ = -1;
        throw EFOpenError(path_, SysErrorMessage(failure));
    }
    // The size is taken once here; changes that others make later are not seen.
    size_ = status_.st_size;
}

TFileStream::~TFileStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int64_t TFileStream::Size() const { return size_; }

int64_t TFileStream::Position() const { return position_; }

// A negative position is clamped to 0.
void TFileStream::Seek(int64_t position) { position_ = std::max<int64_t>(position, 0); }

int64_t TFileStream::Read(void* buffer, int64_t n)
{
    auto* bytes = static_cast<char*>(buffer);
    int64_t done = 0;
    while (done < n) {
        // Reads at position_ + done, retries on EINTR, and stops at end of file with a short
        // count.
        const ssize_t got = ::pread(fd_, bytes + done, static_cast<size_t>(n - done), position_ + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EReadError();
        if (got == 0)
            break;
        done += got;
    }
    position_ += done;
    return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t n)
{
    const auto* bytes = static_cast<const char*>(buffer);
    int64_t done = 0;
    while (done < n) {
        const ssize_t put = ::pwrite(fd_, bytes + done, static_cast<size_t>(n - done), position_ + done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0) {
            const int error = errno;
            // Before the throw, the position and size move past the bytes already written so that
            // they match the file.
            position_ += done;
            size_ = std::max(size_, position_);
            FailWrite(error);
        }
        // A write of nothing ends the loop with a short count, which WriteBuffer turns into
        // EWriteError.
        if (put == 0)
            break;
        done += put;
    }
    position_ += done;
    size_ = std::max(size_, position_);
    return done;
}

void TFileStream::FailWrite(int error) const { throw EWriteError(path_, SysErrorMessage(error)); }

void TFileStream::Reserve(int64_t offset, int64_t n)
{
    // Room this large cannot run out under a small write, unless another
    // program fills the disk at that very moment.
    constexpr int64_t kRoomToSpare = 16 * 1024 * 1024;
    struct statvfs space {};
    // Example: with 100 MiB free and n of 1 MiB, 100 >= 16 + 1 and nothing is reserved; a failed
    // fstatvfs goes on to the reservation.
    if (::fstatvfs(fd_, &space) == 0 &&
        static_cast<int64_t>(space.f_bavail) * static_cast<int64_t>(space.f_frsize) >= kRoomToSpare + n)
        return;
    // A file system that cannot reserve counts as success.
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, offset, n) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        FailWrite(errno);
}

void TFileStream::Truncate(int64_t size)
{
    if (::ftruncate(fd_, size) != 0)
        FailWrite(errno);
    // The size changes only after the system has done the cut.
    size_ = size;
}

void TFileStream::Flush()
{
    if (::fdatasync(fd_) != 0)
        FailWrite(errno);
}

void TFileStream::RefreshStatus()
{
    if (::fstat(fd_, &status_) != 0)
        throw EReadError();
}

void TFileStream::SetTimes(const struct stat& status)
{
    // futimens takes the access time first, then the modification time, both with nanoseconds.
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    if (::futimens(fd_, times) != 0 && errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM)
        throw EWriteError();
}

// A length of 0 covers everything from offset to the end; the result is not checked.
void TFileStream::DropCachedPages(int64_t offset) { ::posix_fadvise(fd_, offset, 0, POSIX_FADV_DONTNEED); }

int64_t TMemoryStream::Size() const { return static_cast<int64_t>(Bytes.size()); }

int64_t TMemoryStream::Position() const { return position_; }

void TMemoryStream::Seek(int64_t position) { position_ = std::max<int64_t>(position, 0); }

int64_t TMemoryStream::Read(void* buffer, int64_t n)
{
    // A position past the end leaves nothing available, and a negative n reads nothing.
    const int64_t available = std::max<int64_t>(Size() - position_, 0);
    const int64_t count = std::clamp<int64_t>(n, 0, available);
    if (count > 0)
        std::memcpy(buffer, Bytes.data() + position_, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t n)
{
    if (n <= 0)
        return 0;
    // A write past the end first grows the bytes with zeros: a size of 4, position 10 and n of 2
    // give 12 bytes, with bytes 4 to 9 zero.
    const auto end = static_cast<size_t>(position_ + n);
    if (end > Bytes.size())
        Bytes.resize(end);
    std::memcpy(Bytes.data() + position_, buffer, static_cast<size_t>(n));
    position_ += n;
    return n;
}

} // namespace sonvira
