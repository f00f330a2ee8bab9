#include "mapengine/database/file_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

class FileManagerTest : public ::testing::Test {
protected:
    WideText PathOf(const std::string& name) const { return WideText(dir.File(name).c_str()); }

    fixtures::ScratchDir dir;
    CFileManager file;
};

TEST_F(FileManagerTest, AFileOpenedToWriteIsPaddedAndTakesWritesAtItsOffsets) {
    ASSERT_EQ(1, file.Open(PathOf("pad.bin"), CFileManager::kModeWrite, 100000));
    EXPECT_EQ(100000u, file.FileSize());
    EXPECT_EQ(1, file.WriteTo(10, "abc", 3));
    EXPECT_EQ(1, file.WriteTo(99998, "yz", 2));
    EXPECT_EQ(0, file.WriteTo(99999, "yz", 2));  // would run past the end
    char back[3] = {};
    EXPECT_EQ(1, file.ReadFrom(10, back, 3));
    EXPECT_EQ("abc", std::string(back, 3));
    file.Close();

    std::string expected(100000, '\0');
    expected.replace(10, 3, "abc");
    expected.replace(99998, 2, "yz");
    EXPECT_EQ(expected, fixtures::ScratchDir::Read(dir.File("pad.bin")));
}

TEST_F(FileManagerTest, CopiesOnlyInsideTheFile) {
    const std::string bytes = "0123456789";
    dir.Write("data.bin", bytes);
    ASSERT_EQ(1, file.Open(PathOf("data.bin"), CFileManager::kModeRead, 0));
    ASSERT_EQ(10u, file.FileSize());
    struct Case {
        uint32_t offset;
        uint32_t n;
        int result;
    } cases[] = {
        {0, 10, 1}, {9, 1, 1},  {10, 0, 1},  // the empty range at the end
        {9, 2, 0},  {11, 0, 0}, {0, 11, 0}, {0xFFFFFFFF, 2, 0}, {2, 0xFFFFFFFF, 0},  // sums that wrap round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.n));
        std::vector<char> buffer(16, '#');
        ASSERT_EQ(c.result, file.ReadFrom(c.offset, buffer.data(), c.n));
        const std::string copied = c.result ? bytes.substr(c.offset, c.n) : "";
        EXPECT_EQ(copied + std::string(16 - copied.size(), '#'), std::string(buffer.begin(), buffer.end()));
    }
    // A file opened to read takes no writes.
    EXPECT_EQ(0, file.WriteTo(0, "x", 1));
    file.Close();
    EXPECT_EQ(bytes, fixtures::ScratchDir::Read(dir.File("data.bin")));
    char byte = 0;
    EXPECT_EQ(0, file.ReadFrom(0, &byte, 1));  // nothing open
}

TEST_F(FileManagerTest, RefusesPathsItCannotHoldOrOpen) {
    // The longest path it holds, in a name the file system accepts.
    const std::string base = dir.File("");
    ASSERT_LT(base.size(), CFileManager::kPathUnits - 2);
    const std::string longest = std::string(CFileManager::kPathUnits - 1 - base.size(), 'n');
    dir.Write(longest, "x");
    EXPECT_EQ(1, file.Open(PathOf(longest), CFileManager::kModeRead, 0));
    dir.Write(longest + "n", "x");

    std::vector<unsigned short> loneSurrogate(base.begin(), base.end());
    loneSurrogate.push_back(0xD800);
    struct Case {
        const char* name;
        WideText path;
        int mode;
    } cases[] = {
        {"one unit too long", PathOf(longest + "n"), CFileManager::kModeRead},
        {"missing", PathOf("missing.bin"), CFileManager::kModeRead},
        {"missing folder", PathOf("no/such.bin"), CFileManager::kModeWrite},
        {"lone surrogate", WideText(loneSurrogate), CFileManager::kModeWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(0, file.Open(c.path, c.mode, 16));
        EXPECT_EQ(0u, file.FileSize());
        char byte = 0;
        EXPECT_EQ(0, file.ReadFrom(0, &byte, 0));
    }
    EXPECT_EQ(0, file.Open(nullptr, CFileManager::kModeRead, 0));
    EXPECT_FALSE(std::filesystem::exists(dir.File("no")));
}

TEST_F(FileManagerTest, DirectOpenLeavesTheFileUnpadded) {
    ASSERT_EQ(1, file.DirectOpen(PathOf("direct.bin"), CFileManager::kModeWrite));
    EXPECT_EQ(0u, file.FileSize());
    EXPECT_EQ(0, file.WriteTo(0, "x", 1));
    EXPECT_EQ(1, file.WriteTo(0, "x", 0));
    file.Close();
    EXPECT_EQ("", fixtures::ScratchDir::Read(dir.File("direct.bin")));

    dir.Write("direct.bin", "hello");
    ASSERT_EQ(1, file.DirectOpen(PathOf("direct.bin"), CFileManager::kModeRead));
    char back[5] = {};
    EXPECT_EQ(1, file.ReadFrom(0, back, 5));
    EXPECT_EQ("hello", std::string(back, 5));
}

TEST_F(FileManagerTest, OpeningAgainClosesTheFileHeldBefore) {
    dir.Write("a.bin", "aaaa");
    dir.Write("b.bin", "bb");
    ASSERT_EQ(1, file.Open(PathOf("a.bin"), CFileManager::kModeRead, 0));
    ASSERT_EQ(1, file.Open(PathOf("b.bin"), CFileManager::kModeRead, 0));
    EXPECT_EQ(2u, file.FileSize());
    char back[2] = {};
    EXPECT_EQ(1, file.ReadFrom(0, back, 2));
    EXPECT_EQ("bb", std::string(back, 2));
    // A failed open leaves nothing open.
    EXPECT_EQ(0, file.Open(PathOf("missing.bin"), CFileManager::kModeRead, 0));
    EXPECT_EQ(0, file.ReadFrom(0, back, 1));
}

TEST_F(FileManagerTest, CloseAndDeleteRemovesTheFile) {
    ASSERT_EQ(1, file.Open(PathOf("gone.bin"), CFileManager::kModeWrite, 8));
    EXPECT_EQ(1, file.CloseAndDelete());
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone.bin")));
    EXPECT_EQ(0u, file.FileSize());
    EXPECT_EQ(0, file.CloseAndDelete());  // nothing left to remove
}

}  // namespace
