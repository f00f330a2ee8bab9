// The data function app over a built map: the saved map views, the route nodes with their
// favourite-place records, the route-failure report (handed from the planning thread to the frame
// thread, then shown in the message dialog), new favourite places and object texts.
#include "app/functions/data_function_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/core/scene_classes.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/stores/mypoi_record.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/database/map_sub.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/find_map.h"
#include "databuilder/lang_resource_writer.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"
#include "ui/views/dialog_base.h"

namespace {

using fixtures::Narrow;
using fixtures::OriginAt;
using fixtures::WideText;

// Both coordinates are non-zero, so a view seeded from the map header can be told apart from the
// 0,0 centre that the first-start test saves beforehand.
constexpr tagPOINT kMapCentre{116001000, 39000500};
constexpr int kMessageDialog = 3170;

// One road along the x axis from the origin, so that points near it snap.
fixtures::MapScene RoadScene() {
    // The road covers x 0 to 4000 at y 0. Nodes at x 100 to 3500 with y 1 to 5 lie beside it and
    // snap, while the point at y 400000 used for the off-road cases is too far away.
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}};
    s.lineLayers = {{"Road", 1, 0}};
    s.cities = {{"Beijing", OriginAt(0, 0), {{"Haidian", OriginAt(0, 0)}}}};
    fixtures::MapRoad road;
    road.name = "MAIN ROAD";
    road.points = {OriginAt(0, 0), OriginAt(2000, 0), OriginAt(4000, 0)};
    s.roads.push_back(road);
    s.pois.push_back({0, "CAFE", OriginAt(3000, 3000)});
    s.header.centre = kMapCentre;
    return s;
}

// The message dialog: what it was opened with and how it was started.
struct SDialogRecord {
    // Gets one entry per InitParam call, so comparing the whole vector checks both the text and
    // how often a dialog was opened.
    std::vector<std::string> messages;
    int started = 0;
};
// Kept outside the dialog object because a test does not create or own the dialog. The record can
// still be read after the dialog is gone, and it carries over between tests until it is reset.
SDialogRecord& DialogRecord() {
    static SDialogRecord record;
    return record;
}

// Being both a scene and a dialog, it can be found by scene id as a CSceneBase and then cast to
// MessageDialog to reach EndDialog and the modal flag.
class MessageDialog : public CSceneBase, public CDialogBase {
public:
    MessageDialog(CSceneBase* parent, int id) : CSceneBase(parent, id, 1), CDialogBase(this, 0) {}
    // The text arrives as an untyped pointer to 16-bit units. It is converted to a std::string at
    // once, so the record does not depend on how long the caller keeps its buffer.
    void InitParam(void* message, void*) override {
        DialogRecord().messages.push_back(Narrow(static_cast<const unsigned short*>(message)));
    }
    int IsModalScene() const { return m_bModal; }
};

// Matches the plain function pointer that RegisterSceneClass takes. Opening scene id 3170
// therefore builds the recording dialog.
CSceneBase* MakeMessageDialog(CSceneBase* parent, int id) {
    return new MessageDialog(parent, id);
}

