// The map function app: the zoom control's angle, scale and screen, the browse layout handed to
// the map fetch, and the screen-to-ground conversions and shifts through a real top-down camera.
#include "app/functions/map_function_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "app/core/wendax_core_data.h"
#include "mapengine/view/map_view_elements.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/threed/square_view.h"

namespace {

// The camera target and the zoom heart both start here, so a test can read a shift as the plain
// difference from this point.
constexpr tagPOINT kCentre{116400000, 39900000};
constexpr float kDistance = 2000.0f;
// In radians, since it goes straight into std::tan. With the distance of 2000 and 240 rows it
// gives 2 x 2000 x tan(0.3927) / 240, about 6.9 ground units per pixel.
constexpr double kFieldOfView = 0.7853982;
constexpr double kViewportHeight = 240.0;  // the camera's viewport is 320 x 240

class MapFunctionAppTest : public ::testing::Test {
protected:
    // The path comes from m_root, so m_root must stay declared above m_data: members are
    // initialised in declaration order, whatever this list says.
    MapFunctionAppTest() : m_data(fixtures::WideText(m_root.File("").c_str())) {
        g_pCoreData = &m_data;
        // Four levels, 0 to 3, with the rule widths 100, 200, 300 and 400. The start scale of 1 is
        // the level the zoom test finds before its first step.
        MM6_PROFILE_SCALEOBJECT* profile = m_data.m_MapProfile.GetProfile(0);
        profile->ScaleLayerNum = 4;
        profile->StartScale = 1;
        for (unsigned i = 0; i < 4; ++i) {
            profile->ScaleArray[i] = 100u * (i + 1);
        }
        m_data.m_ZoomCtrl.SetProfile(profile);
    }
    // Resets the global so that it does not point at a dead m_data. The test at the end, which has
    // no fixture, needs it to be null.
    ~MapFunctionAppTest() override { g_pCoreData = nullptr; }

    // A camera looking straight down on the zoom centre.
    void TopDownCamera() {
        m_data.m_ZoomCtrl.m_ptHeart = {kCentre.x, kCentre.y, 0};
        threed_test::UseTiltedCamera(m_data.m_LineIntersection, kCentre, 0.0f, 0.0f, kDistance);
    }
    // Ground units per pixel of that camera: the visible height 2 d tan(fov / 2) over the rows.
    static double UnitsPerPixel() { return 2.0 * kDistance * std::tan(kFieldOfView / 2.0) / kViewportHeight; }
    // Returns a reference into the live configuration, so a byte set through it is what the app
    // reads next.
    SWendaxCfg_Option& Option() { return m_data.m_SystemConfig.GetConfig().option; }

    fixtures::ScratchDir m_root;
    CWendaxCoreData m_data;
    CMapFunctionApp app;
};

TEST_F(MapFunctionAppTest, NorthAngleIsKeptWithinOneTurn) {
    // Each input lies outside 0 to 359 except 45. A full turn in either direction has to come back
    // as 0, not as 360 or a negative angle.
    const int cases[][2] = {{-90, 270}, {360, 0}, {45, 45}, {-360, 0}};
    for (const auto& c : cases) {
        app.SetAngle(c[0]);
        EXPECT_EQ(app.GetAngle(), c[1]) << c[0];
    }
}

TEST_F(MapFunctionAppTest, ZoomStepsThroughTheTableAndStopsAtItsEnds) {
    EXPECT_EQ(app.GetScaleLevel(), 4);
    EXPECT_EQ(app.GetScale(), 1);
    // The return value tells whether the level changed, so a zero step gives 0.
    EXPECT_EQ(app.ZoomMap(0), 0);
    EXPECT_EQ(app.GetScale(), 1);
    // Only the sign of the step counts: 5 moves from level 1 to 2 and not on to the last level, 3.
    EXPECT_EQ(app.ZoomMap(5), 1);
    EXPECT_EQ(app.GetScale(), 2);
    app.SetScale(3);
    EXPECT_EQ(app.ZoomMap(1), 0);  // the last level
    EXPECT_EQ(app.GetScale(), 3);
    app.SetScale(4);  // beyond the table: ignored
    EXPECT_EQ(app.GetScale(), 3);
    EXPECT_EQ(app.ZoomMap(-1), 1);
    EXPECT_EQ(app.GetScale(), 2);
    // An index picks its own table entry, -1 stands for the current level (level 2, hence 300),
    // and 4 is one past the table and gives 0.
    EXPECT_EQ(app.GetScaleRuleWidth(0), 100);
    EXPECT_EQ(app.GetScaleRuleWidth(-1), 300);
    EXPECT_EQ(app.GetScaleRuleWidth(4), 0);
}

TEST_F(MapFunctionAppTest, TheHeartIsSetOnTheZoomButReadFromTheLastFetch) {
    // A nonzero height beforehand, so that the 0 read below proves SetHeart clears it.
    m_data.m_ZoomCtrl.m_ptHeart.z = 9;
    app.SetHeart({116000001, 39000002});
    EXPECT_EQ(m_data.m_ZoomCtrl.m_ptHeart.x, 116000001);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_ptHeart.z, 0);
    EXPECT_EQ(m_data.m_SystemConfig.GetGisPoint().y, 39000002);
    m_data.m_MapEngine.GetMapViewParam()->centreX = 7;
    m_data.m_MapEngine.GetMapViewParam()->centreY = 8;
    EXPECT_EQ(app.GetHeart().x, 7);
    EXPECT_EQ(app.GetHeart().y, 8);
}

