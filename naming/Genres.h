#pragma once

#include <string>
#include <string_view>

namespace sonvira {

// The name of an ID3v1 genre number (0 to 191), or empty for another number.
std::string_view GenreName(int number);

// A genre text as users read it: a bare number ("17") or a leading "(17)"
// becomes the genre's name; "(17)Rock Ballad" keeps its own text after the
// reference. Other texts come back as they are.
std::string GenreText(std::string_view text);

} // namespace sonvira