// The map folder and the language file are written once for the suite, while each test gets its
// own core data and app. The dialog record, the scene registration, the pending route result and
// g_paramRouteFailedHandler outlive a test, so SetUp puts them back to a known state.
class DataFunctionAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        fixtures::WriteMapFolder(RoadScene(), s_dir->File("map"), fixtures::kMapTestKeys);
        // Text 10029 is the message pattern: its first %s takes the node name and the second the
        // reason. With the name Office and reason 10023 it gives "Cannot route to Office: no
        // road".
        s_dir->Write("LangResource.bin", fixtures::BuildLangResource({{10029, u"Cannot route to %s: %s"},
                                                                      {10023, u"no road"},
                                                                      {10026, u"start off road"},
                                                                      {10027, u"target off road"}}));
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(core.OpenMap(s_dir->File("map")));
        Data().m_LangStringFile.Open(WideText(s_dir->File("LangResource.bin").c_str()));
        Data().InitPOIData();
        // Five scales give the indices 0 to 4. The start scale 4 differs from the index 2 at which
        // the view opens, so a test can tell which of the two values was used.
        MM6_PROFILE_SCALEOBJECT* profile = Data().m_MapProfile.GetProfile(0);
        profile->ScaleLayerNum = 5;
        profile->StartScale = 4;
        for (unsigned i = 0; i < 5; ++i) {
            // Doubles at each step: 50, 100, 200, 400, 800.
            profile->ScaleArray[i] = 50u << i;
        }
        DialogRecord() = SDialogRecord{};
        ASSERT_EQ(RegisterSceneClass(kMessageDialog, &MakeMessageDialog), 1);
        m_root = new CSceneBase(nullptr, 1, 1);
        m_root->CreateVirtualScene(nullptr, 0);
        // This record is global, and a report takes the node's name and kind from it. Clearing it
        // keeps a node of an earlier test out of this test's messages.
        g_paramRouteFailedHandler = SRouteFailedParam{};
        app.DispatchRouteResult();  // nothing left from another test
    }
    // Exit comes first and SceneLoop then runs the scene system once more. The dialog class is
    // withdrawn only after that, and the next SetUp registers it again, expecting 1.
    void TearDown() override {
        CSceneBase::Exit();
        SceneLoop();
        RegisterSceneClass(kMessageDialog, nullptr);
    }

    CWendaxCoreData& Data() { return core.Data(); }
    SWendaxCfg_General& General() { return Data().m_SystemConfig.GetConfig().general; }
    // Reads the centre saved in the configuration, as NaviCentre does for the navigation view.
    // ZoomCentre reads the live view instead, so comparing them shows whether a view was saved,
    // loaded or both.
    tagPOINT BrowseCentre() {
        return {General().Int(SWendaxCfg_General::kBrowseCentreX),
                General().Int(SWendaxCfg_General::kBrowseCentreY)};
    }
    tagPOINT NaviCentre() {
        return {General().Int(SWendaxCfg_General::kNaviCentreX),
                General().Int(SWendaxCfg_General::kNaviCentreY)};
    }
    tagPOINT ZoomCentre() { return {Data().m_ZoomCtrl.m_ptHeart.x, Data().m_ZoomCtrl.m_ptHeart.y}; }
    void SetBrowseCentre(tagPOINT p) {
        General().SetInt(SWendaxCfg_General::kBrowseCentreX, p.x);
        General().SetInt(SWendaxCfg_General::kBrowseCentreY, p.y);
    }
    // The favourite places of a layer, by name.
    std::vector<std::string> FavouritesOf(unsigned char layer) {
        std::vector<std::string> names;
        for (int i = 0; i < Data().m_MyPOICtrl.GetCount(); ++i) {
            const tagMYPOI_INFO_Q3* entry = Data().m_MyPOICtrl.GetEntry(i);
            tagMYPOI_INFOQ3 record{};
            // The null check has to come first, since the layer is read through the entry. GetItem
            // then fetches the full record, which holds the name.
            if (entry && entry->layer == layer && Data().m_MyPOICtrl.GetItem(entry, &record)) {
                names.push_back(Narrow(record.name));
            }
        }
        return names;
    }
    // Answers the open message dialog, which then goes away (close mode destroy).
    static void AnswerDialog() {
        // With no dialog open the cast yields null and only the loop and the reset run, so a test
        // may call this before its first case.
        if (auto* dialog = dynamic_cast<MessageDialog*>(CSceneBase::Find(kMessageDialog))) {
            dialog->EndDialog(0);
        }
        SceneLoop();
        DialogRecord() = SDialogRecord{};
    }
    // A planning attempt on a thread of its own that fails for want of a map: route control hands
    // its result to the registered callback there.
    void FailPlanningOnAnotherThread() {
        // Without a map engine the attempt fails at once, which is why MakeRouting can be given
        // null and zero arguments. The engine is put back only after the join, so the pointer does
        // not change while the planning thread may still read it.
        Data().m_RouteCtrl.SetMapEngine(nullptr);
        std::thread planning([this] { Data().m_RouteCtrl.MakeRouting(nullptr, 0, nullptr, 0); });
        planning.join();
        Data().m_RouteCtrl.SetMapEngine(&Data().m_EngineMap);
    }

    static fixtures::ScratchDir* s_dir;
    // Members are built in declaration order and destroyed in reverse, so the core data exists
    // before the app and outlasts it.
    fixtures::FindCoreData core;
    CSceneBase* m_root = nullptr;
    CDataFunctionApp app;
};
fixtures::ScratchDir* DataFunctionAppTest::s_dir = nullptr;

