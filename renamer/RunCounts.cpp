#include "renamer/RunCounts.h"

namespace sonvira {

std::string EndStatusText(const TRunCounts& counts, bool testRun, bool stopped)
{
    std::string text = stopped ? "Done Processing (stopped): " : "Done Processing: ";
    text += std::to_string(counts.Files) + " files, ";
    text += std::to_string(counts.Renamed) + (testRun ? " to rename, " : " renamed, ");
    text += std::to_string(counts.WithNotes) + " with notes, ";
    text += std::to_string(counts.Failed) + " failed";
    return text;
}

} // namespace sonvira
