// The route search on the imported Liechtenstein road network: routes between random snapped
// points against a reference Dijkstra on the same graph and costs, one-way streets, and the turn
// restriction of the data. Skips when the shared data is absent.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/osm_import.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/routing/turn_restriction.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_reference_routes.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// Path within the shared test data; the presence check and the import must name the same file.
constexpr const char kExtract[] = "osm/liechtenstein-2013-08-03.osm.pbf";

// The imported map, open with its route search, shared by every test of the suite.
struct OpenMap {
    // Declared first and so destroyed last: the folder outlasts the core and the routing that have
    // the map in it open.
    fixtures::ScratchDir dir;
    fixtures::OsmMap map;
    fixtures::MapLayout layout;
    CSSCore core;
    CRouting routing;
    std::vector<uint8_t> roadLevels;
    // Stays null unless both core and routing opened, which is how SetUp detects a failed import.
    // It is built on the node path of the core, and being declared later it is destroyed before
    // the core.
    std::unique_ptr<fixtures::ReferenceRoutes> reference;

    OpenMap() {
        map = fixtures::ImportOsmFile(fixtures::SharedData(kExtract));
        layout = fixtures::WriteOsmMapFolder(map, dir.File("li"), fixtures::kMapTestKeys);
        roadLevels = fixtures::RoadLevels(map.scene, layout);
        // The routing is opened on the core, so the core has to open first; the && keeps
        // routing.Open from running on a core that failed.
        if (core.Open(dir.File("li").c_str(), "") == 1 && routing.Open(&core) == 1) {
            reference =
                std::make_unique<fixtures::ReferenceRoutes>(core.GetNodePath(), fixtures::RouteTestFactors());
        }
    }
    ~OpenMap() {
        // Reverse of the opening order, since the routing works on the open core.
        routing.Close();
        core.Close();
    }

    // Sets the weights anew before every search, so no test depends on the mode of an earlier one.
    // The search may change the end point: callers read to.node afterwards to see where the route
    // really ended. Returns 1 when a route was found.
    int Route(const SRoutingPoint& from, SRoutingPoint& to, RoutingMode mode = RoutingMode(4)) {
        fixtures::SetRouteTestWeights(routing, mode);
        SRtParamIn params{};
        // Zero-initialising leaves 0 here, which is a node number like any other, so the marker
        // for no node is set explicitly.
        params.headingNode = SRtParamIn::kNoHeadingNode;
        return routing.Dijkstra_Global(from, to, &params, nullptr, false);
    }

    // Every step of the last route: (node before, node after, road).
    std::vector<std::array<uint32_t, 3>> Steps() {
        const SRoutingResult& result = *routing.GetRoutingResult();
        std::vector<std::array<uint32_t, 3>> steps;
        // A record holds the node reached and the road taken to it, so each step needs the record
        // before it as well: three records give two steps, and a route of one record gives none.
        for (int i = 1; i < result.count; ++i) {
            steps.push_back({result.records[i - 1].node, result.records[i].node, result.records[i].road});
        }
        return steps;
    }

    // Snaps to the inside of a road, since at its end nodes other roads meet and could be chosen
    // instead. The argument is an index into the scene's roads, not a road id.
    SRoutingPoint PointOn(uint32_t road) {
        const std::vector<tagPOINT>& points = map.scene.roads[road].points;
        SRoutingPoint point{};
        // A two-point road gives points 0 and 1, and so their midpoint. A longer road gives the
        // same point twice, for example point 2 of 4 or 5, so the middle is that inner point
        // itself.
        const tagPOINT& a = points[points.size() / 2 - (points.size() == 2 ? 1 : 0)];
        const tagPOINT& b = points[points.size() / 2];
        const tagPOINT middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        EXPECT_EQ(routing.GetRoutingPoint(middle, {0, 0}, &point), 1) << "road " << road;
        EXPECT_EQ(point.road, layout.roadIds[road]);
        return point;
    }
};

class OsmRoutes : public ::testing::Test {
protected:
    // Importing the extract once serves the whole suite. Without the data s_map stays null, and
    // SetUp then skips each test.
    static void SetUpTestSuite() {
        if (!fixtures::SharedDataPresent(kExtract)) {
            return;
        }
        // The math tables, file system and keys must be in place before the OpenMap constructor
        // writes and opens the map.
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        s_map = new OpenMap();
    }
    static void TearDownTestSuite() {
        delete s_map;
        s_map = nullptr;
    }
    void SetUp() override {
        // Has to come first: without the data s_map is null and the next line would dereference
        // it.
        REQUIRE_SHARED_DATA(kExtract);
        ASSERT_NE(s_map->reference, nullptr) << "the imported map did not open";
    }

