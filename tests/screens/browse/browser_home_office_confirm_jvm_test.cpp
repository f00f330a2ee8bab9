// The home/office confirmation (scenes 3041 and 3042) through the Java host, opened as its owners
// open it: over a favourites list that picks home or office (3066, 3067) it stores the listed item
// with category 7 or 8; over the home browse screen (3039) the place the preview map highlights,
// and nothing when the preview map is hidden; cancel stores nothing. Its texts by the scene, and
// golden pictures in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <string>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "mapview/scenes/map_preview_scene_base.h"
#include "screens/browse/browser_home_office_confirm.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/route_test_kit.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/views/ui_view.h"

namespace {

using Confirm = CUIBrowserHomOfficeConfirm;
using screentest::CScreenSession;
using screentest::GoldenName;

constexpr uint32_t kFreeBrowseJob = 0x09010000;
constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr tagPOINT kListed{9521000, 47141000};

// The owner the dialog is opened over: a view under the root scene with the owner's scene id,
// which records the results it is told.
class COwnerView final : public CUIView, public screentest::CRecordingOwner {
public:
    explicit COwnerView(int sceneID) : CUIView(CSceneBase::Find(1), sceneID, 1) {}
};

class HomeOfficeConfirmTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        ASSERT_TRUE(session->OpenJob(kFreeBrowseJob));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
    }
    void TearDown() override {
        if (owner) {
            owner->DestroyScene(1);
        }
        if (session) {
            g_pCoreData->m_MyPOICtrl.DeleteAll();
        }
    }

    // The dialog of the scene over a new owner of the scene id.
    Confirm* Open(int dialogScene, int ownerScene) {
        if (owner) {
            owner->DestroyScene(1);
        }
        owner = new COwnerView(ownerScene);
        if (g_obSceneFunctionApp.CreateSceneItem(owner, CSceneBase::Find(1)) != 1) {
            return nullptr;
        }
        auto* dialog = dynamic_cast<Confirm*>(screentest::OpenDialog(dialogScene, nullptr, nullptr, owner, ownerScene));
        session->Frame();
        return dialog;
    }
    // One listed favourite at kListed; its index entry.
    const tagMYPOI_INFO_Q3* ListedItem() {
        tagMYPOI_INFOQ3 record{};
        record.point = kListed;
        const std::vector<unsigned short> name = fixtures::Wide(u"Rathaus");
        std::copy(name.begin(), name.end(), record.name);
        g_obDataFunctionApp.MyPOI_AddNew(&record);
        CMyPOICtrlDep& store = g_pCoreData->m_MyPOICtrl;
        return store.GetCount() == 1 ? store.GetEntry(0) : nullptr;
    }
    const tagMYPOI_INFO_Q3* FirstOfLayer(unsigned char layer) {
        return layer == kMyPOIHomeLayer ? g_pCoreData->m_MyPOICtrl.GetHomeItem()
                                        : g_pCoreData->m_MyPOICtrl.GetOfficeItem();
    }

    CScreenSession* session = nullptr;
    COwnerView* owner = nullptr;
};

