// The route search and the nearest-road search of the engine on the imported Liechtenstein road
// network, timed query by query in one run against references on the same data: 1,000 routes
// between random snapped points with CRouting::Dijkstra_Global and with Boost's Dijkstra and A*
// over the same graph and link costs, and 100,000 nearest-road snaps with a brute-force scan of
// every road. Prints per-query medians, their ratios and the engine's route cost over the
// optimal cost. Has its own main: the figures are medians and ratios of paired queries.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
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
#include "tests/fixtures/shared_data.h"

namespace {

constexpr const char kExtract[] = "osm/liechtenstein-2013-08-03.osm.pbf";
constexpr int kRoutes = 1000;
constexpr int kSnaps = 100000;
constexpr int32_t kSnapSpread = 2000;  // micro-degrees around a road's middle point

using Clock = std::chrono::steady_clock;

template <class F>
double Microseconds(F&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct RouteFigures {
    std::vector<double> engine, dijkstra, astar, costRatio;
    int unreachedByEngine = 0;  // pairs the reference connects that the engine did not route
    int unconnected = 0;
    int astarMismatches = 0;
};

RouteFigures RunRoutes(CSSCore& core, CRouting& routing, const fixtures::OsmMap& map,
                       const std::vector<uint8_t>& levels) {
    const fixtures::ReferenceRoutes reference(core.GetNodePath(), fixtures::RouteTestFactors());
    std::mt19937 random(1000);
    RouteFigures figures;
    while (static_cast<int>(figures.engine.size()) < kRoutes) {
        SRoutingPoint from{};
        SRoutingPoint to{};
        if (!fixtures::RandomSnappedPoint(routing, map.scene, random, &from) ||
            !fixtures::RandomSnappedPoint(routing, map.scene, random, &to) || from.road == to.road) {
            continue;
        }
        const fixtures::SearchEnds ends = fixtures::EngineSearchEnds(core.GetNodePath(), from, to);
        int result = 0;
        figures.engine.push_back(Microseconds([&] {
            fixtures::SetRouteTestWeights(routing);
            SRtParamIn params{};
            params.headingNode = SRtParamIn::kNoHeadingNode;
            result = routing.Dijkstra_Global(from, to, &params, nullptr, false);
        }));
        int64_t optimal = 0;
        int64_t estimated = 0;
        figures.dijkstra.push_back(Microseconds([&] { optimal = reference.Dijkstra(ends.start, ends.end); }));
        figures.astar.push_back(Microseconds([&] { estimated = reference.AStar(ends.start, ends.end); }));
        figures.astarMismatches += estimated != optimal ? 1 : 0;
        if (optimal == fixtures::ReferenceRoutes::kNoPath) {
            ++figures.unconnected;
        } else if (result != 1 || to.node != ends.end) {
            ++figures.unreachedByEngine;
        } else if (optimal > 0) {
            const int64_t cost =
                fixtures::EngineRouteCost(*routing.GetRoutingResult(), levels, fixtures::RouteTestFactors());
            figures.costRatio.push_back(static_cast<double>(cost) / static_cast<double>(optimal));
        }
    }
    return figures;
}

double SegmentDistance(const tagPOINT& p, const tagPOINT& a, const tagPOINT& b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0
            ? 0
            : std::clamp(
                  ((static_cast<double>(p.x) - a.x) * dx + (static_cast<double>(p.y) - a.y) * dy) / length,
                  0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The nearest distance from p to any road of the scene, scanning every segment.
double BruteForceNearest(const fixtures::MapScene& scene, const tagPOINT& p) {
    double best = INFINITY;
    for (const fixtures::MapRoad& road : scene.roads) {
        for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
            best = std::min(best, SegmentDistance(p, road.points[i], road.points[i + 1]));
        }
    }
    return best;
}

// The engine computes in single precision, which resolves about 4 micro-degrees at latitude 47.
constexpr double kSnapTolerance = 8.0;

struct SnapFigures {
    std::vector<double> engine, bruteForce;
    int notNearest = 0;  // the engine's point lies farther than the nearest road beyond the tolerance
    double worstExcess = 0;
};

SnapFigures RunSnaps(CSSCore& core, const fixtures::MapScene& scene) {
    std::mt19937 random(100000);
    const int highestLayer = static_cast<int>(core.GetTotalLyrNum(kCategoryLine)) - 1;
    SnapFigures figures;
    for (int i = 0; i < kSnaps; ++i) {
        const fixtures::MapRoad& road = scene.roads[random() % scene.roads.size()];
        const tagPOINT& middle = road.points[road.points.size() / 2];
        const tagPOINT p{middle.x + static_cast<int32_t>(random() % (2 * kSnapSpread + 1)) - kSnapSpread,
                         middle.y + static_cast<int32_t>(random() % (2 * kSnapSpread + 1)) - kSnapSpread};
        SGisObject found{};
        int result = 0;
        double nearest = 0;
        figures.engine.push_back(Microseconds([&] {
            result = core.GetNearestGisRoutableSLine_FromDB_ByGisXY(p, {0, 0}, &found, highestLayer);
        }));
        figures.bruteForce.push_back(Microseconds([&] { nearest = BruteForceNearest(scene, p); }));
        const double engineDistance = result == 1 ? std::hypot(static_cast<double>(found.snappedX) - p.x,
                                                               static_cast<double>(found.snappedY) - p.y)
                                                  : INFINITY;
        figures.notNearest += engineDistance > nearest + kSnapTolerance ? 1 : 0;
        figures.worstExcess = std::max(figures.worstExcess, engineDistance - nearest);
    }
    return figures;
}

void PrintTable(const RouteFigures& routes, const SnapFigures& snaps) {
    const double engine = Median(routes.engine);
    const double dijkstra = Median(routes.dijkstra);
    const double astar = Median(routes.astar);
    std::printf("| query | engine median (us) | reference | reference median (us) | engine / reference |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| route, %d pairs | %.1f | Boost Dijkstra | %.1f | %.2f |\n", kRoutes, engine, dijkstra,
                engine / dijkstra);
    std::printf("| route, %d pairs | %.1f | Boost A* | %.1f | %.2f |\n", kRoutes, engine, astar,
                engine / astar);
    const double snap = Median(snaps.engine);
    const double scan = Median(snaps.bruteForce);
    std::printf("| nearest road, %d points | %.2f | brute-force scan | %.2f | %.3f |\n\n", kSnaps, snap, scan,
                snap / scan);
    const double worst =
        routes.costRatio.empty() ? 0 : *std::max_element(routes.costRatio.begin(), routes.costRatio.end());
    std::printf("route cost / optimal cost: median %.4f, worst %.4f over %zu routed pairs\n",
                Median(routes.costRatio), worst, routes.costRatio.size());
    std::printf(
        "pairs without a path in the reference: %d; connected pairs the engine did not route: %d; "
        "A* costs differing from Dijkstra: %d\n",
        routes.unconnected, routes.unreachedByEngine, routes.astarMismatches);
    std::printf(
        "snaps farther than the nearest road by more than %.0f micro-degrees: %d of %d (worst %.1f)\n",
        kSnapTolerance, snaps.notNearest, kSnaps, snaps.worstExcess);
}

}  // namespace

int main() {
    if (!fixtures::SharedDataPresent(kExtract)) {
        std::printf("skipped: %s is absent\n", fixtures::SharedData(kExtract).c_str());
        return 0;
    }
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    const fixtures::ScratchDir dir;
    const fixtures::OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(kExtract));
    const fixtures::MapLayout layout = fixtures::WriteOsmMapFolder(map, dir.File("li"));
    CSSCore core;
    CRouting routing;
    if (core.Open(dir.File("li").c_str(), "") != 1 || routing.Open(&core) != 1) {
        std::fprintf(stderr, "the imported map did not open\n");
        return 1;
    }
    std::printf("Liechtenstein: %zu roads, %u nodes\n\n", map.scene.roads.size(), layout.nodeCount);
    const RouteFigures routes = RunRoutes(core, routing, map, fixtures::RoadLevels(map.scene, layout));
    const SnapFigures snaps = RunSnaps(core, map.scene);
    PrintTable(routes, snaps);
    routing.Close();
    core.Close();
    return 0;
}
