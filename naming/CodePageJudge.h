#pragma once

#include "naming/CodePage.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sonvira {

class TAudioInfo;

// How many files of a folder its code page is judged from: an album is read
// whole, a larger folder by its first files in name order.
inline constexpr size_t kJudgedFiles = 64;

// Appends the legacy texts of an analysed file that hold a byte above 127,
// each followed by a line break: the ID3v1 title, artist and album, and the
// ID3v2 text frames of a single-byte encoding. The comment is left out: its
// "OLD:" stamp holds a file name's bytes, not a tagger's text.
void AppendLegacyTexts(const TAudioInfo& analyser, std::string& texts);

// Judges the code page of album folders' legacy texts, one folder after
// another; it keeps the detector and the code pages it opened for the next.
class TCodePageJudge {
public:
    TCodePageJudge();
    ~TCodePageJudge();
    TCodePageJudge(const TCodePageJudge&) = delete;
    TCodePageJudge& operator=(const TCodePageJudge&) = delete;

    // The code page of one folder's legacy texts, judged together (as
    // AppendLegacyTexts gathers them): a name of kLegacyCodePages, or
    // Windows-1252 for plain ASCII, for texts judged Western European and
    // for texts no candidate reads better.
    std::string Judge(std::string_view texts);

private:
    // A code page, with how each of its bytes reads where it has one byte
    // per character.
    struct TCandidate;

    // The detector's answer as one of the candidates, or empty.
    std::string Detected(std::string_view texts);
    const TCandidate& Candidate(std::string_view name);

    struct TDetector;
    std::unique_ptr<TDetector> detector_;
    std::unique_ptr<TCandidate> windows1252_;
    std::array<std::unique_ptr<TCandidate>, kLegacyCodePages.size()> candidates_; // opened when first wanted
};

// The same for one folder with a judge of its own.
std::string JudgeCodePage(std::string_view texts);

} // namespace sonvira
