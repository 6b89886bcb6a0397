#include "tags/ID3Tags.h"

#include "platform/Errors.h"
#include "tags/ID3v2Layout.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <memory>
#include <vector>

namespace sonvira {

namespace {

// Versions above this use a frame layout that is not read.
constexpr uint8_t kLastReadableVersion = 4;
constexpr uint8_t kVersion2 = 2;

constexpr uint8_t kTextFramePrefix = 'T';
constexpr char kUserTextId[] = {'T', 'X', 'X', 'X'};
constexpr char kCommentId[] = {'C', 'O', 'M', 'M'};

bool IdIs(const uint8_t* frame, const char (&id)[4]) { return std::memcmp(frame, id, sizeof id) == 0; }

// The frame class for an identifier; version 2 frames that keep their own
// names are read as unknown frames.
std::unique_ptr<TID3Frame> NewFrame(const id3v2::FrameLayout& layout, const id3v2::FrameHeader& header)
{
    const uint8_t* id = header.Id.data();
    const bool named = layout.IdLength == header.Id.size() || header.Renamed;
    if (named && id[0] == kTextFramePrefix && !IdIs(id, kUserTextId))
        return std::make_unique<TTextFrame>();
    if (named && IdIs(id, kCommentId))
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

    // Versions 2 and 3 unsynchronise the whole body, version 4 each frame alone.
    auto bodySize = static_cast<size_t>(Header.Size);
    if (Header.MajorVersion < kLastReadableVersion && (Header.Flags & id3v2::kTagUnsynchronised) != 0)
        bodySize = id3v2::Resynchronise(block.get(), bodySize, block.get());
    // Version 2 uses this flag for compression, which nothing here undoes.
    uint64_t skipped = 0;
    if (Header.MajorVersion > kVersion2 && (Header.Flags & id3v2::kTagExtendedHeader) != 0)
        skipped = std::min<uint64_t>(id3v2::ExtendedHeaderSize(Header.MajorVersion, block.get(), bodySize), bodySize);
    ReadFrames(block.get() + skipped, static_cast<int32_t>(bodySize - skipped));
}

void TID3v2Tag::ReadFrames(const uint8_t* buffer, int32_t size)
{
    const auto length = static_cast<size_t>(std::max(size, 0));
    const id3v2::FrameLayout layout = id3v2::FrameLayoutFor(Header.MajorVersion, buffer, length);
    const bool version4 = Header.MajorVersion == kLastReadableVersion;
    const bool tagUnsynchronised = (Header.Flags & id3v2::kTagUnsynchronised) != 0;
    std::vector<uint8_t> resynchronised;
    const uint8_t* at = buffer;
    size_t remaining = length;
    // A zero byte where an identifier would begin is padding.
    while (remaining >= layout.HeaderSize && *at != 0) {
        const id3v2::FrameHeader header = id3v2::ReadFrameHeader(layout, at);
        auto frame = NewFrame(layout, header);
        frame->ID = header.Id;
        frame->Size = header.Size;
        frame->Flags = header.Flags;
        const uint64_t total = uint64_t{header.Size} + layout.HeaderSize;
        if (total > remaining) {
            frame->ReadBody(nullptr, 0); // runs past the tag: kept with its header alone
            Frames.Add(std::move(frame));
            break;
        }
        const uint8_t* body = at + layout.HeaderSize;
        size_t bodySize = header.Size;
        if (version4) {
            const uint8_t format = header.Flags[1];
            if ((format & id3v2::kFrameDataLength) != 0 && bodySize >= id3v2::kDataLengthSize) {
                body += id3v2::kDataLengthSize;
                bodySize -= id3v2::kDataLengthSize;
            }
            if (tagUnsynchronised || (format & id3v2::kFrameUnsynchronised) != 0) {
                resynchronised.resize(bodySize);
                bodySize = id3v2::Resynchronise(body, bodySize, resynchronised.data());
                body = resynchronised.data();
            }
        }
        frame->ReadBody(body, bodySize);
        Frames.Add(std::move(frame));
        at += total;
        remaining -= static_cast<size_t>(total);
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
    const TTextFrame* frame = FindTextFrame(id);
    return frame != nullptr ? frame->Text : kNoText;
}

const TTextFrame* TID3v2Tag::FindTextFrame(std::string_view id) const
{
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
            return &static_cast<const TTextFrame&>(item);
    }
    return nullptr;
}

} // namespace sonvira
