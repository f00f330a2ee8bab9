// The route-planning process on its own thread, frame by frame on a fake clock: when it plans,
// how the screen settles first, the search's progress on the planning screen, the exclusive
// scheduling during the search, the prompt, the route-search node preset, the failure report
// and the retries until the route nodes are given up.
#include "app/processes/route_planning_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "app/functions/data_function_app.h"
#include "app/core/foreground_job_process.h"
#include "app/processes/gps_status_prompts.h"
#include "app/processes/route_progress_view.h"
#include "app/core/subsystem_links.h"
#include "tests/app/app_scene_session.h"
#include "tests/fixtures/fake_route_map.h"

namespace {

using fixtures::OriginAt;

// Step() adds this to m_elapsedMs for each frame, so it has to equal the time by which Frame()
// moves the fake clock. Otherwise the retry gaps would be measured on a different scale from the
// process's own.
constexpr unsigned kFrameMs = 125;
// 2000 frames of 125 ms are 250 s of fake time, far beyond the 10 s retry wait, so reaching the
// limit means the condition is not coming.
constexpr int kFrameLimit = 2000;

// The planning screen: it keeps every percentage it is handed.
class ProgressScene final : public CSceneBase, public IRoutePlanProgressView {
public:
    // The scene keeps a bare pointer to the list, so the list must live as long as the scene. The
    // tests therefore pass the fixture's m_shown and not a local vector.
    ProgressScene(CSceneBase* parent, std::vector<int>* shown)
        : CSceneBase(parent, CRoutingPathProcess::kPlanningSceneID, 1), m_shown(shown) {}
    // The list has no lock and the tests read it between frames, so this has to be reached from a
    // frame, not from the search thread.
    void SetRoutingProgress(int percent) override { m_shown->push_back(percent); }

private:
    std::vector<int>* m_shown;
};

class RecordingPrompts final : public IGPSStatusPrompts {
public:
    void StopPlay(CPlaySoundNaviBond*) override {}
    void Sound_PostionDevice(CPlaySoundNaviBond*, int prompt) override { prompts.push_back(prompt); }
    std::vector<int> prompts;
};

// A background process that counts its steps.
class CountingProcess final : public CBaseProcess {
public:
    CountingProcess() : CBaseProcess(900) {}
    int DoFunction() override {
        ++steps;
        return PROCESS_CONTINUE;
    }
    int steps = 0;
};

// Two threads meet in this fixture. The test thread drives the process through Step(), while the
// search runs on the process's own thread and calls back into m_onSearch. The usual order is to
// choose the answer and the hook, place the nodes, start the process and then step. The hook has
// to be set before a search can start, because m_onSearch itself is not guarded; only m_release is
// atomic and may change during a search.
class RoutePlanningTest : public app_scenes::AppSceneSession {
protected:
    void SetUp() override {
        AppSceneSession::SetUp();
        SYSLIB_LinkRoutePlannerData(&g_pCoreData->m_Routing);
        SetGPSStatusPrompts(&m_prompts);
        // The two roads meet at (0, 300), where node 1 lies. 501 comes from (0, 0) and 502 from
        // (200, 300), with node 2 at its far end. A start on 501 and a target on 502 are thus
        // joined through node 1.
        m_map.AddRoad(
            501, {{OriginAt(0, 0), OriginAt(0, 100), OriginAt(0, 200), OriginAt(0, 300)}, "Road", 3, 0, 0});
        m_map.AddRoad(502, {{OriginAt(200, 300), OriginAt(100, 300), OriginAt(0, 300)}, "Road", 3, 0, 0});
        m_map.AddNode(1, OriginAt(0, 300));
        m_map.AddNode(2, OriginAt(200, 300));
        // The map is given a forwarder, not m_onSearch itself, so a test can still choose its hook
        // after SetUp.
        m_map.SetSearchHook([this] { RunSearchHook(); });
        Route().SetMapEngine(&m_map);
        AnswerSearches(1);
    }
    void TearDown() override {
        // The release must come before the reset: a search still held in WaitForRelease() would
        // never return, and ending the process waits for it. Tests may therefore finish with a
        // search on hold.
        m_release.store(true);
        m_session.reset();  // ends the process, which waits for its search
        SetGPSStatusPrompts(nullptr);
        AppSceneSession::TearDown();
    }

