#include "tags/ID3Tags.h"

#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace sonvira {

namespace {

// The ID3v1.1 trailer: the last 128 bytes of the file.
namespace trailer {

struct TextField {
    int32_t Offset;
    int32_t Width;
};

constexpr int32_t kSize = 128;
constexpr std::string_view kMarker = "TAG";
constexpr TextField kMarkerField{0, 3};
constexpr TextField kTitle{3, 30};
constexpr TextField kArtist{33, 30};
constexpr TextField kAlbum{63, 30};
constexpr TextField kYear{93, 4};
constexpr TextField kComment{97, 30};
// With a track number the comment's last two bytes hold 0 and the track.
constexpr int32_t kCommentWidthWithTrack = 28;
constexpr int32_t kTrackMarkOffset = 125;
constexpr int32_t kTrackOffset = 126;
constexpr int32_t kGenreOffset = 127;
constexpr uint8_t kPadding = ' ';

} // namespace trailer

using Block = std::array<uint8_t, trailer::kSize>;

// A stored text ends at its first zero byte; trailing blanks and control bytes
// (codes up to 32) are dropped, leading blanks kept.
std::string ReadText(const uint8_t* block, trailer::TextField field)
{
    const uint8_t* begin = block + field.Offset;
    const uint8_t* end = std::find(begin, begin + field.Width, uint8_t{0});
    while (end != begin && end[-1] <= ' ')
        --end;
    return std::string(begin, end);
}

void WriteText(uint8_t* block, trailer::TextField field, const std::string& text)
{
    const auto count = std::min<size_t>(text.size(), static_cast<size_t>(field.Width));
    uint8_t* begin = block + field.Offset;
    std::memcpy(begin, text.data(), count);
    std::fill(begin + count, begin + field.Width, trailer::kPadding);
}

} // namespace

void TID3v1Tag::ReadFromStream(TStream& stream, int32_t size)
{
    if (size < trailer::kSize) {
        Exists = false;
        return;
    }
    stream.Seek(stream.Position() + int64_t{size} - trailer::kSize);
    Block block;
    stream.ReadBuffer(block.data(), trailer::kSize);
    ReadFromBuffer(block.data(), trailer::kSize);
}

void TID3v1Tag::ReadFromBuffer(const uint8_t* buffer, int32_t size)
{
    Exists = false;
    Modified = false;
    if (size < trailer::kSize || ReadText(buffer, trailer::kMarkerField) != trailer::kMarker)
        return;

    Exists = true;
    Title = ReadText(buffer, trailer::kTitle);
    Artist = ReadText(buffer, trailer::kArtist);
    Album = ReadText(buffer, trailer::kAlbum);
    Year = ReadText(buffer, trailer::kYear);
    // Always read at full width: a stored track number's zero byte ends the text.
    Comment = ReadText(buffer, trailer::kComment);

    const bool hasTrack = buffer[trailer::kTrackMarkOffset] == 0 && buffer[trailer::kTrackOffset] != 0;
    NoTrack = !hasTrack;
    Track = hasTrack ? buffer[trailer::kTrackOffset] : 0;
    Genre = buffer[trailer::kGenreOffset];
}

void TID3v1Tag::SetField(int kind, const std::string& text)
{
    std::string* field = nullptr;
    int32_t width = 0;
    switch (kind) {
    case kTitle:
        field = &Title;
        width = trailer::kTitle.Width;
        break;
    case kArtist:
        field = &Artist;
        width = trailer::kArtist.Width;
        break;
    case kYear:
        field = &Year;
        width = trailer::kYear.Width;
        break;
    case kAlbum:
        field = &Album;
        width = trailer::kAlbum.Width;
        break;
    case kComment:
        field = &Comment;
        width = NoTrack ? trailer::kComment.Width : trailer::kCommentWidthWithTrack;
        break;
    default:
        return;
    }
    const std::string_view candidate = std::string_view(text).substr(0, static_cast<size_t>(width));
    if (candidate != *field) {
        field->assign(candidate);
        Modified = true;
    }
}

void TID3v1Tag::SetTrack(int32_t track)
{
    if (track == Track)
        return;
    Track = track;
    NoTrack = track == 0;
    Modified = true;
}

void TID3v1Tag::WriteToBuffer(uint8_t* buffer, int32_t size)
{
    if (size < trailer::kSize)
        throw Exception("TID3v1Tag.Save: Buffer too small");

    std::memcpy(buffer, trailer::kMarker.data(), trailer::kMarker.size());
    WriteText(buffer, trailer::kTitle, Title);
    WriteText(buffer, trailer::kArtist, Artist);
    WriteText(buffer, trailer::kAlbum, Album);
    WriteText(buffer, trailer::kYear, Year);
    WriteText(buffer, trailer::kComment, Comment);
    if (!NoTrack) {
        buffer[trailer::kTrackMarkOffset] = 0;
        buffer[trailer::kTrackOffset] = static_cast<uint8_t>(Track);
    }
    buffer[trailer::kGenreOffset] = static_cast<uint8_t>(Genre);
    Modified = false;
}

void TID3v1Tag::WriteToStream(TStream& stream)
{
    Block block;
    WriteToBuffer(block.data(), trailer::kSize);
    stream.WriteBuffer(block.data(), trailer::kSize);
}

// The trailer reaches the disk before this returns: the rename run renames
// the file right after stamping its old name into the trailer, and the rename
// must not reach the disk without the stamp, or after a power loss the file
// would bear its new name with no record of its old one.
void TID3v1Tag::SaveToFile(const std::string& path)
{
    TFileStream stream(path, TFileStream::Mode::ReadWrite);
    SaveToFile(stream);
}

void TID3v1Tag::SaveToFile(TFileStream& stream)
{
    const int64_t oldSize = stream.Size();

    bool overwrite = false;
    if (oldSize >= trailer::kSize) {
        std::array<char, trailer::kMarker.size()> marker{};
        stream.Seek(oldSize - trailer::kSize);
        stream.ReadBuffer(marker.data(), static_cast<int64_t>(marker.size()));
        overwrite = std::string_view(marker.data(), marker.size()) == trailer::kMarker;
    }

    if (overwrite) {
        // Written over the old trailer's bytes only: the file keeps its length
        // even when the write fails.
        stream.Seek(oldSize - trailer::kSize);
        WriteToStream(stream);
        stream.Flush();
        return;
    }

    stream.Seek(oldSize);
    try {
        // The room for the whole block first, so that a full disk refuses
        // it before a byte is written: a write cut short, and a kill between
        // its parts, would leave part of a block in the audio for good.
        stream.Reserve(oldSize, trailer::kSize);
        WriteToStream(stream);
        stream.Flush();
    } catch (const EWriteError&) {
        // A trailer cut short by a full disk would read as garbage: give the
        // file back its old length and its old times before reporting the
        // failure.
        stream.Truncate(oldSize);
        stream.SetTimes(stream.Status());
        throw;
    }
}

} // namespace sonvira
