// The favourite-place list through the Java host.
#include <gtest/gtest.h>

#include "tests/screens/favourites/favourites_test_kit.h"
#include "screens/favourites/my_poi_find_list_box.h"
#include "ui/lists/list_control.h"

namespace {

using namespace screentest;

std::vector<SPlace> SomePlaces() {
    return {Place(u"Kunstmuseum Liechtenstein|Städtle 32", 0, 0, 4, 0, 3, 1100),
            Place(u"Rathaus Vaduz", 900, 400, 3, 1, 1, 1200), Place(u"家", -2400, -1300, 7, 0, 9, 1300),
            Place(u"Route point", 5000, 8000, 60, 0, 0, 1400)};
}

class FindListMyPOITest : public FavouritesTest {};

TEST_F(FindListMyPOITest, Smoke) {
    FillStore(SomePlaces());
    ASSERT_TRUE(session->OpenJob(kListJob));
    auto* list = Open<CUIFindListMyPOI>(kListScene);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetElements().size(), 4u);
    EXPECT_EQ(CScreenSession::CompareScreen("my_poi_list_800x480_day"), "");
    ASSERT_TRUE(TapListRow(session->Host(), *list->GetListBox(), 1));
    session->Frame();
    session->Frame();
    EXPECT_EQ(CScreenSession::CompareScreen("my_poi_action_800x480_day"), "");
}

}  // namespace
namespace {
TEST_F(FindListMyPOITest, Debug) {
    FillStore(SomePlaces());
    for (int i = 0; i < Store().GetCount(); ++i) {
        const auto* e = Store().GetEntry(i);
        printf("%d layer %d lock %d use %d stamp %u rec %d\n", i, e->layer, e->lockIndex, e->useCount, e->timeStamp, e->recordNumber);
    }
}
}
