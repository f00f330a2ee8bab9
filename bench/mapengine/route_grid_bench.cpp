// The route search at scale: complete street grids as `mapbuilder --grid` writes them, from 1,024
// to 250,000 nodes, each searched corner to corner with every road level kept (the zones' level
// limits above every level of the grid, so the search settles about the whole grid), timed query
// by query against a packed-array Dijkstra over the same graph and link costs, the two
// interleaved. Each pair runs from a random street near the south-west corner to one near the
// north-east corner, so that no two searches in a row are the same (a processor's branch
// predictor learns the whole of a small search repeated unchanged); a pair whose end cannot be
// reached over the one-way streets is replaced by another. Per size it prints the median, minimum
// and maximum of both, the ratio of the medians and the median of the per-pair ratios, the time
// per settled node, the time of the first (cold) search of the engine and whether later searches
// decoded any node page again, and how far the engine got: its result, the records it used of the
// record table's capacity and the nodes it settled. Then the growth of each search's time with
// the node count, fitted over the sizes up to the record table's capacity. Has its own main: the
// figures are medians of paired queries.
//
//   bench_mapengine_route_grid [SIDE...]   (crossings per side; default 32 64 128 256 400 443 500)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/common/packed_dijkstra.h"
#include "bench/common/paired_timing.h"
#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_generator.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_reference_routes.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

constexpr uint32_t kDefaultSides[] = {32, 64, 128, 256, 400, 443, 500};
// Timed pairs per size: about this many settled nodes per side of a pair, within the bounds.
constexpr double kSettledPerSize = 2.0e7;
constexpr int kFewestPairs = 11;
constexpr int kMostPairs = 301;
// Pairs without a path replaced per size at most (then they are timed as they are).
constexpr int kMostUnconnected = 1000;

using bench::Median;

template <class F>
double Milliseconds(F&& work) {
    return bench::TimeOf<std::milli>(work);
}

// Every level of the grid (0 to 2) lies within every zone's limit, whatever widening the zones
// get, so no link is gated or pruned.
void SetKeepEveryLevel(CRouting& routing) {
    int zones[3][2] = {{5, 11}, {20, 11}, {60, 11}};
    float factors[12];
    std::copy(fixtures::RouteTestFactors(), fixtures::RouteTestFactors() + 12, factors);
    routing.SetRoutingWeight(zones, factors, RoutingMode(4), 0.0f);
}

struct SizeFigures {
    uint32_t side = 0;
    uint32_t nodes = 0;
    std::vector<double> engine, packed;
    double coldEngine = 0;
    int result = 0;
    int64_t packedCost = 0;
    bool sameCost = true;  // the engine's route cost the packed search's on every pair
    uint32_t engineSettled = 0, packedSettled = 0, recordsUsed = 0;
    uint32_t warmPagesDecoded = 0;  // node pages decoded by the searches after the first
};

// A grid of side crossings a side: every street between two neighbouring crossings one road.
class Grid {
public:
    explicit Grid(uint32_t side) : m_side(side) {
        fixtures::GridMapParams params;
        params.roads = 2 * side * (side - 1);
        m_scene = fixtures::GenerateGridMap(params);
        m_layout = fixtures::WriteMapFolder(m_scene, m_dir.File("map"), fixtures::kMapTestKeys);
        m_opened = m_core.Open(m_dir.File("map").c_str(), "") == 1 && m_routing.Open(&m_core) == 1;
    }
    ~Grid() {
        m_routing.Close();
        m_core.Close();
    }

    bool Opened() const { return m_opened; }

