/*
 * Builds LZMA-chunked images, writes them to a scratch directory and checks that CMZFile opens the
 * good ones, refuses bad headers and reads back the bytes they were made from. The fixture starts
 * the file system before each test body and shuts it down after it, so a CMZFile declared inside a
 * body is gone before the shutdown. Tests of damage take a good image, change or cut its bytes and
 * open the result under the same name. Contents come from seeded generators, which makes failures
 * repeatable.
 */
#include "foundation/mz_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "foundation/block_cache.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::LzmaChunkedLayout;
using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

constexpr unsigned int kChunk = 4096;
// Serves as both the name on disk and the name built into the images; the two must agree apart
// from case, or Open returns 0.
const std::string kName = "pinyin.dat";

// Text-like bytes that compress, with some noise so chunks differ.
std::string Content(std::size_t size, unsigned int seed = 1) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The letter moves on one step every 7 bytes and the noise adds 0 to 2: at i = 14 the base
        // is 2, giving 'c', 'd' or 'e'.
        bytes[i] = static_cast<char>('a' + (i / 7 + random() % 3) % 26);
    }
    return bytes;
}

// Bytes over the full range, which LZMA cannot shrink, so that a chunk's stream stays about as
// long as the chunk itself.
std::string Noise(std::size_t size) {
    std::mt19937 random(9);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

void PutU32(std::string& file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first whatever the host's order: 0x1234 is stored as 34 12 00 00. The string
        // must already reach at + 4.
        file[at + i] = static_cast<char>(value >> (8 * i));
    }
}

std::uint32_t GetU32(const std::string& file, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Without the unsigned cast a byte such as 0xFF would be sign-extended where char is
        // signed and overwrite the higher bytes already gathered.
        value = value << 8 | static_cast<unsigned char>(file[at + i]);
    }
    return value;
}

// Cuts the file to size bytes and makes its size word agree, so that only the cut is wrong.
void Truncate(std::string& file, std::size_t size) {
    file.resize(size);
    if (size >= 4) {
        PutU32(file, 0, static_cast<std::uint32_t>(size));
    }
}

class MZFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, MFileSystemInit(0xA00000)); }
    void TearDown() override { MFileSystemExit(); }

    WideText Path() const { return WideText(dir.File(kName).c_str()); }
    int OpenImage(CMZFile& file, const std::string& image) {
        dir.Write(kName, image);
        return file.Open(Path());
    }
    static std::string Read(CMZFile& file, unsigned int pos, unsigned int n) {
        std::string out(n, '\0');
        // ReadFrom fills the buffer while it still has n bytes, then the string shrinks to the
        // count returned, so comparing it checks length and bytes together.
        out.resize(file.ReadFrom(pos, &out[0], n));
        return out;
    }

    ScratchDir dir;
};

TEST_F(MZFileTest, DecodesEveryChunkIncludingAFullLastOne) {
    for (std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{8192},
                             std::size_t{3 * kChunk + 1}, std::size_t{10000}}) {
        const std::string content = Content(size);
        ASSERT_TRUE(fixtures::WriteLzmaChunkedFile(dir.File(kName), content));
        CMZFile file;
        ASSERT_EQ(1, file.Open(Path())) << size;
        EXPECT_EQ(1, file.IsAvailable());
        EXPECT_EQ(size, file.GetFileSize());
        EXPECT_EQ(dir.File(kName), fixtures::Narrow(file.GetFileName()));
        EXPECT_EQ(content, Read(file, 0, static_cast<unsigned int>(size) + 10)) << size;
        EXPECT_EQ(content.substr(size - 1), Read(file, static_cast<unsigned int>(size) - 1, 5)) << size;
        EXPECT_EQ("", Read(file, static_cast<unsigned int>(size), 1)) << size;
        if (size > kChunk) {
            // Twelve bytes from 4090 take six from the first chunk and six from the second.
            EXPECT_EQ(content.substr(kChunk - 6, 12), Read(file, kChunk - 6, 12)) << size;
        }
    }
}

