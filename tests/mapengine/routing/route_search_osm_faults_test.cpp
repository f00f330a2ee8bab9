// The route search on small imported road networks where the end node lies in a chain closed by
// a two-link junction, where the end cannot be reached and the nearest reached node is the
// start, and where the start and end roads meet at their nearer node.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapengine/database/rijndael.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_inline_network.h"

namespace {

using fixtures::InlineNetwork;
using fixtures::Micro;
using fixtures::OsmNode;
using fixtures::OsmWay;

class RouteSearchOsm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
};

// ---------------------------------------------------------------------------------------------
// The end node inside a chain whose closing junctions have two links each

struct ChainCase {
    const char* name;
    std::vector<OsmNode> nodes;
    std::vector<OsmWay> ways;
    tagPOINT from;
    tagPOINT to;
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.name;
}

class EndInChain : public RouteSearchOsm, public ::testing::WithParamInterface<ChainCase> {};

// The search reaches the end node on its own road at the cheapest cost; it does not jump over it
// and move the end.
TEST_P(EndInChain, TheEndIsReachedAtTheCheapestCost) {
    const ChainCase& c = GetParam();
    InlineNetwork network(fixtures::OsmXml(c.nodes, c.ways));
    ASSERT_NE(network.reference, nullptr) << "the imported map did not open";
    const SRoutingPoint from = network.PointNear(c.from);
    SRoutingPoint to = network.PointNear(c.to);
    const uint32_t endRoad = to.road;
    const fixtures::SearchEnds ends = fixtures::EngineSearchEnds(network.core.GetNodePath(), from, to);
    const int64_t optimal = network.reference->Dijkstra(ends.start, ends.end);
    ASSERT_NE(optimal, fixtures::ReferenceRoutes::kNoPath);

    ASSERT_EQ(network.Route(from, to), 1);
    EXPECT_EQ(to.road, endRoad);
    EXPECT_EQ(to.node, ends.end);
    EXPECT_EQ(fixtures::EngineRouteCost(*network.routing.GetRoutingResult(),
                                        fixtures::RoadLevels(network.map.scene, network.layout),
                                        fixtures::RouteTestFactors()),
              optimal);
}

// P->J and J->Y one-way, J-C1-C2-K two-way, K->Z one-way: J and K have two links each, one into
// the chain and one a one-way exit. The start is on P->J, the end on C1-C2.
const ChainCase kClosedByOneWayExits{
    "ClosedByOneWayExits",
    {{1, 116.000, 39.900},
     {2, 116.001, 39.900},
     {3, 116.001, 39.899},
     {4, 116.002, 39.900},
     {5, 116.003, 39.900},
     {6, 116.004, 39.900},
     {7, 116.004, 39.899}},
    {{10, {1, 2}, "residential", true},
     {11, {2, 3}, "residential", true},
     {12, {2, 4}, "residential"},
     {13, {4, 5}, "residential"},
     {14, {5, 6}, "residential"},
     {15, {6, 7}, "residential", true}},
    Micro(116.0005, 39.9001),
    Micro(116.0025, 39.9001),
};

// The same closing on both sides of a longer chain, with the end in its middle, entered from the
// far side: P->K one-way into K, K->Z out; J->Y out.
const ChainCase kLongChainEnteredFromTheFarSide{
    "LongChainEnteredFromTheFarSide",
    {{1, 116.005, 39.901},
     {2, 116.001, 39.900},
     {3, 116.001, 39.899},
     {4, 116.002, 39.900},
     {5, 116.003, 39.900},
     {6, 116.004, 39.900},
     {7, 116.005, 39.900},
     {8, 116.005, 39.899}},
    {{20, {1, 7}, "residential", true},
     {21, {2, 3}, "residential", true},
     {22, {2, 4}, "residential"},
     {23, {4, 5}, "residential"},
     {24, {5, 6}, "residential"},
     {25, {6, 7}, "residential"},
     {26, {7, 8}, "residential", true}},
    Micro(116.0051, 39.9005),
    Micro(116.0035, 39.9001),
};

