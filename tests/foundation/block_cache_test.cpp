#include "foundation/block_cache.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/mm_file.h"
#include "foundation/mz_file.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

using fixtures::ScratchDir;
using fixtures::WideText;

namespace {

constexpr unsigned int kTenMiB = 0xA00000;

unsigned char ByteAt(unsigned int pos) {
    return static_cast<unsigned char>(pos * 7 + (pos >> 12));
}

// A file of `size` bytes whose blocks are counted as they are fetched; blocks named in failing
// cannot be produced.
class CountingSource : public CBlockSource {
public:
    explicit CountingSource(unsigned int size) : size(size), buckets(MCacheNewBuckets()) {}
    ~CountingSource() {
        MCacheDropFile(buckets);
        MCacheDeleteBuckets(buckets);
    }

    bool FillBlock(unsigned int index, unsigned char* dst, unsigned int len) override {
        fills.push_back(index);
        lengths.push_back(len);
        if (failing.count(index)) {
            return false;
        }
        for (unsigned int i = 0; i < len; ++i) {
            dst[i] = ByteAt(index * kCacheBlockBytes + i);
        }
        return true;
    }

    unsigned int Read(unsigned int pos, void* buf, unsigned int n) {
        return MCacheRead(buckets, *this, size, pos, buf, n, position);
    }
    // Reads one byte of block `index` and tells whether it had to be fetched.
    bool Missed(unsigned int index) {
        const std::size_t before = fills.size();
        unsigned char byte;
        Read(index * kCacheBlockBytes, &byte, 1);
        return fills.size() != before;
    }

