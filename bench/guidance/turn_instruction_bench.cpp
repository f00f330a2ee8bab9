// Turn-instruction generation for legs of 1,000 and 5,000 steps: a staircase of streets that
// turns left and right at every crossing, each crossing with a side street going straight on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "guidance/route_plan.h"
#include "guidance/situation_rules.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// Builds one staircase map on first use, opens it and times GetPathDirection over legs that all
// start at its first corner. The StaircaseMap constructor fills corners and roads in step, and Leg
// turns the first steps of them into a route, taking node ids from the layout returned when the
// map was written. The benchmark function wires engine, owner and generator together before the
// timed loop, so neither map building nor leg building is measured.
constexpr int kMaxSteps = 5000;
constexpr int32_t kStep = 2000;

struct StaircaseMap {
    // Declared before the engine, so it is destroyed after it and the map folder outlives its
    // user.
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    std::vector<tagPOINT> corners;  // corners[i + 1] ends road i
    std::vector<uint32_t> roads;
    fixtures::TestMapEngine engine;
    int opened = 0;

    StaircaseMap() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        fixtures::MapScene scene;
        for (int layer = 0; layer < 10; ++layer) {
            scene.lineLayers.push_back({"L" + std::to_string(layer), 1, 0});
        }
        scene.poiLayers = {{"Food", 1, 1}};
        scene.polygonLayers = {{"Water", 1, 0}};
        corners.push_back({110000000, 30000000});
        scene.cities = {{"City", corners[0], {{"Town", corners[0], 0}}}};
        for (int i = 0; i < kMaxSteps; ++i) {
            const tagPOINT from = corners.back();
            const bool east = i % 2 == 0;
            // Even steps go east and odd ones north. Step 0 runs from x 110000000 to 110002000,
            // its side street goes on to 110003000, and step 1 turns north from 110002000.
            const tagPOINT to{from.x + (east ? kStep : 0), from.y + (east ? 0 : kStep)};
            const tagPOINT straightOn{to.x + (east ? kStep / 2 : 0), to.y + (east ? 0 : kStep / 2)};
            AddRoad(scene, {from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, i % 7 == 0 ? "Main" : "");
            // Read before the side street is added, since back() would then be that one; the
            // stored ids are 1, 3, 5 and so on.
            roads.push_back(scene.roads.back().id);
            AddRoad(scene, {to, straightOn}, "Side");
            corners.push_back(to);
        }
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        opened = engine.OpenFolder(dir.File("map"));
    }
    ~StaircaseMap() { engine.Close(); }

    static void AddRoad(fixtures::MapScene& scene, std::vector<tagPOINT> points, const char* name) {
        fixtures::MapRoad road;
        road.id = static_cast<uint32_t>(scene.roads.size()) + 1;
        road.layer = 4;
        road.name = name;
        road.points = std::move(points);
        scene.roads.push_back(road);
    }

    // Takes 0 to kMaxSteps steps; beyond that, corners and roads would be read past their ends.
    SRoutingPath Leg(int steps) const {
        SRoutingPath leg;
        leg.start.snapped = corners[0];
        leg.end.snapped = corners[steps];
        // The start node is reached by no road, so records[i + 1] pairs roads[i] with the node
        // ending it, and 1,000 steps give 1,001 records.
        leg.records.push_back({layout.NodeAt(corners[0]), kNoTopologyId, 0});
        for (int i = 0; i < steps; ++i) {
            leg.records.push_back({layout.NodeAt(corners[i + 1]), roads[i], 220});
        }
        leg.navInfo.assign(leg.records.size(), SRtPathNavInfo{});
        return leg;
    }
};

StaircaseMap& Map() {
    static StaircaseMap map;
    return map;
}

void BM_TurnInstructionsOfALeg(benchmark::State& state) {
    StaircaseMap& map = Map();
    if (map.opened != 1) {
        state.SkipWithError("the staircase map did not open");
        return;
    }
    CEngineMap guidanceMap(map.engine);
    CRouteBase owner;
    owner.SetMapEngine(&guidanceMap);
    CRouteRstChina generator;
    generator.SetOwner(&owner);
    SRoutingPath leg = map.Leg(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each iteration works on the same leg, whose navInfo is not reset in between.
        generator.GetPathDirection(&leg);
        benchmark::DoNotOptimize(leg.navInfo.data());
    }
    // Counts steps, so the reported rate is comparable between the two leg lengths.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["instructions"] = static_cast<double>(std::count_if(
        leg.navInfo.begin(), leg.navInfo.end(), [](const SRtPathNavInfo& r) { return r.situation; }));
}
BENCHMARK(BM_TurnInstructionsOfALeg)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
