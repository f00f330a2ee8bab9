// The favourite places' category list and the list's sort order screen through the Java host:
// the rows they offer, the choice checked when they open, what a tapped row stores, and their
// goldens.
#include <gtest/gtest.h>

#include "screens/favourites/find_list_my_poi_sort.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "tests/screens/favourites/favourites_test_kit.h"
#include "ui/lists/list_control.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

constexpr int kSettleFrames = 15;
// The categories a fresh store names, in category order.
const std::vector<int> kNamedCategories = {0, 1, 2, 3, 4, 5, 6, 7, 8, 60, 61, 62, 63};

class MyPOIListLayerTest : public FavouritesTest {
protected:
    // The category list as the editor opens it for the place of the header.
    CUIMyPOIListLayer* OpenFromEditor(int index, const tagMYPOI_INFOQ3& record) {
        WriteEditHead(index, record);
        EXPECT_TRUE(session->OpenJob(kEditJob));
        EXPECT_TRUE(session->OpenJob(kLayerJob));
        return Open<CUIMyPOIListLayer>(kLayerScene);
    }
    int RowOf(const CUIMyPOIListLayer& list, int category) {
        for (int row = 0; row < list.GetLayerCount(); ++row) {
            if (static_cast<int>(list.GetLayers()[row].number) == category) {
                return row;
            }
        }
        return -1;
    }
    // The category's row tapped, the list dragged up (it has no page buttons) until it shows.
    bool TapCategory(CUIMyPOIListLayer& list, int category) {
        const int row = RowOf(list, category);
        for (int drag = 0; drag < 3; ++drag) {
            if (TapListRow(session->Host(), *list.GetListBox(), row)) {
                return true;
            }
            tagRECT rect{};
            list.GetListBox()->GetScreenRect(&rect);
            const int x = (rect.left + rect.right) / 2;
            Swipe(session->Host(), {x, rect.bottom - 20}, {x, rect.top + 20});
            for (int i = 0; i < kSettleFrames; ++i) {
                session->Frame();
            }
        }
        return false;
    }
    // The category chosen; true when the screen went back to the editor.
    bool Choose(CUIMyPOIListLayer& list, int category) {
        return TapCategory(list, category) && ActiveSoon(kEditJob);
    }
};

TEST_F(MyPOIListLayerTest, TheRowsAreTheNamedCategoriesAndThePlacesOwnIsChecked) {
    FillStore({Place(u"Restaurant", 0, 0, 5), Place(u"Rathaus", 900, 400, 3)});
    struct SCase {
        int index;
        int checkedCategory;
    };
    const SCase cases[] = {{0, 5}, {1, 3}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.index);
        CUIMyPOIListLayer* list = OpenFromEditor(c.index, tagMYPOI_INFOQ3{});
        ASSERT_NE(list, nullptr);
        std::vector<int> categories;
        for (int row = 0; row < list->GetLayerCount(); ++row) {
            categories.push_back(static_cast<int>(list->GetLayers()[row].number));
        }
        EXPECT_EQ(categories, kNamedCategories);
        EXPECT_EQ(list->GetListBox()->GetCount(), static_cast<int>(kNamedCategories.size()));
        EXPECT_EQ(list->GetListBox()->GetSelIndex(), RowOf(*list, c.checkedCategory));
    }
}

TEST_F(MyPOIListLayerTest, AChosenCategoryIsStoredForTheEditorsPlace) {
    FillStore({Place(u"Restaurant", 0, 0, 5), Place(u"Rathaus", 900, 400, 3)});
    CUIMyPOIListLayer* list = OpenFromEditor(1, tagMYPOI_INFOQ3{});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Choose(*list, 6));
    EXPECT_EQ(RecordLayer(StoredRecord(1)), 6);
    EXPECT_EQ(Store().GetEntry(1)->layer, 6);
    EXPECT_EQ(NamesOnDisk(), StoredNames());
}

// Home for a new place: the header's record gets category 7 and the note is left, as the list
// and the browse screens expect; the editor, which is where the choice goes back to, clears it so
// that no other screen stores a place of its own as home.
TEST_F(MyPOIListLayerTest, HomeForANewPlaceGoesIntoTheHeaderAndTheEditorClearsTheNote) {
    FillStore({Place(u"Restaurant", 0, 0, 5)});
    CUIMyPOIListLayer* list = OpenFromEditor(-1, RecordOf(Place(u"New place", 300, 300, 0)));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetListBox()->GetSelIndex(), -1);
    const std::string before = FavouritesFile();
    ASSERT_TRUE(TapCategory(*list, kMyPOIHomeLayer));
    EXPECT_EQ(RecordLayer(EditHead().poi), kMyPOIHomeLayer);
    EXPECT_EQ(CUIMyPOIListLayer::m_bIsHomeSelected, 1);
    EXPECT_EQ(FavouritesFile(), before);
    ASSERT_TRUE(ActiveSoon(kEditJob));
    EXPECT_EQ(CUIMyPOIListLayer::m_bIsHomeSelected, 0);
    EXPECT_EQ(ObjectText(kEditScene, 60065), "家");
}

