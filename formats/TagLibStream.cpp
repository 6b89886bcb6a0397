/*
 * Carries TagLib's reads and seeks onto a TStream. Any std::exception the stream throws is caught
 * and sets failed_, so TagLib's readers, which expect no exceptions, see a short or empty read
 * instead.
 */
#include "formats/TagLibStream.h"

#include <algorithm>
#include <exception>

namespace sonvira {

TagLib::ByteVector TTagLibStream::readBlock(unsigned long length)
{
    try {
        // What is left from the position, never below zero, bounds the buffer: a length of 4 GiB
        // at position 40 of a 100-byte stream allocates only 60 bytes.
        const int64_t left = std::max<int64_t>(0, stream_.Size() - stream_.Position());
        const auto count = static_cast<unsigned int>(std::min<uint64_t>(length, static_cast<uint64_t>(left)));
        TagLib::ByteVector bytes(count, 0);
        const int64_t got = stream_.Read(bytes.data(), count);
        bytes.resize(static_cast<unsigned int>(got));
        return bytes;
    } catch (const std::exception&) {
        failed_ = true;
        return {};
    }
}

void TTagLibStream::seek(long offset, Position p)
{
    try {
        const int64_t base = p == Beginning ? 0 : p == Current ? stream_.Position() : stream_.Size();
        // Clamped into 0 to Size, so seeking 10 bytes before the start lands at 0.
        stream_.Seek(std::clamp<int64_t>(base + offset, 0, stream_.Size()));
    } catch (const std::exception&) {
        failed_ = true;
    }
}

long TTagLibStream::tell() const
{
    return static_cast<long>(stream_.Position());
}

long TTagLibStream::length()
{
    return static_cast<long>(stream_.Size());
}

} // namespace sonvira
