// One frame of road drawing in the tilted view over Vaduz: every road of the imported
// Liechtenstein extract is box-tested against the visible ground and, unless invisible, trimmed
// and projected run by run with the flat trimmer, as the road painters call it. Reports roads
// and projected points per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "foundation/math_tables.h"
#include "mapbuilder/osm_import.h"
#include "tests/fixtures/shared_data.h"
#include "threed/line_intersection.h"

namespace {

constexpr char kExtract[] = "osm/liechtenstein-2013-08-03.osm.pbf";
constexpr tagPOINT kVaduz{9521000, 47141000};

struct SRoad {
    std::vector<tagPOINT> points;
    tagPOINT low;
    tagPOINT high;
};

const std::vector<SRoad>* Roads() {
    static const std::vector<SRoad>* roads = [] {
        auto* out = new std::vector<SRoad>;
        if (!fixtures::SharedDataPresent(kExtract)) {
            return out;
        }
        const fixtures::OsmMap map = fixtures::ImportOsmFile(fixtures::SharedData(kExtract));
        for (const fixtures::MapRoad& road : map.scene.roads) {
            SRoad r{road.points, road.points[0], road.points[0]};
            for (const tagPOINT& p : road.points) {
                r.low = {std::min(r.low.x, p.x), std::min(r.low.y, p.y)};
                r.high = {std::max(r.high.x, p.x), std::max(r.high.y, p.y)};
            }
            out->push_back(std::move(r));
        }
        return out;
    }();
    return roads;
}

// The camera of the map-fetch process at a pitch of 40 degrees over Vaduz.
void SetUpView(CLineIntersection& view, float distance) {
    view.SetViewPort(0, 0, 800, 480, 0.0f, 1.0f);
    view.SetRotateView(0, 0.6981317f, 0.2f);
    view.SetOrigin(kVaduz.x, kVaduz.y, 0);
    view.SetPerspectiveFov(0.7853982f, 0.68f * 800 / 480, 1.0f, 10000.0f);
    view.SetDistanceView(distance);
    view.MoveWorldCenterByY(0.25f, distance, distance * 0.1875f);
    view.UpdateCompleteMatrix(nullptr);
    view.InitVisibleFrustum(nullptr, 1.0f, 0.7f);
}

void BM_TrimRoadsOfAFrame(benchmark::State& state) {
    const std::vector<SRoad>& roads = *Roads();
    if (roads.empty()) {
        state.SkipWithError("no shared data");
        return;
    }
    MMathInit();
    CLineIntersection view;
    SetUpView(view, static_cast<float>(state.range(0)));
    int64_t visible = 0;
    int64_t points = 0;
    for (auto _ : state) {
        visible = points = 0;
        for (const SRoad& road : roads) {
            const int box = view.AABBvsFrustum2D_LineRoad(&road.low, &road.high);
            if (box == CLineIntersection::kInvisible) {
                continue;
            }
            ++visible;
            tagPOINT* pts = const_cast<tagPOINT*>(road.points.data());
            const unsigned n = static_cast<unsigned>(road.points.size());
            for (unsigned done = 0; done < n;) {
                const int c =
                    view.MakeTrimLineGis(pts + done, n - done, 0, box == CLineIntersection::kCrossing, 1);
                done += c >= 2 ? c - 1 : c;
                points += view.m_nScreenCount;
            }
        }
        benchmark::DoNotOptimize(points);
    }
    state.counters["roads"] = static_cast<double>(roads.size());
    state.counters["visible"] = static_cast<double>(visible);
    state.counters["points"] = static_cast<double>(points);
}
// View distances in micro-degrees: a street view and a town view.
BENCHMARK(BM_TrimRoadsOfAFrame)->Arg(4000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
