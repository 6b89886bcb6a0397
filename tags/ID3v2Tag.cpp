#include "tags/ID3Tags.h"

#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <memory>

namespace sonvira {

namespace {

// Versions above this use a frame layout that is not read.
constexpr uint8_t kLastReadableVersion = 4;

constexpr uint8_t kTextFramePrefix = 'T';
constexpr char kUserTextId[] = {'T', 'X', 'X', 'X'};
constexpr char kCommentId[] = {'C', 'O', 'M', 'M'};

bool IdIs(const uint8_t* frame, const char (&id)[4]) { return std::memcmp(frame, id, sizeof id) == 0; }

// The frame class for the identifier at the start of frame.
std::unique_ptr<TID3Frame> NewFrame(const uint8_t* frame)
{
    if (frame[0] == kTextFramePrefix && !IdIs(frame, kUserTextId))
        return std::make_unique<TTextFrame>();
    if (IdIs(frame, kCommentId))
        return std::make_unique<TCommFrame>();
    return std::make_unique<TUnknownFrame>();
}

} // namespace

void TID3v2Tag::ReadFromStream(TStream& stream, int32_t size)
{
    Header.ReadFromStream(stream, size);
    if (!Header.Valid) {
        Exists = false;
        return;
    }
    if (Header.MajorVersion > kLastReadableVersion || size < Header.Size)
        return;
    // The size is the file's claim: a stream too short to hold the body fails
    // here, before a block that large is allocated.
    if (stream.Size() - stream.Position() < Header.Size)
        throw EReadError();
    const auto block = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(Header.Size));
    stream.ReadBuffer(block.get(), Header.Size);
    ReadFrames(block.get(), Header.Size);
}

void TID3v2Tag::ReadFrames(const uint8_t* buffer, int32_t size)
{
    const uint8_t* at = buffer;
    int64_t remaining = size;
    // A zero byte where an identifier would begin is padding.
    while (remaining >= TID3Frame::kHeaderSize && *at != 0) {
        auto frame = NewFrame(at);
        frame->ReadFromBuffer(at, remaining);
        const int64_t total = frame->TotalSize();
        Frames.Add(std::move(frame));
        if (total > remaining)
            break; // runs past the tag: kept with its header alone
        at += total;
        remaining -= total;
    }
    Exists = Frames.Count() > 0;
}

int32_t TID3v2Tag::TotalSize() const { return Exists ? Header.Size + TID3V2Header::kHeaderSize : 0; }

void TID3v2Tag::SetExists(bool value)
{
    if (!value && Exists) {
        Header.Clear();
        Frames.Clear();
    }
    Exists = value;
}

const std::string& TID3v2Tag::GetFrameText(std::string_view id) const
{
    static const std::string kNoText;
    // From the last frame back, so the first match is the answer; the
    // identifier is compared in place, as this runs eight times per file.
    for (int i = Frames.Count() - 1; i >= 0; --i) {
        const TID3Frame& item = Frames.Items(i);
        const auto idEnd = std::find(item.ID.begin(), item.ID.end(), uint8_t{0});
        const auto idLength = static_cast<size_t>(idEnd - item.ID.begin());
        if (idLength != id.size() || std::memcmp(item.ID.data(), id.data(), idLength) != 0)
            continue;
        // Exactly a text frame: compared by type, which is cheaper than a cast search.
        if (typeid(item) == typeid(TTextFrame))
            return static_cast<const TTextFrame&>(item).Text;
    }
    return kNoText;
}

} // namespace sonvira
