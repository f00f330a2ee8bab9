// A small map folder built from a scene, with one of its files replaced by arbitrary bytes: the
// first input byte picks the file (in name order), the rest is its new stored content (the header
// in its encrypted form, the tries LZMA-chunked). The folder is opened through the engine facade
// and then walked as the application does: cities, layers, objects, names and topology nodes,
// the view and its hit tests, snapping, a route search, keyword and position finds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_restrictions_writer.h"
#include "mapengine/database/node_path.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/map_engine.h"
#include "mapengine/view/map_view_elements.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// Builds one intact map folder per process and keeps the bytes of its files in memory, so that
// each input can damage a single file on disk and have it put back afterwards. Initialization sets
// up the math tables, the file system and the keys before the folder is built. Each non-empty
// input gets its own engine, and the walks run only if that engine opens the damaged folder. They
// compare no answer with an expected one; they only make the calls, capping the counts the engine
// reports, since those may come from damaged bytes. The coordinates the walks ask about are chosen
// to fall on or near things in the scene.
constexpr int32_t kX0 = 116400000;
constexpr int32_t kY0 = 39900000;
constexpr int kStreetRoads = 6;
constexpr int32_t kSpacing = 200;
constexpr int kMaxHits = 8;
constexpr uint32_t kNodesBeyondMap = 2;  // node ids past the stored ones are asked too
const SScreenCfg kScreen{800, 480, 400, 240};

// Offsets are in map units from the scene's origin, so At(400, 20) here and in the walks means the
// same spot.
tagPOINT At(int32_t dx, int32_t dy) {
    return {kX0 + dx, kY0 + dy};
}

// A street of six roads along x (one of them one-way), a side road off its middle, cafes along it,
// a fuel station, a park and two cities with towns.
fixtures::MapScene Scene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 0}};
    s.lineLayers = {{"Road", 1, 0}, {"Main", 1, 0}};
    s.polygonLayers = {{"Park", 1, 0}};
    s.cities = {{"Beijing", At(0, 0), {{"Haidian", At(100, 100)}, {"Chaoyang", At(900, 100)}}},
                {"Tianjin", At(5000, 0), {{"Heping", At(5100, 0)}}}};
    for (int i = 0; i < kStreetRoads; ++i) {
        fixtures::MapRoad road;
        // Layers alternate between the two line layers: roads 0, 2 and 4 go to "Road", and 1, 3
        // and 5 to "Main".
        road.layer = static_cast<uint8_t>(i % 2);
        road.name = "MAIN" + std::to_string(i);
        // Each road ends on exactly the point where the next begins: road 2 runs from x 400
        // through (500, 5) to 600, and road 3 starts at 600.
        road.points = {At(i * kSpacing, 0), At(i * kSpacing + kSpacing / 2, 5), At((i + 1) * kSpacing, 0)};
        road.oneWay = i == 4 ? 1 : 0;
        // The values run 0, 1, 2, 0, 1, 2, so every joint of the street lies between roads of
        // different provinces.
        road.province = static_cast<uint8_t>(i % 3);
        road.extra = fixtures::MapRoadExtra{1, 2, {3, 4, 5, 6}, {-1, -2, 3, 4}};
        s.roads.push_back(road);
    }
    fixtures::MapRoad side;
    side.name = "SIDE";
    side.secondName = "NORTH";
    // Starts at x 600, the point shared by roads 2 and 3, and runs 600 units north in y.
    side.points = {At(3 * kSpacing, 0), At(3 * kSpacing, 600)};
    s.roads.push_back(side);
    for (int i = 0; i < kStreetRoads; ++i) {
        s.pois.push_back(
            {0, "CAFE" + std::to_string(i), At(i * kSpacing, 20), 0, static_cast<uint16_t>(i % 2)});
    }
    s.pois.push_back({1, "FUEL", At(300, -300), 1, 0});
    s.polygons = {{0, "PARK", {At(1000, 400), At(1200, 400), At(1200, 600), At(1000, 600)}}};
    return s;
}