TEST_F(MapFunctionAppTest, DrawParameterSetsTheScreenAndItsValidRectangle) {
    app.SetDrawParameter(480, 272);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_nScreenWidth, 480u);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_rcValid.right, 480);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_rcValid.bottom, 272);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_rcValid.left, 0);
}

TEST_F(MapFunctionAppTest, LayoutHidesPointsOfInterestAndAsksForANewFetch) {
    // Fills three neighbouring option bytes, which arrive as layout[0] to layout[2]. Only the
    // middle one gives way to the hide flag.
    Option().SetBytes(SWendaxCfg_Option::kViewShowRoadName, {1, 1, 1});
    // One layer is switched on far into the block; checking 200 and its neighbour 199 below would
    // expose a copy that is off by one.
    Option().SetByte(SWendaxCfg_Option::kViewPOILayers + 200, 1);
    Option().SetByte(SWendaxCfg_Option::kMap2North, 1);
    Option().SetByte(SWendaxCfg_Option::kDisplay3DBuilding, 1);
    SMapFetchContext& fetch = m_data.m_MapFetch;
    // Hiding comes first, so the second pass shows that the layout is rebuilt from the
    // configuration and does not stay hidden.
    for (int hide : {1, 0}) {
        fetch.refetchRequest = 0;
        app.SetMapLayout(SET_MAP_LAYOUT_BROWSE, hide);
        EXPECT_EQ(fetch.layout[0], 1);
        EXPECT_EQ(fetch.layout[1], hide ? 0 : 1) << hide;
        EXPECT_EQ(fetch.layout[2], 1);
        EXPECT_EQ(fetch.poiLayers[200], 1);
        EXPECT_EQ(fetch.poiLayers[199], 0);
        EXPECT_EQ(fetch.refetchRequest, 1);
        EXPECT_EQ(fetch.northUp, 1);
        EXPECT_EQ(fetch.building3D, 1);
        EXPECT_EQ(m_data.m_Status.m_byRoadNameShow, 1);
    }
    EXPECT_EQ(Option().Byte(SWendaxCfg_Option::kViewShowPOI), 1);  // the configuration is unchanged
}

TEST_F(MapFunctionAppTest, ShiftByHalfTheScreenWidthMovesTheCentreByThatGround) {
    TopDownCamera();
    // The shift is a percentage of this screen width, not of the camera's 320 pixels: 50 % of 480
    // is 240 pixels, about 1657 ground units.
    app.SetDrawParameter(480, 240);
    app.BrowseShiftMap(0, 0);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_ptHeart.x, kCentre.x);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_ptHeart.y, kCentre.y);

    app.BrowseShiftMap(50, 0);
    const double moved = m_data.m_ZoomCtrl.m_ptHeart.x - kCentre.x;
    // Checks the distance only, within 1 %; the direction is left open.
    EXPECT_NEAR(std::fabs(moved), 240.0 * UnitsPerPixel(), 0.01 * 240.0 * UnitsPerPixel());
    EXPECT_LE(std::abs(m_data.m_ZoomCtrl.m_ptHeart.y - kCentre.y), 1);
}

TEST_F(MapFunctionAppTest, ScreenAndGroundConversionsAgreeWithTheCamera) {
    TopDownCamera();
    const tagPOINT screenCentre = app.GetSrnCoordinate(kCentre);
    const tagPOINT ground = app.GetGisCoordinate(screenCentre);
    // The pixel is truncated: back on the ground within two pixels' worth.
    EXPECT_LE(std::abs(ground.x - kCentre.x), 2.0 * UnitsPerPixel());
    EXPECT_LE(std::abs(ground.y - kCentre.y), 2.0 * UnitsPerPixel());
    // Dragging the ground under one pixel to another moves the centre by their ground distance.
    app.BrowsePanMap({screenCentre.x, screenCentre.y}, {screenCentre.x, screenCentre.y + 100});
    // A drag of 100 pixels is about 690 ground units, and the 1 % allowance is about one pixel's
    // worth.
    const double moved =
        std::hypot(m_data.m_ZoomCtrl.m_ptHeart.x - kCentre.x, m_data.m_ZoomCtrl.m_ptHeart.y - kCentre.y);
    EXPECT_NEAR(moved, 100.0 * UnitsPerPixel(), 0.01 * 100.0 * UnitsPerPixel());
}

TEST_F(MapFunctionAppTest, HitTestIsTheHalfOpenScreenRectangle) {
    // The top edge is 10 and not 0, so {5, 9} tests it apart from the left edge. Left and top
    // belong to the screen, while x = 320 and y = 240 are already outside.
    m_data.m_LineIntersection.m_rcScreen = tagRECT{0, 10, 320, 240};
    const int cases[][3] = {{0, 10, 1}, {319, 239, 1}, {320, 100, 0}, {100, 240, 0}, {-1, 50, 0}, {5, 9, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(app.HitTestMapScreen({c[0], c[1]}), c[2]) << c[0] << "," << c[1];
    }
}

TEST(MapFunctionAppWithoutCoreData, NothingChangesAndResultsAreZero) {
    CMapFunctionApp app;
    app.SetHeart({1, 2});
    app.BrowseShiftMap(50, 50);
    app.SetMapLayout(SET_MAP_LAYOUT_BROWSE, 1);
    EXPECT_EQ(app.GetGisCoordinate({1, 1}).x, 0);
    EXPECT_EQ(app.ZoomMap(1), 0);
    EXPECT_EQ(app.GetScreenObject({1, 1}, nullptr), 0);
}

}  // namespace
