/*
 * Walks a directory tree and makes, on every matching file, the same reads the analyser would
 * make, counting the files opened, the pread calls and the bytes they returned. A single Walker
 * holds the path being built, a read buffer reused across files and the running counts. For each
 * file it reads the first page, the rest of any ID3v2 tag plus some search room, the first-frame
 * search range as needed, the Xing region, and finally the trailer. Layer3FrameLength, XingOffset
 * and TagEnd parse only enough to know which offsets to read next.
 */
#include "bench/FloorWalk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sonvira::bench {

namespace {

constexpr int64_t kId3HeaderSize = 10;
constexpr int64_t kFirstRead = 4096;     // one page: the header, a small tag and the first frame
constexpr int64_t kSearchAhead = 2048;   // read past the tag in one go when the first read ends sooner
constexpr int64_t kScanLimit = 10240 + 56; // what the first-frame search may read past the tag
constexpr int64_t kXingSize = 120;
constexpr int64_t kTrailerSize = 128;
constexpr int64_t kHeaderSize = 4;

// Layer III frame length from a four-byte header, 0 for anything else.
int64_t Layer3FrameLength(const uint8_t* b)
{
    static constexpr std::array<int, 16> kMpeg1Rates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array<int, 16> kMpeg2Rates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array<int, 3> kSampleRates{44100, 48000, 32000};
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return 0;
    // Bits 4-3 of the second byte give the version, bits 2-1 the layer.
    const int version = (b[1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5, 1 reserved
    const int layer = (b[1] >> 1) & 3;   // 1 is Layer III
    const int rateIndex = b[2] >> 4;
    const int sampleIndex = (b[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3)
        return 0;
    const bool mpeg1 = version == 3;
    const int64_t bitRate = int64_t{(mpeg1 ? kMpeg1Rates : kMpeg2Rates)[static_cast<size_t>(rateIndex)]} * 1000;
    const int64_t sampleRate = kSampleRates[static_cast<size_t>(sampleIndex)] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    // Example: MPEG-1, 128 kbps, 44100 Hz, no padding bit gives 144 * 128000 / 44100 = 417 bytes
    // after integer division.
    return (mpeg1 ? 144 : 72) * bitRate / sampleRate + ((b[2] >> 1) & 1);
}

int64_t XingOffset(const uint8_t* b)
{
    const bool mpeg1 = ((b[1] >> 3) & 3) == 3;
    const bool singleChannel = (b[3] >> 6) == 3;
    // The offset depends only on version and channel mode.
    return mpeg1 ? (singleChannel ? 21 : 36) : (singleChannel ? 13 : 21);
}

bool HasMp3Extension(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot != nullptr && ::strcasecmp(dot, ".mp3") == 0;
}

class Walker {
public:
    FloorCounts Run(const std::string& root)
    {
        path_ = root;
        // The trailing delimiter lets Walk append entry names directly.
        if (path_.empty() || path_.back() != '/')
            path_ += '/';
        Walk();
        return counts_;
    }

private:
    // Walks the directory path_ names (ending with '/'); path_ is the same
    // again on return.
    void Walk()
    {
        DIR* directory = ::opendir(path_.c_str());
        if (directory == nullptr)
            return;
        const size_t length = path_.size();
        while (const dirent* entry = ::readdir(directory)) {
            bool isDirectory = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {
                struct stat status {};
                isDirectory = ::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISDIR(status.st_mode);
            }
            // Skipping names with a full stop also skips "." and "..", which would otherwise
            // recurse forever.
            if (isDirectory && std::strchr(entry->d_name, '.') != nullptr)
                continue;
            if (!isDirectory && !HasMp3Extension(entry->d_name))
                continue;
            path_.append(entry->d_name);
            if (isDirectory) {
                path_ += '/';
                Walk();
            } else {
                ReadLikeAnalyser();
            }
            // Cutting back to the saved length restores path_ for the next entry and for the
            // caller.
            path_.resize(length);
        }
        ::closedir(directory);
    }

    // Makes sure the buffer holds the file's bytes up to end (cut to the
    // file's size), reading what is missing with one call.
    void Need(int64_t end)
    {
        end = std::min(end, size_);
        if (end <= have_)
            return;
        if (static_cast<int64_t>(buffer_.size()) < end)
            buffer_.resize(static_cast<size_t>(end));
        // A short or failed read leaves have_ below end, and a later Need retries from there; the
        // call is counted even when it fails.
        const ssize_t got = ::pread(fd_, buffer_.data() + have_, static_cast<size_t>(end - have_), have_);
        ++counts_.Reads;
        if (got > 0) {
            have_ += got;
            counts_.BytesRead += got;
        }
    }

    // The trailer, unless the buffer already holds it.
    void ReadTrailer()
    {
        const int64_t offset = size_ - kTrailerSize;
        // Skipped when the file is shorter than a trailer or the buffer already holds the whole
        // file; scratch_ is used, so have_ and buffer_ stay untouched.
        if (offset < 0 || size_ <= have_)
            return;
        const ssize_t got = ::pread(fd_, scratch_.data(), scratch_.size(), offset);
        ++counts_.Reads;
        if (got > 0)
            counts_.BytesRead += got;
    }

    void ReadLikeAnalyser()
    {
        // O_NONBLOCK keeps the open of a FIFO with this extension from waiting for a writer.
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0)
            return;
        struct stat status {};
        if (::fstat(fd_, &status) == 0) {
            // A file counts only once fstat succeeds; have_ is reset because buffer_ still holds
            // the previous file's bytes.
            ++counts_.Files;
            size_ = status.st_size;
            have_ = 0;
            Need(kFirstRead);
            const int64_t tagEnd = TagEnd();
            Need(tagEnd + kSearchAhead);
            FindFirstFrame(tagEnd);
            ReadTrailer();
        }
        ::close(fd_);
    }

    int64_t TagEnd()
    {
        const uint8_t* b = buffer_.data();
        // A size byte with its top bit set is not synchsafe, so the tag is treated as absent.
        if (have_ < kId3HeaderSize || std::memcmp(b, "ID3", 3) != 0 || ((b[6] | b[7] | b[8] | b[9]) & 0x80) != 0)
            return 0;
        // Each size byte contributes seven bits: bytes 00 00 02 01 give 2 << 7 | 1 = 257, so the
        // tag ends at 267.
        const int64_t size = (int64_t{b[6]} << 21) | (int64_t{b[7]} << 14) | (int64_t{b[8]} << 7) | b[9];
        return kId3HeaderSize + size;
    }

    void FindFirstFrame(int64_t tagEnd)
    {
        const int64_t limit = std::min(size_, tagEnd + kScanLimit);
        // The scan moves one byte at a time from the end of the tag until a frame header whose
        // successor also parses is found.
        for (int64_t at = tagEnd; at + kHeaderSize <= limit; ++at) {
            if (at + kHeaderSize > have_) {
                // One read takes the whole remaining search range; if the header still does not
                // fit, the file ended first.
                Need(limit);
                if (at + kHeaderSize > have_)
                    return;
            }
            const int64_t length = Layer3FrameLength(buffer_.data() + at);
            if (length == 0)
                continue;
            // A candidate whose successor lies past the end stands, as in the analyser.
            const int64_t next = at + length;
            Need(next + kHeaderSize);
            if (next + kHeaderSize <= have_ && Layer3FrameLength(buffer_.data() + next) == 0)
                continue;
            const int64_t xing = at + XingOffset(buffer_.data() + at);
            Need(xing + kXingSize);
            return;
        }
    }

    std::string path_;
    std::vector<uint8_t> buffer_;
    std::array<uint8_t, kTrailerSize> scratch_{};
    int fd_ = -1;
    int64_t size_ = 0;
    int64_t have_ = 0;
    FloorCounts counts_;
};

} // namespace

FloorCounts FloorWalk(const std::string& root) { return Walker().Run(root); }

} // namespace sonvira::bench
