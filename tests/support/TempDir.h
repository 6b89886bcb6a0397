#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sonvira::test {

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
public:
    // base: where to create it (a tmpfs such as /dev/shm for a second file system).
    explicit TempDir(const std::string& base = "/tmp");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's path, without a trailing delimiter.
    const std::string& Path() const { return path_; }
    // Path() + "/" + relative.
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

using Bytes = std::vector<uint8_t>;

void WriteFile(const std::string& path, const Bytes& bytes);
Bytes ReadFile(const std::string& path);
// Creates path's missing parent directories, then writes the file.
void WriteFileWithParents(const std::string& path, const Bytes& bytes);
// Every entry below root by its path relative to root: its type and
// permission bits, and a file's contents.
std::map<std::string, std::string> Snapshot(const std::string& root);
// The same with each file's modification time: what an undo must give back.
std::map<std::string, std::string> Manifest(const std::string& root);
// The paths where two manifests differ, each with what differs (its time or
// the rest), for a message shorter than both manifests; empty when equal.
std::string ManifestDifferences(const std::map<std::string, std::string>& expected,
                                const std::map<std::string, std::string>& found);
// Whether both paths lie on one file system (one device number); a move
// between them is then no copy. False when either cannot be looked at.
bool OnOneFileSystem(const std::string& a, const std::string& b);

} // namespace sonvira::test
