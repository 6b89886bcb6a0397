#pragma once

#include "platform/Stream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// The ID3v1.1 tag: the fixed 128-byte trailer at the end of an MP3 file.
// Texts are bytes as stored; no code-page conversion either way.
class TID3v1Tag {
public:
    // Kinds for SetField.
    static constexpr int kTitle = 1;
    static constexpr int kArtist = 2;
    static constexpr int kYear = 3;
    static constexpr int kAlbum = 4;
    static constexpr int kComment = 5;

    bool Exists = false;
    bool Modified = false;
    bool NoTrack = false;
    std::string Title;
    std::string Artist;
    std::string Album;
    int32_t Track = 0;
    std::string Comment;
    std::string Year;
    int32_t Genre = 0;

    // Reads the trailer from the last 128 bytes of the size bytes that start
    // at the stream's position; leaves the stream at the region's end.
    void ReadFromStream(TStream& stream, int32_t size);
    // Reads the trailer from a block whose first byte is where it would begin.
    void ReadFromBuffer(const uint8_t* buffer, int32_t size);
    // Sets one text field, cut to its width; an unknown kind changes nothing.
    void SetField(int kind, const std::string& text);
    void SetTrack(int32_t track);
    // Builds the 128-byte trailer; raises "TID3v1Tag.Save: Buffer too small"
    // when size is below 128.
    void WriteToBuffer(uint8_t* buffer, int32_t size);
    void WriteToStream(TStream& stream);
    // Writes the trailer into the existing file at path, over its trailer or
    // appended, and returns once it is on the disk. A failed write leaves the
    // file at its old length.
    void SaveToFile(const std::string& path);
    // The same into a file already open for reading and writing.
    void SaveToFile(TFileStream& file);
};

// The 10-byte ID3v2 tag header.
class TID3V2Header {
public:
    static constexpr int32_t kHeaderSize = 10;

    bool Valid = false;
    int32_t Size = 0;
    uint8_t MajorVersion = 3;
    uint8_t Revision = 0;
    uint8_t Flags = 0;

    void Clear();
    // Reads the 10 header bytes; does nothing when size is below 10.
    void ReadFromBuffer(const uint8_t* buffer, int32_t size);
    // Reads 10 bytes at the stream's position when size is at least 10.
    void ReadFromStream(TStream& stream, int32_t size);
};

// An ID3v2 frame as read whatever the tag's version: 4-byte identifier,
// 32-bit big-endian body size, 2 flag bytes, body.
class TID3Frame {
public:
    static constexpr int32_t kHeaderSize = 10;

    std::array<uint8_t, 4> ID{};
    uint32_t Size = 0;
    std::array<uint8_t, 2> Flags{};

    virtual ~TID3Frame() = default;
    // buffer points at the frame's first byte; available counts the bytes
    // from there to the end of the tag body. The body is read only when
    // available is at least TotalSize().
    virtual void ReadFromBuffer(const uint8_t* buffer, int64_t available);
    virtual void WriteToBuffer(uint8_t* buffer, int64_t available) const;
    // Takes the body from length bytes at body (as the tag walk found them,
    // re-synchronised), or empties the frame when body is null: its body lay
    // beyond the tag.
    virtual void ReadBody(const uint8_t* body, size_t length) = 0;

    // Size plus the 10 header bytes, in 64 bits so that no size can wrap.
    int64_t TotalSize() const { return int64_t{Size} + kHeaderSize; }
    // The identifier up to its first zero byte.
    std::string GetFrameID() const;
};

// Any frame that is neither a text nor a comment frame; the body as raw bytes.
class TUnknownFrame final : public TID3Frame {
public:
    std::optional<std::vector<uint8_t>> Data; // none while the body was not read

    ~TUnknownFrame() override = default;
    void ReadBody(const uint8_t* body, size_t length) override;
    void WriteToBuffer(uint8_t* buffer, int64_t available) const override;
};

// A text frame: an identifier beginning with "T", other than "TXXX".
class TTextFrame final : public TID3Frame {
public:
    std::string Text;
    uint8_t Encoding = 0;

    void ReadBody(const uint8_t* body, size_t length) override;
    void WriteToBuffer(uint8_t* buffer, int64_t available) const override;
};

// A comment frame ("COMM").
class TCommFrame final : public TID3Frame {
public:
    std::string Description;
    std::string Text;
    uint8_t Encoding = 0;
    std::array<uint8_t, 3> Language{};

    void ReadBody(const uint8_t* body, size_t length) override;
    void WriteToBuffer(uint8_t* buffer, int64_t available) const override;
};

// An ordered list that owns its frames.
class TID3FrameList {
public:
    TID3FrameList() = default;
    ~TID3FrameList();
    TID3FrameList(const TID3FrameList&) = delete;
    TID3FrameList& operator=(const TID3FrameList&) = delete;

    // Appends and returns the new frame's index.
    int Add(std::unique_ptr<TID3Frame> frame);
    // Frees every frame, from the last to the first.
    void Clear();
    int Count() const;
    TID3Frame& Items(int index) const;

private:
    std::vector<std::unique_ptr<TID3Frame>> frames_;
};

// The ID3v2 tag at the start of a file: header and frames.
class TID3v2Tag {
public:
    TID3V2Header Header;
    TID3FrameList Frames;
    bool Exists = false; // at least one frame was read

    // Reads the tag at the stream's position; size counts the bytes from
    // there to the end of the file.
    void ReadFromStream(TStream& stream, int32_t size);
    // Parses frames from a block of size bytes and appends them to Frames.
    void ReadFrames(const uint8_t* buffer, int32_t size);
    // Header.Size plus 10 when Exists, else 0.
    int32_t TotalSize() const;
    void SetExists(bool value);
    // The text of the last text frame whose identifier equals id, or "".
    const std::string& GetFrameText(std::string_view id) const;
    // The last text frame whose identifier equals id, or null.
    const TTextFrame* FindTextFrame(std::string_view id) const;
};

} // namespace sonvira
