// The vehicle scenes over a flat map view: where the browse car stands before and after fixes,
// the first frame left to the map, the navigation car keeping its real place while the map is
// panned; and the screen of navigation sub-code 3: its next-turn facts and how often it takes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/navi_device_status.h"
#include "app/core/scene_classes.h"
#include "foundation/tick_clock.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "landmarkbuilder/landmark_database.h"
#include "landmarkbuilder/landmark_store_writer.h"
#include "mapview/scenes/map_gps_scene.h"
#include "mapview/scenes/map_gps_scene_navi.h"
#include "mapview/painters/map_view_state.h"
#include "mapview/scenes/navi_scenes.h"
#include "mapview/scenes/navi_scenes_plot_tc.h"
#include "mapview/scenes/navi_scenes_turn_facts.h"
#include "tests/mapview/scenes/preview_scene_fixture.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/fake_route_map.h"

namespace {

using mapview_test::kScreenHeight;
using mapview_test::kScreenWidth;

// The test paints the whole surface in this colour first, so each pixel that differs from it
// afterwards was drawn by a scene.
constexpr unsigned kGround = MRGB(236, 232, 222);
// Half the side of the square looked at around a point: the car is 36 pixels long.
constexpr int kCarReach = 24;

class VehicleSceneTest : public mapview_test::PreviewSceneTest {
protected:
    void SetUp() override {
        PreviewSceneTest::SetUp();
        // The map view state is a global that outlives a test, so it is reset here and again in
        // TearDown.
        g_mapViewState = SMapViewState{};
        const std::string path = m_dir.File(landmarkbuilder::kLandmarkDatabaseFileName);
        // The landmark database is written afresh into the scratch folder, so the tests need no
        // installed data. It has to be complete before OpenDBFile() opens it.
        ASSERT_TRUE(landmarkbuilder::WriteLandmarkDatabase(landmarkbuilder::DefaultLandmarkDatabase(), path,
                                                           nullptr));
        m_data.m_LandmarkDB.OpenDBFile(fixtures::Wide(std::u16string(path.begin(), path.end())).data());
        ClearScreen();
    }
    void TearDown() override {
        // The base part runs first, so the scenes are wound up before the state they draw from is
        // reset.
        PreviewSceneTest::TearDown();
        g_mapViewState = SMapViewState{};
    }

    void ClearScreen() { MDibFillRect(m_root->GetBackBuffer(), 0, 0, kScreenWidth, kScreenHeight, kGround); }
    // Pixels that are not ground in the square around the GIS point.
    int DrawnAround(tagPOINT gis) {
        const tagPOINT at = Screen(gis);
        int drawn = 0;
        // Both ends are included, so the square is 49 x 49 = 2401 pixels, wide enough for a car in
        // any direction.
        for (int y = at.y - kCarReach; y <= at.y + kCarReach; ++y) {
            for (int x = at.x - kCarReach; x <= at.x + kCarReach; ++x) {
                // Starts as ground, so the parts of the square beyond the screen edge count as not
                // drawn and are never read.
                unsigned colour = kGround;
                if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight) {
                    MDibGetPixel(m_root->GetBackBuffer(), x, y, &colour, nullptr);
                }
                drawn += colour != kGround ? 1 : 0;
            }
        }
        return drawn;
    }
    // The car symbol covers a few hundred pixels; the GPS cross ten.
    bool CarAt(tagPOINT gis) { return DrawnAround(gis) > 150; }
};