    static CRouteCtrl& Route() { return g_pCoreData->m_RouteCtrl; }
    static SWendaxNaviState& State() { return g_pCoreData->m_NaviState; }
    static uint32_t RequestedJob() { return g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob; }

    void AnswerSearches(int code) {
        // The code is captured by value because the answer is built later, when a search runs.
        // Code 1 comes with records over roads 501 and 502; other codes leave the records empty.
        m_map.SetSearchAnswer([code] {
            fixtures::FakeRouteMap::Search search;
            search.code = code;
            if (code == 1) {
                search.records = {{0, kNoTopologyId, 0}, {1, 501, 1}, {2, 502, 1}};
            }
            return search;
        });
    }
    // The search thread runs this inside every search.
    void RunSearchHook() {
        // Tests without a hook leave the function empty, and calling an empty std::function
        // throws.
        if (m_onSearch) {
            m_onSearch();
        }
    }
    // Blocks the search until the test releases it.
    void WaitForRelease() {
        // The flag is never set back to false, so after the release later searches in the same
        // test pass straight through.
        while (!m_release.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void HoldSearches() {
        m_onSearch = [this] { WaitForRelease(); };
    }

    // The start and targets many targets, no leg planned.
    void PlaceNodes(int targets) {
        SROUTINGNODE_DATA start = fixtures::RouteNode(OriginAt(0, 50).x, OriginAt(0, 50).y, "S", 501, 0);
        Route().SetStartRouteNode(&start);
        for (int i = 0; i < targets; ++i) {
            // Each target is shifted by i, so three targets lie at x offsets 0, 1 and 2 on road
            // 502 and no two share a position.
            SROUTINGNODE_DATA target =
                fixtures::RouteNode(OriginAt(100, 300).x + i, OriginAt(100, 300).y, "T", 502, 0);
            Route().AddRouteNode(-1, &target);
        }
    }
    void StartProcess() {
        CProcessTarget* target = g_pCoreData->GetProcessTarget(TARGET_ROUTING_PATH);
        target->SetData(g_pCoreData, 0);
        m_process = dynamic_cast<CRoutingPathProcess*>(g_obProcessFunctionApp.InsertStdTargetProcess(
            target, APP_PROCESS_ROUTING_PATH, PROCESS_PRIORITY_DEFAULT));
        ASSERT_NE(m_process, nullptr);
    }

    void Step() {
        Frame();
        m_elapsedMs += kFrameMs;
    }
    // Frames until the condition holds; false when it never did.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before the first frame, so one that already holds costs no step
        // and no time.
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }
    // An idle process satisfies this at once. After placing nodes for a waiting process, take one
    // Step() first so that planning has begun; otherwise the checks that follow would run before
    // any search.
    bool StepUntilIdle() {
        return StepUntil([this] { return m_process->GetStep() == CRoutingPathProcess::STEP_IDLE; });
    }
    size_t Searches() const { return m_map.SearchCalls().size(); }

    fixtures::FakeRouteMap m_map;
    RecordingPrompts m_prompts;
    // Null until StartProcess(), which the silent-prompt test uses to start the process once for
    // both of its cases.
    CRoutingPathProcess* m_process = nullptr;
    std::function<void()> m_onSearch;
    std::atomic<bool> m_release{false};
    std::vector<int> m_shown;  // what the planning screen was handed; the screen outlives a test body
    unsigned m_elapsedMs = 0;
};

TEST_F(RoutePlanningTest, AllLegsPlannedDoesNothingAndDeletingOneLegStartsPlanning) {
    PlaceNodes(3);
    // This plans on the test thread, before the process exists, and gives the search count that
    // the later checks compare with.
    ASSERT_EQ(Route().MakeRouting(nullptr, 0, nullptr, 0), 1);
    ASSERT_EQ(Route().IsRoutePlannerInNeed(), 0);
    const size_t planned = Searches();
    StartProcess();
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    EXPECT_EQ(m_process->GetStep(), CRoutingPathProcess::STEP_IDLE);
    EXPECT_EQ(State().m_nRouteState, 0);
    EXPECT_EQ(RequestedJob(), 0u);
    EXPECT_EQ(Searches(), planned);

    Route().ClearResultPath(1);
    // The screen is asked for at once, then five frames let it settle before the search starts.
    Step();
    EXPECT_EQ(State().m_nRouteState, 1);
    EXPECT_EQ(RequestedJob(), kJobRoutePlanProgress);
    std::vector<int> settling;
    // The value is read before each step, so the loop collects 2, 3, 4 and 5, and the line after
    // it adds 6. At 6 the search count is still unchanged.
    for (int i = 0; i < 4; ++i) {
        settling.push_back(m_process->GetStep());
        Step();
    }
    settling.push_back(m_process->GetStep());
    EXPECT_EQ(settling, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Searches(), planned);

    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Searches(), planned + 1);  // only the deleted leg
    EXPECT_EQ(Route().IsRoutePlannerInNeed(), 0);
    EXPECT_EQ(State().m_nRouteState, 0);
    EXPECT_NE(RequestedJob(), kJobRoutePlanProgress);
    EXPECT_EQ(m_process->GetPriority(), PROCESS_PRIORITY_DEFAULT);
    EXPECT_FALSE(m_process->IsThreadRunning());
}

TEST_F(RoutePlanningTest, ProgressReachesThePlanningScreenInPercentAndOtherProcessesPause) {
    std::vector<int>& shown = m_shown;
    new ProgressScene(m_root, &shown);
    auto* other = fixtures::ListWithRunningSeed(new CountingProcess, PROCESS_PRIORITY_DEFAULT);
    // 250 of 1000 gives 25 percent. The hook then holds the search, so the searching step, the
    // running thread and the exclusive priority can be observed before it ends.
    m_onSearch = [this] {
        CRoutingPathProcess::RoutingProgressCallback(250, 1000);
        CRoutingPathProcess::RoutingProgressCallback(999, 0);  // no total: ignored
        WaitForRelease();
    };
    PlaceNodes(1);
    StartProcess();
    ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, std::vector<int>{25});
    EXPECT_EQ(m_process->GetStep(), CRoutingPathProcess::STEP_SEARCHING);
    EXPECT_TRUE(m_process->IsThreadRunning());
    EXPECT_EQ(m_process->GetPriority(), PROCESS_PRIORITY_EXCLUSIVE);
    const int stepsBefore = other->steps;
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(other->steps, stepsBefore);
    EXPECT_EQ(shown, std::vector<int>{25});  // nothing new was reported

