/*
 * Maps ID3v1 genre numbers to names and turns genre texts into readable form. GenreName indexes a
 * fixed table of 192 names. GenreText uses SmallNumber to recognise either a bare number or a
 * number in parentheses at the start of the text, looks that number up, and leaves any text it
 * cannot match unchanged.
 */
#include "naming/Genres.h"

#include <array>
#include <charconv>

namespace sonvira {

namespace {

// The ID3v1 genres: 0 to 79 from the tag's own list, 80 to 191 as later
// players extended it.
constexpr std::array<std::string_view, 192> kGenres{
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal",
    "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
    "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal",
    "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip",
    "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop",
    "Instrumental Rock", "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk",
    "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap",
    "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave", "Psychadelic", "Rave", "Showtunes",
    "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll",
    "Hard Rock", "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival",
    "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock",
    "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech",
    "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove",
    "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul",
    "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A capella", "Euro-House", "Dance Hall", "Goa",
    "Drum & Bass", "Club-House", "Hardcore", "Terror", "Indie", "BritPop", "Negerpunk", "Polsk Punk", "Beat",
    "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover", "Contemporary Christian",
    "Christian Rock", "Merengue", "Salsa", "Thrash Metal", "Anime", "JPop", "Synthpop", "Abstract",
    "Art Rock", "Baroque", "Bhangra", "Big Beat", "Breakbeat", "Chillout", "Downtempo", "Dub", "EBM",
    "Eclectic", "Electro", "Electroclash", "Emo", "Experimental", "Garage", "Global", "IDM", "Illbient",
    "Industro-Goth", "Jam Band", "Krautrock", "Leftfield", "Lounge", "Math Rock", "New Romantic",
    "Nu-Breakz", "Post-Punk", "Post-Rock", "Psytrance", "Shoegaze", "Space Rock", "Trop Rock",
    "World Music", "Neoclassical", "Audiobook", "Audio Theatre", "Neue Deutsche Welle", "Podcast",
    "Indie Rock", "G-Funk", "Dubstep", "Garage Rock", "Psybient"};

// The whole of text as a decimal number of at most three digits, or -1.
int SmallNumber(std::string_view text)
{
    // Three digits cover every index of the table, so longer texts such as "0017" are refused
    // before parsing rather than read as 17.
    constexpr size_t kMaxDigits = 3;
    int value = -1;
    if (text.empty() || text.size() > kMaxDigits)
        return -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "17" gives 17, but "17a" or " 17" give -1. from_chars
    // accepts a leading '-', but the negative value then fails GenreName's range check.
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

} // namespace

std::string_view GenreName(int number)
{
    // A negative number, or one of 192 or more, gives an empty view. GenreText reads that as no
    // match, and the -1 of a failed SmallNumber lands here.
    if (number < 0 || static_cast<size_t>(number) >= kGenres.size())
        return {};
    return kGenres[static_cast<size_t>(number)];
}

std::string GenreText(std::string_view text)
{
    // A bare number is tried first. "17" becomes its table name, while "300" or "17x", which lack
    // a '(', come back unchanged.
    if (const std::string_view name = GenreName(SmallNumber(text)); !name.empty())
        return std::string(name);
    if (!text.starts_with('('))
        return std::string(text);
    const size_t close = text.find(')');
    if (close == std::string_view::npos)
        return std::string(text);
    // Only the text between the '(' and the first ')' is read. "(17)" gives the name and "(17)Rock
    // Ballad" gives "Rock Ballad", while "()", "(abc)" or "(300)" come back whole.
    const std::string_view name = GenreName(SmallNumber(text.substr(1, close - 1)));
    if (name.empty())
        return std::string(text);
    const std::string_view refinement = text.substr(close + 1);
    return std::string(refinement.empty() ? name : refinement);
}

} // namespace sonvira