// The GPS position goes before the car position. It counts as missing only if both coordinates are
// 0, which the third row shows.
TEST_F(VehicleSceneTest, BrowseCarBeforeAnyFixStandsAtRouteControlsPosition) {
    struct Case {
        const char* what;
        tagPOINT gps;
        tagPOINT car;
        tagPOINT expected;
    };
    const tagPOINT gps = Ground(-200, 100);
    const tagPOINT car = Ground(250, -80);
    const Case cases[] = {
        {"the GPS position", gps, car, gps},
        {"the car position without a GPS position", tagPOINT{0, 0}, car, car},
        {"a GPS position with one zero coordinate counts", tagPOINT{gps.x, 0}, car, tagPOINT{gps.x, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The positions must be set before InitScene(), since that is what takes the starting
        // point from the route control.
        m_data.m_RouteCtrl.SetGpsPosition(c.gps);
        m_data.m_RouteCtrl.SetCarPosition(c.car);
        auto* scene = Open<CMapGPSScene>(3004);
        ASSERT_EQ(1, scene->InitScene());
        EXPECT_EQ(c.expected, scene->GetGPSPoint());
        // Ends the scene of this row before the next one opens another with the same id.
        scene->DestroyScene(1);
    }
}

TEST_F(VehicleSceneTest, BrowseCarSkipsTheFirstFrameThenFollowsTheFixes) {
    m_data.m_RouteCtrl.SetGpsPosition(Ground(-200, 100));
    auto* scene = Open<CMapGPSScene>(3004);
    scene->InitScene();
    scene->Render();
    EXPECT_EQ(0, DrawnAround(Ground(-200, 100)));  // the map below has not been drawn yet
    scene->Render();
    EXPECT_TRUE(CarAt(Ground(-200, 100)));

    SCPS_BASE_RAWINFO raw{};
    // The status is 'V', yet the car is expected to move to the position sent with it: the browse
    // car follows positions whatever the status says.
    raw.status = 'V';
    SCPS_BASE_RIPINFO fix{};
    const tagPOINT moved = Ground(300, 60);
    fix.x = moved.x;
    fix.y = moved.y;
    // Goes through the position device and not to the scene directly, which also checks that the
    // scene is listening.
    CPositionDevice::SendGPSData(&raw, &fix);
    EXPECT_EQ(moved, scene->GetGPSPoint());
    EXPECT_EQ('V', scene->GetFixStatus());
    // Render() draws over what is there, so without this the car of the earlier frame would still
    // be found at the old point.
    ClearScreen();
    scene->Render();
    EXPECT_TRUE(CarAt(moved));
    EXPECT_EQ(0, DrawnAround(Ground(-200, 100)));

    // A raw record alone gives the status and leaves the car where it is.
    raw.status = 'A';
    // Calls the scene itself, with null for the position, so only the status may change.
    scene->ServiceNote(&raw, nullptr);
    EXPECT_EQ(moved, scene->GetGPSPoint());
    EXPECT_EQ('A', scene->GetFixStatus());
}

TEST_F(VehicleSceneTest, BrowseCarStopsListeningWhenDestroyed) {
    auto* scene = Open<CMapGPSScene>(3004);
    // The cast selects the listener base of the scene, whose connection has to exist from
    // construction or opening on; InitScene() has not been called here.
    ASSERT_TRUE(static_cast<CGPSServiceNote*>(scene)->IsConnected());
    scene->DestroyScene(1);
    SCPS_BASE_RIPINFO fix{};
    fix.x = 1;
    fix.y = 1;
    // There is nothing to compare afterwards. The test holds if the call returns without touching
    // the scene that is gone.
    CPositionDevice::SendGPSData(nullptr, &fix);  // must not reach the deleted scene
}

// The two points swap roles with the pan flag: while following, the car is at m_ptCar from the map
// view state; while panning, it is at the GPS position of the route control.
TEST_F(VehicleSceneTest, NavigationCarKeepsItsRealPlaceWhileTheMapIsPanned) {
    const tagPOINT followed = Ground(0, 0);  // the zoom controller's car point, the map centre
    const tagPOINT real = Ground(-300, -150);
    // Both positions are set before the first frame, and they differ, so the drawn car tells which
    // one was used.
    g_mapViewState.m_ptCar = followed;
    m_data.m_RouteCtrl.SetGpsPosition(real);
    auto* scene = Open<CNaviGPSScene>(3005);
    scene->Render();  // the first frame is the map's
    EXPECT_EQ(0, DrawnAround(followed));

    struct Case {
        uint8_t panOn;
        tagPOINT car;
        tagPOINT elsewhere;
    };
    for (const Case& c : {Case{0, followed, real}, Case{1, real, followed}}) {
        SCOPED_TRACE(c.panOn);
        Status().m_bPanOn = c.panOn;
        // Removes the car of the previous row, which would otherwise be counted at the other
        // point.
        ClearScreen();
        scene->Render();
        EXPECT_TRUE(CarAt(c.car));
        // Only the GPS cross, at the real place, may lie near the other point.
        EXPECT_LE(DrawnAround(c.elsewhere), c.panOn ? 0 : 12);
    }
}

TEST_F(VehicleSceneTest, TheFactoryMakesEveryScene) {
    ASSERT_EQ(1, RegisterVehicleAndNaviScenes());
    for (int id : {3004, 3005, 3007, 3010, 3024}) {
        CSceneBase* scene = MakeSceneOfClass(id, m_root);
        // An ASSERT, because the next lines use the pointer.
        ASSERT_NE(nullptr, scene) << id;
        EXPECT_EQ(id, scene->GetSceneID());
        EXPECT_EQ(m_root, scene->GetParent());
    }
    // Takes the classes out again in a loop of its own, after all of them were made, so that the
    // registration does not reach into other tests.
    for (int id : {3004, 3005, 3007, 3010, 3024}) {
        RegisterSceneClass(id, nullptr);
    }
}

// The screen of navigation sub-code 3 refreshing its facts from the core's navigation data
// under a tick clock the test drives.
class PlotNaviTCTest : public mapview_test::PreviewSceneTest {
protected:
    void SetUp() override {
        PreviewSceneTest::SetUp();
        s_now = 5000;
        // The lambda captures nothing and can only reach the time because s_now is static.
        MSetTickSource([] { return s_now; });
    }
    void TearDown() override {
        // Drops the clock of the test before the base part winds up the scenes.
        MSetTickSource(nullptr);
        PreviewSceneTest::TearDown();
    }

    static unsigned int s_now;
};
// A static member that is not inline needs this one definition outside its class.
unsigned int PlotNaviTCTest::s_now = 0;

// No route is planned here, so the icon can show only two reasons: no fix for 'V', no route for
// 'A'. A change of the icon therefore shows that the facts were read again.
TEST_F(PlotNaviTCTest, FactsAreRefreshedAtMostEvery800Milliseconds) {
    auto* scene = new CPlotNaviTCScene(m_root, 3010, 1);
    SNaviCtrlData& navi = m_data.m_NaviCtrlData;
    navi.fix.validity = 'V';
    struct Step {
        unsigned int now;
        uint8_t validity;  // set before the frame
        int icon;
    };
    // The interval counts from the last refresh and not from the last frame: after 5000 the next
    // is at 5800, then 6600. At 5799 and 6599 only 799 ms have passed, so the old icon stays.
    const Step steps[] = {
        {5000, 'V', SNaviTurnFacts::kIconNoFix},  // the first frame always refreshes
        {5001, 'A', SNaviTurnFacts::kIconNoFix},  // a fix now, but too early to look
        {5799, 'A', SNaviTurnFacts::kIconNoFix},
        {5800, 'A', SNaviTurnFacts::kIconNoRoute},  // 800 ms: looked again
        {5900, 'V', SNaviTurnFacts::kIconNoRoute},
        {6599, 'V', SNaviTurnFacts::kIconNoRoute},
        {6600, 'V', SNaviTurnFacts::kIconNoFix},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        s_now = s.now;
        // The validity is changed before the frame, so a frame that refreshes sees the new value
        // at once.
        navi.fix.validity = s.validity;
        scene->OnUpdateUI();
        EXPECT_EQ(s.icon, scene->GetTurnFacts().turnIcon);
    }
}

// The time passed has to be taken as an unsigned difference, which stays right over the wrap:
// 0x100 - 0xFFFFFF00 is 0x200 = 512, and 0x220 - 0xFFFFFF00 is 0x320 = 800.
TEST_F(PlotNaviTCTest, TheIntervalHoldsAcrossTheWrapOfTheTickCounter) {
    auto* scene = new CPlotNaviTCScene(m_root, 3010, 1);
    SNaviCtrlData& navi = m_data.m_NaviCtrlData;
    navi.fix.validity = 'V';
    s_now = 0xFFFFFF00u;
    scene->OnUpdateUI();
    // Another usable status: once the facts are refreshed, the missing route is the reason given
    // and no longer the fix.
    navi.fix.validity = 'S';
    s_now = 0x00000100u;  // 512 ms later
    scene->OnUpdateUI();
    EXPECT_EQ(SNaviTurnFacts::kIconNoFix, scene->GetTurnFacts().turnIcon);
    s_now = 0x00000220u;  // 800 ms later
    scene->OnUpdateUI();
    EXPECT_EQ(SNaviTurnFacts::kIconNoRoute, scene->GetTurnFacts().turnIcon);
}

// The facts themselves, on a route of one leg planned over a scripted map.
class TurnFactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        constexpr int32_t kX = fixtures::kOriginX;
        constexpr int32_t kY = fixtures::kOriginY;
        // One road of 300 units along y. The start at 10 and the end at 290 both lie on it, which
        // makes a route of a single leg.
        m_map.AddRoad(501, {{{kX, kY}, {kX, kY + 300}}, "Road", 3, 0, 0});
        m_map.AddNode(1, {kX, kY + 300});
        m_route.SetMapEngine(&m_map);
        const SROUTINGNODE_DATA start = fixtures::RouteNode(kX, kY + 10, "Home", 501, 0);
        const SROUTINGNODE_DATA end = fixtures::RouteNode(kX, kY + 290, "Work", 501, 0);
        m_route.SetStartRouteNode(&start);
        m_route.AddRouteNode(-1, &end);
        fixtures::FakeRouteMap::Search search;
        search.records = {{0, kNoTopologyId, 0}, {1, 501, 1}};
        // The scripted answer must be queued before MakeRouting() asks the map for it.
        m_map.QueueSearch(search);
        ASSERT_EQ(1, m_route.MakeRouting(nullptr, 0, nullptr, 0));
        // Without a planned leg every case would report the missing route, so the setup stops here
        // if planning failed.
        ASSERT_NE(m_route.GetNavigatorResult(0), nullptr);
        m_navi.fix.validity = 'A';
    }

    // Declared before m_route, which keeps a pointer to it, and so destroyed after it.
    fixtures::FakeRouteMap m_map;
    CRouteCtrl m_route{1};
    SNaviCtrlData m_navi;
};

