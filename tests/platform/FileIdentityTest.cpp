#include "platform/FileIdentity.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

TEST(FileIdentity, OfARegularFileOnly)
{
    TempDir dir;
    test::WriteFile(dir / "a.mp3", Bytes{1, 2, 3});
    fs::create_symlink("a.mp3", dir / "link.mp3");
    const auto identity = IdentityOf(dir / "a.mp3");
    ASSERT_TRUE(identity);
    struct stat status {};
    ASSERT_EQ(::stat((dir / "a.mp3").c_str(), &status), 0);
    EXPECT_EQ(*identity, TFileIdentity::Of(status));
    EXPECT_EQ(identity->Size, 3);
    EXPECT_FALSE(IdentityOf(dir / "link.mp3"));
    EXPECT_FALSE(IdentityOf(dir.Path()));
    EXPECT_FALSE(IdentityOf(dir / "missing.mp3"));
}

TEST(FileIdentity, KeepsTheTimeToTheNanosecond)
{
    TFileIdentity identity;
    identity.SetModifiedNs(1'234'567'890'987'654'321);
    EXPECT_EQ(identity.ModifiedSeconds, 1'234'567'890);
    EXPECT_EQ(identity.ModifiedNanoseconds, 987'654'321);
    EXPECT_EQ(identity.ModifiedNs(), 1'234'567'890'987'654'321);
}

// What the file system under a directory keeps: inode numbers, times in
// which steps, letter case (of a directory not made yet, judged by its
// nearest existing parent).
struct Expected {
    bool InodesLast;
    bool Fuse;
    int64_t TimeStepNs;
    bool IgnoresCase;
};

void ExpectFileSystem(const std::string& root, const Expected& expected)
{
    fs::create_directory(root + "/Music");
    fs::create_directory(root + "/2024");
    EXPECT_EQ(InodesLastAcrossMounts(root + "/Music"), expected.InodesLast);
    EXPECT_EQ(IsFuseFileSystem(root + "/Music"), expected.Fuse);
    EXPECT_EQ(TimePrecisionNs(root + "/Music"), expected.TimeStepNs);
    for (const std::string& directory : {root + "/Music", root + "/Music//", root + "/Music/Not/Made/Yet/"})
        EXPECT_EQ(IgnoresCase(directory), expected.IgnoresCase) << directory;
    // A relative name is looked up from the working directory, a one-letter
    // one too.
    fs::create_directory(root + "/M");
    const auto working = fs::current_path();
    fs::current_path(root);
    EXPECT_EQ(IgnoresCase("M"), expected.IgnoresCase);
    EXPECT_EQ(IgnoresCase("M/"), expected.IgnoresCase);
    EXPECT_EQ(IgnoresCase("Music/Not/Made"), expected.IgnoresCase);
    fs::current_path(working);
    // Each letter swaps, the first and the last of both cases too, and only
    // letters do.
    for (const std::string name : {"1/a", "1/Z", "2/A", "2/z", "3/Music 2024"}) {
        fs::create_directories(root + "/" + name);
        EXPECT_EQ(IgnoresCase(root + "/" + name), expected.IgnoresCase) << name;
    }
    // A name without letters has no other spelling to look up.
    EXPECT_FALSE(IgnoresCase(root + "/2024"));
    EXPECT_FALSE(IgnoresCase("/"));
    EXPECT_FALSE(IgnoresCase(""));
}

TEST(FileSystemTraits, OfALocalFileSystem)
{
    TempDir dir("/dev/shm");
    ExpectFileSystem(dir.Path(), {true, false, 1, false});
}

TEST(FileSystemTraits, OfAFatThroughFuse)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountFuseFat(4 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    ExpectFileSystem(mount->Path(), {false, true, 2'000'000'000, true});
}

} // namespace
} // namespace sonvira