    static OpenMap* s_map;
};

OpenMap* OsmRoutes::s_map = nullptr;

TEST_F(OsmRoutes, EveryConnectedPairIsRoutedAndOnlyUnconnectedOnesFail) {
    OpenMap& m = *s_map;
    std::mt19937 random(20130803);
    int connected = 0;
    int unconnected = 0;
    int costlier = 0;
    // Pairs that do not snap, share a road or are unconnected use up attempts without counting, so
    // the cap ends the loop; the check for 200 below then fails if too few were found.
    for (int attempt = 0; connected < 200 && attempt < 2000; ++attempt) {
        SRoutingPoint from{};
        SRoutingPoint to{};
        if (!fixtures::RandomSnappedPoint(m.routing, m.map.scene, random, &from) ||
            !fixtures::RandomSnappedPoint(m.routing, m.map.scene, random, &to) || from.road == to.road) {
            continue;
        }
        // Asks for the nodes the engine will search between, so that the reference solves the same
        // problem. This must happen before Route, which may alter the end point.
        const fixtures::SearchEnds ends = fixtures::EngineSearchEnds(m.core.GetNodePath(), from, to);
        const int64_t optimal = m.reference->Dijkstra(ends.start, ends.end);
        const int result = m.Route(from, to);
        // A result of 1 is not enough by itself, as the route must also end at the node the
        // reference was given.
        const bool reachedEnd = result == 1 && to.node == ends.end;
        if (optimal == fixtures::ReferenceRoutes::kNoPath) {
            ++unconnected;
            EXPECT_FALSE(reachedEnd) << "route found where the reference finds none: nodes " << ends.start
                                     << " -> " << ends.end;
            continue;
        }
        ++connected;
        ASSERT_TRUE(reachedEnd) << "no route from node " << ends.start << " to " << ends.end << " (result "
                                << result << ", ended at " << to.node << ")";
        const int64_t cost = fixtures::EngineRouteCost(*m.routing.GetRoutingResult(), m.roadLevels,
                                                       fixtures::RouteTestFactors());
        // A cost below the optimum would mean that the two sides differ in graph or costs, or that
        // the engine used a forbidden road. A dearer route is no failure; it is only counted and
        // printed.
        EXPECT_GE(cost, optimal);
        if (cost != optimal) {
            ++costlier;
            std::printf("nodes %u -> %u: engine %lld, optimal %lld\n", ends.start, ends.end,
                        static_cast<long long>(cost), static_cast<long long>(optimal));
        }
    }
    EXPECT_EQ(connected, 200);
    std::printf("%d connected pairs (%d costlier than optimal), %d unconnected\n", connected, costlier,
                unconnected);
}

// For every one-way road between two junctions: a route from a road at its far end to a road at
// its near end must not drive it backwards, and no route step anywhere drives a one-way road
// against its direction.
TEST_F(OsmRoutes, OneWayRoadsAreNeverDrivenBackwards) {
    OpenMap& m = *s_map;
    const fixtures::MapScene& scene = m.map.scene;
    // Finds the first road touching the node, passing over the excepted road and loops that start
    // and end at one node. The signed 64-bit result leaves room for -1 beside every road index.
    auto roadAt = [&](uint32_t node, uint32_t except) -> int64_t {
        for (uint32_t r = 0; r < scene.roads.size(); ++r) {
            if (r != except && (m.layout.roadFromNode[r] == node || m.layout.roadToNode[r] == node) &&
                m.layout.roadFromNode[r] != m.layout.roadToNode[r]) {
                return r;
            }
        }
        return -1;
    };
    int routes = 0;
    for (uint32_t r = 0; r < scene.roads.size(); ++r) {
        const uint8_t oneWay = scene.roads[r].oneWay;
        if (oneWay == 0) {
            continue;
        }
        // A oneWay of 1 runs from roadFromNode to roadToNode; any other non-zero value runs the
        // opposite way, so the two ends swap.
        const uint32_t entry = oneWay == 1 ? m.layout.roadFromNode[r] : m.layout.roadToNode[r];
        const uint32_t exit = oneWay == 1 ? m.layout.roadToNode[r] : m.layout.roadFromNode[r];
        const int64_t beyond = roadAt(exit, r);
        const int64_t before = roadAt(entry, r);
        // Skips dead ends, and the case where a single road touches both ends, as start and target
        // would then lie on the same road.
        if (beyond < 0 || before < 0 || beyond == before) {
            continue;
        }
        SRoutingPoint from = m.PointOn(static_cast<uint32_t>(beyond));
        SRoutingPoint to = m.PointOn(static_cast<uint32_t>(before));
        // One-way streets can leave a target out of reach, so a missing route is passed over; the
        // count at the end makes sure that enough routes were really checked.
        if (m.Route(from, to) != 1) {
            continue;
        }
        ++routes;
        for (const auto& [a, b, road] : m.Steps()) {
            if (road >= scene.roads.size() || scene.roads[road].oneWay == 0) {
                continue;
            }
            const bool along = a == m.layout.roadFromNode[road] && b == m.layout.roadToNode[road];
            // Compares both ways at once: a step from the from node to the to node needs a oneWay
            // of 1, and any other step needs a different value.
            EXPECT_EQ(along, scene.roads[road].oneWay == 1)
                << "road " << road << " driven " << a << " -> " << b;
        }
    }
    EXPECT_GT(routes, 20);
}

