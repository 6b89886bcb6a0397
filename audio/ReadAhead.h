#pragma once

#include "audio/FetchedFile.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sonvira {

// Fetches the files a run will analyse next on reader threads of its own,
// so that reading overlaps the run's own work and, while reads wait for the
// disk, the reads overlap each other: a disk, and more so an SSD, a RAID or a
// network share, serves many small reads at once. From the page cache one
// reader keeps ahead of the run where the machine has a second processor for
// it; on a single processor the readers rest there and each file is fetched
// when it is taken, which costs least. The run takes each file in its own
// order on its own thread, and nothing but reading happens ahead.
//
// The files named ahead sit in a ring of slots that the run and the readers
// hand over with atomic states, without a lock: from the page cache a file
// is fetched in a few microseconds, about what a lock handed between two
// processors costs.
class TReadAhead {
public:
    // The files fetched or being fetched ahead of the run: the first this
    // many of those named and not yet taken.
    static constexpr size_t kWindowFiles = 64;
    // The files named and not yet taken. The walk ahead names many more than
    // it fetches, so that a directory it lists from the disk leaves the
    // readers files to fetch meanwhile.
    static constexpr size_t kNamedFiles = 1024;
    static constexpr int kReaders = 16;
    // The most the fetched bytes of the whole window take.
    static constexpr int64_t kBufferBytes = int64_t{32} << 20;
    static constexpr int64_t kMaxHead = kBufferBytes / kWindowFiles;

    // Gives the path of the next file to fetch, nullopt after the last. The
    // paths come in walk order (WalkOrderLess), the order they are taken in;
    // it is called on one reader thread at a time.
    using NextFile = std::function<std::optional<std::string>()>;

    // When the readers read ahead: as the page cache and the processors make
    // it pay (see above; every reader while reads wait for the disk), or
    // every reader from the first file to the last (a tree known to be slow;
    // tests).
    enum class Mode { WhenReadsWait, Always };

    explicit TReadAhead(NextFile next, Mode mode = Mode::WhenReadsWait);
    ~TReadAhead();
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    // The file at path with its fetched bytes: from the window when it was
    // named ahead (waiting for the reader busy with it), else fetched now.
    // The files of the window before it in walk order were passed over and
    // are let go. Take and Stop belong to the thread that made the object.
    TFetchedFile Take(const std::string& path);
    // Gives back the file the last Take gave, once the run is done with it:
    // a file a reader fetched is closed and freed by a reader, in the heap it
    // came from, so that the run's thread and the readers do not wait for
    // each other's heap locks.
    void Release(TFetchedFile file);
    // Ends the read-ahead at once: nothing more starts, the readers finish
    // the read in hand and end, and every file not taken is closed. Take
    // still works, fetching on the calling thread.
    void Stop();

private:
    // A slot's life: Empty, Named by the reader that names (it sets Path),
    // Fetching by one reader (it sets File), Fetched, and Empty again when
    // the run has taken it. A slot the run passes over while it is fetched
    // becomes Abandoned, and its reader empties it.
    enum class SlotState : uint32_t { Empty, Named, Fetching, Fetched, Abandoned };
    struct Slot {
        std::atomic<SlotState> State = SlotState::Empty;
        std::string Path;
        TFetchedFile File;
    };
    // A reader's own: its count of blocks read, looked at once in a few of
    // its fetches, and the files released that it frees.
    struct ReaderLook {
        long Blocks = 0;
        size_t Fetches = 0;
        std::vector<TFetchedFile> Released;
    };

    Slot& SlotOf(uint64_t index) { return ring_[index % kNamedFiles]; }
    // Fetches path on the calling thread; a fetch that waited for the disk
    // sets every reader going.
    TFetchedFile FetchHere(const std::string& path);
    // How many readers read ahead: every one while reads wait for the disk.
    void SetActiveReaders(int count);
    void StartReaders();
    // Lets a slot before the run's file go; true when it is empty now.
    bool PassOver(Slot& slot);
    // Waits until slot is fetched: spinning a little, then sleeping.
    void AwaitFetched(Slot& slot);
    // Wakes the sleeping readers when there is room or a reason.
    void WakeReaders();

    void ReaderLoop(int reader);
    // One step of a reader: frees the files released, names the next file,
    // or fetches a file of the window that no one has claimed; false when
    // there is nothing to do.
    bool ReaderStep(ReaderLook& look);
    void Fetch(Slot& slot, ReaderLook& look);
    bool NameNext();
    // Frees the files released when enough have come; true when it did.
    bool FreeReleased(std::vector<TFetchedFile>& freeing);

    NextFile next_;
    const Mode mode_;
    const bool pipeline_; // a reader keeps ahead of the run from the page cache
    std::array<Slot, kNamedFiles> ring_;
    // Slots below taken_ the run is done with; slots below named_ are named.
    std::atomic<uint64_t> taken_ = 0;
    std::atomic<uint64_t> named_ = 0;
    std::atomic<bool> naming_ = false;   // a reader is asking next_
    std::atomic<bool> namedAll_ = false; // next_ gave its last path
    std::atomic<bool> stopping_ = false;
    std::atomic<int> activeReaders_ = 0; // readers below this number work
    std::atomic<int> sleepingReaders_ = 0;
    std::atomic<uint32_t> wakeUps_ = 0;  // what the readers sleep on
    std::atomic<size_t> cachedFetches_ = 0; // readers' fetches in a row that did not wait for the disk
    bool takenFromReader_ = false; // the last file taken was fetched by a reader
    std::mutex releasedMutex_;
    std::vector<TFetchedFile> released_;
    std::atomic<size_t> releasedCount_ = 0;
    std::mutex positionMutex_;
    std::string takenUpTo_;    // the last path the run fetched itself: nothing before it is fetched
    long runInputBlocks_ = 0;  // the run's thread's block input when last looked at
    size_t fetchesSinceLook_ = 0; // the run's own fetches since it last looked
    std::vector<std::thread> readers_;
};

} // namespace sonvira
