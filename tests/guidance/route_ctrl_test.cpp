#include "guidance/route_ctrl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "foundation/tick_clock.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/file_faults.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::FakeRouteMap;
using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::RouteNode;

// Records of a search result: nodes first.. with the road of each step first + 500 + k.
FakeRouteMap::Search Steps(uint32_t first, int n) {
    FakeRouteMap::Search search;
    for (int k = 0; k < n; ++k) {
        search.records.push_back({first + k, k == 0 ? kNoTopologyId : first + 500 + k, 100});
    }
    return search;
}

FakeRouteMap::Search Fails(int code) {
    FakeRouteMap::Search search;
    search.code = code;
    return search;
}

void AddTarget(CRouteCtrl& ctrl, int idx, SROUTINGNODE_DATA node) {
    ctrl.AddRouteNode(idx, &node);
}

void SetStart(CRouteCtrl& ctrl, SROUTINGNODE_DATA node) {
    ctrl.SetStartRouteNode(&node);
}

std::string Name(const SROUTINGNODE_DATA* node) {
    return fixtures::Narrow(node->name);
}

class RouteCtrlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    RouteCtrlTest() : m_path(m_dir.File("RouteTmp17.dat").c_str()) {
        m_ctrl.SetMapEngine(&m_map);
        m_ctrl.SetFileName(m_path);
    }

    void AddTargets(int n) {
        for (int i = 0; i < n; ++i) {
            AddTarget(m_ctrl, -1,
                      RouteNode(kOriginX, kOriginY + 10000 * (i + 1), "T" + std::to_string(i + 1)));
        }
    }
    // A plan of n targets whose legs hold results; leg i's first node is 10 * (i + 1).
    void PlanTargets(int n) {
        SetStart(m_ctrl, RouteNode(kOriginX, kOriginY, "Start"));
        AddTargets(n);
        for (int i = 0; i < n; ++i) {
            m_map.QueueSearch(Steps(10 * (i + 1), 3));
        }
        ASSERT_EQ(1, m_ctrl.MakeRouting(nullptr, 0, nullptr, 0));
    }
    // What a restart would read back.
    std::unique_ptr<CRouteCtrl> Reloaded() {
        auto reloaded = std::make_unique<CRouteCtrl>(1);
        reloaded->LoadFromFile(m_path);
        return reloaded;
    }

    fixtures::ScratchDir m_dir;
    fixtures::WideText m_path;
    FakeRouteMap m_map;
    CRouteCtrl m_ctrl{1};
};

TEST_F(RouteCtrlTest, TenthTargetDropsTheNinth) {
    struct Case {
        int idx;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{-1, "T1", "T10"}, Case{0, "T10", "T8"}}) {
        SCOPED_TRACE(c.idx);
        m_ctrl.ClearAll();
        AddTargets(9);
        const SROUTINGNODE_DATA tenth = RouteNode(kOriginX, kOriginY, "T10");
        EXPECT_EQ(0, m_ctrl.AddRouteNode(c.idx, &tenth));
        ASSERT_EQ(9, m_ctrl.GetTargetCount());
        EXPECT_EQ(c.first, Name(m_ctrl.GetTargetNode(0)));
        EXPECT_EQ(c.last, Name(m_ctrl.GetTargetNode(8)));
        for (int i = 0; i < 9; ++i) {
            EXPECT_NE("T9", Name(m_ctrl.GetTargetNode(i)));
        }
    }
}

