/*
 * Builds record packs in memory, damages some of them by overwriting bytes, writes them to a
 * scratch directory and reads them back through CXFileL2. Faults come in two kinds: a bad header,
 * count or id order makes OpenFile return 0, while a bad index entry leaves the pack open and
 * fails only in GetRecord for that id. The fixture holds one reader for a whole test, and an open
 * reader refuses another OpenFile, so loops over several packs call CloseFile before each one.
 */
#include "mapview/stores/xfile_l2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "databuilder/packed_record_writer.h"
#include "databuilder/ramp_pack_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::PatchU32;
using fixtures::RampPackLayout;
using fixtures::RampRecord;

// Three records whose data tells them apart; ids with gaps below, between and above.
const std::vector<RampRecord> kRecords = {
    {10, 1, "first record"}, {20, 2, "the second"}, {30, 7, "third, of another type"}};

// Members are destroyed in reverse order, so the reader goes before the directory that holds its
// file.
class XFileL2Test : public ::testing::Test {
protected:
    // Each call writes to the same file name, so a test that opens several packs replaces the
    // previous one. The result is OpenFile's own, 1 or 0.
    int Open(const std::string& bytes) {
        return m_file.OpenFile(fixtures::WideText(m_dir.Write("junctions.dat", bytes).c_str()));
    }

    fixtures::ScratchDir m_dir;
    CXFileL2 m_file;
};

TEST_F(XFileL2Test, RecordsAreFoundByIdWithTheirTypeAndData) {
    ASSERT_EQ(1, Open(fixtures::BuildRampPack(kRecords)));
    for (const RampRecord& expected : kRecords) {
        S_XFILE_RESULT2 record{};
        ASSERT_EQ(1, m_file.GetRecord(expected.id, &record)) << expected.id;
        EXPECT_EQ(expected.id, record.id);
        EXPECT_EQ(expected.type, record.type);
        EXPECT_EQ(0, record.reserved);
        // The string is built from pointer and length, so the data need not end in a zero and a
        // wrong length shows up as a difference.
        EXPECT_EQ(expected.data, std::string(reinterpret_cast<const char*>(record.data), record.length));
    }
}

// Ids outside and between the stored ones, on packs of one and of three records; the sanitizer
// catches any read outside the index.
TEST_F(XFileL2Test, IdsNotInTheIndexAreNotFound) {
    const struct {
        std::vector<RampRecord> records;
        std::vector<uint32_t> missing;
    } cases[] = {
        {{{10, 1, "only"}}, {0, 9, 11, 0xFFFFFFFF}},
        {kRecords, {0, 9, 11, 15, 21, 29, 31, 0xFFFFFFFF}},
    };
    for (const auto& c : cases) {
        // Does nothing useful on the first pass, when no file is open, but without it the second
        // pack would be refused.
        m_file.CloseFile();
        ASSERT_EQ(1, Open(fixtures::BuildRampPack(c.records)));
        for (uint32_t id : c.missing) {
            S_XFILE_RESULT2 record{};
            EXPECT_EQ(0, m_file.GetRecord(id, &record)) << "id " << id;
        }
    }
}

// Takes the records through the builder first and patches the finished bytes, so the builder's own
// output stays well formed up to the one change.
std::string Patched(std::vector<RampRecord> records, const std::function<void(std::string&)>& patch) {
    std::string bytes = fixtures::BuildRampPack(records);
    patch(bytes);
    return bytes;
}

TEST_F(XFileL2Test, DamagedPacksDoNotOpen) {
    const std::string good = fixtures::BuildRampPack(kRecords);
    // The pack with one record of empty data has nothing after its index, so raising its count
    // from 1 to 2 makes the index run past the end of the file. Equal ids are refused like
    // descending ones: the index must rise strictly.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"other signature", Patched(kRecords, [](std::string& b) { b[3] = 0x21; })},
        {"count 0", Patched(kRecords, [](std::string& b) { PatchU32(b, RampPackLayout::kCount, 0); })},
        {"count beyond the file",
         Patched(kRecords, [](std::string& b) { PatchU32(b, RampPackLayout::kCount, 0xFFFFFFFF); })},
        {"index one entry longer than the file",
         Patched({{1, 1, ""}}, [](std::string& b) { PatchU32(b, RampPackLayout::kCount, 2); })},
        {"ids out of order", fixtures::BuildRampPack({kRecords[1], kRecords[0], kRecords[2]})},
        {"id twice", fixtures::BuildRampPack({kRecords[0], kRecords[0]})},
        {"header cut short", good.substr(0, 6)},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        m_file.CloseFile();
        EXPECT_EQ(0, Open(c.bytes)) << c.name;
        S_XFILE_RESULT2 record{};
        // A failed open must leave no index behind, even where the first record's bytes are intact
        // in the file.
        EXPECT_EQ(0, m_file.GetRecord(kRecords[0].id, &record)) << c.name;
    }
}