TEST_F(TurnFactsTest, WithoutUsableFixOrRouteOnlyTheReasonIsGiven) {
    struct Case {
        const char* what;
        bool withNavi;
        uint8_t validity;
        bool withRoute;
        int icon;
    };
    // An imitated position, 'I', counts as no fix here, whereas the choice of the panel layout
    // accepts it.
    const Case cases[] = {
        {"no navigation data", false, 'A', true, SNaviTurnFacts::kIconNoFix},
        {"a void fix", true, 'V', true, SNaviTurnFacts::kIconNoFix},
        {"an imitated position", true, 'I', true, SNaviTurnFacts::kIconNoFix},
        {"no route control", true, 'A', false, SNaviTurnFacts::kIconNoRoute},
    };
    // A real distance is present throughout, so the -1 expected below shows that it is held back
    // and not just missing.
    m_navi.turnInfo.turnDistance = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_navi.fix.validity = c.validity;
        const SNaviTurnFacts facts =
            ReadNaviTurnFacts(c.withNavi ? &m_navi : nullptr, c.withRoute ? &m_route : nullptr);
        EXPECT_EQ(c.icon, facts.turnIcon);
        EXPECT_EQ(-1, facts.turnDistance);
        EXPECT_EQ(-1, facts.followIcon);
        EXPECT_EQ(-1, facts.followDistance);
    }
    m_navi.fix.validity = 'A';
    // A route control that exists but has planned nothing gives the same reason as none at all.
    CRouteCtrl unplanned{1};
    EXPECT_EQ(SNaviTurnFacts::kIconNoRoute, ReadNaviTurnFacts(&m_navi, &unplanned).turnIcon);
}

