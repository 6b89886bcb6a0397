#pragma once

#include "platform/Errors.h"
#include "renamer/RunPlan.h"

#include <cstddef>
#include <string>

namespace sonvira {

// A plan file that cannot be used: the message names the line ("line 3: ...").
class EPlanError : public Exception {
public:
    using Exception::Exception;
};

// The version of the plan files this program writes and reads.
inline constexpr int kPlanVersion = 1;

// A plan as a file: JSON Lines. The first line names the format and its
// version and holds the plan's folders; each further line is one file, in
// the plan's order. Paths are JSON strings as the rows of --format json
// write them (a byte that is not part of valid UTF-8 as \udcXX). Keys may be
// added, never renamed; a reader passes over keys it does not know.
std::string PlanText(const TRunPlan& plan);

// Reads a plan file's text, checking every line before it returns: each line
// a JSON object with its keys of the right types, the first naming a version
// this program knows, each path plain and where the plan may touch
// (PlannedFileFault), no file and no new path twice. Blank lines are passed
// over. Raises EPlanError naming the first bad line.
TRunPlan ParsePlan(const char* data, size_t size);

// Reads and parses the plan file at path; raises what opening or reading it
// raises, or EPlanError.
TRunPlan ReadPlanFile(const std::string& path);

// Creates the file at path for a plan, never replacing one that exists (also
// one that appears meanwhile); raises an Exception with the system's reason.
// Write puts the plan in it and on the disk; a plan never written is removed
// when the object goes.
class TNewPlanFile {
public:
    explicit TNewPlanFile(const std::string& path);
    ~TNewPlanFile();
    TNewPlanFile(const TNewPlanFile&) = delete;
    TNewPlanFile& operator=(const TNewPlanFile&) = delete;

    void Write(const TRunPlan& plan);

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace sonvira
