#include "platform/Paths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The path FromRoot gives a file's directory, with the file's name: what a
// plan records.
std::string FromRootOf(const std::string& path)
{
    const std::string directory = ExtractFilePath(path);
    return IncludeTrailingPathDelimiter(FromRoot(directory)) + path.substr(directory.size());
}

TEST(TPathsFromRoot, ResolvesEachLevelAsFromRootDoes)
{
    TempDir dir;
    fs::create_directories(dir / "real/album");
    fs::create_directories(dir / "elsewhere/album");
    fs::create_directory_symlink(dir / "elsewhere", dir / "real/linked");
    fs::create_directory_symlink(dir / "elsewhere/album", dir / "real/album-link");
    fs::create_directory_symlink(dir / "nowhere", dir / "real/dangling");
    fs::create_symlink(dir / "real", dir / "root-link");
    // Each directory's parent is asked for first, so that the levels below
    // it are resolved from it.
    const std::string paths[] = {
        dir / "real/a.mp3",
        dir / "real/album/b.mp3",
        dir / "real/linked/album/c.mp3",
        dir / "real/album-link/d.mp3",
        dir / "real/dangling/e.mp3",
        dir / "real/dangling/deeper/f.mp3",
        dir / "real/new/g.mp3",
        dir / "real/new/newer/h.mp3",
        dir / "real/album/../album-link/i.mp3",
        dir / "real/album/../j.mp3",
        dir / "real/./album/j.mp3",
        dir / "real//album/k.mp3",
        dir / "root-link/album/l.mp3",
        dir / "root-link/linked/m.mp3",
    };
    TPathsFromRoot resolved;
    for (const std::string& path : paths)
        EXPECT_EQ(resolved.Of(path), FromRootOf(path)) << path;
}

} // namespace
} // namespace sonvira
