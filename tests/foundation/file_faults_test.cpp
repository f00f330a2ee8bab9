// The faults a test can set in the file layer: a disk that fills up at a chosen byte, and a kill
// at a chosen file step.
#include "foundation/file_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/gfile.h"
#include "foundation/whole_file_writer.h"
#include "tests/fixtures/file_faults.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::ScratchDir;

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

TEST(FileFaults, AFullDiskCutsAGrowingWriteAtTheChosenByteAndAWholeFileReplaceKeepsTheOldFile) {
    ScratchDir dir;
    const std::string path = dir.File("f");
    {
        CGFile file(fixtures::WideText(path.c_str()), GFILE_WRITE | GFILE_CREATE | GFILE_BINARY);
        // Four more bytes of growth are granted. The fault is declared after the file and so ends
        // before the file closes; both are gone when the content is read.
        fixtures::DiskFullAfter full(4);
        EXPECT_EQ(file.Write("0123", 4), 4u);
        EXPECT_EQ(file.Write("456789", 6), 0u);
    }
    EXPECT_EQ(ScratchDir::Read(path), "0123");  // the cut bytes stay, as on a real disk
    {
        CGFile file(fixtures::WideText(path.c_str()), GFILE_READWRITE | GFILE_BINARY);
        fixtures::DiskFullAfter full(0);
        EXPECT_EQ(file.Write("ab", 2), 2u);  // inside the file: no room needed
        // The position is 2 in a file of 4 bytes: 'c' and 'd' overwrite in place, but 'e' would
        // need a fifth byte. The write reports 0 although two of its bytes have landed.
        EXPECT_EQ(file.Write("cde", 3), 0u);
    }
    EXPECT_EQ(ScratchDir::Read(path), "abcd");

    ASSERT_TRUE(ReplaceWholeFile(path, Bytes("old")));
    {
        fixtures::DiskFullAfter full(2);
        // Three bytes do not fit in the two allowed, so the replacement fails while the old file
        // is still in place, and its temporary file is removed.
        EXPECT_FALSE(ReplaceWholeFile(path, Bytes("new")));
    }
    EXPECT_EQ(ScratchDir::Read(path), "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_TRUE(ReplaceWholeFile(path, Bytes("new")));  // the disk has room again
}

TEST(FileFaults, AKillAtAStepLeavesWhatTheStepsBeforeItMade) {
    ScratchDir dir;
    const std::string path = dir.File("f");
    const auto work = [&] {
        ReplaceWholeFile(path, Bytes("first"));
        ReplaceWholeFile(path, Bytes("second"));
    };
    EXPECT_EQ(fixtures::FileStepsOf(work), 4);  // each: a write and a rename
    struct Case {
        long long step;
        bool killed;
        const char* left;
    };
    // Steps count from 0 as write, rename, write, rename, and the kill comes before the chosen
    // step is done. Killed at 1, the first content is written but not yet renamed, so the path
    // reads as empty; at 3 the second content is in the same state and "first" remains. Step 4 is
    // never reached, so the work finishes.
    const Case cases[] = {{0, true, ""}, {1, true, ""}, {2, true, "first"}, {3, true, "first"}, {4, false, "second"}};
    for (const Case& c : cases) {
        // Each run has to start without the file, or content from an earlier run could show where
        // "" is expected.
        std::filesystem::remove(path);
        EXPECT_EQ(fixtures::KilledAtFileStep(work, c.step), c.killed) << c.step;
        EXPECT_EQ(ScratchDir::Read(path), c.left) << c.step;
    }
}

TEST(FileFaults, AnExchangeSwapsTwoFoldersInOneStep) {
    ScratchDir dir;
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    dir.Write("a/in-a", "");
    // A single counted step means that no kill can fall between two halves of the swap.
    EXPECT_EQ(fixtures::FileStepsOf([&] { EXPECT_EQ(MFileExchange(a.c_str(), b.c_str()), 0); }), 1);
    EXPECT_TRUE(std::filesystem::exists(b + "/in-a"));
    EXPECT_TRUE(std::filesystem::is_empty(a));
    EXPECT_EQ(MFileExchange(a.c_str(), dir.File("absent").c_str()), -1);
}

}  // namespace