TEST_F(RouteCtrlTest, ANodeThatCannotBeSavedOnAFullDiskIsReportedAndKeptInMemoryOnly) {
    AddTargets(1);
    const SROUTINGNODE_DATA start = RouteNode(kOriginX, kOriginY, "Start");
    const SROUTINGNODE_DATA second = RouteNode(kOriginX, kOriginY + 20000, "T2");
    {
        fixtures::DiskFullAfter full(100);
        EXPECT_EQ(-1, m_ctrl.AddRouteNode(-1, &second));
        EXPECT_EQ(0, m_ctrl.SetStartRouteNode(&start));
    }
    EXPECT_EQ(2, m_ctrl.GetTargetCount());
    EXPECT_EQ(1, Reloaded()->GetTargetCount());  // the file keeps the plan before them
    EXPECT_FALSE(std::filesystem::exists(fixtures::Narrow(m_path) + "~"));
    const SROUTINGNODE_DATA third = RouteNode(kOriginX, kOriginY + 30000, "T3");
    EXPECT_EQ(0, m_ctrl.AddRouteNode(-1, &third));  // room again: the whole plan is saved
    EXPECT_EQ(3, Reloaded()->GetTargetCount());
    EXPECT_EQ("Start", Name(Reloaded()->GetStartNode()));
}

TEST_F(RouteCtrlTest, DeletingTargetZeroOfThreeMovesTheLaterLegs) {
    PlanTargets(3);
    m_ctrl.DeleteRouteNode(1, 0);
    ASSERT_EQ(2, m_ctrl.GetTargetCount());
    EXPECT_EQ("T2", Name(m_ctrl.GetTargetNode(0)));
    EXPECT_EQ("T3", Name(m_ctrl.GetTargetNode(1)));
    EXPECT_EQ(nullptr, m_ctrl.GetNavigatorResult(0));
    ASSERT_NE(nullptr, m_ctrl.GetNavigatorResult(1));
    EXPECT_EQ(30u, m_ctrl.GetNavigatorResult(1)->records[0].node);  // leg 2's result
    EXPECT_EQ(nullptr, m_ctrl.GetNavigatorResult(2));
    EXPECT_EQ(1, m_ctrl.IsRoutePlannerInNeed());
}

TEST_F(RouteCtrlTest, NavigatorResultOnlyForHeldLegs) {
    PlanTargets(1);
    EXPECT_NE(nullptr, m_ctrl.GetNavigatorResult(0));
    for (int idx : {1, 8, 9, -1, -100}) {
        EXPECT_EQ(nullptr, m_ctrl.GetNavigatorResult(idx)) << idx;
    }
}

TEST_F(RouteCtrlTest, AvoidListHolds255Roads) {
    EXPECT_FALSE(m_ctrl.AddToAvoidList(kNoTopologyId));
    for (uint32_t road = 1; road <= 255; ++road) {
        ASSERT_TRUE(m_ctrl.AddToAvoidList(road));
    }
    EXPECT_FALSE(m_ctrl.AddToAvoidList(256));
    EXPECT_EQ(255u, m_ctrl.GetAvoidList().Count());
}

