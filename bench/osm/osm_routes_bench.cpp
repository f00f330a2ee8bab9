// The route search and the nearest-road search of the engine on imported road networks, timed
// query by query in one run against references on the same data: on Liechtenstein and on West
// Oakland (moved east by 180 degrees, as it lies west of Greenwich) 1,000 routes each between
// random snapped points with CRouting::Dijkstra_Global and with Boost's Dijkstra and A* and a
// packed-array Dijkstra (bench/common/packed_dijkstra.h) over the same graph and link costs, and
// on Liechtenstein 100,000 nearest-road snaps with a brute-force scan of every road. Prints
// per-query medians, their ratios, the median of the per-pair ratios and the engine's route cost
// over the optimal cost. Has its own main: the figures are medians and ratios of paired queries.
// With --routes-only the snaps are left out (for profiling the route search alone); with
// --map=NAME only the extract of that name runs (e.g. --map="West Oakland").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

#include "bench/common/packed_dijkstra.h"
#include "bench/common/paired_timing.h"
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

// One row per map: name is compared whole with --map and labels the printed rows, path is looked
// up in the shared data, and offset goes to the importer.
struct Extract {
    const char* name;
    const char* path;
    tagPOINT offset;
    bool snaps;  // also time nearest-road snaps
};

// Offsets are in micro-degrees, so 180000000 is 180 degrees and takes a longitude of -122.3 to
// 57.7.
constexpr Extract kExtracts[] = {
    {"Liechtenstein", "osm/liechtenstein-2013-08-03.osm.pbf", {0, 0}, true},
    {"West Oakland", "osm/West-Oakland.osm.bz2", {180000000, 0}, false},
};
// Counts accepted pairs, not draws: RunRoutes draws again until it has this many.
constexpr int kRoutes = 1000;
constexpr int kSnaps = 100000;
constexpr int32_t kSnapSpread = 2000;  // micro-degrees around a road's middle point

using bench::Median;

// Runs work once and returns the time it took; the callers get their results out through variables
// captured by reference.
template <class F>
double Microseconds(F&& work) {
    return bench::TimeOf<std::micro>(work);
}

// The vectors engine, dijkstra, astar, packed and expanded get one entry per accepted pair, so
// equal indices mean the same pair. costRatio skips some pairs, so its indices must not be matched
// with the others.
struct RouteFigures {
    std::vector<double> engine, dijkstra, astar, packed, costRatio, expanded;
    int unreachedByEngine = 0;  // pairs the reference connects that the engine did not route
    int unconnected = 0;
    int astarMismatches = 0;
    int packedMismatches = 0;  // pairs where the packed Dijkstra's cost differs from Boost's
};

