// The point-of-interest pop-up (scene 3185) through the Java host, opened as the free browse screen
// and the navigation toolbar open it (by scene id, filled with SetInfo, as a dialog of an owner)
// over the map: the name, address and telephone from the arguments or from the name's fields, the
// stand-in for a place without a name, the answers of its buttons tapped through the host (the
// nearby search and the new favourite only for a place with a position), the opener adding the
// place as a route node under its name, the category screen's home or office note, a layout switch
// that keeps the place, and golden pictures in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/stores/mypoi_record.h"
#include "guidance/route_ctrl.h"
#include "screens/browse/poi_info.h"
#include "ui/screenkit/drawer_services.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using fixtures::Text;
using screentest::CRecordingOwner;
using screentest::CScreenSession;
using screentest::EBehind;
using screentest::SceneOpen;

// Opens the pop-up as a dialog of a recording owner, fills it with SetInfo, taps its buttons
// through the host and checks the answer the owner gets. The place itself lives in the static
// record CUIPOI_Info::m_infoMyPOI, which outlasts the pop-up: the owner reads it when the answer
// comes, and the next opening can still store it as home or office before emptying it. The home
// and office notes are static too, so the fixture resets both before and after each test. Open
// must be followed by Close or by a button that ends the dialog before the next case opens its
// own.
constexpr int kPopUp = CUIPOI_Info::kSceneID;
constexpr tagPOINT kRathaus{9521360, 47139930};
// A point of zero in both x and y counts as no position: it makes the nearby search, the new
// favourite and the home or office note do nothing.
constexpr tagPOINT kNowhere{0, 0};
constexpr uint32_t kNearbyJob = 0x40240000;
constexpr uint32_t kNewFavouriteJob = 0x40050000;

// The toolbar's side of the pop-up: for the destination and the start it adds the place under the
// pop-up's name for it.
class CRouteOwner : public CRecordingOwner {
public:
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override {
        // The base class records the answer first, so the tests can read it from owner.answers
        // whatever is done with it below.
        CRecordingOwner::DialogEndCallback(dialog, result);
        unsigned short name[32];
        // Nonzero only for the destination and start answers, and only then is the name used. Any
        // other answer, such as 2 for close, leaves the route alone.
        if (CUIPOI_Info::GetRouteNodeName(result, name, 32)) {
            const bool start = result == CUIPOI_Info::kStartButtonID;
            // A destination replaces the targets already there, so the route ends up with one. A
            // start is set beside them and must not delete them.
            if (!start) {
                g_obDataFunctionApp.Route_DeleteTargetNodes();
            }
            g_obDataFunctionApp.Route_AddRouteNode(start ? 0 : 1, CUIPOI_Info::m_infoMyPOI.point, name, 0, -1);
        }
        return 0;
    }
};

std::u16string TextOf(unsigned short id) {
    CUIBase* object = screentest::ScreenObject(kPopUp, id);
    auto* text = dynamic_cast<CUIText*>(object);
    // A missing object, or one that is not a text, gives a visible marker instead of an empty
    // string, so a check for an empty text cannot pass by accident. The cast of a null pointer is
    // null and needs no test of its own.
    return text ? Text(text->GetText()) : u"(none)";
}

class POIInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        ASSERT_TRUE(screentest::ShowBehind(*session, 800, 480, "000", EBehind::kMap));
        // A home or office note left set would make the next opening store a favourite, so notes
        // and record are reset before any pop-up is opened.
        CUIMyPOIListLayer::ResetNotes();
        CUIPOI_Info::ResetRecord();
        ASSERT_TRUE(screentest::ClearRoute(*session));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
    }
    void TearDown() override {
        // Closes a pop-up that a failed assertion left open, while the owner it answers to still
        // exists: the owner is a member of this fixture.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kPopUp), CLOSE_SCENE_DESTROY);
        // The session is null when the test was skipped; the resets below do not go through it and
        // run either way.
        if (session) {
            EXPECT_TRUE(screentest::ClearRoute(*session));
            g_pCoreData->m_MyPOICtrl.DeleteAll();
        }
        CUIMyPOIListLayer::ResetNotes();
        CUIPOI_Info::ResetRecord();
    }

    // Opens the pop-up for the owner and fills it as its openers do.
    CUIPOI_Info* Open(const char16_t* name, const char16_t* address, const char16_t* telephone, tagPOINT point) {
        auto* popUp = dynamic_cast<CUIPOI_Info*>(screentest::OpenDialog(kPopUp, nullptr, nullptr, &owner));
        if (popUp) {
            // The buffers are named locals so that they live through the SetInfo call, which takes
            // plain pointers into them.
            std::vector<unsigned short> n = fixtures::Wide(name ? name : u"");
            std::vector<unsigned short> a = fixtures::Wide(address ? address : u"");
            std::vector<unsigned short> t = fixtures::Wide(telephone ? telephone : u"");
            popUp->SetInfo(name ? n.data() : nullptr, address ? a.data() : nullptr, telephone ? t.data() : nullptr,
                           point);
        }
        session->Frame();
        return popUp;
    }
    // A finger on a button of the open pop-up: close is the back button of its drawer's bar.
    bool Tap(unsigned short button) {
        auto* popUp = dynamic_cast<CUIPOI_Info*>(CSceneBase::Find(kPopUp));
        // The close button belongs to the drawer and not to the scene's own objects, so it is
        // tapped through the drawer's view. The other buttons are found by scene and id.
        if (button != CUIPOI_Info::kCloseButtonID) {
            return screentest::TapObject(session->Host(), kPopUp, button);
        }
        return popUp && popUp->GetDrawerMenu() &&
               screentest::TapViewObject(session->Host(), *popUp->GetDrawerMenu(), button);
    }
    void Close() {
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kPopUp), CLOSE_SCENE_DESTROY);
        // Runs a frame after the scene is destroyed, so the next opening starts from a screen
        // without the pop-up.
        session->Frame();
    }

    CScreenSession* session = nullptr;
    CRouteOwner owner;
};

