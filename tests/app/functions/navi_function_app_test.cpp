// The navigation function app: the scenarios of the option block and the job each plot asks for,
// north up, and the navigation processes started on their slots, with the process core on a fake
// clock. The navigation processes have no class yet, so their slots only take the instruction.
#include "app/functions/navi_function_app.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/functions/process_function_app.h"
#include "app/core/wendax_core_data.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr int kKickOffSlot = 17;
constexpr int kStartDetectSlot = 18;

class NaviFunctionAppTest : public ::testing::Test {
protected:
    NaviFunctionAppTest() : m_data(fixtures::WideText(m_root.File("").c_str())) { g_pCoreData = &m_data; }
    ~NaviFunctionAppTest() override { g_pCoreData = nullptr; }

    SWendaxCfg_Option& Option() { return m_data.m_SystemConfig.GetConfig().option; }
    CProcessTarget* Slot(int slot) { return m_data.GetProcessTarget(slot); }
    uint32_t RequestedJob() const { return m_data.m_ForegroundJobInfo.m_nRequestedJob; }
    // A voice of recorded Mandarin clips, selected; the fakes make a recording player for it.
    void SelectClipVoice() {
        SWendaxCfg_Runtime& runtime = m_data.m_SystemConfig.GetConfig().runtime;
        std::memcpy(runtime.bytes + SWendaxCfg_Runtime::kVoices, "Lin", 3);
        runtime.SetInt(SWendaxCfg_Runtime::kVoices + 16, 1);  // kind: Mandarin clips
        runtime.SetInt(SWendaxCfg_Runtime::kVoices + 20, 4);  // voice id
        runtime.SetInt(SWendaxCfg_Runtime::kVoiceCount, 1);
        Option().SetByte(SWendaxCfg_Option::kSelectedVoice, 4);
    }

    fixtures::ScratchDir m_root;
    fixtures::ProcessCoreSession m_session;
    fixtures::CoreDataFakes m_fakes;
    CWendaxCoreData m_data;
    CNaviFunctionApp app;
};

TEST_F(NaviFunctionAppTest, OutOfRangeScenarioAndPlotChangeNothing) {
    app.SwitchScenarioMode(1);
    app.SwitchScenarioPlot(3);
    const SWendaxCfg_Option before = Option();
    app.SwitchScenarioMode(4);
    app.SwitchScenarioPlot(8);
    for (unsigned i = 0; i < SWendaxCfg_Option::kSize; ++i) {
        ASSERT_EQ(Option().Byte(i), before.Byte(i)) << i;
    }
    EXPECT_EQ(app.GetCurScenarioPlotType(), 3);
}

TEST_F(NaviFunctionAppTest, ThePlotOfTheActiveScenarioChoosesTheNavigationJob) {
    app.SwitchScenarioMode(2);
    app.SwitchScenarioPlot(5);
    EXPECT_EQ(Option().Byte(22), 5);  // scenario record 2 starts at option byte 4 + 2 x 9
    EXPECT_EQ(app.GetCurScenarioPlotType(), 5);
    app.ArrangeSceneByScenario();
    EXPECT_EQ(RequestedJob(), 0x01060200u);

    const uint32_t jobs[] = {0x01020000, 0x01010000, 0x01030000, 0x01040000,
                             0x01050100, 0x01060200, 0x01070400, 0x01080800};
    for (uint8_t plot = 0; plot < 8; ++plot) {
        app.SwitchScenarioPlot(plot);
        app.ArrangeSceneByScenario();
        EXPECT_EQ(RequestedJob(), jobs[plot]) << int(plot);
    }
}

TEST_F(NaviFunctionAppTest, AStoredPlotAboveSevenAsksForNoJob) {
    app.SwitchScenarioMode(0);
    Option().SetByte(SWendaxCfg_Option::kPlotIndex, 9);
    m_data.m_ForegroundJobInfo.m_nRequestedJob = 0x02000000;
    app.ArrangeSceneByScenario();
    EXPECT_EQ(RequestedJob(), 0x02000000u);
}

