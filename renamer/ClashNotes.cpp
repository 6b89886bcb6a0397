/*
 * Gives each row its note by checking its target against the targets of earlier rows and then
 * against the file system. rowsByTarget_ maps a target, case-folded where needed, to the row that
 * first claimed it, so rows must come in run order. Whether a directory ignores case is asked once
 * and kept in ignoresCase_.
 */
#include "renamer/ClashNotes.h"

#include "platform/FileIdentity.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <algorithm>

namespace sonvira {

std::string TClashNotes::NoteFor(const std::string& source, const std::string& target, int row,
                                 const std::vector<std::string>* besideSource)
{
    const std::string directory = ExtractFilePath(target);
    const bool ignoresCase = IgnoresCaseIn(directory);
    // The target as the file system compares it.
    std::string key = target;
    // Only ASCII A to Z are folded, so "Song.MP3" and "song.mp3" share a key there.
    if (ignoresCase) {
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // An earlier row's claim wins, even where a file already stands at the target.
    if (const auto earlier = rowsByTarget_.find(key); earlier != rowsByTarget_.end())
        return kSameAsRow + std::to_string(earlier->second);
    // Where case is ignored another spelling may be there: the file system
    // is asked.
    const bool unlisted = besideSource != nullptr && !ignoresCase && directory == ExtractFilePath(source) &&
                          !std::binary_search(besideSource->begin(), besideSource->end(),
                                              std::string_view(target).substr(directory.size()));
    const TTargetKind kind = unlisted ? TTargetKind::Free : ClassifyTarget(source, target);
    if (kind == TTargetKind::Taken)
        return kTargetExists;
    // Taken targets are not recorded, so a later row with the same target also gets target-exists;
    // a case variant gets an empty note.
    rowsByTarget_.emplace(std::move(key), row);
    return kind == TTargetKind::SameEntry ? kUnchanged : "";
}

bool TClashNotes::IgnoresCaseIn(const std::string& directory)
{
    auto known = ignoresCase_.find(directory);
    if (known == ignoresCase_.end())
        known = ignoresCase_.emplace(directory, IgnoresCase(directory)).first;
    return known->second;
}

} // namespace sonvira
