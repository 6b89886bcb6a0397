/*
 * Exercises the platform layer the renamer rests on: wildcard matching, listing through
 * TDirectory, making and removing directory levels, and renaming, moving and copying files without
 * ever replacing one. Tests that need a particular file system mount one through ScopedMount
 * (tmpfs, vfat, or an ext4 whose listing lacks entry kinds) and skip outside CI when they cannot.
 * Tests that cross file systems use /dev/shm and skip when it shares a file system with the
 * temporary directory. MakeSource builds files whose mode and nanosecond times a move must keep,
 * and StandardInputClosed frees descriptor 0 so each call can be seen to close what it opens, 0
 * included.
 */
#include "platform/Directory.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

std::vector<std::string> Names(const std::vector<TDirEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.Name);
    return names;
}

// Lists with "*", which matches every name, so "." and ".." lead each expected list built from it.
std::vector<std::string> NamesIn(const std::string& directory) { return Names(TDirectory(directory).List("*")); }

struct WildcardCase {
    const char* Name;
    const char* Pattern;
    bool Matches;
};

TEST(MatchesWildcard, Table)
{
    // "?" takes exactly one byte. "*" takes any run, the empty one included. Only ASCII letters
    // fold, in both directions. "*.*" matches every name, even one without a full stop or an empty
    // one.
    const WildcardCase cases[] = {
        {"song.mp3", "*.*", true},
        {"README", "*.*", true},          // no full stop: "*.*" still matches
        {"", "*.*", true},
        {".", "*.*", true},
        {"..", "*.*", true},
        {"a.b.c", "*.*", true},
        {"README", "READ*.*", true},      // a trailing ".*" allows no extension
        {"README", "*.mp3", false},
        {"Song.MP3", "*.mp3", true},      // case ignored both ways
        {"song.mp3", "*.MP3", true},
        {"Abba Zappa", "aBBA zAPPA", true}, // the first and the last letter fold too
        {"aBBA zAPPA", "Abba Zappa", true},
        {"song.mp3.bak", "*.mp3", false},
        {"Best of Ozzy", "*OZZY*", true},
        {"ozzy", "*OZZY*", true},
        {"Music", "*OZZY*", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abbc", "a?c", false},
        {"abc", "???", true},
        {"abcd", "???", false},
        {"abc", "abc", true},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"", "", true},
        {"a", "", false},
        {"", "*", true},
        {"aXbXc", "a*b*c", true},
        {"aXbXd", "a*b*c", false},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*iss*ppi", true},
        {"\xC9t\xE9.mp3", "\xE9*", false}, // only ASCII letters fold
        {"\xC9t\xE9.mp3", "\xC9T\xE9*", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " against " + c.Pattern);
        EXPECT_EQ(MatchesWildcard(c.Name, c.Pattern), c.Matches);
    }
    // A pattern ends where its view ends, whatever byte lies behind it: "*b"
    // matches "bb", followed by "*" or "?" or not.
    for (const std::string_view longer : {"*b*", "*b?"}) {
        SCOPED_TRACE(longer);
        // substr(0, 2) yields "*b", with "*" or "?" as the next byte in memory; reading past the
        // view would make "bbc" match.
        EXPECT_TRUE(MatchesWildcard("bb", longer.substr(0, 2)));
        EXPECT_FALSE(MatchesWildcard("bbc", longer.substr(0, 2)));
    }
}

TEST(MatchesWildcard, ThousandsOfStarsStayFast)
{
    // Patterns and names of 5000 bytes each must still be matched quickly, a pattern of all stars
    // against itself included.
    const std::string stars(5000, '*');
    const std::string as(5000, 'a');
    EXPECT_TRUE(MatchesWildcard(stars, stars));
    EXPECT_TRUE(MatchesWildcard(as, stars));
    EXPECT_TRUE(MatchesWildcard(stars, "*"));
    // Each star could take any run: a backtracking matcher explores
    // exponentially many splits before it gives up on the missing "b".
    std::string alternating;
    for (int i = 0; i < 2000; ++i)
        alternating += "*a";
    // The pattern has 2001 stars against 5000 letters; the missing "b" must be found without
    // trying their splits one by one. Appending "b" to the text turns the same pattern into a
    // match.
    EXPECT_FALSE(MatchesWildcard(as, alternating + "*b"));
    EXPECT_TRUE(MatchesWildcard(as + "b", alternating + "*b"));
}

