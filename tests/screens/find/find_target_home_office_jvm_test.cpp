// The home/office dialog (scenes 3054 and 3055) through the Java host, opened as the main menu
// opens it when home or office is not set (by scene id, as a dialog of an owner) over a screen: the
// title of its place, the job each way of picking the place asks for, close ending it with 2, and
// golden pictures in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/core/wendax_core_data.h"
#include "screens/find/find_target_home_office.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CRecordingOwner;
using screentest::CScreenSession;
using screentest::EBehind;
using screentest::SceneOpen;

// Opens the dialog by the scene id of home or office and follows a tap to one of two outcomes.
// Picking a place changes the requested job in the shared core data and leaves the owner without
// an answer, while closing answers the owner with 2 and leaves the requested job untouched. Each
// case closes its scene before the next one opens, and TearDown does so again for a test that
// stopped early.
constexpr int kHome = CUIFindTargetHomeOffice::kHomeScene;
constexpr int kOffice = CUIFindTargetHomeOffice::kOfficeScene;

class FindTargetHomeOfficeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        ASSERT_TRUE(screentest::ShowBehind(*session, 800, 480, "000", EBehind::kScreen));
    }
    void TearDown() override {
        // Both scenes are closed whichever one the test used, since a failed ASSERT skips the
        // closing at the end of a case.
        for (int scene : {kHome, kOffice}) {
            g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(scene), CLOSE_SCENE_DESTROY);
        }
        // Null after a skipped SetUp, for which googletest runs TearDown too.
        if (session) {
            session->Frame();
        }
    }

    // Passes no values to the dialog: the scene id alone tells home from office. Tells only
    // whether a dialog opened, as the tests reach its controls by scene and object id.
    bool Open(int scene) {
        const bool opened = screentest::OpenDialog(scene, nullptr, nullptr, &owner) != nullptr;
        session->Frame();
        return opened;
    }

    CScreenSession* session = nullptr;
    CRecordingOwner owner;
};

TEST_F(FindTargetHomeOfficeTest, TheDialogShowsTheTitleOfItsPlace) {
    struct SCase {
        int scene;
        const char* set;
        const char* shown;
    };
    const SCase cases[] = {
        {kHome, "000", "尚未设置家的位置"},
        {kOffice, "000", "尚未设置公司的位置"},
        {kHome, "en-day", "Your home is not set yet"},
        {kOffice, "en-night", "Your office is not set yet"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.set);
        // The set comes before the opening because the expected title is in its language.
        session->UseUISet(c.set);
        ASSERT_TRUE(Open(c.scene));
        // Both scenes contain both titles, and the scene decides which one shows: for kHome the
        // home title must be visible and the office title hidden, for kOffice the other way round.
        const unsigned short shownID = c.scene == kHome ? CUIFindTargetHomeOffice::kHomeTitleID
                                                        : CUIFindTargetHomeOffice::kOfficeTitleID;
        const unsigned short hiddenID = c.scene == kHome ? CUIFindTargetHomeOffice::kOfficeTitleID
                                                         : CUIFindTargetHomeOffice::kHomeTitleID;
        CUIBase* shown = screentest::ScreenObject(c.scene, shownID);
        CUIBase* hidden = screentest::ScreenObject(c.scene, hiddenID);
        ASSERT_NE(shown, nullptr);
        // The hidden title has to exist as well; its visibility is read through this pointer.
        ASSERT_NE(hidden, nullptr);
        EXPECT_TRUE(shown->GetVisible());
        EXPECT_FALSE(hidden->GetVisible());
        EXPECT_EQ(screentest::ObjectText(c.scene, shownID), c.shown);
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(c.scene), CLOSE_SCENE_DESTROY);
        session->Frame();
    }
}

TEST_F(FindTargetHomeOfficeTest, EachWayOfPickingThePlaceAsksForItsJobAndCloseEndsWithTwo) {
    struct SCase {
        int scene;
        unsigned short button;
        uint32_t job;  // 0: no job asked for
        bool ends;
    };
    // Each way of picking has a separate job for home and office, and the two differ by
    // 0x00010000: 0x09090000 and 0x090A0000 on the map, 0x400A0000 and 0x400B0000 from the list.
    const SCase cases[] = {
        {kHome, CUIFindTargetHomeOffice::kPickOnMapButtonID, 0x09090000, false},
        {kOffice, CUIFindTargetHomeOffice::kPickOnMapButtonID, 0x090A0000, false},
        {kHome, CUIFindTargetHomeOffice::kPickFromListButtonID, 0x400A0000, false},
        {kOffice, CUIFindTargetHomeOffice::kPickFromListButtonID, 0x400B0000, false},
        {kHome, CUIFindTargetHomeOffice::kCloseButtonID, 0, true},
        {kOffice, CUIFindTargetHomeOffice::kCloseButtonID, 0, true},
    };
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + std::to_string(c.button));
        // The case before may have asked for a job, so the screen behind is opened again and does
        // not depend on the order of the cases.
        ASSERT_TRUE(screentest::OpenBehind(*session, EBehind::kScreen));
        owner.answers.clear();
        // Read after the screen behind is open and before the tap, so that a difference can be put
        // down to the button.
        const uint32_t before = jobs.m_nRequestedJob;
        ASSERT_TRUE(Open(c.scene));
        ASSERT_TRUE(screentest::TapObject(session->Host(), c.scene, c.button));
        // With job 0 the expected value is the one read before the tap: closing must not ask for a
        // job.
        EXPECT_EQ(jobs.m_nRequestedJob, c.job ? c.job : before);
        if (c.ends) {
            ASSERT_EQ(owner.answers.size(), 1u);
            EXPECT_EQ(owner.answers[0].result, 2u);
            // The answer is checked right after the tap, but the scene needs this frame before it
            // is checked for being gone.
            session->Frame();
            EXPECT_FALSE(SceneOpen(c.scene));
        } else {
            EXPECT_TRUE(owner.answers.empty()) << "the job change closes the screens, not the dialog";
        }
        // After a pick the dialog is still open and would stand in the way of the next case.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(c.scene), CLOSE_SCENE_DESTROY);
        session->Frame();
    }
}

TEST_F(FindTargetHomeOfficeTest, LooksAsItsGoldenInBothSizesByDayByNightAndInEnglish) {
    struct SCase {
        int width, height;
        const char* set;
        int scene;
        const char* golden;
    };
    const SCase cases[] = {
        {800, 480, "000", kHome, "home_office_800x480_day"},
        {800, 480, "zh-night", kOffice, "home_office_800x480_night"},
        {480, 800, "000", kOffice, "home_office_480x800_day"},
        {480, 800, "zh-night", kHome, "home_office_480x800_night"},
        {800, 480, "en-day", kHome, "home_office_800x480_en"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // Switches size and UI set before the dialog opens, so that it is laid out for the screen
        // its golden was taken in.
        ASSERT_TRUE(screentest::ShowBehind(*session, c.width, c.height, c.set, EBehind::kScreen));
        ASSERT_TRUE(Open(c.scene));
        session->Frame();
        // The comparison gives an empty string when the picture matches.
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(c.scene), CLOSE_SCENE_DESTROY);
        session->Frame();
    }
}

}  // namespace
