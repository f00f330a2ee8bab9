#include "foundation/gmm_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/block_cache.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

class GMMFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        MFileSystemInit(0x100000);
        path = dir.Write("data.bin", "0123456789abcdef");
    }
    void TearDown() override { MFileSystemExit(); }

    ScratchDir dir;
    std::string path;
};

TEST_F(GMMFileTest, SeeksAndReadsThroughTheCache) {
    std::unique_ptr<CGFile> file(new CGMMFile(WideText(path.c_str()), GFILE_BINARY));
    ASSERT_EQ(1, file->IsAvailable());
    EXPECT_TRUE(file->IsMemoryFile());

    struct Step {
        long long offset;
        unsigned int origin;
        long long position;
    };
    const Step steps[] = {{3, GFILE_SEEK_BEGIN, 3},
                          {10, GFILE_SEEK_CURRENT, 13},
                          {-4, GFILE_SEEK_END, 12},
                          {-2, GFILE_SEEK_CURRENT, 10},
                          {0, 7, 16},
                          {0, GFILE_SEEK_BEGIN, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(0, file->Seek(s.offset, s.origin));
        EXPECT_EQ(s.position, file->GetPosition()) << s.offset << " from " << s.origin;
    }

    char buf[16] = {};
    EXPECT_EQ(0, file->Seek(-6, GFILE_SEEK_END));
    EXPECT_EQ(6u, file->Read(buf, 10)) << "a read at the end returns what there is";
    EXPECT_EQ("abcdef", std::string(buf, 6));
    EXPECT_EQ(0u, file->Read(nullptr, 4));
    file->Write("zz", 2);
    file->Close();
    EXPECT_EQ(0, file->IsAvailable());
    EXPECT_EQ("0123456789abcdef", ScratchDir::Read(path));
}

TEST_F(GMMFileTest, FlagsAreIgnoredAndTheCachedFileIsReachable) {
    CGMMFile file;
    EXPECT_EQ(0, file.IsAvailable());
    ASSERT_EQ(1, file.Open(WideText(path.c_str()), GFILE_WRITE | GFILE_CREATE));
    EXPECT_EQ("0123456789abcdef", ScratchDir::Read(path)) << "never opened for writing";
    char buf[4] = {};
    EXPECT_EQ(4u, file.GetMMFile().ReadFrom(8, buf, 4));
    EXPECT_EQ("89ab", std::string(buf, 4));
    EXPECT_EQ(12, file.GetPosition()) << "the object and its cached file share one position";
    EXPECT_EQ(0, file.Open(WideText(dir.File("missing").c_str()), GFILE_READ));
    CGMMFile missing(WideText(dir.File("missing").c_str()), GFILE_READ);
    EXPECT_EQ(0, missing.IsAvailable());
}

TEST_F(GMMFileTest, AttachSwapsStreamsWithoutClosingThem) {
    std::string other = dir.Write("other.bin", "XYZ");
    CGMMFile file(WideText(path.c_str()), GFILE_READ);
    FILE* adopted = std::fopen(other.c_str(), "rb");
    ASSERT_NE(nullptr, adopted);
    FILE* previous = file.Attach(adopted);
    ASSERT_NE(nullptr, previous) << "the stream opened from the path";
    char c = 0;
    EXPECT_EQ(1u, std::fread(&c, 1, 1, previous)) << "given back open";
    std::fclose(previous);

    char buf[4] = {};
    EXPECT_EQ(3u, file.Read(buf, 3));
    EXPECT_EQ("XYZ", std::string(buf, 3));
    EXPECT_EQ(adopted, file.Detach());
    EXPECT_EQ(0, file.IsAvailable());
    std::fclose(adopted);
}

}  // namespace