TEST(TDirectory, ListsSortedByNameWithDotsHiddenEntriesAndKinds)
{
    TempDir dir;
    test::WriteFile(dir / "b.mp3", Bytes{});
    test::WriteFile(dir / "A.mp3", Bytes{});
    test::WriteFile(dir / ".hidden", Bytes{});
    test::WriteFile(dir / "\xE9t\xE9", Bytes{});
    fs::create_directory(dir / "Sub");
    fs::create_symlink("b.mp3", dir / "link.mp3");
    fs::create_directory_symlink(dir.Path(), dir / "loop");
    fs::create_symlink("nowhere", dir / "dangling");
    ASSERT_EQ(::mkfifo((dir / "fifo.mp3").c_str(), 0644), 0);

    const auto entries = TDirectory(dir.Path()).List("*.*");
    // Names sort by raw bytes: "." and ".." first, upper case before lower case, so "A.mp3" and
    // "Sub" come before "b.mp3", and the byte 0xE9 comes after all of ASCII. Hidden names are
    // listed too.
    EXPECT_EQ(Names(entries), (std::vector<std::string>{".", "..", ".hidden", "A.mp3", "Sub", "b.mp3", "dangling",
                                                        "fifo.mp3", "link.mp3", "loop", "\xE9t\xE9"}));
    // Every link reports as Link, whether it points to a file, back to the directory itself or
    // nowhere, so a walk over these kinds never follows one. The FIFO is Other, and names missing
    // from the map are plain files.
    const std::map<std::string, TEntryKind> kinds{{".", TEntryKind::Directory},   {"..", TEntryKind::Directory},
                                                  {"Sub", TEntryKind::Directory}, {"dangling", TEntryKind::Link},
                                                  {"link.mp3", TEntryKind::Link}, {"loop", TEntryKind::Link},
                                                  {"fifo.mp3", TEntryKind::Other}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.Name);
        const auto kind = kinds.find(entry.Name);
        EXPECT_EQ(entry.Kind, kind == kinds.end() ? TEntryKind::File : kind->second);
    }
    // A trailing delimiter changes nothing; the filter applies to directories too.
    EXPECT_EQ(Names(TDirectory(dir.Path() + "/").List("*U*")), (std::vector<std::string>{"Sub"}));
}

TEST(TDirectory, ListsAgainFromTheStart)
{
    TempDir dir;
    test::WriteFile(dir / "a.mp3", Bytes{});
    // List reads the directory afresh on each call, so b.mp3, written between the two calls,
    // appears only in the second.
    TDirectory opened(dir.Path());
    const auto first = Names(opened.List("*"));
    test::WriteFile(dir / "b.mp3", Bytes{});
    EXPECT_EQ(first, (std::vector<std::string>{".", "..", "a.mp3"}));
    EXPECT_EQ(Names(opened.List("*")), (std::vector<std::string>{".", "..", "a.mp3", "b.mp3"}));
}

