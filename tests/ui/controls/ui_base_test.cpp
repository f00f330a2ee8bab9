/*
 * Covers the base behaviour that controls share: hit testing, reference counting, the notice sent
 * to an owning view after drawing, and stepwise movement. Small local subclasses count
 * destructions, collect draw notices or record points, so the tests observe the virtual calls from
 * outside. The movement tests set a target and a step once and then call StartMove repeatedly,
 * each call making one step until the move turns inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/containers/rect_base.h"
#include "ui/scenes/scene_base.h"
#include "ui/controls/ui_base.h"
#include "ui/views/ui_view.h"

namespace {

// The area is half open: with x 10 and width 30 the columns 10 to 39 hit and 40 misses, and with y
// 20 and height 40 the last row is 59.
TEST(UIBase, HitsTheLeftAndTopEdgesButNotTheRightAndBottom) {
    CUIBase control(UI_OBJECT_RECTANGLE);
    control.Create(10, 20, 30, 40);
    struct Case {
        int x, y, hit;
    } cases[] = {
        {10, 20, 1}, {39, 59, 1}, {40, 30, 0}, {20, 60, 0}, {9, 30, 0}, {20, 19, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
        // The pointer-handler table answers the same.
        EXPECT_EQ(static_cast<CMouseBase&>(control).HitTest(c.x, c.y), c.hit);
    }
}

TEST(UIBase, ACornerAtTheEndOfTheRangeDoesNotOverflow) {
    CUIBase control(UI_OBJECT_RECTANGLE);
    // The right edge, x + width, does not fit in an int here, so the test must work from the
    // distance to the left edge: INT32_MAX lies 5 in, which is less than 100.
    control.Create(INT32_MAX - 5, 0, 100, 10);
    EXPECT_EQ(control.HitTest(INT32_MAX, 5), 1);
    EXPECT_EQ(control.HitTest(INT32_MAX - 6, 5), 0);
}

TEST(UIBase, TheLastReleaseDestroysTheControl) {
    // Static because a local class cannot use an ordinary local variable. It is set to 0 again
    // below so that a repeated run in the same process starts afresh.
    static int destroyed = 0;
    struct Counted : CUIBase {
        Counted() : CUIBase(UI_OBJECT_BUTTON) {}
        ~Counted() override { ++destroyed; }
    };
    destroyed = 0;
    auto* control = new Counted;
    EXPECT_EQ(control->Share(), control);
    EXPECT_EQ(control->Release(), 0);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(control->GetRefCount(), 1);
    // The control is gone after this call, so only the counter may be read.
    control->Release();
    EXPECT_EQ(destroyed, 1);
}

TEST(UIBase, DrawClearsDirtyAndTellsOnlyAnOwningView) {
    struct CountingView : CUIView {
        CountingView() : CUIView(nullptr, 1, 0) {}
        void OnItemDrawEnd(CUIBase* control) override { drawn.push_back(control); }
        std::vector<CUIBase*> drawn;
    };
    CountingView view;
    CSceneBase scene(nullptr, 2, 0);
    // Declared after both owners, so it is destroyed before them.
    CUIBase control(UI_OBJECT_RECTANGLE);
    control.SetSceneOwner(&scene);
    control.Redraw();
    // The casts of null choose between the overloads of Draw; no real target is needed for this
    // check.
    EXPECT_EQ(control.Draw(static_cast<M_DIB*>(nullptr)), 1);
    EXPECT_EQ(control.GetDirty(), 0);
    EXPECT_EQ(control.GetViewOwner(), nullptr);
    EXPECT_EQ(control.GetSceneOwner(), &scene);
    control.SetSceneOwner(&view);
    EXPECT_EQ(control.GetViewOwner(), &view);
    control.Draw(static_cast<CUIBase*>(nullptr));
    control.Draw(static_cast<CPicData*>(nullptr));
    EXPECT_EQ(view.drawn, (std::vector<CUIBase*>{&control, &control}));
}

// A rectangle that records every point its move sets.
class Mover : public CMoveRect {
public:
    // The base version is called so that the starting point is not recorded as a step.
    Mover(int x, int y) { CRectBase::SetPoint(x, y); }
    void SetPoint(int x, int y) override {
        points.push_back(tagPOINT{x, y});
        // Recording alone would leave the rectangle where it is and the next step would start from
        // the old point.
        CMoveRect::SetPoint(x, y);
    }
    std::vector<tagPOINT> points;
};

// Each axis moves by the step and stops at its own target: from 0 to 5 by 2 gives 2, 4, 5. In the
// third case x arrives at 1 first and waits there while y goes 4, 7. The case at the ends of the
// int range would overflow if the step were added before comparing.
TEST(MoveRect, StepsTowardsTheTargetAndEndsOnTheStepThatReachesIt) {
    struct Case {
        int fromX, fromY, toX, toY, step;
        // One entry per expected step, so both lists must have the same length.
        std::vector<int> xs, ys;
    } cases[] = {
        {10, 5, 4, 5, 3, {7, 4}, {5, 5}},
        {0, 0, 5, -5, 2, {2, 4, 5}, {-2, -4, -5}},
        {0, 0, 1, 7, 4, {1, 1}, {4, 7}},
        {INT32_MAX - 1, INT32_MIN + 1, INT32_MAX, INT32_MIN, INT32_MAX, {INT32_MAX}, {INT32_MIN}},
        {3, 3, 9, 9, 0, {9}, {9}},  // a step below 1 would never arrive: the move ends at once
    };
    for (const Case& c : cases) {
        Mover mover(c.fromX, c.fromY);
        mover.SetMoveTarget(c.toX, c.toY, c.step);
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(mover.IsMoveActive(), 1) << i;
            mover.StartMove();
        }
        EXPECT_EQ(mover.IsMoveActive(), 0);
        ASSERT_EQ(mover.points.size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(mover.points[i].x, c.xs[i]) << i;
            EXPECT_EQ(mover.points[i].y, c.ys[i]) << i;
        }
        mover.StartMove();  // inactive: nothing
        EXPECT_EQ(mover.points.size(), c.xs.size());
    }
}

TEST(MoveRect, WaitMoveEndsAtTheTargetAtOnce) {
    Mover mover(0, 0);
    mover.SetMoveTarget(100, 50, 1);
    mover.StartMove();
    mover.WaitMove();
    EXPECT_EQ(mover.IsMoveActive(), 0);
    EXPECT_EQ(mover.GetX(), 100);
    EXPECT_EQ(mover.GetY(), 50);
    // One point comes from StartMove and one from WaitMove, which jumps to the target instead of
    // making the 99 steps left.
    EXPECT_EQ(mover.points.size(), 2u);
}

}  // namespace
