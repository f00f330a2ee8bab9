/*
 * Tests a reader that decodes point lists from a pool file, where a record is a 32-bit count
 * followed by pairs of 16-bit deltas. PoolFile composes such records and hands out their offsets;
 * the fixture writes the pool, opens it with a capacity, and the tests then read by offset. Points
 * go either into the caller's buffer, bounded by its room and the capacity, or into buffers of the
 * reader, bounded by the capacity alone. A record that breaks a bound yields nothing at all
 * instead of a shortened list.
 */
#include "mapengine/database/pnt_mixer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapengine/database/map_filename.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

// Lets EXPECT_EQ compare whole vectors of points. It stands outside the unnamed namespace because
// the comparison inside std::vector finds it by argument-dependent lookup, which searches the
// namespace of tagPOINT.
static bool operator==(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

namespace {

using fixtures::map_build::ByteWriter;

constexpr unsigned short kCapacity = 3337;

// A pool file built record by record; each Add returns the record's offset.
class PoolFile {
public:
    uint32_t Add(const std::vector<tagdPoint>& deltas) {
        return AddCounted(static_cast<uint32_t>(deltas.size()), deltas);
    }

    // A record whose stored count need not match the deltas that follow it.
    uint32_t AddCounted(uint32_t n, const std::vector<tagdPoint>& deltas) {
        // The offset is taken before writing, so it addresses the count; the first pair lies 4
        // bytes further, the next ones 4 bytes apart.
        const uint32_t offset = static_cast<uint32_t>(m_bytes.size());
        ByteWriter out(m_bytes);
        out.U32(n);
        for (const tagdPoint& d : deltas) {
            out.I16(d.dx);
            out.I16(d.dy);
        }
        return offset;
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class PntMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x400000));
        m_names.setFolder(m_dir.File("").c_str(), "");
    }

    void OpenPool(const PoolFile& pool, unsigned short capacity = kCapacity) {
        m_dir.Write("SSC.ptl", pool.Bytes());
        ASSERT_EQ(1, m_mixer.Open(m_names, fixtures::WideText("SSC.ptl"), capacity));
    }

    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CPntMixer m_mixer;
};

