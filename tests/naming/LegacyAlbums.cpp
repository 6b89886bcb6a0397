/*
 * Builds reproducible album fixtures in a legacy code page. For each language it loads a word list
 * and keeps only the words the code page can encode. Artist, album and title texts are drawn from
 * those words with one seeded mt19937, encoded back into code-page bytes and written as MP3 bytes
 * in one of three tag layouts. Every random draw comes from the one generator in a fixed order, so
 * a given seed, count and language list always yields the same albums.
 */
#include "tests/naming/LegacyAlbums.h"

#include "naming/CodePage.h"
#include "tags/TextEncoding.h"

#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>

namespace sonvira::test {

namespace {

// Drawn texts are between these two lengths, counted in characters, not bytes.
constexpr size_t kMinCharacters = 3;
constexpr size_t kMaxCharacters = 30;
// The byte width of an ID3v1 trailer text field; only the trailer layout enforces it.
constexpr size_t kTrailerTextBytes = 30;
// The byte bound used in place of the trailer's 30 for the frame layouts.
constexpr size_t kNoLimit = 1000;
constexpr int kMinTracks = 6;
constexpr int kMaxTracks = 12;
// The encoding byte written before the text of each version 2.2 frame.
constexpr uint8_t kSingleBytes = 0;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. For "é" (C3
// A9), C3 counts and A9 does not, so the result is 1.
size_t Characters(std::string_view utf8)
{
    size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The text's bytes in the code page, or none when it has no bytes for it.
std::optional<std::string> Encoded(const TCodePage& codePage, std::string_view text)
{
    // Code pages other than Windows-1252 are encoded through TCodePage::Encode, and its result is
    // returned as it stands.
    if (!codePage.IsWindows1252())
        return codePage.Encode(text, std::string::npos);
    const std::string bytes = Utf8ToWindows1252(text);
    // For Windows-1252, the conversion marks each character it cannot map with kUnmappable, so any
    // such byte rejects the whole text.
    return bytes.find(kUnmappable) == std::string::npos ? std::optional(bytes) : std::nullopt;
}

// The language's words that the code page can hold.
std::vector<std::string> Words(const TCodePage& codePage, const std::string& language)
{
    // The directory comes from the SONVIRA_LEGACY_WORDS macro; the file holds one word per line.
    std::ifstream in(std::string(SONVIRA_LEGACY_WORDS) + "/" + language + ".txt");
    if (!in)
        throw std::runtime_error("no word list for " + language);
    std::vector<std::string> words;
    for (std::string word; std::getline(in, word);) {
        // Empty lines and words the code page cannot encode are dropped, so each kept word has
        // bytes in the page.
        if (!word.empty() && Encoded(codePage, word))
            words.push_back(word);
    }
    return words;
}

// Words joined by blanks up to a length drawn from 3 to 30 characters, at
// most maxBytes in the code page.
std::string DrawText(std::mt19937& random, const std::vector<std::string>& words, const TCodePage& codePage,
                     size_t maxBytes)
{
    std::uniform_int_distribution<size_t> length(kMinCharacters, kMaxCharacters);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    // Retries with a new target length until the text reaches the minimum length.
    for (;;) {
        const size_t target = length(random);
        std::string text;
        // Appends random words, each separated by a blank, until the next word would pass the
        // target length or maxBytes. For example, with a target of 12, "harbour" (7 characters) is
        // kept, then "harbour light" (13) stops the loop, leaving "harbour".
        for (;;) {
            const std::string& word = words[pick(random)];
            const std::string longer = text.empty() ? word : text + " " + word;
            if (Characters(longer) > target || Encoded(codePage, longer)->size() > maxBytes)
                break;
            text = longer;
        }
        // If the first word drawn is already too long, the text stays empty; such a text, or any
        // text under three characters, is discarded and a new target is drawn.
        if (Characters(text) >= kMinCharacters)
            return text;
    }
}

// Requires texts that DrawText produced, because each Encoded result is dereferenced without a
// check; the MP3 carries the raw code-page bytes, not UTF-8.
Bytes FileBytes(const TCodePage& codePage, LegacyLayout layout, const LegacyFile& file)
{
    const std::string title = *Encoded(codePage, file.Title);
    const std::string artist = *Encoded(codePage, file.Artist);
    const std::string album = *Encoded(codePage, file.Album);
    // A version 2.2 text frame is the single-byte encoding byte followed by the raw code-page
    // text.
    const auto v22Text = [](std::string_view id, const std::string& text) {
        return Id3v22Frame(id, Concat({Bytes{kSingleBytes}, Text(text)}));
    };
    switch (layout) {
    case LegacyLayout::Trailer:
        // The trailer comes after the audio frames; its fields hold the code-page bytes.
        return Concat({MpegFrames(4), Id3v1Trailer({.Title = title, .Artist = artist, .Album = album})});
    case LegacyLayout::Version3Frames:
        return Concat({Id3v2Tag({Id3v2TextFrame("TIT2", title), Id3v2TextFrame("TPE1", artist),
                                 Id3v2TextFrame("TALB", album)}),
                       MpegFrames(4)});
    case LegacyLayout::Version2Frames:
        // The trailing 0, 2 arguments are the ones the version 2.2 fixtures in the naming tests
        // pass as well.
        return Concat(
            {Id3v2Tag({v22Text("TT2", title), v22Text("TP1", artist), v22Text("TAL", album)}, 0, 2), MpegFrames(4)});
    }
    // Reached only for a layout value outside the three handled above.
    return {};
}

} // namespace

// Draws happen in a fixed order: for each album the artist, then the album title, then the file
// count, then one title per file.
std::vector<LegacyAlbum> LegacyAlbums(std::string_view codePage, const std::vector<std::string>& languages,
                                      int count, uint32_t seed)
{
    const TCodePage page(codePage);
    std::mt19937 random(seed);
    // All word lists are loaded before any draws, one list per index of languages.
    std::vector<std::vector<std::string>> words;
    for (const std::string& language : languages)
        words.push_back(Words(page, language));
    constexpr std::array kLayouts{LegacyLayout::Trailer, LegacyLayout::Version3Frames, LegacyLayout::Version2Frames};
    std::uniform_int_distribution<int> tracks(kMinTracks, kMaxTracks);
    std::vector<LegacyAlbum> albums;
    for (int i = 0; i < count; ++i) {
        // Languages and layouts are each taken in turn. For example, with languages {a, b} and
        // count 5, the languages run a, b, a, b, a and the layouts run Trailer, Version3Frames,
        // Version2Frames, Trailer, Version3Frames.
        const size_t language = static_cast<size_t>(i) % languages.size();
        LegacyAlbum album{std::string(codePage), languages[language], kLayouts[static_cast<size_t>(i) % kLayouts.size()],
                          {}};
        // Only trailer albums cap each text at 30 bytes.
        const size_t maxBytes = album.Layout == LegacyLayout::Trailer ? kTrailerTextBytes : kNoLimit;
        // The artist and album title are drawn once per album and shared by all its files.
        const std::string artist = DrawText(random, words[language], page, maxBytes);
        const std::string albumTitle = DrawText(random, words[language], page, maxBytes);
        const int fileCount = tracks(random);
        for (int track = 0; track < fileCount; ++track) {
            // Mp3 is filled in after the texts are set, because FileBytes reads them from the
            // file.
            LegacyFile file{DrawText(random, words[language], page, maxBytes), artist, albumTitle, {}};
            file.Mp3 = FileBytes(page, album.Layout, file);
            album.Files.push_back(std::move(file));
        }
        albums.push_back(std::move(album));
    }
    return albums;
}

} // namespace sonvira::test