TEST_F(RouteCtrlTest, EveryChangeIsSavedAtOnce) {
    struct Case {
        const char* what;
        std::function<void(CRouteCtrl&)> edit;
        std::function<void(CRouteCtrl&)> check;
    };
    const Case cases[] = {
        {"start", [](CRouteCtrl& c) { SetStart(c, RouteNode(kOriginX, kOriginY, "Home")); },
         [](CRouteCtrl& c) {
             EXPECT_EQ(1, c.GetStartFlag());
             EXPECT_EQ("Home", Name(c.GetStartNode()));
         }},
        {"add", [](CRouteCtrl& c) { AddTarget(c, -1, RouteNode(kOriginX, kOriginY + 5, "Shop")); },
         [](CRouteCtrl& c) { EXPECT_EQ("Shop", Name(c.GetTargetNode(c.GetTargetCount() - 1))); }},
        {"delete", [](CRouteCtrl& c) { c.DeleteRouteNode(1, 0); },
         [](CRouteCtrl& c) { EXPECT_EQ(1, c.GetTargetCount()); }},
        {"swap",
         [](CRouteCtrl& c) {
             AddTarget(c, -1, RouteNode(kOriginX, kOriginY + 9, "Last"));
             c.SwapPoint(0, 1);
         },
         [](CRouteCtrl& c) { EXPECT_EQ("Last", Name(c.GetTargetNode(0))); }},
        {"planning", [](CRouteCtrl& c) { c.MakeRouting(nullptr, 0, nullptr, 0); },
         [](CRouteCtrl& c) {
             ASSERT_NE(nullptr, c.GetNavigatorResult(0));
             EXPECT_EQ(3, c.GetNavigatorResult(0)->Count());
         }},
    };
    AddTarget(m_ctrl, -1, RouteNode(kOriginX, kOriginY + 1, "First"));
    m_map.SetSearchAnswer([] { return Steps(10, 3); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit(m_ctrl);
        c.check(*Reloaded());
    }
}

TEST_F(RouteCtrlTest, ForeignOrMissingNodeFileGivesAnEmptyPlan) {
    PlanTargets(2);
    m_dir.Write("foreign.dat", std::string(2000, 'x'));
    EXPECT_EQ(1, m_ctrl.LoadFromFile(fixtures::WideText(m_dir.File("foreign.dat").c_str())));
    EXPECT_EQ(0, m_ctrl.GetTargetCount());
    EXPECT_EQ(0, m_ctrl.IsAnyRoutedPath());

    PlanTargets(2);
    EXPECT_EQ(0, m_ctrl.LoadFromFile(fixtures::WideText(m_dir.File("none.dat").c_str())));
    EXPECT_EQ(0, m_ctrl.GetTargetCount());
}

// --- Planning ------------------------------------------------------------------------------------

struct StatusSpy {
    static void Record(int status, uint32_t context) {
        last = status;
        lastContext = context;
        ++calls;
    }
    static int last;
    static uint32_t lastContext;
    static int calls;
};
int StatusSpy::last = 0;
uint32_t StatusSpy::lastContext = 0;
int StatusSpy::calls = 0;

TEST_F(RouteCtrlTest, MakeRoutingReportsItsStatus) {
    struct Case {
        const char* what;
        bool withMap;
        int targets;
        bool explicitStart;  // else planned from the car, whose position cannot be snapped
        int searchCode;
        int deleteFailedTarget;
        int status;       // handed to the callback
        int plainResult;  // returned without a callback
        int targetsAfter;
    };
    const Case cases[] = {
        {"no map", false, 1, true, 1, 0, -1, -1, 1},
        {"no targets", true, 0, true, 1, 0, -1, -1, 0},
        {"start not on a road", true, 1, false, 1, 0, -3, -1, 1},
        {"search fails", true, 2, true, -5, 0, -5, -5, 2},
        {"search fails, target dropped", true, 2, true, -5, 1, -5, -5, 1},
        {"planned", true, 2, true, 1, 0, 1, 1, 2},
    };
    for (const Case& c : cases) {
        for (bool withCallback : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withCallback ? " with callback" : " plain"));
            FakeRouteMap map;
            CRouteCtrl ctrl(1);
            if (c.withMap) {
                ctrl.SetMapEngine(&map);
            }
            if (c.explicitStart) {
                SetStart(ctrl, RouteNode(kOriginX, kOriginY, "Start"));
            }
            for (int i = 0; i < c.targets; ++i) {
                AddTarget(ctrl, -1, RouteNode(kOriginX, kOriginY + 1000 * (i + 1), "T"));
            }
            ctrl.SetRouteParam_ReRouting(1);
            map.SetSearchAnswer([&c] { return c.searchCode == 1 ? Steps(10, 3) : Fails(c.searchCode); });
            StatusSpy::calls = 0;
            if (withCallback) {
                ctrl.SetStatusCallback(StatusSpy::Record, 42);
            }
            const int result = ctrl.MakeRouting(nullptr, 0, nullptr, c.deleteFailedTarget);
            if (withCallback) {
                EXPECT_EQ(1, result);
                EXPECT_EQ(1, StatusSpy::calls);
                EXPECT_EQ(c.status, StatusSpy::last);
                EXPECT_EQ(42u, StatusSpy::lastContext);
            } else {
                EXPECT_EQ(c.plainResult, result);
                EXPECT_EQ(0, StatusSpy::calls);
            }
            EXPECT_EQ(c.targetsAfter, ctrl.GetTargetCount());
            // The start that cannot be snapped changes nothing, not even the reroute mode.
            EXPECT_EQ(c.status == -3 ? 1u : c.withMap && c.targets ? 0u : 1u, ctrl.GetRerouteMode());
        }
    }
}