// With multiplier 3 and centre (100, -100), the delta (-1, 2) gives (100 - 3, -100 + 6) = (97,
// -94). Multiplier 0 collapses the points onto the centre but still returns all three. Both ways
// of decoding must agree.
TEST_F(PntMixerTest, PointsAreCentrePlusDeltaTimesMultiplier) {
    PoolFile pool;
    const uint32_t record = pool.Add({{0, 0}, {-1, 2}, {32767, -32767}});
    OpenPool(pool);
    struct Case {
        const char* what;
        tagPOINT centre;
        uint32_t multiplier;
        std::vector<tagPOINT> points;
    };
    const Case cases[] = {
        {"multiplier 1",
         {116000000, 39000000},
         1,
         {{116000000, 39000000}, {115999999, 39000002}, {116032767, 38967233}}},
        {"multiplier 3", {100, -100}, 3, {{100, -100}, {97, -94}, {98401, -98401}}},
        {"layer without multiplier", {5, 6}, 0, {{5, 6}, {5, 6}, {5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tagPOINT> out(3);
        ASSERT_EQ(3, m_mixer.RetrvPntFromib(record, c.multiplier, 3, &c.centre, out.data()));
        EXPECT_EQ(c.points, out);

        unsigned short count = 0;
        const tagPOINT* shared = m_mixer.StaticBuf_PntFromib(record, c.multiplier, &c.centre, &count);
        ASSERT_EQ(3, count);
        EXPECT_EQ(c.points, std::vector<tagPOINT>(shared, shared + count));
    }
}

TEST_F(PntMixerTest, RecordsThatCannotBeDecodedGiveNoPoints) {
    PoolFile pool;
    const uint32_t empty = pool.Add({});
    const uint32_t atCapacity = pool.Add(std::vector<tagdPoint>(kCapacity, tagdPoint{1, -1}));
    const uint32_t aboveCapacity = pool.Add(std::vector<tagdPoint>(kCapacity + 1, tagdPoint{1, -1}));
    const uint32_t five = pool.Add({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    // The real size is 0x100000004 bytes; cut to 32 bits it would be 4, just the one pair that
    // follows, and the record would look valid.
    const uint32_t huge = pool.AddCounted(0x40000001, {{1, 1}});  // 4n wraps to 4 in 32 bits
    // Must be the last record: its missing fourth pair would otherwise be taken from the bytes of
    // the next one.
    const uint32_t cut = pool.AddCounted(4, {{1, 1}, {2, 2}, {3, 3}});
    OpenPool(pool);

    struct Case {
        const char* what;
        uint32_t offset;
        uint32_t max;         // room of the caller's buffer
        unsigned short into;  // points decoded into the caller's buffer
        unsigned short kept;  // points and deltas decoded into the reader's own buffers
        tagPOINT last;        // the last point decoded into the caller's buffer
    };
    const Case cases[] = {
        {"no points", empty, kCapacity, 0, 0, {}},
        {"exactly the capacity", atCapacity, kCapacity, kCapacity, kCapacity, {1001, 999}},
        {"3,338 points, one above the capacity", aboveCapacity, kCapacity + 1, 0, 0, {}},
        {"more than the caller's room", five, 4, 0, 5, {}},
        {"exactly the caller's room", five, 5, 5, 5, {1005, 1005}},
        {"count whose byte size wraps", huge, kCapacity, 0, 0, {}},
        {"deltas cut by the end of the file", cut, kCapacity, 0, 0, {}},
        {"offset beyond the file", static_cast<uint32_t>(pool.Bytes().size()), kCapacity, 0, 0, {}},
        {"offset near 2^32", 0xFFFFFFFE, kCapacity, 0, 0, {}},
    };
    const tagPOINT centre{1000, 1000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tagPOINT> out(c.max);
        const unsigned short into = m_mixer.RetrvPntFromib(c.offset, 1, c.max, &centre, out.data());
        EXPECT_EQ(c.into, into);
        if (into > 0) {
            EXPECT_TRUE(out[into - 1] == c.last);
        }
        // Preset to a wrong value, so a refused read has to set the count to 0 itself. The pointer
        // to the deltas is null whenever the count is 0, also for the valid empty record.
        unsigned short count = 99;
        m_mixer.StaticBuf_PntFromib(c.offset, 1, &centre, &count);
        EXPECT_EQ(c.kept, count);
        count = 99;
        const tagdPoint* deltas = m_mixer.StaticBuf_dxyFromib(c.offset, &count);
        EXPECT_EQ(c.kept, count);
        EXPECT_EQ(c.kept != 0, deltas != nullptr);
    }
}

TEST_F(PntMixerTest, SinglePairsAndCounts) {
    PoolFile pool;
    const uint32_t record = pool.Add({{7, -8}, {-32767, 32767}});
    OpenPool(pool);
    EXPECT_EQ(2u, m_mixer.GetPntNum(record));
    EXPECT_EQ(0u, m_mixer.GetPntNum(record + 10));  // only two bytes left

    tagdPoint pair{};
    // This call takes the offset of a pair, not of a record: 4 bytes skip the count and 4 more the
    // first pair. At record + 10 just two bytes of the 12-byte file are left.
    ASSERT_EQ(1, m_mixer.RetrvDpntFromib(record + 4 + 4, &pair));
    EXPECT_EQ(-32767, pair.dx);
    EXPECT_EQ(32767, pair.dy);
    EXPECT_EQ(0, m_mixer.RetrvDpntFromib(record + 4 + 6, &pair));

    unsigned short count = 0;
    const tagdPoint* deltas = m_mixer.StaticBuf_dxyFromib(record, &count);
    ASSERT_EQ(2, count);
    EXPECT_EQ(7, deltas[0].dx);
    EXPECT_EQ(-8, deltas[0].dy);
}

// No pool was written here, so the named file does not exist in the scratch folder; a null name is
// refused as well.
TEST_F(PntMixerTest, OpenNeedsThePool) {
    EXPECT_EQ(0, m_mixer.Open(m_names, fixtures::WideText("SSC.ptg"), kCapacity));
    EXPECT_EQ(0, m_mixer.Open(m_names, nullptr, kCapacity));
}

// Random pool bytes read at random offsets: counts stay within the capacity and the caller's
// room, and nothing is read or written outside the buffers (the sanitizers watch).
TEST_F(PntMixerTest, RandomPoolsNeverCrash) {
    std::mt19937 random(1337);
    for (int round = 0; round < 200; ++round) {
        // The size can be 0, and Open must accept even that pool.
        std::string bytes(random() % 600, '\0');
        for (char& b : bytes) {
            // Small counts now and then, so that some records decode.
            b = static_cast<char>(random() % 3 ? random() : random() % 8);
        }
        m_dir.Write("SSC.ptl", bytes);
        m_mixer.Close();
        ASSERT_EQ(1, m_mixer.Open(m_names, fixtures::WideText("SSC.ptl"), 16));
        for (int read = 0; read < 20; ++read) {
            // Offsets reach up to 7 bytes past the end, and the added 8 keeps the divisor above
            // zero for an empty pool. The caller's room runs from 0 to 19, on both sides of the
            // capacity of 16.
            const uint32_t offset = random() % (bytes.size() + 8);
            const uint32_t max = random() % 20;
            const tagPOINT centre{static_cast<int32_t>(random()), static_cast<int32_t>(random())};
            std::vector<tagPOINT> out(max);
            EXPECT_LE(m_mixer.RetrvPntFromib(offset, random() % 1000, max, &centre, out.data()),
                      std::min(max, 16u));
            unsigned short count = 0;
            m_mixer.StaticBuf_PntFromib(offset, 7, &centre, &count);
            EXPECT_LE(count, 16);
            m_mixer.StaticBuf_dxyFromib(offset, &count);
            EXPECT_LE(count, 16);
            tagdPoint pair{};
            m_mixer.RetrvDpntFromib(offset, &pair);
        }
    }
}

}  // namespace