// The question of the dialog's scene is shown, the other one hidden, the spare parts never.
TEST_F(HomeOfficeConfirmTest, TheDialogAsksForHomeOrOfficeByItsScene) {
    struct SCase {
        int scene;
        bool home;
    };
    for (const SCase& c : {SCase{Confirm::kHomeScene, true}, SCase{Confirm::kOfficeScene, false}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_NE(Open(c.scene, Confirm::kHomeListScene), nullptr);
        const struct {
            unsigned short id;
            bool shown;
        } parts[] = {{Confirm::kCancelButtonID, true}, {Confirm::kOKButtonID, true},
                     {Confirm::kHomeTextID, c.home},   {Confirm::kOfficeTextID, !c.home},
                     {Confirm::kSpareTextID, false},    {Confirm::kSpareMarkID, false}};
        for (const auto& part : parts) {
            CUIBase* object = screentest::ScreenObject(c.scene, part.id);
            ASSERT_NE(object, nullptr) << part.id;
            EXPECT_EQ(object->GetVisible() != 0, part.shown) << part.id;
        }
        ASSERT_TRUE(screentest::TapObject(session->Host(), c.scene, Confirm::kCancelButtonID));
        session->Frame();
    }
}

// Over the favourites lists the listed item is stored again as home (3066) or office (3067); the
// dialog ends with 1 and the main menu opens. Cancel stores nothing and ends with 2.
TEST_F(HomeOfficeConfirmTest, FromAListTheListedItemBecomesHomeOrOffice) {
    struct SCase {
        int dialog;
        int owner;
        unsigned short button;
        unsigned char layer;
        bool stored;
        unsigned int result;
    };
    const SCase cases[] = {
        {Confirm::kHomeScene, Confirm::kHomeListScene, Confirm::kOKButtonID, kMyPOIHomeLayer, true, 1},
        {Confirm::kOfficeScene, Confirm::kOfficeListScene, Confirm::kOKButtonID, kMyPOIOfficeLayer, true, 1},
        {Confirm::kHomeScene, Confirm::kHomeListScene, Confirm::kCancelButtonID, kMyPOIHomeLayer, false, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + " over " + std::to_string(c.owner) + ", " + std::to_string(c.button));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        ASSERT_TRUE(session->OpenJob(kFreeBrowseJob));
        const tagMYPOI_INFO_Q3* listed = ListedItem();
        ASSERT_NE(listed, nullptr);
        Confirm* dialog = Open(c.dialog, c.owner);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetOwnerScene(), c.owner);
        EXPECT_EQ(dialog->SetGoal(&g_pCoreData->m_MyPOICtrl, listed), 1);
        ASSERT_TRUE(screentest::TapObject(session->Host(), c.dialog, c.button));
        session->Frame();
        ASSERT_EQ(owner->answers.size(), 1u);
        EXPECT_EQ(owner->answers[0].scene, c.dialog);
        EXPECT_EQ(owner->answers[0].result, c.result);
        const tagMYPOI_INFO_Q3* stored = FirstOfLayer(c.layer);
        EXPECT_EQ(stored != nullptr, c.stored);
        if (stored) {
            EXPECT_EQ(stored->point.x, kListed.x);
            EXPECT_EQ(stored->point.y, kListed.y);
            EXPECT_TRUE(session->FramesUntil(
                [] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kMainMenuJob; }, 20));
        }
    }
}

// Over the home browse screen the place the preview map highlights becomes home; with the preview
// map hidden nothing is stored, and the dialog still ends with 1.
TEST_F(HomeOfficeConfirmTest, FromTheBrowseScreenThePreviewsHighlightBecomesHome) {
    for (const bool previewShown : {true, false}) {
        SCOPED_TRACE(previewShown ? "preview shown" : "preview hidden");
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        ASSERT_TRUE(session->OpenJob(kFreeBrowseJob));
        auto* preview = dynamic_cast<CPreviewMarkScene*>(CSceneBase::Find(Confirm::kPreviewScene));
        ASSERT_NE(preview, nullptr);
        preview->SetHighlightPOI(kListed);
        preview->SetVisible(previewShown ? 1 : 0);
        ASSERT_NE(Open(Confirm::kHomeScene, Confirm::kHomeBrowseScene), nullptr);
        ASSERT_TRUE(screentest::TapObject(session->Host(), Confirm::kHomeScene, Confirm::kOKButtonID));
        session->Frame();
        ASSERT_EQ(owner->answers.size(), 1u);
        EXPECT_EQ(owner->answers[0].result, 1u);
        const tagMYPOI_INFO_Q3* home = g_pCoreData->m_MyPOICtrl.GetHomeItem();
        EXPECT_EQ(home != nullptr, previewShown);
        if (home) {
            EXPECT_EQ(home->point.x, kListed.x);
            EXPECT_EQ(home->point.y, kListed.y);
        }
    }
}

TEST_F(HomeOfficeConfirmTest, GoldenPictures) {
    for (const auto& [width, height] : {std::pair{800, 480}, std::pair{480, 800}}) {
        for (const char* set : {"000", "zh-night", "en-day"}) {
            for (const int scene : {Confirm::kHomeScene, Confirm::kOfficeScene}) {
                ASSERT_TRUE(screentest::ShowBehind(*session, width, height, set, screentest::EBehind::kScreen));
                ASSERT_NE(Open(scene, Confirm::kHomeListScene), nullptr);
                session->Frame();
                const std::string name = scene == Confirm::kHomeScene ? "home_confirm" : "office_confirm";
                EXPECT_EQ(CScreenSession::CompareScreen(GoldenName(name, width, height, set)), "");
                ASSERT_TRUE(screentest::TapObject(session->Host(), scene, Confirm::kCancelButtonID));
                session->Frame();
            }
        }
    }
}

}  // namespace