// Home for a stored place takes it from the place that was home before.
TEST_F(MyPOIListLayerTest, HomeForAStoredPlaceMovesTheOldHomeOut) {
    FillStore({Place(u"Old home", 0, 0, kMyPOIHomeLayer), Place(u"New home", 900, 400, 3)});
    CUIMyPOIListLayer* list = OpenFromEditor(1, tagMYPOI_INFOQ3{});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Choose(*list, kMyPOIHomeLayer));
    EXPECT_EQ(Store().GetCount(), 2);
    EXPECT_EQ(RecordLayer(StoredRecord(1)), kMyPOIHomeLayer);
    EXPECT_NE(RecordLayer(StoredRecord(0)), kMyPOIHomeLayer);
}

// Opened from another screen than the editor, the list has no place: the browse file is not read
// and a row changes no place.
TEST_F(MyPOIListLayerTest, OpenedOutsideTheEditorTheListChangesNoPlace) {
    FillStore({Place(u"Restaurant", 0, 0, 5)});
    WriteEditHead(0, tagMYPOI_INFOQ3{});
    ASSERT_TRUE(session->OpenJob(kLayerJob));
    auto* list = Open<CUIMyPOIListLayer>(kLayerScene);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->IsForPlace());
    const std::string before = FavouritesFile();
    list->ListSelReturnCallback(RowOf(*list, 2));
    EXPECT_EQ(FavouritesFile(), before);
}

class MyPOISortTest : public FavouritesTest {};

TEST_F(MyPOISortTest, TheStoredOrderIsCheckedAndATappedRowIsStored) {
    FillStore({Place(u"Rarely used", 0, 0, 1, 0, 1, 3000), Place(u"Often used", 900, 400, 1, 0, 50, 1000),
               Place(u"Sometimes used", 100, 100, 1, 0, 7, 2000)});
    SetListOrder(1);
    ASSERT_TRUE(session->OpenJob(kListJob));
    ASSERT_TRUE(session->OpenJob(kSortJob));
    auto* sort = Open<CUIFindListMyPOISort>(kSortScene);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->GetListBox()->GetCount(), 4);
    EXPECT_EQ(sort->GetListBox()->GetSelIndex(), 1);
    ASSERT_TRUE(TapListRow(session->Host(), *sort->GetListBox(), 2));
    EXPECT_EQ(ListOrder(), 2);
    ASSERT_TRUE(ActiveSoon(kListJob));
    auto* list = Open<CUIFindListMyPOI>(kListScene);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const S_MYPOISET& element : list->GetElements()) {
        names.push_back(TextOf(StoredRecord(static_cast<int>(element.index)), MYPOI_TEXT_NAME));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Often used", "Sometimes used", "Rarely used"}));
}

TEST_F(MyPOISortTest, BackLeavesTheOrderAlone) {
    SetListOrder(3);
    ASSERT_TRUE(session->OpenJob(kListJob));
    ASSERT_TRUE(session->OpenJob(kSortJob));
    auto* sort = Open<CUIFindListMyPOISort>(kSortScene);
    ASSERT_NE(sort, nullptr);
    ASSERT_NE(sort->GetDrawerMenu(), nullptr);
    ASSERT_TRUE(TapViewObject(session->Host(), *sort->GetDrawerMenu(), CListScreenParts::kBackButtonID));
    EXPECT_TRUE(ActiveSoon(kListJob));
    EXPECT_EQ(ListOrder(), 3);
}

TEST_F(MyPOISortTest, GoldensOfTheSortAndCategoryScreens) {
    FillStore({Place(u"Restaurant", 0, 0, 5)});
    for (const SLook& look : kLooks) {
        SCOPED_TRACE(look.ending);
        UseLook(look);
        ASSERT_TRUE(session->OpenJob(kSortJob));
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("find_list_my_poi_sort_") + look.ending), "");
        WriteEditHead(0, tagMYPOI_INFOQ3{});
        ASSERT_TRUE(session->OpenJob(kEditJob));
        ASSERT_TRUE(session->OpenJob(kLayerJob));
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("my_poi_list_layer_") + look.ending), "");
    }
}

}  // namespace