// A saved browse centre of 0,0 counts as not set yet. The map header's centre then goes to both
// saved views, the car position and the live view.
TEST_F(DataFunctionAppTest, FirstStartCentresBothViewsAndTheCarOnTheMapCentre) {
    SetBrowseCentre({0, 0});
    app.MapAltas_ViewInitial();
    EXPECT_EQ(BrowseCentre().x, kMapCentre.x);
    EXPECT_EQ(BrowseCentre().y, kMapCentre.y);
    EXPECT_EQ(NaviCentre().x, kMapCentre.x);
    EXPECT_EQ(NaviCentre().y, kMapCentre.y);
    EXPECT_EQ(Data().m_RouteCtrl.GetCarPosition().x, kMapCentre.x);
    EXPECT_EQ(Data().m_RouteCtrl.GetCarPosition().y, kMapCentre.y);
    EXPECT_EQ(ZoomCentre().x, kMapCentre.x);
    EXPECT_EQ(ZoomCentre().y, kMapCentre.y);
    EXPECT_EQ(Data().m_ZoomCtrl.m_ptHeart.z, 0);
    // Saved scales take the profile's start scale; the view itself opens at index 2.
    EXPECT_EQ(General().Byte(SWendaxCfg_General::kBrowseScale), 4);
    EXPECT_EQ(General().Byte(SWendaxCfg_General::kNaviScale), 4);
    EXPECT_EQ(Data().m_ZoomCtrl.GetScaleIndex(), 2);
    EXPECT_EQ(Data().m_Status.m_byBrowseView, 1);
    EXPECT_EQ(Data().m_Status.m_bZoomHeld, 1u);
}

// Only a centre with both coordinates zero counts as unset. With 0,5 the map centre must not
// replace the saved value.
TEST_F(DataFunctionAppTest, ACentreWithOneZeroCoordinateIsKept) {
    SetBrowseCentre({0, 5});
    app.MapAltas_ViewInitial();
    EXPECT_EQ(ZoomCentre().x, 0);
    EXPECT_EQ(ZoomCentre().y, 5);
    EXPECT_EQ(NaviCentre().x, 0);  // not seeded from the map
}

// Saves a view, overwrites the live one with other values, then loads it back. The angle set as
// -30 reads as 330, because angles are kept in the range of a full turn: -30 + 360 = 330.
TEST_F(DataFunctionAppTest, NavigationViewRoundTripsCentreAngleAndScale) {
    Data().m_ZoomCtrl.SetProfile(Data().m_MapProfile.GetProfile(0));
    Data().m_ZoomCtrl.m_ptHeart = {OriginAt(10, 20).x, OriginAt(10, 20).y, 0};
    Data().m_ZoomCtrl.SetNorthAngle(-30);
    Data().m_ZoomCtrl.SetScaleIndex(3);
    EXPECT_EQ(app.MapAltas_NaviSave(), 3);
    // The height 7 is there to show that loading the view sets z back to 0 and does not just leave
    // it alone.
    Data().m_ZoomCtrl.m_ptHeart = {1, 1, 7};
    Data().m_ZoomCtrl.SetNorthAngle(0);
    Data().m_ZoomCtrl.SetScaleIndex(0);
    app.MapAltas_NaviInitial();
    EXPECT_EQ(ZoomCentre().x, OriginAt(10, 20).x);
    EXPECT_EQ(ZoomCentre().y, OriginAt(10, 20).y);
    EXPECT_EQ(Data().m_ZoomCtrl.m_ptHeart.z, 0);
    EXPECT_EQ(Data().m_ZoomCtrl.m_nNorthAngle, 330);
    EXPECT_EQ(Data().m_ZoomCtrl.GetScaleIndex(), 3);
    EXPECT_EQ(Data().m_Status.m_byBrowseView, 0);
}