TEST_F(MZFileTest, ReadsMoveTheLogicalPosition) {
    const std::string content = Content(9000);
    ASSERT_TRUE(fixtures::WriteLzmaChunkedFile(dir.File(kName), content));
    CMZFile file;
    ASSERT_EQ(1, file.Open(Path()));
    file.SetCurrentPos(4000);
    char buf[200];
    EXPECT_EQ(200u, file.Read(buf, sizeof buf));
    EXPECT_EQ(content.substr(4000, 200), std::string(buf, 200));
    EXPECT_EQ(4200u, file.GetCurrentPos());
    // Even a read of nothing moves the position to where it was asked to start.
    EXPECT_EQ(0u, file.ReadFrom(100, buf, 0));
    EXPECT_EQ(100u, file.GetCurrentPos());
}

TEST_F(MZFileTest, EmptyFileWithNoChunksOpens) {
    CMZFile file;
    ASSERT_EQ(1, OpenImage(file, fixtures::BuildLzmaChunked("", kName)));
    EXPECT_EQ(0u, file.GetFileSize());
    EXPECT_EQ("", Read(file, 0, 10));
}

TEST_F(MZFileTest, HeaderChecks) {
    // 12,388 bytes make four chunks, so a count of 5, or a logical size of 20,480 that needs five,
    // contradicts the other field.
    const std::string content = Content(3 * kChunk + 100);
    const LzmaChunkedLayout at(static_cast<unsigned int>(kName.size()));
    struct Case {
        const char* what;
        std::function<std::string()> image;
        int opens;
    };
    auto patched = [&](std::function<void(std::string&)> patch) {
        // The patch is copied into the returned lambda, as the parameter ends with this call;
        // content outlives the cases and can be held by reference.
        return [&content, patch] {
            std::string image = fixtures::BuildLzmaChunked(content, kName);
            patch(image);
            return image;
        };
    };
    const Case cases[] = {
        {"name in other case", [&] { return fixtures::BuildLzmaChunked(content, "PinYin.DAT"); }, 1},
        {"other name", [&] { return fixtures::BuildLzmaChunked(content, "pinyin.da"); }, 0},
        {"size word", patched([](std::string& f) { PutU32(f, 0, GetU32(f, 0) + 1); }), 0},
        {"first marker", patched([&](std::string& f) { f[at.Markers()] ^= 1; }), 0},
        {"second marker", patched([&](std::string& f) { f[at.Markers() + 7] ^= 1; }), 0},
        {"lc/lp/pb byte", patched([&](std::string& f) { f[at.Properties()] = static_cast<char>(225); }), 0},
        {"chunk count", patched([&](std::string& f) { PutU32(f, at.ChunkCount(), 5); }), 0},
        {"logical size", patched([&](std::string& f) { PutU32(f, at.LogicalSize(), 5 * kChunk); }), 0},
        {"huge table", patched([&](std::string& f) {
             // 0xFFFFF000 / 4096 is 0xFFFFF, so size and count agree with each other and only the
             // table they call for cannot fit in the file.
             PutU32(f, at.LogicalSize(), 0xFFFFF000);
             PutU32(f, at.ChunkCount(), 0xFFFFF);
         }),
         0},
        {"chunk offset past the end",
         patched([&](std::string& f) { PutU32(f, at.ChunkTable() + 8, 0xFFFFFF00); }), 0},
        {"cut in the table", patched([&](std::string& f) { Truncate(f, at.ChunkTable() + 6); }), 0},
        {"cut in the name", patched([&](std::string& f) { Truncate(f, 9); }), 0},
        {"size word only", patched([&](std::string& f) { Truncate(f, 4); }), 0},
        {"empty file", [] { return std::string(); }, 0},
    };
    for (const Case& c : cases) {
        CMZFile file;
        EXPECT_EQ(c.opens, OpenImage(file, c.image())) << c.what;
        EXPECT_EQ(c.opens, file.IsAvailable()) << c.what;
        if (!c.opens) {
            char byte;
            EXPECT_EQ(0u, file.ReadFrom(0, &byte, 1)) << c.what;
            EXPECT_EQ(0u, file.GetFileSize()) << c.what;
        } else {
            EXPECT_EQ(content, Read(file, 0, static_cast<unsigned int>(content.size()))) << c.what;
        }
    }
}

