#include "foundation/mm_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 13 + (i >> 12));
    }
    return bytes;
}

class MMFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, MFileSystemInit(0xA00000)); }
    void TearDown() override { MFileSystemExit(); }

    std::string Read(CMMFile& file, unsigned int pos, unsigned int n) {
        std::string out(n, '\0');
        out.resize(file.ReadFrom(pos, &out[0], n));
        return out;
    }

    ScratchDir dir;
};

TEST_F(MMFileTest, ReadsAnywhereThroughTheCache) {
    const std::string content = Pattern(10000);
    WideText path(dir.Write("map.bin", content).c_str());
    CMMFile file;
    ASSERT_EQ(1, file.Open(path, 0, 0));
    EXPECT_EQ(1, file.IsAvailable());
    EXPECT_EQ(10000u, file.GetFileSize());
    EXPECT_EQ(fixtures::Narrow(path), fixtures::Narrow(file.GetFileName()));
    struct Case {
        unsigned int pos, n;
    };
    for (const Case& c : {Case{0, 10000}, Case{4090, 10}, Case{9997, 10}, Case{8191, 2}, Case{10000, 1}}) {
        EXPECT_EQ(content.substr(c.pos, c.n), Read(file, c.pos, c.n)) << c.pos;
    }
    file.SetCurrentPos(4094);
    char two[2];
    EXPECT_EQ(2u, file.Read(two, 2));
    EXPECT_EQ(content.substr(4094, 2), std::string(two, 2));
    EXPECT_EQ(4096u, file.GetCurrentPos());
}

TEST_F(MMFileTest, OpenRefusals) {
    const std::string content = Pattern(100);
    WideText path(dir.Write("a.bin", content).c_str());
    CMMFile file;
    EXPECT_EQ(0, file.Open(static_cast<const unsigned short*>(nullptr)));
    EXPECT_EQ(0, file.Open(WideText(dir.File("missing.bin").c_str())));
    EXPECT_EQ(0, file.Open(static_cast<FILE*>(nullptr)));

    // The name holds 255 units: a longer path is refused rather than cut.
    const std::size_t prefix = dir.File("").size();
    const std::string fits = dir.Write(std::string(255 - prefix, 'f'), content);
    const std::string tooLong = dir.Write(std::string(256 - prefix, 'g'), content);
    EXPECT_EQ(0, file.Open(WideText(tooLong.c_str())));
    ASSERT_EQ(1, file.Open(WideText(fits.c_str())));
    EXPECT_EQ(fits, fixtures::Narrow(file.GetFileName()));

    // An open object keeps its file.
    EXPECT_EQ(0, file.Open(path));
    EXPECT_EQ(fits, fixtures::Narrow(file.GetFileName()));
    EXPECT_EQ(content, Read(file, 0, 100));
}

TEST_F(MMFileTest, EmptyFileHasNoBlocks) {
    CMMFile file;
    ASSERT_EQ(1, file.Open(WideText(dir.Write("empty.bin", "").c_str())));
    EXPECT_EQ(0u, file.GetFileSize());
    EXPECT_EQ("", Read(file, 0, 10));
    file.SetCurrentPos(5);
    EXPECT_EQ("", Read(file, 0, 0));
    EXPECT_EQ(5u, file.GetCurrentPos());
}

TEST_F(MMFileTest, AdoptedStreamAndDetach) {
    const std::string content = Pattern(5000);
    FILE* stream = std::fopen(dir.Write("s.bin", content).c_str(), "rb");
    ASSERT_NE(nullptr, stream);
    CMMFile file;
    ASSERT_EQ(1, file.Open(stream));
    EXPECT_EQ(0, file.GetFileName()[0]);
    EXPECT_EQ(5000u, file.GetFileSize());
    EXPECT_EQ(content.substr(4000, 200), Read(file, 4000, 200));
    FILE* detached = file.Detach();
    EXPECT_EQ(stream, detached);
    EXPECT_EQ(0, file.IsAvailable());
    EXPECT_EQ(0u, file.GetFileSize());
    EXPECT_EQ("", Read(file, 0, 10));
    // The stream is still open and usable.
    char first;
    ASSERT_EQ(0, std::fseek(detached, 0, SEEK_SET));
    EXPECT_EQ(1u, std::fread(&first, 1, 1, detached));
    EXPECT_EQ(content[0], first);
    std::fclose(detached);
}

TEST_F(MMFileTest, CloseForgetsTheCachedBlocks) {
    const std::string path = dir.Write("f.bin", Pattern(6000));
    CMMFile file;
    ASSERT_EQ(1, file.Open(WideText(path.c_str())));
    EXPECT_EQ(Pattern(6000).substr(0, 10), Read(file, 0, 10));
    file.Close();
    EXPECT_EQ(0, file.IsAvailable());
    const std::string changed(6000, 'x');
    dir.Write("f.bin", changed);
    ASSERT_EQ(1, file.Open(WideText(path.c_str())));
    EXPECT_EQ(changed, Read(file, 0, 6000));
}

// A block that cannot be read whole (here: the file shrank under the reader) is not kept in the
// cache with wrong bytes; the read stops short before it.
TEST_F(MMFileTest, ShortBlockReadIsNotCached) {
    const std::string content = Pattern(8192);
    const std::string path = dir.Write("shrinks.bin", content);
    CMMFile file;
    ASSERT_EQ(1, file.Open(WideText(path.c_str())));
    std::filesystem::resize_file(path, 5000);
    EXPECT_EQ(content.substr(0, 4096), Read(file, 0, 8192));
    EXPECT_EQ("", Read(file, 4096, 100));
    dir.Write("shrinks.bin", content);
    EXPECT_EQ(content.substr(4096), Read(file, 4096, 4096));
}

}  // namespace