// Runs three cases in order: map without profile, map with profile, and a folder without a map.
// The two failures must leave the engine closed.
TEST_F(DataFunctionAppTest, OpenMapNeedsTheMapAndItsProfile) {
    Data().m_MapEngine.Close();
    General().SetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits,
                      WideText(s_dir->File("map").c_str()));
    General().SetText(SWendaxCfg_General::kMapPrefix, SWendaxCfg_General::kMapPrefixUnits, WideText(""));
    unsigned short profile[CWendaxCoreData::kPathUnits];
    Data().GetCfgPath_Profile(profile);
    // Removes any profile file at that path, so that the first OpenMap fails for this reason and
    // not because of the map folder.
    std::remove(Narrow(profile).c_str());
    EXPECT_EQ(app.OpenMap(), 0);  // no profile: the engine is closed again
    EXPECT_FALSE(Data().m_MapEngine.IsOpen());

    ASSERT_EQ(Data().m_MapProfile.SaveMPB(profile, WideText("Test")), 1);
    EXPECT_EQ(app.OpenMap(), 1);
    EXPECT_TRUE(Data().m_MapEngine.IsOpen());
    std::remove(Narrow(profile).c_str());

    General().SetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits,
                      WideText(s_dir->File("nomap").c_str()));
    EXPECT_EQ(app.OpenMap(), 0);
    EXPECT_FALSE(Data().m_MapEngine.IsOpen());
    // The failed attempt above left the engine closed, so the fixture's map is opened again before
    // the test ends.
    ASSERT_TRUE(core.OpenMap(s_dir->File("map")));
}

TEST_F(DataFunctionAppTest, TheLastRouteSurvivesInTheRouteFile) {
    EXPECT_EQ(app.RouteResultInit(), 0);  // no file yet
    // Adding a node also writes the route file, which is what the later RouteResultInit reads.
    app.Route_AddRouteNode(1, OriginAt(1000, 5), WideText("Kept"), 0, -1);
    // Empties the route through route control, not through the app, so the file stays. The node
    // found afterwards can only have come from that file.
    Data().m_RouteCtrl.ClearAllNodes();  // in memory only
    EXPECT_EQ(app.RouteResultInit(), 1);
    ASSERT_EQ(Data().m_RouteCtrl.GetTargetCount(), 1);
    EXPECT_EQ(Narrow(Data().m_RouteCtrl.GetTargetNode(0)->name), "Kept");
    app.Route_DeleteAllNodes();
}

// Process slot 16 carries the request as instruction 290, with the routing data as its argument.
// While that instruction is pending, a second request returns null and leaves the slot as it is.
TEST_F(DataFunctionAppTest, TheAlternativeRouteProcessIsStartedOncePerSlot) {
    CProcessTarget* slot = Data().GetProcessTarget(16);
    EXPECT_NE(app.Route_MakeSupersedePath(), nullptr);
    EXPECT_EQ(slot->GetInstruction(), 290);
    EXPECT_EQ(slot->GetData(), &Data().m_Routing);
    // The address of a local replaces the slot's data, so a second call that wrote to the slot
    // again would show up as a changed pointer.
    int marker = 0;
    slot->SetData(&marker, 0);
    EXPECT_EQ(app.Route_MakeSupersedePath(), nullptr);
    EXPECT_EQ(slot->GetData(), &marker);
    // Clears the pending instruction, whose data points to a local that goes away when the test
    // ends.
    slot->CleanInstruction();
}

// The flag is set by hand first, so the test shows that both calls work it out again: with no
// route there are no simulated records, and it drops to 0.
TEST_F(DataFunctionAppTest, SimulationFlagFollowsTheSimulatedRecords) {
    Data().m_Status.m_bSimulating = 1;
    app.MakeSimulation();  // no route: nothing to drive
    EXPECT_EQ(Data().m_Status.m_bSimulating, 0u);
    EXPECT_EQ(app.IsInSimulationg(), 0);
    Data().m_Status.m_bSimulating = 1;
    app.StopSimulation();
    EXPECT_EQ(Data().m_Status.m_bSimulating, 0u);
}

// The name ends at the first '|' or after 31 units, whichever comes first. The 36-character case
// keeps the 26 letters and the digits 0 to 4, which makes 31.
TEST_F(DataFunctionAppTest, TheNodeNameIsTheFirstFieldCutTo31Units) {
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"Cafe|010-555|Main Road 8", "Cafe"},
        {"Plain name", "Plain name"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
    };
    for (const Case& c : cases) {
        // Empties the route before each case, so the node just added is target 0.
        app.Route_DeleteAllNodes();
        app.Route_AddRouteNode(1, OriginAt(1000, 5), WideText(c.name), 0, -1);
        ASSERT_EQ(Data().m_RouteCtrl.GetTargetCount(), 1) << c.name;
        EXPECT_EQ(Narrow(Data().m_RouteCtrl.GetTargetNode(0)->name), c.expected);
    }
}

