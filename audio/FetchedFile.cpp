#include "audio/FetchedFile.h"

#include "formats/AudioFormats.h"
#include "tags/ID3Tags.h"

#include <algorithm>
#include <cstring>

namespace sonvira {

namespace {

namespace fetch {
// One page: the ID3v2 header, a small tag and the first frames behind it.
constexpr int64_t kFirstRead = 4096;
// Behind a larger tag: a first frame there or a little further on (padding,
// junk), its successor's header and the Xing header. Any shortfall is a read
// on the run's thread, which waits for the disk on a first run.
constexpr int64_t kPastTag = 4096;
constexpr int64_t kTrailerSize = 128;
// The formats beyond MP3 keep their tags in the metadata blocks at the start
// (FLAC, Ogg's first pages) and often at the end (an MP4 movie atom written
// after the media, Ogg's last page for the length): more of both is fetched,
// so that reading them costs no further reads.
constexpr int64_t kOtherFormatHead = 16384;
constexpr int64_t kOtherFormatTail = 4096;
} // namespace fetch

// Appends count bytes of file from offset to bytes; false when fewer came
// (the file shrank since it was opened).
bool AppendRead(TFileStream& file, std::vector<uint8_t>& bytes, int64_t offset, int64_t count)
{
    const size_t start = bytes.size();
    bytes.resize(start + static_cast<size_t>(count));
    file.Seek(offset);
    const int64_t got = file.Read(bytes.data() + start, count);
    bytes.resize(start + static_cast<size_t>(got));
    return got == count;
}

// Where the ID3v2 tag that head starts with ends; 0 without one.
int64_t TagEnd(const std::vector<uint8_t>& head)
{
    TID3V2Header header;
    header.ReadFromBuffer(head.data(), static_cast<int32_t>(head.size()));
    return header.Valid ? TID3V2Header::kHeaderSize + int64_t{header.Size} : 0;
}

} // namespace

TFetchedFile FetchFile(std::string path, int64_t maxHead)
{
    TFetchedFile fetched;
    fetched.Path = std::move(path);
    try {
        fetched.File = std::make_unique<TFileStream>(fetched.Path, TFileStream::Mode::Read);
    } catch (...) {
        fetched.OpenFailure = std::current_exception();
        return fetched;
    }
    TFileStream& file = *fetched.File;
    std::vector<uint8_t>& head = fetched.Head;
    try {
        const int64_t size = file.Size();
        const TContainer container = ContainerOf(fetched.Path);
        const bool otherFormat = container != TContainer::None && container != TContainer::Mp3;
        const int64_t first = std::min({size, maxHead, otherFormat ? fetch::kOtherFormatHead : fetch::kFirstRead});
        if (AppendRead(file, head, 0, first)) {
            const int64_t headEnd = std::min({size, maxHead, TagEnd(head) + fetch::kPastTag});
            if (headEnd > first)
                AppendRead(file, head, first, headEnd - first);
        }
        const auto held = static_cast<int64_t>(head.size());
        if (size > held) {
            const int64_t tailStart =
                std::max(held, size - (otherFormat ? fetch::kOtherFormatTail : fetch::kTrailerSize));
            // Bytes that are not where the file's size puts them are no use.
            if (!AppendRead(file, fetched.Tail, tailStart, size - tailStart))
                fetched.Tail.clear();
        }
    } catch (const std::exception&) {
        head.clear();
        fetched.Tail.clear();
    }
    return fetched;
}

bool CopyFetchedEnd(const TFetchedFile& file, uint8_t* out, int64_t count)
{
    if (!file.File)
        return false;
    const int64_t size = file.File->Size();
    const auto headEnd = static_cast<int64_t>(file.Head.size());
    const int64_t tailStart = size - static_cast<int64_t>(file.Tail.size());
    const int64_t start = size - count;
    // Head starts at 0 and Tail ends at the end: the bytes from start are all
    // there when Tail reaches back to start or Head reaches up to Tail.
    if (count < 0 || start < 0 || (start < tailStart && headEnd < tailStart))
        return false;
    for (int64_t i = start; i < size; ++i) {
        const auto at = static_cast<size_t>(i);
        out[i - start] = i >= tailStart ? file.Tail[at - static_cast<size_t>(tailStart)] : file.Head[at];
    }
    return true;
}

TFetchedStream::TFetchedStream(TFetchedFile& file) : file_(file), rest_(*file.File) {}

int64_t TFetchedStream::Size() const { return file_.File->Size(); }

int64_t TFetchedStream::Position() const { return position_; }

void TFetchedStream::Seek(int64_t position) { position_ = std::max<int64_t>(position, 0); }

int64_t TFetchedStream::Read(void* buffer, int64_t n)
{
    auto* out = static_cast<uint8_t*>(buffer);
    const auto headEnd = static_cast<int64_t>(file_.Head.size());
    const int64_t tailStart = Size() - static_cast<int64_t>(file_.Tail.size());
    const bool hasTail = !file_.Tail.empty();
    int64_t done = 0;
    while (done < n) {
        const int64_t wanted = n - done;
        int64_t got = 0;
        if (position_ < headEnd) {
            got = std::min(wanted, headEnd - position_);
            std::memcpy(out + done, file_.Head.data() + position_, static_cast<size_t>(got));
        } else if (hasTail && position_ >= tailStart && position_ < Size()) {
            got = std::min(wanted, Size() - position_);
            std::memcpy(out + done, file_.Tail.data() + (position_ - tailStart), static_cast<size_t>(got));
        } else {
            // Up to the fetched tail at most, which serves what follows.
            const int64_t count = hasTail && position_ < tailStart ? std::min(wanted, tailStart - position_) : wanted;
            rest_.Seek(position_);
            got = rest_.Read(out + done, count);
            if (got == 0)
                break;
        }
        position_ += got;
        done += got;
    }
    return done;
}

int64_t TFetchedStream::Write(const void* /*buffer*/, int64_t /*n*/) { return 0; }

} // namespace sonvira
