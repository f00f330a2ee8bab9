// Opening a whole map folder: file names, the fixed opening order with the step each file fails
// at, the optional extra data, and whole-folder opens of corrupted files.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/map_filename.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "tests/fixtures/map_breakage.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::MapFilePatch;
using fixtures::Narrow;
using fixtures::WideText;

TEST(MapFilename, JoinsFolderPrefixAndName) {
    struct Case {
        const char* folder;
        const char* prefix;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/Maps/CN", "J8_Q2_", "/data/Maps/CN/J8_Q2_SSC.hdr"},
        {"/data/Maps/CN/", "J8_Q2_", "/data/Maps/CN/J8_Q2_SSC.hdr"},
        {"/data/Maps/CN", nullptr, "/data/Maps/CN/SSC.hdr"},
        {"/data/Maps/CN", "", "/data/Maps/CN/SSC.hdr"},
    };
    for (const Case& c : cases) {
        CMapFilename names;
        names.setFolder(c.folder, c.prefix);
        EXPECT_EQ(Narrow(names.getFilename(WideText("SSC.hdr"))), c.expected) << c.folder;
    }
}

TEST(MapFilename, KeepsLongFoldersWhole) {
    const std::string folder = "/data/" + std::string(300, 'd');
    CMapFilename names;
    names.setFolder(folder.c_str(), "P_");
    EXPECT_EQ(Narrow(names.getFilename(WideText("SSC.hdr"))), folder + "/P_SSC.hdr");
}

TEST(MapFilename, NeedsAFolderAndAName) {
    CMapFilename names;
    EXPECT_EQ(names.getFilename(WideText("SSC.hdr")), nullptr);
    names.setFolder("/maps", "A_");
    EXPECT_EQ(names.getFilename(nullptr), nullptr);
    names.setFolder(nullptr, "B_");  // a null folder changes nothing
    EXPECT_EQ(Narrow(names.getFilename(WideText("SSC.ntl"))), "/maps/A_SSC.ntl");
    names.setFolder("/maps/\xC3", "A_");  // not UTF-8: no folder, so nothing opens
    EXPECT_EQ(names.getFilename(WideText("SSC.ntl")), nullptr);
}

// A small map with something of every kind: two layers per category, a city with a town, roads
// with and without extra data.
fixtures::MapScene SmallScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 0}};
    s.lineLayers = {{"Motorway", 2, 0}, {"Street", 1, 0}};
    s.polygonLayers = {{"Water", 1, 0}, {"Park", 1, 0}};
    s.cities = {{"Beijing", {116400000, 39900000}, {{"Haidian", {116300000, 39950000}, 7}}}};
    s.pois = {{0, "Cafe", {116400100, 39900200}},
              {1, "Fuel", {116400300, 39900400}},
              {1, "Shop", {116401300, 39901400}}};
    fixtures::MapRoad motorway;
    motorway.layer = 0;
    motorway.points = {{116400000, 39900000}, {116410000, 39900000}, {116420000, 39905000}};
    motorway.name = "Jingzang";
    motorway.extra = fixtures::MapRoadExtra{11, 12, {1, 2, 3, 4}, {-1, -2, 300, -300}};
    fixtures::MapRoad street;
    street.layer = 1;
    street.points = {{116420000, 39905000}, {116430000, 39905000}};
    street.name = "Xidan";
    s.roads = {motorway, street};
    s.polygons = {{0, "Lake", {{116400000, 39900000}, {116401000, 39900000}, {116401000, 39901000}}},
                  {1, "Park", {{116402000, 39900000}, {116403000, 39900000}, {116403000, 39901000}}}};
    return s;
}

class SSCoreOpen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
    void TearDown() override { core.Close(); }

    int OpenBuilt(const std::string& prefix = "", const fixtures::MapBreakage& breakage = {},
                  const fixtures::MapScene& scene = SmallScene()) {
        fixtures::WriteBrokenMapFolder(scene, dir.File("map"), breakage, prefix);
        return core.Open(dir.File("map").c_str(), prefix.c_str());
    }

    fixtures::ScratchDir dir;
    CSSCore core;
};

