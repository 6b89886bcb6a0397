#pragma once

#include "audio/ReadAheadStream.h"
#include "platform/Stream.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace sonvira {

// A file opened for reading with the bytes its analysis reads fetched in
// advance: the head (the ID3v2 header and tag, and past the tag the bytes
// where the first audio frame, its successor and any Xing header are found)
// and the last bytes (the ID3v1 trailer). Moving it moves the open file.
struct TFetchedFile {
    std::string Path;
    std::unique_ptr<TFileStream> File; // null when opening failed
    std::exception_ptr OpenFailure;    // what opening raised
    std::vector<uint8_t> Head;         // the file's first bytes
    std::vector<uint8_t> Tail;         // its last bytes; empty when Head reaches its end
};

// Opens path as the analysis does and fetches those bytes, at most maxHead of
// the head; anything beyond them is read from the file when it is wanted.
// Raises nothing: a failure to open is kept in OpenFailure, and a failed read
// fetches nothing, so that the analysis meets the failure itself.
TFetchedFile FetchFile(std::string path, int64_t maxHead);

// Copies the file's last count bytes as they were fetched (from Tail and,
// where Tail holds fewer, from the end of Head) to out; false when they were
// not all fetched.
bool CopyFetchedEnd(const TFetchedFile& file, uint8_t* out, int64_t count);

// A read-only view of a fetched file: reads within the fetched bytes are
// served from memory, the rest from the file through a 4 KiB window.
class TFetchedStream final : public TStream {
public:
    // file must hold an open File and outlive the view.
    explicit TFetchedStream(TFetchedFile& file);

    int64_t Size() const override;
    int64_t Position() const override;
    void Seek(int64_t position) override;
    int64_t Read(void* buffer, int64_t n) override;
    // The view is read-only: nothing is written.
    int64_t Write(const void* buffer, int64_t n) override;

private:
    const TFetchedFile& file_;
    TReadAheadStream rest_;
    int64_t position_ = 0;
};

} // namespace sonvira