// A search tree of one step: the node reached over a road from its predecessor.
class OneStepTree : public INoTurnAux {
public:
    OneStepTree(uint32_t node, uint32_t predecessor, uint32_t road)
        : m_node(node), m_record{0, predecessor, road} {}
    // Knows a predecessor for its one node only and returns null for every other. The record
    // belongs to this object, so the pointer is good only while the tree lives.
    const SRtNodeRecord* GetPrevResultRecord(unsigned int node) override {
        return node == m_node ? &m_record : nullptr;
    }

private:
    uint32_t m_node;
    SRtNodeRecord m_record;
};

// No left turn from the one-way way 5463 into way 104 at node 53527: the junction carries the
// node flag and the engine's restriction check matches the turn from that road only. (The
// only-right-turn relation of the data names a from way outside the extract.)
TEST_F(OsmRoutes, TheTurnRestrictionReachesTheSearch) {
    OpenMap& m = *s_map;
    ASSERT_EQ(m.map.restrictions.turns.size(), 1u);
    const uint32_t into = m.map.restrictions.turns[0][0];
    const uint32_t barred = m.map.restrictions.turns[0][1];
    // Holds because the road is one-way with a oneWay of 1, asserted below: traffic leaves it at
    // its to node.
    const uint32_t junction = m.layout.roadToNode[into];
    const uint32_t before = m.layout.roadFromNode[into];
    ASSERT_EQ(m.map.scene.roads[into].oneWay, 1);
    ASSERT_TRUE(junction == m.layout.roadFromNode[barred] || junction == m.layout.roadToNode[barred]);
    int64_t onward = -1;  // way 5985 at the junction: the right turn
    // A way may be split into several roads, so the way number alone is not enough; the road must
    // also touch the junction.
    for (uint32_t r = 0; r < m.map.scene.roads.size(); ++r) {
        if (m.map.roadWays[r] == 5985 &&
            (m.layout.roadFromNode[r] == junction || m.layout.roadToNode[r] == junction)) {
            onward = r;
        }
    }
    ASSERT_GE(onward, 0);

    SNodeFRT node;
    bool flag = false;
    ASSERT_EQ(m.core.GetNodePath().GetSNodeInfo_BySNodeID(junction, &node, &flag), 1);
    EXPECT_TRUE(flag);
    CNoTurn turns;
    ASSERT_EQ(turns.Open(m.core.GetMapFilename()), 1);
    struct Case {
        uint32_t arrivedOver;
        uint32_t entered;
        int restricted;
    };
    const Case cases[] = {
        {into, barred, 1},
        {into, static_cast<uint32_t>(onward), 0},
        {static_cast<uint32_t>(onward), barred, 0},
    };
    // The first case is the barred turn, and the other two change one road of it each. A check
    // that looked only at the road entered, or only at the road of arrival, would fail one of
    // them.
    for (const Case& c : cases) {
        // The tree and the check take road ids of the written map, so scene indices are translated
        // through roadIds.
        OneStepTree tree(junction, before, m.layout.roadIds[c.arrivedOver]);
        EXPECT_EQ(turns.IsNoTurnEx(m.layout.roadIds[c.entered], junction, tree), c.restricted)
            << c.arrivedOver << " -> " << c.entered;
    }
    turns.Close();
}

}  // namespace
