/*
 * Pins down the binary format of a saved route plan and how writing and reading treat failures. A
 * sample plan with filled and empty legs is encoded in memory to check the offsets, and written to
 * disk and read back to compare every part. Damaged copies of the same encoding then go through
 * ReadRouteNodeFile, which reports whether the file was loaded, missing or foreign. After a
 * missing or foreign file the caller's plan must be empty, whatever it held before.
 */
#include "guidance/route_node_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using fixtures::RouteNode;

// Record 0 is the first node, with no road and no length; record k has length 100 * k, so four
// records add up to 600. The leg's total length is left unset here.
SRoutingPath SampleLeg(uint32_t firstNode, int records) {
    SRoutingPath leg;
    for (int k = 0; k < records; ++k) {
        leg.records.push_back({firstNode + k, k == 0 ? kNoTopologyId : 500u + k, k == 0 ? 0u : 100u * k});
        SRtPathNavInfo nav{};
        nav.situation = static_cast<uint8_t>(k % 2);
        // Differs for each record (0x10, 0x11, ...), so entries that were swapped or shifted by
        // one show up in the comparison.
        nav.guidance = static_cast<uint8_t>(0x10 | k);
        nav.exitAngle = 255;
        nav.voicePlan = 0xE0;
        leg.navInfo.push_back(nav);
    }
    leg.start = RouteNode(116000000, 39000000, "", 501, firstNode).point;
    leg.end = RouteNode(116100000, 39100000, "", 500 + records - 1, firstNode + records - 1).point;
    leg.bounds = {116000000, 39000000, 116100000, 39100000};
    return leg;
}

// Leg 1 stays empty between two filled ones, to show that an empty leg keeps its place in the
// file.
SRoutePlan SamplePlan() {
    SRoutePlan plan;
    plan.startFlag = 1;
    plan.start = RouteNode(116000000, 39000000, "Home", 501, 1);
    plan.targetCount = 3;
    plan.targets[0] = RouteNode(116050000, 39050000, "Via", 502, 2);
    plan.targets[1] = RouteNode(116100000, 39100000, "Shop", 503, 3);
    plan.targets[2] = RouteNode(116200000, 39200000, "Destination", 504, 4);
    plan.legs[0] = SampleLeg(10, 4);
    plan.legs[2] = SampleLeg(20, 2);
    plan.param.presetIndex = 2;
    plan.param.avoid[1] = 1;
    plan.avoid.Add(777);
    plan.avoid.Add(778);
    return plan;
}

// Compares the raw bytes, so characters behind the end of the name must survive as well.
void ExpectSameNode(const SROUTINGNODE_DATA& a, const SROUTINGNODE_DATA& b) {
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
}

void ExpectSameLeg(const SRoutingPath& written, const SRoutingPath& read) {
    // The counts must match before the loop indexes both legs. A failed ASSERT leaves just this
    // function, and the caller goes on.
    ASSERT_EQ(written.Count(), read.Count());
    EXPECT_EQ(written.HoldsResult(), read.HoldsResult());
    uint32_t sum = 0;
    for (int k = 0; k < written.Count(); ++k) {
        EXPECT_EQ(0, std::memcmp(&written.records[k], &read.records[k], sizeof(SRoutingResultRec)));
        EXPECT_EQ(0, std::memcmp(&written.navInfo[k], &read.navInfo[k], sizeof(SRtPathNavInfo)));
        sum += written.records[k].length;
    }
    // The file has no field for the total, so the reader must add up the record lengths itself.
    EXPECT_EQ(sum, read.totalLength);
    EXPECT_EQ(0, std::memcmp(&written.start, &read.start, sizeof written.start));
    EXPECT_EQ(0, std::memcmp(&written.end, &read.end, sizeof written.end));
    EXPECT_EQ(0, std::memcmp(&written.bounds, &read.bounds, sizeof written.bounds));
}

void ExpectSamePlan(const SRoutePlan& written, const SRoutePlan& read) {
    EXPECT_EQ(written.startFlag, read.startFlag);
    ExpectSameNode(written.start, read.start);
    ASSERT_EQ(written.targetCount, read.targetCount);
    // Runs over every slot, not just the used ones, so slots beyond the target count must read
    // back unchanged too.
    for (int i = 0; i < kMaxRouteTargets; ++i) {
        ExpectSameNode(written.targets[i], read.targets[i]);
        ExpectSameLeg(written.legs[i], read.legs[i]);
    }
    EXPECT_EQ(0, std::memcmp(&written.param, &read.param, sizeof written.param));
    ASSERT_EQ(written.avoid.Count(), read.avoid.Count());
    EXPECT_EQ(0, std::memcmp(written.avoid.Slots(), read.avoid.Slots(), CAvoidList::kSlots * 4));
}

