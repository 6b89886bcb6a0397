#pragma once

#include <csignal>

namespace sonvira::cli {

// Turns Ctrl-C into a request that the run picks up when it asks, instead of
// a signal that kills the process halfway through a file. While the watch
// lives, SIGINT is blocked for the calling thread and queued on a signal
// descriptor; the destructor closes it and puts the old signal mask back.
class TInterruptWatch {
public:
    TInterruptWatch();
    ~TInterruptWatch();
    TInterruptWatch(const TInterruptWatch&) = delete;
    TInterruptWatch& operator=(const TInterruptWatch&) = delete;

    // Whether Ctrl-C was pressed since the last call; takes the request.
    bool Pending();

private:
    sigset_t previousMask_{};
    int fd_ = -1;
};

} // namespace sonvira::cli
