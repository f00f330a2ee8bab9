// The small background processes of the application core on the process core's fake clock: the
// data exchange that runs the host's external commands, the configuration auto-save, the daylight
// monitor, the idle processes, the system sound and the power-observer list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/core/startup_process.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/processes/monitor_cfg_auto_save_process.h"
#include "app/processes/monitor_data_exchange_process.h"
#include "app/processes/monitor_daylight_process.h"
#include "app/processes/monitor_idle_processes.h"
#include "app/processes/monitor_power_service_note.h"
#include "app/processes/monitor_system_sound.h"
#include "mapbuilder/map_builder.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/find_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::Narrow;
using fixtures::OriginAt;
using fixtures::WideText;

// The slot and process id by which a test sees that navigation was started: a navigate command
// leaves instruction 272 on the core data's target in slot 18.
constexpr int kStartDetectSlot = 18;
constexpr int kStartDetectID = 272;
constexpr int kFrameMs = 40;

// Lies 3 beside the road, which runs along offset 0, so a command point has to snap before it is
// on the road.
tagPOINT OnRoad(int dx) {
    return OriginAt(dx, 3);
}

// The road is one straight line with points at 0, 2000 and 4000. The tests place their targets
// between 1000 and 3000, well inside both ends.
fixtures::MapScene RoadScene() {
    fixtures::MapScene s;
    s.lineLayers = {{"Road", 1, 0}};
    s.cities = {{"Beijing", OriginAt(0, 0), {{"Haidian", OriginAt(0, 0)}}}};
    fixtures::MapRoad road;
    road.name = "MAIN ROAD";
    road.points = {OriginAt(0, 0), OriginAt(2000, 0), OriginAt(4000, 0)};
    s.roads.push_back(road);
    s.header.centre = OriginAt(0, 0);
    return s;
}

// The data exchange over a map with one road, so that command points snap.
class DataExchangeTest : public ::testing::Test {
protected:
    // The map folder is written once for the whole suite and each test opens it again in SetUp, so
    // a test must not change what is in it.
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        fixtures::WriteMapFolder(RoadScene(), s_dir->File("map"), fixtures::kMapTestKeys);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override {
        // A failed assertion here makes gtest skip the test body, so the tests can count on an
        // open map and a listed data exchange process.
        ASSERT_TRUE(core.OpenMap(s_dir->File("map")));
        ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(Data().GetProcessTarget(TARGET_DATA_EXCHANGE),
                                                                APP_PROCESS_DATA_EXCHANGE,
                                                                PROCESS_PRIORITY_DEFAULT),
                  nullptr);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the core data is still
        // there to take the nodes out of.
        g_obDataFunctionApp.Route_DeleteAllNodes();
        // Navigation started a route-done process on a target of its own; ending it frees both.
        while (CBaseProcess* done = g_ProcessCore.FindProcess(APP_PROCESS_ROUTE_DONE, 1, 0)) {
            // The loop relies on EndProcess taking the process out of what FindProcess returns;
            // otherwise it would find the same one again and not end.
            done->EndProcess();
        }
    }

    CWendaxCoreData& Data() { return core.Data(); }
    void AddTarget(const char* name, int dx) {
        g_obDataFunctionApp.Route_AddRouteNode(1, OnRoad(dx), WideText(name), 0, -1);
    }
    // Only stores the command. Nothing is executed until the next session frame runs the data
    // exchange.
    void Command(int id, const char* text, tagPOINT p) { Data().SaveCommandData(id, WideText(text), p); }
    int TargetCount() { return Data().m_RouteCtrl.GetTargetCount(); }
    std::string TargetName(int i) { return Narrow(Data().m_RouteCtrl.GetTargetNode(i)->name); }
    // Despite the plural this is an instruction id, not a count: 0 while navigation has not been
    // started, 272 once it has.
    int NavigationStarts() { return Data().GetProcessTarget(kStartDetectSlot)->GetInstruction(); }
    // Holds after an executed command and after a refused one. Id 0 alone would prove little,
    // because the refused commands include some sent with id 0, so the pending flag and the text
    // are checked too.
    void ExpectCleared() {
        EXPECT_FALSE(Data().IsCommandPending());
        EXPECT_EQ(Data().GetCommandData().id, 0);
        EXPECT_EQ(Data().GetCommandData().text[0], 0);
    }

    static fixtures::ScratchDir* s_dir;
    // Declared before the core data, so it is destroyed after it and the process core outlives the
    // targets held there.
    fixtures::ProcessCoreSession session;
    fixtures::FindCoreData core;
};
fixtures::ScratchDir* DataExchangeTest::s_dir = nullptr;

TEST_F(DataExchangeTest, NavigateCommandReplacesEveryNodeWithTheNamedTargetAndStartsNavigation) {
    // Two targets come first, so that a count of 1 afterwards shows a replacement and not an
    // addition, which would give 3.
    AddTarget("Office", 1000);
    AddTarget("Shop", 2500);
    ASSERT_EQ(TargetCount(), 2);
    Command(CDataExchangeProcess::kCommandNavigateTo, "Home", OnRoad(3000));
    session.Frame(kFrameMs);
    ASSERT_EQ(TargetCount(), 1);
    EXPECT_EQ(TargetName(0), "Home");
    EXPECT_EQ(NavigationStarts(), kStartDetectID);
    ExpectCleared();
}

