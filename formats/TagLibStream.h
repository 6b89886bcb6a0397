#pragma once

#include "platform/Stream.h"

#include <taglib/tiostream.h>

namespace sonvira {

// TagLib's view of one of our read-only streams (the fetched bytes of a file,
// the rest from the file). TagLib's readers are not written for exceptions:
// a read that fails gives fewer bytes, and Failed tells the adapter so.
// A read never allocates more than what is left of the stream.
class TTagLibStream final : public TagLib::IOStream {
public:
    explicit TTagLibStream(TStream& stream) : stream_(stream) {}

    TagLib::FileName name() const override { return ""; }
    TagLib::ByteVector readBlock(unsigned long length) override;
    // The stream is read-only: these change nothing.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    void truncate(long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    // A position before the start is the start, one past the end the end.
    void seek(long offset, Position p = Beginning) override;
    long tell() const override;
    long length() override;

    bool Failed() const { return failed_; }

private:
    TStream& stream_;
    bool failed_ = false;
};

} // namespace sonvira
