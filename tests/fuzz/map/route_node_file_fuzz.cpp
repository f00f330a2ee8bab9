// Reads arbitrary bytes as the route node file through route control, over a small fake map
// whose roads and nodes the seeds' plan uses: the plan loaded is read back, its turn
// instructions built, its roads looked up, its unplanned legs planned and the plan written again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/math_tables.h"
#include "guidance/route_ctrl.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/wide_text.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;

constexpr uint32_t kFirstNode = 10;
constexpr uint32_t kFirstRoad = 500;
constexpr int kRoads = 8;

// Every search answers a walk over the whole fake network.
fixtures::FakeRouteMap::Search WholeNetwork() {
    fixtures::FakeRouteMap::Search search;
    for (int k = 0; k < kRoads; ++k) {
        search.records.push_back({kFirstNode + k, k == 0 ? kNoTopologyId : kFirstRoad + k, 100});
    }
    return search;
}

// A zigzag of roads: node k at k hundred metres east, every other one a bit north, so the
// instructions turn both ways. Laid out afresh for every input, as the fake keeps a record of
// every search it answers.
void LayOutNetwork(fixtures::FakeRouteMap& map) {
    for (int k = 0; k < kRoads; ++k) {
        const tagPOINT at{kOriginX + 1000 * k, kOriginY + 700 * (k % 2)};
        const tagPOINT next{kOriginX + 1000 * (k + 1), kOriginY + 700 * ((k + 1) % 2)};
        map.AddNode(kFirstNode + k, at);
        map.AddRoad(kFirstRoad + k, {{at, next}, "ROAD" + std::to_string(k), 3});
    }
    map.SetSnap(fixtures::RouteNode(kOriginX, kOriginY, "", kFirstRoad + 1, kFirstNode).point);
    map.SetSearchAnswer(WholeNetwork);
}

// Plans of one and of three targets, one of them left unplanned, as route control writes them.
fuzz::SeedList PlanSeeds() {
    fuzz::SeedList seeds;
    const std::string path = fuzz::Folder().File("plan.dat");
    const fixtures::WideText widePath(path.c_str());
    for (int targets : {1, 3}) {
        fixtures::FakeRouteMap map;
        LayOutNetwork(map);
        CRouteCtrl ctrl(1);
        ctrl.SetMapEngine(&map);
        const SROUTINGNODE_DATA start =
            fixtures::RouteNode(kOriginX, kOriginY, "Start", kFirstRoad + 1, kFirstNode);
        ctrl.SetStartRouteNode(&start);
        for (int i = 0; i < targets; ++i) {
            const SROUTINGNODE_DATA target = fixtures::RouteNode(kOriginX + 1000 * (i + 2), kOriginY,
                                                                 "T" + std::to_string(i), kFirstRoad + i + 2);
            ctrl.AddRouteNode(-1, &target);
        }
        ctrl.MakeRouting(nullptr, 0, nullptr, 0);
        ctrl.AddToAvoidList(kFirstRoad + 3);
        ctrl.WriteToFile(widePath);
        seeds.push_back(fixtures::ScratchDir::Read(path));
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MMathInit();
    fuzz::WriteSeedsWhenAsked(PlanSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    fixtures::FakeRouteMap map;
    LayOutNetwork(map);
    CRouteCtrl ctrl(1);
    ctrl.SetMapEngine(&map);
    if (ctrl.LoadFromFile(path.data()) != 1) {
        return 0;
    }
    for (int i = 0; i < ctrl.GetTargetCount(); ++i) {
        ctrl.GetTargetNode(i);
    }
    ctrl.GetResultDist();
    ctrl.GetPathDirection(-1);
    ctrl.IsPathIDInArray(kFirstRoad + 2, 1, nullptr);
    ctrl.GetRouteNodeIndexByDist(1, {kOriginX, kOriginY}, 500);
    if (ctrl.IsRoutePlannerInNeed()) {
        ctrl.MakeRouting(nullptr, 0, nullptr, 0);
    }
    ctrl.WriteToFile(path.data());
    return 0;
}