TEST_F(SSCoreOpen, OpensABuiltFolderAndCountsItsLayersAndObjects) {
    ASSERT_EQ(OpenBuilt("J8_Q2_"), 1);
    EXPECT_EQ(core.FailedOpenStep(), 0);
    EXPECT_NE(CMapHrdaya::m_psMapHrdaya, nullptr);

    struct Counts {
        unsigned int category;
        uint32_t layers;
        uint32_t objects;
        uint32_t inLayer1;
    };
    const Counts expected[] = {
        {kCategoryPoi, 2, 3, 2}, {kCategoryLine, 2, 2, 1}, {kCategoryPolygon, 2, 2, 1}};
    for (const Counts& c : expected) {
        EXPECT_EQ(core.GetTotalLyrNum(c.category), c.layers) << c.category;
        EXPECT_EQ(core.GetTotalObjNumByCategy(c.category), c.objects) << c.category;
        EXPECT_EQ(core.GetTotalObjNumByLyr(c.category, 1), c.inLayer1) << c.category;
        EXPECT_EQ(core.GetTotalObjNumByLyr(c.category, 2), 0u) << c.category;
    }
    EXPECT_EQ(core.GetTotalLyrNum(3), 0u);
    EXPECT_EQ(core.GetTotalObjNumByCategy(3), 0u);
    SSCSQUAREParam badCategory{0, 3, {0, 0, 1, 1}, nullptr};
    EXPECT_EQ(core.GetMapElementSquare(&badCategory), -1);

    core.Close();
    EXPECT_EQ(CMapHrdaya::m_psMapHrdaya, nullptr);
}

TEST_F(SSCoreOpen, EachMissingFileFailsAtItsStep) {
    struct Case {
        const char* file;
        int step;
    };
    const Case cases[] = {
        {"SSC.hdr", CSSCore::kStepHeader},       {"SSC.nti", CSSCore::kStepPoiNames},
        {"SSC.ntl", CSSCore::kStepLineNames},    {"SSC.ntg", CSSCore::kStepPolygonNames},
        {"SSC.nts", CSSCore::kStepAreaNames},    {"SSC.sbs", CSSCore::kStepLayersAndAreas},
        {"SSC.ptl", CSSCore::kStepLinePoints},   {"SSC.ptg", CSSCore::kStepPolygonPoints},
        {"SSC.sph", CSSCore::kStepPoiIndex},     {"SSC.spi", CSSCore::kStepPoiIndex},
        {"SSC.slh", CSSCore::kStepLineIndex},    {"SSC.sli", CSSCore::kStepLineIndex},
        {"SSC.sgh", CSSCore::kStepPolygonIndex}, {"SSC.sgi", CSSCore::kStepPolygonIndex},
        {"SSC.idp", CSSCore::kStepPoiIds},       {"SSC.idl", CSSCore::kStepLineIds},
        {"SSC.idg", CSSCore::kStepPolygonIds},   {"SSC.rtb", CSSCore::kStepTopology},
    };
    for (const Case& c : cases) {
        fixtures::ScratchDir folder;
        fixtures::MapBreakage breakage;
        breakage.skip = {c.file};
        fixtures::WriteBrokenMapFolder(SmallScene(), folder.File("map"), breakage);
        CSSCore map;
        EXPECT_EQ(map.Open(folder.File("map").c_str(), ""), 0) << c.file;
        EXPECT_EQ(map.FailedOpenStep(), c.step) << c.file;
        map.Close();
    }
}

fixtures::MapBreakage Patched(const MapFilePatch& patch) {
    fixtures::MapBreakage breakage;
    breakage.patches = {patch};
    return breakage;
}

fixtures::MapBreakage Truncated(const std::string& file, std::size_t size) {
    fixtures::MapBreakage breakage;
    breakage.truncate = {{file, size}};
    return breakage;
}

TEST_F(SSCoreOpen, EachInvalidFileFailsAtItsStep) {
    fixtures::MapScene invalidHeader = SmallScene();
    invalidHeader.header.validity = 0;
    struct Case {
        const char* what;
        fixtures::MapScene scene;
        fixtures::MapBreakage breakage;
        int step;
    };
    const Case cases[] = {
        {"header validity 0", invalidHeader, {}, CSSCore::kStepHeader},
        {"short header", SmallScene(), Truncated("SSC.hdr", 6000), CSSCore::kStepHeader},
        {"second layer tag", SmallScene(), Patched(MapFilePatch::U32("SSC.sbs", 4, 0xAABBCC01)),
         CSSCore::kStepLayersAndAreas},
        {"spatial index tag", SmallScene(), Patched(MapFilePatch::U32("SSC.sli", 0, 0)),
         CSSCore::kStepLineIndex},
        {"layer descriptor tag", SmallScene(), Patched(MapFilePatch::U32("SSC.sgi", 32, 0xAFABAA01)),
         CSSCore::kStepPolygonIndex},
        {"topology without nodes", SmallScene(), Patched(MapFilePatch::U32("SSC.rtb", 0, 0)),
         CSSCore::kStepTopology},
        {"topology without road table", SmallScene(), Patched(MapFilePatch::U32("SSC.rtb", 16, 0)),
         CSSCore::kStepTopology},
    };
    for (const Case& c : cases) {
        fixtures::ScratchDir folder;
        fixtures::WriteBrokenMapFolder(c.scene, folder.File("map"), c.breakage);
        CSSCore map;
        EXPECT_EQ(map.Open(folder.File("map").c_str(), ""), 0) << c.what;
        EXPECT_EQ(map.FailedOpenStep(), c.step) << c.what;
        map.Close();
    }
}

