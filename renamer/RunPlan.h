#pragma once

#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <string>
#include <vector>

namespace sonvira {

// One file of a plan: the file as the test run read it and where it goes.
// Paths are whole, from the root.
struct TPlannedFile {
    std::string OldPath;
    std::string NewPath;
    TFileIdentity Identity; // as read: the file is renamed only while it is still this one
    std::string Note;       // the test run's note of its row, for the reader
};

// What a test run showed, to be applied as it stands: the files in the run's
// order. Directory and MoveTo are from the root, without a delimiter at their
// end; every old path lies in Directory, every new one in Directory or MoveTo.
struct TRunPlan {
    std::string Directory;
    std::string MoveTo;
    int Method = -1;      // the run's rename method, for its journal
    std::string Pattern;  // the user's pattern, when one named the files
    std::vector<TPlannedFile> Files;
};

// Whether a plan's folder is a path from the root without "." or ".." levels,
// empty levels or NUL bytes.
bool IsPlainFullPath(const std::string& path);

// What is wrong with a file of plan, or empty: a path that is not plain, an
// old path outside the plan's directory or of a file the run does not take
// (not .mp3), a new path outside the plan's directory and move-to directory,
// a new name that is empty or does not end with ".mp3". Looks at the texts
// only, never at the disk.
std::string PlannedFileFault(const TRunPlan& plan, const TPlannedFile& file);

// Whether a row's note tells that its file cannot take its new name: the
// target exists or an earlier row's file takes it.
bool IsClashNote(const std::string& note);

// Builds the plan of a test run from the files it planned, paths made whole
// from the root: the files a rename would move, so none that keeps its name
// or whose target is taken.
class TPlanBuilder {
public:
    TPlanBuilder(const std::string& directory, const std::string& moveTo, int method, const std::string& pattern);

    void Add(const TPlannedFile& file);
    const TRunPlan& Plan() const { return plan_; }

private:
    TRunPlan plan_;
    TPathsFromRoot paths_;
};

} // namespace sonvira