TEST_F(POIInfoTest, SetInfoFillsTheRecordAndTheTextsFromTheArgumentsOrTheNamesFields) {
    // Longer than the record's room for a name: of the 80 characters 63 are kept. The telephone in
    // the same case has 19 digits, of which 15 are kept.
    const std::u16string longName(80, u'名');
    struct SCase {
        const char* what;
        const char16_t* name;
        const char16_t* address;
        const char16_t* telephone;
        std::u16string shownName, shownAddress, shownTelephone;
    };
    const SCase cases[] = {
        {"three fields of the name", u"Vaduz Rathaus|+423 236 60 00|Städtle 6", u"", u"", u"Vaduz Rathaus",
         u"Städtle 6", u"+423 236 60 00"},
        {"the arguments' first fields", u"Kunstmuseum|1|2", u"Städtle 32|9490", u"+423 235 03 00|fax",
         u"Kunstmuseum", u"Städtle 32", u"+423 235 03 00"},
        {"an empty name and an empty record", u"", u"", u"", u"未命名地点", u"", u""},
        {"no arguments", nullptr, nullptr, nullptr, u"", u"", u""},
        {"fields cut to their room", longName.c_str(), u"", u"0123456789012345678", std::u16string(63, u'名'), u"",
         u"012345678901234"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(c.name, c.address, c.telephone, kRathaus), nullptr);
        const tagMYPOI_INFOQ3& record = CUIPOI_Info::m_infoMyPOI;
        EXPECT_EQ(Text(record.name), c.shownName);
        EXPECT_EQ(Text(record.address), c.shownAddress);
        EXPECT_EQ(Text(record.telephone), c.shownTelephone);
        EXPECT_EQ(record.point.x, kRathaus.x);
        EXPECT_EQ(record.point.y, kRathaus.y);
        EXPECT_EQ(TextOf(CUIPOI_Info::kNameTextID), c.shownName);
        EXPECT_EQ(TextOf(CUIPOI_Info::kAddressTextID), c.shownAddress);
        EXPECT_EQ(TextOf(CUIPOI_Info::kTelephoneTextID), c.shownTelephone);
        EXPECT_EQ(TextOf(CUIPOI_Info::kTitleTextID), u"地点详情");
        Close();
    }
}

TEST_F(POIInfoTest, AnEmptyNameKeepsTheRecordsName) {
    CUIPOI_Info* popUp = Open(u"Vaduz Rathaus", u"", u"", kRathaus);
    ASSERT_NE(popUp, nullptr);
    std::vector<unsigned short> empty = fixtures::Wide(u"");
    popUp->SetInfo(empty.data(), nullptr, nullptr, kRathaus);
    EXPECT_EQ(Text(CUIPOI_Info::m_infoMyPOI.name), u"Vaduz Rathaus");
    EXPECT_EQ(TextOf(CUIPOI_Info::kNameTextID), u"Vaduz Rathaus");
}