TEST(TDirectory, AsksForTheKindsThatTheListingLeavesOut)
{
    std::string whyNot;
    // On this mount the listing carries no entry kinds, so each kind below must come from asking
    // the file system about the entry. lost+found comes with every new ext4.
    const auto mount = test::ScopedMount::MountUntypedExt4(8 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    fs::create_directory(*mount / "Sub");
    test::WriteFile(*mount / "song.mp3", Bytes{1});
    fs::create_symlink("song.mp3", *mount / "link.mp3");
    ASSERT_EQ(::mkfifo((*mount / "fifo.mp3").c_str(), 0644), 0);
    std::map<std::string, TEntryKind> kinds;
    for (const auto& entry : TDirectory(mount->Path()).List("*"))
        kinds[entry.Name] = entry.Kind;
    EXPECT_EQ(kinds, (std::map<std::string, TEntryKind>{{".", TEntryKind::Directory},
                                                        {"..", TEntryKind::Directory},
                                                        {"Sub", TEntryKind::Directory},
                                                        {"fifo.mp3", TEntryKind::Other},
                                                        {"link.mp3", TEntryKind::Link},
                                                        {"lost+found", TEntryKind::Directory},
                                                        {"song.mp3", TEntryKind::File}}));
}

TEST(TDirectory, OpensSubDirectoriesByNameNeverThroughALink)
{
    TempDir dir;
    test::WriteFileWithParents(dir / "real/inside.mp3", Bytes{});
    fs::create_directory_symlink(dir / "real", dir / "link");
    const TDirectory top(dir.Path());
    // The three-argument form opens a child by name from an opened parent; the third argument is
    // the path named in errors, as the message below shows.
    EXPECT_EQ(Names(TDirectory(top, "real", dir / "real/").List("*.mp3")), (std::vector<std::string>{"inside.mp3"}));
    try {
        // A link standing where a level is named is refused with "Not a directory" instead of
        // being followed.
        TDirectory(top, "link", dir / "link/");
        ADD_FAILURE() << "opened through a link";
    } catch (const EDirectoryError& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Cannot list directory \"" + dir / "link/" + "\". Not a directory");
    }
    // A missing start directory throws at construction rather than at List.
    EXPECT_THROW(TDirectory(dir / "missing"), EDirectoryError);
    // The start directory may itself be a link.
    EXPECT_EQ(Names(TDirectory(dir / "link").List("*.mp3")), (std::vector<std::string>{"inside.mp3"}));
}

TEST(ForceDirectories, CreatesEveryMissingLevelAndNamesTheFailingCall)
{
    TempDir dir;
    std::vector<std::string> made;
    std::string error;
    // made receives each level it creates, outermost first, as full paths; the trailing slash adds
    // no empty level.
    EXPECT_TRUE(ForceDirectories(dir / "a/b/c/", made, error));
    EXPECT_TRUE(DirectoryExists(dir / "a/b/c"));
    EXPECT_EQ(made, (std::vector<std::string>{dir / "a", dir / "a/b", dir / "a/b/c"}));
    made.clear();
    EXPECT_TRUE(ForceDirectories(dir / "a/b/c", made, error)); // already there
    // Existing levels and "/" succeed without adding anything to made.
    EXPECT_TRUE(ForceDirectories("/", made, error));
    EXPECT_TRUE(made.empty());
    test::WriteFile(dir / "file", Bytes{});
    // A file in the way makes the call fail with the system's message text. An empty path fails
    // too, and the file is left as it was.
    EXPECT_FALSE(ForceDirectories(dir / "file/sub", made, error));
    EXPECT_EQ(error, "File exists");
    EXPECT_FALSE(ForceDirectories("", made, error));
    EXPECT_TRUE(FileExists(dir / "file"));
    EXPECT_FALSE(DirectoryExists(dir / "file"));

    // New levels take the usual mode, less the umask.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    struct stat level {};
    ASSERT_EQ(::stat((dir / "a/b").c_str(), &level), 0);
    // A new level gets 0777 less the umask, for example 0755 under a umask of 022.
    EXPECT_EQ(level.st_mode & 07777, 0777 & ~umask);

    // A relative path is made from the working directory, its first level too.
    {
        const auto working = fs::current_path();
        fs::current_path(dir.Path());
        made.clear();
        EXPECT_TRUE(ForceDirectories("r/s", made, error)) << error;
        // The working directory is restored before the checks on made, which keeps relative names
        // exactly as they were built from the argument.
        fs::current_path(working);
        EXPECT_EQ(made, (std::vector<std::string>{"r", "r/s"}));
        EXPECT_TRUE(DirectoryExists(dir / "r/s"));
    }

    // Only empty levels go, innermost first.
    made.clear();
    ASSERT_TRUE(ForceDirectories(dir / "x/y/z", made, error));
    test::WriteFile(dir / "x/kept", Bytes{});
    // made holds x, x/y and x/y/z. Removal goes innermost first, so z goes and then y, while x
    // stays because it holds "kept".
    RemoveEmptyDirectories(made);
    EXPECT_FALSE(fs::exists(dir / "x/y"));
    EXPECT_TRUE(fs::exists(dir / "x/kept"));
}