// Kind 0 sets the start node, kind 1 adds a target. The start point becomes the centre of both
// saved views, and the node is also recorded as a favourite place in the route-node layer.
TEST_F(DataFunctionAppTest, AStartNodeMovesTheMapAndIsSavedAsTheNavigationView) {
    app.Route_AddRouteNode(0, OriginAt(1500, 3), WideText("Home"), 0, -1);
    EXPECT_EQ(BrowseCentre().x, OriginAt(1500, 3).x);
    EXPECT_EQ(NaviCentre().y, OriginAt(1500, 3).y);
    EXPECT_EQ(Narrow(Data().m_RouteCtrl.GetStartNode()->name), "Home");
    EXPECT_EQ(FavouritesOf(kMyPOIRouteNodeLayer), (std::vector<std::string>{"Home"}));
}

// The route holds at most nine targets. The loop adds T0 to T8 at x 100 to 900, and the tenth must
// leave both the count and the last target unchanged.
TEST_F(DataFunctionAppTest, ATenthTargetIsSnappedAndRecordedButNotAdded) {
    for (int i = 0; i < 9; ++i) {
        app.Route_AddRouteNode(1, OriginAt(100 * (i + 1), 2), WideText(("T" + std::to_string(i)).c_str()), 0,
                               -1);
    }
    ASSERT_EQ(Data().m_RouteCtrl.GetTargetCount(), 9);
    app.Route_AddRouteNode(1, OriginAt(3500, 2), WideText("Tenth"), 1, -1);
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 9);
    EXPECT_EQ(Narrow(Data().m_RouteCtrl.GetTargetNode(8)->name), "T8");
    const std::vector<std::string> recorded = FavouritesOf(kMyPOIRouteNodeLayer);
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "Tenth"), recorded.end());
    // The failure handler is registered all the same: the next failed attempt reports the node.
    FailPlanningOnAnotherThread();
    EXPECT_EQ(app.DispatchRouteResult(), 1);
    EXPECT_EQ(DialogRecord().messages, (std::vector<std::string>{"Cannot route to Tenth: no road"}));
}

TEST_F(DataFunctionAppTest, APlanningFailureIsShownOnlyWhenTheFrameThreadDispatchesIt) {
    // The fourth argument is 1 in the tests here that expect a failure report and 0 in the others.
    app.Route_AddRouteNode(1, OriginAt(1000, 5), WideText("Office"), 1, -1);
    ASSERT_EQ(Data().m_RouteCtrl.GetTargetCount(), 1);
    FailPlanningOnAnotherThread();
    // The planning thread only recorded the result: route and scenes are untouched.
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 1);
    EXPECT_EQ(CSceneBase::Find(kMessageDialog), nullptr);
    EXPECT_TRUE(DialogRecord().messages.empty());

    // Dispatching on the calling thread is what removes the failed target and opens the dialog. It
    // returns 1 when a result was waiting and 0 when there was none.
    EXPECT_EQ(app.DispatchRouteResult(), 1);
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 0);
    EXPECT_EQ(DialogRecord().messages, (std::vector<std::string>{"Cannot route to Office: no road"}));
    auto* dialog = dynamic_cast<MessageDialog*>(CSceneBase::Find(kMessageDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->IsModalScene(), 1);
    EXPECT_EQ(app.DispatchRouteResult(), 0);  // one result, one report
}

// The kind of node picks the reason: 10026 for a start, 10027 for a target. The report comes
// straight from Route_AddRouteNode, without a planning thread or a dispatch. Only the first field
// of "Far|1|2" appears in the message.
TEST_F(DataFunctionAppTest, APointThatCannotBeSnappedShowsTheStartOrTargetReason) {
    struct Case {
        uint8_t kind;
        tagPOINT point;
        const char* expected;
    };
    const Case cases[] = {
        {1, OriginAt(0, 400000), "Cannot route to Far: target off road"},
        {0, OriginAt(0, 400000), "Cannot route to Far: start off road"},
        // Off every map (an external command's garbage): refused before anything moves.
        {1, {190000000, 0}, "Cannot route to Far: target off road"},
        {0, {0, -95000000}, "Cannot route to Far: start off road"},
    };
    for (const Case& c : cases) {
        // Closes the dialog of the previous case and clears its record, so the comparison below
        // sees this case's message alone.
        AnswerDialog();
        const tagPOINT before = ZoomCentre();
        app.Route_AddRouteNode(c.kind, c.point, WideText("Far|1|2"), 1, -1);
        EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 0);
        EXPECT_EQ(DialogRecord().messages, (std::vector<std::string>{c.expected})) << c.point.y;
        // Only the two points off every map must leave the live view where it was. For the points
        // at y 400000 the view's position is not checked.
        if (c.point.x == 190000000 || c.point.y == -95000000) {
            EXPECT_EQ(ZoomCentre().x, before.x);
            EXPECT_EQ(ZoomCentre().y, before.y);
        }
    }
}

