#include "audio/AudioInfo.h"

#include "tests/support/Mp3Bytes.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SkipOutsideCi.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// Tags written by a real tagger (Python's mutagen, Debian's python3-mutagen)
// in ID3v2.3 and ID3v2.4 and in each text encoding, read back by the analyser.
namespace sonvira {
namespace {

// Tags path with args: version (3 or 4), encoding (0 to 3). The title is
// 180 characters, so its version 4 frame size needs two 7-bit bytes; the
// title comes first, so a misread size would lose every later frame. A cover
// picture of 5000 bytes and a comment come before the rest as well.
constexpr const char* kTagger = R"(
import sys
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TRCK, TPOS, COMM, APIC
path, version, encoding = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
latin = encoding == 0
title = ("Caf\u00e9 Song " if latin else "\u00dcber \u20ac \u65e5\u672c \u0141\u00f3d\u017a ") + "x" * 160
tag = ID3()
tag.add(TIT2(encoding=encoding, text=[title[:180]] + ([] if version == 3 else ["Second value"])))
tag.add(APIC(encoding=encoding, mime="image/png", type=3, desc="c", data=b"\xff" * 5000))
tag.add(COMM(encoding=encoding, lang="eng", desc="", text="x" * 300))
tag.add(TPE1(encoding=encoding, text="Dr. Sine"))
tag.add(TALB(encoding=encoding, text="Caf\u00e9" if latin else "\u0141\u00f3d\u017a \u2026 Live"))
tag.add(TRCK(encoding=encoding, text="5/14"))
tag.add(TPOS(encoding=encoding, text="1/2"))
tag.save(path, v1=0, v2_version=version)
)";

TEST(RealTagger, MutagenTagsMergeDecodedIntoTheWesternCodePage)
{
    test::TempDir dir;
    const std::string path = dir / "song.mp3";
    for (const int version : {3, 4}) {
        for (const int encoding : {0, 1, 2, 3}) {
            SCOPED_TRACE("ID3v2." + std::to_string(version) + ", encoding " + std::to_string(encoding));
            test::WriteFile(path, test::MpegFrames(10));
            const test::ProgramOutput tagger = test::RunProgram(
                {"/usr/bin/python3", "-c", kTagger, path, std::to_string(version), std::to_string(encoding)});
            if (tagger.Status != 0)
                SONVIRA_SKIP_OUTSIDE_CI("python3 with mutagen (Debian python3-mutagen) could not tag: " + tagger.Err);

            TAudioInfo info;
            info.LoadFromFile(path);
            ASSERT_TRUE(info.V2Tag.Exists);
            EXPECT_EQ(info.V2Tag.Header.MajorVersion, version);
            EXPECT_TRUE(info.FrameHeader.Valid);
            EXPECT_EQ(info.FirstFrameOffset, info.V2Tag.TotalSize());
            const TID3v1Tag& tag = info.GetTag();
            const std::string title = encoding == 0 ? "Caf\xE9 Song xxxxxxxxxxxxxxxxxxxx"
                                                    : "\xDC" "ber \x80 ?? ?\xF3" "d? xxxxxxxxxxxxxxx";
            EXPECT_EQ(tag.Title, title);
            EXPECT_EQ(tag.Artist, "Dr. Sine");
            EXPECT_EQ(tag.Album, encoding == 0 ? "Caf\xE9" : "?\xF3" "d? \x85 Live");
            EXPECT_EQ(tag.Track, 5);
        }
    }
}

} // namespace
} // namespace sonvira
