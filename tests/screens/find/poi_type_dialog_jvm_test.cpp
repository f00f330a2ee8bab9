// The point-of-interest type dialog through the Java host, opened as its callers open it (with
// the address of a type code, started as a dialog of an owner): the ten types with their labels
// and icons, a tapped row's code written and result 1, back's result 2 with nothing written;
// golden pictures in both sizes, by day and by night and in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "screens/find/poi_type_dialog.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/find/find_screen_test_kit.h"
#include "ui/lists/list_control.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

constexpr unsigned short kBack = 30002;

// The owner the dialog answers.
class Owner : public CDialogOwner {
public:
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override {
        answers.push_back({dialog ? dialog->GetSceneID() : 0, result});
        return 0;
    }
    std::vector<std::pair<int, unsigned int>> answers;
};

class PoiTypeDialogTest : public FindScreenTest {
protected:
    void TearDown() override {
        if (CSceneBase* open = CSceneBase::Find(kTypeScene)) {
            open->DestroyScene(1);
        }
    }

    // The dialog as the result screens open it: with the address of their type code.
    CUIFindQ9Type* OpenDialog() {
        CSceneBase* scene = g_obSceneFunctionApp.OpenParamScene(static_cast<_ESceneID>(kTypeScene), &code, nullptr,
                                                                1, SCENE_ROOT);
        auto* dialog = dynamic_cast<CUIFindQ9Type*>(scene);
        if (dialog) {
            dialog->SetTopMost(1);
            dialog->StartDialog(&owner, DIALOG_CLOSE_DESTROY);
            session->Frame();
        }
        return dialog;
    }

    Owner owner;
    int code = 3;
};

TEST_F(PoiTypeDialogTest, OffersTheTenTypesWithTheirLabelsAndIcons) {
    const char* chinese[] = {"全部类别", "购物", "餐饮", "旅游景点", "加油站", "停车场", "医院", "住宿", "银行", "交通"};
    CUIFindQ9Type* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ObjectText(kTypeScene, kTitleText), "选择类别");
    ASSERT_EQ(dialog->GetEntryCount(), 10);
    ASSERT_NE(dialog->GetListBox(), nullptr);
    EXPECT_EQ(dialog->GetListBox()->GetCount(), 10);
    for (int row = 0; row < 10; ++row) {
        const SPOITypeEntry& entry = dialog->GetEntries()[row];
        EXPECT_EQ(entry.code, static_cast<uint32_t>(row + 1));
        EXPECT_EQ(entry.enabled, 1u);
        EXPECT_EQ(Utf8Text(entry.label), chinese[row]) << row;
    }
    const int icons[] = {0, 30, 1, 0, 2, 10, 13, 16, 31, 62, 48, 0};
    for (int code = 0; code <= 11; ++code) {
        EXPECT_EQ(CUIFindQ9Type::TypeIcon(static_cast<uint32_t>(code)), icons[code]) << code;
    }
}

// Edge case: choosing row 4 stores code 5 and ends with result 1.
TEST_F(PoiTypeDialogTest, ARowTappedWritesItsCodeAndEndsWithOne) {
    CUIFindQ9Type* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapListRow(session->Host(), *dialog->GetListBox(), 4));
    EXPECT_EQ(code, 5);
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kTypeScene, 1u));
    session->Frame();
    EXPECT_EQ(CSceneBase::Find(kTypeScene), nullptr) << "the dialog goes";
}

// Edge case: leaving with back (30002) stores nothing and ends with result 2.
TEST_F(PoiTypeDialogTest, BackWritesNothingAndEndsWithTwo) {
    CUIFindQ9Type* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapViewObject(session->Host(), *dialog->GetDrawerMenu(), kBack));
    EXPECT_EQ(code, 3);
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kTypeScene, 2u));
}

TEST_F(PoiTypeDialogTest, TheLastTypesArePagedTo) {
    CUIFindQ9Type* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    CNUIList& list = *dialog->GetListBox();
    EXPECT_FALSE(TapListRow(session->Host(), list, 9)) << "the last type is off the first page";
    for (int taps = 0; taps < 3 && list.GetVisibleIndex() + list.GetPageSize() < 9; ++taps) {
        ASSERT_TRUE(TapViewObject(session->Host(), *dialog->GetButtonView(), 30027));
        for (int i = 0; i < 12; ++i) {
            session->Frame();
        }
    }
    ASSERT_TRUE(TapListRow(session->Host(), list, 9));
    EXPECT_EQ(code, 10);
}

TEST_F(PoiTypeDialogTest, LooksAsItsGoldenInBothSizesByDayAndByNight) {
    struct SCase {
        int width, height;
        const char* set;
        const char* golden;
    };
    const SCase cases[] = {
        {800, 480, "000", "poi_type_800x480_day"},       {800, 480, "zh-night", "poi_type_800x480_night"},
        {480, 800, "000", "poi_type_480x800_day"},       {480, 800, "zh-night", "poi_type_480x800_night"},
        {800, 480, "en-day", "poi_type_800x480_en"},     {480, 800, "en-night", "poi_type_480x800_en"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_NE(OpenDialog(), nullptr);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
        CSceneBase::Find(kTypeScene)->DestroyScene(1);
        session->Frame();
    }
}

}  // namespace
