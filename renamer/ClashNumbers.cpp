#include "renamer/ClashNumbers.h"

#include "naming/UnicodeCleaner.h"
#include "tags/TextEncoding.h"

namespace sonvira {

namespace {

// Past this many files aiming at one name, the name is left to its clash note.
constexpr int kMaxNumber = 9999;

} // namespace

std::string TClashNumbers::NamePartFor(const std::string& source, const std::string& targetDirectory,
                                       const std::string& namePart, std::string_view extension,
                                       const std::vector<std::string>* besideSource)
{
    if (const auto known = bySource_.find(source); known != bySource_.end())
        return known->second;
    std::string chosen = namePart;
    for (int number = 1; number <= kMaxNumber; ++number) {
        std::string candidate = namePart;
        if (number > 1) {
            const std::string suffix = " (" + std::to_string(number) + ")";
            // The number always shows, cutting the name between characters.
            candidate = std::string(Utf8Prefix(namePart, kMaxNamePartBytes - suffix.size())) + suffix;
        }
        const std::string target = targetDirectory + candidate + std::string(extension);
        if (!TClashNotes::Clashes(taken_.NoteFor(source, target, 0, besideSource))) {
            chosen = std::move(candidate);
            break;
        }
    }
    bySource_.emplace(source, chosen);
    return chosen;
}

} // namespace sonvira
