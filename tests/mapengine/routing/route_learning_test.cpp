/*
 * Checks a small store of road ids with counters that is mirrored in a file. Open loads the file
 * if it fits the given map identity and is well formed, and otherwise starts empty; inserts,
 * deletions and counter changes then write the file again. The tests compare the store with its
 * records read back by index, and the file with bytes built independently by LearningFile. The
 * store must be opened before it accepts an id.
 */
#include "mapengine/routing/route_learning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "mapbuilder/map_builder_bytes.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

// The stored form of a learning file, written from its layout.
std::string LearningFile(const std::string& identity, uint32_t count,
                         const std::vector<std::pair<uint32_t, int32_t>>& records) {
    // The count is passed apart from the records so that a test can write a header that
    // contradicts what follows.
    std::string bytes;
    fixtures::map_build::ByteWriter out(bytes);
    // The identity fills 16 two-byte units, padded with zeros or cut off. With the four-byte count
    // the header takes 36 bytes, and each record adds 8.
    for (std::size_t i = 0; i < 16; ++i) {
        out.U16(i < identity.size() ? static_cast<unsigned char>(identity[i]) : 0);
    }
    out.U32(count);
    for (const auto& [id, counter] : records) {
        out.U32(id);
        out.I32(counter);
    }
    return bytes;
}

// Keeps the order of the store, so comparing the result also checks the sorting.
std::vector<std::pair<uint32_t, int32_t>> Records(const CRtFuzzyLearning& store) {
    std::vector<std::pair<uint32_t, int32_t>> out;
    for (int i = 0; i < store.GetRecordCount(); ++i) {
        unsigned int id = 0;
        int counter = 0;
        store.GetDataByIndex(i, &id, &counter);
        out.emplace_back(id, counter);
    }
    return out;
}

class RouteLearningTest : public ::testing::Test {
protected:
    void Open(const char* identity = "MAP-A") { m_store.Open(m_path, WideText(identity)); }

    // The order of these members matters: m_file is built from m_dir and m_path from m_file, and
    // members are initialised in the order of declaration.
    fixtures::ScratchDir m_dir;
    std::string m_file = m_dir.File("learn.fl");
    WideText m_path{m_file.c_str()};
    CRtFuzzyLearning m_store;
};

TEST_F(RouteLearningTest, InsertsKeepIdsSortedAndSaveAtOnce) {
    EXPECT_EQ(1, m_store.Open(m_path, WideText("MAP-A")));  // no file yet: empty store
    EXPECT_EQ(0, m_store.GetRecordCount());
    // The store grows from 30 to 10, 30 and then to 10, 20, 30. The second 10 adds no record but
    // raises the counter to 2.
    for (unsigned int id : {30u, 10u, 20u, 10u}) {
        EXPECT_EQ(1, m_store.InsertByPathID(id));
    }
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{10, 2}, {20, 1}, {30, 1}};
    EXPECT_EQ(expected, Records(m_store));
    // There was no explicit save, so the inserts themselves must have written the file.
    EXPECT_EQ(LearningFile("MAP-A", 3, expected), fixtures::ScratchDir::Read(m_file));

    CRtFuzzyLearning reopened;
    EXPECT_EQ(1, reopened.Open(m_path, WideText("MAP-A")));
    EXPECT_EQ(expected, Records(reopened));
    EXPECT_EQ(2, reopened.GetCountByPathID(10));
    EXPECT_EQ(0, reopened.GetCountByPathID(15));
}