TEST_F(POIInfoTest, EachButtonTappedThroughTheHostEndsThePopUpWithItsAnswer) {
    struct SCase {
        const char* what;
        unsigned short button;
        tagPOINT point;
        unsigned int result;
        uint32_t job;  // the job asked for; 0: none
    };
    // Destination and start answer with their own button ids, 13292 and 13293, which lets the
    // owner tell them apart. The others answer 2 and, if the place has a position, ask for a job
    // themselves. Without a position the pop-up still closes with 2, but no job is asked for.
    const SCase cases[] = {
        {"destination", CUIPOI_Info::kDestinationButtonID, kRathaus, 13292, 0},
        {"start", CUIPOI_Info::kStartButtonID, kRathaus, 13293, 0},
        {"nearby", CUIPOI_Info::kNearbyButtonID, kRathaus, 2, kNearbyJob},
        {"nearby without a position", CUIPOI_Info::kNearbyButtonID, kNowhere, 2, 0},
        {"new favourite", CUIPOI_Info::kFavouriteButtonID, kRathaus, 2, kNewFavouriteJob},
        {"new favourite without a position", CUIPOI_Info::kFavouriteButtonID, kNowhere, 2, 0},
        {"close", CUIPOI_Info::kCloseButtonID, kRathaus, 2, 0},
    };
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The nearby and favourite cases ask for another job, so the map is opened again before
        // each case.
        ASSERT_TRUE(screentest::OpenBehind(*session, EBehind::kMap));
        owner.answers.clear();
        // Read after the map is opened, since that asks for a job too. A case that expects no job
        // then compares with this value.
        const uint32_t before = jobs.m_nRequestedJob;
        ASSERT_NE(Open(u"Vaduz Rathaus", u"Städtle 6", u"", c.point), nullptr);
        ASSERT_TRUE(Tap(c.button));
        // The owner has its answer as soon as the tap returns, before any frame; the scene is gone
        // after the next one. Exactly one answer means that the closing does not send a second.
        ASSERT_EQ(owner.answers.size(), 1u);
        EXPECT_EQ(owner.answers[0].result, c.result);
        EXPECT_EQ(jobs.m_nRequestedJob, c.job ? c.job : before);
        session->Frame();
        EXPECT_FALSE(SceneOpen(kPopUp));
        EXPECT_EQ(Text(CUIPOI_Info::m_infoMyPOI.name), u"Vaduz Rathaus") << "kept for the opener";
    }
}

TEST_F(POIInfoTest, TheOpenerAddsThePlaceUnderItsNameOrTheStandIn) {
    struct SCase {
        const char* set;
        const char16_t* name;  // null: SetInfo without a name
        unsigned short button;
        std::u16string nodeName;
    };
    const SCase cases[] = {
        {"000", u"Vaduz Rathaus|+423 236 60 00", CUIPOI_Info::kDestinationButtonID, u"Vaduz Rathaus"},
        {"000", u"Vaduz Rathaus", CUIPOI_Info::kStartButtonID, u"Vaduz Rathaus"},
        {"000", nullptr, CUIPOI_Info::kDestinationButtonID, u"目的地"},
        {"en-day", nullptr, CUIPOI_Info::kStartButtonID, u"Start"},
    };
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.button));
        session->UseUISet(c.set);
        // Nodes of the case before would otherwise still be there, and a start or target that was
        // not added could go unnoticed.
        ASSERT_TRUE(screentest::ClearRoute(*session));
        ASSERT_NE(Open(c.name, nullptr, nullptr, kRathaus), nullptr);
        ASSERT_TRUE(screentest::TapObject(session->Host(), kPopUp, c.button));
        session->Frame();
        const bool start = c.button == CUIPOI_Info::kStartButtonID;
        // A start is counted by its flag and a destination by the number of targets, so each case
        // looks at the side its button changes.
        ASSERT_EQ(start ? route.GetStartFlag() : route.GetTargetCount(), 1);
        EXPECT_EQ(Text((start ? route.GetStartNode() : route.GetTargetNode(0))->name), c.nodeName);
    }
    // The first unit starts as 1, so the 0 found afterwards shows that the call clears the name
    // even when it refuses an answer.
    unsigned short out[32] = {1};
    EXPECT_EQ(CUIPOI_Info::GetRouteNodeName(2, out, 32), 0);
    EXPECT_EQ(out[0], 0);
}

