/*
 * Checks an index file that is a bare array of little-endian 32-bit offsets, the object id being
 * the position in it. The tests write such files into a scratch directory, open them through the
 * shared CMapUidx reader and file name object, and read entries by id. An entry is found exactly
 * when all four of its bytes lie in the file, and an index stays open until the next Open or
 * Close.
 */
#include "mapengine/database/uidx_trans.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapengine/database/map_filename.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

class UidxTransTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x400000));
        m_names.setFolder(m_dir.File("").c_str(), "");
    }

    int OpenIndex(const std::string& bytes, const char* name = "SSC.idl") {
        m_dir.Write(name, bytes);
        return m_index.Open(m_names, fixtures::WideText(name));
    }

    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CUidxTrans m_index;
};

TEST_F(UidxTransTest, EntriesByObjectId) {
    std::string bytes;
    fixtures::map_build::ByteWriter out(bytes);
    for (uint32_t v : {0u, 44u, 0xFFFFFFFFu, 0x12345678u}) {
        out.U32(v);
    }
    // Four whole entries and two bytes make 18 bytes, so entry 4 would need bytes 16 to 19.
    out.U16(0xBEEF);  // a last entry cut short
    ASSERT_EQ(1, OpenIndex(bytes));

    struct Case {
        uint32_t uid;
        int found;
        uint32_t offset;
    };
    const Case cases[] = {
        {0, 1, 0},          {1, 1, 44}, {2, 1, 0xFFFFFFFF},  // read, and means "no such object" to the caller
        {3, 1, 0x12345678}, {4, 0, 7},                       // cut short
        {5, 0, 7},                                           // beyond the file
        {0x40000001, 0, 7},                                  // would alias entry 1 if the byte offset wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        // Starting at 7 shows that a refused read leaves the caller's value alone.
        uint32_t offset = 7;
        EXPECT_EQ(c.found, m_index.GetUIdx(c.uid, &offset));
        EXPECT_EQ(c.offset, offset);
    }
}

TEST_F(UidxTransTest, OpenReplacesTheOpenIndex) {
    // The explicit length keeps the zero bytes, which would otherwise end the string after one.
    ASSERT_EQ(1, OpenIndex(std::string("\x01\x00\x00\x00", 4), "SSC.idp"));
    ASSERT_EQ(1, OpenIndex(std::string("\x02\x00\x00\x00", 4), "SSC.idg"));
    uint32_t offset = 0;
    ASSERT_EQ(1, m_index.GetUIdx(0, &offset));
    EXPECT_EQ(2u, offset);

    // A failed Open must not leave the former index readable.
    EXPECT_EQ(0, m_index.Open(m_names, fixtures::WideText("SSC.missing")));
    EXPECT_EQ(0, m_index.GetUIdx(0, &offset));
    m_index.Close();
    EXPECT_EQ(0, m_index.GetUIdx(0, &offset));
}

// Random index files and ids: an entry is found exactly when it lies whole in the file.
TEST_F(UidxTransTest, RandomIndexesNeverCrash) {
    std::mt19937 random(99);
    for (int round = 0; round < 100; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& b : bytes) {
            b = static_cast<char>(random());
        }
        ASSERT_EQ(1, OpenIndex(bytes));
        for (int read = 0; read < 20; ++read) {
            // Files hold 15 whole entries at most, so ids below 20 fall on both sides of the end.
            const uint32_t uid = read % 2 ? static_cast<uint32_t>(random()) : random() % 20;
            uint32_t offset = 0;
            // Widened to 64 bits so that the expected value itself cannot wrap for large ids.
            EXPECT_EQ(uint64_t{uid} * 4 + 4 <= bytes.size(), m_index.GetUIdx(uid, &offset) == 1);
        }
    }
}

}  // namespace
