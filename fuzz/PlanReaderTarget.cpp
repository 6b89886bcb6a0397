#include "fuzz/FuzzTargets.h"
#include "renamer/PlanFile.h"

#include <unordered_set>

namespace sonvira::fuzz {

namespace {

bool SameFiles(const TPlannedFile& a, const TPlannedFile& b)
{
    return a.OldPath == b.OldPath && a.NewPath == b.NewPath && a.Identity == b.Identity && a.Note == b.Note;
}

} // namespace

// The input is a plan file. Either it is refused with an EPlanError, or every
// file it names passes the checks, no file or target comes twice, and the plan
// written out again reads back the same.
void PlanReader(const uint8_t* data, size_t size)
{
    TRunPlan plan;
    try {
        plan = ParsePlan(reinterpret_cast<const char*>(data), size);
    } catch (const EPlanError&) {
        return;
    }
    Check(IsPlainFullPath(plan.Directory), "a plan's directory is not a plain full path");
    std::unordered_set<std::string> oldPaths;
    std::unordered_set<std::string> newPaths;
    for (const TPlannedFile& file : plan.Files) {
        Check(PlannedFileFault(plan, file).empty(), "a file of an accepted plan has a fault");
        Check(oldPaths.insert(file.OldPath).second, "an accepted plan names a file twice");
        Check(newPaths.insert(file.NewPath).second, "an accepted plan names a target twice");
    }
    const std::string text = PlanText(plan);
    const TRunPlan again = ParsePlan(text.data(), text.size());
    Check(again.Directory == plan.Directory && again.MoveTo == plan.MoveTo && again.Method == plan.Method &&
              again.Pattern == plan.Pattern && again.Files.size() == plan.Files.size(),
          "a plan written out reads back otherwise");
    for (size_t i = 0; i < plan.Files.size(); ++i)
        Check(SameFiles(plan.Files[i], again.Files[i]), "a planned file written out reads back otherwise");
}

} // namespace sonvira::fuzz