// Each accepted pair is searched by the engine first, then by the three references between the
// same two end nodes. Boost's Dijkstra cost serves as the optimum that the other costs are checked
// against. The map must be able to yield snapped points on two different roads, or the loop finds
// no pair.
RouteFigures RunRoutes(CSSCore& core, CRouting& routing, const fixtures::OsmMap& map,
                       const std::vector<uint8_t>& levels) {
    // Both references are built once from the opened map, before the loop, so building their
    // graphs is not part of any timing.
    const fixtures::ReferenceRoutes reference(core.GetNodePath(), fixtures::RouteTestFactors());
    bench::PackedDijkstra packed(core.GetNodePath(), fixtures::RouteTestFactors());
    // The fixed seed makes a repeated run over the same map draw the same pairs, so figures can be
    // compared between runs.
    std::mt19937 random(1000);
    RouteFigures figures;
    while (static_cast<int>(figures.engine.size()) < kRoutes) {
        SRoutingPoint from{};
        SRoutingPoint to{};
        if (!fixtures::RandomSnappedPoint(routing, map.scene, random, &from) ||
            !fixtures::RandomSnappedPoint(routing, map.scene, random, &to) || from.road == to.road) {
            // Nothing has been recorded for this draw yet, so dropping it keeps the per-pair
            // vectors aligned.
            continue;
        }
        // The end nodes are worked out before the timed calls, so no search is charged for them.
        const fixtures::SearchEnds ends = fixtures::EngineSearchEnds(core.GetNodePath(), from, to);
        int result = 0;
        // The engine's time includes setting the weights and parameters, not the search alone.
        figures.engine.push_back(Microseconds([&] {
            fixtures::SetRouteTestWeights(routing);
            SRtParamIn params{};
            params.headingNode = SRtParamIn::kNoHeadingNode;
            result = routing.Dijkstra_Global(from, to, &params, nullptr, false);
        }));
        // Read outside the timed lambda and before the next pair's search, so the count belongs to
        // this pair.
        figures.expanded.push_back(routing.GetSearchStats().relaxations);
        int64_t optimal = 0;
        int64_t estimated = 0;
        figures.dijkstra.push_back(Microseconds([&] { optimal = reference.Dijkstra(ends.start, ends.end); }));
        figures.astar.push_back(Microseconds([&] { estimated = reference.AStar(ends.start, ends.end); }));
        // Costs are integers, so they are compared exactly, with no tolerance.
        figures.astarMismatches += estimated != optimal ? 1 : 0;
        int64_t packedCost = 0;
        figures.packed.push_back(Microseconds([&] { packedCost = packed.Search(ends.start, ends.end); }));
        figures.packedMismatches += packedCost != optimal ? 1 : 0;
        // The order of the cases matters. A pair with no path in the reference is not held against
        // the engine; next come failed searches and routes ending at another node than the
        // reference's. A pair with optimal cost 0 falls through all three branches, since its
        // ratio would divide by zero. With 3 unconnected, 2 unreached and 1 zero-cost pair, 1,000
        // pairs leave 994 ratios.
        if (optimal == fixtures::ReferenceRoutes::kNoPath) {
            ++figures.unconnected;
        } else if (result != 1 || to.node != ends.end) {
            ++figures.unreachedByEngine;
        } else if (optimal > 0) {
            // The engine's route is priced with the same factors as the references, so the two
            // costs share a unit: 10,500 against an optimum of 10,000 gives 1.05.
            const int64_t cost =
                fixtures::EngineRouteCost(*routing.GetRoutingResult(), levels, fixtures::RouteTestFactors());
            figures.costRatio.push_back(static_cast<double>(cost) / static_cast<double>(optimal));
        }
    }
    return figures;
}

// Projects p onto the line through a and b and clamps the position t to the segment. With a (0,0)
// and b (10,0), p (4,3) gives t 0.4 and distance 3, while p (13,4) gives t 1.3, clamped to 1, and
// distance 5. Distances are in plain micro-degrees, with longitude not scaled by latitude.
double SegmentDistance(const tagPOINT& p, const tagPOINT& a, const tagPOINT& b) {
    // Doubles are needed because the squares outgrow 32 bits: a difference of 50,000 already
    // squares to 2.5 billion.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length = dx * dx + dy * dy;
    // Two equal points would give 0 / 0 here; t = 0 measures the distance to a instead.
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
    // Stays infinite if no road has two points.
    double best = INFINITY;
    for (const fixtures::MapRoad& road : scene.roads) {
        // Written as i + 1 < size because size - 1 would wrap around for a road without points.
        for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
            best = std::min(best, SegmentDistance(p, road.points[i], road.points[i + 1]));
        }
    }
    return best;
}

// The engine computes in single precision, which resolves about 4 micro-degrees at latitude 47.
constexpr double kSnapTolerance = 8.0;

// The two vectors are parallel, one entry per query point.
struct SnapFigures {
    std::vector<double> engine, bruteForce;
    int notNearest = 0;  // the engine's point lies farther than the nearest road beyond the tolerance
    // In micro-degrees. Starting at 0, it ignores queries where the engine's distance comes out
    // below the scan's.
    double worstExcess = 0;
};

