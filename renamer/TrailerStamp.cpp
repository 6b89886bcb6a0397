#include "renamer/TrailerStamp.h"

#include "platform/Errors.h"
#include "platform/Stream.h"
#include "tags/ID3Tags.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

namespace sonvira {

namespace {

constexpr std::string_view kTrailerMarker = "TAG";
constexpr std::string_view kOldNameStamp = "OLD:";
// How much of the file's end is kept before the stamp: a page, read in the
// one call that also finds the old trailer. Some file system drivers land a
// small write beside its place after a small read there; a whole page read
// does not lead them astray, and it holds every byte a stray write can hit.
constexpr int64_t kKeptTail = 4096;
constexpr const char* kFileChanged = "File changed since it was read";
constexpr const char* kReadBackMismatch = "The stamp did not read back as written; the file is restored";

} // namespace

std::optional<TTrailerBytes> OldNameStampBytes(TID3v1Tag tag, const std::string& entryName, const TCodePage& codePage)
{
    if (tag.Comment.starts_with(kOldNameStamp))
        return std::nullopt;
    const std::string prefix(kOldNameStamp);
    const std::string name = codePage.Encode(entryName, std::string::npos).value_or(entryName);
    // Set whole first, so that the field's width tells where the cut falls.
    tag.SetField(TID3v1Tag::kComment, prefix + name);
    const size_t room = tag.Comment.size() - prefix.size();
    if (room < name.size()) {
        const std::optional<std::string> cut = codePage.Encode(entryName, room);
        tag.SetField(TID3v1Tag::kComment, prefix + (cut ? *cut : std::string(Utf8Prefix(name, room))));
    }
    TTrailerBytes bytes{};
    tag.WriteToBuffer(bytes.data(), kTrailerByteCount);
    return bytes;
}

TTrailerStamp::TTrailerStamp(const std::string& path, TFileStream& file, const TTrailerBytes& block, bool readBack)
    : oldSize_(file.Size()), oldStatus_(file.Status())
{
    const int64_t kept = std::min(kKeptTail, oldSize_);
    tailOffset_ = oldSize_ - kept;
    oldTail_.resize(static_cast<size_t>(kept));
    if (readBack) {
        // Read through a descriptor of its own: a FUSE driver that keeps a
        // place per open file may land the write off its place after a read
        // through the descriptor that writes.
        TFileStream reader(path, TFileStream::Mode::Read);
        const TFileIdentity read = TFileIdentity::Of(reader.Status());
        const TFileIdentity written = TFileIdentity::Of(oldStatus_);
        if (read.Device != written.Device || read.Inode != written.Inode || read.Size != written.Size)
            throw Exception(kFileChanged);
        reader.Seek(tailOffset_);
        reader.ReadBuffer(oldTail_.data(), kept);
    } else {
        file.Seek(tailOffset_);
        file.ReadBuffer(oldTail_.data(), kept);
    }
    const bool overwrite = kept >= kTrailerByteCount &&
                           std::memcmp(oldTail_.data() + kept - kTrailerByteCount, kTrailerMarker.data(),
                                       kTrailerMarker.size()) == 0;
    const int64_t offset = overwrite ? oldSize_ - kTrailerByteCount : oldSize_;
    try {
        // An append reserves its room first, so that a full disk refuses it
        // before a byte is written.
        if (!overwrite)
            file.Reserve(offset, kTrailerByteCount);
        file.Seek(offset);
        file.WriteBuffer(block.data(), kTrailerByteCount);
        file.Flush();
        if (readBack)
            ReadBack(path, offset, block);
        file.RefreshStatus();
    } catch (...) {
        Restore(file);
        throw;
    }
    stamped_ = TFileIdentity::Of(file.Status());
}

void TTrailerStamp::ReadBack(const std::string& path, int64_t offset, const TTrailerBytes& block) const
{
    std::vector<uint8_t> expected(oldTail_.begin(), oldTail_.begin() + (offset - tailOffset_));
    expected.insert(expected.end(), block.begin(), block.end());
    std::vector<uint8_t> found(expected.size());
    TFileStream reader(path, TFileStream::Mode::Read);
    reader.DropCachedPages(tailOffset_);
    reader.Seek(tailOffset_);
    if (reader.Read(found.data(), static_cast<int64_t>(found.size())) != static_cast<int64_t>(found.size()) ||
        found != expected)
        throw Exception(kReadBackMismatch);
}

void TTrailerStamp::TakeBack(const std::string& path) const
{
    {
        TFileStream file(path, TFileStream::Mode::ReadWrite);
        // Size and place tell: a file system may keep the time more coarsely
        // than the status taken right after the write gave it.
        const TFileIdentity now = TFileIdentity::Of(file.Status());
        if (now.Device != stamped_.Device || now.Inode != stamped_.Inode || now.Size != stamped_.Size)
            throw Exception(kFileChanged);
        Restore(file);
    }
    // Once more after the close: a FUSE driver may set the time of a written
    // file as it closes.
    const timespec times[2] = {oldStatus_.st_atim, oldStatus_.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void TTrailerStamp::Restore(TFileStream& file) const
{
    file.Seek(tailOffset_);
    file.WriteBuffer(oldTail_.data(), static_cast<int64_t>(oldTail_.size()));
    // Only an append is cut off: some FUSE drivers refuse a truncation to
    // the size the file has.
    if (file.Size() > oldSize_)
        file.Truncate(oldSize_);
    file.Flush();
    file.SetTimes(oldStatus_);
}

} // namespace sonvira