    m_release.store(true);
    ASSERT_TRUE(StepUntilIdle());
    // The map's search reports its end (1 of 1) before it answers.
    EXPECT_EQ(shown.back(), 100);
    EXPECT_EQ(m_process->GetPriority(), PROCESS_PRIORITY_DEFAULT);
    // The counting process gets one more frame after the priority is back to default, since the
    // frame that ended the planning need not have run it.
    Step();
    EXPECT_GT(other->steps, stepsBefore);
}

TEST_F(RoutePlanningTest, PercentOfLargeCountsDoesNotOverflow) {
    std::vector<int>& shown = m_shown;
    new ProgressScene(m_root, &shown);
    // 4e9 x 100 does not fit 32 bits; the percentage is 4e9 / 4.2e9 = 95.2 %.
    m_onSearch = [this] {
        CRoutingPathProcess::RoutingProgressCallback(4000000000u, 4200000000u);
        WaitForRelease();
    };
    PlaceNodes(1);
    StartProcess();
    ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown.front(), 95);
}

TEST_F(RoutePlanningTest, FoundRoutePromptsUnlessSilentAndClearsTheSilentByte) {
    struct Case {
        uint8_t silent;
        std::vector<int> prompts;
    };
    for (const Case& c : {Case{0, {3}}, Case{1, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.silent));
        m_prompts.prompts.clear();
        Route().ClearAllNodes();
        PlaceNodes(1);
        State().m_bySilent = c.silent;
        if (!m_process) {
            StartProcess();
        }
        // Leaves the idle step, which StepUntilIdle() would otherwise accept immediately.
        Step();
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(m_prompts.prompts, c.prompts);
        EXPECT_EQ(State().m_bySilent, 0);
        EXPECT_EQ(m_process->GetFailureCount(), 0);
        EXPECT_FALSE(m_process->IsRetryPending());
    }
}

