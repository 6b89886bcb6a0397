// The walk against a tree that changes under it and against names made of
// any byte a file system takes.
#include "audio/ReadAhead.h"
#include "renamer/RenameRun.h"
#include "tests/renamer/RecordingRunView.h"
#include "tests/support/Mp3Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::RecordingRunView;
using test::TempDir;

constexpr int kArtistTitleMethod = 4;   // "at"
constexpr int kArtistDirTitleMethod = 9; // "Aat": an artist directory level
constexpr size_t kTrailerSize = 128;
constexpr size_t kCommentOffset = 97; // within the trailer

// A file removed after the directory was listed, before its turn and before
// the read-ahead came to it: a failure row that names it, and the walk goes
// on with the next entry. (A file read ahead already is analysed from the
// bytes read; in rename mode the stamp then finds it gone.)
TEST(WalkFaults, AFileRemovedAfterTheListingIsAFailureRow)
{
    TempDir root;
    const int count = 20 + static_cast<int>(TReadAhead::kWindowFiles);
    for (int i = 0; i < count; ++i)
        test::WriteFile(root / (std::to_string(100 + i) + ".mp3"), test::TaggedMp3("A", "", "", "T"));
    // Events are handled before the 11th entry ("." and ".." are the first
    // two), when 8 files are taken and the read-ahead holds the next ones at
    // most; the file after those goes then.
    const std::string removed = std::to_string(100 + 8 + static_cast<int>(TReadAhead::kWindowFiles)) + ".mp3";
    RecordingRunView view;
    view.Directory = root.Path();
    view.OnProcessMessages = [&](RecordingRunView&, int call) {
        if (call == 1)
            fs::remove(root / removed);
    };
    TRenameRun(view).Button1Click();

    ASSERT_EQ(view.Rows.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < view.Rows.size(); ++i) {
        const auto& row = view.Rows[i];
        const std::string name = std::to_string(100 + i) + ".mp3";
        EXPECT_EQ(row.Cells[1], name);
        if (name == removed) {
            EXPECT_EQ(row.Kind, RowKind::Failure);
            EXPECT_EQ(row.Cells[3], "Cannot open file \"" + root / name + "\". No such file or directory");
        } else {
            EXPECT_EQ(row.Kind, RowKind::Built) << name;
        }
    }
    // All want one name: the first would take it, the others carry a note.
    EXPECT_EQ(view.StatusTexts.back(), "Done Processing: " + std::to_string(count) +
                                           " files, 1 to rename, " + std::to_string(count - 2) +
                                           " with notes, 1 failed");
}

// One file for every byte from 1 to 255 but "/" that this file system takes in
// a name, each byte also in its tag's artist and title, so that cleaning
// meets every byte in both parts of the new name.
struct EveryByteTree {
    TempDir Root;
    std::string In = Root / "in";
    std::vector<std::string> Names;
    std::vector<Bytes> Contents;

    EveryByteTree()
    {
        fs::create_directory(In);
        for (int code = 1; code <= 255; ++code) {
            const char byte = static_cast<char>(code);
            if (byte == '/')
                continue;
            const std::string name = std::string("n") + byte + ".mp3";
            const int fd = ::open((In + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                continue; // a byte this file system refuses in names
            ::close(fd);
            Bytes song = test::TaggedMp3(std::string("a") + byte, "", "", std::string("t") + byte);
            test::WriteFile(In + "/" + name, song);
            Names.push_back(name);
            Contents.push_back(std::move(song));
        }
        std::sort(Names.begin(), Names.end());
        std::sort(Contents.begin(), Contents.end());
    }
};

// Every regular file below root, sorted; with stampsRemoved, a trailer that
// a stamp appended is taken off again.
std::vector<Bytes> ContentsBelow(const std::string& root, bool stampsRemoved)
{
    std::vector<Bytes> contents;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file())
            continue;
        Bytes bytes = test::ReadFile(item.path());
        if (stampsRemoved && bytes.size() >= kTrailerSize &&
            std::string(bytes.end() - kTrailerSize, bytes.end() - kTrailerSize + 3) == "TAG")
            bytes.resize(bytes.size() - kTrailerSize);
        contents.push_back(std::move(bytes));
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

TEST(WalkFaults, NamesWithEveryByteInTestMode)
{
    EveryByteTree tree;
    ASSERT_GE(tree.Names.size(), 200u) << "this file system refuses most bytes in names";
    RecordingRunView view;
    view.Directory = tree.In;
    view.Method = kArtistDirTitleMethod;
    TRenameRun(view).Button1Click();

    std::vector<std::string> seen;
    for (const auto& row : view.Rows) {
        EXPECT_EQ(row.Kind, RowKind::Built) << *row.Cells[1];
        seen.push_back(*row.Cells[1]);
    }
    EXPECT_EQ(seen, tree.Names);
    EXPECT_EQ(ContentsBelow(tree.Root.Path(), false), tree.Contents);
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(tree.In))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, tree.Names);
}

// In rename mode the new names collide (cleaning maps many bytes to none):
// the first file takes a name, the others stay where they are. Every file is
// still there, each once, under its old name or a new one, and each file
// whose move was not refused left its old name.
TEST(WalkFaults, NamesWithEveryByteInRenameMode)
{
    for (const int method : {kArtistTitleMethod, kArtistDirTitleMethod}) {
        SCOPED_TRACE(method);
        EveryByteTree tree;
        RecordingRunView view;
        view.Directory = tree.In;
        view.Method = method;
        view.MoveTo = tree.Root / "out";
        view.Rename = true;
        TRenameRun(view).Button1Click();

        for (const auto& row : view.Rows) {
            EXPECT_NE(row.Kind, RowKind::Failure) << *row.Cells[1] << ": " << *row.Cells[3];
            if (row.Kind == RowKind::MoveFailed) {
                EXPECT_EQ(row.Cells[3], "File exists") << *row.Cells[1];
            }
        }
        EXPECT_EQ(ContentsBelow(tree.Root.Path(), true), tree.Contents);
        for (size_t i = 0; i < view.Rows.size(); ++i) {
            const bool refused = i + 1 < view.Rows.size() && view.Rows[i + 1].Kind == RowKind::MoveFailed;
            const std::string& name = *view.Rows[i].Cells[1];
            if (view.Rows[i].Kind == RowKind::Built && !refused) {
                EXPECT_FALSE(fs::exists(tree.In + "/" + name)) << "not moved: " << name;
            }
        }
        // Cleaning drops the control bytes: the first name, with byte 1,
        // took "a - t", stamped with its old name.
        const Bytes first = test::ReadFile(method == kArtistTitleMethod ? tree.In + "/a - t.mp3"
                                                                         : tree.Root / "out/a/a - t.mp3");
        const std::string stamp = "OLD:n\x01.mp3";
        ASSERT_GE(first.size(), kTrailerSize);
        const auto comment = first.end() - kTrailerSize + kCommentOffset;
        EXPECT_EQ(std::string(comment, comment + static_cast<std::ptrdiff_t>(stamp.size())), stamp);
    }
}

} // namespace
} // namespace sonvira
