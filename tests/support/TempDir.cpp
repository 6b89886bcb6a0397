/*
 * Scratch directories and whole-file helpers for tests. TempDir makes a unique directory with
 * mkdtemp and deletes the whole tree when it goes. The free functions write and read files as raw
 * bytes. Snapshot and Manifest turn a tree into a map from relative path to a string of mode bits
 * and contents, and Manifest puts each regular file's modification time in front.
 * ManifestDifferences reports only the paths where two such maps disagree, and OnOneFileSystem
 * compares device numbers.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>

namespace sonvira::test {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& base)
{
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer; on
    // success that buffer holds the new directory's name.
    std::string pattern = base + "/sonvira-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory under " + base);
    path_ = pattern;
}

TempDir::~TempDir()
{
    // Tests make files read-only; give the owner write access back so that
    // everything can be removed.
    std::error_code error;
    // The error_code overloads keep the destructor from throwing; any error ends the walk early,
    // and remove_all is still tried.
    for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Permissions are added before the iterator's next increment, so a directory made
        // unreadable gets owner rwx back before the walk descends into it. Symlinks are skipped
        // because permissions set through them would reach their targets.
        if (!it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    // A failed open also leaves the stream failed, so the single check after write covers both
    // open and write errors.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void WriteFileWithParents(const std::string& path, const Bytes& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    WriteFile(path, bytes);
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // istreambuf_iterator reads every byte unformatted, whitespace and zero bytes included.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> Snapshot(const std::string& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat status {};
        // lstat keeps symlinks as links: their own mode is recorded and their target is never
        // read.
        if (::lstat(entry.path().c_str(), &status) != 0)
            throw std::runtime_error("cannot look at " + entry.path().string());
        // E.g. a regular file with mode 0644 holding "ab" gives "33188ab", since 0100644 octal is
        // 33188.
        std::string value = std::to_string(status.st_mode);
        if (S_ISREG(status.st_mode)) {
            const Bytes bytes = ReadFile(entry.path());
            value.append(bytes.begin(), bytes.end());
        }
        // A map keyed by relative path is sorted, so two snapshots compare with == whatever order
        // the directory walk took.
        entries[fs::relative(entry.path(), root)] = value;
    }
    return entries;
}

std::map<std::string, std::string> Manifest(const std::string& root)
{
    std::map<std::string, std::string> entries = Snapshot(root);
    for (auto& [path, value] : entries) {
        struct stat status {};
        // Directories and links keep the plain Snapshot value, with no time.
        if (::lstat((fs::path(root) / path).c_str(), &status) == 0 && S_ISREG(status.st_mode))
            value = std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + " " + value;
    }
    return entries;
}

std::string ManifestDifferences(const std::map<std::string, std::string>& expected,
                                const std::map<std::string, std::string>& found)
{
    std::string differences;
    const auto describe = [](const std::map<std::string, std::string>& manifest, const std::string& path) {
        const auto entry = manifest.find(path);
        if (entry == manifest.end())
            return std::string("absent");
        const size_t space = entry->second.find(' ');
        // The size counts the whole stored string, time and mode digits included.
        return std::to_string(entry->second.size()) + " bytes" +
               (space == std::string::npos ? "" : ", time " + entry->second.substr(0, space));
    };
    // The union of both key sets, so a path on one side only is still reported, with "absent" for
    // the other side.
    std::map<std::string, bool> paths;
    for (const auto& [path, value] : expected)
        paths[path] = true;
    for (const auto& [path, value] : found)
        paths[path] = true;
    for (const auto& [path, unused] : paths) {
        const auto a = expected.find(path);
        const auto b = found.find(path);
        if (a == expected.end() || b == found.end() || a->second != b->second)
            differences += path + ": expected " + describe(expected, path) + ", found " + describe(found, path) + "\n";
    }
    return differences;
}

bool OnOneFileSystem(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    // stat follows symlinks, so a link is judged by its target's device.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

} // namespace sonvira::test
