// The label overlap control: open-rectangle overlap, the boundary, names placed once a frame,
// text items at the origin and the full table, which refuses rather than let labels overlap.
#include <gtest/gtest.h>

#include <memory>

#include "mapview/stores/rect_lmt_ctrl.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

// A control with the label area of an 800 x 480 view whose top 30 pixels are left free.
std::unique_ptr<CRectLmtCtrl> ViewControl() {
    auto control = std::make_unique<CRectLmtCtrl>();
    const tagRECT boundary{0, 30, 800, 480};
    control->SetBoundary(&boundary);
    return control;
}

TEST(RectLmtCtrl, RectanglesOverlapOnlyWhenTheirInsidesMeet) {
    const tagRECT a{10, 10, 20, 20};
    struct Case {
        tagRECT b;
        int overlap;
    } cases[] = {
        {{20, 10, 30, 20}, 0},  // shares a's right edge
        {{0, 20, 10, 30}, 0},   // touches a corner
        {{10, 0, 20, 10}, 0},   // shares a's top edge
        {{19, 19, 30, 30}, 1},  // one pixel in
        {{12, 12, 14, 14}, 1},  // inside a
        {{0, 0, 30, 30}, 1},    // holds a
        {{30, 19, 19, 30}, 1},  // corners given the other way round
        {{15, 0, 15, 30}, 1},   // no width, but across a: all four comparisons hold
        {{21, 0, 40, 40}, 0},
    };
    CRectLmtCtrl control;
    for (const Case& c : cases) {
        EXPECT_EQ(control.CheckRectOverlap(&a, &c.b), c.overlap) << c.b.left << "," << c.b.top;
        EXPECT_EQ(control.CheckRectOverlap(&c.b, &a), c.overlap) << c.b.left << "," << c.b.top;
    }
    EXPECT_EQ(control.CheckRectOverlap(&a, nullptr), 0);
}

TEST(RectLmtCtrl, OnlyRectanglesWhollyOutsideTheBoundaryAreRefused) {
    auto control = ViewControl();
    struct Case {
        tagRECT r;
        int out;
    } cases[] = {
        {{100, 5, 150, 25}, 1},     // wholly above the label area's top
        {{100, 10, 150, 30}, 1},    // its bottom on the top edge
        {{100, 20, 150, 40}, 0},    // crossing the top
        {{790, 400, 850, 420}, 0},  // crossing the right edge
        {{-50, 100, 0, 120}, 1},    // left of it, touching
        {{150, 450, 100, 500}, 0},  // corners the other way round, crossing the bottom
        {{100, 100, 150, 120}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control->CheckRectOutBoundary(&c.r), c.out) << c.r.left << "," << c.r.top;
        EXPECT_EQ(control->IsItemRectEmpty(&c.r), 1 - c.out) << c.r.left << "," << c.r.top;
        EXPECT_EQ(control->CheckPointItemExists(&c.r), 1 - c.out) << c.r.left << "," << c.r.top;
        control->ResetObjects();
    }
    EXPECT_EQ(control->CheckRectOutBoundary(nullptr), 1);
    EXPECT_EQ(control->IsItemRectEmpty(nullptr), 0);
    EXPECT_EQ(control->CheckPointItemExists(nullptr), 0);
    EXPECT_EQ(control->GetCount(), 0);
}

TEST(RectLmtCtrl, PlacedIconsBlockOverlappingRectanglesButNotTouchingOnes) {
    auto control = ViewControl();
    const tagRECT icon{100, 100, 120, 120};
    const tagRECT overlapping{110, 110, 130, 130};
    const tagRECT beside{120, 100, 140, 120};
    EXPECT_EQ(control->IsItemRectEmpty(&icon), 1);
    EXPECT_EQ(control->GetCount(), 0);  // asking places nothing
    EXPECT_EQ(control->CheckPointItemExists(&icon), 1);
    EXPECT_EQ(control->GetCount(), 1);
    EXPECT_EQ(control->IsItemRectEmpty(&overlapping), 0);
    EXPECT_EQ(control->CheckPointItemExists(&overlapping), 0);
    WideText name("Main Street");
    EXPECT_EQ(control->CheckTextItemExists(&overlapping, name), 0);
    EXPECT_EQ(control->CheckPointItemExists(&beside), 1);
    EXPECT_EQ(control->GetCount(), 2);
    const tagRECT reversed{130, 130, 110, 110};  // the overlapping one, corners swapped
    EXPECT_EQ(control->IsItemRectEmpty(&reversed), 0);
}

