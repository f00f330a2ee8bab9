/*
 * Checks reading names from a table file by byte offset. SetUp writes records of known length,
 * including one too long for the shared buffer and one cut off by the end of the file, and opens
 * the table. A name can be copied into a caller's buffer or read through a shared one, and the
 * tests compare the limits and the failure results of both ways.
 */
#include "mapengine/database/name_str.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapengine/database/map_filename.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;
using fixtures::map_build::ByteWriter;

const WideText kTable("SSC.nts");

// One stored name record: u16 length and the units, as the table holds them.
void AddRecord(ByteWriter& out, const std::vector<uint16_t>& units, uint32_t storedLength) {
    out.U16(storedLength);
    for (uint16_t u : units) {
        out.U16(u);
    }
}

std::vector<uint16_t> Units(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

class NameStrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x100000));
        // A record takes 2 + 2 * n bytes, which gives the offsets noted below: 2 for the empty
        // name, then 2 + 8 = 10, 10 + 10 = 20 and 20 + 6 = 26.
        ByteWriter out(m_bytes);
        AddRecord(out, {}, 0);                                 // offset 0: empty name
        AddRecord(out, Units("abc"), 3);                       // offset 2
        AddRecord(out, Units("wxyz"), 4);                      // offset 10
        AddRecord(out, {0x5317, 0x4EAC}, 2);                   // offset 20: 北京
        AddRecord(out, std::vector<uint16_t>(511, 'L'), 511);  // offset 26
        m_longest = 26;
        // Taken before the record is added, so the size so far is the offset of the next record.
        m_tooLong = static_cast<uint32_t>(m_bytes.size());
        AddRecord(out, std::vector<uint16_t>(512, 'M'), 512);
        m_truncated = static_cast<uint32_t>(m_bytes.size());
        // This must stay the last record: with anything after it, the nine claimed units could be
        // read from the following bytes.
        AddRecord(out, Units("cut"), 9);  // claims more units than the file holds
        m_dir.Write("SSC.nts", m_bytes);
        m_names.setFolder(m_dir.File("").c_str(), "");
        ASSERT_EQ(1, m_table.Open(m_names, kTable));
    }
    void TearDown() override {
        m_table.Close();
        MFileSystemExit();
    }

    fixtures::ScratchDir m_dir;
    std::string m_bytes;
    uint32_t m_longest = 0;
    uint32_t m_tooLong = 0;
    uint32_t m_truncated = 0;
    CMapFilename m_names;
    CNameStr m_table;
};

TEST_F(NameStrTest, ReadsNamesByOffset) {
    struct Case {
        uint32_t offset;
        unsigned int length;
        std::vector<uint16_t> units;
    } cases[] = {
        {0, 0, {}},
        {2, 3, Units("abc")},
        {10, 4, Units("wxyz")},
        {20, 2, {0x5317, 0x4EAC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(c.length, m_table.GetStrLenFromib(c.offset));
        // The value 99 shows that the call sets the length, even to 0 for the empty name.
        uint16_t length = 99;
        const unsigned short* shared = m_table.StaticStr_FromStrib(c.offset, &length);
        ASSERT_NE(nullptr, shared);
        EXPECT_EQ(c.length, length);
        EXPECT_EQ(c.units, std::vector<uint16_t>(shared, shared + length));
        // The stored records have no terminator, so the reader adds this one.
        EXPECT_EQ(0, shared[length]);
    }
}

TEST_F(NameStrTest, RetrieveNeedsRoomForTheTerminator) {
    struct Case {
        uint32_t offset;
        unsigned int capacity;
        unsigned int result;
        std::string expected;  // the buffer afterwards
    } cases[] = {
        {10, 4, 0, "...."},  // 4 units need 5
        {10, 5, 4, "wxyz"},
        {2, 4, 3, "abc"},  // 3 units and the terminator
        {0, 1, 0, ""},     // an empty name fits a terminator alone
        {0xFFFFFFFF, 8, 0, "...."},
        {m_truncated, 64, 0, "...."},
    };
    // The capacity counts units including the terminator. A result of 0 can mean a refusal or an
    // empty name; only the buffer differs, left alone in the first case and terminated in the
    // second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<unsigned short> buffer(8, '.');
        // Ends the filler after four dots, so an untouched buffer reads as "....". The cut record
        // is given a capacity of 64, more than the buffer has, so its refusal must come before
        // anything is copied.
        buffer[4] = 0;
        EXPECT_EQ(c.result, m_table.RetrieveNameFromib(c.offset, c.capacity, buffer.data()));
        EXPECT_EQ(c.expected, fixtures::Narrow(buffer.data()));
    }
}

TEST_F(NameStrTest, SharedBufferRefusesWhatDoesNotFit) {
    uint16_t length = 0;
    const unsigned short* longest = m_table.StaticStr_FromStrib(m_longest, &length);
    ASSERT_NE(nullptr, longest);
    // 511 units and the terminator make 512, the most the shared buffer accepts.
    EXPECT_EQ(511, length);
    EXPECT_EQ(0, longest[511]);

    // 512 units and more, offsets past the end and records cut by the end of the file.
    for (uint32_t offset : {m_tooLong, m_truncated, static_cast<uint32_t>(m_bytes.size()), 0xFFFFFFFFu}) {
        EXPECT_EQ(nullptr, m_table.StaticStr_FromStrib(offset, &length)) << offset;
    }
    // The length query has no such limit and reports 512 for a name the shared buffer refuses, but
    // a record cut by the end of the file gives 0.
    EXPECT_EQ(512u, m_table.GetStrLenFromib(m_tooLong));
    EXPECT_EQ(0u, m_table.GetStrLenFromib(m_truncated));
}

TEST_F(NameStrTest, OpensOneTableOnce) {
    // An open table refuses a second Open, even of the same file, until it is closed.
    EXPECT_EQ(0, m_table.Open(m_names, kTable));
    m_table.Close();
    EXPECT_EQ(0, m_table.Open(m_names, WideText("SSC.ntl")));  // no such file
    // The failed Open above left the table closed, so this one works without another Close.
    EXPECT_EQ(1, m_table.Open(m_names, kTable));
}

}  // namespace
