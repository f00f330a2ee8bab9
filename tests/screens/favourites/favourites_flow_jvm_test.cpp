// A person's favourites from end to end through the Java host, by taps and the host's text
// input only: two places added through the editor (named, given a category and saved), one edited
// from the list, pinned, the list sorted through the sort screen, and a place deleted; after every
// step the favourites file on disk holds the store's places whole.
#include <gtest/gtest.h>

#include "app/functions/function_apps.h"
#include "screens/favourites/edit_my_poi_detail.h"
#include "screens/favourites/find_list_my_poi_sort.h"
#include "screens/favourites/my_poi_action_sel.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "tests/screens/favourites/favourites_test_kit.h"
#include "ui/lists/list_control.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

constexpr unsigned short kMore = 30003;
constexpr int kSettleFrames = 15;

class FavouritesFlowTest : public FavouritesTest {
protected:
    void Tap(int scene, unsigned short id) {
        ASSERT_TRUE(TapObject(session->Host(), scene, id)) << scene << " " << id;
        session->Frame();
    }
    void Type(int scene, unsigned short field, const std::string& text) {
        Tap(scene, field);
        EXPECT_EQ(session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String(text)), 1);
        session->Frame();
    }
    void TapRow(CNUIList& list, int row) {
        ASSERT_TRUE(TapListRow(session->Host(), list, row)) << row;
        session->Frame();
    }
    // The row of the category list that shows the category, dragged into view first.
    void ChooseCategory(int category) {
        auto* layers = Open<CUIMyPOIListLayer>(kLayerScene);
        ASSERT_NE(layers, nullptr);
        int row = 0;
        while (row < layers->GetLayerCount() && static_cast<int>(layers->GetLayers()[row].number) != category) {
            ++row;
        }
        for (int drag = 0; drag < 3 && !TapListRow(session->Host(), *layers->GetListBox(), row); ++drag) {
            tagRECT rect{};
            layers->GetListBox()->GetScreenRect(&rect);
            const int x = (rect.left + rect.right) / 2;
            Swipe(session->Host(), {x, rect.bottom - 20}, {x, rect.top + 20});
            for (int i = 0; i < kSettleFrames; ++i) {
                session->Frame();
            }
        }
    }
    // A new place prepared as the point-of-interest pop-up prepares one, then named, given the
    // category and saved through the editor.
    void AddPlace(const std::string& name, int dx, int category) {
        tagMYPOI_INFOQ3 fresh = RecordOf(Place(u"NewMyPOI", dx, dx));
        RecordLayer(fresh) = 0;
        ASSERT_TRUE(g_obFindFunctionApp.JSBrowserQ9_MyPOINew(&fresh));
        ASSERT_TRUE(ActiveSoon(kEditJob));
        Type(kEditScene, CUIEditMyPOIDetail::kNameTextID, name);
        Tap(kEditScene, CUIEditMyPOIDetail::kLayerNameID);
        ASSERT_TRUE(ActiveSoon(kLayerJob));
        ChooseCategory(category);
        ASSERT_TRUE(ActiveSoon(kEditJob));
        Tap(kEditScene, CUIEditMyPOIDetail::kSaveButtonID);
        ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob != kEditJob; }, 20));
    }
    CUIFindListMyPOI* List() { return Open<CUIFindListMyPOI>(kListScene); }
    // The list's row of the place with the name.
    int RowOf(const std::string& name) {
        const std::vector<S_MYPOISET>& elements = List()->GetElements();
        for (size_t row = 0; row < elements.size(); ++row) {
            if (TextOf(StoredRecord(static_cast<int>(elements[row].index)), MYPOI_TEXT_NAME) == name) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }
    void ExpectOnDisk(const std::vector<std::string>& places) {
        EXPECT_EQ(StoredPlaces(), places);
        EXPECT_EQ(PlacesOnDisk(), places);
    }
};

TEST_F(FavouritesFlowTest, AddEditPinSortAndDeleteThroughTheScreens) {
    AddPlace("Gasthof Löwen", 100, 5);
    ExpectOnDisk({"Gasthof Löwen / 5 / 0 / "});
    AddPlace("Rheinpark Stadion", 3000, 6);
    ExpectOnDisk({"Gasthof Löwen / 5 / 0 / ", "Rheinpark Stadion / 6 / 0 / "});

    // Edited from the list.
    ASSERT_TRUE(session->OpenJob(kListJob));
    ASSERT_NE(List(), nullptr);
    TapRow(*List()->GetListBox(), RowOf("Gasthof Löwen"));
    Tap(kActionScene, CUIMyPOIActionSel::kEditButtonID);
    ASSERT_TRUE(ActiveSoon(kEditJob));
    Type(kEditScene, CUIEditMyPOIDetail::kTelephoneTextID, "+4232221166");
    ExpectOnDisk({"Gasthof Löwen / 5 / 0 / +4232221166", "Rheinpark Stadion / 6 / 0 / "});
    Tap(kEditScene, CUIEditMyPOIDetail::kBackButtonID);
    ASSERT_TRUE(ActiveSoon(kListJob));

    // Pinned: the inn comes to the top.
    ASSERT_NE(List(), nullptr);
    TapRow(*List()->GetListBox(), RowOf("Gasthof Löwen"));
    Tap(kActionScene, CUIMyPOIActionSel::kPinButtonID);
    ExpectOnDisk({"Gasthof Löwen / 5 / 1 / +4232221166", "Rheinpark Stadion / 6 / 0 / "});
    EXPECT_EQ(RowOf("Gasthof Löwen"), 0);

    // Sorted by category through the drawer's "Sort".
    CListScreenParts& parts = *List();
    ASSERT_TRUE(TapViewObject(session->Host(), *parts.GetDrawerMenu(), kMore));
    for (int i = 0; i < kSettleFrames; ++i) {
        session->Frame();
    }
    ASSERT_TRUE(TapViewObject(session->Host(), *parts.GetDrawerMenu(), CUIFindListMyPOI::kSortButtonID));
    ASSERT_TRUE(ActiveSoon(kSortJob));
    auto* sort = Open<CUIFindListMyPOISort>(kSortScene);
    ASSERT_NE(sort, nullptr);
    TapRow(*sort->GetListBox(), 3);
    ASSERT_TRUE(ActiveSoon(kListJob));
    EXPECT_EQ(ListOrder(), 3);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->GetOrder(), 3);

    // The stadium deleted.
    EXPECT_EQ(RowOf("Rheinpark Stadion"), 1);
    TapRow(*List()->GetListBox(), RowOf("Rheinpark Stadion"));
    Tap(kActionScene, CUIMyPOIActionSel::kDeleteButtonID);
    ExpectOnDisk({"Gasthof Löwen / 5 / 1 / +4232221166"});
    EXPECT_EQ(List()->GetListBox()->GetCount(), 1);
}

}  // namespace
