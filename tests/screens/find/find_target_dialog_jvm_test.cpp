// The target dialog (scenes 3094, 3183, 3184) through the Java host, opened as the browse screens
// and the navigation toolbar open it (by scene id with the place's name, as a dialog of an owner)
// over the map: the buttons each kind shows, the answers of its buttons tapped through the host,
// the display name and the message made from the name ("name|telephone|address", cut to 31
// units; kind 3094 through language string 40598), the owner adding the chosen place as a route
// node under its name, and golden pictures in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "guidance/route_ctrl.h"
#include "screens/find/find_target_dialog.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;
using screentest::EBehind;
using screentest::SceneOpen;

// Opens the dialog over the map, acts on it by host taps or direct calls, and reads the outcome
// from two places: the dialog's own getters and the answers its owner recorded. The owner is also
// the link to the route: a tap ends the dialog, the callback takes the node name from the dialog
// it is handed and adds the node, and the test then reads that node back from the route
// controller. The fixture empties the route before and after a test, and the loops close or end a
// dialog before the next case opens one.
constexpr int kKeepRoute = CUIFindTargetDialog::kKindKeepRoute;
constexpr int kPlaceChoice = CUIFindTargetDialog::kKindPlaceChoice;
constexpr int kConfirmPlace = CUIFindTargetDialog::kKindConfirmPlace;
// Three fields parted by bars. The tests expect the first one alone, "Vaduz Rathaus" (13 units),
// as display name and as node name.
constexpr char16_t kRathaus[] = u"Vaduz Rathaus|+423 236 60 00|Städtle 6";

// The owner of the browse screens' contract: it reads the display name once the dialog has ended
// and, for the place choice, adds the place as start or destination under the dialog's name.
class CPlaceOwner : public CDialogOwner {
public:
    // For the place choice the answer doubles as the choice itself: the result is the id of the
    // tapped button, so comparing it with kStartButtonID tells start from destination.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override {
        auto* target = dynamic_cast<CUIFindTargetDialog*>(dialog);
        results.push_back(result);
        // The "?" keeps names as long as results when the scene is of another class, so a test
        // sees a wrong name and not a missing entry.
        names.push_back(target ? fixtures::Text(target->GetDisplayName()) : u"?");
        unsigned short node[32];
        // The call both fills the node name and decides whether anything is added: it gives 0 for
        // the cancel answer 2, and the route then stays as it was.
        if (target && target->GetRouteNodeName(result, node, 32)) {
            const bool start = result == CUIFindTargetDialog::kStartButtonID;
            if (!start) {
                // A destination replaces the targets already there, so the target count is 1
                // afterwards; a new start leaves the targets alone.
                g_obDataFunctionApp.Route_DeleteTargetNodes();
            }
            // Index 0 is the start and 1 the first place after it, which the route controller
            // hands back as target node 0.
            g_obDataFunctionApp.Route_AddRouteNode(start ? 0 : 1, place, node, 0, -1);
        }
        return 0;
    }

    tagPOINT place = screentest::kVaduz;
    std::vector<unsigned int> results;
    std::vector<std::u16string> names;
};

class FindTargetDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves session null, and googletest still runs TearDown afterwards.
        SCREEN_SESSION_OR_SKIP(session);
        ASSERT_TRUE(screentest::ShowBehind(*session, 800, 480, "000", EBehind::kMap));
        ASSERT_TRUE(screentest::ClearRoute(*session));
    }
    void TearDown() override {
        // Goes through all three kinds because a failed ASSERT leaves the test body before its own
        // Close. The owner dies with the fixture, so a dialog must not outlast it.
        for (int kind : {kKeepRoute, kPlaceChoice, kConfirmPlace}) {
            g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kind), CLOSE_SCENE_DESTROY);
        }
        // Null when SetUp skipped, and then there is no route to clear.
        if (session) {
            EXPECT_TRUE(screentest::ClearRoute(*session));
        }
    }

    // Gives null when the scene that opened is not a CUIFindTargetDialog, so callers assert the
    // result before using it. The buffer holding the name lives only until this method returns.
    CUIFindTargetDialog* Open(int kind, const char16_t* name) {
        std::vector<unsigned short> units = fixtures::Wide(name);
        CDialogBase* dialog = screentest::OpenDialog(kind, name ? units.data() : nullptr, nullptr, &owner);
        session->Frame();
        return dynamic_cast<CUIFindTargetDialog*>(dialog);
    }
    void Close(int kind) {
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kind), CLOSE_SCENE_DESTROY);
        // One frame without the dialog, so that the next case starts from a redrawn screen.
        session->Frame();
    }

    CScreenSession* session = nullptr;
    CPlaceOwner owner;
};

