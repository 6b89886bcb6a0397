#include "tags/ID3Tags.h"

#include "tags/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sonvira {

namespace {

// Frame header: identifier, 32-bit big-endian body size (all 8 bits of each
// byte, whatever the tag's version), two flag bytes.
constexpr int kIdOffset = 0;
constexpr int kSizeOffset = 4;
constexpr int kFlagsOffset = 8;
constexpr int kBodyOffset = TID3Frame::kHeaderSize;

// Offsets inside a text frame's body.
constexpr size_t kTextEncodingOffset = 0;
constexpr size_t kTextOffset = 1;

// Offsets inside a comment frame's body; the description ends with a zero
// byte, the text runs to the end of the body.
constexpr size_t kCommEncodingOffset = 0;
constexpr size_t kCommLanguageOffset = 1;
constexpr size_t kCommDescriptionOffset = 4;

// The body lies wholly within the bytes that remain of the tag.
bool HasBody(const TID3Frame& frame, int64_t available) { return available >= frame.TotalSize(); }

// Puts bytes into a frame's body and never past its end: texts longer than the
// stored Size allows are cut rather than written over the next frame.
class BodyWriter {
public:
    BodyWriter(uint8_t* body, uint32_t size) : at_(body), left_(size) {}

    void Put(const uint8_t* bytes, size_t count)
    {
        const size_t n = std::min(count, left_);
        if (n == 0)
            return; // an empty body's data pointer may be null, which memcpy must not get
        std::memcpy(at_, bytes, n);
        at_ += n;
        left_ -= n;
    }
    void Put(const std::string& text) { Put(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }
    void Put(uint8_t byte) { Put(&byte, 1); }

private:
    uint8_t* at_;
    size_t left_;
};

} // namespace

void TID3Frame::ReadFromBuffer(const uint8_t* buffer, int64_t available)
{
    if (available < kHeaderSize) {
        ReadBody(nullptr, 0);
        return;
    }
    std::copy_n(buffer + kIdOffset, ID.size(), ID.begin());
    Size = ReadUInt32BE(buffer + kSizeOffset);
    std::copy_n(buffer + kFlagsOffset, Flags.size(), Flags.begin());
    ReadBody(HasBody(*this, available) ? buffer + kBodyOffset : nullptr, Size);
}

void TID3Frame::WriteToBuffer(uint8_t* buffer, int64_t available) const
{
    if (available < kHeaderSize)
        return;
    std::copy(ID.begin(), ID.end(), buffer + kIdOffset);
    WriteUInt32BE(buffer + kSizeOffset, Size);
    std::copy(Flags.begin(), Flags.end(), buffer + kFlagsOffset);
}

std::string TID3Frame::GetFrameID() const
{
    return std::string(ID.begin(), std::find(ID.begin(), ID.end(), uint8_t{0}));
}

void TUnknownFrame::ReadBody(const uint8_t* body, size_t length)
{
    Data.reset();
    if (body != nullptr)
        Data.emplace(body, body + length);
}

void TUnknownFrame::WriteToBuffer(uint8_t* buffer, int64_t available) const
{
    if (!HasBody(*this, available))
        return;
    TID3Frame::WriteToBuffer(buffer, available);
    if (Data)
        BodyWriter(buffer + kBodyOffset, Size).Put(Data->data(), Data->size());
}

void TTextFrame::ReadBody(const uint8_t* body, size_t length)
{
    Encoding = 0;
    Text.clear();
    if (body == nullptr || length == 0)
        return;
    Encoding = body[kTextEncodingOffset];
    Text.assign(body + kTextOffset, body + length);
}

void TTextFrame::WriteToBuffer(uint8_t* buffer, int64_t available) const
{
    if (!HasBody(*this, available))
        return;
    TID3Frame::WriteToBuffer(buffer, available);
    BodyWriter body(buffer + kBodyOffset, Size);
    body.Put(Encoding);
    body.Put(Text);
}

void TCommFrame::ReadBody(const uint8_t* body, size_t length)
{
    Encoding = 0;
    Language.fill(0);
    Description.clear();
    Text.clear();
    if (body == nullptr)
        return;

    // A short body gives as much of encoding, language and description as it
    // holds; a description without its ending zero byte runs to the end of the
    // body and leaves the text empty.
    const uint8_t* end = body + length;
    if (length > kCommEncodingOffset)
        Encoding = body[kCommEncodingOffset];
    if (length > kCommLanguageOffset)
        std::copy_n(body + kCommLanguageOffset, std::min<size_t>(Language.size(), length - kCommLanguageOffset),
                    Language.begin());
    if (length <= kCommDescriptionOffset)
        return;
    const uint8_t* description = body + kCommDescriptionOffset;
    const uint8_t* zero = std::find(description, end, uint8_t{0});
    Description.assign(description, zero);
    if (zero != end)
        Text.assign(zero + 1, end);
}

void TCommFrame::WriteToBuffer(uint8_t* buffer, int64_t available) const
{
    if (!HasBody(*this, available))
        return;
    TID3Frame::WriteToBuffer(buffer, available);
    BodyWriter body(buffer + kBodyOffset, Size);
    body.Put(Encoding);
    body.Put(Language.data(), Language.size());
    body.Put(Description);
    body.Put(uint8_t{0});
    body.Put(Text);
}

TID3FrameList::~TID3FrameList() { Clear(); }

int TID3FrameList::Add(std::unique_ptr<TID3Frame> frame)
{
    frames_.push_back(std::move(frame));
    return static_cast<int>(frames_.size()) - 1;
}

void TID3FrameList::Clear()
{
    while (!frames_.empty())
        frames_.pop_back();
}

int TID3FrameList::Count() const { return static_cast<int>(frames_.size()); }

TID3Frame& TID3FrameList::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TID3FrameList index out of range");
    return *frames_[static_cast<size_t>(index)];
}

} // namespace sonvira
