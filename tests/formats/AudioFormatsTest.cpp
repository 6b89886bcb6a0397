/*
 * Checks which file names count as audio: a known extension after the last dot in any letter case,
 * and nothing for missing, partial or trailing extensions.
 */
#include "formats/AudioFormats.h"

#include <gtest/gtest.h>

namespace sonvira {
namespace {

TEST(AudioFormatsTest, KnowsAudioExtensionsInAnyCase)
{
    for (const char* name : {"a.mp3", "A.MP3", "b.flac", "c.Ogg", "d.oga", "e.OPUS", "f.m4a", "g.mp4", "x.y.flac"})
        EXPECT_TRUE(IsAudioFileName(name)) << name;
    for (const char* name : {"cover.jpg", "mp3", "a.mp3.txt", "a.mp", "a.flacc", "a.", "", ".m4"})
        EXPECT_FALSE(IsAudioFileName(name)) << name;
}

}
}
