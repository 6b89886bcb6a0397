#pragma once

#include "audio/AudioInfo.h"
#include "naming/FileFields.h"
#include "tests/support/Mp3Bytes.h"

#include <string>

namespace sonvira::test {

// The fields of an MP3 file made of bytes, named entryName.
inline TFileFields FieldsOfBytes(const Bytes& bytes, const std::string& entryName = "orig name.mp3")
{
    TMemoryStream stream(bytes);
    TAudioInfo info;
    info.LoadFromStream(stream, static_cast<int32_t>(bytes.size()));
    return FileFieldsOf(info, entryName);
}

} // namespace sonvira::test
