// The automatic zoom while navigating: one scale step a second toward the profile's scale, onto it
// from one step away, and nothing while held or switched off.
#include "app/processes/navi_scale_spy_process.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/processes/navi_shared_data.h"
#include "tests/app/app_scene_session.h"

namespace {

constexpr unsigned kScales[] = {25, 50, 100, 200, 500};

class NaviScaleSpyTest : public app_scenes::AppSceneSession {
protected:
    void SetUp() override {
        AppSceneSession::SetUp();
        m_profile->ScaleLayerNum = 5;
        m_profile->StartScale = 4;
        m_profile->ScaleBasePixel = 100;
        for (unsigned i = 0; i < 5; ++i) {
            m_profile->ScaleArray[i] = kScales[i];
        }
        // Every speed up to 1000 km/h asks for 50; every turn distance on ordinary roads for 200.
        m_profile->AutoZoomSpeed[0] = {{1000, 0}, 50, 50};
        m_profile->AutoZoomTurn[0] = {{100000, 0}, 200, 200};
        Zoom().SetScreenSize(800, 480);
        Zoom().SetProfile(m_profile.get());
        g_pCoreData->m_pStatus->m_bAutoZoomOn = 1;
        g_pCoreData->m_SystemConfig.GetConfig().option.SetByte(SWendaxCfg_Option::kAutoScale, 1);
        m_shared.core = g_pCoreData;
        m_target.GetTarget()->SetData(&m_shared, 0);
        ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(
                      m_target.GetTarget(), APP_PROCESS_ROUTE_SCALE_SPY, PROCESS_PRIORITY_DEFAULT),
                  nullptr);
    }
    static CZoomCtrl& Zoom() { return g_pCoreData->m_ZoomCtrl; }
    // The scale after each further second.
    std::vector<unsigned> ScalesOverSeconds(int seconds) {
        std::vector<unsigned> scales;
        for (int s = 0; s < seconds; ++s) {
            for (int frame = 0; frame < 8; ++frame) {
                Frame();
            }
            scales.push_back(Zoom().m_nScale);
        }
        return scales;
    }

    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
    SNaviSharedData m_shared;
    CProcessTargetOwner m_target;
};

TEST_F(NaviScaleSpyTest, StepsOncePerSecondAndLandsExactlyFromOneStepAway) {
    ASSERT_EQ(Zoom().m_nScale, 500u);
    for (int frame = 0; frame < 7; ++frame) {
        Frame();
    }
    EXPECT_EQ(Zoom().m_nScale, 500u);  // not before a second has passed
    Frame();
    EXPECT_EQ(Zoom().m_nScale, 200u);
    // 200 is two steps from 50: one step; 100 is one step away: onto 50.
    EXPECT_EQ(ScalesOverSeconds(3), (std::vector<unsigned>{100, 50, 50}));
}

TEST_F(NaviScaleSpyTest, NextTurnUsesTheTurnTable) {
    Zoom().SetScaleMeter(25);
    g_pCoreData->m_NaviCtrlData.nextTurnValid = 1;
    g_pCoreData->m_NaviCtrlData.turnInfo.turnDistance = 300;
    // Without a road record the class is 0: the motorway table, which is empty here.
    EXPECT_EQ(ScalesOverSeconds(1), (std::vector<unsigned>{25}));
    SGisObject road{};
    road.layer = 3;
    g_pCoreData->m_NaviCtrlData.matched.object = &road;
    EXPECT_EQ(ScalesOverSeconds(3), (std::vector<unsigned>{50, 100, 200}));
    g_pCoreData->m_NaviCtrlData.matched.object = nullptr;
}

TEST_F(NaviScaleSpyTest, NothingWhileHeldOrSwitchedOff) {
    struct Case {
        uint32_t held, autoZoomOn;
        uint8_t option;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{0, 0, 1}, Case{0, 1, 0}}) {
        g_pCoreData->m_pStatus->m_bZoomHeld = c.held;
        g_pCoreData->m_pStatus->m_bAutoZoomOn = c.autoZoomOn;
        g_pCoreData->m_SystemConfig.GetConfig().option.SetByte(SWendaxCfg_Option::kAutoScale, c.option);
        EXPECT_EQ(ScalesOverSeconds(2), (std::vector<unsigned>{500, 500})) << c.held << c.autoZoomOn;
    }
}

}  // namespace
