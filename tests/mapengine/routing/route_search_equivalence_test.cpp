// The route search against a straightforward search of the same rules (plain records, a sorted
// open list reading costs from the records, nodes read from the file, the full probe around the
// end): on generated grid cities and on the imported real extracts, random pairs of snapped
// points must give the same result, the same route record by record and the same end point.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_generator.h"
#include "mapbuilder/osm_import.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/reference_route_search.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/routing_map.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// The progress values one search reported, in order.
std::vector<unsigned int> g_progress;

void RecordProgress(unsigned int value, unsigned int) {
    g_progress.push_back(value);
}

class RouteSearchEquivalence : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }

    // Routes pairs random pairs of points on different roads of the open map both ways and
    // compares them; returns how many pairs the engine routed. The weights are set anew before
    // every pair, or, with carried, set once and left to widen from search to search (carried
    // then follows them as the reference widens them). Whatever a search runs again, the
    // progress it reports never goes back.
    static int ComparePairs(CSSCore& core, CRouting& routing, const fixtures::MapScene& scene, int pairs,
                            uint32_t seed, SRoutingWeights* carried = nullptr) {
        std::mt19937 random(seed);
        int routed = 0;
        for (int compared = 0, attempt = 0; compared < pairs && attempt < 20 * pairs; ++attempt) {
            SRoutingPoint from{};
            SRoutingPoint to{};
            if (!fixtures::RandomSnappedPoint(routing, scene, random, &from) ||
                !fixtures::RandomSnappedPoint(routing, scene, random, &to) || from.road == to.road) {
                continue;
            }
            ++compared;
            if (!carried) {
                fixtures::SetRouteTestWeights(routing);
            }
            fixtures::ReferenceRouteSearch reference(core, routing,
                                                     carried ? *carried : routing.GetRoutingWeights());
            const fixtures::ReferenceRoute expected = reference.Route(from, to);
            if (carried) {
                *carried = reference.Weights();
            }
            SRtParamIn params{};
            params.headingNode = SRtParamIn::kNoHeadingNode;
            g_progress.clear();
            const int result = routing.Dijkstra_Global(from, to, &params, RecordProgress, false);
            SCOPED_TRACE(testing::Message()
                         << "pair " << compared << ": roads " << from.road << " -> " << to.road);
            EXPECT_EQ(result, expected.result);
            EXPECT_TRUE(std::is_sorted(g_progress.begin(), g_progress.end()));
            if (result != 1 || expected.result != 1) {
                continue;
            }
            ++routed;
            const SRoutingResult& got = *routing.GetRoutingResult();
            EXPECT_EQ(got.start.node, expected.startNode);
            EXPECT_EQ(to.node, expected.end.node);
            EXPECT_EQ(to.otherNode, expected.end.otherNode);
            EXPECT_EQ(to.road, expected.end.road);
            EXPECT_EQ(to.snapped.x, expected.end.snapped.x);
            EXPECT_EQ(to.snapped.y, expected.end.snapped.y);
            EXPECT_EQ(got.count, static_cast<int>(expected.records.size()));
            for (int i = 0; i < got.count && i < static_cast<int>(expected.records.size()); ++i) {
                EXPECT_EQ(got.records[i].node, expected.records[i].node) << "record " << i;
                EXPECT_EQ(got.records[i].road, expected.records[i].road) << "record " << i;
                EXPECT_EQ(got.records[i].length, expected.records[i].length) << "record " << i;
            }
        }
        return routed;
    }
};

struct GridCase {
    int32_t spacing;
    uint32_t side;
    uint32_t segments;  // more than 1: chains of two-link nodes between the crossings
    uint32_t oneWayEvery;
};