TEST_F(DataExchangeTest, OnlyTheLastOfTwoCommandsBeforeAPassIsExecuted) {
    Command(CDataExchangeProcess::kCommandNavigateTo, "First", OnRoad(1000));
    // There is one command record, m_Command, so saving the second command overwrites the first
    // before a frame has looked at it.
    Command(CDataExchangeProcess::kCommandNavigateTo, "Second", OnRoad(2000));
    session.Frame(kFrameMs);
    ASSERT_EQ(TargetCount(), 1);
    EXPECT_EQ(TargetName(0), "Second");
    ExpectCleared();
}

TEST_F(DataExchangeTest, UnknownCommandsAndPointsOffEveryMapAreClearedWithoutEffect) {
    struct Case {
        const char* what;
        int id;
        tagPOINT point;
    };
    // Each row breaks one rule. Id 5 comes with a good point; the other two pass a limit by one
    // micro-degree (180000001 is 180.000001 degrees) while the other coordinate stays valid.
    const Case cases[] = {
        {"command id 5", 5, OnRoad(1000)},
        {"x beyond 180 degrees", 0, {180000001, kOriginY}},
        {"y beyond -90 degrees", 0, {kOriginX, -90000001}},
    };
    // A navigate command replaces every node, so a row that was executed by mistake would remove
    // this target or change the name at index 0.
    AddTarget("Kept", 1500);
    for (const Case& c : cases) {
        Command(c.id, "Garbage", c.point);
        session.Frame(kFrameMs);
        ASSERT_EQ(TargetCount(), 1) << c.what;
        EXPECT_EQ(TargetName(0), "Kept") << c.what;
        EXPECT_EQ(NavigationStarts(), 0) << c.what;
        ExpectCleared();
    }
}

TEST_F(DataExchangeTest, AnUnterminatedCommandTextIsCutToItsRecord) {
    // Sets the command pending with a valid point; the text is then filled in directly, since a
    // text passed through SaveCommandData would start out terminated.
    Command(CDataExchangeProcess::kCommandNavigateTo, "", OnRoad(1000));
    for (unsigned short& unit : Data().m_Command.text) {
        unit = 'A';
    }
    session.Frame(kFrameMs);
    ASSERT_EQ(TargetCount(), 1);
    // 63 characters and a terminator make 64 units. Together with the next check, that nothing but
    // 'A' was copied, this shows the read stopped inside the record.
    EXPECT_LE(TargetName(0).size(), 63u);
    EXPECT_EQ(TargetName(0).find_first_not_of('A'), std::string::npos);
    ExpectCleared();
}

// The timer and per-pass monitors over core data without a map.
class MonitorTest : public ::testing::Test {
protected:
    // The monitors reach the core data through this global. The destructor clears it in its body,
    // which runs before m_data itself is destroyed.
    MonitorTest() : m_data(WideText(m_root.File("").c_str())) { g_pCoreData = &m_data; }
    ~MonitorTest() override { g_pCoreData = nullptr; }

    CBaseProcess* Start(int slot, int id, void* data) {
        CProcessTarget* target = m_data.GetProcessTarget(slot);
        // The data goes onto the target before the process is listed there. It may be null, which
        // the auto-save test without data uses.
        target->SetData(data, 0);
        return g_obProcessFunctionApp.InsertStdTargetProcess(target, id, PROCESS_PRIORITY_DEFAULT);
    }
    // Takes a non-zero result of the path lookup as the sign that the user file is there; the path
    // itself is not used.
    bool UserFileExists() {
        unsigned short path[CWendaxCoreData::kPathUnits];
        return m_data.GetCfgPath_UserFile(path) != 0;
    }

    // Members are built in the order of declaration, and the core data's constructor needs this
    // folder's path, so the folder has to stay above m_data. Destruction goes the other way and
    // removes the folder last.
    fixtures::ScratchDir m_root;
    fixtures::CoreDataFakes m_fakes;
    fixtures::ProcessCoreSession m_session;
    CWendaxCoreData m_data;
};

TEST_F(MonitorTest, AutoSaveWritesTheUserFileEveryThreeMinutes) {
    ASSERT_EQ(m_data.InitWendaxSet(), 1);
    ASSERT_FALSE(UserFileExists());
    ASSERT_NE(Start(TARGET_CONFIG_AUTO_SAVE, APP_PROCESS_CFG_AUTO_SAVE, &m_data), nullptr);
    m_session.Frame(1000);
    m_session.Frame(178000);  // 179 s
    EXPECT_FALSE(UserFileExists());
    m_session.Frame(2000);  // 181 s
    EXPECT_TRUE(UserFileExists());
    // Still listed after its save, so the process goes on to the next interval instead of ending
    // with the first.
    EXPECT_NE(g_ProcessCore.FindProcess(APP_PROCESS_CFG_AUTO_SAVE, 1, 0), nullptr);
}

