#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace sonvira {

// A seekable byte stream with 64-bit sizes and positions.
class TStream {
public:
    virtual ~TStream() = default;

    virtual int64_t Size() const = 0;
    virtual int64_t Position() const = 0;
    // Moves to an absolute position; a position past the end is allowed (a
    // later write there extends the stream).
    virtual void Seek(int64_t position) = 0;
    // Reads up to n bytes at the position and advances past them; returns the
    // number read, 0 at the end.
    virtual int64_t Read(void* buffer, int64_t n) = 0;
    // Writes up to n bytes at the position and advances past them; returns the
    // number written.
    virtual int64_t Write(const void* buffer, int64_t n) = 0;

    // Exactly n bytes or EReadError / EWriteError.
    void ReadBuffer(void* buffer, int64_t n);
    void WriteBuffer(const void* buffer, int64_t n);
};

// An existing file, opened for reading only or for reading and writing; a
// missing file is never created. Others may read and write it meanwhile.
class TFileStream final : public TStream {
public:
    enum class Mode { Read, ReadWrite };

    // Raises EFOpenError with the file's full path and the system's reason. A
    // file whose mode grants no write bit is read-only for everyone, the
    // superuser included: opening it for writing fails with "Permission denied".
    // A symbolic link is never opened for writing ("Too many levels of
    // symbolic links"), and a directory not at all ("Is a directory").
    // Writes that the system refuses raise EWriteError with the full path
    // and the system's reason.
    TFileStream(const std::string& path, Mode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int64_t Size() const override;
    int64_t Position() const override;
    void Seek(int64_t position) override;
    int64_t Read(void* buffer, int64_t n) override;
    int64_t Write(const void* buffer, int64_t n) override;

    // Reserves the disk space for n bytes at offset without changing the
    // size, where the file system is nearly full, so that a full disk refuses
    // a write before any byte of it lands; raises EWriteError when there is
    // no room. With room to spare, or where the file system cannot reserve,
    // nothing is done: a reservation sets the file's modification time, which
    // would tell a later undo that a file killed before its write changed.
    void Reserve(int64_t offset, int64_t n);
    // Cuts or extends the file to size bytes; raises EWriteError on failure.
    void Truncate(int64_t size);
    // Puts the bytes written so far on the disk; raises EWriteError when the
    // system cannot.
    void Flush();
    // The file's status as it was when it was opened (dates, mode bits), or
    // as RefreshStatus last took it.
    const struct stat& Status() const { return status_; }
    // Takes the file's status afresh through the open descriptor: after a
    // write, its new size and modification time. Raises EReadError when the
    // system cannot give it.
    void RefreshStatus();
    // Sets the file's access and modification times to those of status.
    // Raises EWriteError when the system refuses, but not where the file
    // system cannot hold a time (a FAT through FUSE) or the file is another
    // user's, whose times only its owner may set.
    void SetTimes(const struct stat& status);
    // Drops the file's cached pages from offset on, so that the next read
    // comes from the file system itself; the bytes must be on the disk.
    void DropCachedPages(int64_t offset);

private:
    [[noreturn]] void FailWrite(int error) const;

    std::string path_; // the full path, for messages
    int fd_ = -1;
    int64_t position_ = 0;
    int64_t size_ = 0;
    struct stat status_ {};
};

// A stream over bytes held in memory; used by tests and fuzzers.
class TMemoryStream final : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> bytes) : Bytes(std::move(bytes)) {}

    int64_t Size() const override;
    int64_t Position() const override;
    void Seek(int64_t position) override;
    int64_t Read(void* buffer, int64_t n) override;
    int64_t Write(const void* buffer, int64_t n) override;

    std::vector<uint8_t> Bytes;

private:
    int64_t position_ = 0;
};

// The absolute form of a path, without resolving links ("Cannot open file"
// names the full path).
std::string FullPath(const std::string& path);

} // namespace sonvira
