/*
 * Checks and builds the plan a test run leaves for a real run to apply. TPlanBuilder keeps only
 * the rows that would move, with whole paths. PlannedFileFault checks a plan's paths against its
 * folders through IsPlainFullPath and IsInside.
 */
#include "renamer/RunPlan.h"

#include "platform/Paths.h"
#include "renamer/ClashNotes.h"
#include "renamer/WalkAhead.h"

#include <string_view>

namespace sonvira {

namespace {

constexpr std::string_view kNewExtension = ".mp3";

// Whether path lies below folder (both plain).
bool IsInside(const std::string& path, const std::string& folder)
{
    // The delimiter keeps a sibling out: folder "/m" gives prefix "/m/", so "/mx/a.mp3" fails, and
    // the folder itself, being no longer than the prefix, is not inside.
    const std::string prefix = IncludeTrailingPathDelimiter(folder);
    return path.size() > prefix.size() && path.starts_with(prefix);
}

} // namespace

bool IsPlainFullPath(const std::string& path)
{
    if (path.empty() || path.front() != kPathDelimiter || path.find('\0') != std::string::npos)
        return false;
    if (path.size() == 1)
        return true; // the root
    // Walks the levels between delimiters. A doubled delimiter or one at the end yields an empty
    // level: "/a/b" gives "a" then "b" and ends with start 5 past size 4, while "/a/" ends on an
    // empty level and is refused.
    size_t start = 1;
    while (start <= path.size()) {
        const size_t end = std::min(path.find(kPathDelimiter, start), path.size());
        const std::string_view level = std::string_view(path).substr(start, end - start);
        if (level.empty() || level == "." || level == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string PlannedFileFault(const TRunPlan& plan, const TPlannedFile& file)
{
    // The NUL test comes first only for its own message; IsPlainFullPath refuses such a path too.
    for (const std::string* path : {&file.OldPath, &file.NewPath}) {
        if (path->find('\0') != std::string::npos)
            return "a path holds a NUL byte";
        if (!IsPlainFullPath(*path))
            return "a path is not a full path without \".\" and \"..\" levels";
    }
    if (!IsInside(file.OldPath, plan.Directory))
        return "the old path is not inside the plan's directory";
    if (!HasMp3Extension(file.OldPath.substr(ExtractFilePath(file.OldPath).size())))
        return "the old path is not an .mp3 file";
    if (!IsInside(file.NewPath, plan.Directory) && !(!plan.MoveTo.empty() && IsInside(file.NewPath, plan.MoveTo)))
        return "the new path is inside neither the plan's directory nor its move-to directory";
    const std::string newName = file.NewPath.substr(ExtractFilePath(file.NewPath).size());
    // Compared byte for byte: a new name must end in lower-case ".mp3", and ".mp3" alone leaves an
    // empty name.
    if (!newName.ends_with(kNewExtension))
        return "the new name does not end with \".mp3\"";
    if (newName.size() == kNewExtension.size())
        return "the new name is empty";
    return {};
}

bool IsClashNote(const std::string& note)
{
    return note == TClashNotes::kTargetExists || note.starts_with(TClashNotes::kSameAsRow);
}

TPlanBuilder::TPlanBuilder(const std::string& directory, const std::string& moveTo, int method,
                           const std::string& pattern)
{
    plan_.Directory = FromRoot(directory);
    plan_.MoveTo = FromRoot(moveTo);
    plan_.Method = method;
    plan_.Pattern = pattern;
}

void TPlanBuilder::Add(const TPlannedFile& file)
{
    if (file.Note == TClashNotes::kUnchanged || IsClashNote(file.Note))
        return;
    plan_.Files.push_back({paths_.Of(file.OldPath), paths_.Of(file.NewPath), file.Identity, file.Note});
}

} // namespace sonvira
