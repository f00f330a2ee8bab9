// The dynamic list: a pool of rows lent to the slots in view and refilled through InitListItem as
// the window moves (over 10,000 rows), the slots near the end, the canvas, empty lists, pools
// lower than the window and pools replaced while their rows stand in view.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/list_test_parts.h"
#include "ui/lists/dynamic_list.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kItemHeight = 40;
constexpr int kWindowHeight = 200;  // five whole rows

// A dynamic list that keeps, per row object, the data index it was last prepared for, and logs
// the rows it draws as index@y.
class RecordList : public CNUIDynamicList {
public:
    explicit RecordList(CSceneBase* parent) : CNUIDynamicList(parent) {}
    void InitListItem(CNUIListItem* item, int index, int anchor) override {
        preparedFor[item] = index;
        CNUIDynamicList::InitListItem(item, index, anchor);
    }
    void OnItemDraw(CNUIListItem* item, int index) override {
        drawn.push_back(std::to_string(index) + "@" + std::to_string(item->GetY()));
        EXPECT_EQ(preparedFor[item], index) << "a row is drawn with the data it was prepared for";
    }
    std::map<const CNUIListItem*, int> preparedFor;
    Strings drawn;
};

// A screen view holding a dynamic list of rows x 40 pixels with a pool, the window at the top.
struct DynamicScreen {
    DynamicScreen(int rows, int pool, int topMargin = 0, int itemGap = 0) : list(new RecordList(&view)) {
        list->SetPoint(0, 0);
        list->SetWidth(list_parts::kWidth);
        list->SetHeight(kWindowHeight);
        tagRECT window{0, 0, list_parts::kWidth, kWindowHeight};
        list->UseChildScene(&window);
        list->LoadLayout(new list_parts::RowPart(list_parts::kWidth, kItemHeight), nullptr, nullptr, nullptr,
                         nullptr, nullptr, list_parts::kBaseID, 1);
        list->PageSetup(list_parts::kWidth, kItemHeight, topMargin, itemGap, 0);
        list->CreateList(nullptr, nullptr, rows, 0, 0);
        list->CreateDyItems(pool, 77, 1);
    }
    ~DynamicScreen() { CMouseTool::c_pNowMouseScene = nullptr; }

    // "slot:pool row" for every filled slot, in slot order.
    Strings FilledSlots() const {
        Strings filled;
        for (int s = 0; s < list->GetCount(); ++s) {
            if (CNUIListItem* row = list->GetRow(s)) {
                filled.push_back(std::to_string(s) + ":" + std::to_string(PoolIndex(row)));
            }
        }
        return filled;
    }
    int PoolIndex(const CNUIListItem* row) const {
        for (int k = 0; k < list->GetPoolSize(); ++k) {
            if (list->GetPoolItem(k) == row) {
                return k;
            }
        }
        return -1;
    }

    pointer_parts::LogView<CUIView> view;
    RecordList* list;  // deleted by the view
};

// Which slots hold which pool rows (100 rows, a pool of 7) after the window moves from row 40
// to its place; each row stands at its slot and was prepared for the slot's index.
TEST(DynamicListPool, SlotsInViewHoldThePoolRowsPreparedForTheirIndex) {
    const Strings fromRow40{"40:0", "41:1", "42:2", "43:3", "44:4", "45:5", "46:6"};
    const struct {
        int windowTop;
        Strings filled;
    } cases[] = {
        {50 * kItemHeight, {"50:0", "51:1", "52:2", "53:3", "54:4", "55:5", "56:6"}},
        {50 * kItemHeight + 39, {"50:0", "51:1", "52:2", "53:3", "54:4", "55:5", "56:6"}},
        {97 * kItemHeight, {"97:0", "98:1", "99:2"}},
        {-300, {"0:0", "1:1", "2:2", "3:3", "4:4", "5:5", "6:6"}},
        {100 * kItemHeight, fromRow40},  // past every row: nothing to refresh
    };
    for (const auto& c : cases) {
        DynamicScreen screen(100, 7);
        RecordList& list = *screen.list;
        list.GotoPos(40 * kItemHeight);
        ASSERT_EQ(screen.FilledSlots(), fromRow40);
        tagRECT window{0, c.windowTop, list_parts::kWidth, c.windowTop + kWindowHeight};
        list.UseChildScene(&window);
        EXPECT_EQ(screen.FilledSlots(), c.filled) << "window top " << c.windowTop;
        for (int s = 0; s < list.GetCount(); ++s) {
            if (CNUIListItem* row = list.GetRow(s)) {
                tagRECT place;
                list.GetItemRect(s, &place);
                EXPECT_EQ(row->GetY(), place.top) << "slot " << s;
                EXPECT_EQ(list.preparedFor[row], s) << "slot " << s;
            }
        }
    }
}

