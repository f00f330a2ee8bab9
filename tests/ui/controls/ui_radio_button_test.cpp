// Radio groups: at most one item clicked, presses that click only when released on the same
// item, the group's rectangle grown by its items, and the selected item drawn on top.
#include <gtest/gtest.h>

#include <vector>

#include "tests/drawing/drawing_surface.h"
#include "tests/ui/controls/ui_control_parts.h"
#include "ui/controls/ui_radio_button.h"

namespace {

using drawing_test::DrawingSurface;
using ui_parts::PartButton;

// Groups are reference counted, so the pointer gives back its reference instead of deleting the
// group.
struct GroupDeleter {
    void operator()(CUIRadioButton* group) const { group->Release(); }
};
using GroupPtr = std::unique_ptr<CUIRadioButton, GroupDeleter>;

// Items 0..count-1 of 30 × 20 in a row 40 px apart from (10, 10).
GroupPtr MakeGroup(int count) {
    GroupPtr group(new CUIRadioButton());
    group->Create(10, 10, 30, 20);
    // A successful AddItem takes over the button's reference, so nothing is released here.
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(1,
                  group->AddItem(PartButton(static_cast<uint16_t>(20 + i), 10 + 40 * i, 10, 30, 20, {0, 2})));
    }
    return group;
}

// The middle of an item: 10 + 30 / 2 = 25 across, plus 40 for each item before it, and 10 + 20 / 2
// = 20 down.
tagPOINT OnItem(int index) {
    return tagPOINT{25 + 40 * index, 20};
}

// Reads the state of the buttons themselves, so a test can compare it with the index the group
// keeps and notice when the two disagree.
std::vector<int> Clicked(const CUIRadioButton& group) {
    std::vector<int> clicked;
    for (int i = 0; i < group.GetItemCount(); ++i) {
        if (group.GetItem(i)->GetSelected()) {
            clicked.push_back(i);
        }
    }
    return clicked;
}

TEST(UIRadioButton, OnlyAPressReleasedOnTheSameItemClicksIt) {
    struct Case {
        const char* name;
        int pressOn;    // -1: no press
        int releaseOn;  // -1: beside every item
        // What the release returns: the item under the pointer when it was not the pressed one,
        // and -1 both for a completed click and for a release beside the items.
        int answer;
        std::vector<int> clicked;
    };
    const Case cases[] = {
        {"released on the pressed item", 2, 2, -1, {2}},
        {"released on another item", 2, 0, 0, {1}},
        {"released beside the items", 2, -1, -1, {1}},
        {"pressed beside the items", -1, 1, 1, {1}},
    };
    for (const Case& c : cases) {
        GroupPtr group = MakeGroup(3);
        group->SelectIdx(1);
        // Has to follow SelectIdx, which moves the focus to the item it selects. The last check
        // then shows that pressing and releasing leave the focus at 0.
        group->SetFocusIdx(0);
        EXPECT_EQ(c.pressOn, group->OnLButtonDown(1, c.pressOn < 0 ? tagPOINT{0, 0} : OnItem(c.pressOn)))
            << c.name;
        EXPECT_EQ(c.answer, group->OnLButtonUp(0, c.releaseOn < 0 ? tagPOINT{0, 0} : OnItem(c.releaseOn)))
            << c.name;
        EXPECT_EQ(c.clicked, Clicked(*group)) << c.name;
        EXPECT_EQ(c.clicked[0], group->GetSelIdx()) << c.name;
        EXPECT_EQ(group->GetItem(c.clicked[0]), group->GetSel()) << c.name;
        EXPECT_EQ(0, group->GetFocusIdx()) << c.name;
    }
}

TEST(UIRadioButton, SelectIdxClicksOneItemAndIgnoresOtherIndices) {
    GroupPtr group = MakeGroup(3);
    EXPECT_EQ(nullptr, group->GetSel());
    group->SelectIdx(1);
    EXPECT_EQ(std::vector<int>{1}, Clicked(*group));
    EXPECT_EQ(1, group->GetFocusIdx());
    // 3 is the first index past the items. Indices out of range keep the present selection and do
    // not clear it.
    for (int index : {3, -1, 8}) {
        group->SelectIdx(index);
        EXPECT_EQ(std::vector<int>{1}, Clicked(*group)) << index;
        EXPECT_EQ(1, group->GetSelIdx()) << index;
    }
    group->SelectIdx(1);  // clicking the selected item again keeps it clicked
    group->SelectIdx(0);
    EXPECT_EQ(std::vector<int>{0}, Clicked(*group));
    // Items are two-state buttons that a click on them cannot unclick.
    EXPECT_EQ(1, group->GetItem(2)->GetToggle());
    EXPECT_EQ(0, group->GetItem(2)->GetCanRelease());
}

