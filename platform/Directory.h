#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// An entry's own kind; a symbolic link is a link whatever it names.
enum class TEntryKind { Directory, File, Link, Other };

// One entry of a directory as the walk sees it.
struct TDirEntry {
    std::string Name;
    TEntryKind Kind = TEntryKind::File; // Other: a fifo, a socket, a device
};

// "*" any run of characters, "?" any one character, ASCII letters in any case;
// "*.*" matches every name, also one without a full stop. A pattern that ends
// in ".*" matches a name without a full stop as the pattern before ".*" would.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// An open directory. Sub-directories are opened from it by name, so a walk
// reaches any depth whatever the length of the path, and never passes
// through a link that replaced a directory. Failures raise EDirectoryError
// with the directory's path and the system's text.
class TDirectory {
public:
    // The directory at path; a link to a directory is followed here.
    explicit TDirectory(const std::string& path);
    // The sub-directory name of parent, never through a link; path is its
    // path for messages.
    TDirectory(const TDirectory& parent, const std::string& name, const std::string& path);
    ~TDirectory();
    TDirectory(const TDirectory&) = delete;
    TDirectory& operator=(const TDirectory&) = delete;

    // The entries whose names match filter, "." and ".." included, sorted by
    // name (byte order) so that runs repeat. allNames, when given, receives
    // the names of all entries, matching or not, sorted the same way.
    std::vector<TDirEntry> List(std::string_view filter, std::vector<std::string>* allNames = nullptr);

private:
    void Open(int parent, const std::string& name, int flags);

    int fd_ = -1;
    bool listed_ = false; // a second listing starts from the beginning again
    std::string path_;
};

} // namespace sonvira