// The return value tells whether the id was found. The index is its position, or else the place
// where it would keep the order: 15 belongs at 1, between 10 and 20. 0xFFFFFFFF belongs at the
// end, which holds only if ids are compared as unsigned.
TEST_F(RouteLearningTest, SearchGivesIndexOrInsertionPoint) {
    int index = -1;
    Open();
    EXPECT_EQ(0, m_store.SearchFLDB(5, &index));
    EXPECT_EQ(0, index);
    for (unsigned int id : {10u, 20u, 30u}) {
        m_store.InsertByPathID(id);
    }
    const std::pair<unsigned int, std::pair<int, int>> cases[] = {
        {5, {0, 0}}, {10, {1, 0}}, {15, {0, 1}}, {30, {1, 2}}, {31, {0, 3}}, {0xFFFFFFFF, {0, 3}},
    };
    for (const auto& [id, result] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(result.first, m_store.SearchFLDB(id, &index));
        EXPECT_EQ(result.second, index);
    }
}

TEST_F(RouteLearningTest, CountersStayBetweenOneAndTen) {
    Open();
    // Twelve inserts would count to 12, but the counter stops at 10.
    for (int i = 0; i < 12; ++i) {
        m_store.InsertByPathID(7);
    }
    EXPECT_EQ(10, m_store.GetCountByPathID(7));
    m_store.IncreaseCountByIndex(0);
    EXPECT_EQ(10, m_store.GetCountByPathID(7));
    // Nine steps lead from 10 down to 1, and the other three change nothing: a record is not
    // dropped by counting down.
    for (int i = 0; i < 12; ++i) {
        m_store.DecreaseCountByIndex(0);
    }
    EXPECT_EQ(1, m_store.GetCountByPathID(7));
    m_store.IncreaseCountByIndex(0);
    EXPECT_EQ(2, m_store.GetCountByPathID(7));
    EXPECT_EQ(LearningFile("MAP-A", 1, {{7, 2}}), fixtures::ScratchDir::Read(m_file));
}

TEST_F(RouteLearningTest, TheStoreHoldsAtMost1024Ids) {
    Open();
    for (unsigned int id = 0; id < CRtFuzzyLearning::kMaxRecords; ++id) {
        // Even ids leave the odd ones free, so id 1 below is new and would belong in the middle of
        // a full store.
        ASSERT_EQ(1, m_store.InsertByPathID(2 * id));
    }
    EXPECT_EQ(0, m_store.InsertByPathID(1));  // the 1,025th distinct id
    EXPECT_EQ(0, m_store.GetCountByPathID(1));
    EXPECT_EQ(1, m_store.InsertByPathID(0));  // a known id still counts
    EXPECT_EQ(2, m_store.GetCountByPathID(0));
    EXPECT_EQ(1024, m_store.GetRecordCount());

    CRtFuzzyLearning reopened;
    reopened.Open(m_path, WideText("MAP-A"));
    // A file with exactly 1024 records is still accepted; the limit itself is valid.
    EXPECT_EQ(1024, reopened.GetRecordCount());
}

TEST_F(RouteLearningTest, IndexOperationsCheckTheirIndex) {
    Open();
    for (unsigned int id : {10u, 20u, 30u}) {
        m_store.InsertByPathID(id);
    }
    unsigned int id = 99;
    int counter = 99;
    // 3 is the first index past the end. 1 << 30 times 8 bytes per record is 2^33, which is 0 in
    // 32 bits, so an offset computed that way would hit the first record.
    for (int bad : {-1, 3, 1 << 30}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(0, m_store.GetDataByIndex(bad, &id, &counter));
        EXPECT_EQ(0, m_store.DeleteByIndex(bad));
        m_store.IncreaseCountByIndex(bad);
        m_store.DecreaseCountByIndex(bad);
    }
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(99u, id);
    EXPECT_EQ(1, m_store.DeleteByIndex(1));
    // Both counters are still 1, so the counter calls with a bad index touched no record, and the
    // deletion closed the gap left by 20.
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{10, 1}, {30, 1}};
    EXPECT_EQ(expected, Records(m_store));
    EXPECT_EQ(LearningFile("MAP-A", 2, expected), fixtures::ScratchDir::Read(m_file));
}

