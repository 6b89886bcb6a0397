#include "audio/ReadAhead.h"

#include "platform/Paths.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <sched.h>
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

// The run's thread and each reader look at their count of blocks read after
// their first fetch, then once in this many: a tree on the disk sets the
// readers going a few files late at most, and a tree in the page cache costs
// no system call per file.
constexpr size_t kFetchesPerLook = 16;

// How long the run spins for a fetch in hand before it sleeps: a fetch from
// the page cache ends sooner than a sleeping thread is woken.
constexpr std::chrono::microseconds kSpinFor{50};

// The processors this thread may run on.
int UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

// Tells the processor that this thread spins, which lets its sibling run.
void SpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

TReadAhead::TReadAhead(NextFile next, Mode mode)
    : next_(std::move(next)), mode_(mode), pipeline_(UsableProcessors() > 1), runInputBlocks_(InputBlocks()),
      fetchesSinceLook_(kFetchesPerLook - 1)
{
    if (mode_ == Mode::Always || pipeline_) {
        SetActiveReaders(mode_ == Mode::Always ? kReaders : 1);
        StartReaders();
    }
}

TReadAhead::~TReadAhead() { Stop(); }

void TReadAhead::Stop()
{
    stopping_ = true;
    // Sleeping readers wake: the active ones on wakeUps_, the others on a
    // number of active readers none has seen.
    activeReaders_ = -1;
    activeReaders_.notify_all();
    ++wakeUps_;
    wakeUps_.notify_all();
    for (std::thread& reader : readers_)
        reader.join();
    readers_.clear();
    for (Slot& slot : ring_) {
        slot.File = {};
        slot.State = SlotState::Empty;
    }
    released_.clear();
    taken_ = named_.load();
}

void TReadAhead::Release(TFetchedFile file)
{
    if (!takenFromReader_ || stopping_ || activeReaders_ <= 0)
        return;
    const std::lock_guard lock(releasedMutex_);
    released_.push_back(std::move(file));
    ++releasedCount_;
}

TFetchedFile TReadAhead::Take(const std::string& path)
{
    takenFromReader_ = false;
    if (stopping_)
        return FetchFile(path, kMaxHead);
    uint64_t taken = taken_;
    while (taken < named_) {
        Slot& slot = SlotOf(taken);
        if (slot.Path != path) {
            if (!WalkOrderLess(slot.Path, path))
                break; // named later: the file is new to the walk ahead
            if (PassOver(slot))
                taken_ = ++taken;
            continue;
        }
        SlotState state = slot.State;
        if (state == SlotState::Fetching) {
            AwaitFetched(slot);
            continue;
        }
        if (state == SlotState::Fetched) {
            TFetchedFile file = std::move(slot.File);
            slot.State = SlotState::Empty;
            takenFromReader_ = true;
            taken_ = ++taken;
            // Each file taken lets one more into the window. Readers that
            // wait for the disk are woken for it; a lone reader ahead of
            // the run once in half a window, which costs less.
            if (activeReaders_ > 1 || taken % (kWindowFiles / 2) == 0)
                WakeReaders();
            return file;
        }
        // No reader has started it: fetching it here is sooner.
        if (state == SlotState::Named && slot.State.compare_exchange_strong(state, SlotState::Empty)) {
            taken_ = ++taken;
            WakeReaders();
            break;
        }
    }
    {
        // The walk ahead is behind the run (or the tree changed since):
        // what it names up to here is not fetched. A file taken from the
        // window needs no such mark, as the walk names in walk order.
        const std::lock_guard lock(positionMutex_);
        takenUpTo_ = path;
    }
    return FetchHere(path);
}

bool TReadAhead::PassOver(Slot& slot)
{
    SlotState state = slot.State;
    switch (state) {
    case SlotState::Named:
        return slot.State.compare_exchange_strong(state, SlotState::Empty);
    case SlotState::Fetching:
        // Its reader lets it go when it is done.
        return slot.State.compare_exchange_strong(state, SlotState::Abandoned);
    case SlotState::Fetched:
        slot.File = {};
        slot.State = SlotState::Empty;
        return true;
    default:
        return true;
    }
}

void TReadAhead::AwaitFetched(Slot& slot)
{
    const auto until = std::chrono::steady_clock::now() + kSpinFor;
    while (slot.State == SlotState::Fetching) {
        if (std::chrono::steady_clock::now() < until)
            SpinPause();
        else
            slot.State.wait(SlotState::Fetching);
    }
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
        SetActiveReaders(kReaders);
        StartReaders();
    }
    return file;
}

void TReadAhead::SetActiveReaders(int count)
{
    if (stopping_)
        return;
    if (activeReaders_.exchange(count) < count)
        activeReaders_.notify_all();
}

