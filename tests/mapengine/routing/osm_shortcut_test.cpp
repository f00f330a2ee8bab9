// Shortcuts over chains of two-link nodes on small imported road networks: a route through a
// chain entered over a one-way road, and a chain whose road level changes, each routed by the
// engine and priced against a reference Dijkstra over the same links and costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/osm_import.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_inline_network.h"

namespace {

using fixtures::Micro;
using fixtures::OsmNode;
using fixtures::OsmWay;
using fixtures::OsmXml;

using ImportedNetwork = fixtures::InlineNetwork;

struct ShortcutCase {
    const char* name;
    std::vector<OsmNode> nodes;
    std::vector<OsmWay> ways;
    int64_t fromWay;
    int64_t toWay;
    int avoidedNode;  // a node the cheapest route does not pass
};

void PrintTo(const ShortcutCase& c, std::ostream* out) {
    *out << c.name;
}

class OsmShortcuts : public ::testing::TestWithParam<ShortcutCase> {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
};

// The route is the cheapest one, visits no node twice and does not pass the avoided node.
TEST_P(OsmShortcuts, RouteIsTheCheapestAndDrivable) {
    const ShortcutCase& c = GetParam();
    ImportedNetwork network(OsmXml(c.nodes, c.ways));
    ASSERT_NE(network.reference, nullptr) << "the imported map did not open";
    const SRoutingPoint from = network.PointOnWay(c.fromWay);
    SRoutingPoint to = network.PointOnWay(c.toWay);
    const fixtures::SearchEnds ends = fixtures::EngineSearchEnds(network.core.GetNodePath(), from, to);
    ASSERT_EQ(network.Route(from, to), 1);
    ASSERT_EQ(to.node, ends.end);

    const int64_t optimal = network.reference->Dijkstra(ends.start, ends.end);
    ASSERT_NE(optimal, fixtures::ReferenceRoutes::kNoPath);
    const std::vector<uint8_t> levels = fixtures::RoadLevels(network.map.scene, network.layout);
    EXPECT_EQ(
        fixtures::EngineRouteCost(*network.routing.GetRoutingResult(), levels, fixtures::RouteTestFactors()),
        optimal);

    const std::vector<uint32_t> nodes = network.RouteNodes();
    EXPECT_EQ(std::set<uint32_t>(nodes.begin(), nodes.end()).size(), nodes.size()) << "a node visited twice";
    const auto avoided =
        std::find_if(c.nodes.begin(), c.nodes.end(), [&](const OsmNode& n) { return n.id == c.avoidedNode; });
    ASSERT_NE(avoided, c.nodes.end());
    const uint32_t avoidedId = network.layout.NodeAt(Micro(*avoided));
    ASSERT_NE(avoidedId, fixtures::kNoNode);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), avoidedId), 0);
}

// W-X two-way, X->C one-way into the two-way A-C-B with A a dead end, B a junction of two more
// roads: from X towards B the route is X->C->B; a chain followed from C whichever way it leads
// would send it to A and back.
const ShortcutCase kOneWayIntoChain{
    "OneWayIntoChain",
    {{1, 116.000, 39.900},
     {2, 116.001, 39.900},
     {3, 116.002, 39.900},
     {4, 116.002, 39.901},
     {5, 116.002, 39.899},
     {6, 116.003, 39.899},
     {7, 116.002, 39.898}},
    {{10, {1, 2}, "residential"},
     {11, {2, 3}, "residential", true},
     {12, {4, 3, 5}, "residential"},
     {13, {5, 6}, "residential"},
     {14, {5, 7}, "residential"}},
    10,
    13,
    4,
};

// J-M residential and M-K service against J-S-K residential and a little longer, between a road
// into J and a road out of K: priced at its true cost, J->M->K is the dearer way.
const ShortcutCase kLevelChangeInChain{
    "LevelChangeInChain",
    {{1, 115.999, 39.900},
     {2, 116.000, 39.900},
     {3, 116.001, 39.9003},
     {4, 116.002, 39.900},
     {5, 116.001, 39.8996},
     {6, 116.003, 39.900}},
    {{20, {1, 2}, "residential"},
     {21, {2, 3}, "residential"},
     {22, {3, 4}, "service"},
     {23, {2, 5, 4}, "residential"},
     {24, {4, 6}, "residential"}},
    20,
    24,
    3,
};

INSTANTIATE_TEST_SUITE_P(Chains, OsmShortcuts, ::testing::Values(kOneWayIntoChain, kLevelChangeInChain),
                         [](const ::testing::TestParamInfo<ShortcutCase>& info) { return info.param.name; });

}  // namespace
