// CPU per fix of map matching plus route following (and the off-route check) on a dense junction:
// a street grid of 50 m blocks, the route crossing it and turning at its centre, fixes every 10 m
// from 300 m before the turn to 300 m after it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/tick_clock.h"
#include "guidance/route_ctrl.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/route_follow_harness.h"

namespace {

using namespace fixtures::metre_grid;

constexpr int kBlocks = 20;  // per side
constexpr int32_t kBlockMetres = 50;

fixtures::MapScene GridScene() {
    fixtures::MapScene s;
    for (int layer = 0; layer < 10; ++layer) {
        s.lineLayers.push_back({"L" + std::to_string(layer), 1, 0});
    }
    for (int i = 0; i <= kBlocks; ++i) {
        for (int j = 0; j < kBlocks; ++j) {
            fixtures::MapRoad east;
            east.layer = east.level = i % 5 == 0 ? 4 : 7;
            east.points = {At(j * kBlockMetres, i * kBlockMetres),
                           At((j + 1) * kBlockMetres, i * kBlockMetres)};
            s.roads.push_back(east);
            fixtures::MapRoad north = east;
            north.points = {At(i * kBlockMetres, j * kBlockMetres),
                            At(i * kBlockMetres, (j + 1) * kBlockMetres)};
            s.roads.push_back(north);
        }
    }
    return s;
}

unsigned int g_ticks = 1;
unsigned int FakeTicks() {
    return g_ticks;
}

struct JunctionDrive {
    fixtures::BuiltEngineMap built{GridScene()};
    fixtures::RouteFollowHarness h{*built.map};
    std::vector<SNaviFix> fixes;

    JunctionDrive() {
        constexpr int32_t centre = kBlocks / 2 * kBlockMetres;
        for (int32_t m = centre - 300; m <= centre; m += 10) {
            fixes.push_back(Fix(At(m, centre), 270));
        }
        for (int32_t m = centre + 10; m <= centre + 300; m += 10) {
            fixes.push_back(Fix(At(centre, m), 0));
        }
    }
    static SNaviFix Fix(const tagPOINT& p, uint16_t heading) {
        SNaviFix fix;
        fix.x = p.x;
        fix.y = p.y;
        fix.speed = 40;
        fix.heading = heading;
        fix.validity = 'A';
        return fix;
    }
    // Plans west to east over the centre then north; 1 on success.
    int Plan() {
        constexpr int32_t centre = kBlocks / 2 * kBlockMetres;
        h.routeCtrl.ClearAll();
        return h.Plan(At(centre - 400, centre), {At(centre, centre + 400)});
    }
};

void BM_FollowFixOnDenseJunction(benchmark::State& state) {
    MSetTickSource(FakeTicks);
    JunctionDrive drive;
    if (!drive.built.map || drive.Plan() != 1) {
        state.SkipWithError("the grid could not be planned on");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        if (i == drive.fixes.size()) {
            state.PauseTiming();
            i = 0;
            drive.Plan();  // the drive starts over on a fresh plan
            state.ResumeTiming();
        }
        g_ticks += 1000;
        drive.h.Drive(drive.fixes[i++]);
        benchmark::DoNotOptimize(drive.h.navi.turnInfo.turnDistance);
    }
    state.counters["foundRoads"] = drive.h.navi.stickyPathRank.GetFoundCount();
    MSetTickSource(nullptr);
}
BENCHMARK(BM_FollowFixOnDenseJunction)->Unit(benchmark::kMicrosecond);

}  // namespace
