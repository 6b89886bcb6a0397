/*
 * Reads a file's artist, album and title as UTF-8 for "Keep All Letters" names and turns them into
 * new names. ID3v2 frames are tried in the given order, and the ID3v1 trailer, decoded in
 * codePage, is the fallback. The same texts also feed SingleByteTagOf, which writes them back into
 * a copy of the merged tag as Windows-1252.
 */
#include "naming/UnicodeNames.h"

#include "naming/UnicodeCleaner.h"
#include "tags/TextEncoding.h"

#include <span>

namespace sonvira {

namespace {

// The first of frames whose text is not empty once decoded, as UTF-8; else
// the trailer's field when the file has a trailer.
std::string FirstUnicodeText(const TAudioInfo& analyser, std::span<const std::string_view> frames,
                             const std::string& trailerField, const TCodePage& codePage)
{
    // Each frame id is tried in order; a frame that is absent or decodes to empty text is skipped.
    for (const std::string_view id : frames) {
        const TTextFrame* frame = analyser.V2Tag.FindTextFrame(id);
        if (frame == nullptr)
            continue;
        std::string text = DecodeFrameText(frame->Encoding, frame->Text, codePage);
        if (!text.empty())
            return text;
    }
    // Reached only when no frame gave text; the trailer counts only when it exists.
    return analyser.V1Tag.Exists ? codePage.Decode(trailerField) : std::string();
}

// The texts of UnicodeTextsOf, with the merged tag's track.
TUnicodeTexts TextsOf(const TAudioInfo& analyser, int32_t track, const TCodePage& codePage)
{
    TUnicodeTexts texts;
    texts.Track = track;
    const TID3v1Tag& trailer = analyser.V1Tag;
    // Without an ID3v2 tag, the trailer fields are decoded directly and Exists is not checked.
    if (!analyser.V2Tag.Exists) {
        texts.Artist = codePage.Decode(trailer.Artist);
        texts.Album = codePage.Decode(trailer.Album);
        texts.Title = codePage.Decode(trailer.Title);
        return texts;
    }
    texts.Artist = FirstUnicodeText(analyser, kMergedArtistFrames, trailer.Artist, codePage);
    texts.Album = FirstUnicodeText(analyser, kMergedAlbumFrames, trailer.Album, codePage);
    texts.Title = FirstUnicodeText(analyser, kMergedTitleFrames, trailer.Title, codePage);
    return texts;
}

} // namespace

TUnicodeTexts UnicodeTextsOf(TAudioInfo& analyser, const TCodePage& codePage)
{
    return TextsOf(analyser, analyser.GetTag().Track, codePage);
}

TUnicodeTexts UnicodeTextsOf(const TFileFields& fields)
{
    // An empty album artist falls back to the artist, so AlbumArtist "" with Artist "X" gives "X".
    return {fields.AlbumArtist.empty() ? fields.Artist : fields.AlbumArtist, fields.Album, fields.Title, fields.Track};
}

TRecodedTag SingleByteTagOf(TAudioInfo& analyser, const TCodePage& codePage)
{
    // Tag is set first because TextsOf takes its track from recoded.Tag.Track.
    TRecodedTag recoded{analyser.GetTag(), {}};
    recoded.Texts = TextsOf(analyser, recoded.Tag.Track, codePage);
    // Only title, artist and album are replaced; every other field keeps the merged tag's bytes.
    recoded.Tag.SetField(TID3v1Tag::kTitle, Utf8ToWindows1252(recoded.Texts.Title));
    recoded.Tag.SetField(TID3v1Tag::kArtist, Utf8ToWindows1252(recoded.Texts.Artist));
    recoded.Tag.SetField(TID3v1Tag::kAlbum, Utf8ToWindows1252(recoded.Texts.Album));
    return recoded;
}

NameParts BuildUnicodeNameParts(std::string_view pattern, const TUnicodeTexts& texts)
{
    // The pieces are joined before cleaning, so the directory part is cleaned level by level and
    // the name part within kMaxNamePartBytes.
    NameParts parts = JoinNamePieces(pattern, texts.Artist, texts.Album, texts.Title, texts.Track);
    parts.DirPart = CleanUnicodeDirectoryPart(parts.DirPart);
    parts.NamePart = CleanUnicodeFileNamePart(parts.NamePart);
    return parts;
}

} // namespace sonvira