// Reads the low byte first and one byte at a time, since fields sit at odd offsets such as 33. The
// top byte is widened before the shift because 0xFF << 24 doesn't fit a signed int. The caller
// must keep at + 3 inside the data.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The signature takes bytes 0 to 31, the start flag 32, the start node 33 to 128 and the target
// count 129. Nine target slots of 96 bytes follow from 130, so the leg count lands at 130 + 9 * 96
// = 994 and the legs begin at 995.
TEST(RouteNodeFile, LaysOutFieldsAtTheirOffsets) {
    const std::vector<uint8_t> bytes = EncodeRouteNodeFile(SamplePlan());
    EXPECT_EQ(0, std::memcmp(bytes.data(), "ROUTNODE_090225.V500\0\0\0\0\0\0\0\0\0\0\0\0", 32));
    EXPECT_EQ(1, bytes[32]);
    EXPECT_EQ(116000000u, U32At(bytes, 33));  // start node: given x
    EXPECT_EQ('H', bytes[33 + 32]);           // start node: name
    EXPECT_EQ(3, bytes[129]);
    EXPECT_EQ(116050000u, U32At(bytes, 130));   // first target
    EXPECT_EQ(0u, U32At(bytes, 130 + 3 * 96));  // slots beyond the count are zero
    EXPECT_EQ(9, bytes[994]);
    EXPECT_EQ(4u, U32At(bytes, 995));   // leg 0: record count
    EXPECT_EQ(10u, U32At(bytes, 999));  // ... its first record's node
    // Record count, four records of 12 bytes, four guidance entries of 8, both end points and the
    // bounds: 164 bytes in all.
    const size_t leg0 = 4 + 4 * 12 + 4 * 8 + 64 + 16;
    EXPECT_EQ(0u, U32At(bytes, 995 + leg0));  // leg 1 empty
    // After leg 0 come the bare count of leg 1, leg 2 with its two records, and the counts of the
    // six empty legs 3 to 8. That puts the tail at 1311.
    const size_t tail = 995 + leg0 + 4 + (4 + 2 * 12 + 2 * 8 + 64 + 16) + 6 * 4;
    ASSERT_EQ(tail + 16 + 4 + 1024, bytes.size());
    EXPECT_EQ(2, bytes[tail]);               // preset index
    EXPECT_EQ(2u, U32At(bytes, tail + 16));  // avoid count
    EXPECT_EQ(777u, U32At(bytes, tail + 20));
    // The third avoid slot is the first free one; free slots hold all ones, not zero.
    EXPECT_EQ(0xFFFFFFFFu, U32At(bytes, tail + 28));
}

TEST(RouteNodeFile, WrittenFileReadsBackEqual) {
    fixtures::ScratchDir dir;
    const std::string path = dir.File("RouteTmp17.dat");
    const SRoutePlan plan = SamplePlan();
    ASSERT_TRUE(WriteRouteNodeFile(path.c_str(), plan));
    EXPECT_FALSE(std::filesystem::exists(path + "~"));
    SRoutePlan read;
    ASSERT_EQ(ERouteNodeFileRead::kLoaded, ReadRouteNodeFile(path.c_str(), &read));
    ExpectSamePlan(plan, read);
}

TEST(RouteNodeFile, FailedWriteLeavesTheOldFile) {
    fixtures::ScratchDir dir;
    const std::string path = dir.File("RouteTmp17.dat");
    ASSERT_TRUE(WriteRouteNodeFile(path.c_str(), SamplePlan()));
    const std::string before = fixtures::ScratchDir::Read(path);
    // A directory of that name blocks the temporary file. The write must fail before it touches
    // the real file, which an empty plan would have visibly changed.
    std::filesystem::create_directory(path + "~");  // the temporary file cannot be made
    EXPECT_FALSE(WriteRouteNodeFile(path.c_str(), SRoutePlan()));
    EXPECT_EQ(before, fixtures::ScratchDir::Read(path));
}

TEST(RouteNodeFile, MissingFileIsReportedAndLeavesAnEmptyPlan) {
    fixtures::ScratchDir dir;
    // Starting from a filled plan shows that the reader clears it even when there is nothing to
    // read.
    SRoutePlan plan = SamplePlan();
    EXPECT_EQ(ERouteNodeFileRead::kMissing, ReadRouteNodeFile(dir.File("none.dat").c_str(), &plan));
    EXPECT_EQ(0, plan.targetCount);
    EXPECT_FALSE(plan.IsAnyLegRouted());
}

// A foreign or damaged file: the counts the writer never writes, another signature, or a cut.
TEST(RouteNodeFile, ForeignOrCorruptedFileGivesAnEmptyPlan) {
    const std::vector<uint8_t> good = EncodeRouteNodeFile(SamplePlan());
    // Counted from the end: the avoid slots, their count and the 16 bytes of parameters, which
    // gives 1311 as in the layout test.
    const size_t tail = good.size() - 1024 - 4 - 16;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Byte 998 is the top byte of leg 0's record count, so 0x80 makes it negative; 0x10 in byte
    // 997 makes it 1,048,580. Only nine legs are accepted, hence both 8 and 10. A cut at 1100
    // falls inside leg 0, which spans 995 to 1158.
    const Case cases[] = {
        {"signature", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"leg count 8", [](std::vector<uint8_t>& b) { b[994] = 8; }},
        {"leg count 10", [](std::vector<uint8_t>& b) { b[994] = 10; }},
        {"target count 10", [](std::vector<uint8_t>& b) { b[129] = 10; }},
        {"negative record count", [](std::vector<uint8_t>& b) { b[998] = 0x80; }},
        {"record count beyond the file", [](std::vector<uint8_t>& b) { b[997] = 0x10; }},
        {"avoid count 256",
         [tail](std::vector<uint8_t>& b) {
             // The low byte held 2 and is cleared, so the 1 in the next byte makes exactly 256.
             b[tail + 16] = 0;
             b[tail + 17] = 1;
         }},
        {"cut in the avoid list", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"cut in a leg", [](std::vector<uint8_t>& b) { b.resize(1100); }},
        {"cut in the signature", [](std::vector<uint8_t>& b) { b.resize(20); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
    };
    fixtures::ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so faults don't add up.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        const std::string path = dir.Write("foreign.dat", std::string(bytes.begin(), bytes.end()));
        SRoutePlan plan = SamplePlan();
        EXPECT_EQ(ERouteNodeFileRead::kForeign, ReadRouteNodeFile(path.c_str(), &plan));
        EXPECT_EQ(0, plan.targetCount);
        EXPECT_EQ(0, plan.startFlag);
        EXPECT_FALSE(plan.IsAnyLegRouted());
        EXPECT_EQ(0u, plan.avoid.Count());
    }
}

}  // namespace
