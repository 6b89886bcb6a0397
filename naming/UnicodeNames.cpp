#include "naming/UnicodeNames.h"

#include "naming/UnicodeCleaner.h"
#include "tags/TextEncoding.h"

#include <span>

namespace sonvira {

namespace {

// The first of frames whose text is not empty once decoded, as UTF-8; else
// the trailer's field when the file has a trailer.
std::string FirstUnicodeText(const TAudioInfo& analyser, std::span<const std::string_view> frames,
                             const std::string& trailerField)
{
    for (const std::string_view id : frames) {
        const TTextFrame* frame = analyser.V2Tag.FindTextFrame(id);
        if (frame == nullptr)
            continue;
        std::string text = DecodeId3Text(frame->Encoding, frame->Text);
        if (!text.empty())
            return text;
    }
    return analyser.V1Tag.Exists ? Windows1252ToUtf8(trailerField) : std::string();
}

} // namespace

TUnicodeTexts UnicodeTextsOf(TAudioInfo& analyser)
{
    TUnicodeTexts texts;
    texts.Track = analyser.GetTag().Track;
    const TID3v1Tag& trailer = analyser.V1Tag;
    if (!analyser.V2Tag.Exists) {
        texts.Artist = Windows1252ToUtf8(trailer.Artist);
        texts.Album = Windows1252ToUtf8(trailer.Album);
        texts.Title = Windows1252ToUtf8(trailer.Title);
        return texts;
    }
    texts.Artist = FirstUnicodeText(analyser, kMergedArtistFrames, trailer.Artist);
    texts.Album = FirstUnicodeText(analyser, kMergedAlbumFrames, trailer.Album);
    texts.Title = FirstUnicodeText(analyser, kMergedTitleFrames, trailer.Title);
    return texts;
}

TUnicodeTexts UnicodeTextsOf(const TFileFields& fields)
{
    return {fields.AlbumArtist.empty() ? fields.Artist : fields.AlbumArtist, fields.Album, fields.Title, fields.Track};
}

NameParts BuildUnicodeNameParts(std::string_view pattern, const TUnicodeTexts& texts)
{
    NameParts parts = JoinNamePieces(pattern, texts.Artist, texts.Album, texts.Title, texts.Track);
    parts.DirPart = CleanUnicodeDirectoryPart(parts.DirPart);
    parts.NamePart = CleanUnicodeFileNamePart(parts.NamePart);
    return parts;
}

} // namespace sonvira
