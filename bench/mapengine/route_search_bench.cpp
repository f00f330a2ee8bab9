// Route searches per second on a generated grid city of about 50,000 nodes (224 crossings a side,
// 2,000 micro-degrees apart): short routes across a few blocks, city-wide routes across half the
// grid and corner-to-corner routes, with the records used, the open list's high-water mark and
// its drops as counters; and the fixed cost of a search, on a map of five roads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_generator.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

constexpr uint32_t kSide = 224;

// The map is built and opened once for every benchmark of the run.
struct GridCity {
    fixtures::ScratchDir dir;
    fixtures::MapScene scene;
    fixtures::MapLayout layout;
    CSSCore core;
    CRouting routing;
    int opened = 0;

    GridCity() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        fixtures::GridMapParams params;
        params.roads = 2 * kSide * (kSide - 1);
        scene = fixtures::GenerateGridMap(params);
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        opened = core.Open(dir.File("map").c_str(), "") == 1 && routing.Open(&core) == 1;
        int zones[3][2] = {{5, 7}, {20, 6}, {60, 3}};
        float factors[12];
        std::fill(std::begin(factors), std::end(factors), 1.0f);
        routing.SetRoutingWeight(zones, factors, RoutingMode(4), 0);
    }
    ~GridCity() {
        routing.Close();
        core.Close();
    }

    // A point on the street leaving crossing (column, row) to the east.
    SRoutingPoint PointAt(uint32_t column, uint32_t row) const {
        const size_t road = 2 * (size_t{row} * kSide + column) - row;  // streets east and north per crossing
        const tagPOINT p = scene.roads[road].points[1];
        return {p, p, 0, layout.roadIds[road], layout.roadFromNode[road], layout.roadToNode[road]};
    }
};

GridCity& City() {
    static GridCity city;
    return city;
}

// state.range(0): crossings between the two ends along each axis.
void BM_RouteSearch(benchmark::State& state) {
    GridCity& city = City();
    if (!city.opened) {
        state.SkipWithError("the generated map did not open");
        return;
    }
    const uint32_t span = static_cast<uint32_t>(state.range(0));
    const uint32_t first = (kSide - 1 - span) / 2;
    const SRoutingPoint from = city.PointAt(first, first);
    int64_t found = 0;
    for (auto _ : state) {
        SRoutingPoint to = city.PointAt(first + span - 1, first + span - 1);
        found += city.routing.Dijkstra_Global(from, to, nullptr, nullptr, false) == 1;
    }
    const SRouteSearchStats& stats = city.routing.GetSearchStats();
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["expanded"] = stats.relaxations;
    state.counters["records"] = stats.recordsUsed;
    state.counters["open_high_water"] = stats.openListHighWater;
    state.counters["open_dropped"] = stats.openListDropped;
    state.counters["route_steps"] = city.routing.GetRoutingResult()->count;
}
BENCHMARK(BM_RouteSearch)
    ->Arg(4)
    ->Arg(kSide / 2)
    ->Arg(kSide - 2)
    ->ArgNames({"crossings"})
    ->Unit(benchmark::kMillisecond);

// Five roads in a row, 1,000 micro-degrees each, searched from the first to the last: what every
// search costs whatever the map.
struct FiveRoads {
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    CSSCore core;
    CRouting routing;
    int opened = 0;

    FiveRoads() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        fixtures::MapScene scene;
        scene.lineLayers = {{"Road", 1, 0}};
        for (int32_t i = 0; i < 5; ++i) {
            fixtures::MapRoad road;
            road.points = {{116000000 + 1000 * i, 39000000}, {116000000 + 1000 * (i + 1), 39000000}};
            road.name = "Road";
            scene.roads.push_back(road);
        }
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        opened = core.Open(dir.File("map").c_str(), "") == 1 && routing.Open(&core) == 1;
    }
    ~FiveRoads() {
        routing.Close();
        core.Close();
    }

    SRoutingPoint PointOn(size_t road, int32_t x) const {
        const tagPOINT p{x, 39000000};
        return {p, p, 0, layout.roadIds[road], layout.roadFromNode[road], layout.roadToNode[road]};
    }
};

void BM_RouteSearchFixedCost(benchmark::State& state) {
    static FiveRoads map;
    if (!map.opened) {
        state.SkipWithError("the map did not open");
        return;
    }
    const SRoutingPoint from = map.PointOn(0, 116000500);
    int zones[3][2] = {{5, 7}, {20, 6}, {60, 3}};
    float factors[12];
    std::fill(std::begin(factors), std::end(factors), 1.0f);
    int64_t found = 0;
    for (auto _ : state) {
        map.routing.SetRoutingWeight(zones, factors, RoutingMode(4), 0);
        SRoutingPoint to = map.PointOn(4, 116004500);
        found += map.routing.Dijkstra_Global(from, to, nullptr, nullptr, false) == 1;
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["route_steps"] = map.routing.GetRoutingResult()->count;
}
BENCHMARK(BM_RouteSearchFixedCost)->Unit(benchmark::kMicrosecond);

}  // namespace