// Every file of the scene's folder by name: the map, its tries, turn restrictions and province
// table, as the builders write them.
std::map<std::string, std::string> BuildFolderFiles(const std::string& folder) {
    const fixtures::MapScene scene = Scene();
    // The map has to be written first, because the layout it returns supplies the ids that the
    // tries and the turn restrictions refer to.
    const fixtures::MapLayout layout = fixtures::WriteMapFolder(scene, folder, fixtures::kMapTestKeys);
    fixtures::KeywordTries tries = fixtures::KeywordTriesFromScene(scene, layout);
    tries.doorplates = {{u"NO 1", 901, 0, 0, 0}, {u"NO 2", 902, 1, 0, 0}};
    fixtures::WriteKeywordTries(folder, "", tries);
    fixtures::RestrictionScene restrictions;
    // Index kStreetRoads is the side road, as it was added after the six street roads. Both pairs
    // name roads that meet, at x 600 and x 800, and the second lies on the straight way between
    // the two ends Route asks for.
    restrictions.turns = {{layout.roadIds[2], layout.roadIds[kStreetRoads]},
                          {layout.roadIds[3], layout.roadIds[4]}};
    restrictions.provinces = {{0, 1, "1101"}, {1, 2, "0011"}};
    fixtures::WriteRestrictionFiles(restrictions, folder);
    std::map<std::string, std::string> files;
    // Directory iteration has no specified order; keying by file name in a sorted map gives each
    // file a stable position, which the input's first byte relies on.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = fixtures::ScratchDir::Read(entry.path().string());
    }
    return files;
}

// The order of the members matters: files is initialized from path, and the constructor body then
// fills names from files.
struct BuiltFolder {
    std::string path = fuzz::Folder().File("map");
    std::map<std::string, std::string> files = BuildFolderFiles(path);
    std::vector<std::string> names;  // in name order: the first input byte picks one
    BuiltFolder() {
        for (const auto& file : files) {
            names.push_back(file.first);
        }
    }
};

// Built on the first call and never deleted, so the same contents serve every input.
const BuiltFolder& Folder() {
    static const BuiltFolder* folder = new BuiltFolder;
    return *folder;
}

// Seed i is the byte i followed by the untouched content of file i, so running it puts the
// original bytes back in place and opens an undamaged folder.
fuzz::SeedList FolderSeeds() {
    fuzz::SeedList seeds;
    for (size_t i = 0; i < Folder().names.size(); ++i) {
        seeds.push_back(static_cast<char>(i) + Folder().files.at(Folder().names[i]));
    }
    return seeds;
}

// Counts its calls through context and returns 1 for the first 63, then 0 from the 64th on.
int TakePayload(void* context, const STriePayload&) {
    return ++*static_cast<int*>(context) < 64;
}

int TakeObject(SGisObject*, void* context) {
    return ++*static_cast<int*>(context) < 64;
}

void WalkAreasAndLayers(CMapEngine& engine) {
    const int cities = std::min(engine.GetCityNum(), 16);
    for (int city = 0; city < cities; ++city) {
        engine.GetCityName(city);
        const int towns = std::min(engine.GetTownNum(city), 16);
        for (int town = 0; town < towns; ++town) {
            engine.GetTownName(city, town);
            engine.GetTownPnt_GIS(city, town);
        }
    }
    for (unsigned int category = 0; category < 3; ++category) {
        const uint32_t layers = std::min<uint32_t>(engine.GetLayerNum(category), 16);
        // The bound is inclusive so that, while the count is under the cap, one index past the
        // last layer is asked as well.
        for (uint32_t layer = 0; layer <= layers; ++layer) {
            if (const unsigned short* name = engine.GetLayerName(category, layer)) {
                engine.GetLayerClassCodeByName(category, name);
            }
        }
        engine.GetTotalObjNumByCategy(category);
    }
}

void WalkObjects(CMapEngine& engine) {
    unsigned short name[64];
    // The last offset is the largest 32-bit value, far outside any name table this scene produces.
    for (uint32_t nameOffset : {0u, 2u, 40u, 0xFFFFFFFFu}) {
        engine.GetPOINameByNID(nameOffset, name, 64);
        engine.GetLineNameByNID(nameOffset, name, 64);
    }
    // The range goes well past the seven POIs, seven roads and one polygon of the scene, so
    // failing lookups are covered too.
    for (uint32_t uid = 0; uid < 24; ++uid) {
        SGisObject object{};
        engine.GetSPOIObjectByID(uid, &object);
        // The node lookup takes its road from object, so it runs only when the line lookup has
        // succeeded.
        if (engine.GetSLineObjectByID(uid, &object)) {
            SNodeFRT from{};
            SNodeFRT to{};
            engine.GetSNodeInfo_BySPathID_SGisObject(&object, &from, &to);
        }
        engine.GetSPolygonObjectByID(uid, &object);
        unsigned short count = 0;
        engine.GetSLineByID_StaticBuffer(uid, &count);
    }
    for (uint32_t node = 0; node < 16 + kNodesBeyondMap; ++node) {
        SNodeFRT info{};
        engine.GetSNodeInfo_BySNodeID(node, &info);
    }
}

