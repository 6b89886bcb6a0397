// Two runs at once on one tree, each a real process, aiming at the same new
// names: whatever the order of their steps, no file is replaced or lost.
#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

constexpr size_t kTrailerSize = 128;
using test::TempDir;

// Where a file system refuses no-replace renames and hard links (FAT through
// FUSE), a run that looked at the new name and found it free, then renamed,
// replaced a file that a second run had put there in between: one of the
// two files was lost. One run is held while the other one runs to its end:
// at its rename, after it has reserved the name, or at its reservation, after
// it has found the name free (the other run then takes the name first).
TEST(ConcurrentRuns, TwoRunsAimingAtOneNameOnFuseFatLoseNothing)
{
    struct Case {
        const char* Name;
        const char* Held; // the shell words that start the held run in the background
        const char* Seen;  // what the held run's strace log shows once it is held
        const char* Other; // the file that the other run renames
    };
    const Case cases[] = {
        {"held at its rename",
         "strace -f -o \"$2\" -E ASAN_OPTIONS=detect_leaks=0 -e trace=pwrite64,rename -e inject=rename:delay_enter=3000000 \"$0\" run "
         "--rename --method 4 --quiet --filter x.mp3 \"$1\"",
         // Its stamp is written (FUSE may show other readers the old bytes,
         // so strace's log tells).
         "pwrite64", "y.mp3"},
        {"held at its reservation",
         "strace -f -o \"$2\" -E ASAN_OPTIONS=detect_leaks=0 -P \"$1/A - T.mp3\" -e trace=link,openat -e inject=openat:delay_enter=3000000:when=1 "
         "\"$0\" run --rename --method 4 --quiet --filter y.mp3 \"$1\"",
         // The hard link that the file system refuses comes just before.
         "link(", "x.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string whyNot;
        const auto mount = test::ScopedMount::MountFuseFat(4 * 1024 * 1024, whyNot);
        if (!mount)
            SONVIRA_SKIP_OUTSIDE_CI(whyNot);
        // One set of tags, so both aim at "A - T.mp3"; the first bytes tell
        // them apart. Each has a trailer, so that the stamp keeps its length.
        std::map<Bytes, int> expected;
        for (const char* name : {"x.mp3", "y.mp3"}) {
            const Bytes song = test::Concat({test::Text(name), test::Id3v1Trailer({.Title = "T", .Artist = "A"})});
            test::WriteFile(*mount / name, song);
            ++expected[Bytes(song.begin(), song.end() - kTrailerSize)];
        }
        const TempDir scratch;
        const auto runs = test::RunProgram(
            {"sh", "-c",
             std::string("timeout 60 ") + c.Held + " & n=0; until grep -qF \"$3\" \"$2\" 2>/dev/null || [ $n -ge 300 ]; "
             "do sleep 0.1; n=$((n+1)); done; sleep 0.5; timeout 60 \"$0\" run --rename --method 4 --quiet "
             "--filter " + c.Other + " \"$1\"; wait",
             SONVIRA_CLI, mount->Path(), scratch / "strace.log", c.Seen});
        ASSERT_EQ(runs.StartError, 0);
        if (runs.Err.find("strace") != std::string::npos)
            SONVIRA_SKIP_OUTSIDE_CI("strace is needed to hold a run: " + runs.Err);
        std::map<Bytes, int> found;
        for (const auto& item : fs::directory_iterator(mount->Path())) {
            const Bytes bytes = test::ReadFile(item.path());
            ASSERT_GE(bytes.size(), kTrailerSize) << item.path();
            ++found[Bytes(bytes.begin(), bytes.end() - kTrailerSize)];
        }
        EXPECT_EQ(found, expected) << "a file was lost:\n" << runs.Out;
        EXPECT_TRUE(fs::exists(*mount / "A - T.mp3"));
    }
}

} // namespace
} // namespace sonvira