// Draws points near random roads and gives each to the engine and to the scan. The scene needs at
// least one road, and each road at least one point, for the modulo and the middle point to be
// valid.
SnapFigures RunSnaps(CSSCore& core, const fixtures::MapScene& scene) {
    std::mt19937 random(100000);
    // Layers are indexed from 0: with 4 line layers the highest is 3.
    const int highestLayer = static_cast<int>(core.GetTotalLyrNum(kCategoryLine)) - 1;
    SnapFigures figures;
    for (int i = 0; i < kSnaps; ++i) {
        const fixtures::MapRoad& road = scene.roads[random() % scene.roads.size()];
        // Five points give index 2; two points give index 1, the road's end.
        const tagPOINT& middle = road.points[road.points.size() / 2];
        // The remainder by 4,001 is 0 to 4,000, so each axis moves by -2,000 to 2,000. The cast to
        // signed comes before the subtraction, so it cannot wrap. Braces evaluate left to right,
        // which fixes x as the first draw and y as the second.
        const tagPOINT p{middle.x + static_cast<int32_t>(random() % (2 * kSnapSpread + 1)) - kSnapSpread,
                         middle.y + static_cast<int32_t>(random() % (2 * kSnapSpread + 1)) - kSnapSpread};
        SGisObject found{};
        int result = 0;
        double nearest = 0;
        figures.engine.push_back(Microseconds([&] {
            result = core.GetNearestGisRoutableSLine_FromDB_ByGisXY(p, {0, 0}, &found, highestLayer);
        }));
        figures.bruteForce.push_back(Microseconds([&] { nearest = BruteForceNearest(scene, p); }));
        // A failed search counts as infinitely far, so it shows up among the misses and in the
        // worst excess.
        const double engineDistance = result == 1 ? std::hypot(static_cast<double>(found.snappedX) - p.x,
                                                               static_cast<double>(found.snappedY) - p.y)
                                                  : INFINITY;
        // With the nearest road at 100, an engine distance of 105 passes and 109 is counted; the
        // line below records the excess of 5 or 9 either way.
        figures.notNearest += engineDistance > nearest + kSnapTolerance ? 1 : 0;
        figures.worstExcess = std::max(figures.worstExcess, engineDistance - nearest);
    }
    return figures;
}

// The median over the pairs of engine time / reference time.
double MedianPairRatio(const std::vector<double>& engine, const std::vector<double>& reference) {
    // Differs from the ratio of the medians: engine times 1, 2, 9 against 2, 1, 10 have equal
    // medians, ratio 1, but pair ratios 0.5, 2 and 0.9, median 0.9.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < engine.size() && i < reference.size(); ++i) {
        // A reference time too short for the clock to see counts as ratio 0 rather than infinity.
        ratios.push_back(reference[i] > 0 ? engine[i] / reference[i] : 0);
    }
    return Median(ratios);
}

// The table is Markdown; rows printed by PrintRouteRows and PrintSnapRow must keep these seven
// columns in this order.
void PrintTableHead() {
    std::printf(
        "| map | query | engine median (us) | reference | reference median (us) | engine / reference | "
        "median of per-pair ratios |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
}

void PrintRouteRows(const char* name, const RouteFigures& routes) {
    const double engine = Median(routes.engine);
    const double dijkstra = Median(routes.dijkstra);
    const double astar = Median(routes.astar);
    std::printf("| %s | route, %d pairs | %.2f | Boost Dijkstra | %.2f | %.2f | %.2f |\n", name, kRoutes,
                engine, dijkstra, engine / dijkstra, MedianPairRatio(routes.engine, routes.dijkstra));
    std::printf("| %s | route, %d pairs | %.2f | Boost A* | %.2f | %.2f | %.2f |\n", name, kRoutes, engine,
                astar, engine / astar, MedianPairRatio(routes.engine, routes.astar));
    const double packed = Median(routes.packed);
    std::printf("| %s | route, %d pairs | %.2f | packed Dijkstra | %.2f | %.2f | %.2f |\n", name, kRoutes,
                engine, packed, engine / packed, MedianPairRatio(routes.engine, routes.packed));
}

void PrintSnapRow(const char* name, const SnapFigures& snaps) {
    const double snap = Median(snaps.engine);
    const double scan = Median(snaps.bruteForce);
    // Three decimals, as a ratio such as 0.004 would print as 0.00 with two.
    std::printf("| %s | nearest road, %d points | %.2f | brute-force scan | %.2f | %.3f | %.3f |\n", name,
                kSnaps, snap, scan, snap / scan, MedianPairRatio(snaps.engine, snaps.bruteForce));
}

void PrintRouteNotes(const char* name, const RouteFigures& routes) {
    // max_element returns the end iterator for an empty vector, which must not be dereferenced.
    const double worst =
        routes.costRatio.empty() ? 0 : *std::max_element(routes.costRatio.begin(), routes.costRatio.end());
    std::printf(
        "%s: route cost / optimal cost: median %.4f, worst %.4f over %zu routed pairs; median %.0f nodes "
        "expanded per search\n",
        name, Median(routes.costRatio), worst, routes.costRatio.size(), Median(routes.expanded));
    std::printf(
        "%s: pairs without a path in the reference: %d; connected pairs the engine did not route: %d; "
        "A* costs differing from Dijkstra: %d; packed Dijkstra costs differing: %d\n",
        name, routes.unconnected, routes.unreachedByEngine, routes.astarMismatches, routes.packedMismatches);
}

void PrintSnapNotes(const char* name, const SnapFigures& snaps) {
    std::printf(
        "%s: snaps farther than the nearest road by more than %.0f micro-degrees: %d of %d (worst %.1f)\n",
        name, kSnapTolerance, snaps.notNearest, kSnaps, snaps.worstExcess);
}

// snaps keeps its defaults when snaps were not timed, so main repeats the same condition before
// printing it.
struct ExtractFigures {
    RouteFigures routes;
    SnapFigures snaps;
};

// Imports the extract, opens it and times its queries; false when the map did not open.
bool RunExtract(const Extract& extract, bool snaps, ExtractFigures& figures) {
    // Declared before core and routing, so it is destroyed after them and outlives the opened map.
    const fixtures::ScratchDir dir;
    fixtures::OsmImportOptions options;
    options.offset = extract.offset;
    const fixtures::OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(extract.path), options);
    const fixtures::MapLayout layout =
        fixtures::WriteOsmMapFolder(map, dir.File("map"), fixtures::kMapTestKeys);
    CSSCore core;
    CRouting routing;
    // The routing opens on the core, so the core must open first; the || stops there if it does
    // not.
    if (core.Open(dir.File("map").c_str(), "") != 1 || routing.Open(&core) != 1) {
        std::fprintf(stderr, "%s: the imported map did not open\n", extract.name);
        return false;
    }
    std::printf("%s: %zu roads, %u nodes\n", extract.name, map.scene.roads.size(), layout.nodeCount);
    figures.routes = RunRoutes(core, routing, map, fixtures::RoadLevels(map.scene, layout));
    if (snaps) {
        figures.snaps = RunSnaps(core, map.scene);
    }
    // Closed in reverse order, since routing was opened on core.
    routing.Close();
    core.Close();
    return true;
}

}  // namespace

