#pragma once

#include "tests/support/Mp3Bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Album folders tagged the way old taggers wrote them: texts stored as the
// bytes of one code page, in ID3v1 trailers, ID3v2.3 frames of encoding 0 or
// ID3v2.2 frames of encoding 0. The texts are real words of a language that
// the code page serves (tests/data/legacy-words), drawn with a fixed seed.
namespace sonvira::test {

enum class LegacyLayout { Trailer, Version3Frames, Version2Frames };

struct LegacyFile {
    std::string Title; // UTF-8, as the tagger's user typed them
    std::string Artist;
    std::string Album;
    Bytes Mp3; // the file
};

struct LegacyAlbum {
    std::string CodePage;
    std::string Language;
    LegacyLayout Layout = LegacyLayout::Trailer;
    std::vector<LegacyFile> Files;
};

// count albums of 6 to 12 files in codePage ("windows-1252" too), their
// languages taken in turn from languages, their layouts in turn; each text
// has 3 to 30 characters and fits its place (30 bytes in a trailer).
std::vector<LegacyAlbum> LegacyAlbums(std::string_view codePage, const std::vector<std::string>& languages,
                                      int count, uint32_t seed);

} // namespace sonvira::test
