/*
 * Checks the turn restriction lookup, which tells whether driving onto a road completes a
 * forbidden sequence of roads. A test lists such sequences, builds the records file and the index
 * file from them in memory, may patch bytes, then writes them to a scratch folder and opens them.
 * Questions are then asked against a small hand-made search tree or a finished route, which supply
 * the roads driven before. The fixture's tree is the same for each test, so an expected answer
 * follows from the listed sequences and the patches.
 */
#include "mapengine/routing/turn_restriction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_builder_bytes.h"
#include "mapbuilder/map_restrictions_writer.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/map_breakage.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using fixtures::kTurnIndexStart;
using fixtures::kTurnRecordBytes;
using fixtures::kTurnRecordsStart;
using fixtures::MapFilePatch;
using fixtures::MapFiles;

// A search tree written by hand: node -> how the search reached it.
class FakeSearchTree : public INoTurnAux {
public:
    // The start has no predecessor and no arriving road. A walk back must stop here, so a sequence
    // that needs one more road before the start cannot match.
    void Start(uint32_t node) { m_records[node] = {0, SRtNodeRecord::kNoNode, 0xFFFFFFFF}; }
    // The top bit of the predecessor marks a shortcut, so node numbers must stay below 0x80000000.
    // Reach(4, 3, 15, true) stores 0x80000003, and a reader has to mask that bit off to get back
    // to node 3.
    void Reach(uint32_t node, uint32_t from, uint32_t road, bool shortcut = false) {
        m_records[node] = {1, from | (shortcut ? 0x80000000u : 0u), road};
    }
    // A node that was never reached gives null, which the caller must expect. The pointer refers
    // into the map, whose elements stay in place when others are added.
    const SRtNodeRecord* GetPrevResultRecord(unsigned int nodeId) override {
        auto it = m_records.find(nodeId);
        return it == m_records.end() ? nullptr : &it->second;
    }

private:
    std::map<uint32_t, SRtNodeRecord> m_records;
};

class TurnRestrictionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, MFileSystemInit(0x400000));
        m_names.setFolder(m_dir.File("").c_str(), "");
        // Node 1 is the start; 1 -(road 10)-> 2 -(road 11)-> 3, and 3 -(road 15)-> 4 over a shortcut.
        m_tree.Start(1);
        m_tree.Reach(2, 1, 10);
        m_tree.Reach(3, 2, 11);
        m_tree.Reach(4, 3, 15, true);
    }

    // Hands back the result of the engine's Open unchanged: 1 for opened, 0 for files refused, -1
    // for a missing file. Tests that go on to ask questions assert on 1 first.
    int Open(const MapFiles& files) {
        fixtures::WriteMapFiles(files, m_dir.File(""));
        return m_noTurn.Open(m_names);
    }

    // Each inner list is one forbidden sequence in driving order. Its last road is the one a query
    // names, and the written records are sorted by it, so their positions can differ from the
    // order given here.
    static MapFiles Files(const std::vector<fixtures::RestrictedRoads>& turns) {
        return fixtures::BuildRestrictionFiles({turns, {}});
    }

    // Declared first so that it is destroyed last, after m_noTurn, which was opened on files in
    // this folder.
    fixtures::ScratchDir m_dir;
    CMapFilename m_names;
    CNoTurn m_noTurn;
    FakeSearchTree m_tree;
};