// Dense and sparse grids (the sparse ones bring in the level hierarchy and the pruning), with and
// without chains and one-way streets.
TEST_F(RouteSearchEquivalence, GeneratedGridsGiveTheSameRoutes) {
    const GridCase cases[] = {{2000, 20, 1, 7}, {2000, 16, 3, 5}, {20000, 24, 2, 7}, {60000, 20, 1, 3}};
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "grid " << c.side << " x " << c.spacing << ", " << c.segments << " segments");
        fixtures::GridMapParams params;
        params.spacing = c.spacing;
        params.segmentsPerEdge = c.segments;
        params.oneWayEvery = c.oneWayEvery;
        params.roads = 2 * c.side * (c.side - 1) * c.segments;
        params.seed = c.side;
        fixtures::RoutingMap map(fixtures::GenerateGridMap(params));
        ASSERT_TRUE(map.Open());
        CRouting& routing = map.routing;
        EXPECT_GT(ComparePairs(map.core, routing, map.scene, 500, c.side * 7919u), 250);
    }
}

struct WideningCase {
    GridCase grid;
    int zones[3][2];
};

// Route control may leave the zones to widen from one search to the next: the widening for each
// end, however late the engine finds it, is the one the probe gives, search after search. With
// the narrow zones streets far from the end are pruned or kept by how far the zones widen.
TEST_F(RouteSearchEquivalence, ZonesLeftToWidenGiveTheSameRoutesAndWeights) {
    const WideningCase cases[] = {{{2000, 16, 2, 7}, {{5, 7}, {20, 6}, {60, 3}}},
                                  {{60000, 16, 1, 3}, {{5, 7}, {20, 6}, {60, 3}}},
                                  {{12000, 12, 1, 5}, {{1, 1}, {2, 1}, {3, 2}}}};
    for (const WideningCase& wc : cases) {
        const GridCase& c = wc.grid;
        SCOPED_TRACE(testing::Message() << "grid " << c.side << " x " << c.spacing);
        fixtures::GridMapParams params;
        params.spacing = c.spacing;
        params.segmentsPerEdge = c.segments;
        params.oneWayEvery = c.oneWayEvery;
        params.roads = 2 * c.side * (c.side - 1) * c.segments;
        fixtures::RoutingMap map(fixtures::GenerateGridMap(params));
        ASSERT_TRUE(map.Open());
        CRouting& routing = map.routing;
        int zones[3][2];
        std::copy(&wc.zones[0][0], &wc.zones[0][0] + 6, &zones[0][0]);
        float factors[12];
        std::copy(fixtures::RouteTestFactors(), fixtures::RouteTestFactors() + 12, factors);
        routing.SetRoutingWeight(zones, factors, RoutingMode(4), 0.0f);
        SRoutingWeights carried = routing.GetRoutingWeights();
        EXPECT_GT(ComparePairs(map.core, routing, map.scene, 60, c.spacing, &carried), 30);
        const SRoutingWeights& widened = routing.GetRoutingWeights();
        for (unsigned int k = 0; k < SRoutingWeights::kZones; ++k) {
            EXPECT_EQ(widened.zones[k].squaredDistance, carried.zones[k].squaredDistance) << "zone " << k;
            EXPECT_EQ(widened.zones[k].levelLimit, carried.zones[k].levelLimit) << "zone " << k;
        }
    }
}

struct ExtractCase {
    const char* path;
    tagPOINT offset;
};

TEST_F(RouteSearchEquivalence, RealExtractsGiveTheSameRoutes) {
    const ExtractCase cases[] = {{"osm/liechtenstein-2013-08-03.osm.pbf", {0, 0}},
                                 {"osm/West-Oakland.osm.bz2", {180000000, 0}}};
    for (const ExtractCase& c : cases) {
        REQUIRE_SHARED_DATA(c.path);
        SCOPED_TRACE(c.path);
        fixtures::OsmImportOptions options;
        options.offset = c.offset;
        const fixtures::OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(c.path), options);
        fixtures::ScratchDir dir;
        fixtures::WriteOsmMapFolder(map, dir.File("map"), fixtures::kMapTestKeys);
        CSSCore core;
        CRouting routing;
        ASSERT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
        ASSERT_EQ(routing.Open(&core), 1);
        EXPECT_GT(ComparePairs(core, routing, map.scene, 1000, 20260101), 500);
        routing.Close();
        core.Close();
    }
}

}  // namespace