// Near means up to and including 1000: the first row has 1000 with the flag set, the second 1001
// with it clear, for both turns alike.
TEST_F(TurnFactsTest, TurnsAndDistancesWithTheirNearFlags) {
    struct Case {
        SNaviTurnRecord turn;
        SNaviVoiceRecord follow;
        uint32_t turnDistance;
        uint32_t followDistance;
        SNaviTurnFacts expected;
    };
    const SNaviTurnRecord right{1, 2, 0, 0};
    const SNaviTurnRecord none{0, 0, 0, 0};
    const SNaviVoiceRecord followLeft{1, 1, 0, 0, 0, kVoiceStageNothingDue};
    const SNaviVoiceRecord noFollow{};
    // The expected facts are listed as icon, distance and near flag of the next turn, then the
    // same for the following one. The last row has no following turn, so its icon is -1, but
    // distance 0 still sets the near flag.
    const Case cases[] = {
        {right, followLeft, 1000, 250, {2, 1000, 1, 1, 250, 1}},
        {right, followLeft, 1001, 1001, {2, 1001, 0, 1, 1001, 0}},
        {none, noFollow, 40, 0, {0, 40, 1, -1, 0, 1}},  // no icon for the next turn: straight on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnDistance);
        m_navi.turnInfo.turnRecord = c.turn;
        m_navi.turnInfo.followRecord = c.follow;
        m_navi.turnInfo.turnDistance = c.turnDistance;
        m_navi.turnInfo.followDistance = c.followDistance;
        // Read afresh in each row from the same planned route; only the turn facts change between
        // the rows.
        const SNaviTurnFacts facts = ReadNaviTurnFacts(&m_navi, &m_route);
        EXPECT_EQ(c.expected.turnIcon, facts.turnIcon);
        EXPECT_EQ(c.expected.turnDistance, facts.turnDistance);
        EXPECT_EQ(c.expected.turnNear, facts.turnNear);
        EXPECT_EQ(c.expected.followIcon, facts.followIcon);
        EXPECT_EQ(c.expected.followDistance, facts.followDistance);
        EXPECT_EQ(c.expected.followNear, facts.followNear);
    }
}

}  // namespace
