#include "audio/AudioInfo.h"

#include "audio/FetchedFile.h"
#include "audio/ReadAheadStream.h"
#include "audio/StreamAnalysis.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <sys/stat.h>

namespace sonvira {

namespace {

constexpr int32_t kMaxRegion = std::numeric_limits<int32_t>::max();
// An ID3v2 tag needs its 10-byte header and at least one byte more.
constexpr int32_t kMinTagRegion = 11;
constexpr int32_t kTrailerSize = 128;
// ID3v1 genre number for "no genre".
constexpr int32_t kNoGenre = 255;

// Attribute bits as the file system of the original platform reports them.
namespace attr {
constexpr int32_t kReadOnly = 1;
constexpr int32_t kHidden = 2;
constexpr int32_t kDirectory = 16;
constexpr int32_t kArchive = 32;
} // namespace attr

// MS-DOS packed date and time: years from 1980 in 7 bits, two-second units.
namespace dos {
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;
constexpr int kYearShift = 9;
constexpr int kMonthShift = 5;
constexpr int kHourShift = 11;
constexpr int kMinuteShift = 5;
constexpr int kSecondsPerUnit = 2;
constexpr int kDateShift = 16;
} // namespace dos

bool IsBlankPath(const std::string& path)
{
    return std::all_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

int32_t DosDateTime(time_t time)
{
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return -1;
    const int year = local.tm_year + 1900;
    if (year < dos::kFirstYear || year > dos::kLastYear)
        return -1;
    const auto date = static_cast<uint32_t>((year - dos::kFirstYear) << dos::kYearShift |
                                            (local.tm_mon + 1) << dos::kMonthShift | local.tm_mday);
    const auto clock = static_cast<uint32_t>(local.tm_hour << dos::kHourShift | local.tm_min << dos::kMinuteShift |
                                             local.tm_sec / dos::kSecondsPerUnit);
    return static_cast<int32_t>(date << dos::kDateShift | clock);
}

int32_t Attributes(const struct stat& status, const std::string& path)
{
    int32_t bits = 0;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        bits |= attr::kReadOnly;
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    if (!name.empty() && name.front() == '.')
        bits |= attr::kHidden;
    if (S_ISDIR(status.st_mode))
        bits |= attr::kDirectory;
    if (S_ISREG(status.st_mode))
        bits |= attr::kArchive;
    return bits;
}

int DigitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A track text as a number: leading blanks, one optional sign, then decimal
// digits, or hexadecimal digits after "$", "x" or "0x", to the end of the
// text; a zero byte ends the text. Anything else is no number.
std::optional<int32_t> TrackNumber(std::string_view text)
{
    constexpr int kDecimal = 10;
    constexpr int kHex = 16;
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;

    text = text.substr(0, text.find('\0'));
    size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    int base = kDecimal;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = kHex;
        at += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = kHex;
        at += 2;
    }
    if (at >= text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > kLimit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// A track text "N/M" (track and total) gives N; only the track frame holds
// that form.
std::optional<int32_t> TrackOfTrackText(std::string_view text)
{
    if (const std::optional<int32_t> track = TrackNumber(text))
        return track;
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view total = text.substr(slash + 1);
    if (total.empty() || !std::all_of(total.begin(), total.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return TrackNumber(text.substr(0, slash));
}

// The text of a frame decoded into the merged tag's code page, and the
// identifier of the frame it came from.
struct FrameText {
    std::string Text;
    std::string_view Id;
};

// The first of ids whose frame gives a text that is not empty once decoded;
// an empty text when none does.
FrameText FirstText(const TID3v2Tag& tag, std::span<const std::string_view> ids)
{
    for (const std::string_view id : ids) {
        const TTextFrame* frame = tag.FindTextFrame(id);
        if (frame == nullptr)
            continue;
        std::string text = DecodeId3TextToWindows1252(frame->Encoding, frame->Text);
        if (!text.empty())
            return {std::move(text), id};
    }
    return {};
}

// The merged tag carries the trailer's year, comment and genre, so that
// writing it back keeps them; without a trailer it claims no genre. Its track
// state follows the trailer too, so that a 30-character comment is not cut to
// make room for a track number the file does not have (a track that an
// earlier load left in the tag keeps its place).
void CarryTrailerFacts(TID3v1Tag& merged, const TID3v1Tag& trailer)
{
    if (trailer.Exists) {
        merged.NoTrack = trailer.NoTrack && merged.Track == 0;
        merged.SetField(TID3v1Tag::kYear, trailer.Year);
        merged.SetField(TID3v1Tag::kComment, trailer.Comment);
        merged.Genre = trailer.Genre;
    } else {
        merged.SetField(TID3v1Tag::kYear, "");
        merged.SetField(TID3v1Tag::kComment, "");
        merged.Genre = kNoGenre;
    }
}

} // namespace

void TAudioInfo::Reset()
{
    FrameHeader.Valid = false;
    FirstFrameOffset = -1;
    IsVbr = false;
    XingFound = false;
    V1Tag.Exists = false;
    V2Tag.SetExists(false);
    Duration = -1;
    AudioBitRate = 0;
    FrameCount = -1;
    AudioBytes = -1;
    FileSize = -1;
    FileDate = -1;
    FileAttributes = 0;
    Identity = {};
}

void TAudioInfo::LoadFromFile(const std::string& path)
{
    Reset();
    if (IsBlankPath(path))
        return;
    TFileStream file(path, TFileStream::Mode::Read);
    TReadAheadStream in(file);
    LoadFile(in, file.Status(), path);
}

void TAudioInfo::LoadFromFetched(TFetchedFile& file)
{
    Reset();
    if (file.OpenFailure)
        std::rethrow_exception(file.OpenFailure);
    TFetchedStream in(file);
    LoadFile(in, file.File->Status(), file.Path);
}

void TAudioInfo::LoadFile(TStream& in, const struct stat& status, const std::string& path)
{
    // Only the first 2^31 - 1 bytes fit the 32-bit region, and FileSize says
    // so for a larger file; its trailer is still read from its real end.
    const auto region = static_cast<int32_t>(std::min<int64_t>(in.Size(), kMaxRegion));
    LoadRegion(in, region, true);
    FileSize = region;
    // The status taken when the file was opened gives the date and the attributes.
    FileDate = DosDateTime(status.st_mtime);
    FileAttributes = Attributes(status, path);
    Identity = TFileIdentity::Of(status);
}

void TAudioInfo::LoadFromStream(TStream& stream, int32_t count)
{
    TReadAheadStream in(stream);
    LoadRegion(in, count, false);
    stream.Seek(in.Position());
}

void TAudioInfo::LoadRegion(TStream& in, int32_t count, bool trailerAtStreamEnd)
{
    Reset();
    TRegion region;
    region.Start = in.Position();
    region.Count = static_cast<int32_t>(std::min<int64_t>(count, in.Size() - region.Start));
    if (region.Count >= 1) {
        if (region.Count >= kMinTagRegion) {
            V2Tag.ReadFromStream(in, region.Count);
            region.TagEnd = V2Tag.TotalSize();
        }

        FindFirstFrame(*this, in, region);
        int64_t frameEnd = 0;
        if (FrameHeader.Valid) {
            ReadXingHeader(*this, in, region);
            frameEnd = int64_t{FirstFrameOffset} + FrameHeader.FrameLength;
        }

        // The trailer is read only when the first frame ends at least 128
        // bytes before the region's end.
        const int64_t regionEnd = region.Start + region.Count;
        const int64_t trailerEnd = trailerAtStreamEnd ? in.Size() : regionEnd;
        if (region.Count - frameEnd >= kTrailerSize) {
            in.Seek(trailerEnd - kTrailerSize);
            V1Tag.ReadFromStream(in, kTrailerSize);
        }
        CompleteStreamFacts(*this, region, V1Tag.Exists && trailerEnd == regionEnd ? kTrailerSize : 0);
    }
    CarryTrailerFacts(MergedTag, V1Tag);
}

TID3v1Tag& TAudioInfo::GetTag()
{
    if (!V2Tag.Exists)
        return V1Tag;

    const auto merged = [this](std::span<const std::string_view> ids, const std::string& fallback) {
        FrameText found = FirstText(V2Tag, ids);
        return found.Text.empty() && V1Tag.Exists ? fallback : std::move(found.Text);
    };
    MergedTag.SetField(TID3v1Tag::kTitle, merged(kMergedTitleFrames, V1Tag.Title));
    MergedTag.SetField(TID3v1Tag::kArtist, merged(kMergedArtistFrames, V1Tag.Artist));
    // The trailer's track stands in when no frame gives a text; a text that
    // is no number (such as "abc", or a disc "1/2") keeps the track as it was.
    constexpr std::array<std::string_view, 2> kTrackFrames{"TRCK", "TPOS"};
    const FrameText trackText = FirstText(V2Tag, kTrackFrames);
    std::optional<int32_t> track;
    if (!trackText.Text.empty())
        track = trackText.Id == "TRCK" ? TrackOfTrackText(trackText.Text) : TrackNumber(trackText.Text);
    else if (V1Tag.Exists)
        track = V1Tag.Track;
    if (track)
        MergedTag.SetTrack(*track);
    MergedTag.SetField(TID3v1Tag::kAlbum, merged(kMergedAlbumFrames, V1Tag.Album));
    return MergedTag;
}

} // namespace sonvira