TEST_F(MonitorTest, AutoSaveOnATargetWithoutDataSavesNothing) {
    ASSERT_EQ(m_data.InitWendaxSet(), 1);
    ASSERT_NE(Start(TARGET_CONFIG_AUTO_SAVE, APP_PROCESS_CFG_AUTO_SAVE, nullptr), nullptr);
    m_session.Frame(1000);
    // 1 s and 200 s make 201 s, well past the 180 s after which a target with data gets its file.
    // The missing file therefore comes from the null data and not from too short a wait.
    m_session.Frame(200000);
    EXPECT_FALSE(UserFileExists());
}

TEST_F(MonitorTest, DaylightMonitorMakesTheMapStyleFollowTheNightMode) {
    ASSERT_NE(Start(TARGET_DAYLIGHT_MONITOR, APP_PROCESS_DAYLIGHT_MONITOR, &m_data), nullptr);
    // Switches in both directions, with one frame after each change. The last value shows that the
    // monitor still follows after its first runs.
    for (uint8_t night : {1, 0, 1}) {
        m_data.m_Status.m_byNightMode = night;
        m_session.Frame(kFrameMs);
        EXPECT_EQ(m_data.m_ZoomCtrl.m_nColorPalette, night);
    }
}

TEST_F(MonitorTest, SystemSoundFollowsTheSwitch) {
    for (uint8_t on : {0, 1}) {
        // The fakes log calls in one shared list, so it is emptied before each pass to make the
        // size below the count of this pass alone.
        fixtures::CoreDataCalls().clear();
        m_data.m_SystemConfig.GetConfig().option.SetByte(SWendaxCfg_Option::kVoiceOnFix, on);
        PlaySystemSound(6);
        const std::string expected = "PlaySoundSYS " + Narrow(m_data.m_pSoundsFolder) + " 6";
        EXPECT_EQ(fixtures::CoreDataCalls().size(), on ? 1u : 0u);
        // The size check above does not stop the test, so an empty list has to be kept from the
        // index here.
        if (on && !fixtures::CoreDataCalls().empty()) {
            EXPECT_EQ(fixtures::CoreDataCalls()[0], expected);
        }
    }
}

TEST(ProcessFactory, MakesTheStartUpAndMonitorProcessesByID) {
    const int ids[] = {APP_PROCESS_STARTUP, APP_PROCESS_CFG_AUTO_SAVE, APP_PROCESS_SYS_POWER_MONITOR,
                       APP_PROCESS_DAYLIGHT_MONITOR, APP_PROCESS_DATA_EXCHANGE};
    for (int id : ids) {
        // The caller owns what the factory makes; the processes are never listed, so the pointer
        // frees them.
        std::unique_ptr<CBaseProcess> process(g_obProcessFunctionApp.CreateProcessItem(id));
        ASSERT_NE(process, nullptr) << id;
        EXPECT_EQ(process->GetProcessID(), id);
    }
    std::unique_ptr<CBaseProcess> startup(g_obProcessFunctionApp.CreateProcessItem(APP_PROCESS_STARTUP));
    // The id alone would not show which class was made, hence the cast.
    EXPECT_NE(dynamic_cast<CStartupProcess*>(startup.get()), nullptr);
}

TEST(IdleProcesses, PowerMonitorKeepsRunningAndPositionRecognitionEndsAtItsFirstRun) {
    fixtures::ProcessCoreSession session;
    // Neither process is deleted here. After the frames they are looked up by id and not through
    // these pointers, since a process that has ended may be gone.
    auto* power = new CSysPowerMonitorProcess;
    auto* recognize = new CPosRecognizeProcess(400, TIMER_ENDLESS_LIFE, 1.0f);
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(power, power->GetProcessID()), 1);
    ASSERT_EQ(g_obProcessFunctionApp.InsertStdSystemProcess(recognize, 400), 1);
    EXPECT_TRUE(recognize->IsValid());
    recognize->SetExpired();
    // The expiry takes effect at once; no frame has passed yet.
    EXPECT_FALSE(recognize->IsValid());
    for (int i = 0; i < 3; ++i) {
        session.Frame(3000);
    }
    EXPECT_NE(g_ProcessCore.FindProcess(CSysPowerMonitorProcess::kProcessID, 1, 0), nullptr);
    EXPECT_EQ(g_ProcessCore.FindProcess(400, 1, 0), nullptr);
}

TEST(PowerServiceNote, ObserversAreListedOldestFirstWhileTheyLive) {
    // Held by a pointer so that it can end before the second observer, which leaves the list at
    // the end of the test.
    auto first = std::make_unique<CPowerServiceNote>();
    CPowerServiceNote second;
    // The list is static and shared by all observers, so an observer left alive by another test
    // would stand at the head and fail this one.
    auto& list = CPowerServiceNote::m_ServicePtrList;
    ASSERT_NE(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetHead()->object, first.get());
    EXPECT_EQ(list.GetHead()->next->object, &second);
    // Takes out the head while another entry follows it: the second has to become the new head
    // with nothing after it.
    first.reset();
    EXPECT_EQ(list.GetHead()->object, &second);
    EXPECT_EQ(list.GetHead()->next, nullptr);
}

}  // namespace