TEST_F(RouteCtrlTest, StatusCallbackIsOneShot) {
    m_ctrl.SetStatusCallback(StatusSpy::Record, 7);
    StatusSpy::calls = 0;
    EXPECT_EQ(1, m_ctrl.MakeRouting(nullptr, 0, nullptr, 0));  // no targets
    EXPECT_EQ(-1, m_ctrl.MakeRouting(nullptr, 0, nullptr, 0));
    EXPECT_EQ(1, StatusSpy::calls);
}

TEST_F(RouteCtrlTest, PlanningFromTheCarSnapsItsPosition) {
    AddTargets(1);
    SRoutingPoint snapped = RouteNode(kOriginX + 3, kOriginY + 4, "", 501, 1).point;
    m_map.SetSnap(snapped);
    m_map.QueueSearch(Steps(10, 3));
    m_ctrl.SetGpsPosition({kOriginX + 50, kOriginY + 50});
    m_ctrl.SetCarPosition({kOriginX + 10, kOriginY + 10});
    ASSERT_EQ(1, m_ctrl.MakeRouting(nullptr, 0, nullptr, 0));
    const auto calls = m_map.SearchCalls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(kOriginX + 10, calls[0].from.given.x);  // the car, not the GPS fix
    EXPECT_EQ(kOriginX + 3, calls[0].from.snapped.x);
    EXPECT_EQ(0, m_ctrl.GetStartFlag());
    EXPECT_EQ(kOriginX + 3, m_ctrl.GetStartNode()->point.snapped.x);
}

// Roads north along x = kOriginX: 501 from node 1 to node 2, 502 from 2 to 3, 503 from 3 to 4.
class LegValuesTest : public RouteCtrlTest {
protected:
    LegValuesTest() {
        for (uint32_t n = 1; n <= 4; ++n) {
            m_map.AddNode(n, Node(n));
        }
        for (uint32_t r = 501; r <= 503; ++r) {
            m_map.AddRoad(r, {{Node(r - 500), Node(r - 499)}, "Road", 3, 0, 0});
        }
    }
    static tagPOINT Node(uint32_t n) { return {kOriginX, kOriginY + 10000 * static_cast<int32_t>(n - 1)}; }
    static uint32_t Metres(const tagPOINT& a, const tagPOINT& b) {
        return static_cast<uint32_t>(DistLoLa_WGS84_Haversine(a, b));
    }
    const SRoutingPath& Plan(const tagPOINT& start, uint32_t startRoad, const tagPOINT& end, uint32_t endRoad,
                             std::vector<SRoutingResultRec> records) {
        SetStart(m_ctrl, RouteNode(start.x, start.y, "S", startRoad, 2));
        AddTarget(m_ctrl, -1, RouteNode(end.x, end.y, "E", endRoad, 4));
        FakeRouteMap::Search search;
        search.records = std::move(records);
        m_map.QueueSearch(search);
        EXPECT_EQ(1, m_ctrl.MakeRouting(nullptr, 0, nullptr, 0));
        return *m_ctrl.GetNavigatorResult(0);
    }
};

TEST_F(LegValuesTest, FirstAndLastRecordsMeasureFromTheEndPoints) {
    const tagPOINT start{kOriginX, kOriginY + 4000};
    const tagPOINT end{kOriginX, kOriginY + 25000};
    const SRoutingPath& leg =
        Plan(start, 501, end, 503, {{1, kNoTopologyId, 7}, {2, 501, 1111}, {3, 502, 1112}, {4, 503, 1113}});
    ASSERT_EQ(4, leg.Count());
    EXPECT_EQ(0u, leg.records[0].length);
    EXPECT_EQ(Metres(start, Node(2)), leg.records[1].length);
    EXPECT_EQ(1112u, leg.records[2].length);
    EXPECT_EQ(Metres(Node(3), end), leg.records[3].length);
    EXPECT_EQ(leg.records[1].length + 1112u + leg.records[3].length, leg.totalLength);
}