TEST_F(NaviFunctionAppTest, MapToNorthRoundTrips) {
    app.SwitchMapToNorth(true);
    EXPECT_EQ(app.IsMapToNorth(), 1);
    EXPECT_EQ(Option().Byte(SWendaxCfg_Option::kMap2North), 1);
    app.SwitchMapToNorth(false);
    EXPECT_EQ(app.IsMapToNorth(), 0);
    Option().SetByte(SWendaxCfg_Option::kMap2North, 2);
    EXPECT_EQ(app.IsMapToNorth(), 0);
}

TEST_F(NaviFunctionAppTest, GoNaviTwiceStartsTheKickOffOnce) {
    EXPECT_EQ(app.GoNavi(), 1);
    EXPECT_EQ(Slot(kKickOffSlot)->GetInstruction(), APP_PROCESS_NAVI_KICK_OFF);
    EXPECT_EQ(Slot(kKickOffSlot)->GetData(), &m_data);
    // A second start leaves the running slot alone: its data is not set again.
    int marker = 0;
    Slot(kKickOffSlot)->SetData(&marker, 0);
    EXPECT_EQ(app.GoNavi(), 1);
    EXPECT_EQ(Slot(kKickOffSlot)->GetData(), &marker);
    m_session.Frame(125);
}

TEST_F(NaviFunctionAppTest, StopNaviEndsTheKickOffAndTheSimulation) {
    app.GoNavi();
    m_data.m_Status.m_bSimulating = 1;
    EXPECT_EQ(app.StopNavi(), 1);
    EXPECT_EQ(Slot(kKickOffSlot)->GetInstruction(), 0);
    EXPECT_EQ(m_data.m_Status.m_bSimulating, 0u);
    // Navigation can start again.
    app.GoNavi();
    EXPECT_EQ(Slot(kKickOffSlot)->GetInstruction(), APP_PROCESS_NAVI_KICK_OFF);
}

TEST_F(NaviFunctionAppTest, StopNaviStopsWhatTheVoicePlayerPlays) {
    SelectClipVoice();
    app.GoNavi();
    auto* player = dynamic_cast<fixtures::RecordingVoicePlayer*>(m_data.GetActivePlaySound());
    ASSERT_NE(player, nullptr);
    player->Clear();
    app.StopNavi();
    EXPECT_EQ(player->Names(), std::vector<std::string>{"StopPlay"});
}

// The start detection runs on slot 18; a running detection is not started again (the route-done
// process is not started either).
TEST_F(NaviFunctionAppTest, StartNavigationGuardsItsSlotAgainstTheStartDetection) {
    EXPECT_EQ(app.StartNavigation(1), 1);
    EXPECT_EQ(Slot(kStartDetectSlot)->GetInstruction(), APP_PROCESS_NAVI_START_DETECT);
    EXPECT_EQ(Slot(kStartDetectSlot)->GetData(), &m_data.m_Routing);
    int marker = 0;
    Slot(kStartDetectSlot)->SetData(&marker, 0);
    EXPECT_EQ(app.StartNavigation(0), 0);
    EXPECT_EQ(Slot(kStartDetectSlot)->GetData(), &marker);
    Slot(kStartDetectSlot)->CleanInstruction();  // the detection ends before it reads the marker
    // The route-done check on its own: another route-done process on a target of its own.
    app.RouteDoneCheck();
    m_session.Frame(125);
    // Both route-done processes run on; ending them frees their targets.
    int running = 0;
    while (CBaseProcess* done = g_ProcessCore.FindProcess(APP_PROCESS_ROUTE_DONE, 1, 0)) {
        done->EndProcess();
        ++running;
    }
    EXPECT_EQ(running, 2);
}

TEST(NaviFunctionAppWithoutCoreData, NothingHappens) {
    CNaviFunctionApp app;
    app.SwitchScenarioMode(1);
    app.ArrangeSceneByScenario();
    app.ResetNavigatorData();
    EXPECT_EQ(app.GetCurScenarioPlotType(), 0);
    EXPECT_EQ(app.StartNavigation(1), 0);
    EXPECT_EQ(app.GoNavi(), 1);
    EXPECT_EQ(app.StopNavi(), 1);
}

}  // namespace
