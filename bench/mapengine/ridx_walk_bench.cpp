// Spatial walks per second over the line index of a generated grid map of 100,000 roads, for
// query boxes of a street view, a district and a city, at positions spread over the map.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "foundation/block_cache.h"
#include "mapbuilder/map_generator.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/ridx_codec.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

constexpr int32_t kSpacing = 2000;

// Counts the lines met and always goes on.
class LineCounter : public ICBTravHitOP {
public:
    LineCounter() : ICBTravHitOP(kBrowseLine) {}
    int _cbfSLineRetrieve(tagSLineElemHdr*) override {
        ++lines;
        return 1;
    }
    int64_t lines = 0;
};

// The map is built once for every benchmark of the run.
struct GridMap {
    fixtures::ScratchDir dir;
    fixtures::GridMapParams params;
    CMapFilename names;
    CRidxCodec lines;
    int32_t extent = 0;

    GridMap() {
        MFileSystemInit(0xA00000);
        params.roads = 100000;
        params.spacing = kSpacing;
        fixtures::WriteMapFolder(fixtures::GenerateGridMap(params), dir.File("map"), fixtures::kMapTestKeys);
        names.setFolder(dir.File("map").c_str(), "");
        lines.Open(names, RIDX_LINE);
        // A square grid of n crossings a side has about 2 n^2 streets.
        int32_t side = 1;
        while (2 * side * side < static_cast<int32_t>(params.roads)) {
            ++side;
        }
        extent = side * kSpacing;
    }
};

GridMap& Map() {
    static GridMap map;
    return map;
}

void BM_LineWalk(benchmark::State& state) {
    GridMap& map = Map();
    if (map.lines.GetLayerCount() == 0) {
        state.SkipWithError("the generated map did not open");
        return;
    }
    const int32_t size = static_cast<int32_t>(state.range(0));
    std::mt19937 random(3);
    std::vector<tagSBndBox> queries;
    for (int i = 0; i < 256; ++i) {
        const int32_t x =
            map.params.origin.x + static_cast<int32_t>(random() % static_cast<uint32_t>(map.extent));
        const int32_t y =
            map.params.origin.y + static_cast<int32_t>(random() % static_cast<uint32_t>(map.extent));
        queries.push_back({x - size / 2, y - size / 2, x + size / 2, y + size / 2});
    }
    LineCounter counter;
    std::size_t next = 0;
    for (auto _ : state) {
        const tagSBndBox& query = queries[next++ % queries.size()];
        for (uint32_t layer = 0; layer < map.lines.GetLayerCount(); ++layer) {
            benchmark::DoNotOptimize(map.lines.RTraverse(layer, &query, &counter));
        }
    }
    state.counters["lines/walk"] =
        benchmark::Counter(static_cast<double>(counter.lines) / static_cast<double>(state.iterations()));
}

// Query box sides in micro-degrees: about 200 m, 2 km and 20 km.
BENCHMARK(BM_LineWalk)->Arg(2000)->Arg(20000)->Arg(200000);

}  // namespace
