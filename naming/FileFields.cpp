/*
 * Reads the fields that names are built from out of a file's tags. FileFieldsOf takes an analysed
 * MP3's ID3v2 text frames, trying each listed identifier in turn and falling back to the ID3v1
 * trailer where no frame gives text. FileFieldsOfTexts reads the same fields from a lookup of
 * named texts. Both pass numbers through LeadingNumber and SplitNumberOfTotal and dates through
 * YearOf, so a malformed value becomes 0 or empty, never an error. MergedTagOf goes the other way
 * and packs the fields into a single-byte trailer tag.
 */
#include "naming/FileFields.h"

#include "audio/AudioInfo.h"
#include "naming/Genres.h"
#include "tags/TextEncoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

namespace sonvira {

namespace {

constexpr size_t kYearDigits = 4;
constexpr int32_t kMillisecondsPerSecond = 1000;
constexpr int32_t kBitsPerKilobit = 1000;

// The first of ids (v2.3/v2.4 and v2.2 identifiers) whose frame gives a text
// that is not empty once decoded, as UTF-8.
std::string FrameText(const TID3v2Tag& tag, std::initializer_list<std::string_view> ids, const TCodePage& codePage)
{
    // Ids are tried in the order given, so the v2.3/v2.4 identifier wins over the v2.2 one. A
    // frame that exists but decodes to empty does not stop the search.
    for (const std::string_view id : ids) {
        const TTextFrame* frame = tag.FindTextFrame(id);
        if (frame == nullptr)
            continue;
        std::string text = DecodeFrameText(frame->Encoding, frame->Text, codePage);
        if (!text.empty())
            return text;
    }
    return {};
}

// A field from the frames, else the trailer's text when the file has a trailer.
std::string TextOrTrailer(const TAudioInfo& analyser, std::initializer_list<std::string_view> ids,
                          const std::string& trailerField, const TCodePage& codePage)
{
    std::string text = FrameText(analyser.V2Tag, ids, codePage);
    // The trailer is read only when the file has one and no listed frame gave text.
    if (text.empty() && analyser.V1Tag.Exists)
        text = DecodeTrailerText(trailerField, codePage);
    return text;
}

// The leading decimal digits of text after blanks, as a number; 0 when
// there are none or they do not fit.
int32_t LeadingNumber(std::string_view text)
{
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    int32_t value = 0;
    // Only blanks are skipped before the digits: " 007" gives 7, "+7" and "x7" give 0, and "-3"
    // parses but fails the positive check. Digits beyond int32_t's range make from_chars fail,
    // which also gives 0.
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)end;
    return error == std::errc() && value > 0 ? value : 0;
}

// "N/M": the number and the total of a set (track or disc).
void SplitNumberOfTotal(std::string_view text, int32_t& number, int32_t& total)
{
    number = LeadingNumber(text);
    // The total is read only after the first slash: "3/12" gives 3 and 12, "3" gives 3 and 0,
    // "/12" gives 0 and 12, and an empty text gives 0 and 0.
    const size_t slash = text.find('/');
    total = slash == std::string_view::npos ? 0 : LeadingNumber(text.substr(slash + 1));
}

// The first four characters of a date when they are digits ("2019-05-01",
// "2019"), else nothing.
std::string YearOf(std::string_view text)
{
    const size_t start = text.find_first_not_of(' ');
    // At least four characters must remain after the blanks, so "19" yields nothing. What follows
    // the four digits is never checked.
    if (start == std::string_view::npos || text.size() - start < kYearDigits)
        return {};
    const std::string_view year = text.substr(start, kYearDigits);
    if (!std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return std::string(year);
}

std::string_view WithoutExtension(std::string_view entryName)
{
    const size_t dot = entryName.rfind('.');
    // A dot at position 0 is not taken as an extension, so ".hidden" stays whole; "a.b.mp3" loses
    // only ".mp3".
    return dot == std::string_view::npos || dot == 0 ? entryName : entryName.substr(0, dot);
}

// The first text of keys that is not empty.
std::string FirstText(const TNamedText& text, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        std::string value = text(key);
        if (!value.empty())
            return value;
    }
    return {};
}

} // namespace

