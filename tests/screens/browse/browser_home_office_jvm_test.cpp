// The home and office browse screens (scenes 3039 and 3040) through the Java host: the map dragged
// to a place and stored as home or office through the confirmation, the favourites file read
// back; cancel stores nothing; back opens the main menu; golden pictures by day, by night and in
// English.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/functions/map_function_app.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "screens/browse/browser_home_office_confirm.h"
#include "screens/browse/ui_browser_home_office.h"
#include "tests/screens/favourites/favourites_test_kit.h"
#include "tests/screens/route_test_kit.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_taps.h"

namespace {

using Screen = CUIBrowserHomeOffice;
using Confirm = CUIBrowserHomOfficeConfirm;
using screentest::CScreenSession;
using screentest::Store;

constexpr uint32_t kHomeJob = 0x09090000;
constexpr uint32_t kOfficeJob = 0x090A0000;
constexpr uint32_t kMainMenuJob = 0x02000000;

// Each row holds all that differs between the two screens, so one test body can run the same steps
// on both. The layer is also the switch for the expected answers: it decides whether IsHome or
// IsOffice must be true and which item is read back from the store.
struct SKind {
    const char* what;
    uint32_t job;
    int scene;
    unsigned short button;
    int confirm;
    unsigned char layer;
    tagPOINT dragTo;  // from (300, 300)
};
// The two drags go different ways, (+120, -80) for home and (-120, +60) for office, so the two
// stored places differ and a mix-up of the kinds would show in the coordinates.
constexpr SKind kHome{"home", kHomeJob, Confirm::kHomeBrowseScene, Screen::kSetHomeButtonID, Confirm::kHomeScene,
                      kMyPOIHomeLayer, {420, 220}};
constexpr SKind kOffice{"office", kOfficeJob, Confirm::kOfficeBrowseScene, Screen::kSetOfficeButtonID,
                        Confirm::kOfficeScene, kMyPOIOfficeLayer, {180, 360}};

class BrowserHomeOfficeTest : public screentest::FavouritesTest {
protected:
    // The screen of the kind on the map centred on Vaduz.
    Screen* Open(const SKind& kind) {
        g_pCoreData->m_RouteCtrl.SetCarPosition(screentest::kVaduz);
        g_pCoreData->m_RouteCtrl.SetGpsPosition(screentest::kVaduz);
        screentest::CentreMapOnVaduz();
        // Going through the start-up notice job first gives each call the same starting job,
        // whichever job the pass before ended in.
        if (!session->OpenJob(screentest::kStartupNoticeJob) || !session->OpenJob(kind.job)) {
            return nullptr;
        }
        // Centred again once the job is open, so that the start of the drag does not depend on
        // where opening the screen left the map.
        screentest::CentreMapOnVaduz();
        session->Frame();
        // Null when the scene is not open or is of another class; the callers assert on it before
        // they go on.
        return dynamic_cast<Screen*>(CSceneBase::Find(kind.scene));
    }
    // The map dragged by the finger through the host; the map's centre afterwards.
    tagPOINT Drag(tagPOINT to) {
        // The swipe starts at (300, 300), the point the dragTo values are chosen against. The
        // centre is read only after two frames, and it is in map units, not pixels.
        screentest::Swipe(session->Host(), {300, 300}, to);
        session->Frame();
        session->Frame();
        return g_obMapFunctionApp.GetHeart();
    }
};

TEST_F(BrowserHomeOfficeTest, TheDraggedMapsCentreIsStoredAsHomeOrOffice) {
    for (const SKind& kind : {kHome, kOffice}) {
        SCOPED_TRACE(kind.what);
        Screen* screen = Open(kind);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->IsHome(), kind.layer == kMyPOIHomeLayer);
        EXPECT_EQ(screen->IsOffice(), kind.layer == kMyPOIOfficeLayer);
        const tagPOINT start = g_obMapFunctionApp.GetHeart();
        const tagPOINT place = Drag(kind.dragTo);
        // Guards the checks below: if the map had stayed where it was, a stored place equal to the
        // start would pass as well. The sum of both axes must exceed 100 map units.
        ASSERT_GT(std::abs(place.x - start.x) + std::abs(place.y - start.y), 100);

        ASSERT_TRUE(screentest::TapObject(session->Host(), kind.scene, kind.button));
        session->Frame();
        // The confirmation must be open before its OK button can be tapped, so its absence ends
        // the test here.
        ASSERT_NE(CSceneBase::Find(kind.confirm), nullptr);
        ASSERT_TRUE(screentest::TapObject(session->Host(), kind.confirm, Confirm::kOKButtonID));
        EXPECT_TRUE(ActiveSoon(kMainMenuJob));

        const tagMYPOI_INFO_Q3* stored =
            kind.layer == kMyPOIHomeLayer ? Store().GetHomeItem() : Store().GetOfficeItem();
        ASSERT_NE(stored, nullptr);
        // Stored and displayed centre may differ by up to 2 map units on each axis.
        EXPECT_NEAR(stored->point.x, place.x, 2);
        EXPECT_NEAR(stored->point.y, place.y, 2);
    }
    // Both are in the file, each in its own category.
    const std::vector<std::string> onDisk = screentest::PlacesOnDisk();
    // The store is not emptied between the two passes, so two entries prove that storing the
    // office did not replace the home. The order checked is that of the passes, home first.
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_NE(onDisk[0].find(" / 7 / "), std::string::npos) << onDisk[0];
    EXPECT_NE(onDisk[1].find(" / 8 / "), std::string::npos) << onDisk[1];
}

TEST_F(BrowserHomeOfficeTest, CancelStoresNothingAndBackOpensTheMainMenu) {
    ASSERT_NE(Open(kHome), nullptr);
    // Read after the screen has opened, so the comparison below covers just the confirmation and
    // its cancelling.
    const std::string before = screentest::FavouritesFile();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kHome.scene, kHome.button));
    session->Frame();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kHome.confirm, Confirm::kCancelButtonID));
    session->Frame();
    EXPECT_EQ(CSceneBase::Find(kHome.confirm), nullptr);
    EXPECT_EQ(Store().GetCount(), 0);
    EXPECT_EQ(screentest::FavouritesFile(), before);
    // Cancelling closes the confirmation alone: the home screen's job must still be active, or the
    // back button tapped next would have no screen.
    EXPECT_EQ(screentest::Jobs().m_nActiveJob, kHomeJob);

    ASSERT_TRUE(screentest::TapObject(session->Host(), kHome.scene, Screen::kBackButtonID));
    EXPECT_TRUE(ActiveSoon(kMainMenuJob));
}

TEST_F(BrowserHomeOfficeTest, GoldenPictures) {
    struct SLook {
        const SKind* kind;
        const char* set;
    };
    for (const SLook& look : {SLook{&kHome, "000"}, SLook{&kHome, "zh-night"}, SLook{&kHome, "en-day"},
                              SLook{&kOffice, "000"}, SLook{&kOffice, "en-day"}}) {
        // The set is chosen before the screen opens, so the screen is opened with the look that is
        // compared.
        session->UseUISet(look.set);
        ASSERT_NE(Open(*look.kind), nullptr);
        for (int i = 0; i < 5; ++i) {
            session->Frame();
        }
        // Compares addresses, which works because the rows point at kHome and kOffice themselves
        // and not at copies.
        const std::string name = look.kind == &kHome ? "browser_home" : "browser_office";
        EXPECT_EQ(CScreenSession::CompareScreen(screentest::GoldenName(name, 800, 480, look.set)), "");
    }
}

}  // namespace