TEST(RectLmtCtrl, ANameIsPlacedOnceAFrameWherever) {
    auto control = ViewControl();
    WideText name("Main Street"), sameName("Main Street"), prefix("Main"), other("Ring Road");
    const tagRECT first{10, 40, 90, 60};
    const tagRECT farAway{600, 400, 700, 420};
    const tagRECT elsewhere{300, 200, 380, 220};
    EXPECT_EQ(control->CheckTextItemExists(&first, name), 1);
    EXPECT_EQ(control->CheckTextItemExists(&farAway, sameName), 0);  // equal text, another buffer
    EXPECT_EQ(control->DetectText(sameName), 1);
    EXPECT_EQ(control->DetectText(prefix), 0);
    EXPECT_EQ(control->CheckTextItemExists(&farAway, prefix), 1);
    EXPECT_EQ(control->CheckTextItemExists(&elsewhere, other), 1);
    EXPECT_EQ(control->GetCount(), 3);
    // Icons carry no text: an icon anywhere else is free to go, and a text-less label too.
    const tagRECT icon{500, 100, 520, 120};
    EXPECT_EQ(control->CheckPointItemExists(&icon), 1);
    const tagRECT unnamed{500, 200, 520, 220};
    EXPECT_EQ(control->CheckTextItemExists(&unnamed, nullptr), 1);
    EXPECT_EQ(control->DetectText(nullptr), 0);
    EXPECT_EQ(control->InsertText(nullptr), 0);
}

TEST(RectLmtCtrl, ATextItemBlocksOnlyRectanglesStrictlyHoldingTheOrigin) {
    CRectLmtCtrl control;
    const tagRECT boundary{-100, -100, 100, 100};
    control.SetBoundary(&boundary);
    WideText name("Ring Road"), other("Bridge");
    ASSERT_EQ(control.InsertText(name), 1);
    EXPECT_EQ(control.DetectText(name), 1);
    struct Case {
        tagRECT r;
        int free;
    } cases[] = {
        {{-1, -1, 1, 1}, 0}, {{1, 1, -1, -1}, 0}, {{-5, -1, 5, 1}, 0}, {{0, 0, 5, 5}, 1},
        {{-5, -5, 0, 0}, 1}, {{-5, 0, 5, 5}, 1},  {{0, -5, 5, 5}, 1},  {{10, 10, 20, 20}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control.IsItemRectEmpty(&c.r), c.free) << c.r.left << "," << c.r.top;
    }
    const tagRECT aroundOrigin{-2, -2, 2, 2};
    EXPECT_EQ(control.CheckTextItemExists(&aroundOrigin, other), 0);
}

TEST(RectLmtCtrl, AFullTableRefusesEveryPlacementAndResetFreesEverything) {
    CRectLmtCtrl control;
    const tagRECT boundary{0, 0, 4000, 100};
    control.SetBoundary(&boundary);
    WideText firstName("A1");
    const tagRECT firstCell{0, 0, 1, 1};
    ASSERT_EQ(control.CheckTextItemExists(&firstCell, firstName), 1);
    for (int i = 1; i < CRectLmtCtrl::kMaxItems; ++i) {  // side by side, only touching
        const tagRECT cell{i, 0, i + 1, 1};
        ASSERT_EQ(control.CheckPointItemExists(&cell), 1) << i;
    }
    ASSERT_EQ(control.GetCount(), 2999);
    const tagRECT freeSpot{10, 50, 20, 60};
    WideText name("B2");
    EXPECT_EQ(control.IsItemRectEmpty(&freeSpot), 0);
    EXPECT_EQ(control.CheckPointItemExists(&freeSpot), 0);
    EXPECT_EQ(control.CheckTextItemExists(&freeSpot, name), 0);
    EXPECT_EQ(control.InsertText(name), 0);
    EXPECT_EQ(control.InsertOtherObject(name, &freeSpot, 7), 0);
    EXPECT_EQ(control.GetCount(), 2999);
    EXPECT_EQ(control.DetectText(name), 0);
    EXPECT_EQ(control.DetectText(firstName), 1);

    control.ResetObjects();
    EXPECT_EQ(control.GetCount(), 0);
    EXPECT_EQ(control.DetectText(firstName), 0);
    EXPECT_EQ(control.GetBoundary().right, 4000);  // the boundary stays
    EXPECT_EQ(control.IsItemRectEmpty(&firstCell), 1);
    EXPECT_EQ(control.CheckTextItemExists(&freeSpot, firstName), 1);
}

}  // namespace
