#include "foundation/gfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/text_convert.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

TEST(GFileMode, FlagsChooseTheStdioMode) {
    struct Case {
        unsigned int flags;
        const char* mode;  // null: nothing opens
    };
    const Case cases[] = {
        {0x0000, "r"},     {0x3000, "r"},     {0x8000, "rb"}, {0x4000, "rt"},  {0xC000, "rb"},
        {0x0001, nullptr}, {0x1001, "w+"},    {0x3001, "w+"}, {0x2001, "a"},   {0x6001, "at"},
        {0x9001, "w+b"},   {0x0002, "r+"},    {0x1002, "w+"}, {0x4002, "r+t"}, {0x2002, "r+"},
        {0x8003, nullptr}, {0x000F, nullptr},
    };
    for (const Case& c : cases) {
        char mode[4] = "zzz";
        EXPECT_EQ(c.mode != nullptr, MGFileModeFromFlags(c.flags, mode)) << std::hex << c.flags;
        EXPECT_STREQ(c.mode ? c.mode : "", mode) << std::hex << c.flags;
    }
}

class GFileTest : public ::testing::Test {
protected:
    ScratchDir dir;
};

TEST_F(GFileTest, OpensReadsWritesAndAppends) {
    std::string path = dir.Write("f.bin", "0123456789");
    WideText widePath(path.c_str());

    CGFile writeOnly(widePath, GFILE_WRITE);
    EXPECT_EQ(0, writeOnly.IsAvailable());
    EXPECT_EQ("0123456789", ScratchDir::Read(path));

    {
        CGFile append(widePath, GFILE_WRITE | GFILE_APPEND | GFILE_BINARY);
        ASSERT_EQ(1, append.IsAvailable());
        EXPECT_EQ(2u, append.Write("ab", 2));
    }
    EXPECT_EQ("0123456789ab", ScratchDir::Read(path));

    CGFile reader;
    ASSERT_EQ(1, reader.Open(widePath, GFILE_BINARY));
    char buf[16] = {};
    EXPECT_EQ(0, reader.Seek(-4, GFILE_SEEK_END));
    EXPECT_EQ(8, reader.GetPosition());
    EXPECT_EQ(4u, reader.Read(buf, 4));
    EXPECT_EQ("89ab", std::string(buf, 4));
    EXPECT_EQ(0, reader.Seek(-6, GFILE_SEEK_CURRENT));
    EXPECT_EQ(0u, reader.Read(buf, 10)) << "a short read is a failed read";
    EXPECT_EQ(0, reader.Seek(2, GFILE_SEEK_BEGIN));
    EXPECT_EQ(0u, reader.Read(buf, 0));
    EXPECT_EQ(0u, reader.Read(nullptr, 4));
    EXPECT_EQ(2, reader.GetPosition());
    EXPECT_EQ(0, reader.Open(widePath, GFILE_BINARY)) << "a held stream is not replaced";
    EXPECT_EQ(1, reader.IsAvailable());
    EXPECT_EQ(0u, reader.Write("cd", 2)) << "a stream opened for reading takes no bytes";

    {
        CGFile truncate(widePath, GFILE_READWRITE | GFILE_CREATE | GFILE_BINARY);
        ASSERT_EQ(1, truncate.IsAvailable());
        truncate.Write("xyz", 3);
        EXPECT_EQ(0, truncate.Seek(0, GFILE_SEEK_BEGIN));
        EXPECT_EQ(3u, truncate.Read(buf, 3));
    }
    EXPECT_EQ("xyz", ScratchDir::Read(path));
}

TEST_F(GFileTest, WithoutAStreamEverythingIsZero) {
    CGFile file;
    EXPECT_EQ(0, file.IsAvailable());
    EXPECT_EQ(0, file.GetPosition());
    EXPECT_EQ(0, file.Seek(5, GFILE_SEEK_BEGIN));
    char buf[4];
    EXPECT_EQ(0u, file.Read(buf, 4));
    EXPECT_EQ(0u, file.Write("a", 1));
    file.Close();
    EXPECT_FALSE(file.IsMemoryFile());
    EXPECT_EQ(0, file.Open(WideText(dir.File("missing").c_str()), GFILE_READ));
    EXPECT_EQ(0, file.Open(nullptr, GFILE_READ));
    CGFile fromNull(nullptr, GFILE_READ);
    EXPECT_EQ(0, fromNull.IsAvailable());
}

TEST_F(GFileTest, AttachAndDetachLeaveStreamsOpen) {
    FILE* first = std::fopen(dir.File("a").c_str(), "w+b");
    FILE* second = std::fopen(dir.File("b").c_str(), "w+b");
    ASSERT_TRUE(first && second);
    {
        CGFile file;
        EXPECT_EQ(nullptr, file.Attach(first));
        EXPECT_EQ(1, file.IsAvailable());
        EXPECT_EQ(first, file.Attach(second));
        EXPECT_EQ(second, file.Detach());
        EXPECT_EQ(0, file.IsAvailable());
    }
    EXPECT_EQ(1u, std::fwrite("x", 1, 1, first)) << "the stream given back is still open";
    EXPECT_EQ(1u, std::fwrite("y", 1, 1, second));
    std::fclose(first);
    std::fclose(second);
}

TEST_F(GFileTest, LongPathsOpenTheirOwnFileOrNothing) {
    // A name of 60 CJK characters is 180 bytes in UTF-8: far beyond a text conversion buffer.
    std::vector<unsigned short> name(60, 0x4E2D);
    std::string narrowName;
    for (int i = 0; i < 60; ++i) {
        narrowName += "\xe4\xb8\xad";
    }
    std::string prefix = dir.File("");
    std::vector<unsigned short> widePath(prefix.begin(), prefix.end());
    widePath.insert(widePath.end(), name.begin(), name.end());
    {
        CGFile file(WideText(widePath), GFILE_WRITE | GFILE_CREATE);
        ASSERT_EQ(1, file.IsAvailable());
        file.Write("long", 4);
    }
    EXPECT_EQ("long", ScratchDir::Read(dir.File(narrowName)));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File(""))) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(1, entries) << "nothing was created under a cut name";

    std::string tooLong = dir.File(std::string(kNarrowPathCapacity, 'x'));
    CGFile file(WideText(tooLong.c_str()), GFILE_WRITE | GFILE_CREATE);
    EXPECT_EQ(0, file.IsAvailable());
}

}  // namespace