    SizeFigures Measure() {
        SizeFigures figures;
        figures.side = m_side;
        figures.nodes = m_layout.nodeCount;
        bench::PackedDijkstra packed(m_core.GetNodePath(), fixtures::RouteTestFactors());
        const std::vector<uint8_t> levels = fixtures::RoadLevels(m_scene, m_layout);
        const int pairs =
            std::clamp(static_cast<int>(kSettledPerSize / figures.nodes), kFewestPairs, kMostPairs);
        std::mt19937 random(m_side);
        int unconnected = 0;
        for (int i = -1; i < pairs; ++i) {
            const SRoutingPoint from = NearCorner(false, random);
            SRoutingPoint to = NearCorner(true, random);
            const fixtures::SearchEnds ends = fixtures::EngineSearchEnds(m_core.GetNodePath(), from, to);
            const double engine = Milliseconds([&] {
                SetKeepEveryLevel(m_routing);
                figures.result = m_routing.Dijkstra_Global(from, to, nullptr, nullptr, false);
            });
            const SRouteSearchStats& stats = m_routing.GetSearchStats();
            int64_t cost = 0;
            const double reference = Milliseconds([&] { cost = packed.Search(ends.start, ends.end); });
            if (cost == bench::PackedDijkstra::kNoPath && ++unconnected < kMostUnconnected) {
                --i;  // the end lies out of reach of the start (one-way streets): another pair
                continue;
            }
            figures.packedCost = cost;
            figures.engineSettled = stats.relaxations;
            figures.recordsUsed = stats.recordsUsed;
            figures.packedSettled = packed.Settled();
            if (figures.result == 1) {
                figures.sameCost =
                    figures.sameCost && fixtures::EngineRouteCost(*m_routing.GetRoutingResult(), levels,
                                                                  fixtures::RouteTestFactors()) == cost;
            }
            if (i < 0) {
                figures.coldEngine = engine;
                continue;
            }
            figures.warmPagesDecoded += stats.pagesDecoded;
            figures.engine.push_back(engine);
            figures.packed.push_back(reference);
        }
        return figures;
    }

private:
    // A point on a random street leaving a crossing near the south-west or the north-east corner
    // to the east: within a twentieth of the side (at least three crossings) of the corner.
    SRoutingPoint NearCorner(bool northEast, std::mt19937& random) const {
        const uint32_t near = std::max(3u, m_side / 20);
        const uint32_t column = static_cast<uint32_t>(random() % near);
        const uint32_t row = static_cast<uint32_t>(random() % near);
        const uint32_t last = m_side - 2;  // the last crossing with streets east and north
        return northEast ? PointAt(last - column, last - row) : PointAt(column, row);
    }
    // A point on the street leaving crossing (column, row) to the east (crossings row by row, each
    // with its street east and then its street north; the last column has no street east).
    SRoutingPoint PointAt(uint32_t column, uint32_t row) const {
        const size_t road = 2 * (size_t{row} * m_side + column) - row;
        const tagPOINT p = m_scene.roads[road].points[1];
        return {p, p, 0, m_layout.roadIds[road], m_layout.roadFromNode[road], m_layout.roadToNode[road]};
    }

    uint32_t m_side;
    fixtures::ScratchDir m_dir;
    fixtures::MapScene m_scene;
    fixtures::MapLayout m_layout;
    CSSCore m_core;
    CRouting m_routing;
    bool m_opened = false;
};

double MedianPairRatio(const SizeFigures& f) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < f.engine.size(); ++i) {
        ratios.push_back(f.engine[i] / f.packed[i]);
    }
    return Median(ratios);
}

// The exponent k of time ~ nodes^k, a least-squares line through the logarithms.
double GrowthExponent(const std::vector<SizeFigures>& sizes, bool engine) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (const SizeFigures& f : sizes) {
        if (f.nodes > CRouteRecords::kCapacity) {
            continue;
        }
        const double x = std::log(static_cast<double>(f.nodes));
        const double y = std::log(Median(engine ? f.engine : f.packed));
        sx += x, sy += y, sxx += x * x, sxy += x * y, ++n;
    }
    return n < 2 ? 0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void PrintTable(const std::vector<SizeFigures>& sizes) {
    std::printf(
        "| nodes | pairs | engine median (min-max) ms | packed median (min-max) ms | engine / packed | "
        "per-pair ratio | ns per settled node, engine / packed | engine cold ms | pages decoded warm | "
        "engine result | records used | settled, engine / packed |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const SizeFigures& f : sizes) {
        const double engine = Median(f.engine);
        const double packed = Median(f.packed);
        std::printf(
            "| %u | %zu | %.3f (%.3f-%.3f) | %.3f (%.3f-%.3f) | %.2f | %.2f | %.0f / %.0f | %.3f | %u "
            "| %d%s | %u of %u | %u / %u |\n",
            f.nodes, f.engine.size(), engine, *std::min_element(f.engine.begin(), f.engine.end()),
            *std::max_element(f.engine.begin(), f.engine.end()), packed,
            *std::min_element(f.packed.begin(), f.packed.end()),
            *std::max_element(f.packed.begin(), f.packed.end()), engine / packed, MedianPairRatio(f),
            engine * 1e6 / std::max(1u, f.engineSettled), packed * 1e6 / std::max(1u, f.packedSettled),
            f.coldEngine, f.warmPagesDecoded, f.result, f.result == 1 && !f.sameCost ? " (cost differs)" : "",
            f.recordsUsed, CRouteRecords::kCapacity, f.engineSettled, f.packedSettled);
    }
    std::printf("\ngrowth up to %u nodes: engine nodes^%.2f, packed Dijkstra nodes^%.2f\n",
                CRouteRecords::kCapacity, GrowthExponent(sizes, true), GrowthExponent(sizes, false));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<uint32_t> sides;
    for (int i = 1; i < argc; ++i) {
        sides.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    if (sides.empty()) {
        sides.assign(std::begin(kDefaultSides), std::end(kDefaultSides));
    }
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    std::vector<SizeFigures> sizes;
    for (const uint32_t side : sides) {
        if (side < 3) {
            std::fprintf(stderr, "a grid needs at least 3 crossings a side\n");
            return 1;
        }
        Grid grid(side);
        if (!grid.Opened()) {
            std::fprintf(stderr, "the %u x %u grid did not open\n", side, side);
            return 1;
        }
        sizes.push_back(grid.Measure());
        std::fprintf(stderr, "%u nodes done\n", sizes.back().nodes);
    }
    PrintTable(sizes);
    return 0;
}