TEST_F(MZFileTest, OpeningAnOpenObjectFailsAndClosesIt) {
    ASSERT_TRUE(fixtures::WriteLzmaChunkedFile(dir.File(kName), Content(100)));
    CMZFile file;
    ASSERT_EQ(1, file.Open(Path()));
    // The failed call also closes the file that was open, which is why the third Open, on a closed
    // object, succeeds.
    EXPECT_EQ(0, file.Open(Path()));
    EXPECT_EQ(0, file.IsAvailable());
    ASSERT_EQ(1, file.Open(Path()));
}

// A damaged stream ends the read before its chunk; the chunks before it and after it decode.
TEST_F(MZFileTest, DamagedChunksGiveShortReads) {
    const std::string content = Content(3 * kChunk);
    const std::string good = fixtures::BuildLzmaChunked(content, kName);
    const LzmaChunkedLayout at(static_cast<unsigned int>(kName.size()));
    const std::size_t streams = at.Streams(3);
    // Table entries are 4-byte offsets counted from the start of the streams, not of the file, so
    // entry 1 sits at +4 and entry 2 at +8.
    const std::size_t secondStream = streams + GetU32(good, at.ChunkTable() + 4);
    const std::size_t thirdStream = streams + GetU32(good, at.ChunkTable() + 8);

    std::string badStart = good;
    badStart[secondStream] = static_cast<char>(0xFF);  // a stream always begins with a zero byte
    CMZFile file;
    ASSERT_EQ(1, OpenImage(file, badStart));
    EXPECT_EQ(content.substr(0, kChunk), Read(file, 0, 3 * kChunk));
    // The position advances by the bytes delivered, 4096, not by the 12,288 asked for.
    EXPECT_EQ(kChunk, file.GetCurrentPos());
    EXPECT_EQ("", Read(file, kChunk, 10));
    EXPECT_EQ(content.substr(2 * kChunk), Read(file, 2 * kChunk, kChunk));
    file.Close();

    std::string cut = good;
    // Half of the third stream is kept, so its offset still lies inside the file: Open succeeds
    // and the fault shows only on reading.
    Truncate(cut, thirdStream + (good.size() - thirdStream) / 2);
    ASSERT_EQ(1, OpenImage(file, cut));
    EXPECT_EQ(content.substr(0, 2 * kChunk), Read(file, 0, 3 * kChunk));
    EXPECT_EQ("", Read(file, 2 * kChunk + 5, 10));
}

// Flipped bytes anywhere must never make a read crash or overrun; it opens or not, and reads at
// most what was asked.
TEST_F(MZFileTest, RandomDamageIsHandledSafely) {
    const std::string content = Content(2 * kChunk + 300, 5);
    const std::string good = fixtures::BuildLzmaChunked(content, kName);
    std::mt19937 random(21);
    for (int round = 0; round < 150; ++round) {
        std::string image = good;
        for (int flips = 0; flips < 3; ++flips) {
            // The size word in the first 4 bytes is spared, since a wrong one would end the round
            // at Open. XOR with 1 to 255 changes the byte it hits.
            image[4 + random() % (image.size() - 4)] ^= static_cast<char>(1 + random() % 255);
        }
        CMZFile file;
        if (OpenImage(file, image)) {
            std::string out(3 * kChunk, '\0');
            EXPECT_LE(file.ReadFrom(0, &out[0], static_cast<unsigned int>(out.size())), file.GetFileSize());
        }
    }
}

// Decoding a chunk reads the compressed bytes through the same cache; the record being filled
// must survive those reads even when the cache is tiny and a chunk spans three blocks.
TEST_F(MZFileTest, DecodesWithTwoCacheRecords) {
    // SetUp has already started a file system with a far larger cache; it is replaced here, and
    // TearDown shuts down the small one.
    MFileSystemExit();
    ASSERT_EQ(1, MFileSystemInit(2 * 4128 + 12));
    const std::string content = Noise(5 * kChunk);
    ASSERT_TRUE(fixtures::WriteLzmaChunkedFile(dir.File(kName), content));
    CMZFile file;
    ASSERT_EQ(1, file.Open(Path()));
    EXPECT_EQ(content, Read(file, 0, 5 * kChunk));
    EXPECT_EQ(content.substr(3 * kChunk + 7, 100), Read(file, 3 * kChunk + 7, 100));
}

}  // namespace
