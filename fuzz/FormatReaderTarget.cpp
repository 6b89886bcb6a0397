/*
 * Fuzz target that reads the bytes after the first as a FLAC, Ogg or MP4 file, chosen by the first
 * byte modulo three. It checks that a successful read leaves the bytes unchanged and yields a
 * format, non-negative track and disc numbers and the entry's name.
 */
#include "formats/FormatReader.h"
#include "fuzz/FuzzTargets.h"
#include "platform/Errors.h"

#include <array>
#include <vector>

namespace sonvira::fuzz {

namespace {

constexpr std::array<TContainer, 3> kContainers{TContainer::Flac, TContainer::Ogg, TContainer::Mp4};

} // namespace

void FormatReader(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const TContainer container = kContainers[data[0] % kContainers.size()];
    const std::vector<uint8_t> bytes(data + 1, data + size);
    TMemoryStream stream(bytes);
    TFormatFile file;
    try {
        file = ReadFormatFile(stream, container, "fuzzed.file");
    } catch (const EFormatError&) {
        // Format and read failures are expected outcomes for malformed input, not property
        // violations.
        return; // the reader's cause: a failure row
    } catch (const EReadError&) {
        return;
    }
    Check(stream.Bytes == bytes, "reading the file changed it");
    Check(!file.Format.empty(), "a file read has no format");
    Check(file.Fields.Track >= 0 && file.Fields.Disc >= 0, "a negative track or disc number");
    Check(file.Fields.Name == "fuzzed", "the name field is not the entry's name");
}

} // namespace sonvira::fuzz