TEST_F(LegValuesTest, TwoRecordLegMeasuresAlongTheSharedRoad) {
    const tagPOINT start{kOriginX, kOriginY + 2000};
    const tagPOINT end{kOriginX, kOriginY + 6000};
    const SRoutingPath& leg = Plan(start, 501, end, 501, {{1, kNoTopologyId, 5}, {2, 501, 1111}});
    ASSERT_EQ(2, leg.Count());
    EXPECT_EQ(0u, leg.records[0].length);
    EXPECT_EQ(Metres(start, end), leg.records[1].length);
}

TEST_F(LegValuesTest, OneRecordLegHoldsItsRecord) {
    const SRoutingPath& leg =
        Plan({kOriginX, kOriginY + 2000}, 501, {kOriginX, kOriginY + 2000}, 501, {{1, kNoTopologyId, 9}});
    ASSERT_EQ(1, leg.Count());
    EXPECT_EQ(0u, leg.records[0].length);
    EXPECT_EQ(1u, leg.navInfo.size());
}

unsigned int g_now = 0;
unsigned int FakeNow() {
    return g_now;
}

TEST_F(RouteCtrlTest, LongReroutesWithinTenMinutesRunLimitedTwice) {
    MSetTickSource(FakeNow);
    AddTarget(m_ctrl, -1, RouteNode(kOriginX, kOriginY + 100000, "Far"));  // about 11 km
    m_map.SetSnap(RouteNode(kOriginX, kOriginY, "", 501, 1).point);
    m_map.SetSearchAnswer([] { return Steps(10, 3); });
    m_ctrl.SetCarPosition({kOriginX, kOriginY});
    struct Step {
        unsigned int now;
        uint32_t rerouteMode;
        uint32_t limited;
    };
    const Step steps[] = {
        {1000, 1, 1},             // first reroute: limited, time noted
        {61000, 1, 1},            // second within ten minutes: limited
        {121000, 1, 0},           // third: unlimited, the count starts again
        {200000, 1, 1},           // a new first
        {200000 + 600000, 1, 0},  // more than ten minutes later: unlimited
        {900000, 0, 0},           // not a reroute
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        g_now = s.now;
        m_ctrl.ClearResultPath(0);
        m_ctrl.SetRouteParam_ReRouting(s.rerouteMode);
        ASSERT_EQ(1, m_ctrl.MakeRouting(nullptr, 0, nullptr, 0));
        const SRtParamIn options = m_map.SearchCalls().back().options;
        EXPECT_EQ(s.limited, options.join);
        EXPECT_EQ(s.limited ? 500 : 0, options.joinCostLimit);
        EXPECT_EQ(0u, m_ctrl.GetRerouteMode());
    }
    MSetTickSource(nullptr);
}

TEST_F(RouteCtrlTest, ShortRerouteIsNeverLimited) {
    AddTarget(m_ctrl, -1, RouteNode(kOriginX, kOriginY + 1000, "Near"));
    m_map.SetSnap(RouteNode(kOriginX, kOriginY, "", 501, 1).point);
    m_ctrl.SetCarPosition({kOriginX, kOriginY});
    for (int i = 0; i < 2; ++i) {
        m_ctrl.ClearResultPath(0);
        m_ctrl.SetRouteParam_ReRouting(1);
        m_ctrl.MakeRouting(nullptr, 0, nullptr, 0);
        EXPECT_EQ(0u, m_map.SearchCalls().back().options.join);
    }
}