// Index entries that point outside the file or at nothing are refused one by one; the other
// records of the pack stay readable.
TEST_F(XFileL2Test, RecordsOutsideTheFileOrEmptyAreRefused) {
    const size_t second = 1;
    // The lengths of the last two records are 10 and 22, so a length of 33 from the second
    // record's start ends one byte past the file. Offset 0xFFFFFFF8 plus length 10 is 2 in 32-bit
    // arithmetic, which would look like a range inside the file; the sum has to be checked without
    // wrapping.
    const struct {
        const char* name;
        size_t field;
        uint32_t value;
    } cases[] = {
        {"zero length", RampPackLayout::EntryLength(second), 0},
        {"one byte past the end", RampPackLayout::EntryLength(second),
         static_cast<uint32_t>(kRecords[1].data.size() + kRecords[2].data.size() + 1)},
        {"length of 4 GiB", RampPackLayout::EntryLength(second), 0xFFFFFFFF},
        {"offset past the end", RampPackLayout::EntryOffset(second), 0x7FFFFFFF},
        {"offset and length wrap in 32 bits", RampPackLayout::EntryOffset(second), 0xFFFFFFF8},
    };
    for (const auto& c : cases) {
        m_file.CloseFile();
        // Opening succeeds here because an entry's offset and length are judged only when its
        // record is asked for.
        ASSERT_EQ(1, Open(Patched(kRecords, [&](std::string& b) { PatchU32(b, c.field, c.value); })))
            << c.name;
        S_XFILE_RESULT2 record{};
        EXPECT_EQ(0, m_file.GetRecord(kRecords[second].id, &record)) << c.name;
        EXPECT_EQ(1, m_file.GetRecord(kRecords[2].id, &record)) << c.name;
    }
}

TEST_F(XFileL2Test, RecordLargerThanTheLimitIsRefused) {
    // The first record lies wholly inside the file and is one byte over the limit, so only the
    // limit can refuse it. The small one stored after it must still be readable.
    std::vector<RampRecord> records = {{1, 2, std::string(CXFileL2::kMaxRecordSize + 1, 'x')},
                                       {2, 2, "small"}};
    ASSERT_EQ(1, Open(fixtures::BuildRampPack(records)));
    S_XFILE_RESULT2 record{};
    EXPECT_EQ(0, m_file.GetRecord(1, &record));
    EXPECT_EQ(1, m_file.GetRecord(2, &record));
}

TEST_F(XFileL2Test, OpeningNeedsAPathAndAClosedFile) {
    const std::string path = m_dir.Write("junctions.dat", fixtures::BuildRampPack(kRecords));
    EXPECT_EQ(0, m_file.OpenFile(nullptr));
    EXPECT_EQ(0, m_file.OpenFile(fixtures::WideText(m_dir.File("absent.dat").c_str())));
    ASSERT_EQ(1, m_file.OpenFile(fixtures::WideText(path.c_str())));
    // Even the path already open is refused; the reader does not reopen by itself.
    EXPECT_EQ(0, m_file.OpenFile(fixtures::WideText(path.c_str())));
    m_file.CloseFile();
    EXPECT_EQ(1, m_file.OpenFile(fixtures::WideText(path.c_str())));
}

TEST_F(XFileL2Test, ClosedOrClearedFileHasNoRecords) {
    ASSERT_EQ(1, Open(fixtures::BuildRampPack(kRecords)));
    S_XFILE_RESULT2 record{};
    // Clearing drops the index while the file is still open, so the lookup fails before any
    // CloseFile. Closing afterwards must also work and still find nothing.
    m_file.ClearRecordIndex();
    EXPECT_EQ(0, m_file.GetRecord(kRecords[0].id, &record));
    m_file.CloseFile();
    EXPECT_EQ(0, m_file.GetRecord(kRecords[0].id, &record));
}

}  // namespace
