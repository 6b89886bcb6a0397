#include "cli/OutputBuffer.h"

#include "platform/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <poll.h>
#include <unistd.h>

namespace sonvira::cli {

namespace {

// Rows leave in writes of this size, unless they are flushed earlier: the
// size of standard output's own buffer, so that rows wait no longer than
// they did there.
constexpr size_t kBufferSize = BUFSIZ;

} // namespace

TOutputBuffer::TOutputBuffer(int fd) : fd_(fd), buffer_(kBufferSize)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TOutputBuffer::~TOutputBuffer() { Drain(); }

TOutputBuffer::int_type TOutputBuffer::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize TOutputBuffer::xsputn(const char* text, std::streamsize count)
{
    if (error_ != 0)
        return 0;
    const auto size = static_cast<size_t>(count);
    if (size <= static_cast<size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size));
        return count;
    }
    // More than fits: what waits goes first, then a large text at once.
    if (!Drain())
        return 0;
    if (size >= buffer_.size())
        return WriteAll(text, size) ? count : 0;
    std::memcpy(pptr(), text, size);
    pbump(static_cast<int>(size));
    return count;
}

int TOutputBuffer::sync() { return Drain() ? 0 : -1; }

bool TOutputBuffer::Drain()
{
    if (error_ != 0)
        return false;
    const auto waiting = static_cast<size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteAll(buffer_.data(), waiting);
}

bool TOutputBuffer::WriteAll(const char* bytes, size_t count)
{
    for (size_t done = 0; done < count;) {
        const ssize_t put = ::write(fd_, bytes + done, count - done);
        if (put >= 0) {
            done += static_cast<size_t>(put);
            continue;
        }
        if (errno == EINTR)
            continue;
        // A descriptor shared with a program that set it non-blocking.
        if (errno == EAGAIN) {
            pollfd ready{fd_, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        error_ = errno;
        return false;
    }
    return true;
}

std::string OutputFailure(const std::ostream& out)
{
    std::string text = "Cannot write to standard output.";
    if (const auto* buffer = dynamic_cast<const TOutputBuffer*>(out.rdbuf()); buffer && buffer->Error() != 0)
        text += " " + SysErrorMessage(buffer->Error());
    return text;
}

} // namespace sonvira::cli