// Calls the handler directly, with no planning thread in between. Code 1 means success and changes
// nothing. Code 0 removes the node and reports it with an empty reason, so the message ends after
// the colon and space.
TEST_F(DataFunctionAppTest, FailureHandlerCodesZeroAndOne) {
    app.Route_AddRouteNode(1, OriginAt(1000, 5), WideText("Office"), 1, -1);
    RouteFailedHandler(1, &g_paramRouteFailedHandler);
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 1);
    EXPECT_TRUE(DialogRecord().messages.empty());
    RouteFailedHandler(0, &g_paramRouteFailedHandler);
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 0);
    EXPECT_EQ(DialogRecord().messages, (std::vector<std::string>{"Cannot route to Office: "}));
    RouteFailedHandler(-2, nullptr);  // no record: nothing
    EXPECT_EQ(DialogRecord().messages.size(), 1u);
}

// The pattern comes from a data file: it is never used as a format, and the message is cut at 127
// bytes between characters (then kept whole by the converter's 126 units).
TEST_F(DataFunctionAppTest, ThePatternIsNeverAFormatAndTheMessageIsBounded) {
    struct Case {
        std::u16string pattern;
        std::u16string name;
        std::string expected;
    };
    // The name takes 31 * 3 = 93 bytes, which leaves 34 of 127. Eleven reason characters take 33
    // and a twelfth would not fit. That makes 31 + 11 = 42 characters, each shown as '?' in the
    // narrow text.
    const std::u16string wideName(31, u'\u4e2d');  // three bytes each in 8-bit text
    // Only the first two %s are replaced; other percent signs and a third %s stay as they are. In
    // the long case "Office " and 120 letters make 127 bytes, but the converter keeps 126 units,
    // so 7 + 119 characters remain.
    const Case cases[] = {
        {u"%n%x %s %d %s %s", u"Office", "%n%x Office %d no road %s"},
        {u"no placeholder", u"Office", "no placeholder"},
        {u"%s", u"Office", "Office"},
        {u"%s " + std::u16string(120, u'A') + u" %s", u"Office", ("Office " + std::string(119, 'A'))},
        // 93 bytes of name, then 11 whole characters of the reason fit in 127 bytes.
        {u"%s%s", wideName, std::string(42, '?')},
    };
    for (const Case& c : cases) {
        fixtures::ScratchDir dir;
        // Twenty characters of three bytes each are 60 bytes, more than the room left after the
        // wide name, so the cut falls inside the reason.
        const std::u16string reason = c.name == wideName ? std::u16string(20, u'\u6587') : u"no road";
        dir.Write("LangResource.bin", fixtures::BuildLangResource({{10029, c.pattern}, {10023, reason}}));
        // The file opened in SetUp is closed first, so that this case's pattern and reason are the
        // texts the handler reads.
        Data().m_LangStringFile.Close();
        Data().m_LangStringFile.Open(WideText(dir.File("LangResource.bin").c_str()));
        // The record is filled by hand, without adding a route node. Zeroing it first also ends a
        // name shorter than 31 units with a zero unit.
        g_paramRouteFailedHandler = SRouteFailedParam{};
        g_paramRouteFailedHandler.kind = 1;
        for (size_t i = 0; i < c.name.size() && i < 31; ++i) {
            g_paramRouteFailedHandler.name[i] = c.name[i];
        }
        AnswerDialog();
        RouteFailedHandler(-1, &g_paramRouteFailedHandler);
        EXPECT_EQ(DialogRecord().messages, (std::vector<std::string>{c.expected}))
            << fixtures::Narrow(fixtures::Wide(c.pattern).data());
    }
}

