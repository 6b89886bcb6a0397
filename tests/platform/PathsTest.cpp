#include "platform/Errors.h"
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(Paths, SplitAndJoinAtTheDelimiter)
{
    const std::pair<const char*, const char*> withDelimiter[] = {{"", "/"}, {"/", "/"}, {"a", "a/"}, {"a/", "a/"}};
    for (const auto& [path, joined] : withDelimiter)
        EXPECT_EQ(IncludeTrailingPathDelimiter(path), joined) << path;
    const std::pair<const char*, const char*> directories[] = {
        {"", ""}, {"a.mp3", ""}, {"/a.mp3", "/"}, {"d/a.mp3", "d/"}, {"/d/e/", "/d/e/"}, {"/d/e/a", "/d/e/"}};
    for (const auto& [path, directory] : directories)
        EXPECT_EQ(ExtractFilePath(path), directory) << path;
}

TEST(FromRoot, ResolvesWhatExistsAndKeepsTheRest)
{
    TempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "link");
    const std::string real = fs::canonical(dir / "real").string();
    EXPECT_EQ(FromRoot(dir / "link"), real);
    EXPECT_EQ(FromRoot(dir / "link/"), real);
    EXPECT_EQ(FromRoot(dir / "link/./x/../missing/levels//"), real + "/missing/levels");
    EXPECT_EQ(FromRoot("/"), "/");
    EXPECT_EQ(FromRoot("//"), "/");
    EXPECT_EQ(FromRoot(""), "");
    const auto working = fs::current_path();
    fs::current_path(dir / "real");
    EXPECT_EQ(FromRoot("a/b"), real + "/a/b");
    EXPECT_EQ(FromRoot("."), real);
    // Each path's directory from the root, its name as given.
    TPathsFromRoot paths;
    EXPECT_EQ(paths.Of("sub/song.mp3"), real + "/sub/song.mp3");
    EXPECT_EQ(paths.Of(dir / "link/x.mp3"), real + "/x.mp3");
    fs::current_path(working);
    // A directory is resolved once: later paths in it take that answer.
    EXPECT_EQ(paths.Of("sub/song2.mp3"), real + "/sub/song2.mp3");
}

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
        dir / "real/album/./k.mp3",
        dir / "real//album/k2.mp3",
        dir / "root-link/album/l.mp3",
        dir / "root-link/linked/m.mp3",
    };
    TPathsFromRoot resolved;
    for (const std::string& path : paths)
        EXPECT_EQ(resolved.Of(path), FromRootOf(path)) << path;

    // A directory that cannot be resolved (a relative one, once the working
    // directory is gone) raises each time.
    const auto working = fs::current_path();
    fs::create_directory(dir / "gone");
    fs::current_path(dir / "gone");
    fs::remove(dir / "gone");
    EXPECT_THROW(resolved.Of("relative/a.mp3"), Exception);
    EXPECT_THROW(resolved.Of("relative/b.mp3"), Exception);
    fs::current_path(working);
}

} // namespace
} // namespace sonvira
