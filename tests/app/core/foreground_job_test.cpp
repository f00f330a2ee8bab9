// The foreground jobs: requests and returns through the system function app, the job process
// opening each job's scenes, the stack of jobs to go back to and the job stack itself.
#include "app/core/foreground_job_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/foreground_job_info.h"
#include "app/core/job_screen_calls.h"
#include "app/functions/system_function_app.h"
#include "tests/app/app_scene_session.h"

namespace {

using app_scenes::AppSceneSession;
using app_scenes::MakeBroken;
using app_scenes::MakeRecording;
using app_scenes::RecordOf;

// The entry calls the jobs made, by name, with the scene they went to.
class RecordingScreenCalls : public CJobScreenCalls {
public:
    // Keeps the scene's id and not its pointer, since the scene loop may have deleted the scene by
    // the time a test looks at the call.
    struct Call {
        std::string name;
        int sceneID;
        void* param;
    };
    void UpdateMapBitmaps(CSceneBase* map) override { Add("UpdateMapBitmaps", map, nullptr); }
    void InitMainMenuDialog(CSceneBase* menu, void* param) override {
        Add("InitMainMenuDialog", menu, param);
    }
    void GoToSettingPos(CSceneBase* setting, void* param) override { Add("GoToSettingPos", setting, param); }
    void InitBrowserMyPOI(CSceneBase* browser, void* param) override {
        Add("InitBrowserMyPOI", browser, param);
    }
    void InitEditMyPOIDetail(CSceneBase* editor, void* param) override {
        Add("InitEditMyPOIDetail", editor, param);
    }
    void InitKeywordScenePos(CSceneBase* group) override { Add("InitKeywordScenePos", group, nullptr); }
    void InitTravelBookAreaFind(CSceneBase* s, void* param) override {
        Add("InitTravelBookAreaFind", s, param);
    }
    void InitTravelBookDistanceFind(CSceneBase* s, void* param) override {
        Add("InitTravelBookDistanceFind", s, param);
    }
    // The point does not fit the pointer of a Call, so it is kept beside the list; a later call
    // overwrites it.
    void SetTravelBookReferencePoint(CSceneBase* s, tagPOINT gis) override {
        Add("SetTravelBookReferencePoint", s, nullptr);
        point = gis;
    }
    void InitTravelBookKeywordFind(CSceneBase* s, void* param) override {
        Add("InitTravelBookKeywordFind", s, param);
    }
    void InitRoutePlanerNode(CSceneBase* planner) override { Add("InitRoutePlanerNode", planner, nullptr); }
    // The count travels in the pointer field, so a test compares it with Value(count).
    void InitRouteResultList(CSceneBase* list, int count) override {
        Add("InitRouteResultList", list, reinterpret_cast<void*>(static_cast<intptr_t>(count)));
    }

