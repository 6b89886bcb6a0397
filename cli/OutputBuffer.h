#pragma once

#include <iosfwd>
#include <streambuf>
#include <string>
#include <vector>

namespace sonvira::cli {

// The buffer behind the commands' standard output: writes to a descriptor
// and keeps the system's error number of the first write that failed, so that
// the message can say why. After a failure it takes nothing more, and the
// stream it serves goes bad.
class TOutputBuffer final : public std::streambuf {
public:
    explicit TOutputBuffer(int fd);
    ~TOutputBuffer() override;
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;

    // The error number of the failed write; 0 while none has failed.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Writes the buffered bytes; false once a write has failed.
    bool Drain();
    bool WriteAll(const char* bytes, size_t count);

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// What to tell the user when out went bad: "Cannot write to standard output."
// and the system's reason, where out's buffer kept it.
std::string OutputFailure(const std::ostream& out);

} // namespace sonvira::cli