    unsigned int size;
    SCacheBuckets* buckets;
    unsigned int position = 0;
    std::vector<unsigned int> fills;
    std::vector<unsigned int> lengths;
    std::set<unsigned int> failing;
};

class BlockCacheTest : public ::testing::Test {
protected:
    void TearDown() override { MFileSystemExit(); }
};

TEST_F(BlockCacheTest, ReadsAcrossBlockEdgesAndStopAtTheEnd) {
    ASSERT_EQ(1, MFileSystemInit(kTenMiB));
    struct Case {
        unsigned int size, pos, n;
        unsigned int copied;
        unsigned int position;  // after the read
    };
    const Case cases[] = {
        {8192, 4096, 4096, 4096, 8192},  // the second of exactly two blocks
        {8192, 8192, 1, 0, 77},          // past the last block: position untouched
        {10000, 4090, 10, 10, 4100},     // spans two blocks
        {10000, 9997, 10, 3, 10000},     // runs past the end
        {10000, 9999, 1, 1, 10000},
        {10000, 10000, 5, 0, 10000},  // in the last block but at the end
        {10000, 500, 0, 0, 500},      // n = 0 only moves the position
        {10000, 12288, 0, 0, 77},     // ... unless the start lies in no block
        {0, 0, 10, 0, 77},            // an empty file has no blocks
        {20000, 100, 19900, 19900, 20000},
    };
    for (const Case& c : cases) {
        CountingSource file(c.size);
        file.position = 77;
        std::vector<unsigned char> buf(c.n + 1, 0xEE);
        EXPECT_EQ(c.copied, file.Read(c.pos, buf.data(), c.n)) << c.size << " @" << c.pos;
        EXPECT_EQ(c.position, file.position) << c.size << " @" << c.pos;
        for (unsigned int i = 0; i < c.copied; ++i) {
            ASSERT_EQ(ByteAt(c.pos + i), buf[i]) << c.size << " @" << c.pos + i;
        }
        EXPECT_EQ(0xEE, buf[c.copied]);
        // Full blocks are fetched whole, the last one with only the bytes it has.
        for (std::size_t i = 0; i < file.fills.size(); ++i) {
            const bool last = (file.fills[i] + 1) * kCacheBlockBytes >= c.size;
            EXPECT_EQ(last ? c.size - file.fills[i] * kCacheBlockBytes : kCacheBlockBytes, file.lengths[i]);
        }
    }
}

TEST_F(BlockCacheTest, TenMiBHoldsExactly2540BlocksAndEvictsTheLeastRecentlyUsed) {
    ASSERT_EQ(1, MFileSystemInit(kTenMiB));
    CountingSource file(4000 * kCacheBlockBytes);
    for (unsigned int i = 0; i < 2540; ++i) {
        ASSERT_TRUE(file.Missed(i));
    }
    EXPECT_FALSE(file.Missed(0));  // a hit moves block 0 to the front ...
    EXPECT_TRUE(file.Missed(2540));
    EXPECT_FALSE(file.Missed(0));  // ... so block 1 went instead
    EXPECT_TRUE(file.Missed(1));
    EXPECT_TRUE(file.Missed(2));
}

TEST_F(BlockCacheTest, RecordCountFollowsTheBudget) {
    struct Case {
        unsigned int bytes;
        unsigned int records;
    };
    const Case cases[] = {{0, 1}, {4139, 1}, {8267, 1}, {8268, 2}, {3 * 4128 + 12, 3}};
    for (const Case& c : cases) {
        ASSERT_EQ(1, MFileSystemInit(c.bytes));
        CountingSource file(16 * kCacheBlockBytes);
        for (unsigned int i = 0; i <= c.records; ++i) {
            file.Missed(i);
        }
        // Block 0 was the least recently used when the last one came in; block 1 is still held
        // unless there are fewer records.
        if (c.records >= 2) {
            EXPECT_FALSE(file.Missed(1)) << c.bytes;
        }
        EXPECT_TRUE(file.Missed(0)) << c.bytes;
        EXPECT_FALSE(file.Missed(0)) << c.bytes;
        MFileSystemExit();
    }
}

TEST_F(BlockCacheTest, SecondInitKeepsTheCache) {
    ASSERT_EQ(1, MFileSystemInit(3 * 4128 + 12));
    CountingSource file(8 * kCacheBlockBytes);
    file.Missed(0);
    EXPECT_EQ(1, MFileSystemInit(kTenMiB));
    EXPECT_FALSE(file.Missed(0));
}

TEST_F(BlockCacheTest, BlockThatCannotBeFilledIsNotCached) {
    ASSERT_EQ(1, MFileSystemInit(kTenMiB));
    CountingSource file(4 * kCacheBlockBytes);
    file.failing = {2};
    std::vector<unsigned char> buf(4 * kCacheBlockBytes);
    EXPECT_EQ(2 * kCacheBlockBytes - 100, file.Read(100, buf.data(), 3 * kCacheBlockBytes));
    EXPECT_EQ(2 * kCacheBlockBytes, file.position);
    file.failing.clear();
    EXPECT_TRUE(file.Missed(2));
    EXPECT_FALSE(file.Missed(1));
}

TEST_F(BlockCacheTest, FilesForgetTheirBlocksAndOutliveTheCache) {
    ASSERT_EQ(1, MFileSystemInit(kTenMiB));
    CountingSource first(4 * kCacheBlockBytes);
    CountingSource second(4 * kCacheBlockBytes);
    first.Missed(0);
    second.Missed(0);
    MCacheDropFile(first.buckets);
    EXPECT_TRUE(first.Missed(0));
    EXPECT_FALSE(second.Missed(0));

    MFileSystemExit();
    unsigned char byte = 0;
    EXPECT_EQ(0u, second.Read(0, &byte, 1));
    MCacheDropFile(second.buckets);  // must not reach the freed records
    ASSERT_EQ(1, MFileSystemInit(kTenMiB));
    EXPECT_TRUE(second.Missed(0));
}

// The routing thread reads a map file while the frame thread reads an LZMA-chunked table, both
// through a cache far too small for either, so records change hands all the time.
TEST_F(BlockCacheTest, TwoThreadsReadThroughOneSmallCache) {
    ASSERT_EQ(1, MFileSystemInit(8 * 4128 + 12));
    ScratchDir dir;
    std::string plain(40 * kCacheBlockBytes + 123, '\0');
    std::string packed(30 * kCacheBlockBytes + 45, '\0');
    std::mt19937 random(3);
    for (char& c : plain) {
        c = static_cast<char>(random());
    }
    for (std::size_t i = 0; i < packed.size(); ++i) {
        packed[i] = static_cast<char>(i % 251 ^ (random() % 4));
    }
    WideText plainPath(dir.Write("map.bin", plain).c_str());
    ASSERT_TRUE(fixtures::WriteLzmaChunkedFile(dir.File("table.mz"), packed));
    WideText packedPath(dir.File("table.mz").c_str());

    CMMFile mapFile;
    CMZFile tableFile;
    ASSERT_EQ(1, mapFile.Open(plainPath));
    ASSERT_EQ(1, tableFile.Open(packedPath));
    auto reader = [](auto& file, const std::string& expected, unsigned int seed) {
        std::mt19937 random(seed);
        std::vector<char> buf(9000);
        for (int i = 0; i < 1500; ++i) {
            const unsigned int pos = random() % expected.size();
            const unsigned int n = random() % buf.size();
            const unsigned int got = file.ReadFrom(pos, buf.data(), n);
            ASSERT_EQ(std::min<std::size_t>(n, expected.size() - pos), got);
            ASSERT_EQ(0, expected.compare(pos, got, buf.data(), got)) << pos;
        }
    };
    std::thread routing([&] { reader(mapFile, plain, 11); });
    std::thread frame([&] { reader(tableFile, packed, 12); });
    routing.join();
    frame.join();
}

}  // namespace
