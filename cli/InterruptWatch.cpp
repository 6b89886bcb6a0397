/*
 * Blocks SIGINT for the calling thread and queues it on a non-blocking signal descriptor that
 * Pending drains; if either step fails, fd_ stays negative, so Pending answers false and the
 * destructor restores nothing.
 */
#include "cli/InterruptWatch.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace sonvira::cli {

TInterruptWatch::TInterruptWatch()
{
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    if (::pthread_sigmask(SIG_BLOCK, &interrupt, &previousMask_) != 0)
        return;
    fd_ = ::signalfd(-1, &interrupt, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) // no way to notice Ctrl-C: leave it to kill the process as usual
        ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

TInterruptWatch::~TInterruptWatch()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

bool TInterruptWatch::Pending()
{
    if (fd_ < 0)
        return false;
    bool pending = false;
    signalfd_siginfo info{};
    // Loops until a read fails, so every queued signal is taken and one call clears them all.
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        pending = true;
    return pending;
}

} // namespace sonvira::cli