void WalkView(CMapEngine& engine) {
    std::vector<uint32_t> all(64, 1);
    const SMapViewParam view{kX0 + 600,
                             kY0,
                             3000,
                             3000,
                             0,
                             {all.data(), all.data(), all.data()},
                             {all.data(), all.data(), all.data()},
                             {}};
    engine.GetMapViewElements(&view, true);
    engine.GetMapViewElements(&view, false);
    SGisObject hits[kMaxHits];
    // The middle of the park, whose corners span 1000 to 1200 by 400 to 600. The next two points
    // are the cafe at x 400 and the joint of roads 1 and 2.
    engine.GetScreenElememts(At(1100, 500), hits, 5, 5, 1);
    engine.GetScreenElements_SPoint(At(400, 20), hits, kMaxHits, 10);
    engine.GetScreenElements_SLine(At(400, 0), hits, kMaxHits, 10);
    engine.GisToScr(engine.ScrToGis({400, 240}));
    engine.GetEarthRatio(At(0, 0));
}

void Route(CMapEngine& engine) {
    int zones[3][2] = {{5, 7}, {20, 6}, {60, 3}};
    float factors[12];
    std::fill(std::begin(factors), std::end(factors), 1.0f);
    engine.SetRoutingWeight(zones, factors, RoutingMode(4), 0);
    SRoutingPoint from{};
    SRoutingPoint to{};
    // The operands run in order, so the search starts only once both ends, near x 50 on road 0 and
    // x 1150 on road 5, have been found.
    if (engine.GetRoutingPoint(At(50, 5), {0, 0}, &from) &&
        engine.GetRoutingPoint(At(kStreetRoads * kSpacing - 50, 5), {0, 0}, &to) &&
        engine.Dijkstra_Global(from, to, nullptr, nullptr) == 1) {
        const std::vector<uint32_t> all(64, 1);
        const SMapViewParam view{kX0 + 600, kY0, 3000, 3000, 0, {all.data(), all.data(), all.data()}, {}, {}};
        engine.GetMapViewElements_RtRstPath(&view, engine.GetRoutingResult());
        int found = 0;
        engine.SetFindResultCallback(kFindKWByPosition, TakeObject, &found);
        engine.FindPOIAlongTheWay(engine.GetRoutingResult(), 30, nullptr);
    }
    // Asked whether or not a route was found: a point 20 units beside the side road, halfway along
    // it.
    engine.GetRoutingPoint(At(3 * kSpacing + 20, 300), {0, 0}, &from);
}

void Find(CMapEngine& engine) {
    // One counter serves every find below and is not reset, so once it reaches 64 all later
    // callbacks return 0.
    int taken = 0;
    // "CA" begins the names of all six cafes; the trailing zero ends the text.
    const unsigned short keyword[] = {'C', 'A', 0};
    for (int kind = kFindKWRoads; kind <= kFindKWDoorplateNames; ++kind) {
        engine.SetFindKWResultCallback(kind, TakePayload, &taken);
        engine.FindKW(kind, keyword, nullptr, nullptr);
        const unsigned int candidates = std::min(engine.FindKW_GetCandidateNum(kind), 8u);
        for (unsigned int i = 0; i < candidates; ++i) {
            SFindKWCandidateResult candidate{};
            engine.FindKW_GetCandidateResult(kind, i, &candidate, nullptr, nullptr);
        }
    }
    // Route may have registered its own local counter for this kind, and that variable no longer
    // exists; this call replaces it before the position finds run.
    engine.SetFindResultCallback(kFindKWByPosition, TakeObject, &taken);
    engine.FindPOIPos(At(400, 20), 50, nullptr);
    SGisObject found[4];
    SFindInParams params{};
    params.kind = kFindPoiAround;
    params.results = found;
    // Must match the length of found, which receives the results.
    params.capacity = 4;
    params.x = kX0 + 400;
    params.y = kY0;
    params.range = 50;
    engine.Find(&params, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    fuzz::WriteSeedsWhenAsked(FolderSeeds);
    // Builds the folder before the first input, so that its cost does not fall on that run; if
    // writing the seeds already built it, this does nothing more.
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const BuiltFolder& folder = Folder();
    // The modulo lets any byte pick a file: with five files, byte 7 would pick index 2. An input
    // of just this one byte leaves the chosen file empty.
    const std::string& damaged = folder.names[data[0] % folder.names.size()];
    fuzz::Folder().Write("map/" + damaged, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    CMapEngine engine;
    if (engine.Open(folder.path.c_str(), "", nullptr, &kScreen, nullptr) == 1) {
        WalkAreasAndLayers(engine);
        WalkObjects(engine);
        WalkView(engine);
        Route(engine);
        Find(engine);
    }
    // Runs even when Open failed, and before the file is rewritten, so the contents do not change
    // beneath an open engine.
    engine.Close();
    // Without this, the damage would carry over into later inputs, and a failure could depend on
    // more than the input that showed it.
    fuzz::Folder().Write("map/" + damaged, folder.files.at(damaged));
    return 0;
}
