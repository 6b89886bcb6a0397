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
    std::unique_ptr<ScopedMount> mount(new ScopedMount());
    mount->bytes_ = bytes;
    mount->imageDir_ = std::make_unique<TempDir>();
    const std::string image = *mount->imageDir_ / "vfat.img";
    const std::string quiet = " >/dev/null 2>&1";
    const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool sized = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!sized || std::system(("mkfs.vfat " + image + quiet).c_str()) != 0) {
        whyNot = "cannot make a vfat image (mkfs.vfat from dosfstools is needed)";
        return nullptr;
    }
    if (std::system(("mount -o loop " + image + " " + mount->Path() + quiet).c_str()) == 0 ||
        std::system(("fusefat -o rw+ " + image + " " + mount->Path() + quiet).c_str()) == 0)
        return mount;
    whyNot = "cannot mount a vfat image here: the kernel has no vfat or loop devices, and fusefat is not installed";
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