TEST_F(SSCoreOpen, OpensWithoutExtraDataAndLinesThenCarryNone) {
    fixtures::MapBreakage breakage;
    breakage.skip = {"SSC.xtr"};
    ASSERT_EQ(OpenBuilt("", breakage), 1);
    SGisObject road;
    ASSERT_EQ(core.HC_GetSGisObjByUID_SLine(0, &road), 1);
    EXPECT_EQ(Narrow(road.name), "Jingzang");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(road.extraSigned[i], 0);
        EXPECT_EQ(road.extraValues[i], 0);
    }
    SXtrData extra{};
    extra.first = 77;
    EXPECT_EQ(core.GetExtraData(0, &extra), 1);
    EXPECT_EQ(extra.first, 77);  // left as it was
}

TEST_F(SSCoreOpen, ASecondOpenWithoutCloseFailsAtTheNameTables) {
    ASSERT_EQ(OpenBuilt(), 1);
    EXPECT_EQ(core.Open(dir.File("map").c_str(), ""), 0);
    EXPECT_EQ(core.FailedOpenStep(), CSSCore::kStepPoiNames);
    core.Close();
    EXPECT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
}

// Every query of an open map, over every id the map has and a few beyond, and the nearest road
// around every object.
void QueryEverything(CSSCore& map) {
    for (uint32_t uid = 0; uid < 8; ++uid) {
        SGisObject obj;
        map.GetSGisObjByUID_POI(uid, &obj);
        map.GetSGisObjByUID_SPoly(uid, &obj);
        if (map.HC_GetSGisObjByUID_SLine(uid, &obj)) {
            map.GetNearestGisRoutableSLine_FromDB_ByGisXY({obj.x, obj.y}, {obj.x + 1, obj.y}, &obj, 64);
        }
        map.StaticStr_GetNameByUID_SLine(uid);
        map.StaticStr_GetSubNameByUID_SLine(uid);
        map.HC_GetSLineLength_BySLineID(uid);
        map.MMF_GetPntPoolPtrByID_SLine(uid);
        SXtrData extra;
        map.GetExtraData(uid, &extra);
        tagSLineElemHdr line;
        tagSPolyElemHdr polygon;
        unsigned short count = 0;
        if (map.GetHdrByUID_SLine(uid, &line)) {
            tagPOINT nearest;
            uint32_t segment;
            map.GetNearestSLineSeg_ByID(&line, {line.box.left, line.box.top}, &nearest, &segment);
            map.StaticBuf_GetPntFromHdr_SLine(&line, &count);
            map.GetSLine_SinglePoint_ByID(&line, 2);
        }
        if (map.GetHdrByUID_SPoly(uid, &polygon)) {
            map.StaticBuf_GetPntFromHdr_SPoly(&polygon, &count);
        }
    }
}

TEST_F(SSCoreOpen, CorruptedFilesNeverBreakOpenOrQueries) {
    const fixtures::BuiltMap built = fixtures::BuildMap(SmallScene(), fixtures::kMapTestKeys);
    std::mt19937 random(20240611);
    int opened = 0;
    for (int round = 0; round < 300; ++round) {
        fixtures::MapFiles files = built.files;
        auto it = files.begin();
        std::advance(it, random() % files.size());
        std::string& bytes = it->second;
        if (bytes.empty()) {
            continue;
        }
        switch (random() % 3) {
            case 0:  // a few bytes anywhere
                for (int i = 0; i < 4; ++i) {
                    bytes[random() % bytes.size()] = static_cast<char>(random());
                }
                break;
            case 1:  // a word among the counts and offsets at the start
                for (int i = 0; i < 4; ++i) {
                    bytes[std::min<std::size_t>(random() % 64, bytes.size() - 1)] = static_cast<char>(0xFF);
                }
                break;
            default:  // cut short
                bytes.resize(random() % bytes.size());
        }
        fixtures::ScratchDir folder;
        fixtures::WriteMapFiles(files, folder.File("map"));
        CSSCore map;
        if (map.Open(folder.File("map").c_str(), "")) {
            ++opened;
            QueryEverything(map);
        }
        map.Close();
    }
    EXPECT_GT(opened, 0);  // corruptions that keep the map readable were queried too
}

}  // namespace
