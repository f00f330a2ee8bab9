// The start-up process: its loading thread runs beside the frame thread, which keeps running
// passes of the process core on the fake clock; once the thread has finished, the process starts
// what the loading allows on the frame thread, closes the start-up phase and ends.
#include "app/core/startup_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/functions/function_apps.h"
#include "app/core/ix_wendax.h"
#include "app/functions/process_function_app.h"
#include "app/core/wendax_core_data.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr int kFrameMs = 40;
constexpr uint32_t kJobMainMenu = 0x02000000;
constexpr uint32_t kJobStartupNoticeAgain = 0x60020000;

// Runs frames until the start-up process has gone; false when it is still there after 2000.
bool RunUntilStartUpEnds(fixtures::ProcessCoreSession& session) {
    for (int frame = 0; frame < 2000; ++frame) {
        if (!g_ProcessCore.FindProcess(APP_PROCESS_STARTUP, 1, 0)) {
            return true;
        }
        session.Frame(kFrameMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool SoundPlayed() {
    for (const std::string& call : fixtures::CoreDataCalls()) {
        if (call.rfind("PlaySoundSYS", 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(StartupProcess, WithoutADataSetTheThreadEndsAtOnceAndNothingStarts) {
    fixtures::CoreDataFakes fakes;
    fixtures::ProcessCoreSession session;
    ASSERT_EQ(g_pCoreData, nullptr);  // the data set cannot be set up
    auto* startup = new CStartupProcess;
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(startup, APP_PROCESS_STARTUP), 1);
    ASSERT_TRUE(RunUntilStartUpEnds(session));
    EXPECT_FALSE(SoundPlayed());
    for (int id : {APP_PROCESS_CFG_AUTO_SAVE, APP_PROCESS_GPS_INDICATE, APP_PROCESS_MAP_FETCH,
                   APP_PROCESS_DATA_EXCHANGE}) {
        EXPECT_EQ(g_ProcessCore.FindProcess(id, 1, 0), nullptr) << id;
    }
}

class StartupWithCoreDataTest : public ::testing::Test {
protected:
    StartupWithCoreDataTest() : m_data(fixtures::WideText(m_root.File("").c_str())) { g_pCoreData = &m_data; }
    ~StartupWithCoreDataTest() override { g_pCoreData = nullptr; }

    int SlotInstruction(int slot) const { return m_data.GetProcessTarget(slot)->GetInstruction(); }

    fixtures::ScratchDir m_root;
    fixtures::CoreDataFakes m_fakes;
    fixtures::ProcessCoreSession m_session;
    CWendaxCoreData m_data;
};

TEST_F(StartupWithCoreDataTest, AMapThatDoesNotOpenLeavesOnlyTheAutoSaveAndStartUpCloses) {
    ASSERT_EQ(g_obApp.InitStartUpScenes(), 1);
    EXPECT_EQ(SlotInstruction(TARGET_STARTUP), APP_PROCESS_STARTUP);
    ASSERT_TRUE(RunUntilStartUpEnds(m_session));

    EXPECT_TRUE(m_data.m_bConfigLoaded);
    EXPECT_EQ(SoundPlayed(), m_data.m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kVoiceOnFix) != 0);
    EXPECT_NE(g_ProcessCore.FindProcess(APP_PROCESS_CFG_AUTO_SAVE, 1, 0), nullptr);
    EXPECT_EQ(SlotInstruction(TARGET_CONFIG_AUTO_SAVE), APP_PROCESS_CFG_AUTO_SAVE);
    const int notStarted[][2] = {
        {TARGET_GPS_INDICATE, APP_PROCESS_GPS_INDICATE},
        {TARGET_PROFILE_SWITCH, APP_PROCESS_GPS_PROFILE_SWITCH},
        {TARGET_GPS_IMITATION, APP_PROCESS_GPS_IMITATION},
        {TARGET_TRACK_PLAY, APP_PROCESS_GPS_TRACK_PLAY},
        {TARGET_GPS_BROADCAST, APP_PROCESS_GPS_BROADCAST},
        {TARGET_TRACK_LOG, APP_PROCESS_GPS_TRACK_LOG},
        {TARGET_TRIP_COMPUTER, APP_PROCESS_GPS_TRIP_COMPUTER},
        {TARGET_ROUTING_PATH, 282},
        {TARGET_DAYLIGHT_MONITOR, APP_PROCESS_DAYLIGHT_MONITOR},
        {TARGET_MAP_FETCH, APP_PROCESS_MAP_FETCH},
        {TARGET_DATA_EXCHANGE, APP_PROCESS_DATA_EXCHANGE},
    };
    for (const auto& [slot, id] : notStarted) {
        EXPECT_EQ(SlotInstruction(slot), 0) << id;
        EXPECT_EQ(g_ProcessCore.FindProcess(id, 1, 0), nullptr) << id;
    }

    // The start-up phase is over: its slot is free and the first job is asked for.
    EXPECT_EQ(SlotInstruction(TARGET_STARTUP), 0);
    const bool noticeAgain = m_data.m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kStartupNotice) != 0;
    EXPECT_EQ(m_data.m_ForegroundJobInfo.m_nRequestedJob,
              noticeAgain ? kJobStartupNoticeAgain : kJobMainMenu);
}

// Closing the start-up restarts navigation for restored targets that have no planned route yet,
// and only then; the main menu is asked for either way.
TEST_F(StartupWithCoreDataTest, ClosingStartsNavigationOnlyForARestoredUnplannedRoute) {
    constexpr int kStartDetectSlot = 18;
    g_obApp.CloseStartUpScenes();
    EXPECT_EQ(SlotInstruction(kStartDetectSlot), 0);
    SROUTINGNODE_DATA target{};
    target.point.given = target.point.snapped = tagPOINT{116400000, 39900000};
    m_data.m_RouteCtrl.AddRouteNode(-1, &target);
    ASSERT_EQ(m_data.m_RouteCtrl.GetTargetCount(), 1);
    g_obApp.CloseStartUpScenes();
    EXPECT_EQ(SlotInstruction(kStartDetectSlot), APP_PROCESS_NAVI_START_DETECT);
    if (!m_data.m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kStartupNotice)) {
        EXPECT_EQ(m_data.m_ForegroundJobInfo.m_nRequestedJob, kJobMainMenu);
    }
    while (CBaseProcess* done = g_ProcessCore.FindProcess(APP_PROCESS_ROUTE_DONE, 1, 0)) {
        done->EndProcess();  // the route-done check runs on a target of its own
    }
}

TEST_F(StartupWithCoreDataTest, OtherProcessesRunAgainOnceTheStartUpHasEnded) {
    // The first pass starts the thread and makes the start-up exclusive: a process listed after it
    // runs again only once the start-up has ended.
    ASSERT_EQ(g_obApp.InitStartUpScenes(), 1);
    m_data.m_Status.m_byNightMode = 1;
    CProcessTarget* daylight = m_data.GetProcessTarget(TARGET_DAYLIGHT_MONITOR);
    daylight->SetData(&m_data, 0);
    ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(daylight, APP_PROCESS_DAYLIGHT_MONITOR,
                                                            PROCESS_PRIORITY_LOWEST),
              nullptr);
    m_session.Frame(kFrameMs);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_nColorPalette, 1);  // both ran in the first pass
    ASSERT_TRUE(RunUntilStartUpEnds(m_session));
    m_data.m_Status.m_byNightMode = 0;
    m_session.Frame(kFrameMs);
    EXPECT_EQ(m_data.m_ZoomCtrl.m_nColorPalette, 0);
}

}  // namespace
