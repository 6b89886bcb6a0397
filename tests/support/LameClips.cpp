/*
 * Produces MP3 fixtures from the lame encoder. WriteToneWav synthesises a 16-bit PCM WAV in memory
 * and writes it out. EncodeWithLame writes such a WAV for a LameClip into a temporary directory
 * and runs lame on it with the clip's options. StandardLameClips holds the fixed clip table, built
 * on the first call and returned by reference afterwards. Failure to start or run lame is reported
 * through whyNot with an empty path, not thrown.
 */
#include "tests/support/LameClips.h"

#include "tests/support/RunProgram.h"

#include <cerrno>
#include <cmath>
#include <numbers>
#include <string_view>

namespace sonvira::test {

namespace {

// Appends the low size bytes of value, least significant first; for example, 0x1234 with size 2
// gives 34 12.
void PutLittleEndian(Bytes& out, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

const std::vector<LameClip>& StandardLameClips()
{
    static const std::vector<LameClip> clips{
        {"cbr",
         {"-b", "128", "--cbr", "--add-id3v2", "--id3v2-latin1", "--tt", "Clip Title", "--ta", "Clip Artist", "--tl", "Clip Album",
          "--tn", "4", "--ty", "2024"},
         44100,
         2,
         2000},
        {"vbr", {"-V", "2"}, 44100, 2, 3000},
        {"mpeg2", {"-V", "5"}, 22050, 2, 2500},
        {"mono", {"-V", "5"}, 44100, 1, 1500},
    };
    return clips;
}

void WriteToneWav(const std::string& path, int sampleRate, int channels, int milliseconds)
{
    constexpr uint32_t kBytesPerSample = 2;
    constexpr double kAmplitude = 8000;
    // Multiplied in 64 bits before dividing, so rate times milliseconds cannot overflow int; 44100
    // Hz for 2000 ms gives 88200 frames, with any remainder truncated.
    const auto frames = static_cast<uint32_t>(int64_t{sampleRate} * milliseconds / 1000);
    const uint32_t blockAlign = kBytesPerSample * static_cast<uint32_t>(channels);
    const uint32_t dataSize = frames * blockAlign;

    // The canonical 44-byte PCM header: 12 bytes of RIFF and WAVE, a 24-byte fmt chunk and the
    // 8-byte data chunk header.
    constexpr uint32_t kHeaderSize = 44;
    Bytes wav;
    wav.reserve(kHeaderSize + dataSize);
    const auto tag = [&wav](std::string_view id) {
        for (const char c : id)
            wav.push_back(static_cast<uint8_t>(c));
    };
    tag("RIFF");
    PutLittleEndian(wav, kHeaderSize - 8 + dataSize, 4); // the RIFF chunk after its size
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(wav, 16, 4); // format chunk size
    PutLittleEndian(wav, 1, 2);  // PCM
    PutLittleEndian(wav, static_cast<uint32_t>(channels), 2);
    PutLittleEndian(wav, static_cast<uint32_t>(sampleRate), 4);
    // Byte rate: 44100 Hz stereo gives 44100 * 4 = 176400 bytes per second.
    PutLittleEndian(wav, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    PutLittleEndian(wav, blockAlign, 2);
    PutLittleEndian(wav, 8 * kBytesPerSample, 2);
    tag("data");
    PutLittleEndian(wav, dataSize, 4);
    // Two tones that wander, so that a variable bit rate has something to vary.
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The level swings between 0.2 and 1.0 times kAmplitude, at 0.7 Hz.
        const double level = kAmplitude * (0.6 + 0.4 * std::sin(2 * std::numbers::pi * 0.7 * t));
        for (int channel = 0; channel < channels; ++channel) {
            // Channel 0 sounds 440 Hz and channel 1 550 Hz, and the 3520 Hz term's frequency rises
            // with t; the peak of 1.3 * 8000 = 10400 stays inside the int16 range.
            const double value = level * std::sin(2 * std::numbers::pi * (440.0 + 110.0 * channel) * t) +
                                 0.3 * level * std::sin(2 * std::numbers::pi * 3520.0 * t * (1 + t));
            // Casting through int16_t keeps a negative sample's 16-bit two's-complement pattern
            // before its low two bytes are written.
            PutLittleEndian(wav, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
        }
    }
    WriteFile(path, wav);
}

std::string EncodeWithLame(const TempDir& dir, const LameClip& clip, std::string& whyNot)
{
    // Both files are named after the clip in dir, so clips with distinct names can share one
    // directory.
    const std::string wav = dir / (clip.Name + ".wav");
    const std::string mp3 = dir / (clip.Name + ".mp3");
    WriteToneWav(wav, clip.SampleRate, clip.Channels, clip.Milliseconds);

    std::vector<std::string> argv{"lame", "--quiet"};
    argv.insert(argv.end(), clip.Options.begin(), clip.Options.end());
    argv.push_back(wav);
    argv.push_back(mp3);
    const ProgramOutput result = RunProgram(argv);
    if (result.StartError == ENOENT) {
        whyNot = "lame is not installed (scripts/install-deps.sh installs it)";
        return {};
    }
    if (result.StartError != 0 || result.Status != 0) {
        whyNot = "lame failed on " + clip.Name + ": " + result.Err;
        return {};
    }
    return mp3;
}

} // namespace sonvira::test