void TReadAhead::StartReaders()
{
    if (!readers_.empty() || stopping_)
        return;
    // The readers take no signal: Ctrl-C and its like stay with the threads
    // that handle them (a new thread starts with its creator's mask).
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    readers_.reserve(kReaders);
    try {
        for (int i = 0; i < kReaders; ++i)
            readers_.emplace_back([this, i] { ReaderLoop(i); });
    } catch (const std::system_error&) {
        // Fewer readers or none: Take fetches what they do not.
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void TReadAhead::WakeReaders()
{
    if (sleepingReaders_ == 0)
        return;
    ++wakeUps_;
    wakeUps_.notify_all();
}

void TReadAhead::ReaderLoop(int reader)
{
    ReaderLook look;
    look.Blocks = InputBlocks();
    look.Fetches = kFetchesPerLook - 1;
    while (!stopping_) {
        const int active = activeReaders_;
        if (reader >= active) {
            activeReaders_.wait(active);
            continue;
        }
        if (ReaderStep(look))
            continue;
        // Counted as sleeping before looking once more: whatever changes
        // after that look wakes it.
        ++sleepingReaders_;
        const uint32_t seen = wakeUps_;
        if (!stopping_ && !ReaderStep(look))
            wakeUps_.wait(seen);
        --sleepingReaders_;
    }
}

bool TReadAhead::ReaderStep(ReaderLook& look)
{
    if (stopping_)
        return false;
    if (FreeReleased(look.Released))
        return true;
    // Naming comes first: the walk ahead lists one directory after another,
    // and while it waits for the disk the files it named already keep the
    // other readers busy.
    if (NameNext())
        return true;
    // A lone reader ahead of the run fetches from the back of the window:
    // the run fetches the files at the front itself when it gets there
    // first, and the two meet once instead of racing for each file. Readers
    // waiting for the disk fetch from the front, which the run wants first.
    const bool fromBack = activeReaders_ == 1;
    const uint64_t taken = taken_;
    const uint64_t windowEnd = std::min<uint64_t>(named_, taken + kWindowFiles);
    for (uint64_t i = 0; i < windowEnd - taken; ++i) {
        Slot& slot = SlotOf(fromBack ? windowEnd - 1 - i : taken + i);
        SlotState state = SlotState::Named;
        if (slot.State == state && slot.State.compare_exchange_strong(state, SlotState::Fetching)) {
            Fetch(slot, look);
            return true;
        }
    }
    return false;
}

void TReadAhead::Fetch(Slot& slot, ReaderLook& look)
{
    slot.File = FetchFile(slot.Path, kMaxHead);
    if (++look.Fetches == kFetchesPerLook) {
        const long blocks = InputBlocks();
        // Fetches that waited for the disk set every reader going; a
        // window's worth in a row from the page cache leaves one reader
        // ahead of the run, or none on a single processor.
        if (blocks != look.Blocks) {
            cachedFetches_ = 0;
            SetActiveReaders(kReaders);
        } else if ((cachedFetches_ += kFetchesPerLook) >= kWindowFiles && mode_ == Mode::WhenReadsWait) {
            SetActiveReaders(pipeline_ ? 1 : 0);
        }
        look.Blocks = blocks;
        look.Fetches = 0;
    }
    SlotState state = SlotState::Fetching;
    if (slot.State.compare_exchange_strong(state, SlotState::Fetched)) {
        slot.State.notify_one();
        return;
    }
    // The run passed it over.
    slot.File = {};
    slot.State = SlotState::Empty;
    WakeReaders();
}

bool TReadAhead::FreeReleased(std::vector<TFetchedFile>& freeing)
{
    // A few at a time: the run's thread seldom finds the lock taken.
    constexpr size_t kFreeAtOnce = 8;
    if (releasedCount_ < kFreeAtOnce)
        return false;
    {
        const std::lock_guard lock(releasedMutex_);
        if (released_.size() < kFreeAtOnce)
            return false;
        // The two lists swap their room, so that neither grows again.
        freeing.swap(released_);
        releasedCount_ = 0;
    }
    freeing.clear();
    return true;
}

bool TReadAhead::NameNext()
{
    if (namedAll_ || naming_.exchange(true))
        return false;
    const uint64_t index = named_;
    Slot& slot = SlotOf(index);
    if (index - taken_ >= kNamedFiles || slot.State != SlotState::Empty) {
        naming_ = false;
        return false;
    }
    std::optional<std::string> path;
    try {
        path = next_();
    } catch (const std::exception&) {
        // Nothing more is named; the run fetches the rest itself.
    }
    if (!path) {
        namedAll_ = true;
        naming_ = false;
        return true;
    }
    bool passed = false;
    {
        // A file the run has passed already is not fetched.
        const std::lock_guard lock(positionMutex_);
        passed = !takenUpTo_.empty() && !WalkOrderLess(takenUpTo_, *path);
    }
    if (!passed) {
        slot.Path = std::move(*path);
        slot.State = SlotState::Named;
        named_ = index + 1;
    }
    naming_ = false;
    if (!passed && activeReaders_ > 1)
        WakeReaders();
    return true;
}

} // namespace sonvira