TEST_F(TurnRestrictionTest, StepsThatCompleteASequence) {
    ASSERT_EQ(1, Open(Files({{30}, {10, 11, 12}, {10, 13}, {99, 14}, {11, 14}, {11, 15, 16}})));
    EXPECT_EQ(1, m_noTurn.IsOpen());
    EXPECT_EQ(6u, m_noTurn.GetRecordCount());

    struct Case {
        const char* what;
        uint32_t road;
        uint32_t viaNode;
        int restricted;
    };
    // Road 12 at node 3: the tree reached 3 over road 11 and 2 over road 10, which gives 10, 11,
    // 12 and a match. Road 16 at node 4 needs 15 and then 11, so the walk has to pass the marked
    // predecessor 0x80000003. The records end on roads 12 to 30, so 9 and 31 lie outside the index
    // and 20 lies in a gap.
    const Case cases[] = {
        {"one road: restricted from the start", 30, 1, 1},
        {"one road: restricted from anywhere", 30, 3, 1},
        {"three roads along the tree", 12, 3, 1},
        {"three roads, reached over the wrong road", 12, 2, 0},
        {"two roads, reached over the first", 13, 2, 1},
        {"two roads from the start node, which has no predecessor", 13, 1, 0},
        {"a later record of the same road matches", 14, 3, 1},
        {"no record of the road matches", 14, 2, 0},
        {"walk back through a shortcut predecessor", 16, 4, 1},
        {"a node the search never reached", 12, 77, 0},
        {"road without records inside the index", 20, 3, 0},
        {"road below the index", 9, 3, 0},
        {"road above the index", 31, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.restricted, m_noTurn.IsNoTurnEx(c.road, c.viaNode, m_tree));
    }
}

// The older check walks back a finished route instead of the search tree.
TEST_F(TurnRestrictionTest, StepsAfterAFinishedRouteThatCompleteASequence) {
    ASSERT_EQ(1, Open(Files({{30}, {10, 11, 12}, {10, 13}, {99, 14}, {11, 14}})));
    const uint32_t kNoRoad = 0xFFFFFFFF;
    struct Case {
        const char* what;
        std::vector<SRoutingResultRec> route;  // start first
        uint32_t road;
        int restricted;
    };
    // The second value of a route record is the road that led to its node, so the walk starts at
    // the last record. For road 12 it must read 11 and then 10. The route {2, 11} matches 11 but
    // has nothing before it, so the sequence stays incomplete and the answer is 0.
    const Case cases[] = {
        {"three roads along the route", {{1, kNoRoad, 0}, {2, 10, 5}, {3, 11, 5}}, 12, 1},
        {"three roads, the route arrives over the wrong road",
         {{1, kNoRoad, 0}, {2, 11, 5}, {3, 10, 5}},
         12,
         0},
        {"two roads", {{1, kNoRoad, 0}, {2, 10, 5}}, 13, 1},
        {"two roads from the first record, which is reached by no road", {{1, kNoRoad, 0}}, 13, 0},
        {"a sequence longer than the route", {{2, 11, 5}}, 12, 0},
        {"a later record of the same road matches", {{1, kNoRoad, 0}, {2, 11, 5}}, 14, 1},
        {"one road: restricted after any route", {}, 30, 1},
        {"a road without records", {{1, kNoRoad, 0}, {2, 10, 5}}, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.restricted,
                  m_noTurn.IsNoTurnExOld(c.road, c.route.data(), static_cast<int>(c.route.size())));
    }
    // A one-road sequence needs no earlier record, so a null route is acceptable for it. A null
    // route with a length of 5 must give 0 without being read.
    EXPECT_EQ(1, m_noTurn.IsNoTurnExOld(30, nullptr, 0));
    EXPECT_EQ(0, m_noTurn.IsNoTurnExOld(13, nullptr, 5));
    m_noTurn.Close();
    EXPECT_EQ(0, m_noTurn.IsNoTurnExOld(30, nullptr, 0));
}

TEST_F(TurnRestrictionTest, SeekFindsTheFirstRecordEndingOnARoad) {
    // Stored by last road: 12, 13, 14, 14, 16, 30.
    const std::vector<fixtures::RestrictedRoads> turns = {{30},     {10, 11, 12}, {10, 13},
                                                          {99, 14}, {11, 14},     {11, 16}};
    ASSERT_EQ(1, Open(Files(turns)));
    // Road 14 ends records 2 and 3, and the search must return the lower index. Road 15 falls
    // between stored roads and gives -1. SeekID1_ByIndex answers -1 for the roads listed here,
    // including those SeekID1 finds.
    const std::pair<uint32_t, int> found[] = {{12, 0}, {13, 1},  {14, 2},  {16, 4},         {30, 5},
                                              {9, -1}, {15, -1}, {31, -1}, {0xFFFFFFFF, -1}};
    for (const auto& [road, index] : found) {
        EXPECT_EQ(index, m_noTurn.SeekID1(road)) << road;
        EXPECT_EQ(-1, m_noTurn.SeekID1_ByIndex(road)) << road;
    }
    // A record that holds no sequence gives no order to search by.
    MapFiles broken = Files(turns);
    // Record 2 is one of the two ending on road 14. A count of 9 exceeds the five roads a record
    // can hold, so it has no last road to compare. The file still opens, and the search gives up
    // with -1.
    fixtures::BreakMapFiles(
        broken, {{}, {MapFilePatch::U32("SSC.trtb", kTurnRecordsStart + 2 * kTurnRecordBytes, 9)}, {}});
    ASSERT_EQ(1, Open(broken));
    EXPECT_EQ(-1, m_noTurn.SeekID1(14));
    m_noTurn.Close();
    EXPECT_EQ(-1, m_noTurn.SeekID1(12));
}