TFileFields FileFieldsOf(const TAudioInfo& analyser, std::string_view entryName, const TCodePage& codePage)
{
    const TID3v2Tag& v2 = analyser.V2Tag;
    const TID3v1Tag& v1 = analyser.V1Tag;
    TFileFields fields;
    fields.Artist = TextOrTrailer(analyser, {"TPE1", "TP1"}, v1.Artist, codePage);
    fields.AlbumArtist = FrameText(v2, {"TPE2", "TP2"}, codePage);
    fields.Album = TextOrTrailer(analyser, {"TALB", "TAL"}, v1.Album, codePage);
    fields.Title = TextOrTrailer(analyser, {"TIT2", "TT2"}, v1.Title, codePage);
    fields.Composer = FrameText(v2, {"TCOM", "TCM"}, codePage);
    // The first of these frames that has text decides. If that text does not start with four
    // digits, the later frames are not tried and the trailer's year is used instead.
    fields.Year = YearOf(FrameText(v2, {"TYER", "TDRC", "TYE"}, codePage));
    if (fields.Year.empty() && v1.Exists)
        fields.Year = YearOf(v1.Year);

    const std::string genre = FrameText(v2, {"TCON", "TCO"}, codePage);
    if (!genre.empty())
        fields.Genre = GenreText(genre);
    else if (v1.Exists)
        fields.Genre = std::string(GenreName(v1.Genre));

    // A frame's track also gives the total. Otherwise the trailer's track is used when it has one,
    // with a negative number clamped to 0, and the total stays 0.
    const std::string track = FrameText(v2, {"TRCK", "TRK"}, codePage);
    if (!track.empty())
        SplitNumberOfTotal(track, fields.Track, fields.Tracks);
    else if (v1.Exists && !v1.NoTrack)
        fields.Track = std::max(v1.Track, 0);
    SplitNumberOfTotal(FrameText(v2, {"TPOS", "TPA"}, codePage), fields.Disc, fields.Discs);

    const std::string compilation = FrameText(v2, {"TCMP", "TCP"}, codePage);
    // A compilation flag whose leading number is 1 (so "1/1" counts too) or an album artist
    // exactly equal to kVariousArtists marks a compilation.
    fields.Compilation = LeadingNumber(compilation) == 1 || fields.AlbumArtist == kVariousArtists;

    // An entry name need not be UTF-8; the field is text like the others.
    fields.Name = DecodeId3Text(id3text::kUtf8, WithoutExtension(entryName));
    // Integer division truncates: 192000 gives 192, and a duration of 245900 gives 245.
    fields.BitRate = analyser.AudioBitRate / kBitsPerKilobit;
    fields.Length = analyser.Duration / kMillisecondsPerSecond;
    return fields;
}

TFileFields FileFieldsOfTexts(const TNamedText& text, std::string_view entryName)
{
    TFileFields fields;
    fields.Artist = text("ARTIST");
    fields.AlbumArtist = text("ALBUMARTIST");
    fields.Album = text("ALBUM");
    fields.Title = text("TITLE");
    fields.Composer = text("COMPOSER");
    fields.Genre = text("GENRE");
    fields.Year = YearOf(FirstText(text, {"DATE", "YEAR"}));
    // A total inside TRACKNUMBER ("3/12") wins. Only when it gives none is TRACKTOTAL, then
    // TOTALTRACKS, read; discs follow the same order below.
    SplitNumberOfTotal(text("TRACKNUMBER"), fields.Track, fields.Tracks);
    if (fields.Tracks == 0)
        fields.Tracks = LeadingNumber(FirstText(text, {"TRACKTOTAL", "TOTALTRACKS"}));
    SplitNumberOfTotal(text("DISCNUMBER"), fields.Disc, fields.Discs);
    if (fields.Discs == 0)
        fields.Discs = LeadingNumber(FirstText(text, {"DISCTOTAL", "TOTALDISCS"}));
    fields.Compilation = LeadingNumber(text("COMPILATION")) == 1 || fields.AlbumArtist == kVariousArtists;
    fields.Name = DecodeId3Text(id3text::kUtf8, WithoutExtension(entryName));
    return fields;
}

TID3v1Tag MergedTagOf(const TFileFields& fields)
{
    TID3v1Tag tag;
    tag.SetField(TID3v1Tag::kTitle, Utf8ToWindows1252(fields.Title));
    // The trailer has one artist slot, so when an album artist is present the track's own artist
    // is left out of the merged tag.
    tag.SetField(TID3v1Tag::kArtist, Utf8ToWindows1252(fields.AlbumArtist.empty() ? fields.Artist : fields.AlbumArtist));
    tag.SetField(TID3v1Tag::kAlbum, Utf8ToWindows1252(fields.Album));
    tag.SetField(TID3v1Tag::kYear, fields.Year);
    tag.SetTrack(fields.Track);
    return tag;
}

} // namespace sonvira
