/*
 * Builds a mixed library. GenerateMixed first has GenerateCorpus make the MP3 share at root. It
 * then has MakeFormatClip make one template clip per other format in a sibling "-templates"
 * directory, and gives a single python3 process the extension and count pairs, so that it copies
 * and tags every clip below root/mixed. The templates are deleted afterwards. EnsureMixedCorpus
 * passes GenerateMixed to EnsureTree together with a description naming the file count and seed.
 */
#include "bench/MixedCorpus.h"

#include "tests/support/FormatClips.h"
#include "tests/support/RunProgram.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sonvira::bench {

namespace {

// One non-MP3 format: the clip kind to make, the extension of its template and its copies, and its
// whole-number share of files.
struct TShare {
    test::ClipFormat Format;
    const char* Extension;
    int Percent;
};

// The shares beyond the corpus's 60 % MP3 files.
constexpr std::array<TShare, 4> kShares{{{test::ClipFormat::Flac, "flac", 25},
                                         {test::ClipFormat::M4aAac, "m4a", 10},
                                         {test::ClipFormat::OggVorbis, "ogg", 3},
                                         {test::ClipFormat::Opus, "opus", 2}}};
// With the shares above, the percentages sum to 100.
constexpr int kMp3Percent = 60;

// Copies the templates into artist and album directories and tags each copy,
// in one process: EXTENSION COUNT pairs after the two directories.
constexpr const char* kCopyAndTag = R"(
import os, shutil, sys, mutagen
from mutagen.mp4 import MP4
templates, root, spec = sys.argv[1], sys.argv[2], sys.argv[3:]
n = 0
for ext, count in zip(spec[::2], spec[1::2]):
    for i in range(int(count)):
        # Albums of ten tracks, four to an artist, as the MP3 tree holds them.
        artist, album, track = 'Artist %d' % (n // 40), 'Album %d' % (n // 10 % 4), n % 10 + 1
        folder = os.path.join(root, 'mixed', artist, album)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, '%s %05d.%s' % (ext, i, ext))
        shutil.copyfile(os.path.join(templates, 'template.' + ext), path)
        f = mutagen.File(path)
        if isinstance(f, MP4):
            f['\xa9ART'], f['\xa9alb'], f['\xa9nam'], f['trkn'] = [artist], [album], ['Song %d' % i], [(track, 10)]
        else:
            f['ARTIST'], f['ALBUM'], f['TITLE'], f['TRACKNUMBER'] = [artist], [album], ['Song %d' % i], [str(track)]
        f.save()
        n += 1
)";

CorpusSummary GenerateMixed(const std::string& root, int files, uint64_t seed)
{
    CorpusSummary summary = GenerateCorpus(root, {files * kMp3Percent / 100, seed});
    const std::string templates = root + "-templates";
    std::filesystem::remove_all(templates);
    std::filesystem::create_directories(templates);
    std::vector<std::string> argv{"/usr/bin/python3", "-c", kCopyAndTag, templates, root};
    for (const TShare& share : kShares) {
        std::string whyNot;
        if (!test::MakeFormatClip(share.Format, templates + "/template." + share.Extension, {}, whyNot))
            throw std::runtime_error(whyNot);
        // Each format is truncated on its own: with files = 7 the MP3 share is 4 and FLAC 1, while
        // M4A, Ogg and Opus get 0, so the library holds 5 files, not 7.
        const int count = files * share.Percent / 100;
        argv.push_back(share.Extension);
        argv.push_back(std::to_string(count));
        // Mp3Files ends as the total of every format, the count that a run with --all-formats is
        // checked against.
        summary.Mp3Files += count;
    }
    const test::ProgramOutput tagged = test::RunProgram(argv);
    // The templates are removed before the status check, so a failed tagging run leaves none
    // behind either.
    std::filesystem::remove_all(templates);
    if (tagged.Status != 0)
        throw std::runtime_error("the mixed tree could not be tagged: " + tagged.Err);
    return summary;
}

} // namespace

CorpusSummary EnsureMixedCorpus(const std::string& root, int files, uint64_t seed)
{
    return EnsureTree(root, "mixed albums of 10, " + std::to_string(files) + " seed " + std::to_string(seed),
                      [&] { return GenerateMixed(root, files, seed); });
}

} // namespace sonvira::bench