TEST(ForceDirectories, LevelsTheSuperuserMakesBelongToTheirParentsOwner)
{
    if (::geteuid() != 0)
        SONVIRA_SKIP_OUTSIDE_CI("only the superuser makes levels for another owner");
    TempDir dir;
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(dir.Path().c_str(), kNobody, kNobody), 0);
    std::vector<std::string> made;
    std::string error;
    // With the parent handed to another owner, each level the superuser makes must carry that
    // owner's uid and gid; the size check makes sure the loop saw both levels.
    ASSERT_TRUE(ForceDirectories(dir / "a/b", made, error)) << error;
    for (const std::string& level : made) {
        struct stat status {};
        ASSERT_EQ(::stat(level.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, kNobody) << level;
        EXPECT_EQ(status.st_gid, kNobody) << level;
    }
    EXPECT_EQ(made.size(), 2u);
}

TEST(RenameFileNoReplace, RenamesButNeverReplaces)
{
    TempDir dir;
    test::WriteFile(dir / "a", Bytes{1});
    test::WriteFile(dir / "b", Bytes{2});
    std::string error;
    // The call refuses with the system's text for EEXIST and leaves both contents untouched.
    EXPECT_FALSE(RenameFileNoReplace(dir / "a", dir / "b", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(test::ReadFile(dir / "a"), Bytes{1});
    EXPECT_EQ(test::ReadFile(dir / "b"), Bytes{2});

    EXPECT_TRUE(RenameFileNoReplace(dir / "a", dir / "c", error));
    EXPECT_FALSE(FileExists(dir / "a"));
    EXPECT_EQ(test::ReadFile(dir / "c"), Bytes{1});

    // A missing source fails with its own message, so error always describes the last failure.
    EXPECT_FALSE(RenameFileNoReplace(dir / "missing", dir / "d", error));
    EXPECT_EQ(error, "No such file or directory");
}

// A file with its own mode and a modification time with nanoseconds.
struct SourceFile {
    std::string Path;
    Bytes Contents;
    struct stat Status {};
};

SourceFile MakeSource(const std::string& path, size_t size)
{
    SourceFile source{path, Bytes(size), {}};
    // Byte i is i*7 plus one for each full 251 bytes, wrapped to 0..255, so byte i+256 always
    // differs from byte i by 1 or 2. A block written at the wrong offset therefore changes the
    // contents. For example, byte 1 is 7, and byte 251 is 1758 mod 256, which is 222.
    for (size_t i = 0; i < size; ++i)
        source.Contents[i] = static_cast<uint8_t>(i * 7 + i / 251);
    test::WriteFile(path, source.Contents);
    ::chmod(path.c_str(), 0640);
    // utimensat takes the access time first and the modification time second; the nonzero
    // nanoseconds show whether a copy keeps times only to the second.
    const struct timespec times[2] = {{1000000000, 111111111}, {1234567890, 987654321}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    ::stat(path.c_str(), &source.Status);
    return source;
}

TEST(MoveFileNoReplace, WithinAFileSystem)
{
    TempDir dir;
    const auto source = MakeSource(dir / "a.mp3", 1000);
    fs::create_directory(dir / "sub");
    std::string error;
    // On one file system the move is a rename, so only the name and the contents are checked.
    ASSERT_TRUE(MoveFileNoReplace(source.Path, dir / "sub/b.mp3", error)) << error;
    EXPECT_FALSE(FileExists(source.Path));
    EXPECT_EQ(test::ReadFile(dir / "sub/b.mp3"), source.Contents);
}

TEST(MoveFileNoReplace, AcrossFileSystemsKeepsContentsModeAndTime)
{
    TempDir from;
    TempDir to("/dev/shm");
    if (test::OnOneFileSystem(from.Path(), to.Path()))
        GTEST_SKIP() << "/dev/shm lies on the file system of " << from.Path() << ": no move would copy";
    // 3 MiB plus 17 bytes is odd, so the file is no multiple of any power-of-two buffer size above
    // one byte, and the last read is a partial one.
    const auto source = MakeSource(from / "song.mp3", 3 * 1024 * 1024 + 17);
    std::string error;
    ASSERT_TRUE(MoveFileNoReplace(source.Path, to / "moved.mp3", error)) << error;
    EXPECT_FALSE(FileExists(source.Path));
    EXPECT_EQ(test::ReadFile(to / "moved.mp3"), source.Contents);
    struct stat moved {};
    ASSERT_EQ(::stat((to / "moved.mp3").c_str(), &moved), 0);
    EXPECT_EQ(moved.st_mode, source.Status.st_mode);
    EXPECT_EQ(moved.st_mtim.tv_sec, source.Status.st_mtim.tv_sec);
    EXPECT_EQ(moved.st_mtim.tv_nsec, source.Status.st_mtim.tv_nsec);
    // Nothing else may be left in the target, no temporary name included.
    EXPECT_EQ(NamesIn(to.Path()), (std::vector<std::string>{".", "..", "moved.mp3"}));
}

TEST(MoveFileNoReplace, AcrossFileSystemsNeverReplaces)
{
    TempDir from;
    TempDir to("/dev/shm");
    if (test::OnOneFileSystem(from.Path(), to.Path()))
        GTEST_SKIP() << "/dev/shm lies on the file system of " << from.Path() << ": no move would copy";
    const auto source = MakeSource(from / "song.mp3", 100);
    test::WriteFile(to / "taken.mp3", Bytes{9});
    std::string error;
    // Across file systems the copy must also refuse an existing target: the source, the taken file
    // and the target listing all stay as they were.
    EXPECT_FALSE(MoveFileNoReplace(source.Path, to / "taken.mp3", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(test::ReadFile(source.Path), source.Contents);
    EXPECT_EQ(test::ReadFile(to / "taken.mp3"), Bytes{9});
    EXPECT_EQ(NamesIn(to.Path()), (std::vector<std::string>{".", "..", "taken.mp3"}));
}

TEST(MoveFileNoReplace, AFullTargetLeavesTheSourceAndNoPartialFile)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(64 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    // Fill takes up the free space of the 64 KiB mount, so the 256 KiB source cannot fit.
    mount->Fill("filler");
    TempDir from;
    const auto source = MakeSource(from / "song.mp3", 256 * 1024);
    std::string error;
    EXPECT_FALSE(MoveFileNoReplace(source.Path, *mount / "song.mp3", error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(test::ReadFile(source.Path), source.Contents);
    // The failed copy must leave no partial file behind in the target.
    EXPECT_EQ(NamesIn(mount->Path()), (std::vector<std::string>{".", "..", "filler"}));
}

TEST(MoveFileNoReplace, AReadOnlyTargetLeavesTheSource)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountTmpfs(1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    // The mount is made read-only after creation, so the copy fails when it opens the target
    // rather than while writing it.
    ASSERT_TRUE(mount->SetReadOnly(true));
    TempDir from;
    const auto source = MakeSource(from / "song.mp3", 1000);
    std::string error;
    EXPECT_FALSE(MoveFileNoReplace(source.Path, *mount / "song.mp3", error));
    EXPECT_EQ(error, "Read-only file system");
    EXPECT_EQ(test::ReadFile(source.Path), source.Contents);
    EXPECT_EQ(NamesIn(mount->Path()), (std::vector<std::string>{".", ".."}));
}

TEST(ClassifyTarget, TellsTheFileItselfFromOtherEntries)
{
    TempDir dir;
    test::WriteFile(dir / "a.mp3", Bytes{1});
    test::WriteFile(dir / "b.mp3", Bytes{2});
    fs::create_directory(dir / "sub");
    fs::create_hard_link(dir / "a.mp3", dir / "A.mp3");
    fs::create_hard_link(dir / "a.mp3", dir / "sub/a.mp3");
    const std::string a = dir / "a.mp3";
    // The target is Free when nothing is there and SameEntry for the source's own entry, even when
    // reached through "..". It is Taken for any other file or directory.
    EXPECT_EQ(ClassifyTarget(a, dir / "new.mp3"), TTargetKind::Free);
    EXPECT_EQ(ClassifyTarget(a, a), TTargetKind::SameEntry);
    EXPECT_EQ(ClassifyTarget(a, dir / "sub/../a.mp3"), TTargetKind::SameEntry);
    EXPECT_EQ(ClassifyTarget(a, dir / "b.mp3"), TTargetKind::Taken);
    EXPECT_EQ(ClassifyTarget(a, dir / "sub"), TTargetKind::Taken);
    // Another link to the same file is another entry, whatever its spelling.
    EXPECT_EQ(ClassifyTarget(a, dir / "A.mp3"), TTargetKind::Taken);
    EXPECT_EQ(ClassifyTarget(a, dir / "sub/a.mp3"), TTargetKind::Taken);
}

TEST(RenameThroughTemporary, ARefusedRenameRestoresTheOldName)
{
    TempDir dir;
    test::WriteFile(dir / "a.mp3", Bytes{1});
    test::WriteFile(dir / "A.mp3", Bytes{2});
    std::string error;
    // Here "A.mp3" is a separate file, so the rename is refused and the source is back under its
    // old name, with both files intact.
    EXPECT_FALSE(RenameThroughTemporary(dir / "a.mp3", dir / "A.mp3", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{".", "..", "A.mp3", "a.mp3"}));
    EXPECT_EQ(test::ReadFile(dir / "a.mp3"), Bytes{1});
}

// Takes the first count temporary names of this process with the suffix in
// directory, as files left by earlier runs of the same process id would.
void TakeTemporaryNames(const std::string& directory, const std::string& suffix, int count)
{
    // Names take the form ".sonvira-<pid>-<attempt><suffix>" for attempts 0 to count-1; files
    // already present are simply rewritten empty.
    for (int attempt = 0; attempt < count; ++attempt)
        test::WriteFile(directory + "/.sonvira-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + suffix,
                        Bytes{});
}

// A temporary name is looked for a hundred times, then the step fails
// without harm.
TEST(TemporaryNames, AreTriedAHundredTimes)
{
    TempDir dir;
    std::string error;
    test::WriteFile(dir / "a.mp3", Bytes{1});
    // Attempts 0 to 98 are taken, so attempt 99, the hundredth, is free and the rename succeeds.
    TakeTemporaryNames(dir.Path(), ".tmp", 99);
    EXPECT_TRUE(RenameThroughTemporary(dir / "a.mp3", dir / "b.mp3", error)) << error;
    // Now attempts 0 to 99 are all taken, every try collides, and the call fails with "File
    // exists" while b.mp3 stays in place.
    TakeTemporaryNames(dir.Path(), ".tmp", 100);
    EXPECT_FALSE(RenameThroughTemporary(dir / "b.mp3", dir / "c.mp3", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(test::ReadFile(dir / "b.mp3"), Bytes{1});

    // The source of a move across file systems goes aside under a hidden
    // name before it is removed.
    TempDir to("/dev/shm");
    if (test::OnOneFileSystem(dir.Path(), to.Path()))
        GTEST_SKIP() << "/dev/shm lies on the file system of " << dir.Path() << ": no move would copy";
    // The same hundred tries apply to the ".gone" name the move source takes; with all hundred
    // taken, no copy may remain at the target.
    TakeTemporaryNames(dir.Path(), ".gone", 99);
    EXPECT_TRUE(MoveFileNoReplace(dir / "b.mp3", to / "b.mp3", error)) << error;
    test::WriteFile(dir / "c.mp3", Bytes{2});
    TakeTemporaryNames(dir.Path(), ".gone", 100);
    EXPECT_FALSE(MoveFileNoReplace(dir / "c.mp3", to / "c.mp3", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(test::ReadFile(dir / "c.mp3"), Bytes{2});
    EXPECT_FALSE(FileExists(to / "c.mp3"));
}

TEST(RenameThroughTemporary, ChangesTheCaseOnVfat)
{
    std::string whyNot;
    const auto mount = test::ScopedMount::MountVfat(4 * 1024 * 1024, whyNot);
    if (!mount)
        SONVIRA_SKIP_OUTSIDE_CI(whyNot);
    test::WriteFileWithParents(*mount / "d/zebra and ant.mp3", Bytes{1, 2, 3});
    const std::string from = *mount / "d/zebra and ant.mp3";
    const std::string to = *mount / "d/Zebra And Ant.mp3";
    // vfat ignores case, so the target is the source's own entry spelled otherwise; after the
    // rename only the new spelling is listed.
    ASSERT_EQ(ClassifyTarget(from, to), TTargetKind::CaseVariant);
    std::string error;
    ASSERT_TRUE(RenameThroughTemporary(from, to, error)) << error;
    EXPECT_EQ(NamesIn(*mount / "d"), (std::vector<std::string>{".", "..", "Zebra And Ant.mp3"}));
    EXPECT_EQ(test::ReadFile(to), (Bytes{1, 2, 3}));

    // Without a no-replace rename or hard links (FAT through FUSE), a rename
    // still never replaces a file.
    test::WriteFile(*mount / "d/taken.mp3", Bytes{9});
    EXPECT_FALSE(RenameFileNoReplace(to, *mount / "d/taken.mp3", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_TRUE(RenameFileNoReplace(to, *mount / "d/free.mp3", error)) << error;
    EXPECT_EQ(NamesIn(*mount / "d"), (std::vector<std::string>{".", "..", "free.mp3", "taken.mp3"}));
    EXPECT_EQ(test::ReadFile(*mount / "d/taken.mp3"), Bytes{9});
    EXPECT_EQ(test::ReadFile(*mount / "d/free.mp3"), (Bytes{1, 2, 3}));
}

// Standard input closed for a test's time: the next descriptor opened is 0,
// as in a program started with its input closed.
class StandardInputClosed {
public:
    // F_DUPFD_CLOEXEC copies descriptor 0 to the lowest free descriptor from 3 upward,
    // close-on-exec, before 0 is closed. The destructor puts the copy back on 0 and closes it.
    // Copying is deleted because two objects would restore and close the same saved descriptor
    // twice.
    StandardInputClosed() : saved_(::fcntl(0, F_DUPFD_CLOEXEC, 3)) { ::close(0); }
    ~StandardInputClosed()
    {
        ::dup2(saved_, 0);
        ::close(saved_);
    }
    StandardInputClosed(const StandardInputClosed&) = delete;
    StandardInputClosed& operator=(const StandardInputClosed&) = delete;

private:
    int saved_;
};

// F_GETFD fails with EBADF on a descriptor that is not open, so the result tells open from closed
// without changing either.
bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// With 0 free, the next descriptor each call opens is 0, so each check that 0 is closed again
// shows the call accepted 0 as a real descriptor and released it. The move step runs only when
// /dev/shm lies on another file system.
TEST(Descriptors, ZeroIsUsedAndClosedLikeAnyOther)
{
    TempDir dir;
    TempDir other("/dev/shm");
    test::WriteFile(dir / "a.mp3", Bytes{1, 2, 3});
    const StandardInputClosed closed;
    std::string error;
    EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{".", "..", "a.mp3"}));
    EXPECT_FALSE(IsOpen(0));
    {
        TFileStream stream(dir / "a.mp3", TFileStream::Mode::Read);
        EXPECT_EQ(stream.Size(), 3);
    }
    EXPECT_FALSE(IsOpen(0));
    EXPECT_TRUE(CopyFileNoReplace(dir / "a.mp3", dir / "b.mp3", error)) << error;
    EXPECT_FALSE(IsOpen(0));
    if (!test::OnOneFileSystem(dir.Path(), other.Path())) {
        EXPECT_TRUE(MoveFileNoReplace(dir / "b.mp3", other / "b.mp3", error)) << error;
        EXPECT_EQ(test::ReadFile(other / "b.mp3"), (Bytes{1, 2, 3}));
        EXPECT_FALSE(IsOpen(0));
    }
}

} // namespace
} // namespace sonvira
