// A system call that a signal interrupts (EINTR) is made again: a run whose
// listing, reads, stamp or copy is interrupted once ends as an undisturbed
// run does.
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sonvira {
namespace {

using test::TempDir;

constexpr int kArtistTitleDirectoryMethod = 9; // "Aat"

// The tree a run leaves behind: the source directory and the one moved into.
struct Outcome {
    int Status = -1;
    std::string Err;
    std::map<std::string, std::string> Source;
    std::map<std::string, std::string> Target;
};

// A run that renames two tagged files and moves them into a directory on
// another file system (a copy), with fault (when given) on the calls that
// touch onlyPath (relative to the source directory; empty for the directory).
Outcome RenameAndMove(const std::string& fault, const std::string& onlyPath, bool& noStrace)
{
    TempDir from;
    TempDir to("/dev/shm");
    test::WriteFile(from / "a.mp3", test::TaggedMp3("Artist", "Album", "1", "Title"));
    test::WriteFile(from / "b.mp3", test::TaggedMp3("Band", "Record", "2", "Song"));
    std::vector<std::string> argv{SONVIRA_CLI, "run",      "--rename",   "--quiet",   "--method",
                                  std::to_string(kArtistTitleDirectoryMethod), "--move-to", to.Path(), from.Path()};
    const std::string path = onlyPath.empty() ? from.Path() : from / onlyPath;
    const auto run = test::RunProgram(fault.empty() ? argv : test::UnderStrace(fault, argv, path));
    noStrace = run.StartError != 0;
    return {run.Status, run.Err, test::Snapshot(from.Path()), test::Snapshot(to.Path())};
}

TEST(InterruptedCalls, AreMadeAgain)
{
    {
        TempDir from;
        TempDir to("/dev/shm");
        if (test::OnOneFileSystem(from.Path(), to.Path()))
            GTEST_SKIP() << "/dev/shm lies on the file system of " << from.Path() << ": no move would copy";
    }
    bool noStrace = false;
    const Outcome undisturbed = RenameAndMove("", "", noStrace);
    ASSERT_EQ(undisturbed.Status, 0) << undisturbed.Err;
    ASSERT_EQ(undisturbed.Target.size(), 4u); // two directories, two files

    // Each call interrupted at its first use on the path: the listing of the
    // source directory, the reads of the analysis, the stamp's write, the
    // copy's read of the source.
    const struct {
        const char* Call;
        const char* OnlyPath;
    } interruptions[] = {
        {"getdents64", ""}, {"pread64", "a.mp3"}, {"pwrite64", "a.mp3"}, {"read", "a.mp3"}};
    for (const auto& interruption : interruptions) {
        SCOPED_TRACE(interruption.Call);
        const Outcome interrupted = RenameAndMove(
            std::string("inject=") + interruption.Call + ":error=EINTR:when=1", interruption.OnlyPath, noStrace);
        if (noStrace)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to interrupt a call");
        EXPECT_EQ(interrupted.Status, 0) << interrupted.Err;
        EXPECT_EQ(test::ManifestDifferences(undisturbed.Source, interrupted.Source), "");
        EXPECT_EQ(test::ManifestDifferences(undisturbed.Target, interrupted.Target), "");
    }
}

} // namespace
} // namespace sonvira
