// Nearest-road queries per second on a generated grid map of 100,000 roads, at positions spread
// over the map (each query walks every road layer within ±10,000 micro-degrees).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_generator.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

constexpr int32_t kSpacing = 2000;

// The map is built and opened once for every benchmark of the run.
struct GridMap {
    fixtures::ScratchDir dir;
    fixtures::GridMapParams params;
    CSSCore core;
    int opened = 0;
    int32_t extent = 0;

    GridMap() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        params.roads = 100000;
        params.spacing = kSpacing;
        fixtures::WriteMapFolder(fixtures::GenerateGridMap(params), dir.File("map"), fixtures::kMapTestKeys);
        opened = core.Open(dir.File("map").c_str(), "");
        // A square grid of n crossings a side has about 2 n^2 streets.
        int32_t side = 1;
        while (2 * side * side < static_cast<int32_t>(params.roads)) {
            ++side;
        }
        extent = side * kSpacing;
    }
    ~GridMap() { core.Close(); }
};

GridMap& Map() {
    static GridMap map;
    return map;
}

void BM_NearestRoad(benchmark::State& state) {
    GridMap& map = Map();
    if (map.opened != 1) {
        state.SkipWithError("the generated map did not open");
        return;
    }
    std::mt19937 random(5);
    std::vector<tagPOINT> queries;
    for (int i = 0; i < 256; ++i) {
        queries.push_back(
            {map.params.origin.x + static_cast<int32_t>(random() % static_cast<uint32_t>(map.extent)),
             map.params.origin.y + static_cast<int32_t>(random() % static_cast<uint32_t>(map.extent))});
    }
    const int highestLayer = static_cast<int>(state.range(0));
    SGisObject road{};
    std::size_t next = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const tagPOINT& query = queries[next++ % queries.size()];
        found += map.core.GetNearestGisRoutableSLine_FromDB_ByGisXY(query, {0, 0}, &road, highestLayer);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

// Motorways only, and all three road layers.
BENCHMARK(BM_NearestRoad)->Arg(0)->Arg(2);

}  // namespace