TEST_F(RouteCtrlTest, RouteFunctionServesLongLegsOnly) {
    static int routeCalls;
    routeCalls = 0;
    auto route = [](SRoutingPoint*, SRoutingPoint*, SRtParamIn*, long context) {
        routeCalls += static_cast<int>(context);
        return -4;
    };
    SetStart(m_ctrl, RouteNode(kOriginX, kOriginY, "S"));
    AddTarget(m_ctrl, -1, RouteNode(kOriginX, kOriginY + 1000, "Near"));
    AddTarget(m_ctrl, -1, RouteNode(kOriginX, kOriginY + 100000, "Far"));
    m_map.SetSearchAnswer([] { return Steps(10, 3); });
    EXPECT_EQ(-4, m_ctrl.MakeRouting(route, 1, nullptr, 0));
    EXPECT_EQ(1, routeCalls);
    EXPECT_EQ(1u, m_map.SearchCalls().size());  // only the near leg went to the map's search
    EXPECT_NE(nullptr, m_ctrl.GetNavigatorResult(0));
}

TEST_F(RouteCtrlTest, AvoidedRoadsGoToTheSearch) {
    AddTargets(1);
    SetStart(m_ctrl, RouteNode(kOriginX, kOriginY, "S"));
    m_ctrl.AddToAvoidList(77);
    m_ctrl.AddToTMCAvoidList(88);
    m_map.SetSearchAnswer([] { return Steps(10, 3); });
    m_ctrl.MakeRouting(nullptr, 0, nullptr, 0);
    EXPECT_EQ(std::vector<uint32_t>{77}, m_map.SearchCalls().back().avoid);
    m_ctrl.SetTMCFlag(1);
    m_ctrl.ClearResultPath(0);
    m_ctrl.MakeRouting(nullptr, 0, nullptr, 0);
    EXPECT_EQ((std::vector<uint32_t>{77, 88}), m_map.SearchCalls().back().avoid);
}

TEST_F(RouteCtrlTest, WeightsComeFromThePresetAndTheAvoidGroups) {
    m_ctrl.Preset(2).weights[5] = 2.5f;
    SSpecialLayerGroup& group = m_ctrl.SpecialLayerGroup(1);
    group.layers[0] = 3;
    group.layers[1] = 40;  // beyond the 32 weights: no effect
    group.weight = 7.0f;
    SRoutingParam param{};
    param.presetIndex = 2;
    param.avoid[1] = 1;
    m_ctrl.SetRoutingWeight(&param);
    const std::vector<float>& factors = m_map.LastFactors();
    ASSERT_EQ(32u, factors.size());
    EXPECT_EQ(2.5f, factors[5]);
    EXPECT_EQ(7.0f, factors[3]);
    EXPECT_EQ(999.0f, factors[0]);
}

// The routing option set on its own drives the planning weights, and alternatives leave it out.
TEST_F(RouteCtrlTest, TheRoutingOptionIsThePresetThatPlanningUses) {
    m_ctrl.Preset(2).weights[5] = 2.5f;
    m_ctrl.SetRouteParam_Preset(2);
    PlanTargets(1);
    ASSERT_EQ(32u, m_map.LastFactors().size());
    EXPECT_EQ(2.5f, m_map.LastFactors()[5]);
    const uint8_t modes[] = {0, 1, 2, 3};
    m_ctrl.SupersedeRouting(modes, 4);
    EXPECT_EQ(0, m_ctrl.GetSupersedeMode(0));
    EXPECT_EQ(1, m_ctrl.GetSupersedeMode(1));
    EXPECT_EQ(3, m_ctrl.GetSupersedeMode(2));
}

// --- Alternatives --------------------------------------------------------------------------------

