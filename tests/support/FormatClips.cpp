/*
 * Makes short audio clips in several container formats. It writes a tone WAV beside the target
 * path, runs an external encoder on it, deletes the WAV, and then, only when tags were given, runs
 * the embedded Python script that writes them with mutagen. Every external step goes through Run,
 * which turns a program that could not start, or exited non-zero, into false with a readable
 * reason in whyNot. EncoderFor only builds the command line for each ClipFormat.
 */
#include "tests/support/FormatClips.h"

#include "tests/support/LameClips.h"
#include "tests/support/RunProgram.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace sonvira::test {

namespace {

// Half a second of mono at 22050 Hz: WriteToneWav makes 22050 * 500 / 1000 = 11025 frames of two
// bytes each.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 1;
constexpr int kMilliseconds = 500;

// Tags path with mutagen; the tags come as a JSON object of Vorbis comment
// names, which an MP3 file takes as mutagen's easy names, an MP4 file as its
// items.
constexpr const char* kTagScript = R"(
import json, sys, mutagen
from mutagen.mp3 import MP3
from mutagen.mp4 import MP4
path, tags = sys.argv[1], json.loads(sys.argv[2])
f = mutagen.File(path)
if isinstance(f, MP3):
    f = mutagen.File(path, easy=True)
    if f.tags is None:
        f.add_tags()
    for key, value in tags.items():
        f[key.lower()] = [value]
elif isinstance(f, MP4):
    items = {'ARTIST': '\xa9ART', 'ALBUMARTIST': 'aART', 'ALBUM': '\xa9alb', 'TITLE': '\xa9nam',
             'DATE': '\xa9day', 'GENRE': '\xa9gen', 'COMPOSER': '\xa9wrt'}
    for key, value in tags.items():
        if key in ('TRACKNUMBER', 'DISCNUMBER'):
            number, _, total = value.partition('/')
            f['trkn' if key == 'TRACKNUMBER' else 'disk'] = [(int(number), int(total or 0))]
        elif key == 'COMPILATION':
            f['cpil'] = value == '1'
        else:
            f[items[key]] = [value]
else:
    for key, value in tags.items():
        f[key] = [value]
f.save()
)";

// ENOENT at start means the tool is absent and gets its own message, so a test can skip instead of
// fail; any other start error or a non-zero exit reports the program's standard error.
bool Run(const std::vector<std::string>& argv, std::string& whyNot)
{
    const ProgramOutput result = RunProgram(argv);
    if (result.StartError == ENOENT) {
        whyNot = argv[0] + " is not installed (scripts/install-deps.sh installs it)";
        return false;
    }
    if (result.StartError != 0 || result.Status != 0) {
        whyNot = argv[0] + " failed: " + result.Err;
        return false;
    }
    return true;
}

std::vector<std::string> EncoderFor(ClipFormat format, const std::string& wav, const std::string& path)
{
    const std::vector<std::string> ffmpeg{"ffmpeg", "-nostdin", "-loglevel", "error", "-y"};
    // Copies the shared ffmpeg prefix (no stdin reading, errors only, overwrite) and appends the
    // per-format arguments after it.
    auto withFfmpeg = [&](std::vector<std::string> rest) {
        std::vector<std::string> argv = ffmpeg;
        argv.insert(argv.end(), rest.begin(), rest.end());
        return argv;
    };
    switch (format) {
    case ClipFormat::Mp3:
        return {"lame", "--quiet", wav, path};
    case ClipFormat::Flac:
        return {"flac", "--silent", "--force", "-o", path, wav};
    case ClipFormat::OggVorbis:
        return {"oggenc", "--quiet", "-o", path, wav};
    case ClipFormat::Opus:
        return {"opusenc", "--quiet", wav, path};
    case ClipFormat::M4aAac:
        return withFfmpeg({"-i", wav, "-c:a", "aac", "-f", "mp4", path});
    case ClipFormat::M4aAlac:
        return withFfmpeg({"-i", wav, "-c:a", "alac", "-f", "mp4", path});
    // A 16x16 black video lasting 0.5 s, made by lavfi, is muxed with the tone; -shortest ends the
    // file at the shorter of the two streams.
    case ClipFormat::Mp4Video:
        return withFfmpeg({"-f", "lavfi", "-i", "color=c=black:s=16x16:d=0.5", "-i", wav, "-c:v", "mpeg4", "-c:a",
                           "aac", "-shortest", "-f", "mp4", path});
    }
    return {};
}

} // namespace

bool MakeFormatClip(ClipFormat format, const std::string& path, const ClipTags& tags, std::string& whyNot)
{
    const std::string wav = path + ".wav";
    WriteToneWav(wav, kSampleRate, kChannels, kMilliseconds);
    const bool encoded = Run(EncoderFor(format, wav, path), whyNot);
    // The WAV is removed whether or not encoding succeeded, so a failed clip leaves no source file
    // behind.
    std::remove(wav.c_str());
    if (!encoded)
        return false;
    if (tags.empty())
        return true;
    // Tags go to the script as one JSON argument; for example {"TRACKNUMBER":"3/9"} becomes the
    // MP4 track pair (3, 9), while an MP3 gets the lowercased key.
    return Run({"/usr/bin/python3", "-c", kTagScript, path, nlohmann::json(tags).dump()}, whyNot);
}

} // namespace sonvira::test
