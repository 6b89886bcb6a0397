// Tidying up against refusals and kills landed by strace on one call: the
// move of a companion file, the removal of a junk file or of an emptied
// folder. Whatever fails, nothing is lost, the run says which step failed and
// goes on, and undo gives back the tree as it was.
#include "tests/cli/CliOutput.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(TidyFaults, ARefusedOrKilledStepLosesNothingAndUndoGivesTheTreeBack)
{
    struct Case {
        const char* Name;
        const char* Fault;
        const char* OnPath;  // below the library; the fault lands only on calls on it
        const char* Failure; // the failed row's text; nullptr when the run was killed
        const char* FailedKind = "move-failed";
        std::vector<const char*> There{}; // below the library, after the run
        bool Across = false; // the move-to directory lies on another file system
    };
    const Case cases[] = {
        {"the companion's move refused", "inject=renameat2:error=EACCES", "Artist/Alb/cover.jpg",
         "Permission denied", "move-failed", {"Artist/Alb/cover.jpg", "Artist/Alb/Thumbs.db"}},
        {"the folder's removal refused: its junk comes back", "inject=rmdir:error=EACCES", "Artist/Alb",
         "Cannot remove the folder. Permission denied", "failure", {"Artist/Alb/Thumbs.db"}},
        {"the folder busy: its junk comes back", "inject=rmdir:error=EBUSY", "Artist/Alb",
         "Cannot remove the folder. Device or resource busy", "failure", {"Artist/Alb/Thumbs.db"}},
        {"a junk file's removal refused", "inject=unlink,unlinkat:error=EACCES", "Artist/Alb/Thumbs.db",
         "Cannot remove the folder. Permission denied", "failure", {"Artist/Alb/Thumbs.db"}},
        {"killed between the junk file's removal and its folder's", "inject=rmdir:signal=SIGKILL", "Artist/Alb",
         nullptr},
        {"killed between the removals of two folders", "inject=rmdir:signal=SIGKILL", "Artist", nullptr, "",
         {"Artist"}},
        {"killed at the companion's move", "inject=renameat2:signal=SIGKILL", "Artist/Alb/cover.jpg", nullptr, "",
         {"Artist/Alb/cover.jpg"}},
        // Across file systems the first rename is refused (EXDEV), the copy
        // is placed, and the second sets the source aside: killed there, the
        // companion is whole at both paths, and undo keeps one.
        {"killed between the companion's copy and its source's removal", "inject=renameat2:signal=SIGKILL:when=2",
         "Artist/Alb/cover.jpg", nullptr, "", {"Artist/Alb/cover.jpg"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir base;
        TempDir state;
        TempDir other("/dev/shm");
        // Where /dev/shm lies on the same file system no move copies: the
        // other cases still run.
        if (c.Across && test::OnOneFileSystem(base.Path(), other.Path()))
            continue;
        ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
        const std::string lib = base / "lib";
        const std::string out = c.Across ? other.Path() : base / "out";
        test::WriteFileWithParents(lib + "/Artist/Alb/01.mp3", test::TaggedMp3("Band", "Rec", "1", "One"));
        test::WriteFileWithParents(lib + "/Artist/Alb/cover.jpg", test::Text("jpeg bytes"));
        test::WriteFileWithParents(lib + "/Artist/Alb/Thumbs.db", test::Text("thumbs"));
        fs::create_directories(out);
        const auto before = test::Manifest(base.Path());
        const auto outBefore = test::Manifest(out);

        const auto run = test::RunProgram(test::UnderStrace(
            c.Fault,
            {SONVIRA_CLI, "run", "--rename", "--tidy", "--method", "6", "--move-to", out, "--format",
             "json", "--quiet", lib},
            lib + "/" + c.OnPath));
        if (run.StartError != 0)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to inject a fault");
        EXPECT_TRUE(fs::exists(out + "/Band/Rec/T001 - One.mp3")) << run.Out << run.Err;
        for (const char* path : c.There)
            EXPECT_TRUE(fs::exists(lib + "/" + path)) << path << "\n" << run.Out;
        if (c.Failure) {
            EXPECT_EQ(run.Status, 1) << run.Out << run.Err;
            bool reported = false;
            for (const std::string& line : test::Lines(run.Out)) {
                const auto row = test::ParseCliJson(line);
                reported |= row["Kind"] == c.FailedKind && row["NewName"] == c.Failure;
            }
            EXPECT_TRUE(reported) << run.Out;
            EXPECT_EQ(test::ReadFile(lib + "/Artist/Alb/Thumbs.db"), test::Text("thumbs"));
        } else {
            EXPECT_EQ(run.Signal, SIGKILL) << run.Out << run.Err;
        }

        const auto undo = test::RunProgram({SONVIRA_CLI, "undo", "--quiet"});
        EXPECT_EQ(undo.Status, 0) << undo.Out << undo.Err;
        const auto after = test::Manifest(base.Path());
        EXPECT_EQ(after, before) << test::ManifestDifferences(before, after);
        EXPECT_EQ(test::Manifest(out), outBefore) << test::ManifestDifferences(outBefore, test::Manifest(out));
        ::unsetenv("XDG_STATE_HOME");
    }
}

} // namespace
} // namespace sonvira
