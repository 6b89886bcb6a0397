#include "renamer/ClashNotes.h"

#include "platform/FileIdentity.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace sonvira {

std::string TClashNotes::NoteFor(const std::string& source, const std::string& target, int row)
{
    const TTargetKind kind = ClassifyTarget(source, target);
    std::string key = Key(target);
    if (const auto earlier = rowsByTarget_.find(key); earlier != rowsByTarget_.end())
        return kSameAsRow + std::to_string(earlier->second);
    if (kind == TTargetKind::Taken)
        return kTargetExists;
    rowsByTarget_.emplace(std::move(key), row);
    return kind == TTargetKind::SameEntry ? kUnchanged : "";
}

std::string TClashNotes::Key(const std::string& target)
{
    const std::string directory = ExtractFilePath(target);
    auto known = ignoresCase_.find(directory);
    if (known == ignoresCase_.end())
        known = ignoresCase_.emplace(directory, IgnoresCase(directory)).first;
    std::string key = target;
    if (known->second) {
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

} // namespace sonvira
