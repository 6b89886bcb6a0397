/*
 * Fuzz target that splits its input at the first zero byte into a name and a pattern and checks
 * MatchesWildcard against properties any name must meet. A pattern with no "*" or "?" must behave
 * as a comparison that ignores ASCII letter case, and the name must match itself, its upper-cased
 * form, "*", "*.*", and one "?" for each of its characters.
 */
#include "fuzz/FuzzTargets.h"
#include "platform/Directory.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sonvira::fuzz {

namespace {

std::string AsciiUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) { return AsciiUpper(a) == AsciiUpper(b); }

} // namespace

// The input is a name, a zero byte and a pattern (a name holds no zero byte).
// How long a match may take is bounded by the fuzzer's per-input timeout.
void Wildcard(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a zero byte, find gives npos, so the whole input is the name and the pattern below
    // is empty.
    const size_t split = std::min(input.find('\0'), input.size());
    const std::string_view name = input.substr(0, split);
    const std::string_view pattern = input.substr(std::min(split + 1, input.size()));

    const bool matches = MatchesWildcard(name, pattern);
    if (pattern.find_first_of("*?") == std::string_view::npos)
        Check(matches == EqualIgnoringAsciiCase(name, pattern), "a pattern without wildcards is no plain comparison");

    Check(MatchesWildcard(name, "*"), "\"*\" does not match every name");
    Check(MatchesWildcard(name, "*.*"), "\"*.*\" does not match every name");
    Check(MatchesWildcard(name, name), "a name does not match itself");
    Check(MatchesWildcard(name, AsciiUpper(name)) && MatchesWildcard(AsciiUpper(name), name),
          "letter case decides a match");
    Check(MatchesWildcard(name, std::string(name.size(), '?')), "one \"?\" for every character does not match");
    Check(name.empty() || !MatchesWildcard(name, std::string(name.size() - 1, '?')),
          "fewer \"?\" than characters match");
    // The name followed by any text, here the pattern, must still match the name followed by "*".
    Check(MatchesWildcard(std::string(name) + std::string(pattern), std::string(name) + "*"),
          "a name does not match its own beginning followed by \"*\"");
}

} // namespace sonvira::fuzz