TEST_F(POIInfoTest, TheCategoryScreensNoteStoresTheLastPlaceAsHomeOrOfficeWhenItHasAPosition) {
    struct SCase {
        const char* what;
        bool home;
        tagPOINT point;
        unsigned char storedLayer;  // 0: nothing stored
    };
    const SCase cases[] = {
        {"home", true, kRathaus, kMyPOIHomeLayer},
        {"office", false, kRathaus, kMyPOIOfficeLayer},
        {"a place without a position", true, kNowhere, 0},
    };
    CMyPOICtrlDep& favourites = g_pCoreData->m_MyPOICtrl;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the favourites for each case, so a home stored by an earlier case is not taken
        // for a new one.
        favourites.DeleteAll();
        // The first opening only puts the place into the static record. The pop-up is closed
        // before the note is set, and the record keeps the place.
        ASSERT_NE(Open(u"Vaduz Rathaus", u"Städtle 6", u"", c.point), nullptr);
        Close();
        (c.home ? CUIMyPOIListLayer::m_bIsHomeSelected : CUIMyPOIListLayer::m_bIsOfficeSelected) = 1;
        // The second opening finds the note, stores the place still in the record and then empties
        // the record. Its own arguments are null with no position, so what is stored can come only
        // from the first opening.
        ASSERT_NE(Open(nullptr, nullptr, nullptr, kNowhere), nullptr);
        // Both notes are cleared even when the place has no position and nothing is stored, so a
        // note works for one opening only.
        EXPECT_EQ(CUIMyPOIListLayer::m_bIsHomeSelected, 0);
        EXPECT_EQ(CUIMyPOIListLayer::m_bIsOfficeSelected, 0);
        EXPECT_EQ(Text(CUIPOI_Info::m_infoMyPOI.name), u"") << "the record starts empty";
        const tagMYPOI_INFO_Q3* home = favourites.GetHomeItem();
        const tagMYPOI_INFO_Q3* office = favourites.GetOfficeItem();
        if (c.storedLayer == 0) {
            EXPECT_EQ(home, nullptr);
            EXPECT_EQ(office, nullptr);
        } else {
            // The layer picks which of the two items must exist: for the office case home is not
            // looked at, and the office item must hold the place.
            const tagMYPOI_INFO_Q3* stored = c.storedLayer == kMyPOIHomeLayer ? home : office;
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->point.x, kRathaus.x);
            tagMYPOI_INFOQ3 record{};
            ASSERT_EQ(favourites.GetItem(stored, &record), 1);
            EXPECT_EQ(Text(record.name), u"Vaduz Rathaus");
        }
        Close();
    }
}

TEST_F(POIInfoTest, ALayoutSwitchKeepsThePlace) {
    ASSERT_NE(Open(u"Vaduz Rathaus|+423 236 60 00|Städtle 6", u"", u"", kRathaus), nullptr);
    // The new layout makes the text objects again, and they must be filled from the record, as
    // SetInfo is not called a second time.
    session->UseScreen(480, 800);
    session->Frame();
    EXPECT_EQ(TextOf(CUIPOI_Info::kNameTextID), u"Vaduz Rathaus");
    EXPECT_EQ(TextOf(CUIPOI_Info::kAddressTextID), u"Städtle 6");
    EXPECT_EQ(CUIPOI_Info::m_infoMyPOI.point.x, kRathaus.x);
    // Tapping after the switch shows that the new buttons work and that the dialog still answers
    // to the same owner.
    ASSERT_TRUE(screentest::TapObject(session->Host(), kPopUp, CUIPOI_Info::kDestinationButtonID));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0].result, 13292u);
}

TEST_F(POIInfoTest, LooksAsItsGoldenInBothSizesByDayByNightAndInEnglish) {
    struct SCase {
        int width, height;
        const char* set;
        EBehind behind;
        const char16_t* name;
        const char16_t* address;
        const char16_t* telephone;
        const char* golden;
    };
    // The wide pictures lie over the map and the upright ones over a plain screen. The upright
    // night case has no telephone, so its picture covers the pop-up with an empty line.
    const SCase cases[] = {
        {800, 480, "000", EBehind::kMap, u"瓦杜兹市政厅", u"列支敦士登 瓦杜兹 市中心街 6 号", u"+423 236 60 00",
         "poi_info_800x480_day"},
        {800, 480, "zh-night", EBehind::kMap, u"瓦杜兹市政厅", u"列支敦士登 瓦杜兹 市中心街 6 号", u"+423 236 60 00",
         "poi_info_800x480_night"},
        {800, 480, "en-day", EBehind::kMap, u"Vaduz Town Hall", u"Städtle 6, 9490 Vaduz", u"+423 236 60 00",
         "poi_info_800x480_en"},
        {480, 800, "000", EBehind::kScreen, u"瓦杜兹市政厅", u"列支敦士登 瓦杜兹 市中心街 6 号", u"+423 236 60 00",
         "poi_info_480x800_day"},
        {480, 800, "zh-night", EBehind::kScreen, u"瓦杜兹市政厅", u"列支敦士登 瓦杜兹 市中心街 6 号", u"",
         "poi_info_480x800_night"},
        {480, 800, "en-night", EBehind::kScreen, u"Vaduz Town Hall", u"Städtle 6, 9490 Vaduz", u"+423 236 60 00",
         "poi_info_480x800_en"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // Size, set and background change with the case, so the scene behind is set up again
        // before the pop-up is opened over it.
        ASSERT_TRUE(screentest::ShowBehind(*session, c.width, c.height, c.set, c.behind));
        ASSERT_NE(Open(c.name, c.address, c.telephone, kRathaus), nullptr);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
        Close();
    }
}

}  // namespace