TEST_F(FindTargetDialogTest, EachKindShowsItsOwnButtons) {
    struct SCase {
        int kind;
        std::vector<unsigned short> shown;
    };
    const SCase cases[] = {
        {kKeepRoute, {13328, 13329}},
        {kPlaceChoice, {13333, 13334, 13336}},
        {kConfirmPlace, {13332, 13335}},
    };
    // Checks both directions: a listed button must be visible and an unlisted one must not. For
    // kKeepRoute, 13328 and 13329 have to show and 13332 to 13336 must stay hidden.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(Open(c.kind, kRathaus), nullptr);
        for (unsigned short id = 13328; id <= 13336; ++id) {
            // The text area has an id within the range of the buttons but is none, so it is left
            // out of the comparison.
            if (id == CUIFindTargetDialog::kTextAreaID) {
                continue;
            }
            CUIBase* button = screentest::ScreenObject(c.kind, id);
            const bool shown = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            // A control the scene does not have counts as hidden, since a null pointer makes the
            // left side false.
            EXPECT_EQ(button && button->GetVisible(), shown) << id;
        }
        Close(c.kind);
    }
}

TEST_F(FindTargetDialogTest, EachButtonTappedThroughTheHostEndsTheDialogWithItsAnswer) {
    struct SCase {
        int kind;
        unsigned short button;
        unsigned int result;
    };
    // Two kinds of answer occur: some buttons end the dialog with 1 or 2, others with their own
    // id. Within the place choice, 13334 answers 13334 while 13336 answers 2.
    const SCase cases[] = {
        {kKeepRoute, 13328, 1},      {kKeepRoute, 13329, 2},      {kPlaceChoice, 13333, 13333},
        {kPlaceChoice, 13334, 13334}, {kPlaceChoice, 13336, 2},    {kConfirmPlace, 13332, 1},
        {kConfirmPlace, 13335, 13335},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.button));
        // The owner serves every case, so its records are emptied for the count of one below to
        // belong to this tap.
        owner.results.clear();
        owner.names.clear();
        ASSERT_NE(Open(c.kind, kRathaus), nullptr);
        ASSERT_TRUE(screentest::TapObject(session->Host(), c.kind, c.button));
        // The answer has to be there as soon as the tap returns, with no frame in between. The
        // scene is checked for being gone after the next frame.
        ASSERT_EQ(owner.results.size(), 1u);
        EXPECT_EQ(owner.results[0], c.result);
        EXPECT_EQ(owner.names[0], u"Vaduz Rathaus") << "read by the owner after the dialog ended";
        session->Frame();
        EXPECT_FALSE(SceneOpen(c.kind));
    }
}

TEST_F(FindTargetDialogTest, ObjectsThatAreNoButtonDoNothing) {
    CUIFindTargetDialog* dialog = Open(kPlaceChoice, kRathaus);
    ASSERT_NE(dialog, nullptr);
    // The cast gives both list elements one type, without which the compiler could not deduce the
    // initializer list.
    for (unsigned short id : {CUIFindTargetDialog::kTextAreaID, static_cast<unsigned short>(13107)}) {
        CUIBase* object = screentest::ScreenObject(kPlaceChoice, id);
        ASSERT_NE(object, nullptr) << id;
        // The object goes straight to the handler, not through a tap. The return value 1 alone
        // does not show that nothing happened, so the checks after the loop look at the owner and
        // the scene.
        EXPECT_EQ(dialog->DoMouseLUpFunction(object), 1);
    }
    session->Frame();
    EXPECT_TRUE(owner.results.empty());
    EXPECT_TRUE(SceneOpen(kPlaceChoice));
}