TEST_F(RouteCtrlTest, AlternativesUseTheOtherModesAndOneCanBeAdopted) {
    PlanTargets(1);
    m_map.QueueSearch(Steps(100, 4));
    m_map.QueueSearch(Steps(200, 5));
    m_map.QueueSearch(Fails(-5));
    const uint8_t modes[] = {0, 1, 2, 3};
    EXPECT_EQ(-5, m_ctrl.SupersedeRouting(modes, 4));
    EXPECT_EQ(1, m_ctrl.GetSupersedeMode(0));  // preset 0 is the current one
    EXPECT_EQ(2, m_ctrl.GetSupersedeMode(1));
    EXPECT_EQ(3, m_ctrl.GetSupersedeMode(2));
    EXPECT_EQ(4, m_ctrl.GetSupersedePath(0)->Count());
    EXPECT_TRUE(m_ctrl.GetSupersedePath(1)->HoldsResult());
    EXPECT_EQ(0, m_ctrl.GetSupersedePath(2)->Count());
    for (const auto& call : m_map.SearchCalls()) {
        EXPECT_EQ(0u, call.options.join);
    }

    EXPECT_EQ(0, m_ctrl.PickupSepersedePath(2));  // no records
    EXPECT_EQ(0, m_ctrl.PickupSepersedePath(3));
    EXPECT_EQ(1, m_ctrl.PickupSepersedePath(1));
    const auto reloaded = Reloaded();
    EXPECT_EQ(2, reloaded->GetRoutingParam().presetIndex);
    ASSERT_NE(nullptr, reloaded->GetNavigatorResult(0));
    EXPECT_EQ(200u, reloaded->GetNavigatorResult(0)->records[0].node);
}

TEST_F(RouteCtrlTest, NoAlternativesWithoutALegZero) {
    const uint8_t modes[] = {1};
    EXPECT_EQ(-1, m_ctrl.SupersedeRouting(modes, 1));
    EXPECT_TRUE(m_map.SearchCalls().empty());
}

// --- The route ahead -----------------------------------------------------------------------------

TEST_F(RouteCtrlTest, RoadsOfTheRouteAhead) {
    PlanTargets(2);  // leg 0: roads 511, 512; leg 1: roads 521, 522
    EXPECT_EQ(1, m_ctrl.IsPathIDInArray(512, 1, nullptr));
    EXPECT_EQ(1, m_ctrl.IsPathIDInArray(521, 0, nullptr));
    EXPECT_EQ(0, m_ctrl.IsPathIDInArray(600, 0, nullptr));
    EXPECT_EQ(0, m_ctrl.IsPathIDInArray(kNoTopologyId, 0, nullptr));
    const uint32_t from = 512;
    EXPECT_EQ(0, m_ctrl.IsPathIDInArray(511, 1, &from));  // behind the car
    EXPECT_EQ(0, m_ctrl.IsPathIDInArray(512, 0, &from));
    EXPECT_EQ(1, m_ctrl.IsPathIDInArray(522, 0, &from));
}

TEST_F(RouteCtrlTest, NodeIndexByDistance) {
    PlanTargets(3);  // targets 10, 20 and 30 thousand micro-degrees north of the start
    EXPECT_EQ(0, m_ctrl.GetRouteNodeIndexByDist(0, {kOriginX, kOriginY + 100}, 50));
    EXPECT_EQ(-1, m_ctrl.GetRouteNodeIndexByDist(0, {kOriginX, kOriginY + 1000}, 50));
    EXPECT_EQ(1, m_ctrl.GetRouteNodeIndexByDist(1, {kOriginX, kOriginY + 20100}, 50));
    EXPECT_EQ(-1, m_ctrl.GetRouteNodeIndexByDist(1, {kOriginX, kOriginY + 25000}, 50));
}

TEST_F(LegValuesTest, ForwardAngleFollowsTheDirectionOfTravel) {
    m_map.AddRoad(600, {{Node(3), Node(2)}, "Back", 3, 0, 0});  // drawn southward
    struct Case {
        SRoutingResultRec reached;  // the path's record of the road
        uint32_t road;
        int vertex;
        int heading;
    };
    const Case cases[] = {
        {{2, 501, 10}, 501, 0, 0},    // road 501 ends at node 2: travel north
        {{2, 600, 10}, 600, 0, 180},  // road 600 ends at node 2: travel south
        {{3, 600, 10}, 600, 0, 0},    // road 600 reached at its first point: travel north
        {{4, 501, 10}, 501, 0, 77},   // node 4 lies at neither end of road 501
        {{2, 501, 10}, 501, 5, 77},   // no such vertex
        {{2, 501, 10}, 502, 0, 77},   // road not in the path
    };
    for (const Case& c : cases) {
        SRoutingPath path;
        path.records = {{1, kNoTopologyId, 0}, c.reached};
        path.navInfo.resize(2);
        EXPECT_EQ(c.heading, m_ctrl.GetPerfectForwardAngle(&path, c.road, c.vertex, 77))
            << c.reached.node << " " << c.reached.road << " " << c.road;
    }
}