TEST_F(RouteLearningTest, ClosedOrClearedStoreHoldsNothing) {
    EXPECT_EQ(0, m_store.InsertByPathID(5));  // never opened
    Open();
    m_store.InsertByPathID(5);
    // Clearing empties the memory only. The file keeps its record, unlike after DeleteByIndex,
    // which saves.
    m_store.ClearFLDB();
    EXPECT_EQ(0, m_store.GetRecordCount());
    EXPECT_EQ(LearningFile("MAP-A", 1, {{5, 1}}), fixtures::ScratchDir::Read(m_file));  // file untouched
    m_store.Close();
    EXPECT_EQ(0, m_store.IsOpen());
    EXPECT_EQ(0, m_store.InsertByPathID(5));
}

TEST_F(RouteLearningTest, UnusableFilesGiveAnEmptyStore) {
    const std::string tooMany = LearningFile("MAP-A", 1025, std::vector<std::pair<uint32_t, int32_t>>(1025));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each row breaks one rule of loading. MAP-AB would pass if only the length of the given
    // identity were compared, 0xFFFFFFFF would pass a limit check as the signed number -1, and 34
    // bytes end inside the count of the 36-byte header.
    const Case cases[] = {
        {"another map", LearningFile("MAP-B", 1, {{5, 3}})},
        {"identity longer than the given one", LearningFile("MAP-AB", 1, {{5, 3}})},
        {"more records than the store holds", tooMany},
        {"huge count", LearningFile("MAP-A", 0xFFFFFFFF, {{5, 3}})},
        {"records cut short", LearningFile("MAP-A", 2, {{5, 3}})},
        {"header cut short", LearningFile("MAP-A", 0, {}).substr(0, 34)},
        {"ids out of order", LearningFile("MAP-A", 2, {{9, 1}, {5, 1}})},
        {"an id twice", LearningFile("MAP-A", 2, {{5, 1}, {5, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The insert at the end of the previous round saved a valid file, so the bad one has to be
        // written anew each time.
        m_dir.Write("learn.fl", c.bytes);
        EXPECT_EQ(1, m_store.Open(m_path, WideText("MAP-A")));
        EXPECT_EQ(0, m_store.GetRecordCount());
        EXPECT_EQ(1, m_store.InsertByPathID(5));
        // A counter of 1 shows that nothing was taken over: had the record {5, 3} been loaded, the
        // insert would have made it 4.
        EXPECT_EQ(1, m_store.GetCountByPathID(5));
    }
}

TEST_F(RouteLearningTest, AFailedSaveLeavesTheOldFileWhole) {
    Open();
    m_store.InsertByPathID(5);
    const std::string saved = fixtures::ScratchDir::Read(m_file);
    // A save goes through a file with this name before the old one is replaced, so a directory in
    // its place makes the save fail early.
    std::filesystem::create_directory(m_file + ".tmp");  // the new file cannot be written
    // The insert reports success for the store in memory even though its save fails; only SaveFLDB
    // returns the failure.
    EXPECT_EQ(1, m_store.InsertByPathID(6));
    EXPECT_EQ(0, m_store.SaveFLDB());
    EXPECT_EQ(saved, fixtures::ScratchDir::Read(m_file));
    EXPECT_EQ(2, m_store.GetRecordCount());  // the store itself goes on
}

TEST_F(RouteLearningTest, APathTooLongIsNeverWritten) {
    const std::string longName(CRtFuzzyLearning::kPathUnits, 'x');
    // The name fills up whatever the directory leaves over, so that the whole path has exactly
    // kPathUnits characters, which is already too long.
    const std::string longPath =
        m_dir.File(longName.substr(0, CRtFuzzyLearning::kPathUnits - m_dir.File("").size()));
    ASSERT_EQ(CRtFuzzyLearning::kPathUnits, longPath.size());
    EXPECT_EQ(1, m_store.Open(WideText(longPath.c_str()), WideText("MAP-A")));
    EXPECT_EQ(1, m_store.InsertByPathID(5));
    EXPECT_EQ(0, m_store.SaveFLDB());
    // An empty directory also rules out a file under a shortened name.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.File("")));
}

}  // namespace
