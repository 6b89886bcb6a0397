#pragma once

#include "audio/MpegFrameHdr.h"
#include "platform/FileIdentity.h"
#include "platform/Stream.h"
#include "tags/ID3Tags.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sonvira {

struct TFetchedFile;

// The ID3v2 text frames that fill the merged tag's fields: the first whose
// text is not empty gives the field, in this order.
inline constexpr std::array<std::string_view, 2> kMergedTitleFrames{"TIT2", "TIT1"};
inline constexpr std::array<std::string_view, 3> kMergedArtistFrames{"TPE2", "TPE1", "TPE3"};
inline constexpr std::array<std::string_view, 1> kMergedAlbumFrames{"TALB"};

// The analysis of one MP3 file: its ID3v2 tag and ID3v1 trailer, the first
// audio frame, the Xing header and the stream facts, and the merged tag that
// renaming uses.
class TAudioInfo {
public:
    TMpegFrameHdr FrameHeader;
    int32_t FirstFrameOffset = 0;
    bool IsVbr = false;
    bool XingFound = false;
    uint32_t XingFlags = 0;
    int32_t XingFrames = 0;
    int32_t XingBytes = 0;
    int32_t XingQuality = 0;
    std::array<uint8_t, 100> XingToc{};
    TID3v1Tag V1Tag;
    TID3v2Tag V2Tag;
    int32_t Duration = 0;     // milliseconds
    int32_t AudioBitRate = 0; // bits per second
    int32_t FrameCount = 0;
    int32_t AudioBytes = 0;
    int32_t ScanLimit = 10240;
    int32_t FileSize = 0;
    int32_t FileDate = 0;       // MS-DOS packed local date and time
    int32_t FileAttributes = 0; // 1 read-only, 2 hidden, 16 directory, 32 archive
    TID3v1Tag MergedTag;
    // The file analysed from a whole file, as it was when opened; renaming confirms
    // it before it writes.
    TFileIdentity Identity;

    void Reset();
    // Raises EFOpenError when the file cannot be opened, EReadError when its
    // ID3v2 tag runs past the end of the file.
    void LoadFromFile(const std::string& path);
    // The same for a file whose bytes were fetched ahead (the analysis reads
    // what was not from the file); raises what opening it raised.
    void LoadFromFetched(TFetchedFile& file);
    // Analyses count bytes of the stream from its position (the region).
    void LoadFromStream(TStream& stream, int32_t count);
    // The tag names are built from: V1Tag, or MergedTag filled from the ID3v2
    // texts when the file has an ID3v2 tag. It stays the analyser's.
    TID3v1Tag& GetTag();

private:
    // The analysis of a whole file that in reads, opened with status.
    void LoadFile(TStream& in, const struct stat& status, const std::string& path);
    // The analysis of count bytes of in from its position; with
    // trailerAtStreamEnd the ID3v1 trailer is read from the stream's last 128
    // bytes even when the region ends before them (a file too large for the
    // 32-bit region).
    void LoadRegion(TStream& in, int32_t count, bool trailerAtStreamEnd);
};

} // namespace sonvira
