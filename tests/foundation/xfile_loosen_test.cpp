/*
 * Checks CXFileLoosen against containers that are built in memory, patched or cut at chosen
 * offsets, written to a scratch folder and opened by path. The tests then ask for records by id
 * and compare text and attributes. Damage to the container as a whole must fail the open, while a
 * record with a bad extent must fail only its own read. Where one reader object goes through
 * several containers, CloseFile has to come between the opens, even after an open that failed.
 */
#include "foundation/xfile_loosen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "databuilder/packed_record_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::PackedRecord;
using fixtures::PackedRecordLayout;
using fixtures::WideText;

// The fields are id, attribute1, attribute2 and text. Id 7 appears twice with different values, so
// a lookup shows which entry it took. The texts are 12, 6, 31 and 8 bytes long and so start at 0,
// 12, 18 and 49 in the data; tests below hard-code these numbers and must change with the texts.
const std::vector<PackedRecord> kRecords = {
    {7, 1, 10, "first record"},
    {3, 2, 20, "second"},
    {7, 3, 30, "a later record with the same id"},
    {9, 1, 40, "last one"},
};

// Takes exactly r.length bytes and looks for no terminator, so a wrong extent shows up as a wrong
// text.
std::string RecordText(const S_XFILE_RESULT& r) {
    return std::string(reinterpret_cast<const char*>(r.data), r.length);
}

class XFileLoosenTest : public ::testing::Test {
protected:
    // Writes bytes as the container file and opens it.
    int Open(const std::string& bytes) {
        m_path = m_dir.Write("pack.xfl", bytes);
        return m_pack.OpenFile(WideText(m_path.c_str()));
    }

    // Declared before m_pack and therefore destroyed after it, so the reader is gone before the
    // folder is removed.
    fixtures::ScratchDir m_dir;
    std::string m_path;
    CXFileLoosen m_pack;
};

TEST_F(XFileLoosenTest, ReadsEveryRecordWithItsAttributes) {
    ASSERT_EQ(1, Open(fixtures::BuildPackedRecordContainer(kRecords)));
    S_XFILE_RESULT r = {};
    ASSERT_EQ(1, m_pack.GetRecord(3, &r));
    EXPECT_EQ("second", RecordText(r));
    EXPECT_EQ(3u, r.id);
    EXPECT_EQ(2, r.attribute1);
    EXPECT_EQ(20, r.attribute2);

    ASSERT_EQ(1, m_pack.GetRecord(9, &r));
    EXPECT_EQ("last one", RecordText(r));
    EXPECT_EQ(40, r.attribute2);
}

TEST_F(XFileLoosenTest, TwoEntriesWithOneIdGiveTheFirst) {
    ASSERT_EQ(1, Open(fixtures::BuildPackedRecordContainer(kRecords)));
    S_XFILE_RESULT r = {};
    ASSERT_EQ(1, m_pack.GetRecord(7, &r));
    EXPECT_EQ("first record", RecordText(r));
    EXPECT_EQ(1, r.attribute1);
}

TEST_F(XFileLoosenTest, UnknownIdGivesNothing) {
    ASSERT_EQ(1, Open(fixtures::BuildPackedRecordContainer(kRecords)));
    S_XFILE_RESULT r = {};
    EXPECT_EQ(0, m_pack.GetRecord(8, &r));
}

TEST_F(XFileLoosenTest, LastRecordEndsAtTheDataSize) {
    std::string bytes = fixtures::BuildPackedRecordContainer(kRecords);
    // The lengths of the three texts before "last one", which put its start at 49. With the data
    // size patched to 53, four bytes remain for it: "last".
    const uint32_t lastOffset = 12 + 6 + 31;
    fixtures::PatchU32(bytes, PackedRecordLayout::kDataSize, lastOffset + 4);
    ASSERT_EQ(1, Open(bytes));
    S_XFILE_RESULT r = {};
    ASSERT_EQ(1, m_pack.GetRecord(9, &r));
    EXPECT_EQ("last", RecordText(r));
}

// Each case damages a well-formed container; none of them opens, and nothing can be read after.
struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

TEST_F(XFileLoosenTest, DamagedContainersDoNotOpen) {
    // Valid only for as many records as kRecords holds, since the block's position depends on the
    // count.
    const std::size_t trailing = PackedRecordLayout::TrailingBlock(kRecords.size());
    const Damage cases[] = {
        {"empty file", [](std::string& b) { b.clear(); }},
        {"wrong version",
         [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kVersion, 0x20090612); }},
        {"wrong signature text", [](std::string& b) { b[PackedRecordLayout::kSignatureText + 5] = 'x'; }},
        {"header cut short", [](std::string& b) { b.resize(PackedRecordLayout::kCount + 10); }},
        {"count 0", [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kCount, 0); }},
        {"trailing block cut off", [trailing](std::string& b) { b.resize(trailing + 30); }},
        {"trailing block differs", [trailing](std::string& b) { b[trailing + 10] ^= 1; }},
        {"index past the end of the file",
         [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kCount, 0x40000000); }},
        {"count of every bit",
         [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kCount, 0xFFFFFFFF); }},
        {"largest record beyond the file size",
         [](std::string& b) {
             fixtures::PatchU32(b, PackedRecordLayout::kLargestRecord, static_cast<uint32_t>(b.size() + 1));
         }},
        {"largest record of every bit",
         [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kLargestRecord, 0xFFFFFFFF); }},
    };
    for (const Damage& damage : cases) {
        // Built anew for each case, so that damages do not add up.
        std::string bytes = fixtures::BuildPackedRecordContainer(kRecords);
        damage.apply(bytes);
        EXPECT_EQ(0, Open(bytes)) << damage.name;
        S_XFILE_RESULT r = {};
        // Id 3 exists in the undamaged container, so a 0 here comes from the failed open and not
        // from an unknown id.
        EXPECT_EQ(0, m_pack.GetRecord(3, &r)) << damage.name;
        // A failed open still holds its stream. Without this call every later case would be
        // refused for that reason, and its own damage would go untested.
        m_pack.CloseFile();
    }
}