TEST_F(FindTargetDialogTest, TheNameGivesTheDisplayNameAndTheMessageByKind) {
    // The first field has 38 units: 19 for the first word, a space, 12 for the second and 6 for "
    // Vaduz". A cut to 31 drops "m Vaduz".
    const std::u16string longName = u"Liechtensteinisches Landesmuseum Vaduz|+423 239 68 20";
    struct SCase {
        const char* set;
        int kind;
        std::u16string name;
        std::u16string displayName;
        std::u16string message;
    };
    // For the place choice and the confirmation the message equals the display name, even when the
    // first field is empty. For kKeepRoute it is a whole question around the name, so its text
    // depends on the language of the UI set.
    const SCase cases[] = {
        {"000", kPlaceChoice, kRathaus, u"Vaduz Rathaus", u"Vaduz Rathaus"},
        // The first field cut to 31 units.
        {"000", kPlaceChoice, longName, u"Liechtensteinisches Landesmuseu", u"Liechtensteinisches Landesmuseu"},
        {"000", kConfirmPlace, u"||Städtle", u"", u""},
        {"000", kKeepRoute, u"Schaan Bahnhof", u"Schaan Bahnhof", u"是否继续上次的路线，前往“Schaan Bahnhof”？"},
        {"en-day", kKeepRoute, u"Schaan Bahnhof", u"Schaan Bahnhof", u"Continue your last route to Schaan Bahnhof?"},
        // A long Chinese name keeps the question's end.
        {"000", kKeepRoute, u"列支敦士登国家博物馆瓦杜兹城堡路停车场", u"列支敦士登国家博物馆瓦杜兹城堡路停车场",
         u"是否继续上次的路线，前往“列支敦士登国家博物馆瓦杜兹城堡路停车场”？"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Chosen before the dialog opens, as the expected question is in the language of the set.
        // The SetUp of the next test returns to "000".
        session->UseUISet(c.set);
        CUIFindTargetDialog* dialog = Open(c.kind, c.name.c_str());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(fixtures::Text(dialog->GetDisplayName()), c.displayName);
        EXPECT_EQ(fixtures::Text(dialog->GetMessage()), c.message);
        Close(c.kind);
    }
}

TEST_F(FindTargetDialogTest, TheOwnerAddsTheChosenPlaceUnderItsNameOrTheStandIn) {
    struct SCase {
        const char16_t* name;
        unsigned short button;
        std::u16string nodeName;
    };
    // An empty name still gives the node a name, and which one depends on the button:
    // "TargetPoint" for the destination, "StartPoint" for the start.
    const SCase cases[] = {
        {kRathaus, CUIFindTargetDialog::kDestinationButtonID, u"Vaduz Rathaus"},
        {kRathaus, CUIFindTargetDialog::kStartButtonID, u"Vaduz Rathaus"},
        {u"", CUIFindTargetDialog::kDestinationButtonID, u"TargetPoint"},
        {u"", CUIFindTargetDialog::kStartButtonID, u"StartPoint"},
    };
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    for (const SCase& c : cases) {
        SCOPED_TRACE(fixtures::Narrow(fixtures::Wide(c.nodeName).data()) + " " + std::to_string(c.button));
        // Without this a node from the case before could satisfy the count of 1 below.
        ASSERT_TRUE(screentest::ClearRoute(*session));
        ASSERT_NE(Open(kPlaceChoice, c.name), nullptr);
        // The tap runs the owner's callback, and that is where the node is added; the test itself
        // touches the route only to clear and read it.
        ASSERT_TRUE(screentest::TapObject(session->Host(), kPlaceChoice, c.button));
        session->Frame();
        const bool start = c.button == CUIFindTargetDialog::kStartButtonID;
        const SROUTINGNODE_DATA* node = start ? route.GetStartNode() : route.GetTargetNode(0);
        // Start and destination are counted apart: a flag says whether a start is set, a count
        // says how many targets there are.
        ASSERT_EQ(start ? route.GetStartFlag() : route.GetTargetCount(), 1);
        EXPECT_EQ(fixtures::Text(node->name), c.nodeName);
    }
    // Left uninitialised, so the zero found at the end proves that the call wrote an empty name
    // even though it returned 0.
    unsigned short out[32];
    ASSERT_NE(Open(kPlaceChoice, kRathaus), nullptr);
    auto* dialog = dynamic_cast<CUIFindTargetDialog*>(CSceneBase::Find(kPlaceChoice));
    EXPECT_EQ(dialog->GetRouteNodeName(2, out, 32), 0) << "cancel adds nothing";
    EXPECT_EQ(out[0], 0);
}

TEST_F(FindTargetDialogTest, LooksAsItsGoldenInBothSizesByDayByNightAndInEnglish) {
    struct SCase {
        int width, height;
        const char* set;
        int kind;
        EBehind behind;
        const char16_t* name;
        const char* golden;
    };
    // The landscape cases stand over the map and the portrait ones over a screen.
    const SCase cases[] = {
        {800, 480, "000", kPlaceChoice, EBehind::kMap, u"瓦杜兹市政厅|+423 236 60 00", "target_place_800x480_day"},
        {800, 480, "zh-night", kPlaceChoice, EBehind::kMap, u"瓦杜兹市政厅", "target_place_800x480_night"},
        {800, 480, "en-day", kPlaceChoice, EBehind::kMap, kRathaus, "target_place_800x480_en"},
        {480, 800, "000", kPlaceChoice, EBehind::kScreen, u"瓦杜兹市政厅", "target_place_480x800_day"},
        {480, 800, "zh-night", kPlaceChoice, EBehind::kScreen, u"瓦杜兹市政厅", "target_place_480x800_night"},
        {480, 800, "en-night", kPlaceChoice, EBehind::kScreen, kRathaus, "target_place_480x800_en"},
        {800, 480, "000", kKeepRoute, EBehind::kMap, u"沙恩火车站", "target_keep_route_800x480_day"},
        {800, 480, "zh-night", kKeepRoute, EBehind::kMap, u"沙恩火车站", "target_keep_route_800x480_night"},
        {480, 800, "000", kKeepRoute, EBehind::kScreen, u"沙恩火车站", "target_keep_route_480x800_day"},
        {480, 800, "en-day", kKeepRoute, EBehind::kScreen, u"Schaan Bahnhof", "target_keep_route_480x800_en"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // Sets size, UI set and background anew for each case, replacing what SetUp had shown.
        ASSERT_TRUE(screentest::ShowBehind(*session, c.width, c.height, c.set, c.behind));
        ASSERT_NE(Open(c.kind, c.name), nullptr);
        session->Frame();
        // An empty string means that the picture matches its golden.
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
        Close(c.kind);
    }
}

}  // namespace
