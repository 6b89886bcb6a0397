#include "tests/support/ScopedMount.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace sonvira::test {

namespace {

std::string TmpfsOptions(size_t bytes) { return "size=" + std::to_string(bytes) + ",mode=0777"; }

// An image file of bytes holding the empty file system that mkfs (a command
// taking the image as its last word) makes; false when it cannot be made.
bool MakeImage(const std::string& image, size_t bytes, const std::string& mkfs)
{
    const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool sized = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
    if (fd >= 0)
        ::close(fd);
    return sized && std::system((mkfs + " " + image + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

std::unique_ptr<ScopedMount> ScopedMount::MountTmpfs(size_t bytes, std::string& whyNot)
{
    std::unique_ptr<ScopedMount> mount(new ScopedMount());
    mount->bytes_ = bytes;
    const std::string options = TmpfsOptions(bytes);
    if (::mount("sonvira-test", mount->Path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
        whyNot = "cannot mount a tmpfs here (" + std::string(std::strerror(errno)) + "); mounting needs root";
        return nullptr;
    }
    return mount;
}

std::unique_ptr<ScopedMount> ScopedMount::MountVfat(size_t bytes, std::string& whyNot)
{
    return MountFat(bytes, true, whyNot);
}

std::unique_ptr<ScopedMount> ScopedMount::MountFuseFat(size_t bytes, std::string& whyNot)
{
    return MountFat(bytes, false, whyNot);
}

std::unique_ptr<ScopedMount> ScopedMount::MountFat(size_t bytes, bool kernelFirst, std::string& whyNot)
{
    std::unique_ptr<ScopedMount> mount(new ScopedMount());
    mount->bytes_ = bytes;
    mount->imageDir_ = std::make_unique<TempDir>();
    const std::string image = *mount->imageDir_ / "vfat.img";
    const std::string quiet = " >/dev/null 2>&1";
    if (!MakeImage(image, bytes, "mkfs.vfat")) {
        whyNot = "cannot make a vfat image (mkfs.vfat from dosfstools is needed)";
        return nullptr;
    }
    // fusefat single-threaded (-s) answers calls in the order they come: a
    // file's release after its close is done before the next call, as a
    // kernel file system would have it, where several threads may answer a
    // later call first.
    if ((kernelFirst && std::system(("mount -o loop " + image + " " + mount->Path() + quiet).c_str()) == 0) ||
        std::system(("fusefat -s -o rw+ " + image + " " + mount->Path() + quiet).c_str()) == 0)
        return mount;
    whyNot = "cannot mount a vfat image here: fusefat is not installed or FUSE is not permitted";
    return nullptr;
}

std::unique_ptr<ScopedMount> ScopedMount::MountUntypedExt4(size_t bytes, std::string& whyNot)
{
    std::unique_ptr<ScopedMount> mount(new ScopedMount());
    mount->bytes_ = bytes;
    mount->imageDir_ = std::make_unique<TempDir>();
    const std::string image = *mount->imageDir_ / "ext4.img";
    if (!MakeImage(image, bytes, "mkfs.ext4 -q -O ^filetype,^has_journal")) {
        whyNot = "cannot make an ext4 image (mkfs.ext4 from e2fsprogs is needed)";
        return nullptr;
    }
    if (std::system(("mount -o loop " + image + " " + mount->Path() + " >/dev/null 2>&1").c_str()) == 0)
        return mount;
    whyNot = "cannot mount an ext4 image here: mounting a loop device needs root";
    return nullptr;
}

ScopedMount::~ScopedMount()
{
    ::umount2(Path().c_str(), MNT_DETACH);
}

bool ScopedMount::SetReadOnly(bool readOnly)
{
    const std::string options = TmpfsOptions(bytes_);
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("sonvira-test", Path().c_str(), "tmpfs", flags, options.c_str()) == 0;
}

void ScopedMount::Fill(const std::string& fileName)
{
    const int fd = ::open((*this / fileName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 0);
    for (;;) {
        if (::write(fd, block.data(), block.size()) <= 0)
            break;
    }
    // Fill the last partial block too.
    while (::write(fd, block.data(), 1) == 1) {
    }
    ::close(fd);
}

} // namespace sonvira::test