// --- Planning on the routing thread --------------------------------------------------------------

// Planning runs on a thread of its own while the frame thread reads route control: a reader never
// sees a leg half rewritten.
TEST_F(RouteCtrlTest, FrameThreadNeverSeesALegHalfWritten) {
    SetStart(m_ctrl, RouteNode(kOriginX, kOriginY, "S"));
    AddTargets(3);
    constexpr uint32_t kRecords = 400;  // long enough for a reader to be inside a leg when it changes
    std::atomic<uint32_t> generation{1};
    m_map.SetSearchAnswer([&generation] {
        const uint32_t g = generation++;
        FakeRouteMap::Search search;
        for (uint32_t k = 0; k < kRecords + g % 7; ++k) {
            search.records.push_back({g, k == 0 ? kNoTopologyId : g, 10});
        }
        return search;
    });
    std::atomic<bool> done{false};
    std::thread planner([this, &done] {
        for (int run = 0; run < 40; ++run) {
            m_ctrl.ClearResultPath(run % 3);  // one leg is planned again, the others stay readable
            m_ctrl.MakeRouting(nullptr, 0, nullptr, 0);
        }
        done = true;
    });
    int legsSeen = 0;
    while (!done) {
        std::this_thread::yield();  // frames come one after another, not back to back
        auto lock = m_ctrl.LockPlan();
        for (int i = 0; i < kMaxRouteTargets; ++i) {
            const SRoutingPath* leg = m_ctrl.GetNavigatorResult(i);
            if (!leg) {
                continue;
            }
            ++legsSeen;
            const uint32_t g = leg->records[0].node;
            ASSERT_EQ(static_cast<int32_t>(kRecords + g % 7), leg->Count());
            ASSERT_EQ(leg->records.size(), leg->navInfo.size());
            ASSERT_EQ(0u, leg->records[0].length);
            uint32_t sum = 0;
            for (const SRoutingResultRec& rec : leg->records) {
                ASSERT_EQ(g, rec.node);
                sum += rec.length;
            }
            ASSERT_EQ(sum, leg->totalLength);  // the guidance pass has run over the whole leg
        }
    }
    planner.join();
    EXPECT_GT(legsSeen, 0);
}

// An edit the frame thread makes while a search runs wins over the plan being made.
TEST_F(RouteCtrlTest, EditDuringPlanningWins) {
    SetStart(m_ctrl, RouteNode(kOriginX, kOriginY, "S"));
    AddTargets(2);
    std::mutex lock;
    std::condition_variable changed;
    bool searching = false;
    bool edited = false;
    m_map.SetSearchAnswer([] { return Steps(10, 3); });
    m_map.SetSearchHook([&] {
        std::unique_lock<std::mutex> hold(lock);
        searching = true;
        changed.notify_all();
        changed.wait(hold, [&] { return edited; });
    });
    std::thread planner([this] { m_ctrl.MakeRouting(nullptr, 0, nullptr, 0); });
    {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [&] { return searching; });
    }
    m_ctrl.DeleteRouteNode(1, 0);  // the frame thread is not held up by the search
    {
        std::lock_guard<std::mutex> hold(lock);
        edited = true;
    }
    changed.notify_all();
    planner.join();
    EXPECT_EQ(1, m_ctrl.GetTargetCount());
    EXPECT_EQ("T2", Name(m_ctrl.GetTargetNode(0)));
    EXPECT_EQ(1, m_ctrl.IsRoutePlannerInNeed());
    EXPECT_EQ(1, Reloaded()->GetTargetCount());
}

}  // namespace