    std::vector<Call> calls;
    tagPOINT point{};

private:
    // Reads the id at once, so a job that made an entry call with a null scene would crash here
    // instead of being recorded.
    void Add(const char* name, CSceneBase* scene, void* param) {
        calls.push_back({name, scene->GetSceneID(), param});
    }
};

// Whole job codes as ChangeJob takes them with byte index -1. The highest byte is the family that
// FindStackJob can search by.
constexpr uint32_t kMain = 0x02000000;
constexpr uint32_t kNavi = 0x01010000;
constexpr uint32_t kFindKeyword = 0x40010000;
constexpr uint32_t kFindRoad = 0x40020000;
constexpr uint32_t kRoutePlan = 0x50010000;
constexpr uint32_t kSetting = 0x03000000;
constexpr uint32_t kIme = 0x70000000;

// Scene and job parameters are void pointers, and some jobs put a small number in them; this
// builds the same pointer for comparison.
void* Value(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// Runs the real job process over recording scenes. A test requests a job through the system
// function app, lets a frame pass, then looks at the job info, the scenes that exist, what they
// recorded and the entry calls made.
class ForegroundJobs : public AppSceneSession {
protected:
    // The base set-up comes first because it makes the core data, which owns both the job info and
    // the process target used below.
    void SetUp() override {
        AppSceneSession::SetUp();
        // Every screen the jobs open: plain recording scenes.
        Register({3001, 3002, 3003, 3004, 3005, 3007, 3009, 3010, 3017, 3020, 3022, 3023, 3028, 3029,
                  3030, 3031, 3032, 3034, 3039, 3050, 3052, 3059, 3061, 3063, 3064, 3068, 3069, 3070,
                  3140, 3141, 3143, 3144, 3145, 3159, 3169, 3186, 3187, 3188, 3189, 3190});
        SetJobScreenCalls(&m_screens);
        CProcessTarget* target = g_pCoreData->GetProcessTarget(TARGET_FOREGROUND_JOB);
        // The process works on the very job info the tests read through Info(), and the target has
        // it before the process is inserted.
        target->SetData(&Info(), 0);
        m_process = static_cast<CForegroundJobProcess*>(g_obProcessFunctionApp.InsertStdTargetProcess(
            target, APP_PROCESS_FOREGROUND_JOB, static_cast<_EGE_ProcessPriority>(3)));
        ASSERT_NE(m_process, nullptr);
    }
    void TearDown() override {
        // The recorder is a member of this fixture, so it is unhooked before the session and its
        // scenes are taken down.
        SetJobScreenCalls(nullptr);
        AppSceneSession::TearDown();
    }

    static CForegroundJobInfo& Info() { return g_pCoreData->m_ForegroundJobInfo; }
    // Asks for the job and runs one frame.
    void Go(uint32_t job, void* param = nullptr) {
        // Byte index -1 replaces the whole code. The request is only noted here; the frame that
        // follows carries it out.
        g_obSystemFunctionApp.ChangeJob(job, -1, param);
        Frame();
    }
    void Back() {
        g_obSystemFunctionApp.GoBackJob();
        Frame();
    }
    // Lists the jobs from the oldest to the newest. The active job is not among them: it is pushed
    // when another job replaces it.
    static std::vector<uint32_t> Stack() {
        std::vector<uint32_t> jobs;
        for (int i = 0; i < Info().GetCount(); ++i) {
            jobs.push_back(Info().GetStackJob(i));
        }
        return jobs;
    }
    // Counts the calls of that name since the list was last cleared.
    int Calls(const std::string& name) const {
        int count = 0;
        for (const auto& call : m_screens.calls) {
            count += call.name == name ? 1 : 0;
        }
        return count;
    }

    RecordingScreenCalls m_screens;
    CForegroundJobProcess* m_process = nullptr;
};

// The second request must leave the same scene object in place, send no job change to the root and
// make no second entry call.
TEST_F(ForegroundJobs, RequestingTheActiveJobAgainDoesNothing) {
    int param = 0;
    Go(kMain, &param);
    CSceneBase* menu = Find(3020);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Info().m_nActiveJob, kMain);
    ASSERT_EQ(RecordOf(1).jobChanges.size(), 1u);
    // The root is told of the job left and the new one; the first is 0 because no job was active
    // yet.
    EXPECT_EQ(RecordOf(1).jobChanges[0], std::make_pair(0, static_cast<int>(kMain)));
    ASSERT_EQ(Calls("InitMainMenuDialog"), 1);
    EXPECT_EQ(m_screens.calls.back().param, &param);
    EXPECT_EQ(Info().m_pJobParam, nullptr) << "the parameter goes with the setup";

    // This request has no parameter and gets a second frame, so a late reopening of the menu would
    // show too.
    Go(kMain);
    Frame();
    EXPECT_EQ(Find(3020), menu);
    EXPECT_EQ(RecordOf(1).jobChanges.size(), 1u);
    EXPECT_EQ(Calls("InitMainMenuDialog"), 1);
}

// Each step back takes the newest job off the stack and makes it active. With the stack empty the
// base job is next, here navigation, whose map scene 3001 replaces the menu.
TEST_F(ForegroundJobs, GoingBackWalksTheStackDownToTheBaseJob) {
    Info().m_nBaseJob = static_cast<int32_t>(kNavi);
    Go(kMain);
    Go(kFindKeyword);
    Go(kRoutePlan);
    // Three jobs were opened, but the stack holds two, because the route plan is the active one.
    EXPECT_EQ(Stack(), (std::vector<uint32_t>{kMain, kFindKeyword}));
    EXPECT_NE(Find(3141), nullptr);
    EXPECT_EQ(Find(3169), nullptr) << "the find screen went with its job";

    Back();
    EXPECT_EQ(Info().m_nActiveJob, kFindKeyword);
    EXPECT_EQ(Stack(), std::vector<uint32_t>{kMain});
    EXPECT_NE(Find(3169), nullptr);
    EXPECT_EQ(Find(3141), nullptr);
    Back();
    EXPECT_EQ(Info().m_nActiveJob, kMain);
    EXPECT_TRUE(Stack().empty());
    Back();
    EXPECT_EQ(Info().m_nActiveJob, kNavi);
    EXPECT_EQ(Find(3020), nullptr);
    EXPECT_NE(Find(3001), nullptr);
}

// The keyword search sits at index 1, so it and everything above it leave the stack and only the
// main menu stays. The route plan being left is not pushed either; otherwise going back would lead
// forward again.
TEST_F(ForegroundJobs, RequestingAJobOnTheStackCutsTheStackBelowIt) {
    Go(kMain);
    Go(kFindKeyword);
    Go(kFindRoad);
    Go(kRoutePlan);
    EXPECT_EQ(Stack(), (std::vector<uint32_t>{kMain, kFindKeyword, kFindRoad}));
    Go(kFindKeyword);
    EXPECT_EQ(Stack(), std::vector<uint32_t>{kMain});
    EXPECT_EQ(Info().m_nActiveJob, kFindKeyword);
}

TEST_F(ForegroundJobs, NavigationAndTheMainMenuEmptyTheStack) {
    // The second round starts with the setting job still active above navigation, so the main menu
    // then has a deeper stack to clear than navigation had.
    for (uint32_t job : {kNavi, kMain}) {
        Go(kSetting);
        Go(kFindKeyword);
        Go(kRoutePlan);
        ASSERT_FALSE(Stack().empty());
        Go(job);
        EXPECT_TRUE(Stack().empty()) << std::hex << job;
        Go(kSetting);
        EXPECT_EQ(Stack(), std::vector<uint32_t>{job}) << "the next job pushes the one left";
    }
}

// A job whose scene cannot be made stays requested while the old job stays active, and each frame
// tries again. The change is announced only when it succeeds.
TEST_F(ForegroundJobs, MainMenuIsRetriedUntilItsSceneCanBeMade) {
    Go(kSetting);
    // Takes the place of the maker registered in SetUp; its scenes fail in InitRes.
    RegisterSceneClass(3020, MakeBroken);
    Go(kMain);
    Frame();
    EXPECT_EQ(Info().m_nActiveJob, kSetting);
    EXPECT_EQ(Info().m_nRequestedJob, kMain);
    EXPECT_EQ(Calls("InitMainMenuDialog"), 0);
    // The one change on record is the one to the setting job.
    EXPECT_EQ(RecordOf(1).jobChanges.size(), 1u) << "no change is announced";

    RegisterSceneClass(3020, MakeRecording);
    // No new request is made: the pending one is enough once the scene can be made.
    Frame();
    EXPECT_EQ(Info().m_nActiveJob, kMain);
    EXPECT_EQ(Calls("InitMainMenuDialog"), 1);
}

// The request for this job is held but not carried out: after three frames the main menu is still
// active and nothing more was announced. A new request simply overwrites the pending code.
TEST_F(ForegroundJobs, TextInputStaysPendingUntilAnotherJobIsRequested) {
    Go(kMain);
    Go(kIme);
    Frame();
    Frame();
    EXPECT_EQ(Info().m_nActiveJob, kMain);
    EXPECT_EQ(Info().m_nRequestedJob, kIme);
    EXPECT_EQ(RecordOf(1).jobChanges.size(), 1u);
    Go(kSetting);
    EXPECT_EQ(Info().m_nActiveJob, kSetting);
}

// Index 0 is the highest byte and 3 the lowest; -1 takes the whole code. With index 1 the byte
// 0x22 of 0x11223344 goes into 0x40010200 and gives 0x40220200. Index 4 names no byte, so both the
// code and the parameter stay as they were.
TEST_F(ForegroundJobs, ChangeJobReplacesOneByteOrTheWholeCode) {
    const struct Case {
        int byteIndex;
        uint32_t expected;
    } cases[] = {
        {-1, 0x11223344}, {0, 0x11010200}, {1, 0x40220200}, {2, 0x40013300}, {3, 0x40010244}, {4, 0x40010200},
    };
    int param = 0;
    for (const Case& c : cases) {
        // Both fields are reset for each case, and no frame runs in this test, so the process does
        // not act on these codes.
        Info().m_nRequestedJob = 0x40010200;
        Info().m_pJobParam = nullptr;
        g_obSystemFunctionApp.ChangeJob(0x11223344, c.byteIndex, &param);
        EXPECT_EQ(Info().m_nRequestedJob, c.expected) << c.byteIndex;
        EXPECT_EQ(Info().m_pJobParam, c.byteIndex <= 3 ? &param : nullptr) << c.byteIndex;
    }
    EXPECT_EQ(g_obSystemFunctionApp.GetForegroundJobInfo(), &Info());
}

// Checks the nesting of the scenes and not only that they exist, because closing the map must take
// all its panels with it.
TEST_F(ForegroundJobs, NavigationOpensTheMapWithItsPanels) {
    Go(kNavi);
    const struct Case {
        int id;
        int parent;
    } scenes[] = {{3001, 1},    {3003, 3001}, {3166, 3001}, {3005, 3166},
                  {3007, 3166}, {3009, 3166}, {3023, 3009}, {3022, 3023}};
    for (const Case& s : scenes) {
        // Find and not FindRecording, because 3166 is not among the ids SetUp registers.
        CSceneBase* scene = Find(s.id);
        ASSERT_NE(scene, nullptr) << s.id;
        EXPECT_EQ(scene->GetParent()->GetSceneID(), s.parent) << s.id;
    }
    // Of the two panels checked here, 3005 lets input pass and 3022 takes it.
    EXPECT_EQ(FindRecording(3005)->TakesInput(), 0);
    EXPECT_EQ(FindRecording(3022)->TakesInput(), 1);
    EXPECT_EQ(Calls("UpdateMapBitmaps"), 1);
    EXPECT_EQ(m_root->ClearsBack(), 0) << "the map covers the screen";
    // The configuration's layout reaches the map: road names and 3-D buildings, which it shows
    // by default, and a new fetch.
    EXPECT_EQ(g_pCoreData->m_Status.m_byRoadNameShow, 1);
    EXPECT_EQ(g_pCoreData->m_MapFetch.building3D, 1);
    // The new layout has to be fetched again to show on the map.
    EXPECT_EQ(g_pCoreData->m_MapFetch.refetchRequest, 1);

    Go(kMain);
    EXPECT_EQ(Find(3001), nullptr);
    EXPECT_EQ(Find(3005), nullptr) << "panels go with their container";
    // Without the map the root has to clear the background itself again.
    EXPECT_EQ(m_root->ClearsBack(), 1);
}

// These codes become the active job although they open nothing, so an empty screen must not be
// taken for a failed set-up and retried.
TEST_F(ForegroundJobs, NavigationLayoutsWithoutScenesStillSetUp) {
    for (uint32_t job : {0x01040000u, 0x01050000u, 0x01080000u}) {
        Go(job);
        EXPECT_EQ(Info().m_nActiveJob, job);
        // A null head means the root has no child scene left, not even one of the job before.
        EXPECT_EQ(m_root->GetChildren().GetHead(), nullptr) << std::hex << job;
    }
}

// Each setup's screen: where it opens, the values it is made with and the entry call it gets.
TEST_F(ForegroundJobs, EachSetupOpensItsScreen) {
    // Only the address matters: it marks the job parameter, so a scene made with p was given the
    // parameter unchanged.
    int param = 0;
    void* p = &param;
    // With madeWithValues false no InitParam call may have been recorded at all, which differs
    // from a call with two null values.
    const struct Case {
        uint32_t job;
        int scene;
        int parent;
        void* p1;
        void* p2;
        bool madeWithValues;
        const char* call;  // the entry call made on the scene, if any
    } cases[] = {
        {0x03000000, 3144, 1, nullptr, nullptr, false, "GoToSettingPos"},
        {0x03010000, 3145, 1, nullptr, nullptr, false, nullptr},
        {0x030A0000, 3159, 1, nullptr, nullptr, false, nullptr},
        {0x60010000, 3017, 1, nullptr, nullptr, false, nullptr},
        {0x40010000, 3169, 1, Value(256), nullptr, true, "InitKeywordScenePos"},
        {0x40010100, 3061, 1, Value(3), p, true, nullptr},
        {0x40020100, 3061, 1, Value(0), p, true, nullptr},
        {0x40020200, 3059, 1, Value(257), nullptr, true, nullptr},
        {0x40030000, 3169, 1, Value(259), nullptr, true, "InitKeywordScenePos"},
        {0x40030200, 3059, 1, Value(259), nullptr, true, nullptr},
        {0x40050000, 3068, 1, Value(0), nullptr, true, "InitEditMyPOIDetail"},
        {0x40060000, 3064, 1, Value(0), nullptr, true, nullptr},
        {0x40090000, 3070, 1, nullptr, nullptr, false, nullptr},
        {0x40200000, 3063, 1, p, nullptr, true, nullptr},
        {0x40220000, 3050, 1, p, nullptr, true, nullptr},
        {0x40240000, 3052, 1, Value(1), nullptr, true, nullptr},
        {0x50010000, 3141, 1, nullptr, nullptr, false, "InitRoutePlanerNode"},
        {0x50020000, 3140, 1, nullptr, nullptr, false, "InitRouteResultList"},
        {0x50030000, 3143, 1, nullptr, nullptr, false, nullptr},
        {0x0A000000, 3186, 1, nullptr, nullptr, false, nullptr},
        {0x0A100000, 3188, 1, p, nullptr, true, "InitTravelBookAreaFind"},
        {0x0A200000, 3189, 1, p, nullptr, true, "SetTravelBookReferencePoint"},
        {0x0A300000, 3190, 1, p, nullptr, true, "InitTravelBookKeywordFind"},
        {0x0A400000, 3187, 1, nullptr, nullptr, false, nullptr},
        {0x09010000, 3029, 3001, p, nullptr, true, nullptr},
        {0x09030000, 3031, 3001, p, nullptr, true, nullptr},
        {0x09040000, 3032, 3001, nullptr, nullptr, false, "InitBrowserMyPOI"},
        {0x090B0000, 3030, 3001, Value(1), nullptr, true, nullptr},
        {0x09090000, 3039, 1, Value(100), nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        // Passing through the main menu closes the scene of the case before, so each job starts
        // from the same state.
        Go(kMain);
        // Several cases share a scene, such as 3169 or 3059, so the record of the earlier case has
        // to go.
        RecordOf(c.scene) = app_scenes::SSceneRecord{};
        // Drops the main menu's own entry call.
        m_screens.calls.clear();
        // Every job is requested with p, so a row that expects a number or null shows that the job
        // passes its own value instead: 0x40010000 makes its scene with 256.
        Go(c.job, p);
        SCOPED_TRACE(testing::Message() << std::hex << c.job);
        CSceneBase* scene = Find(c.scene);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->GetParent()->GetSceneID(), c.parent);
        const auto& params = RecordOf(c.scene).params;
        if (c.madeWithValues) {
            ASSERT_EQ(params.size(), 1u);
            EXPECT_EQ(params[0].first, c.p1);
            EXPECT_EQ(params[0].second, c.p2);
        } else {
            EXPECT_TRUE(params.empty());
        }
        if (c.call) {
            // Counts only the named call, as a job may make others too; 0x0A200000 also makes
            // InitTravelBookDistanceFind.
            ASSERT_EQ(Calls(c.call), 1);
        }
        EXPECT_EQ(Find(3020), nullptr) << "the menu went with its job";
    }
}

TEST_F(ForegroundJobs, EntryCallsGetTheJobParameter) {
    int param = 0;
    Go(0x03000000, &param);
    ASSERT_EQ(Calls("GoToSettingPos"), 1);
    EXPECT_EQ(m_screens.calls.back().param, &param);
    Go(0x50020000);
    // This job was requested without a parameter; the 255 is the count the job itself passes.
    EXPECT_EQ(m_screens.calls.back().param, Value(255));
    // The point is set before the job opens, since the set-up reads it then. It is in millionths
    // of a degree, so x is 121.47 degrees of longitude.
    g_pCoreData->m_SystemConfig.SetGisPoint(tagPOINT{121470000, 31230000});
    Go(0x0A200000, &param);
    EXPECT_EQ(Calls("InitTravelBookDistanceFind"), 1);
    EXPECT_EQ(m_screens.point.x, 121470000);
    EXPECT_EQ(m_screens.point.y, 31230000);
}

// A browse job opens the map first and its own screens under it. Its code selects the list layout,
// 1 for 0x09030000 and 0 for 0x09010000, and with it whether points of interest are drawn.
TEST_F(ForegroundJobs, BrowseOpensTheMapAndSetsTheListLayout) {
    Go(0x09030000);
    for (int id : {3004, 3002, 3028, 3031}) {
        ASSERT_NE(Find(id), nullptr) << id;
        EXPECT_EQ(Find(id)->GetParent()->GetSceneID(), 3001);
    }
    EXPECT_EQ(m_process->GetBrowseLayout(), 1);
    EXPECT_EQ(m_root->ClearsBack(), 0);
    // A list of results over the map hides the points of interest; the plain browser shows them.
    constexpr int kShowPOI = SWendaxCfg_Option::kViewShowPOI - SWendaxCfg_Option::kViewShowRoadName;
    EXPECT_EQ(g_pCoreData->m_MapFetch.layout[kShowPOI], 0);
    EXPECT_EQ(g_pCoreData->m_Status.m_byRoadNameShow, 1);
    Go(0x09010000);
    EXPECT_EQ(m_process->GetBrowseLayout(), 0);
    EXPECT_EQ(g_pCoreData->m_MapFetch.layout[kShowPOI], 1);
    EXPECT_NE(Find(3029), nullptr);
    EXPECT_EQ(Find(3031), nullptr);

    // A null maker takes the class away, so the map cannot be made and the request for the new job
    // stays pending.
    RegisterSceneClass(3001, nullptr);
    Go(0x09020000);
    EXPECT_EQ(Info().m_nActiveJob, 0x09010000u) << "without the map the browse job waits";
    RegisterSceneClass(3001, MakeRecording);
}

// The map jobs open on their saved views: navigation on the navigation view, in the navigation
// profile, and with guidance kicked off; browsing (as after arrival) in the browse profile at
// scale index 2, on the browse centre.
TEST_F(ForegroundJobs, MapJobsOpenOnTheirSavedViews) {
    // The three profiles get different scales, so a test cannot mistake one for another: index 3
    // of profile 1 is 200 << 3 = 1600, of profile 0 it is 800.
    for (unsigned char n = 0; n < 3; ++n) {
        MM6_PROFILE_SCALEOBJECT profile{};
        // Eight layers keep the saved indices 3 and 6 used below within the profile.
        profile.ScaleLayerNum = 8;
        profile.StartScale = 5;
        for (unsigned i = 0; i < 8; ++i) {
            profile.ScaleArray[i] = (n + 1) * 100u << i;
        }
        g_pCoreData->m_MapProfile.SetProfile(n, &profile);
    }
    // The saved views are written before the first map job, which reads them as it opens the map.
    SWendaxCfg_General& general = g_pCoreData->m_SystemConfig.GetConfig().general;
    general.SetInt(SWendaxCfg_General::kNaviCentreX, 9521500);
    general.SetInt(SWendaxCfg_General::kNaviCentreY, 47139500);
    general.SetByte(SWendaxCfg_General::kNaviScale, 3);
    general.SetInt(SWendaxCfg_General::kBrowseCentreX, 9510000);
    general.SetInt(SWendaxCfg_General::kBrowseCentreY, 47166000);
    general.SetByte(SWendaxCfg_General::kBrowseScale, 6);
    CZoomCtrl& zoom = g_pCoreData->m_ZoomCtrl;
    // Reads the instruction held by process target 17, which tells whether the kick-off was asked
    // for.
    auto runsKickOff = [] {
        return g_pCoreData->GetProcessTarget(17)->GetInstruction() == APP_PROCESS_NAVI_KICK_OFF;
    };

    Go(kNavi);
    EXPECT_EQ(zoom.m_pProfile, g_pCoreData->m_MapProfile.GetProfile(1));
    EXPECT_EQ(zoom.GetScaleIndex(), 3);
    EXPECT_EQ(zoom.m_ptHeart.x, 9521500);
    EXPECT_EQ(zoom.m_ptHeart.y, 47139500);
    EXPECT_EQ(g_pCoreData->m_Status.m_byBrowseView, 0);
    EXPECT_TRUE(runsKickOff());

    // The centre comes from the saved browse view, but the scale does not: index 2 is used
    // although 6 was saved.
    Go(0x09010000);
    EXPECT_EQ(zoom.m_pProfile, g_pCoreData->m_MapProfile.GetProfile(0));
    EXPECT_EQ(zoom.GetScaleIndex(), 2) << "not the saved browse scale";
    EXPECT_EQ(zoom.m_ptHeart.x, 9510000);
    EXPECT_EQ(zoom.m_ptHeart.y, 47166000);
    EXPECT_EQ(g_pCoreData->m_Status.m_byBrowseView, 1);
}

// --- The job stack --------------------------------------------------------------------------------

TEST(ForegroundJobInfo, PushKeepsTwentyAndSkipsARepeatOfTheTop) {
    CForegroundJobInfo info;
    // The repeat is skipped because it equals the top.
    info.PushJob(7);
    info.PushJob(7);
    EXPECT_EQ(info.GetCount(), 1);
    // Pushes 8 to 27, twenty jobs on top of the 7. That is one more than the stack holds, so the 7
    // at the bottom falls out.
    for (uint32_t job = 8; job < 28; ++job) {
        info.PushJob(job);
    }
    EXPECT_EQ(info.GetCount(), 20);
    EXPECT_EQ(info.GetStackJob(0), 8u) << "the oldest was dropped";
    // Index -1 means the top; an index past the end gives 0 instead of a job.
    EXPECT_EQ(info.GetStackJob(-1), 27u);
    EXPECT_EQ(info.GetStackJob(20), 0u);
    EXPECT_EQ(info.PopJob(), 27u);
    // After 27 was popped the top is 26; five more pops remove 26 to 22 and leave 21.
    info.PopJobSize(5);
    EXPECT_EQ(info.GetStackJob(-1), 21u);
    // Asking for more than there is empties the stack, and reading or popping an empty one gives
    // 0.
    info.PopJobSize(100);
    EXPECT_EQ(info.GetCount(), 0);
    EXPECT_EQ(info.PopJob(), 0u);
    EXPECT_EQ(info.GetStackJob(-1), 0u);
}

// With 0 as second argument the whole code must match. With 1 it is enough that an entry has every
// bit of the wanted highest byte, and the lowest index wins; -1 means none.
TEST(ForegroundJobInfo, FindByJobOrByFamilyBits) {
    CForegroundJobInfo info;
    EXPECT_EQ(info.FindStackJob(kMain, 0), -1);
    for (uint32_t job : {kMain, 0x40010000u, 0x50010000u, 0x40020000u}) {
        info.PushJob(job);
    }
    EXPECT_EQ(info.FindStackJob(0x40020000, 0), 3);
    EXPECT_EQ(info.FindStackJob(0x40990000, 0), -1);
    // 0x40 is contained in the entries at 1, 2 and 3, so the answer is 1.
    EXPECT_EQ(info.FindStackJob(0x40990000, 1), 1);
    EXPECT_EQ(info.FindStackJob(0x10000000, 1), 2) << "0x50 has every bit of 0x10";
    EXPECT_EQ(info.FindStackJob(0x08000000, 1), -1);
}

}  // namespace
