// The run on files whose size, or whose tag's claimed size, is far beyond
// what the analysis reads.
#include "renamer/RenameRun.h"
#include "tests/faults/AllocationWatch.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::RecordingRunView;
using test::TempDir;

constexpr int kArtistTitleMethod = 4; // "at"
constexpr size_t kTrailerSize = 128;
constexpr size_t kCommentOffset = 97;
constexpr size_t kCommentWidth = 28;

// A sparse file of more than 2 GiB: its ID3v2 tag gives the title, the
// trailer at its real end gives the artist. The stamp goes over that trailer
// (the file keeps its size) and the file is renamed.
TEST(LargeFiles, AFileAboveTwoGibibytesIsStampedAtItsEndAndRenamed)
{
    TempDir root;
    const std::string path = root / "big.mp3";
    test::WriteFile(path, test::Concat({test::Id3v2Tag({test::Id3v2TextFrame("TIT2", "Far")}), test::MpegFrames(3)}));
    const int64_t size = (int64_t{1} << 31) + 4096 + 17;
    const Bytes trailer = test::Id3v1Trailer({.Artist = "End", .Comment = "before"});
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const bool sparse = ::ftruncate(fd, size) == 0 &&
                        ::pwrite(fd, trailer.data(), trailer.size(), size - kTrailerSize) ==
                            static_cast<ssize_t>(trailer.size());
    ::close(fd);
    if (!sparse)
        GTEST_SKIP() << "this file system cannot hold a sparse file of " << size << " bytes";

    RecordingRunView view;
    view.Directory = root.Path();
    view.Method = kArtistTitleMethod;
    view.Rename = true;
    TRenameRun(view).Button1Click();

    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0].Kind, RowKind::Built);
    EXPECT_EQ(view.Rows[0].Cells[3], "End - Far");
    const std::string renamed = root / "End - Far.mp3";
    ASSERT_TRUE(fs::exists(renamed));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(renamed)), size);

    Bytes end(kTrailerSize);
    const int in = ::open(renamed.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(in, 0);
    ASSERT_EQ(::pread(in, end.data(), end.size(), size - kTrailerSize), static_cast<ssize_t>(end.size()));
    ::close(in);
    EXPECT_EQ(std::string(end.begin(), end.begin() + 3), "TAG");
    std::string comment(end.begin() + kCommentOffset, end.begin() + kCommentOffset + kCommentWidth);
    comment.erase(comment.find_last_not_of(' ') + 1);
    EXPECT_EQ(comment, "OLD:big.mp3");
}

// An ID3v2 header that claims 256 MB in a small file: the claim is not
// believed, so nothing of that size is allocated, and the file gets its row
// from the trailer.
TEST(LargeFiles, ATagClaimingTwoHundredFiftySixMegabytesAllocatesLittle)
{
    TempDir root;
    const Bytes claim{'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F};
    test::WriteFile(root / "claim.mp3",
                    test::Concat({claim, test::Id3v2TextFrame("TIT2", "Claimed"), test::MpegFrames(3),
                                  test::Id3v1Trailer({.Title = "T1", .Artist = "V1"})}));
    RecordingRunView view;
    view.Directory = root.Path();
    view.Method = kArtistTitleMethod;
    test::AllocationWatch::Reset();
    TRenameRun(view).Button1Click();
    EXPECT_LT(test::AllocationWatch::Largest(), size_t{1} << 20);

    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0].Kind, RowKind::Built);
    EXPECT_EQ(view.Rows[0].Cells[3], "V1 - T1");
}

} // namespace
} // namespace sonvira
