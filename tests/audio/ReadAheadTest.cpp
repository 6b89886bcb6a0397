#include "audio/ReadAhead.h"

#include "audio/AudioInfo.h"
#include "platform/Errors.h"
#include "tests/support/Descriptors.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sched.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sonvira {
namespace {

using test::Bytes;
using test::TempDir;

// count songs in one directory, named in walk order, each titled by its index.
struct Songs {
    TempDir Dir;
    std::vector<std::string> Paths;

    explicit Songs(int count, const std::string& base = "/tmp") : Dir(base)
    {
        for (int i = 0; i < count; ++i) {
            const std::string index = std::to_string(10000 + i);
            Paths.push_back(Dir / (index + ".mp3"));
            test::WriteFile(Paths.back(), test::TaggedMp3("", "", "", index));
        }
    }
    // Names the paths in order, then throws when told to.
    TReadAhead::NextFile Source(std::atomic<int>* named = nullptr, bool failAtEnd = false) const
    {
        return [this, next = size_t{0}, named, failAtEnd]() mutable -> std::optional<std::string> {
            if (next == Paths.size()) {
                if (failAtEnd)
                    throw std::runtime_error("listing failed");
                return std::nullopt;
            }
            if (named != nullptr)
                ++*named;
            return Paths[next++];
        };
    }
};

std::string TitleOf(TFetchedFile& file)
{
    TAudioInfo info;
    info.LoadFromFetched(file);
    return info.GetTag().Title;
}

std::string TitleOf(TFetchedFile&& file) { return TitleOf(file); }

std::string TitleOf(const std::string& path) { return path.substr(path.size() - 9, 5); }

// Files given back are closed by the readers, or at the end.
TEST(ReadAhead, GivesEveryFileInTurnAndClosesWhatItHolds)
{
    const Songs songs(300);
    const long descriptorsBefore = test::OpenDescriptorCount();
    {
        TReadAhead readAhead(songs.Source(), TReadAhead::Mode::Always);
        for (size_t i = 0; i < songs.Paths.size(); ++i) {
            TFetchedFile file = readAhead.Take(songs.Paths[i]);
            ASSERT_EQ(TitleOf(file), TitleOf(songs.Paths[i]));
            if (i % 2 == 0)
                readAhead.Release(std::move(file));
        }
        EXPECT_LE(test::OpenDescriptorCount(), descriptorsBefore + static_cast<long>(TReadAhead::kWindowFiles) * 2)
            << "files given back are closed as the run goes";
    }
    EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore);
}

// The run may pass over files (they vanished, or it stops walking a
// directory) and take files the source never named (they are new): each file
// taken is the right one, and what was passed over is let go.
TEST(ReadAhead, FilesPassedOverOrNeverNamed)
{
    const Songs songs(200);
    const Songs others(3);
    const long descriptorsBefore = test::OpenDescriptorCount();
    {
        TReadAhead readAhead(songs.Source(nullptr, true), TReadAhead::Mode::Always);
        for (size_t i = 0; i < songs.Paths.size(); i += 7) {
            ASSERT_EQ(TitleOf(readAhead.Take(songs.Paths[i])), TitleOf(songs.Paths[i]));
            if (i == 70) {
                EXPECT_EQ(TitleOf(readAhead.Take(others.Paths[1])), TitleOf(others.Paths[1]));
            }
        }
        EXPECT_THROW(TitleOf(readAhead.Take(songs.Dir / "missing.mp3")), EFOpenError);
    }
    EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore);
}

TEST(ReadAhead, StopEndsTheReadersAndClosesEveryFile)
{
    const Songs songs(400);
    const long descriptorsBefore = test::OpenDescriptorCount();
    std::atomic<int> named = 0;
    TReadAhead readAhead(songs.Source(&named), TReadAhead::Mode::Always);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(TitleOf(readAhead.Take(songs.Paths[static_cast<size_t>(i)])), TitleOf(songs.Paths[static_cast<size_t>(i)]));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(test::OpenDescriptorCount(), descriptorsBefore + static_cast<long>(TReadAhead::kWindowFiles))
        << "it holds no more files than its window";
    readAhead.Stop();
    EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore);
    const int namedAtStop = named;
    EXPECT_EQ(TitleOf(readAhead.Take(songs.Paths[200])), TitleOf(songs.Paths[200]));
    EXPECT_EQ(named, namedAtStop);
    EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore);
}

// Puts a file's pages out of the page cache; false when they stay (a file
// system in memory keeps them).
bool Evict(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    const auto size = static_cast<size_t>(std::filesystem::file_size(path));
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return false;
    std::vector<unsigned char> resident((size + 4095) / 4096);
    const bool evicted = ::mincore(map, size, resident.data()) == 0 &&
                         std::none_of(resident.begin(), resident.end(), [](unsigned char page) { return page & 1; });
    ::munmap(map, size);
    return evicted;
}

// Blocks this thread has read from storage.
long InputBlocks()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_inblock;
}

// Binds the calling thread to one of its processors while it lives: a
// read-ahead made meanwhile, and the readers it starts, have one processor.
class OneProcessor {
public:
    OneProcessor()
    {
        ::sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        ::sched_setaffinity(0, sizeof one, &one);
    }
    ~OneProcessor() { ::sched_setaffinity(0, sizeof before_, &before_); }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;
    int ProcessorsBefore() const { return CPU_COUNT(&before_); }

private:
    cpu_set_t before_;
};

// Makes a read-ahead over songs, gives its readers up to wait to name a
// file, then takes every file; whether they named one before the first take.
bool NamedAheadOf(const Songs& songs, std::chrono::milliseconds wait)
{
    std::atomic<int> named = 0;
    TReadAhead readAhead(songs.Source(&named));
    const auto until = std::chrono::steady_clock::now() + wait;
    while (named == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool namedAhead = named > 0;
    for (const std::string& path : songs.Paths)
        EXPECT_EQ(TitleOf(readAhead.Take(path)), TitleOf(path));
    return namedAhead;
}

// From the page cache one reader keeps ahead of the run where there is a
// second processor for it; on a single processor the readers rest and
// nothing is named ahead. Files that must come from the disk set the readers
// going.
TEST(ReadAhead, ReadsAheadWhenItPays)
{
    const Songs cached(100);
    int processors = 0;
    {
        const OneProcessor one;
        processors = one.ProcessorsBefore();
        EXPECT_FALSE(NamedAheadOf(cached, std::chrono::milliseconds(200)));
    }
    if (processors > 1) {
        EXPECT_TRUE(NamedAheadOf(cached, std::chrono::seconds(10)));
    }

    const OneProcessor one;
    // On the disk the build is on, not in a file system in memory.
    const Songs onDisk(100, std::filesystem::current_path());
    for (const std::string& path : onDisk.Paths) {
        if (!Evict(path))
            GTEST_SKIP() << "the page cache keeps " << path;
    }
    // The first file is read here: the readers start from the count of
    // blocks read, which some kernels do not keep.
    const long blocksBefore = InputBlocks();
    ASSERT_EQ(TitleOf(FetchFile(onDisk.Paths[0], TReadAhead::kMaxHead)), TitleOf(onDisk.Paths[0]));
    if (InputBlocks() == blocksBefore)
        GTEST_SKIP() << "this kernel does not count the blocks a thread reads";
    std::atomic<int> named = 0;
    TReadAhead readAhead(onDisk.Source(&named));
    for (const std::string& path : onDisk.Paths)
        ASSERT_EQ(TitleOf(readAhead.Take(path)), TitleOf(path));
    EXPECT_GT(named, 0);
}

} // namespace
} // namespace sonvira
