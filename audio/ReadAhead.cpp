#include "audio/ReadAhead.h"

#include "platform/Paths.h"

#include <algorithm>
#include <csignal>
#include <pthread.h>
#include <sys/resource.h>
#include <system_error>

namespace sonvira {

namespace {

// Blocks the calling thread has read from storage: reads the page cache
// served do not count.
long InputBlocks()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_inblock;
}

// The run's thread looks at its count of blocks read once in this many
// fetches: a tree on the disk starts the readers a few files late, and a
// tree in the page cache costs no system call per file.
constexpr size_t kFetchesPerLook = 16;

} // namespace

TReadAhead::TReadAhead(NextFile next, Mode mode)
    : next_(std::move(next)), mode_(mode), runInputBlocks_(InputBlocks())
{
    if (mode_ == Mode::Always)
        StartReading();
}

TReadAhead::~TReadAhead() { Stop(); }

void TReadAhead::Stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& reader : readers_)
        reader.join();
    readers_.clear();
    window_.clear();
}

TFetchedFile TReadAhead::Take(const std::string& path)
{
    std::unique_lock lock(mutex_);
    if (stopping_)
        return FetchFile(path, kMaxHead);
    takenUpTo_ = path;
    const auto slot = PassOver(path);
    if (slot != window_.end() && slot->File.Path == path && slot->State != SlotState::Abandoned) {
        if (slot->State == SlotState::Fetching) {
            hurry_ = true;
            WakeReaders();
            fetched_.wait(lock, [&slot] { return slot->State == SlotState::Fetched; });
        }
        if (slot->State == SlotState::Fetched) {
            TFetchedFile file = std::move(slot->File);
            window_.erase(slot);
            WakeReaders();
            return file;
        }
        // No reader has started it: fetching it here is sooner.
        window_.erase(slot);
    }
    if (reading_) {
        // The readers are behind the run (or the tree changed since the file
        // was named): all of them catch up.
        hurry_ = true;
        WakeReaders();
    }
    lock.unlock();
    return FetchHere(path);
}

TFetchedFile TReadAhead::FetchHere(const std::string& path)
{
    TFetchedFile file = FetchFile(path, kMaxHead);
    if (++fetchesSinceLook_ < kFetchesPerLook)
        return file;
    fetchesSinceLook_ = 0;
    // Anything this thread read from storage since the last look, the run's
    // own listings included, says the tree is not in the page cache. The
    // count decides, not how long the fetch took: a fast disk serves a read
    // in less time than the scheduler may take from a fetch from the cache.
    const long blocks = InputBlocks();
    if (blocks != runInputBlocks_) {
        runInputBlocks_ = blocks;
        StartReading();
    }
    return file;
}

void TReadAhead::StartReading()
{
    const std::lock_guard lock(mutex_);
    if (reading_ || stopping_)
        return;
    reading_ = true;
    hurry_ = true;
    cachedFetches_ = 0;
    if (!readers_.empty()) {
        WakeReaders();
        return;
    }
    // The readers take no signal: Ctrl-C and its like stay with the threads
    // that handle them (a new thread starts with its creator's mask).
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    readers_.reserve(kReaders);
    try {
        for (int i = 0; i < kReaders; ++i)
            readers_.emplace_back([this] { ReaderLoop(); });
    } catch (const std::system_error&) {
        // Fewer readers or none: Take fetches what they do not.
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

TReadAhead::Window::iterator TReadAhead::PassOver(const std::string& path)
{
    auto slot = window_.begin();
    while (slot != window_.end() && WalkOrderLess(slot->File.Path, path)) {
        if (slot->State == SlotState::Waiting || slot->State == SlotState::Fetched) {
            slot = window_.erase(slot);
        } else {
            // Its reader lets it go when it is done.
            slot->State = SlotState::Abandoned;
            ++slot;
        }
    }
    return slot;
}

void TReadAhead::WakeReaders()
{
    if (!reading_ || idleReaders_ == 0)
        return;
    if (hurry_)
        work_.notify_all();
    else if (idleReaders_ == static_cast<int>(readers_.size()) && window_.size() <= kWindowFiles / 2)
        work_.notify_one();
}

void TReadAhead::ReaderLoop()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (ReaderStep(lock))
            continue;
        if (named_ || window_.size() >= kWindowFiles)
            hurry_ = false; // caught up: one reader at a time refills from now on
        ++idleReaders_;
        work_.wait(lock);
        --idleReaders_;
    }
}

bool TReadAhead::ReaderStep(std::unique_lock<std::mutex>& lock)
{
    if (!reading_)
        return false;
    const auto waiting =
        std::find_if(window_.begin(), window_.end(), [](const Slot& slot) { return slot.State == SlotState::Waiting; });
    if (waiting != window_.end()) {
        Fetch(lock, waiting);
        return true;
    }
    if (!naming_ && !named_ && window_.size() < kWindowFiles) {
        NameNext(lock);
        return true;
    }
    return false;
}

void TReadAhead::Fetch(std::unique_lock<std::mutex>& lock, Window::iterator slot)
{
    slot->State = SlotState::Fetching;
    std::string path = slot->File.Path;
    lock.unlock();
    const long blocksBefore = InputBlocks();
    TFetchedFile file = FetchFile(std::move(path), kMaxHead);
    const bool fromCache = InputBlocks() == blocksBefore;
    lock.lock();
    // A window's worth of fetches in a row from the page cache: the readers
    // rest, and the run fetches each file when it takes it (until a fetch
    // waits for the disk again).
    cachedFetches_ = fromCache ? cachedFetches_ + 1 : 0;
    if (cachedFetches_ >= kWindowFiles && mode_ == Mode::WhenReadsWait)
        reading_ = false;
    if (slot->State == SlotState::Abandoned) {
        window_.erase(slot);
        return;
    }
    slot->File = std::move(file);
    slot->State = SlotState::Fetched;
    fetched_.notify_one();
}

void TReadAhead::NameNext(std::unique_lock<std::mutex>& lock)
{
    naming_ = true;
    lock.unlock();
    std::optional<std::string> path;
    try {
        path = next_();
    } catch (const std::exception&) {
        // Nothing more is named; the run fetches the rest itself.
    }
    lock.lock();
    naming_ = false;
    if (!path) {
        named_ = true;
        return;
    }
    // A file the run has passed already is not fetched.
    if (!takenUpTo_.empty() && !WalkOrderLess(takenUpTo_, *path))
        return;
    Slot slot;
    slot.File.Path = std::move(*path);
    window_.push_back(std::move(slot));
    if (hurry_ && idleReaders_ > 0)
        work_.notify_one();
}

} // namespace sonvira
