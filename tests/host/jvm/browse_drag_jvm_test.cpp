// Dragging the map through the real Java host while browsing the map built from the Liechtenstein
// extract, styled by the data root's own style profiles: the touches Java hands to setMouseMessage
// reach the browse preview's pan tool, and the map centre moves with the finger.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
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

class BrowseDragJvmTest : public drive::DriveJvmFixture {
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
};

TEST_F(BrowseDragJvmTest, DraggingTheMapMovesItsCentreWithTheFinger) {
    ASSERT_TRUE(FramesUntilThreadDone([] { return !Running(APP_PROCESS_STARTUP); }));
    ASSERT_TRUE(Running(APP_PROCESS_MAP_FETCH)) << "the map did not open";
    g_obSystemFunctionApp.ChangeJob(kJobBrowseMap, -1, nullptr);
    ASSERT_TRUE(FramesUntil([] { return g_obSceneFunctionApp.FindScene(SCENE_MAP_PREVIEW) != nullptr; }, 20));
    ASSERT_NE(g_obSceneFunctionApp.FindScene(SCENE_MAP_ATLAS), nullptr);
    ASSERT_GT(g_pCoreData->m_ZoomCtrl.m_nScale, 0u);
    Frame();

    // A finger pressed in the middle of the screen and drawn 200 pixels to the right.
    const tagPOINT before = Centre();
    Touch(kDown, 400, 240);
    for (int x = 420; x <= 600; x += 20) {
        Touch(kMove, x, 240);
    }
    Touch(kUp, 600, 240);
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

}  // namespace