TEST_F(TurnRestrictionTest, RecordsAreReadInStoredOrder) {
    ASSERT_EQ(1, Open(Files({{10, 11, 12}, {30}})));
    const SNoTurnRecord* first = m_noTurn.GetRecord(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(3u, first->n);
    EXPECT_EQ(10u, first->ids[0]);
    EXPECT_EQ(12u, first->ids[2]);
    EXPECT_NE(nullptr, m_noTurn.GetRecord(1));
    EXPECT_EQ(nullptr, m_noTurn.GetRecord(2));
    EXPECT_EQ(nullptr, m_noTurn.GetRecord(-1));
}

// The index file covers a single road here, so it is shorter than the records of that road: the
// scan must run over all of them.
TEST_F(TurnRestrictionTest, ScanRunsOverEveryRecordOfTheRoad) {
    // Node 3 was reached over road 11, so 99 and 98 do not fit and just the third sequence
    // matches. A scan ending early would answer 0.
    ASSERT_EQ(1, Open(Files({{99, 12}, {98, 12}, {10, 11, 12}})));
    EXPECT_EQ(1, m_noTurn.IsNoTurnEx(12, 3, m_tree));
}

TEST_F(TurnRestrictionTest, RecordsPastTheCountAreNotRead) {
    MapFiles files = Files({{99, 12}});
    std::string extra;  // a one-road record for road 12 behind the counted records
    fixtures::map_build::ByteWriter out(extra);
    // One full record of 24 bytes: the count, one road and 16 zero bytes for the four unused
    // places. Being a one-road record it would restrict road 12 from anywhere, so reading it would
    // turn the expected 0 into 1.
    out.U32(1);
    out.U32(12);
    out.Zeros(16);
    files["SSC.trtb"] += extra;
    ASSERT_EQ(1, Open(files));
    EXPECT_EQ(0, m_noTurn.IsNoTurnEx(12, 3, m_tree));
}

TEST_F(TurnRestrictionTest, MalformedEntriesAreSkipped) {
    const std::vector<fixtures::RestrictedRoads> turns = {{99, 12}, {10, 11, 12}, {30}};
    const std::size_t firstOfRoad12 = kTurnRecordsStart;
    struct Case {
        const char* what;
        MapFilePatch patch;
        uint32_t road;
        int restricted;
    };
    // Stored order is {99, 12}, {10, 11, 12}, {30}. Spoiling the count of the first record must
    // not hide the second, so road 12 stays restricted. Index entries are byte offsets: a usable
    // one is 8 plus a multiple of 24, inside the records, and leads to a record ending on the road
    // asked for. Otherwise the answer is 0.
    const Case cases[] = {
        {"road count above five", MapFilePatch::U32("SSC.trtb", firstOfRoad12, 7), 12, 1},
        {"road count of zero", MapFilePatch::U32("SSC.trtb", firstOfRoad12, 0), 12, 1},
        {"huge road count", MapFilePatch::U32("SSC.trtb", firstOfRoad12, 0xFFFFFFFF), 12, 1},
        {"index entry past the records", MapFilePatch::U32("SSC.tri", kTurnIndexStart, 8 + 24 * 100), 12, 0},
        {"index entry inside a record", MapFilePatch::U32("SSC.tri", kTurnIndexStart, 9), 12, 0},
        {"index entry inside the header", MapFilePatch::U32("SSC.tri", kTurnIndexStart, 4), 12, 0},
        {"index entry at another road's record",
         MapFilePatch::U32("SSC.tri", kTurnIndexStart, kTurnRecordsStart + 2 * kTurnRecordBytes), 12, 0},
        {"last record cut to a bad count",
         MapFilePatch::U32("SSC.trtb", kTurnRecordsStart + 2 * kTurnRecordBytes, 6), 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFiles files = Files(turns);
        fixtures::BreakMapFiles(files, {{}, {c.patch}, {}});
        ASSERT_EQ(1, Open(files));
        EXPECT_EQ(c.restricted, m_noTurn.IsNoTurnEx(c.road, 3, m_tree));
        m_noTurn.Close();
    }
}

TEST_F(TurnRestrictionTest, BadFilesAreRefused) {
    const MapFiles good = Files({{10, 11, 12}, {30}});
    const std::size_t indexSize = good.at("SSC.tri").size();
    const std::size_t recordsSize = good.at("SSC.trtb").size();
    struct Case {
        const char* what;
        fixtures::MapBreakage breakage;
        int result;
    };
    // The good files hold two records and an index for roads 12 to 30. A count of 3 therefore
    // needs more bytes than there are, and a lower bound of 31 exceeds the upper one. A missing
    // file gives -1, whereas a file that is present but inconsistent gives 0.
    const Case cases[] = {
        {"no records file", {{"SSC.trtb"}, {}, {}}, -1},
        {"no index file", {{"SSC.tri"}, {}, {}}, -1},
        {"wrong records magic", {{}, {MapFilePatch::U32("SSC.trtb", 0, 0x11223344)}, {}}, 0},
        {"index magic differs", {{}, {MapFilePatch::U32("SSC.tri", 0, 0x99887767)}, {}}, 0},
        {"record count past the end", {{}, {MapFilePatch::U32("SSC.trtb", 4, 3)}, {}}, 0},
        {"huge record count", {{}, {MapFilePatch::U32("SSC.trtb", 4, 0xFFFFFFFF)}, {}}, 0},
        {"records cut short", {{}, {}, {{"SSC.trtb", recordsSize - 1}}}, 0},
        {"index cut short", {{}, {}, {{"SSC.tri", indexSize - 1}}}, 0},
        {"index range past the end", {{}, {MapFilePatch::U32("SSC.tri", 12, 0xFFFFFFFF)}, {}}, 0},
        {"index range reversed", {{}, {MapFilePatch::U32("SSC.tri", 8, 31)}, {}}, 0},
        {"records file shorter than its header", {{}, {}, {{"SSC.trtb", 6}}}, 0},
        {"index file shorter than its header", {{}, {}, {{"SSC.tri", 10}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case, since a file left by an earlier case would otherwise stand in
        // for one that this case removes.
        fixtures::ScratchDir dir;
        CMapFilename names;
        names.setFolder(dir.File("").c_str(), "");
        MapFiles files = good;
        fixtures::BreakMapFiles(files, c.breakage);
        fixtures::WriteMapFiles(files, dir.File(""));
        CNoTurn noTurn;
        EXPECT_EQ(c.result, noTurn.Open(names));
        EXPECT_EQ(0, noTurn.IsOpen());
        // Road 30 is restricted from anywhere in the good files, so a 1 here would mean that a
        // refused Open had kept some records.
        EXPECT_EQ(0, noTurn.IsNoTurnEx(30, 3, m_tree));
        EXPECT_EQ(nullptr, noTurn.GetRecord(0));
    }
}

TEST_F(TurnRestrictionTest, CloseForgetsTheRestrictions) {
    ASSERT_EQ(1, Open(Files({{30}})));
    m_noTurn.Close();
    EXPECT_EQ(0, m_noTurn.IsOpen());
    EXPECT_EQ(0u, m_noTurn.GetRecordCount());
    EXPECT_EQ(0, m_noTurn.IsNoTurnEx(30, 1, m_tree));
}

}  // namespace
