// A directory level that cannot be made: the run names the failing call's
// own cause, stamps nothing, and removes the levels it made for the file.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

TEST(TargetLevels, ALevelThatCannotBeMadeLeavesNoTrace)
{
    struct Case {
        const char* Errno;
        const char* Text;
    };
    for (const Case& c : {Case{"ENOSPC", "No space left on device"}, Case{"EDQUOT", "Disk quota exceeded"},
                          Case{"EACCES", "Permission denied"}}) {
        SCOPED_TRACE(c.Errno);
        TempDir root;
        const Bytes song = test::TaggedMp3("Art", "Alb", "1", "T");
        const Bytes other = test::TaggedMp3("Kept", "Alb", "1", "T");
        test::WriteFileWithParents(root / "in/a.mp3", song);
        test::WriteFileWithParents(root / "in/b.mp3", other);
        fs::create_directory(root / "sorted");
        // The artist level is made, its album level is refused; the next
        // file's levels are made.
        const auto run = test::RunProgram(test::UnderStrace(
            std::string("inject=mkdir:error=") + c.Errno + ":when=2",
            {SONVIRA_CLI, "run", "--rename", "--method", "6", "--move-to", root / "sorted", "--format", "json",
             root / "in"}));
        if (run.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
        EXPECT_EQ(run.Status, 1) << run.Err;
        const auto lines = test::Lines(run.Out);
        ASSERT_EQ(lines.size(), 3u) << run.Out;
        const auto failed = nlohmann::json::parse(lines[1]);
        EXPECT_EQ(failed["Kind"], "move-failed");
        EXPECT_EQ(failed["NewName"], c.Text);
        EXPECT_EQ(test::ReadFile(root / "in/a.mp3"), song) << "stamped although it could not move";
        EXPECT_FALSE(fs::exists(root / "sorted/Art")) << "the level made for the file stayed";
        EXPECT_TRUE(fs::exists(root / "sorted/Kept/Alb/T001 - T.mp3"));
    }
}

} // namespace
} // namespace sonvira
