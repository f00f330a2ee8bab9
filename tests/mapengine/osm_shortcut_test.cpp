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
#include "tests/fixtures/osm_reference_routes.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

struct OsmNode {
    int id;
    double lon;
    double lat;
};

struct OsmWay {
    int id;
    std::vector<int> nodes;
    std::string highway;
    bool oneWay = false;
};

std::string OsmXml(const std::vector<OsmNode>& nodes, const std::vector<OsmWay>& ways) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"test\">\n";
    for (const OsmNode& n : nodes) {
        xml += "<node id=\"" + std::to_string(n.id) + "\" version=\"1\" lat=\"" + std::to_string(n.lat) +
               "\" lon=\"" + std::to_string(n.lon) + "\"/>\n";
    }
    for (const OsmWay& w : ways) {
        xml += "<way id=\"" + std::to_string(w.id) + "\" version=\"1\">";
        for (int n : w.nodes) {
            xml += "<nd ref=\"" + std::to_string(n) + "\"/>";
        }
        xml += "<tag k=\"highway\" v=\"" + w.highway + "\"/>";
        xml += w.oneWay ? "<tag k=\"oneway\" v=\"yes\"/>" : "";
        xml += "</way>\n";
    }
    return xml + "</osm>\n";
}

tagPOINT Micro(const OsmNode& n) {
    return {static_cast<int32_t>(n.lon * 1e6 + 0.5), static_cast<int32_t>(n.lat * 1e6 + 0.5)};
}

// An extract imported into a map folder and opened with its route search and a reference search.
struct ImportedNetwork {
    fixtures::ScratchDir dir;
    fixtures::OsmMap map;
    fixtures::MapLayout layout;
    CSSCore core;
    CRouting routing;
    std::unique_ptr<fixtures::ReferenceRoutes> reference;

    explicit ImportedNetwork(const std::string& xml) {
        map = fixtures::ImportOsmFile(dir.Write("extract.osm", xml));
        layout = fixtures::WriteOsmMapFolder(map, dir.File("map"));
        if (core.Open(dir.File("map").c_str(), "") == 1 && routing.Open(&core) == 1) {
            reference =
                std::make_unique<fixtures::ReferenceRoutes>(core.GetNodePath(), fixtures::RouteTestFactors());
        }
    }
    ~ImportedNetwork() {
        routing.Close();
        core.Close();
    }

    // The engine's point at the middle of the first road cut from way.
    SRoutingPoint PointOnWay(int64_t way) {
        const auto it = std::find(map.roadWays.begin(), map.roadWays.end(), way);
        EXPECT_NE(it, map.roadWays.end()) << "way " << way;
        const std::vector<tagPOINT>& points = map.scene.roads[it - map.roadWays.begin()].points;
        const tagPOINT middle{(points.front().x + points.back().x) / 2,
                              (points.front().y + points.back().y) / 2};
        SRoutingPoint point{};
        EXPECT_EQ(routing.GetRoutingPoint(middle, {0, 0}, &point), 1) << "way " << way;
        return point;
    }

    int Route(const SRoutingPoint& from, SRoutingPoint& to) {
        fixtures::SetRouteTestWeights(routing);
        SRtParamIn params{};
        params.headingNode = SRtParamIn::kNoHeadingNode;
        return routing.Dijkstra_Global(from, to, &params, nullptr, false);
    }

    std::vector<uint32_t> RouteNodes() {
        const SRoutingResult& result = *routing.GetRoutingResult();
        std::vector<uint32_t> nodes;
        for (int i = 0; i < result.count; ++i) {
            nodes.push_back(result.records[i].node);
        }
        return nodes;
    }
};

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