TEST_F(DataFunctionAppTest, DeletingNodesByIndexAndAll) {
    app.Route_AddRouteNode(0, OriginAt(500, 1), WideText("S"), 0, -1);
    app.Route_AddRouteNode(1, OriginAt(1000, 1), WideText("A"), 0, -1);
    // Index 2 names no node here, as the route has only a start and one target, so both stay.
    app.Route_DeleteNode(2);
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 1);
    EXPECT_EQ(Narrow(Data().m_RouteCtrl.GetStartNode()->name), "S");
    app.Route_DeleteTargetNodes();
    EXPECT_EQ(Data().m_RouteCtrl.GetTargetCount(), 0);
    EXPECT_EQ(Narrow(Data().m_RouteCtrl.GetStartNode()->name), "S");
    // Deleting all nodes puts back the configuration's default routing option without avoid options.
    CRouteCtrl& route = Data().m_RouteCtrl;
    // The preset 5 and the avoid values 7 differ from what the reset must give, so a value left
    // untouched would be noticed.
    route.SetRouteParam_Preset(5);
    for (unsigned char kind = 0; kind < 3; ++kind) {
        route.SetRouteParam_Avoid(kind, 7);
    }
    // The five bytes all differ, so reading the option from a wrong position would give 1, 3, 5 or
    // 6 instead of 2.
    Data().m_SystemConfig.GetConfig().routeOption.SetBytes(0, {1, 3, 5, 6, 2});  // byte 4: option 2
    app.Route_DeleteAllNodes();
    EXPECT_EQ(Narrow(route.GetStartNode()->name), "");
    EXPECT_EQ(route.GetRoutingParam().presetIndex, 2);
    for (uint32_t avoid : route.GetRoutingParam().avoid) {
        EXPECT_EQ(avoid, 0u);
    }
    EXPECT_EQ(app.IsRouted(), 0);
}

// Without a map object the place takes its point from the live view and a fixed name. The last
// argument picks the layer: 1 for home, 0 for undefined.
TEST_F(DataFunctionAppTest, NewPlaceWithoutAMapObjectIsNewMyPOIAtTheZoomCentre) {
    Data().m_ZoomCtrl.m_ptHeart = {OriginAt(-5000, -5000).x, OriginAt(-5000, -5000).y, 0};
    tagMYPOI_INFOQ3 out;
    // Fills the record with non-zero bytes, so the empty telephone and rest texts checked below
    // must have been written by MyPOI_GetNew.
    std::memset(&out, 0xAB, sizeof(out));
    app.MyPOI_GetNew(&out, nullptr, 1);
    EXPECT_EQ(out.point.x, OriginAt(-5000, -5000).x);
    EXPECT_EQ(out.point.y, OriginAt(-5000, -5000).y);
    EXPECT_EQ(Narrow(out.name), "NewMyPOI");
    EXPECT_EQ(RecordLayer(out), kMyPOIHomeLayer);
    EXPECT_EQ(out.telephone[0], 0);
    EXPECT_EQ(out.rest[0], 0);
    app.MyPOI_GetNew(&out, nullptr, 0);
    EXPECT_EQ(RecordLayer(out), kMyPOIUndefinedLayer);
}

// In an object text the second field is the telephone and the third the address. The telephone is
// cut to 15 units, which with the closing zero fill the 16-unit buffer.
TEST_F(DataFunctionAppTest, AddressAndTelephoneOfObjectTexts) {
    unsigned short address[64];
    unsigned short telephone[16];
    app.GetAddressTelephone(WideText("Name|B|C"), address, telephone);
    EXPECT_EQ(Narrow(address), "C");
    EXPECT_EQ(Narrow(telephone), "B");
    app.GetAddressTelephone(WideText("N|0123456789ABCDEFGH|A"), address, telephone);
    EXPECT_EQ(Narrow(telephone), "0123456789ABCDE");  // 15 units

    SGisObject line{};
    line.category = kCategoryLine;
    const WideText text("Road|B|C");
    // "Road|B|C" has eight units; the ninth copied is the closing zero.
    std::memcpy(line.name, static_cast<const unsigned short*>(text), 9 * sizeof(unsigned short));
    // Marks both buffers, to show that for a line object they are left untouched and not emptied.
    address[0] = 'x';
    telephone[0] = 'y';
    app.GetAddressTelephone(line, address, telephone);
    EXPECT_EQ(address[0], 'x');
    EXPECT_EQ(telephone[0], 'y');
    // Copies the line object and changes only its category, so the different result comes from the
    // category and not from the text.
    SGisObject poi = line;
    poi.category = kCategoryPoi;
    app.GetAddressTelephone(poi, address, telephone);
    EXPECT_EQ(Narrow(address), "C");
    EXPECT_EQ(Narrow(telephone), "B");
}

}  // namespace