// The group's rectangle becomes the union of its own and the item's. From (50, 50) with size 10 ×
// 10 and an item at (40, 60) with size 30 × 20, the left edge is 40 and the right 70, and 70 - 40
// + 1 = 31.
TEST(UIRadioButton, ItemsGrowTheGroupAndANinthIsRefused) {
    GroupPtr group(new CUIRadioButton());
    group->Create(50, 50, 10, 10);
    EXPECT_EQ(1, group->AddItem(PartButton(1, 40, 60, 30, 20)));
    EXPECT_EQ(40, group->GetX());
    EXPECT_EQ(50, group->GetY());
    EXPECT_EQ(31, group->GetWidth());   // to the item's right edge, one past it
    EXPECT_EQ(31, group->GetHeight());  // to 80, one past it
    for (int i = 1; i < CUIRadioButton::kMaxItems; ++i) {
        EXPECT_EQ(1, group->AddItem(PartButton(static_cast<uint16_t>(i + 1), 40, 60, 30, 20)));
    }
    CUIButton* ninth = PartButton(9, 40, 60, 30, 20);
    // A refused button stays with the caller, who has to release it; its count is still 1.
    EXPECT_EQ(-1, group->AddItem(ninth));
    EXPECT_EQ(CUIRadioButton::kMaxItems, group->GetItemCount());
    EXPECT_EQ(1, ninth->GetRefCount());
    ninth->Release();
    group->ReleaseData();
    EXPECT_EQ(0, group->GetItemCount());
    EXPECT_EQ(0, group->GetWidth());
    EXPECT_EQ(-1, group->GetSelIdx());
}

TEST(UIRadioButton, StateReachesEveryItemAndItemsMoveWithTheGroup) {
    GroupPtr group = MakeGroup(2);
    // Items are placed at the group's point plus their own draw offset, so item 1 lands at (100 +
    // 40, 200 + 5).
    group->GetItem(1)->SetDrawOffset(40, 5);
    group->SetPoint(100, 200);
    EXPECT_EQ(100, group->GetItem(0)->GetX());
    EXPECT_EQ(140, group->GetItem(1)->GetX());
    EXPECT_EQ(205, group->GetItem(1)->GetY());
    EXPECT_EQ(1, group->HitTest(145, 210));
    // x 135 is inside the group's rectangle but in the gap between item 0, which ends before 130,
    // and item 1, which starts at 140. Only items are hit.
    EXPECT_EQ(0, group->HitTest(135, 210));
    group->SetEnabled(0, 0);
    group->SetVisible(0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(0, group->GetItem(i)->GetEnabled());
        // The items differ from the group here: they are still hit while disabled, though the
        // group's own flag stays 0.
        EXPECT_EQ(1, group->GetItem(i)->GetHitWhenDisabled());
        EXPECT_EQ(0, group->GetItem(i)->GetVisible());
    }
    EXPECT_EQ(0, group->GetHitWhenDisabled());
    // The opacity is handed on to the items; the group's own value stays 255.
    group->SetOpacity(100);
    EXPECT_EQ(100, group->GetItem(0)->GetOpacity());
    EXPECT_EQ(255, group->GetOpacity());
}

// Items are drawn in the order they were added, so the last covers the others, but the hit test
// answers with the first that matches. A selected item comes first in both: it is drawn last and
// hit before the rest.
TEST(UIRadioButton, TheSelectedItemIsHitAndDrawnOnTop) {
    // Three items of one picture each on the same place, ids 1, 2 and 3.
    GroupPtr group(new CUIRadioButton());
    group->Create(0, 0, 10, 10);
    for (uint16_t id : {1, 2, 3}) {
        // With only the normal picture, a selected button shows the same colour as before, so the
        // pixel tells which item is on top and not its state.
        group->AddItem(PartButton(id, 0, 0, 10, 10));
    }
    DrawingSurface surface(10, 10, 24);
    EXPECT_EQ(1, group->Draw(&surface.Dib()));
    EXPECT_EQ(ui_parts::PictureColour(3, 0), surface.Pixel(5, 5));
    EXPECT_EQ(0, group->HitItem(tagPOINT{5, 5}));
    group->SelectIdx(0);
    EXPECT_EQ(1, group->Draw(&surface.Dib()));
    EXPECT_EQ(ui_parts::PictureColour(1, 0), surface.Pixel(5, 5));
    group->SelectIdx(2);
    EXPECT_EQ(2, group->HitItem(tagPOINT{5, 5}));
    group->SetVisible(0);
    EXPECT_EQ(0, group->Draw(&surface.Dib()));
}

// The copy keeps its own selected index and direction but shares the buttons, so a button clicked
// through one group is also clicked in the other.
TEST(UIRadioButton, CopiesShareTheItems) {
    GroupPtr group = MakeGroup(2);
    group->SelectIdx(1);
    group->SetBtnDir(RADIO_BTN_DIR_VERTICAL);
    GroupPtr copy(static_cast<CUIRadioButton*>(group->Duplicate()));
    EXPECT_EQ(group->GetItem(0), copy->GetItem(0));
    EXPECT_EQ(2, group->GetItem(0)->GetRefCount());
    EXPECT_EQ(1, copy->GetSelIdx());
    EXPECT_EQ(RADIO_BTN_DIR_VERTICAL, copy->GetBtnDir());
    EXPECT_EQ(group->GetWidth(), copy->GetWidth());
}

}  // namespace
