#pragma once
// What the tests of the route's screens share: a fixture on the landscape screen by day with no
// route and the car in Vaduz, the route to Schaan planned as the host's navigate command asks for
// it, the screen of a scene id, and the names of the golden pictures.
#include <gtest/gtest.h>

#include <string>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "guidance/route_ctrl.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"

namespace screentest {

constexpr tagPOINT kSchaan{9510000, 47166000};

template <class Screen>
Screen* ShownScreen(int sceneID) {
    return dynamic_cast<Screen*>(CSceneBase::Find(sceneID));
}

// "<screen>_<W>x<H>_<day|night|en>" of a UI set ("000", "zh-night" or "en-day").
inline std::string GoldenName(const std::string& screen, int width, int height, const std::string& set) {
    const char* kind = set == "000" ? "day" : set == "zh-night" ? "night" : "en";
    return screen + "_" + std::to_string(width) + "x" + std::to_string(height) + "_" + kind;
}

class RouteScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        ASSERT_TRUE(ClearRoute(*session));
        g_obDataFunctionApp.StopSimulation();
        g_pCoreData->m_RouteCtrl.SetCarPosition(kVaduz);
        g_pCoreData->m_RouteCtrl.SetGpsPosition(kVaduz);
    }
    void TearDown() override {
        if (session) {
            g_obDataFunctionApp.StopSimulation();
            ClearRoute(*session);
        }
    }

    // The route to Schaan planned as the host's navigate command asks for it (planned at once),
    // and the job turned to navigation at the planning's end.
    void PlanToSchaan() {
        constexpr char kCommand[] = "(ILjava/lang/String;II)V";
        constexpr int kRunAtOnce = 10;
        jvmtest::JvmHost& host = session->Host();
        host.CallVoid("commandxWendax", kCommand, kRunAtOnce, host.String("Schaan"), kSchaan.x, kSchaan.y);
        ASSERT_TRUE(session->FramesUntil([] { return g_pCoreData->m_RouteCtrl.GetTargetCount() > 0; }));
        ASSERT_TRUE(PlanningDone(*session));
        ASSERT_NE(g_pCoreData->m_RouteCtrl.GetNavigatorResult(0), nullptr);
        ASSERT_TRUE(session->FramesUntil([] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob >> 24 == 0x01; }));
        session->Frame();
    }

    CScreenSession* session = nullptr;
};

}  // namespace screentest
