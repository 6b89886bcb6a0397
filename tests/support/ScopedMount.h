#pragma once

#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <cstddef>
#include <memory>
#include <string>

namespace sonvira::test {

// A small tmpfs of its own, mounted for one test and unmounted afterwards;
// a real file system that can be filled up or made read-only. Mounting needs
// root: Mount returns null and sets whyNot where the machine does not permit
// it, so the test can skip with that reason (SONVIRA_SKIP_OUTSIDE_CI).
class ScopedMount {
public:
    static std::unique_ptr<ScopedMount> MountTmpfs(size_t bytes, std::string& whyNot);
    // A vfat file system (case-insensitive) in an image file: mounted by the
    // kernel through a loop device, or by fusefat where the kernel has no vfat.
    static std::unique_ptr<ScopedMount> MountVfat(size_t bytes, std::string& whyNot);
    // The same through fusefat alone: a file system that refuses both
    // no-replace renames and hard links.
    static std::unique_ptr<ScopedMount> MountFuseFat(size_t bytes, std::string& whyNot);
    // An ext4 file system whose directory entries hold no file type, as on
    // some older or network file systems: a listing gives every entry's kind
    // as unknown, and the kind must be asked for apart.
    static std::unique_ptr<ScopedMount> MountUntypedExt4(size_t bytes, std::string& whyNot);
    ~ScopedMount();
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    const std::string& Path() const { return dir_.Path(); }
    std::string operator/(const std::string& relative) const { return dir_ / relative; }
    // Remounts read-only (or read-write again); false when it cannot.
    bool SetReadOnly(bool readOnly);
    // Writes zeros into a file until the file system refuses more.
    void Fill(const std::string& fileName);

private:
    ScopedMount() = default;
    static std::unique_ptr<ScopedMount> MountFat(size_t bytes, bool kernelFirst, std::string& whyNot);
    TempDir dir_;
    size_t bytes_ = 0;
    std::unique_ptr<TempDir> imageDir_; // holds the vfat image
};

} // namespace sonvira::test
