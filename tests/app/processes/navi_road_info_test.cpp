// The road and area texts of the navigation panel over a small built map: a motorway named with
// its facility, a small road named by the nearest place along it, a class-2 road by its name.
#include "app/processes/navi_road_info_process.h"

#include <gtest/gtest.h>

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/processes/navi_shared_data.h"
#include "mapbuilder/map_builder.h"
#include "tests/fixtures/find_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/process_harness.h"

namespace {

using fixtures::Narrow;

constexpr int32_t kX = 116400000;
constexpr int32_t kY = 39900000;
constexpr int32_t kMetre = 9;  // micro-degrees of latitude, about

tagPOINT At(int32_t eastMetres, int32_t northMetres) {
    return {kX + eastMetres * 12, kY + northMetres * kMetre};
}

// Roads: a motorway (class 1) along y = 0, a small road (class 3) along y = 2000 m, a class-2 road
// along y = 4000 m. Facilities (layer 0) by the motorway, places (layer 1) by the small road.
fixtures::MapScene RoadInfoScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Facility", 1, 1}, {"Place", 1, 1}};
    s.lineLayers = {{"L0", 1, 0}, {"L1", 1, 0}, {"L2", 1, 0}, {"L3", 1, 0}};
    s.cities = {{"Beijing", At(0, 0), {{"Haidian", At(0, 0)}}}};
    auto road = [&](uint8_t layer, const char* name, const char* second, int32_t north) {
        fixtures::MapRoad r;
        r.layer = layer;
        r.name = name;
        r.secondName = second;
        r.points = {At(-1200, north), At(1200, north)};
        r.city = 0;
        r.town = 0;
        s.roads.push_back(r);
    };
    road(1, "G4 EXPRESSWAY(BEIJING)", "G4", 0);
    road(3, "MARKET ST", "", 2000);
    road(2, "RING RD;OUTER", "", 4000);
    auto poi = [&](uint8_t layer, const char* name, tagPOINT p) {
        fixtures::MapPoi f;
        f.layer = layer;
        f.name = name;
        f.position = p;
        s.pois.push_back(f);
    };
    poi(0, "OTHER STOP|1|G5", At(0, 50));         // nearer, of another road
    poi(0, "SERVICE AREA A|123|G4", At(0, 100));  // the motorway's own
    poi(1, "PARK|2|", At(0, 2010));               // nearest, without the road name
    poi(1, "MARKET ST BANK|3|", At(0, 2060));     // further
    poi(1, "MARKET ST CAFE|555|", At(0, 2030));   // the nearest with the road name
    return s;
}

class NaviRoadInfoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        s_layout = new fixtures::MapLayout(
            fixtures::WriteMapFolder(RoadInfoScene(), s_dir->File("map"), fixtures::kMapTestKeys));
    }
    static void TearDownTestSuite() {
        delete s_layout;
        delete s_dir;
    }
    void SetUp() override {
        ASSERT_TRUE(m_core.OpenMap(s_dir->File("map")));
        SWendax_Config& config = m_core.Data().m_SystemConfig.GetConfig();
        config.runtime.SetByte(SWendaxCfg_Runtime::kPoiLayerA, 1);  // places by small roads
        config.runtime.SetByte(SWendaxCfg_Runtime::kPoiLayerB, 0);  // facilities by motorways
        config.option.SetByte(594, 1);
        config.option.SetByte(593, 1);
        m_shared.core = &m_core.Data();
        m_target.GetTarget()->SetData(&m_shared, 0);
        ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(
                      m_target.GetTarget(), APP_PROCESS_ROUTE_ROAD_INFO, PROCESS_PRIORITY_DEFAULT),
                  nullptr);
    }
    // Matches the car to road index at a point of it and runs one frame.
    void OnRoad(int index, tagPOINT at) {
        SMatchedRoad& matched = m_core.Data().m_NaviCtrlData.matched;
        matched.road = s_layout->roadIds[index];
        matched.point = at;
        m_session.Frame(125);
    }
    std::string Road() const { return Narrow(m_shared.roadText); }
    std::string Area() const { return Narrow(m_shared.areaText); }

    static fixtures::ScratchDir* s_dir;
    static fixtures::MapLayout* s_layout;
    fixtures::FindCoreData m_core;
    fixtures::ProcessCoreSession m_session;
    SNaviSharedData m_shared;
    CProcessTargetOwner m_target;
};

fixtures::ScratchDir* NaviRoadInfoTest::s_dir = nullptr;
fixtures::MapLayout* NaviRoadInfoTest::s_layout = nullptr;

TEST_F(NaviRoadInfoTest, MotorwayNamedWithItsOwnFacility) {
    OnRoad(0, At(0, 0));
    EXPECT_EQ(Road(), "SERVICE AREA A G4 EXPRESSWAY ");
    EXPECT_EQ(Area(), "Beijing,Haidian");
}

TEST_F(NaviRoadInfoTest, SmallRoadNamedByTheNearestPlaceAlongIt) {
    OnRoad(1, At(0, 2000));
    EXPECT_EQ(Road(), "MARKET ST CAFE ");
}

TEST_F(NaviRoadInfoTest, WithoutAPlaceTheRoadNameAlone) {
    OnRoad(0, At(1100, 0));  // no facility within 650 m
    EXPECT_EQ(Road(), "G4 EXPRESSWAY ");
    OnRoad(1, At(1100, 2000));  // no place within 75 m
    EXPECT_EQ(Road(), "MARKET ST ");
    OnRoad(2, At(0, 4000));
    EXPECT_EQ(Road(), "RING RD ");
}

TEST_F(NaviRoadInfoTest, SwitchesAndMissingRoadLeaveTextsEmpty) {
    m_core.Data().m_SystemConfig.GetConfig().option.SetByte(594, 0);
    OnRoad(0, At(0, 0));
    EXPECT_EQ(Road(), "");
    EXPECT_EQ(Area(), "Beijing,Haidian");
    m_core.Data().m_SystemConfig.GetConfig().option.SetByte(593, 0);
    OnRoad(0, At(0, 0));
    EXPECT_EQ(Area(), "");
    m_core.Data().m_SystemConfig.GetConfig().option.SetByte(594, 1);
    m_core.Data().m_NaviCtrlData.matched.road = kNoTopologyId;
    m_session.Frame(125);
    EXPECT_EQ(Road(), "");
    m_core.Data().m_NaviCtrlData.matched.road = 0x7FFFFFF0;  // not a road of the map
    m_session.Frame(125);
    EXPECT_EQ(Road(), "");
}

}  // namespace
