#pragma once

#include "naming/CodePage.h"
#include "platform/FileIdentity.h"
#include "renamer/RunJournal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace sonvira {

class TFileStream;
class TID3v1Tag;

// The trailer a rename stamps into a file with the merged tag, or none when
// its comment already begins with "OLD:". The comment becomes "OLD:" and the
// entry name: in codePage when every character of the name has bytes there,
// else the name's own bytes; where the comment's width cuts it, the cut falls
// between two characters. Title, artist and album keep their bytes as read.
// The journal records these very bytes.
std::optional<TTrailerBytes> OldNameStampBytes(TID3v1Tag tag, const std::string& entryName,
                                               const TCodePage& codePage);

// A trailer block written at the end of a file, with what it overwrote, so
// that a step that fails after it can give the file back as it was.
class TTrailerStamp {
public:
    // Writes block over the last 128 bytes of file (open at path) when they
    // begin with "TAG", else appends it, and puts it on the disk. The last
    // 4 KiB are read first and kept. With readBack (for FUSE drivers) they
    // are read through a descriptor of their own, and the written bytes are
    // read again from the file system (not the page cache) and compared. Any
    // failure, a mismatch included, puts the old bytes, length and times back
    // before it raises.
    TTrailerStamp(const std::string& path, TFileStream& file, const TTrailerBytes& block, bool readBack);

    // The file as the stamp left it: a fresh status after the sync.
    const TFileIdentity& Stamped() const { return stamped_; }

    // Puts the old bytes, length and times back into the file at path, once
    // confirmed to be the one stamped and unchanged since; raises otherwise.
    void TakeBack(const std::string& path) const;

private:
    // Raises when the file at path does not hold the kept bytes up to offset
    // and block after them.
    void ReadBack(const std::string& path, int64_t offset, const TTrailerBytes& block) const;
    // The old bytes, length and times into the file open in file.
    void Restore(TFileStream& file) const;

    int64_t oldSize_ = 0;
    int64_t tailOffset_ = 0;
    std::vector<uint8_t> oldTail_; // the file's last bytes before the stamp
    struct stat oldStatus_ {};
    TFileIdentity stamped_;
};

} // namespace sonvira
