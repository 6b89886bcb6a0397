// The walk against a tree that changes under it and against names made of
// any byte a file system takes.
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

// A file removed after the directory was listed, before its turn: a failure
// row that names it, and the walk goes on with the next entry.
TEST(WalkFaults, AFileRemovedAfterTheListingIsAFailureRow)
{
    TempDir root;
    for (int i = 1; i <= 12; ++i)
        test::WriteFile(root / ("0" + std::to_string(10 + i) + ".mp3"), test::TaggedMp3("A", "", "", "T"));
    RecordingRunView view;
    view.Directory = root.Path();
    // Events are handled before the 11th entry ("." and ".." are the first
    // two, so before 019.mp3); 020.mp3 goes then.
    view.OnProcessMessages = [&](RecordingRunView&, int) { fs::remove(root / "020.mp3"); };
    TRenameRun(view).Button1Click();

    ASSERT_EQ(view.ProcessMessagesCalls, 1);
    ASSERT_EQ(view.Rows.size(), 12u);
    for (size_t i = 0; i < view.Rows.size(); ++i) {
        const auto& row = view.Rows[i];
        const std::string name = "0" + std::to_string(11 + i) + ".mp3";
        EXPECT_EQ(row.Cells[1], name);
        if (name == "020.mp3") {
            EXPECT_EQ(row.Kind, RowKind::Failure);
            EXPECT_EQ(row.Cells[3], "Cannot open file \"" + root / name + "\". No such file or directory");
        } else {
            EXPECT_EQ(row.Kind, RowKind::Built) << name;
        }
    }
    EXPECT_EQ(view.StatusTexts.back(), "Done Processing: 12 files, 11 to rename, 0 with notes, 1 failed");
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
// still there, each once, under its old name or a new one.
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
    }
}

} // namespace
} // namespace sonvira