TEST_F(RoutePlanningTest, SearchStartsFromTheNodeAheadOfTheMatchedRoad) {
    struct Case {
        int32_t matchedLine;
        int32_t aheadNode;
        uint32_t expected;
    };
    // The node ahead counts only together with a matched road: 501 with node 1 passes node 1 to
    // the search, while -1 in either field passes kNoHeadingNode.
    const Case cases[] = {
        {501, 1, 1u}, {-1, 1, SRtParamIn::kNoHeadingNode}, {501, -1, SRtParamIn::kNoHeadingNode}};
    StartProcess();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchedLine);
        Route().ClearAllNodes();
        PlaceNodes(1);
        State().m_nMatchedLineId = c.matchedLine;
        State().m_nAheadNodeId = c.aheadNode;
        Step();
        ASSERT_TRUE(StepUntilIdle());
        ASSERT_FALSE(m_map.SearchCalls().empty());
        EXPECT_EQ(m_map.SearchCalls().back().options.headingNode, c.expected);
    }
}

TEST_F(RoutePlanningTest, FailureReportOpensTheDialogOnTheFrameThreadAfterTheSearch) {
    Register({3170});
    AnswerSearches(-1);
    HoldSearches();
    PlaceNodes(1);
    Route().SetStatusCallback(&RecordRouteResult, 1);
    StartProcess();
    // The call is recorded before the hook blocks, so a count of 1 means the search has begun and
    // is being held.
    ASSERT_TRUE(StepUntil([this] { return Searches() == 1; }));
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(Find(3170), nullptr);  // nothing before the search has ended
    m_release.store(true);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_NE(Find(3170), nullptr);
    EXPECT_EQ(Route().GetTargetCount(), 0);  // the failure handler cleared the route
}

TEST_F(RoutePlanningTest, FifthFailureIsFollowedByAFinalAttemptTenSecondsLaterThenTheTargetsGo) {
    AnswerSearches(-1);
    PlaceNodes(1);
    StartProcess();
    const auto searchStarted = [this] {
        const int step = m_process->GetStep();
        // The search is not held here and may finish between two frames, so the ended step also
        // counts as started.
        return step == CRoutingPathProcess::STEP_SEARCHING || step == CRoutingPathProcess::STEP_SEARCH_ENDED;
    };
    unsigned failedAt = 0;
    for (size_t attempt = 1; attempt <= 6; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(StepUntil(searchStarted));
        if (attempt > 1) {
            // The retry waits 10 s from the failure, then the screen settles for five frames.
            const unsigned gap = m_elapsedMs - failedAt;
            EXPECT_GE(gap, 10000u);
            // The upper bound is 10000 + 6 x 125 = 10750 ms: the five settling frames and one
            // frame of slack.
            EXPECT_LE(gap, 10000u + 6 * kFrameMs);
        }
        ASSERT_TRUE(StepUntilIdle());
        failedAt = m_elapsedMs;
        EXPECT_EQ(Searches(), attempt);
        // After failures 1 to 5 the count equals the attempt and the target stays. The sixth drops
        // the target and resets the count, so these checks do not apply to it.
        if (attempt < 6) {
            EXPECT_EQ(m_process->GetFailureCount(), static_cast<int>(attempt));
            EXPECT_TRUE(m_process->IsRetryPending());
            EXPECT_EQ(Route().GetTargetCount(), 1);
        }
    }
    EXPECT_EQ(Route().GetTargetCount(), 0);
    EXPECT_EQ(m_process->GetFailureCount(), 0);
    // 240 frames cover 30 s, three times the retry wait, so a retry still pending would show up as
    // a seventh search.
    for (int i = 0; i < 30000 / static_cast<int>(kFrameMs); ++i) {
        Step();
    }
    EXPECT_EQ(Searches(), 6u);
    EXPECT_EQ(State().m_nRouteState, 0);
    EXPECT_EQ(m_process->GetStep(), CRoutingPathProcess::STEP_IDLE);
}

}  // namespace
