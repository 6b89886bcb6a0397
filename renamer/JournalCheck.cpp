#include "renamer/JournalCheck.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace sonvira {

namespace {

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

[[noreturn]] void Refuse(const TJournal& journal, const std::string& why)
{
    throw Exception("The journal \"" + journal.Path + "\" is not undone: " + why);
}

// A path from the root whose levels are all names: no empty level, no "."
// or "..", no NUL byte; a trailing delimiter is allowed.
bool IsPlainAbsolute(std::string_view path)
{
    if (path.empty() || path.front() != kPathDelimiter || path.find('\0') != std::string_view::npos)
        return false;
    if (path.size() > 1 && path.back() == kPathDelimiter)
        path.remove_suffix(1);
    if (path.size() > 1 && path.back() == kPathDelimiter)
        return false;
    for (size_t start = 1; start < path.size();) {
        const size_t end = std::min(path.find(kPathDelimiter, start), path.size());
        const std::string_view level = path.substr(start, end - start);
        if (level.empty() || level == "." || level == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The directory without its trailing delimiter, except for the root itself.
std::string WithoutTrailingDelimiter(std::string directory)
{
    while (directory.size() > 1 && directory.back() == kPathDelimiter)
        directory.pop_back();
    return directory;
}

// Whether path lies below directory (not directory itself).
bool IsBelow(std::string_view path, const std::string& directory)
{
    if (directory.empty())
        return false;
    const std::string prefix = IncludeTrailingPathDelimiter(directory);
    return path.size() > prefix.size() && path.starts_with(prefix);
}

// Whether path is directory or one of its parents.
bool IsDirectoryOrParent(const std::string& path, const std::string& directory)
{
    return !directory.empty() && (path == directory || IsBelow(directory, path));
}

// Looks at the levels that lead to each path, each directory once.
class TLinkCheck {
public:
    // The first level on the way to path (path itself not included) that is
    // a symbolic link; empty when there is none. A level that does not
    // exist ends the look: nothing below it exists either.
    std::string LinkOnTheWay(const std::string& path)
    {
        for (size_t end = path.find(kPathDelimiter, 1); end != std::string::npos;
             end = path.find(kPathDelimiter, end + 1)) {
            const std::string level = path.substr(0, end);
            if (seen_.contains(level))
                continue;
            struct stat status {};
            if (::lstat(level.c_str(), &status) != 0)
                return {};
            if (S_ISLNK(status.st_mode))
                return level;
            seen_.insert(level);
        }
        return {};
    }

private:
    std::unordered_set<std::string> seen_; // levels that are no links
};

void CheckOwner(const TJournal& journal)
{
    const uid_t user = ::geteuid();
    struct stat status {};
    if (::lstat(journal.Path.c_str(), &status) != 0)
        Refuse(journal, SysErrorMessage(errno));
    if (!S_ISREG(status.st_mode))
        Refuse(journal, "it is not a regular file");
    if (status.st_uid != user || (status.st_mode & kWritableByOthers) != 0)
        Refuse(journal, "another user can write it");
    // Whoever may write its folder may put another file in its place, unless
    // the folder is sticky and the journal the user's own.
    const std::string folder = ExtractFilePath(journal.Path);
    if (::stat(folder.empty() ? "." : folder.c_str(), &status) != 0)
        Refuse(journal, SysErrorMessage(errno));
    const bool othersMayReplace = (status.st_mode & kWritableByOthers) != 0 && (status.st_mode & S_ISVTX) == 0;
    if ((status.st_uid != user && status.st_uid != 0) || othersMayReplace)
        Refuse(journal, "another user can write its folder \"" + folder + "\"");
}

} // namespace

void CheckJournal(const TJournal& journal)
{
    CheckOwner(journal);
    const std::string directory = WithoutTrailingDelimiter(journal.Header.Directory);
    const std::string moveTo = WithoutTrailingDelimiter(journal.Header.MoveTo);
    if (!IsPlainAbsolute(directory))
        Refuse(journal, "its run's directory \"" + directory + "\" is not a full path");
    if (!moveTo.empty() && !IsPlainAbsolute(moveTo))
        Refuse(journal, "its run's move-to directory \"" + moveTo + "\" is not a full path");

    TLinkCheck links;
    const auto check = [&](const std::string& path, bool allowed) {
        if (!allowed || !IsPlainAbsolute(path))
            Refuse(journal, "it names \"" + path + "\", outside the run's directories");
        if (const std::string link = links.LinkOnTheWay(path); !link.empty())
            Refuse(journal, "it names \"" + path + "\", reached through the symbolic link \"" + link + "\"");
    };
    const auto inTree = [&](const std::string& path) { return IsBelow(path, directory) || IsBelow(path, moveTo); };
    check(IncludeTrailingPathDelimiter(directory), true);
    if (!moveTo.empty())
        check(IncludeTrailingPathDelimiter(moveTo), true);
    for (const TJournalFile& file : journal.Files) {
        check(file.OldPath, IsBelow(file.OldPath, directory));
        check(file.NewPath, inTree(file.NewPath));
    }
    // A removed folder lay below the run's directory, and the files removed
    // with it are plain names, in it and beside the journal.
    const auto plainName = [](const std::string& name) {
        return !name.empty() && name != "." && name != ".." && name.find(kPathDelimiter) == std::string::npos &&
               name.find('\0') == std::string::npos;
    };
    for (const TJournalRemovedFolder& folder : journal.RemovedFolders) {
        check(folder.Path, IsBelow(folder.Path, directory));
        for (const TJournalJunk& junk : folder.Junk) {
            if (!plainName(junk.Name) || !plainName(junk.Kept))
                Refuse(journal, "it names a file \"" + junk.Name + "\" that is not a plain name");
        }
    }
    // The run makes the move-to directory, and its parents, when they are missing.
    for (const std::string& level : journal.CreatedDirectories)
        check(level, inTree(level) || IsDirectoryOrParent(level, moveTo));
}

} // namespace sonvira
