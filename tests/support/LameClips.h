#pragma once

#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace sonvira::test {

// A clip of known length that Debian's lame encodes, so that tests can check
// the analysis against a real encoder's output.
struct LameClip {
    std::string Name;                 // the MP3's file name without ".mp3"
    std::vector<std::string> Options; // lame's options for it
    int SampleRate;                   // of the PCM source
    int Channels;                     // of the PCM source
    int Milliseconds;                 // the clip's length
};

// The clips the tests use: constant bit rate with ID3 tags (lame writes an
// "Info" header), variable bit rate (an "Xing" header), MPEG-2 at 22050 Hz and
// mono, both variable.
const std::vector<LameClip>& StandardLameClips();

// Writes a 16-bit PCM WAV file of a tone.
void WriteToneWav(const std::string& path, int sampleRate, int channels, int milliseconds);

// Writes the clip's PCM source into dir and encodes it into dir/<Name>.mp3.
// Returns the MP3's path, or "" with the reason in whyNot (lame not
// installed, or failed).
std::string EncodeWithLame(const TempDir& dir, const LameClip& clip, std::string& whyNot);

} // namespace sonvira::test
