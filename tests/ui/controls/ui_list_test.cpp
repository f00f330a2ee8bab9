// Lists: rows hit by the pointer, check marks toggled by releases, the row states drawn with the
// item button and painted by the owning view, and the page hooks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/drawing/drawing_surface.h"
#include "tests/ui/controls/ui_control_parts.h"
#include "ui/controls/ui_list.h"
#include "ui/views/ui_view.h"

namespace {

using drawing_test::DrawingSurface;
using ui_parts::PartButton;
using ui_parts::PictureColour;

// Shared by the item button and the expected colours: PictureRGB adds the low four bits of the id,
// so slot 1 of this button is 0x304059. Drawing tests fail if the two use different ids.
constexpr uint16_t kItemID = 9;

// A list at (x, y) of `rows` rows, each drawn with a width × itemHeight button of the normal,
// selected and pressed pictures.
CUIList* MakeList(int x, int y, int rows, int itemHeight, int width = 60) {
    // The caller gets the list's one reference. The button's single reference passes to the list,
    // which is why the button counts 2 only once a copy of the list exists.
    auto* list = new CUIList();
    list->Create(x, y, width, itemHeight);
    list->SetItemDrawMode(CUIList::LIST_DRAW_ITEM_BUTTON,
                          PartButton(kItemID, x, y, width, itemHeight, {0, 1, 2}));
    // A page size of -1 makes the page as long as the row count, so 5 rows give a page of 5.
    list->SetSize(rows, -1);
    return list;
}

// Lists are reference counted, so the smart pointer gives back its reference instead of deleting
// the object.
struct ListDeleter {
    void operator()(CUIList* list) const { list->Release(); }
};
using ListPtr = std::unique_ptr<CUIList, ListDeleter>;

TEST(UIList, RowsAreHitByTheirHeight) {
    ListPtr list(MakeList(0, 100, 5, 40));
    EXPECT_EQ(200, list->GetHeight());
    EXPECT_EQ(5, list->GetPageSize());
    struct Case {
        int y;
        int row;
    };
    // Points are in screen coordinates: y 219 is 119 below the top at 100, and 119 / 40 gives row
    // 2. The other values sit on the edges: 139 is the last line of row 0, and 300 is one past the
    // last row, as 100 + 5 × 40 = 300.
    for (const Case& c : {Case{219, 2}, Case{100, 0}, Case{139, 0}, Case{140, 1}, Case{299, 4}, Case{300, -1},
                          Case{99, -1}}) {
        EXPECT_EQ(c.row, list->HitItem(tagPOINT{10, c.y})) << c.y;
    }
    list->SetItemHeight(20);
    EXPECT_EQ(100, list->GetHeight());
    // The height follows the row count and not the page size: 3 rows × 20 = 60, although a page
    // holds only 2.
    list->SetSize(3, 2);
    EXPECT_EQ(60, list->GetHeight());
    EXPECT_EQ(2, list->GetPageSize());
}

// Three ways to have no rows to hit: no item button was set, the draw mode is switched off
// although a button is given, or the item height is zero. A press must then answer -1 and leave
// the list unselected.
TEST(UIList, ListsThatDrawNoRowsHitNone) {
    ListPtr unset(new CUIList());
    unset->Create(0, 0, 60, 40);
    unset->SetSize(2, -1);
    ListPtr noRows(MakeList(0, 0, 2, 40));
    noRows->SetItemDrawMode(CUIList::LIST_DRAW_NO_ROWS, PartButton(9, 0, 0, 60, 40));
    // An item button of zero height (an empty object) makes a zero item height.
    ListPtr flat(new CUIList());
    flat->Create(0, 0, 60, 40);
    // Setting the button also replaces the item height given to Create: 40 becomes the button's 0.
    // Working out a row by dividing by that height would fail, so the hit test has to answer
    // before it does so.
    flat->SetItemDrawMode(CUIList::LIST_DRAW_ITEM_BUTTON, new CUIButton());
    for (CUIList* list : {unset.get(), noRows.get(), flat.get()}) {
        EXPECT_EQ(-1, list->HitItem(tagPOINT{5, 5}));
        EXPECT_EQ(-1, list->OnLButtonDown(1, tagPOINT{5, 5}));
        EXPECT_EQ(0, list->GetSelected());
    }
    EXPECT_EQ(0, flat->GetItemHeight());
}

TEST(UIList, HitTestNeedsAnEnabledVisibleList) {
    ListPtr list(MakeList(0, 0, 2, 10));
    EXPECT_EQ(1, list->HitTest(5, 5));
    list->SetEnabled(0, 1);
    EXPECT_EQ(0, list->HitTest(5, 5));
    // Enabled again before hiding, so that the second refusal can come only from the visibility.
    list->SetEnabled(1, 1);
    list->SetVisible(0);
    EXPECT_EQ(0, list->HitTest(5, 5));
}

// The marks are kept as one bit a row in a 32-bit value, so rows from 32 on can be hit and
// reported but not marked.
TEST(UIList, ReleasesToggleCheckMarksOfTheFirst32Rows) {
    ListPtr list(MakeList(0, 0, 50, 10));
    list->SetCheckModeList(1);
    EXPECT_EQ(1, list->GetItemButton()->GetToggle());
    EXPECT_EQ(0, list->GetItemButton()->GetCanRelease());
    const tagPOINT row3{5, 35};
    list->OnLButtonDown(1, row3);
    EXPECT_EQ(1, list->GetSelected());
    EXPECT_EQ(3, list->OnLButtonUp(0, row3));
    EXPECT_EQ(0, list->GetSelected());
    EXPECT_EQ(1u << 3, list->GetCheckedBits());
    // A release toggles the mark without needing a press before it; the drawing and copy tests
    // rely on this to set marks with a bare release.
    list->OnLButtonUp(0, row3);
    EXPECT_EQ(0u, list->GetCheckedBits());
    // y 405 is row 40. The row is still returned, but no bit may change: a shift that wrapped at
    // 32 would mark row 8 instead.
    EXPECT_EQ(40, list->OnLButtonUp(0, tagPOINT{5, 405}));
    EXPECT_EQ(0u, list->GetCheckedBits());
    EXPECT_EQ(0, list->GetChecked(40));
    // Without check mode a release marks nothing.
    list->SetCheckModeList(0);
    list->OnLButtonUp(0, row3);
    EXPECT_EQ(0u, list->GetCheckedBits());
}

// The first argument tells whether the button is down. Moves with it down update the pressed row
// and leave the hover row alone, and moves with it up do the reverse, so the two rows can differ.
TEST(UIList, MovesFollowThePressedRowWithTheButtonDownElseTheHoverRow) {
    ListPtr list(MakeList(0, 0, 4, 10));
    EXPECT_EQ(2, list->OnMouseMove(0, tagPOINT{5, 25}));
    EXPECT_EQ(2, list->GetHoverRow());
    EXPECT_EQ(-1, list->GetPressedRow());
    EXPECT_EQ(1, list->OnMouseMove(1, tagPOINT{5, 15}));
    EXPECT_EQ(1, list->GetPressedRow());
    EXPECT_EQ(2, list->GetHoverRow());
    EXPECT_EQ(-1, list->OnMouseMove(0, tagPOINT{5, 99}));
}

// A screen that records the rows it is asked to paint and answers the page hooks.
class RowScreen : public CUIView {
public:
    RowScreen() : CUIView(nullptr, 1, 0) {}
    struct Row {
        int row, x, y, width, height;
        bool operator==(const Row& other) const {
            return row == other.row && x == other.x && y == other.y && width == other.width &&
                   height == other.height;
        }
    };
    // Records the rectangle and paints nothing, so the pixels checked afterwards come from the
    // item button alone.
    void OwnerDrawListItem(CUIList*, int row, int x, int y, int width, int height) override {
        rows.push_back({row, x, y, width, height});
    }
    void OnItemDrawEnd(CUIBase* control) override { ended.push_back(control); }
    // Only two of the four page hooks are overridden, with answers other than 0, so a test can
    // tell an overridden hook from the view's own answer.
    int DoNextPageItem() override { return 7; }
    int DoBottomPageItem() override { return 8; }
    std::vector<Row> rows;
    std::vector<CUIBase*> ended;
};

// Without check mode a row shows the selected picture while it is pressed and the list is
// selected. With check mode marked rows show the pressed picture, and the press wins over the
// mark: in the last case row 3 is marked and pressed and shows slot 1.
TEST(UIList, DrawsEachRowInTheStateOfItsPressAndCheckMark) {
    struct Case {
        const char* name;
        int checkMode;
        std::vector<int> checkedRows;
        bool selected;
        int pressedRow;
        std::vector<int> slots;  // picture shown per row: 0 normal, 1 selected, 2 pressed
    };
    const Case cases[] = {
        {"plain, idle", 0, {}, false, 1, {0, 0, 0, 0}},
        {"plain, row 1 pressed", 0, {}, true, 1, {0, 1, 0, 0}},
        {"checks, idle", 1, {1, 3}, false, 2, {0, 2, 0, 2}},
        {"checks, row 2 pressed", 1, {1, 3}, true, 2, {0, 2, 1, 2}},
        {"checks, a checked row pressed", 1, {1, 3}, true, 3, {0, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        // Declared before the list, and so destroyed after it, because the list is given a pointer
        // to this screen.
        RowScreen screen;
        ListPtr list(MakeList(0, 0, 4, 10, 20));
        list->SetSceneOwner(&screen);
        list->SetCheckModeList(c.checkMode);
        for (int row : c.checkedRows) {
            list->OnLButtonUp(0, tagPOINT{5, row * 10 + 5});
        }
        // Set after the releases that make the marks, because a release clears the list's selected
        // state.
        list->SetPressedRow(c.pressedRow);
        list->SetSelected(c.selected ? 1 : 0);
        DrawingSurface surface(20, 40, 24);
        EXPECT_EQ(1, list->Draw(&surface.Dib())) << c.name;
        // Samples the middle of each 20 × 10 row, for example (10, 25) for row 2.
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(PictureColour(kItemID, c.slots[row]), surface.Pixel(10, row * 10 + 5))
                << c.name << " row " << row;
        }
        EXPECT_EQ(screen.rows,
                  (std::vector<RowScreen::Row>{
                      {0, 0, 0, 20, 10}, {1, 0, 10, 20, 10}, {2, 0, 20, 20, 10}, {3, 0, 30, 20, 10}}))
            << c.name;
        EXPECT_EQ(screen.ended, (std::vector<CUIBase*>{list.get()})) << c.name;
    }
}

// A visible list without an item button still answers 1 and reports the end of drawing to its
// owner, though it paints no row. A hidden one answers 0.
TEST(UIList, DrawsNoRowsWhenInvisibleOrWithoutItemButton) {
    RowScreen screen;
    ListPtr list(new CUIList());
    list->SetSceneOwner(&screen);
    list->Create(0, 0, 20, 10);
    list->SetSize(3, -1);
    DrawingSurface surface(20, 30, 24);
    EXPECT_EQ(1, list->Draw(&surface.Dib()));
    EXPECT_TRUE(screen.rows.empty());
    EXPECT_EQ(screen.ended, (std::vector<CUIBase*>{list.get()}));
    list->SetVisible(0);
    EXPECT_EQ(0, list->Draw(&surface.Dib()));
    EXPECT_EQ(0u, surface.Pixel(5, 5));
}

TEST(UIList, PageCallbacksReachTheOwningView) {
    RowScreen screen;
    ListPtr list(MakeList(0, 0, 2, 10));
    // Without an owner the hook answers 0 instead of calling through a null pointer.
    EXPECT_EQ(0, list->OnNextPageItemCallBack());
    list->SetSceneOwner(&screen);
    EXPECT_EQ(7, list->OnNextPageItemCallBack());
    EXPECT_EQ(8, list->OnBottomPageItemCallBack());
    EXPECT_EQ(0, list->OnPrePageItemCallBack());
    EXPECT_EQ(0, list->OnTopPageItemCallBack());
}

// A copy takes over the row count and the marks and adds a reference to the same button, while its
// own reference count starts at 1.
TEST(UIList, CopiesShareTheItemButtonAndReleaseDataDropsIt) {
    ListPtr list(MakeList(0, 0, 3, 10));
    list->SetCheckModeList(1);
    list->OnLButtonUp(0, tagPOINT{5, 15});
    CUIButton* button = list->GetItemButton();
    ListPtr copy(static_cast<CUIList*>(list->Duplicate()));
    EXPECT_EQ(button, copy->GetItemButton());
    EXPECT_EQ(2, button->GetRefCount());
    EXPECT_EQ(list->GetCheckedBits(), copy->GetCheckedBits());
    EXPECT_EQ(3, copy->GetRowCount());
    EXPECT_EQ(1, copy->GetRefCount());
    // The raw button pointer stays valid after this only because the copy still holds its
    // reference.
    list->ReleaseData();
    EXPECT_EQ(nullptr, list->GetItemButton());
    EXPECT_EQ(0, list->GetRowCount());
    EXPECT_EQ(1, button->GetRefCount());
}

}  // namespace