TEST_F(XFileLoosenTest, IndexThatJustFitsOpens) {
    // Without its data area the file ends right after the trailing block: the count still fits,
    // one more entry does not.
    std::string bytes =
        fixtures::BuildPackedRecordContainer({{1, 1, 0, "one"}, {2, 1, 0, "two"}, {3, 1, 0, "six"}});
    bytes.resize(PackedRecordLayout::DataBase(3));
    EXPECT_EQ(1, Open(bytes));
    // Otherwise the next open would return 0 because a container is already open, whatever the
    // count says.
    m_pack.CloseFile();
    fixtures::PatchU32(bytes, PackedRecordLayout::kCount, 4);
    EXPECT_EQ(0, Open(bytes));
}

TEST_F(XFileLoosenTest, FailedOpenKeepsTheStreamUntilClosed) {
    const std::string good = m_dir.Write("good.xfl", fixtures::BuildPackedRecordContainer(kRecords));
    std::string cut = fixtures::BuildPackedRecordContainer(kRecords);
    // The header stays whole and the cut falls inside the trailing block, so the open fails only
    // after the file itself has been opened.
    cut.resize(PackedRecordLayout::TrailingBlock(kRecords.size()) + 20);
    ASSERT_EQ(0, Open(cut));

    // This file is well formed, so the refusal can only come from the stream left by the failed
    // open.
    EXPECT_EQ(0, m_pack.OpenFile(WideText(good.c_str())));
    m_pack.CloseFile();
    EXPECT_EQ(1, m_pack.OpenFile(WideText(good.c_str())));
    // An open container is not replaced either.
    EXPECT_EQ(0, m_pack.OpenFile(WideText(good.c_str())));
}

TEST_F(XFileLoosenTest, MissingFileOrNullPathDoesNotOpen) {
    EXPECT_EQ(0, m_pack.OpenFile(nullptr));
    EXPECT_EQ(0, m_pack.OpenFile(WideText(m_dir.File("absent.xfl").c_str())));
    S_XFILE_RESULT r = {};
    EXPECT_EQ(0, m_pack.GetRecord(3, &r));
}

// Records whose stored extent cannot be read whole are refused; the others still read.
TEST_F(XFileLoosenTest, RecordsOfBadExtentAreRefused) {
    // Both ids are read from the same open container, the refused one first, which shows that a
    // refusal does not spoil later reads.
    struct Case {
        const char* name;
        std::vector<PackedRecord> records;
        std::function<void(std::string&)> apply;
        uint32_t refusedId;
        uint32_t readableId;
    };
    // A limit of 10 refuses the 12-byte first record but passes the 6-byte "second". In the last
    // case record 9 would run from 49 to 69 while the data ends at 57; its 20 bytes are fewer than
    // the 31 of the longest record, so size alone does not rule it out.
    const Case cases[] = {
        {"larger than the largest record size", kRecords,
         [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kLargestRecord, 10); }, 7, 3},
        {"empty record", {{1, 1, 0, ""}, {2, 1, 0, "data"}}, nullptr, 1, 2},
        {"offsets running backwards", kRecords,
         [](std::string& b) {
             // Moves the start of the third entry from 18 to 5. A record ends where the next one
             // starts, so id 3 would run from 12 back to 5, while the first record, id 7, shrinks
             // to five bytes and still reads.
             fixtures::PatchU32(b, PackedRecordLayout::kIndex + 2 * PackedRecordLayout::kIndexEntry + 4, 5);
         },
         3, 7},
        {"data past the end of the file", kRecords,
         [](std::string& b) { fixtures::PatchU32(b, PackedRecordLayout::kDataSize, 12 + 6 + 31 + 20); }, 9,
         3},
    };
    for (const Case& c : cases) {
        std::string bytes = fixtures::BuildPackedRecordContainer(c.records);
        // The empty-record case has no patch, and calling an empty std::function would throw.
        if (c.apply) {
            c.apply(bytes);
        }
        // The open must succeed here: a bad extent is found only when its record is asked for.
        ASSERT_EQ(1, Open(bytes)) << c.name;
        S_XFILE_RESULT r = {};
        EXPECT_EQ(0, m_pack.GetRecord(c.refusedId, &r)) << c.name;
        EXPECT_EQ(1, m_pack.GetRecord(c.readableId, &r)) << c.name;
        m_pack.CloseFile();
    }
}

}  // namespace
