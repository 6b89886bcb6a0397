/*
 * Builds the one-line end-of-run summary from a run's counts. Each count is followed by wording
 * that depends on whether the run was a test run, and the companion and folder counts are added
 * only for a tidying run.
 */
#include "renamer/RunCounts.h"

namespace sonvira {

std::string EndStatusText(const TRunCounts& counts, bool testRun, bool stopped, bool tidy)
{
    std::string text = stopped ? "Done Processing (stopped): " : "Done Processing: ";
    text += std::to_string(counts.Files) + " files, ";
    text += std::to_string(counts.Renamed) + (testRun ? " to rename, " : " renamed, ");
    text += std::to_string(counts.WithNotes) + " with notes, ";
    text += std::to_string(counts.Failed) + " failed";
    // The tidy counts stay out of the line unless the caller asks for them.
    if (tidy) {
        text += ", " + std::to_string(counts.Companions) + (testRun ? " companions to move, " : " companions moved, ");
        text += std::to_string(counts.RemovedFolders) + (testRun ? " folders to remove" : " folders removed");
    }
    return text;
}

} // namespace sonvira