INSTANTIATE_TEST_SUITE_P(Chains, EndInChain,
                         ::testing::Values(kClosedByOneWayExits, kLongChainEnteredFromTheFarSide),
                         [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// An unreachable end nearest to the start node

// A-S two-way, the start near S; the end road E1-E2 is not connected. The nearest reached node is
// the start S itself: the end moves onto the start road at S, and the route is A, S.
TEST_F(RouteSearchOsm, AnEndMovedToTheStartLiesOnTheStartRoad) {
    InlineNetwork network(fixtures::OsmXml(
        {{1, 116.000, 39.900}, {2, 116.001, 39.900}, {3, 116.002, 39.900}, {4, 116.003, 39.900}},
        {{30, {1, 2}, "residential"}, {31, {3, 4}, "residential"}}));
    ASSERT_NE(network.reference, nullptr) << "the imported map did not open";
    const uint32_t a = network.layout.NodeAt(Micro(116.000, 39.900));
    const uint32_t s = network.layout.NodeAt(Micro(116.001, 39.900));
    const SRoutingPoint from = network.PointNear(Micro(116.00075, 39.9001));
    SRoutingPoint to = network.PointNear(Micro(116.0025, 39.9001));
    ASSERT_EQ(from.node, s);

    ASSERT_EQ(network.Route(from, to), 1);
    EXPECT_EQ(to.road, from.road);
    EXPECT_EQ(to.node, s);
    EXPECT_EQ(to.otherNode, a);
    EXPECT_EQ(to.snapped.x, Micro(116.001, 39.900).x);
    EXPECT_EQ(to.snapped.y, Micro(116.001, 39.900).y);
    EXPECT_EQ(network.RouteNodes(), (std::vector<uint32_t>{a, s}));
    const SRoutingResult& result = *network.routing.GetRoutingResult();
    EXPECT_EQ(result.records[1].road, from.road);
    EXPECT_EQ(result.end.road, from.road);
}

// ---------------------------------------------------------------------------------------------
// Start and end roads meeting at their nearer node

struct SharedNodeCase {
    const char* name;
    bool startRoadOneWayAway;  // A-N driven only N->A
    bool endRoadOneWayInto;    // N-B driven only B->N
    char heading;              // 'A', 'N' or 0 for none
    char startNode;
    const char* route;  // the route's nodes
};

void PrintTo(const SharedNodeCase& c, std::ostream* out) {
    *out << c.name;
}

class SharedNearerNode : public RouteSearchOsm, public ::testing::WithParamInterface<SharedNodeCase> {};

// A-N, N-B and N-C meet at N; A-D-B is the way round. The start lies on A-N and the end on N-B,
// both next to N.
TEST_P(SharedNearerNode, TheRouteDrivesThroughTheSharedNodeWhereItMay) {
    const SharedNodeCase& c = GetParam();
    const OsmNode a{1, 116.000, 39.900};
    const OsmNode n{2, 116.002, 39.900};
    const OsmNode b{3, 116.004, 39.900};
    const OsmNode cNode{4, 116.002, 39.902};
    const OsmNode d{5, 116.002, 39.896};
    InlineNetwork network(fixtures::OsmXml(
        {a, n, b, cNode, d},
        {c.startRoadOneWayAway ? OsmWay{40, {2, 1}, "residential", true} : OsmWay{40, {1, 2}, "residential"},
         c.endRoadOneWayInto ? OsmWay{41, {3, 2}, "residential", true} : OsmWay{41, {2, 3}, "residential"},
         {42, {2, 4}, "residential"},
         {43, {1, 5}, "residential"},
         {44, {5, 3}, "residential"}}));
    ASSERT_NE(network.reference, nullptr) << "the imported map did not open";
    auto id = [&](char name) {
        const OsmNode& node = name == 'A' ? a : name == 'N' ? n : name == 'B' ? b : d;
        return network.layout.NodeAt(Micro(node.lon, node.lat));
    };
    const SRoutingPoint from = network.PointNear(Micro(116.0018, 39.9001));
    SRoutingPoint to = network.PointNear(Micro(116.0022, 39.9001));
    ASSERT_EQ(from.node, id('N'));
    ASSERT_EQ(to.node, id('N'));

    ASSERT_EQ(network.Route(from, to, c.heading ? id(c.heading) : SRtParamIn::kNoHeadingNode), 1);
    EXPECT_EQ(network.routing.GetRoutingResult()->start.node, id(c.startNode));
    std::vector<uint32_t> expected;
    for (const char* p = c.route; *p; ++p) {
        expected.push_back(id(*p));
    }
    EXPECT_EQ(network.RouteNodes(), expected);
}

const SharedNodeCase kSharedNodeCases[] = {
    {"BothTwoWay", false, false, 0, 'N', "ANB"},
    {"HeadingTowardTheSharedNode", false, false, 'N', 'N', "ANB"},
    {"EndRoadOneWayIntoTheSharedNode", false, true, 0, 'A', "NADBN"},
    {"StartRoadOneWayAwayFromTheSharedNode", true, false, 0, 'A', "NADBN"},
    {"HeadingAwayFromTheSharedNode", false, false, 'A', 'A', "NADBN"},
};

INSTANTIATE_TEST_SUITE_P(Roads, SharedNearerNode, ::testing::ValuesIn(kSharedNodeCases),
                         [](const ::testing::TestParamInfo<SharedNodeCase>& info) {
                             return info.param.name;
                         });

}  // namespace