// Scrolling a 10,000-row list 1 pixel at a time through its first rows and then in long strides
// to its end: the rows in view are always the pool's, in order, and no other slot holds a row.
TEST(DynamicListPool, TenThousandRowsScrollOverSevenRowObjects) {
    constexpr int kRows = 10000;
    DynamicScreen screen(kRows, 7);
    RecordList& list = *screen.list;
    ASSERT_EQ(list.CreateBufferDevice(nullptr, nullptr, list_parts::kWidth, kWindowHeight, 16, 0), 1);
    std::vector<int> tops;
    for (int top = 0; top <= 3 * kItemHeight; ++top) {
        tops.push_back(top);
    }
    for (int top = 5000; top < kRows * kItemHeight; top += 4999) {
        tops.push_back(top);
    }
    tops.push_back(list.GetCanvasHeight() - kItemHeight);
    for (int top : tops) {
        list.GotoPos(top);
        const int first = top / kItemHeight;
        ASSERT_EQ(list.GetVisibleIndex(), first);
        EXPECT_EQ(list.GetRow(first - 1), nullptr) << "top " << top;
        for (int k = 0; k < 7 && first + k < kRows; ++k) {
            ASSERT_EQ(list.GetRow(first + k), list.GetPoolItem(k)) << "top " << top << " row " << k;
            EXPECT_EQ(list.preparedFor[list.GetPoolItem(k)], first + k);
        }
        EXPECT_EQ(list.GetRow(first + 7), nullptr) << "top " << top;
    }
    EXPECT_EQ(screen.FilledSlots(), (Strings{"9999:0"}));

    list.drawn.clear();
    list.GotoPos(5000 * kItemHeight + 25);
    list.Render();
    EXPECT_EQ(list.drawn, (Strings{"5000@-25", "5001@15", "5002@55", "5003@95", "5004@135", "5005@175"}));
    int index = -1;
    EXPECT_EQ(list.GetObject(5, 5003 * kItemHeight + 1, index), list.GetPoolItem(3));
    EXPECT_EQ(index, 5003);
}

// The canvas holds a pitch per row and both margins: one gap more than a plain list's.
TEST(DynamicListCanvas, OneGapTallerThanAPlainListAndEmptyBelowOneRow) {
    const struct {
        int rows;
        int topMargin;
        int itemGap;
        int canvasHeight;
    } cases[] = {
        {100, 0, 0, 100 * 40},
        {100, 10, 4, 100 * 44 + 20},
        {0, 6, 4, 12},
        {-3, 6, 4, 12},
    };
    for (const auto& c : cases) {
        DynamicScreen screen(c.rows, 7, c.topMargin, c.itemGap);
        RecordList& list = *screen.list;
        EXPECT_EQ(list.GetCanvasHeight(), c.canvasHeight) << c.rows << " rows";
        EXPECT_EQ(list.GetCanvasWidth(), list_parts::kWidth);
        if (c.rows > 0) {
            list_parts::ListScreen plain(list_parts::ListShape{c.rows, kItemHeight, c.topMargin, c.itemGap});
            EXPECT_EQ(list.GetCanvasHeight(), plain.list->GetCanvasHeight() + c.itemGap);
            continue;
        }
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_TRUE(screen.FilledSlots().empty());
        list.RefreshDyItems();
        EXPECT_EQ(list.Render(), 0);
        EXPECT_TRUE(list.drawn.empty());
    }
}

// An empty result after a long one keeps neither its rows, its pool nor its canvas.
TEST(DynamicListCanvas, ANewListDropsTheRowsThePoolAndTheCanvasOfTheOldOne) {
    DynamicScreen screen(10000, 7);
    RecordList& list = *screen.list;
    list.GotoPos(300);
    list.CreateList(nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(list.GetPoolSize(), 0);
    EXPECT_EQ(list.GetCanvasHeight(), 0);
    list.GotoPos(300);
    tagRECT window;
    list.GetSourceRect(&window);
    EXPECT_EQ(window.top, 0);
}

// A pool lower than the window fills the first rows in view and leaves the rest blank; drawing
// does not move a row away from its slot.
TEST(DynamicListPool, APoolLowerThanTheWindowLeavesTheRestBlank) {
    DynamicScreen screen(100, 2);
    RecordList& list = *screen.list;
    ASSERT_EQ(list.CreateBufferDevice(nullptr, nullptr, list_parts::kWidth, kWindowHeight, 16, 0), 1);
    list.GotoPos(9 * kItemHeight);
    list.GotoPos(10 * kItemHeight);
    EXPECT_EQ(screen.FilledSlots(), (Strings{"10:0", "11:1"}));
    list.Render();
    EXPECT_EQ(list.drawn, (Strings{"10@0", "11@40"}));
    EXPECT_EQ(list.GetPoolItem(0)->GetY(), 10 * kItemHeight);
    int index = 7;
    EXPECT_EQ(list.GetObject(5, 12 * kItemHeight + 5, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(list.GetObject(5, 11 * kItemHeight + 5, index), list.GetPoolItem(1));
    EXPECT_EQ(index, 11);
}

// A new pool takes the slots in view at once; rows of a released pool stay drawable in their
// slots until the next refresh, and everything is freed with the list (the leak check sees it).
TEST(DynamicListPool, ReplacedAndReleasedPoolsLeaveNoRowBehind) {
    DynamicScreen screen(100, 7);
    RecordList& list = *screen.list;
    list.GotoPos(20 * kItemHeight);
    list.CreateDyItems(3, 78, 0);
    EXPECT_EQ(screen.FilledSlots(), (Strings{"20:0", "21:1", "22:2"}));
    EXPECT_EQ(list.GetRow(20)->GetID(), 78);

    list.ReleaseDyItems();
    EXPECT_EQ(list.GetPoolSize(), 0);
    ASSERT_NE(list.GetRow(21), nullptr) << "the slot keeps its row alive";
    EXPECT_EQ(list.GetRow(21)->GetY(), 21 * kItemHeight);
    list.GotoPos(0);
    EXPECT_NE(list.GetRow(21), nullptr) << "nothing to refresh with";
    list.ReleaseList();
    EXPECT_EQ(list.GetRow(21), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
