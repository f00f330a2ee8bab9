// Dragging the map through the real Java host on the map built from the Liechtenstein extract,
// styled by the data root's own style profiles: the touches Java hands to setMouseMessage reach
// the browse preview's pan tool, and the map centre moves with the finger; during navigation the
// navigation preview's pan tool pans the map away from the car, and the map follows the car again
// once panning ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
#include "mapview/scenes/map_gps_scene_navi.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/drive_fixture.h"
#include "tests/service/program_runner.h"

namespace {

// The touch actions of setMouseMessage.
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kMove = 2;
constexpr uint32_t kJobBrowseMap = 0x09010000;
constexpr char kTouch[] = "(III)I";
// The car scene of the navigation set.
constexpr int kVehicleSceneID = 3005;

class MapDragJvmTest : public drive::DriveJvmFixture {
protected:
    void SetUp() override {
        DriveJvmFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The style profiles the data root is made with, in place of the plain one.
        const std::string maps =
            fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT)) + "Maps/CN";
        const service_tests::ProgramResult styled =
            service_tests::RunProgram(MAPSTYLE_TOOL, {"profiles", maps});
        ASSERT_EQ(styled.exitStatus, 0) << styled.err;
    }

    static tagPOINT Centre() {
        const CZoomCtrl& zoom = g_pCoreData->m_ZoomCtrl;
        return {zoom.m_ptHeart.x, zoom.m_ptHeart.y};
    }
    void Touch(int action, int x, int y) {
        host.CallInt("setMouseMessage", kTouch, action, x, y);
        Frame();
    }
    // Where the navigation map follows the car: its matched point on the road, else its fix.
    static tagPOINT FollowedPoint() {
        const SNaviCtrlData& navi = g_pCoreData->m_NaviCtrlData;
        return navi.goodMatch ? navi.matched.point : tagPOINT{navi.fix.x, navi.fix.y};
    }
    // A finger pressed at from, drawn to to in ten equal steps, then lifted.
    void Drag(tagPOINT from, tagPOINT to) {
        Touch(kDown, from.x, from.y);
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            Touch(kMove, from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps);
        }
        Touch(kUp, to.x, to.y);
    }
};

TEST_F(MapDragJvmTest, DraggingTheBrowsedMapMovesItsCentreWithTheFinger) {
    ASSERT_TRUE(FramesUntilThreadDone([] { return !Running(APP_PROCESS_STARTUP); }));
    ASSERT_TRUE(Running(APP_PROCESS_MAP_FETCH)) << "the map did not open";
    g_obSystemFunctionApp.ChangeJob(kJobBrowseMap, -1, nullptr);
    ASSERT_TRUE(FramesUntil([] { return g_obSceneFunctionApp.FindScene(SCENE_MAP_PREVIEW) != nullptr; }, 20));
    ASSERT_NE(g_obSceneFunctionApp.FindScene(SCENE_MAP_ATLAS), nullptr);
    ASSERT_GT(g_pCoreData->m_ZoomCtrl.m_nScale, 0u);
    // North up, whatever heading an earlier drive left the map turned to.
    g_obMapFunctionApp.SetAngle(0);
    Frame();

    // A finger pressed in the middle of the screen and drawn 200 pixels to the right.
    const tagPOINT before = Centre();
    Drag({400, 240}, {600, 240});
    const tagPOINT after = Centre();
    // The ground follows the finger east, so the centre now lies west of where it was, by less
    // than the width of the screen's ground, and not noticeably north or south of it.
    const int moved = before.x - after.x;
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 100000);
    EXPECT_LE(std::abs(after.y - before.y), moved / 10 + 1);

    // A 19-pixel slide is a tap: the map stays where it is.
    Touch(kDown, 400, 240);
    Touch(kMove, 419, 240);
    Touch(kUp, 419, 240);
    EXPECT_EQ(Centre().x, after.x);
    EXPECT_EQ(Centre().y, after.y);
}

// During navigation (the tilted map, turned to the car's heading) a drag pans the map: the ground
// under the finger stays under it, the map stays where it was left while the car drives on and
// is still drawn at its own position, and once panning ends (the toolbar's "leave panning"
// clears the status block's pan word) the map follows the car again.
TEST_F(MapDragJvmTest, DuringNavigationADragPansTheMapUntilPanningEnds) {
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    const std::vector<SCPS_BASE_RIPINFO> drive = RouteTrack();
    constexpr size_t kBeforeDrag = 10;
    constexpr size_t kWhilePanned = 20;
    ASSERT_GT(drive.size(), kBeforeDrag + kWhilePanned + 2);
    size_t next = 0;
    auto carAt = [&](size_t fix) { return tagPOINT{drive[fix].x, drive[fix].y}; };
    while (next < kBeforeDrag) {
        DriveFix(drive[next++]);
    }
    ASSERT_NE(g_obSceneFunctionApp.FindScene(SCENE_NAVI_PREVIEW), nullptr);
    EXPECT_LT(drive::Metres(Centre(), FollowedPoint()), 30.0) << "the map follows the car";

    // The map glides toward each new fix over several frames; the finger lands once it has
    // settled, so that the ground under the press is the ground the drag takes.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    const tagPOINT press{450, 300};
    const tagPOINT release{650, 250};
    const tagPOINT ground = g_obMapFunctionApp.GetGisCoordinate(press);
    Drag(press, release);
    const SNaviDeviceStatusData& status = *g_pCoreData->m_pStatus;
    EXPECT_EQ(status.m_bPanOn, 1);
    const tagPOINT underFinger = g_obMapFunctionApp.GetSrnCoordinate(ground);
    EXPECT_NEAR(underFinger.x, release.x, 3);
    EXPECT_NEAR(underFinger.y, release.y, 3);
    const tagPOINT panned = Centre();
    EXPECT_GT(drive::Metres(panned, FollowedPoint()), 50.0);

    auto* vehicle = dynamic_cast<CNaviGPSScene*>(CSceneBase::Find(kVehicleSceneID));
    ASSERT_NE(vehicle, nullptr);
    const size_t pannedFrom = next;
    while (next < pannedFrom + kWhilePanned) {
        DriveFix(drive[next++]);
        EXPECT_EQ(Centre().x, panned.x) << "fix " << next;
        EXPECT_EQ(Centre().y, panned.y) << "fix " << next;
        EXPECT_LT(drive::Metres(vehicle->VehiclePoint(), carAt(next - 1)), 15.0) << "fix " << next;
    }
    EXPECT_GT(drive::Metres(carAt(pannedFrom), carAt(next - 1)), 100.0) << "the car drove on";

    g_pCoreData->m_pStatus->m_bPanOn = 0;
    DriveFix(drive[next++]);
    EXPECT_LT(drive::Metres(Centre(), FollowedPoint()), 30.0) << "the map follows the car again";
}

}  // namespace
