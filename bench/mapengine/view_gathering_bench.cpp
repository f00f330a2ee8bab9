// Gathering the elements of a dense city view (all layers, names, projected onto a 480 x 800
// screen) at three scales: about 250 m, 1 km and 4 km across. The map is the imported
// Liechtenstein extract centred on its main town when the sample data is there, else a generated
// grid city centred on its middle. Counters give the gathered elements against the caps.
#include <benchmark/benchmark.h>

#include <exception>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_generator.h"
#include "mapbuilder/osm_import.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/view/map_view_elements.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/shared_data.h"

namespace {

constexpr SScreenCfg kScreen{480, 800, 240, 400};
const char* const kExtract = "osm/liechtenstein-2013-08-03.osm.pbf";

// The map is built and opened once for every benchmark of the run.
struct CityMap {
    fixtures::ScratchDir dir;
    CSSCore core;
    CMapBrowse browse;
    tagPOINT centre{};
    std::string source;
    int opened = 0;
    std::vector<uint32_t> tables[3];

    CityMap() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        const std::string folder = dir.File("map");
        if (!BuildImported(folder)) {
            BuildGenerated(folder);
        }
        opened = core.Open(folder.c_str(), "") == 1 && browse.Open(&core, &kScreen) == 1;
    }
    ~CityMap() {
        browse.Close();
        core.Close();
    }

    // Every layer shown with its names.
    void ShowAllLayers(const fixtures::MapScene& scene) {
        const size_t layers[3] = {scene.poiLayers.size(), scene.lineLayers.size(),
                                  scene.polygonLayers.size()};
        for (int c = 0; c < 3; ++c) {
            tables[c].assign(layers[c], 1);
        }
    }

    bool BuildImported(const std::string& folder) {
        if (!fixtures::SharedDataPresent(kExtract)) {
            return false;
        }
        try {
            const fixtures::OsmMap imported = fixtures::ImportOsmFile(fixtures::SharedData(kExtract));
            fixtures::WriteOsmMapFolder(imported, folder, fixtures::kMapTestKeys);
            ShowAllLayers(imported.scene);
            centre = imported.scene.cities.empty() ? imported.scene.header.centre.value_or(tagPOINT{})
                                                   : imported.scene.cities[0].position;
        } catch (const std::exception&) {
            return false;
        }
        source = "liechtenstein";
        return true;
    }

    void BuildGenerated(const std::string& folder) {
        fixtures::GridMapParams params;
        params.roads = 100000;
        params.spacing = 1000;
        params.pois = 20000;
        params.polygons = 10000;
        const fixtures::MapScene scene = fixtures::GenerateGridMap(params);
        fixtures::WriteMapFolder(scene, folder, fixtures::kMapTestKeys);
        ShowAllLayers(scene);
        // A square grid of n crossings a side has about 2 n^2 streets.
        int32_t side = 1;
        while (2 * side * side < static_cast<int32_t>(params.roads)) {
            ++side;
        }
        centre = {params.origin.x + side * params.spacing / 2, params.origin.y + side * params.spacing / 2};
        source = "generated";
    }

    SMapViewParam View(int32_t width) const {
        SMapViewParam view{};
        view.centreX = centre.x;
        view.centreY = centre.y;
        view.width = width;
        view.height = width * static_cast<int32_t>(kScreen.height) / static_cast<int32_t>(kScreen.width);
        for (int c = 0; c < 3; ++c) {
            view.enable[c] = view.values[c] = tables[c].data();
        }
        return view;
    }
};

CityMap& Map() {
    static CityMap map;
    return map;
}

// The argument is the view width in micro-degrees.
void BM_GatherCityView(benchmark::State& state) {
    CityMap& map = Map();
    if (!map.opened) {
        state.SkipWithError("the city map did not open");
        return;
    }
    const SMapViewParam view = map.View(static_cast<int32_t>(state.range(0)));
    map.core.GetCordTrans().SetTransParam(kScreen, map.centre, view.width, view.height, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.browse.GetMapViewElements(&view, true));
    }
    const SMapViewElements& e = *map.browse.GetSMapViewElementsStutPtr();
    state.SetLabel(map.source);
    state.counters["pois"] = e.poiCount;
    state.counters["lines"] = e.lineCount;
    state.counters["polygons"] = e.polygonCount;
    state.counters["points"] = e.pointCount;
    state.counters["names"] = e.nameCount;
}

BENCHMARK(BM_GatherCityView)->Arg(3200)->Arg(13000)->Arg(52000)->Unit(benchmark::kMicrosecond);

}  // namespace