// Returns 0 when done, 1 when a map did not open and 2 for an unknown argument.
int main(int argc, char** argv) {
    bool routesOnly = false;
    std::string_view onlyMap;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        constexpr std::string_view kMapOption = "--map=";
        if (arg == "--routes-only") {
            routesOnly = true;
        } else if (arg.substr(0, kMapOption.size()) == kMapOption) {
            onlyMap = arg.substr(kMapOption.size());
        } else {
            std::fprintf(stderr, "usage: %s [--routes-only] [--map=NAME]\n", argv[0]);
            return 2;
        }
    }
    // Set up once, before RunExtract writes and opens the first map.
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    // Both vectors are indexed like kExtracts; ran marks the rows that have figures to print.
    std::vector<ExtractFigures> figures(std::size(kExtracts));
    std::vector<bool> ran(std::size(kExtracts), false);
    for (std::size_t i = 0; i < std::size(kExtracts); ++i) {
        if (!onlyMap.empty() && onlyMap != kExtracts[i].name) {
            continue;
        }
        // An absent extract is skipped and does not fail the run.
        if (!fixtures::SharedDataPresent(kExtracts[i].path)) {
            std::printf("skipped: %s is absent\n", fixtures::SharedData(kExtracts[i].path).c_str());
            continue;
        }
        if (!RunExtract(kExtracts[i], kExtracts[i].snaps && !routesOnly, figures[i])) {
            return 1;
        }
        ran[i] = true;
    }
    // Figures are printed after all runs, so progress lines do not break up the table.
    std::printf("\n");
    PrintTableHead();
    for (std::size_t i = 0; i < std::size(kExtracts); ++i) {
        if (ran[i]) {
            PrintRouteRows(kExtracts[i].name, figures[i].routes);
            if (kExtracts[i].snaps && !routesOnly) {
                PrintSnapRow(kExtracts[i].name, figures[i].snaps);
            }
        }
    }
    std::printf("\n");
    for (std::size_t i = 0; i < std::size(kExtracts); ++i) {
        if (ran[i]) {
            PrintRouteNotes(kExtracts[i].name, figures[i].routes);
            if (kExtracts[i].snaps && !routesOnly) {
                PrintSnapNotes(kExtracts[i].name, figures[i].snaps);
            }
        }
    }
    return 0;
}
