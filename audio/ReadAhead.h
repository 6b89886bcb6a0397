#pragma once

#include "audio/FetchedFile.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sonvira {

// Fetches the files a run will analyse next on a few reader threads of its
// own while reads wait for the disk, so that they overlap instead of waiting
// for each other: a disk, and more so an SSD, a RAID or a network share,
// serves many small reads at once. While the files come from the page cache,
// the readers rest and each file is fetched when it is taken, which costs
// least. The run takes each file in its own order on its own thread, and
// nothing but reading happens ahead.
class TReadAhead {
public:
    // The files named but not yet taken: fetched, being fetched or waiting.
    static constexpr size_t kWindowFiles = 32;
    static constexpr int kReaders = 8;
    // The most the fetched bytes of the whole window take.
    static constexpr int64_t kBufferBytes = int64_t{32} << 20;
    static constexpr int64_t kMaxHead = kBufferBytes / kWindowFiles;

    // Gives the path of the next file to fetch, nullopt after the last. The
    // paths come in walk order (WalkOrderLess), the order they are taken in;
    // it is called on one reader thread at a time.
    using NextFile = std::function<std::optional<std::string>()>;

    // When the readers read ahead: while fetches wait for the disk, or from
    // the first file to the last whatever the page cache holds (a tree known
    // to be slow; tests).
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
    // Ends the read-ahead at once: nothing more starts, the readers finish
    // the read in hand and end, and every file not taken is closed. Take
    // still works, fetching on the calling thread.
    void Stop();

private:
    enum class SlotState { Waiting, Fetching, Fetched, Abandoned };
    struct Slot {
        TFetchedFile File;
        SlotState State = SlotState::Waiting;
    };
    using Window = std::list<Slot>;

    // Fetches path on the calling thread; a fetch that waited for the disk
    // sets the readers going.
    TFetchedFile FetchHere(const std::string& path);
    void StartReading();
    void ReaderLoop();
    // One step of a reader with the lock held: fetches a waiting file or
    // names the next one; false when there is nothing to do.
    bool ReaderStep(std::unique_lock<std::mutex>& lock);
    void Fetch(std::unique_lock<std::mutex>& lock, Window::iterator slot);
    void NameNext(std::unique_lock<std::mutex>& lock);
    // Lets go of the files before path; the first file not before it.
    Window::iterator PassOver(const std::string& path);
    // Wakes readers after the window shrank: all when the run had to wait,
    // else one when the window is half empty, so that a fast reader refills
    // it in one go.
    void WakeReaders();

    NextFile next_;
    const Mode mode_;
    std::mutex mutex_;
    std::condition_variable work_;    // a reader's wait: work, room or the end
    std::condition_variable fetched_; // the run's wait for a file being fetched
    Window window_;
    std::string takenUpTo_;  // the last path taken: nothing before it is fetched
    bool reading_ = false;   // the readers read ahead (reads wait for the disk)
    bool naming_ = false;    // a reader is asking next_
    bool named_ = false;     // next_ gave its last path
    bool hurry_ = false;     // the run waited: every reader works until the window is full
    bool stopping_ = false;
    int idleReaders_ = 0;
    size_t cachedFetches_ = 0; // readers' fetches in a row that did not wait for the disk
    long runInputBlocks_ = 0;  // the run's thread's block input when last looked at
    size_t fetchesSinceLook_ = 0; // the run's own fetches since it last looked
    std::vector<std::thread> readers_;
};

} // namespace sonvira
