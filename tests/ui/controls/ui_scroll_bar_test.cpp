// Scroll bars: the thumb placed by the position, arrows disabled at the ends of the range, page
// steps, dragging and the wheel, a new range shown at once, thumbs as long as the bar, and bars
// assembled from package objects or from a layout UI file.
#include <gtest/gtest.h>

#include <memory>

#include "tests/drawing/drawing_surface.h"
#include "tests/ui/controls/ui_control_parts.h"
#include "ui/controls/ui_scroll_bar.h"

namespace {

using drawing_test::DrawingSurface;
using fixtures::PackageGroup;
using ui_packages::Object;
using ui_packages::PackageFile;
using ui_parts::PartObject;

// Bars are given up through Release instead of delete, so the object's own reference count ends
// its life. Results of Duplicate go into the same pointer type, which gives their reference back
// in the same way.
struct BarDeleter {
    void operator()(CUIScrollBar* bar) const { bar->Release(); }
};
using BarPtr = std::unique_ptr<CUIScrollBar, BarDeleter>;

// Where the parts of a test bar lie; along the bar: previous arrow, track with the thumb at its
// start, next arrow.
struct Shape {
    // Selects the axis in Along and is handed on to Create, so the parts and the bar agree on
    // which way the thumb runs.
    int direction;
    int trackLength;
    // The thumb can travel trackLength - thumbLength pixels. Equal lengths leave no travel at all,
    // which one test below uses on purpose.
    int thumbLength;
};

// The two origins differ and neither is 0, so a result that swaps the axes or forgets the bar's
// own place cannot pass by chance.
constexpr int kX = 100;
constexpr int kY = 50;
constexpr int kThick = 20;
constexpr int kArrow = 20;

// A part's rectangle `length` long from `start` along the bar.
struct Rect {
    int x, y, width, height;
};
// Only the axis along the bar uses start and length; the other keeps the fixed origin and
// thickness. For a vertical bar, start 220 and length 20 give x 100, y 270, 20 wide and 20 high.
Rect Along(const Shape& shape, int start, int length) {
    return shape.direction == CUIScrollBar::SCROLL_VERTICAL ? Rect{kX, kY + start, kThick, length}
                                                            : Rect{kX + start, kY, length, kThick};
}

// The id does more than name the part: the drawing test derives the expected colour from it, so
// each part of a bar needs a different one.
std::unique_ptr<CUIObject> ObjectAt(uint16_t kind, uint16_t id, const Rect& r) {
    return PartObject(kind, id, r.x, r.y, r.width, r.height);
}

// For kVertical the total is 240: previous arrow at y 50..69, track at 70..269, next arrow at
// 270..289, and the thumb at 70..109, the place for the lowest position.
BarPtr MakeBar(const Shape& shape, bool withTrack = true) {
    const int total = kArrow + shape.trackLength + kArrow;
    std::unique_ptr<CUIObject> background = ObjectAt(32, 1, Along(shape, 0, total));
    std::unique_ptr<CUIObject> previous = ObjectAt(34, 3, Along(shape, 0, kArrow));
    std::unique_ptr<CUIObject> next = ObjectAt(35, 4, Along(shape, kArrow + shape.trackLength, kArrow));
    std::unique_ptr<CUIObject> thumb = ObjectAt(36, 2, Along(shape, kArrow, shape.thumbLength));
    std::unique_ptr<CUIObject> track = ObjectAt(37, 5, Along(shape, kArrow, shape.trackLength));
    const Rect bar = Along(shape, 0, total);
    BarPtr scrollBar(new CUIScrollBar());
    scrollBar->Create(bar.x, bar.y, bar.width, bar.height, shape.direction);
    // The part objects are destroyed when this function returns, while the tests go on reading the
    // bar's parts. The bar therefore has to hold parts of its own after Attach. Only the track may
    // be left out.
    EXPECT_EQ(1, scrollBar->Attach(background.get(), thumb.get(), previous.get(), next.get(),
                                   withTrack ? track.get() : nullptr, 1));
    return scrollBar;
}

// Free lengths are 200 - 40 = 160 and 260 - 50 = 210 pixels, so over the range 0..10 one position
// is worth exactly 16 or 21 pixels and the expected places need no rounding.
const Shape kVertical{CUIScrollBar::SCROLL_VERTICAL, 200, 40};
const Shape kHorizontal{CUIScrollBar::SCROLL_HORIZONTAL, 260, 50};

// With a track attached the bar's Y is the track's top, so the result is the distance travelled,
// 0..160 for kVertical, wherever the bar stands.
int ThumbTop(const CUIScrollBar& bar) {
    return bar.GetThumb()->GetY() - bar.GetY();
}

// Create is given the whole 240 pixels from y 50, but attaching a track shrinks the bar to the
// track: y 70 and height 200. Without a track the rectangle from Create stays.
TEST(UIScrollBar, TakesTheTrackAsItsRectangle) {
    BarPtr bar = MakeBar(kVertical);
    EXPECT_EQ(CUIScrollBar::SCROLL_VERTICAL, bar->GetDirect());
    EXPECT_EQ(kY + kArrow, bar->GetY());
    EXPECT_EQ(200, bar->GetHeight());
    EXPECT_EQ(UI_OBJECT_PLAIN_PICTURE, bar->GetThumb()->GetType());
    BarPtr trackless = MakeBar(kVertical, false);
    EXPECT_EQ(kY, trackless->GetY());
    EXPECT_EQ(kArrow + 200 + kArrow, trackless->GetHeight());
}

TEST(UIScrollBar, PositionPlacesTheThumbAndDisablesArrowsAtTheEnds) {
    struct Case {
        int position;
        // The position after clamping to the range: 20 becomes 10 and -3 becomes 0.
        int shown;
        // The shown position times 16: 5 gives 80, 10 gives 160 and 1 gives 16.
        int thumbTop;
        int previousEnabled;
        int nextEnabled;
    };
    for (const Case& c :
         {Case{5, 5, 80, 1, 1}, Case{20, 10, 160, 1, 0}, Case{-3, 0, 0, 0, 1}, Case{1, 1, 16, 1, 1}}) {
        // A new bar for each case, so neither the position nor the arrow states of the case before
        // can carry over.
        BarPtr bar = MakeBar(kVertical);
        bar->SetScrollRange(0, 10, 1);
        bar->SetScrollPos(c.position, 1);
        EXPECT_EQ(c.shown, bar->GetScrollPos()) << c.position;
        EXPECT_EQ(c.thumbTop, ThumbTop(*bar)) << c.position;
        EXPECT_EQ(c.previousEnabled, bar->GetPrevious()->GetEnabled()) << c.position;
        EXPECT_EQ(c.nextEnabled, bar->GetNext()->GetEnabled()) << c.position;
    }
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    // The result is the position before the call. A second argument of 0 still stores the new
    // position, as the 4 returned by the next call shows.
    EXPECT_EQ(0, bar->SetScrollPos(4, 0));
    EXPECT_EQ(4, bar->SetScrollPos(7, 1));
    // Setting the position already held answers 0, not the old position 7. A result of 0 therefore
    // does not tell "unchanged" from "moved away from 0".
    EXPECT_EQ(0, bar->SetScrollPos(7, 1));
    EXPECT_EQ(1, bar->GetDirty());
    // Both start outside the range, so the test fails unless GetScrollRange writes each of them.
    int minimum = -1;
    int maximum = -1;
    bar->GetScrollRange(&minimum, &maximum);
    EXPECT_EQ(0, minimum);
    EXPECT_EQ(10, maximum);
}

TEST(UIScrollBar, ANewRangeIsShownAtOnce) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    bar->SetScrollPos(5, 1);
    // The position survives the wider range, but its share of the travel halves: 5 of 20 times 160
    // is 40, where 5 of 10 gave 80.
    bar->SetScrollRange(0, 20, 1);
    EXPECT_EQ(5, bar->GetScrollPos());
    EXPECT_EQ(40, ThumbTop(*bar));
    // A maximum below the position pulls it down from 5 to 3. That is the new end, so the thumb
    // goes to 160 and the next arrow is disabled.
    bar->SetScrollRange(0, 3, 1);
    EXPECT_EQ(3, bar->GetScrollPos());
    EXPECT_EQ(160, ThumbTop(*bar));
    EXPECT_EQ(0, bar->GetNext()->GetEnabled());
    // Position 3 is no longer the end, so the arrow has to come back without a SetScrollPos call.
    // The thumb moves to 3 of 30 times 160, which is 16.
    bar->SetScrollRange(0, 30, 1);
    EXPECT_EQ(1, bar->GetNext()->GetEnabled());
    EXPECT_EQ(16, ThumbTop(*bar));
}

TEST(UIScrollBar, PartsMoveWithTheBar) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    bar->SetScrollPos(5, 1);
    // The point given is the track's corner, not that of the previous arrow. The arrow ends up 20
    // pixels above it at y 280, the next arrow starts at 500, and the thumb keeps its distance of
    // 80.
    bar->SetPoint(10, 300);
    EXPECT_EQ(10, bar->GetThumb()->GetX());
    EXPECT_EQ(300 + 80, bar->GetThumb()->GetY());
    EXPECT_EQ(300 - kArrow, bar->GetPrevious()->GetY());
    EXPECT_EQ(300 + 200, bar->GetNext()->GetY());
    // Hit testing must use the moved rectangles as well: y 505 lies in the next arrow, now at
    // 500..519.
    EXPECT_EQ(CUIScrollBar::SCROLL_PART_NEXT, bar->HitRect(tagPOINT{15, 300 + 205}));
}

TEST(UIScrollBar, PressesStepByOneOrAPage) {
    struct Case {
        const char* name;
        int y;  // from the top of the previous arrow
        int position;
        // Expected both as the result of OnLButtonDown and from GetHitPart afterwards.
        int hitPart;
    };
    // Thumb at 80..119 of the track for position 5.
    const Case cases[] = {
        {"previous arrow", 5, 4, CUIScrollBar::SCROLL_PART_PREVIOUS},
        {"next arrow", kArrow + 205, 6, CUIScrollBar::SCROLL_PART_NEXT},
        {"track below the thumb", kArrow + 150, 7, CUIScrollBar::SCROLL_PART_TRACK},
        {"track above the thumb", kArrow + 10, 3, CUIScrollBar::SCROLL_PART_TRACK},
        {"thumb", kArrow + 100, 5, CUIScrollBar::SCROLL_PART_THUMB},
    };
    // From position 5 an arrow moves by 1 and the track by the page of 2, towards the side of the
    // thumb that was pressed: 7 below it and 3 above it. Pressing the thumb itself leaves the
    // position alone, as it only begins a drag.
    for (const Case& c : cases) {
        BarPtr bar = MakeBar(kVertical);
        bar->SetScrollRange(0, 10, 1);
        bar->SetScrollPos(5, 1);
        EXPECT_EQ(0, bar->SetScrollPage(2));
        EXPECT_EQ(c.hitPart, bar->OnLButtonDown(1, tagPOINT{kX + 5, kY + c.y})) << c.name;
        EXPECT_EQ(c.position, bar->GetScrollPos()) << c.name;
        EXPECT_EQ(c.hitPart, bar->GetHitPart()) << c.name;
        EXPECT_NE(nullptr, bar->GetHitButton()) << c.name;
        bar->OnLButtonUp(0, tagPOINT{kX + 5, kY + c.y});
    }
}

// The press steps once and each repeat once more, so one press and two repeats lead from 0 to 3.
TEST(UIScrollBar, RepeatAndReleaseFollowTheArrowUnderThePointer) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    const tagPOINT onNext{kX + 5, kY + kArrow + 205};
    bar->OnLButtonDown(1, onNext);
    bar->OnRepeatDown(1, onNext);
    bar->OnRepeatDown(1, onNext);
    EXPECT_EQ(3, bar->GetScrollPos());
    EXPECT_EQ(bar->GetNext(), bar->GetHitButton());
    EXPECT_EQ(1, bar->GetNext()->GetSelected());
    // The release is far outside the bar, yet it must still let go of the pressed arrow; otherwise
    // the arrow would stay selected after the pointer had slid away.
    bar->OnLButtonUp(0, tagPOINT{0, 0});
    EXPECT_EQ(0, bar->GetNext()->GetSelected());
    EXPECT_EQ(nullptr, bar->GetHitButton());
    // Once the press has ended a repeat does nothing, even with the pointer right over the arrow.
    EXPECT_EQ(0, bar->OnRepeatDown(1, onNext));
    EXPECT_EQ(3, bar->GetScrollPos());
}

TEST(UIScrollBar, DraggingTheThumbStopsAtTheEnds) {
    struct Case {
        int dragTo;  // pointer x relative to the press
        // Always a multiple of 21. A drag of 20 pixels is nearest to position 1, so the thumb goes
        // to 21, one pixel further than the pointer went.
        int thumbX;  // from the track's start
        int position;
    };
    // Free length 210 for positions 0..10; the thumb snaps to its position's place.
    for (const Case& c : {Case{1000, 210, 10}, Case{-1000, 0, 0}, Case{105, 105, 5}, Case{20, 21, 1}}) {
        BarPtr bar = MakeBar(kHorizontal);
        bar->SetScrollRange(0, 10, 1);
        // x is 130, ten pixels into the thumb that starts at 120 for position 0. The press has to
        // hit the thumb, since a press on the track would page instead of starting a drag.
        const tagPOINT press{kX + kArrow + 10, kY + 10};
        bar->OnLButtonDown(1, press);
        // Drags of 1000 and -1000 go far past both ends and must stop at 210 and 0, with positions
        // 10 and 0.
        EXPECT_EQ(1, bar->OnMouseMove(1, tagPOINT{press.x + c.dragTo, press.y})) << c.dragTo;
        EXPECT_EQ(c.thumbX, bar->GetThumb()->GetX() - bar->GetX()) << c.dragTo;
        EXPECT_EQ(c.position, bar->GetScrollPos()) << c.dragTo;
        // Without the button down the pointer does not drag.
        EXPECT_EQ(0, bar->OnMouseMove(0, tagPOINT{press.x, press.y})) << c.dragTo;
    }
}

// Thumb and track are both 100 long, so the free length is 0. Turning a pointer distance into a
// position has nothing to divide by here, and the position has to stay where it is.
TEST(UIScrollBar, AThumbAsLongAsTheBarCannotBeDragged) {
    BarPtr bar = MakeBar(Shape{CUIScrollBar::SCROLL_HORIZONTAL, 100, 100});
    // The minimum of 3 lifts the position to 3 at once. With a minimum of 0, a position wrongly
    // reset to zero would go unnoticed.
    bar->SetScrollRange(3, 10, 1);
    const tagPOINT press{kX + kArrow + 50, kY + 10};
    EXPECT_EQ(CUIScrollBar::SCROLL_PART_THUMB, bar->OnLButtonDown(1, press));
    bar->OnMouseMove(1, tagPOINT{press.x + 30, press.y});
    EXPECT_EQ(3, bar->GetScrollPos());
    EXPECT_EQ(kX + kArrow, bar->GetThumb()->GetX());
    // Feeding the pointer position in directly, here while the thumb is still pressed, must meet
    // the same rule as a mouse move.
    bar->SetMousePos(tagPOINT{0, 0});
    EXPECT_EQ(3, bar->GetScrollPos());
}

TEST(UIScrollBar, TheWheelStepsAPageWhenEnabled) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    bar->SetScrollPos(5, 1);
    bar->SetScrollPage(3);
    // A negative delta moves towards the maximum by one page of 3, from 5 to 8, and a positive one
    // moves back. The pointer at 0, 0 is outside the bar, so the wheel does not depend on a hit.
    EXPECT_EQ(1, bar->OnMouseWheel(0, -120, tagPOINT{0, 0}));
    EXPECT_EQ(8, bar->GetScrollPos());
    EXPECT_EQ(1, bar->OnMouseWheel(0, 120, tagPOINT{0, 0}));
    EXPECT_EQ(5, bar->GetScrollPos());
    // Disabling the bar reaches its parts too, and the wheel then answers 0 and leaves the
    // position alone.
    bar->SetEnabled(0, 1);
    EXPECT_EQ(0, bar->GetThumb()->GetEnabled());
    EXPECT_EQ(0, bar->OnMouseWheel(0, -120, tagPOINT{0, 0}));
    EXPECT_EQ(5, bar->GetScrollPos());
}

TEST(UIScrollBar, HoverGoesToThePartUnderThePointer) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    // Position 5 keeps both arrows enabled; at position 0 the previous arrow would be disabled
    // before the hover is tested.
    bar->SetScrollPos(5, 1);
    // At y 55 the point is above the bar's own rectangle, which starts at 70 with the track, but
    // it still belongs to the bar through the previous arrow.
    const tagPOINT onPrevious{kX + 5, kY + 5};
    EXPECT_EQ(1, bar->OnMouseEnter(0, onPrevious));
    EXPECT_EQ(CUIScrollBar::SCROLL_PART_PREVIOUS, bar->GetHitPart());
    EXPECT_EQ(1, bar->GetPrevious()->GetMouseOver());
    EXPECT_EQ(1, bar->OnMouseLeave(0, onPrevious));
    EXPECT_EQ(0, bar->GetPrevious()->GetMouseOver());
    bar->SetEnabled(0, 1);
    EXPECT_EQ(0, bar->OnMouseEnter(0, onPrevious));
    EXPECT_EQ(0, bar->GetPrevious()->GetMouseOver());
}

TEST(UIScrollBar, AttachNeedsTheFourDrawnParts) {
    std::unique_ptr<CUIObject> part = PartObject(36, 1, 0, 0, 10, 10);
    CUIScrollBar bar;
    // The next arrow is missing, so Attach refuses the whole set and keeps none of the parts that
    // were given; the null thumb below shows it.
    EXPECT_EQ(0, bar.Attach(part.get(), part.get(), part.get(), nullptr, part.get(), 1));
    EXPECT_EQ(nullptr, bar.GetThumb());
    DrawingSurface surface(10, 10, 24);
    EXPECT_EQ(0, bar.Draw(&surface.Dib()));
    // A bar without parts ignores a new position instead of storing it for later.
    EXPECT_EQ(0, bar.SetScrollPos(3, 1));
    EXPECT_EQ(0, bar.GetScrollPos());
}

TEST(UIScrollBar, DrawsBackgroundTrackThumbAndArrows) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    bar->SetScrollPos(10, 1);
    // The track starts at y 20, so the previous arrow begins at row 0 and the whole bar of 240
    // rows fits the surface.
    bar->SetPoint(0, kArrow);
    DrawingSurface surface(kThick, kArrow + 200 + kArrow, 24);
    EXPECT_EQ(1, bar->Draw(&surface.Dib()));
    struct Case {
        int y;
        uint16_t id;
    };
    // At position 10 the thumb covers rows 180..219. Row 5 hits the previous arrow, 70 the bare
    // track, 190 the thumb and 225 the next arrow. Every sample also lies on the background, so a
    // wrong drawing order would show id 1 instead.
    for (const Case& c : {Case{5, 3}, Case{kArrow + 50, 5}, Case{kArrow + 170, 2}, Case{kArrow + 205, 4}}) {
        EXPECT_EQ(ui_parts::PictureColour(c.id, 0), surface.Pixel(10, c.y)) << c.y;
    }
    bar->SetVisible(0);
    EXPECT_EQ(0, bar->Draw(&surface.Dib()));
}

TEST(UIScrollBar, CopiesHaveTheirOwnParts) {
    BarPtr bar = MakeBar(kVertical);
    bar->SetScrollRange(0, 10, 1);
    bar->SetScrollPos(5, 1);
    BarPtr copy(static_cast<CUIScrollBar*>(bar->Duplicate()));
    EXPECT_NE(bar->GetThumb(), copy->GetThumb());
    EXPECT_EQ(5, copy->GetScrollPos());
    // Moving the copy places its thumb at 0 + 80, while the original's stays at 70 + 80. Shared
    // parts would make the two bars drag each other along.
    copy->SetPoint(0, 0);
    EXPECT_EQ(80, copy->GetThumb()->GetY());
    EXPECT_EQ(kY + kArrow + 80, bar->GetThumb()->GetY());
}

TEST(UIScrollBar, LoadsItsPartsFromALayoutFile) {
    constexpr uint16_t kFile = 300;
    // Background, thumb, previous, next and track by id, and a control of another id.
    const fixtures::PackageUIFile layout{
        kFile,
        "bar",
        {Object(1, kFile + 1, 0, 0, 20, 240), Object(21, kFile + 2, 0, 20, 20, 40),
         Object(21, kFile + 3, 0, 0, 20, 20), Object(21, kFile + 4, 0, 220, 20, 20),
         Object(21, kFile + 5, 0, 20, 20, 200), Object(21, kFile + 9, 40, 0, 5, 5)}};
    const PackageGroup group{1, "bars", {layout}};
    PackageFile package(group);
    BarPtr bar(new CUIScrollBar());
    ASSERT_EQ(1, bar->LoadLayout(package.File(), kFile));
    EXPECT_EQ(kFile + 5, bar->GetTrack()->GetID());
    EXPECT_EQ(kFile + 1, bar->GetBackground()->GetID());
    // A count of 1 means the bar holds the only reference, with none left over from loading.
    EXPECT_EQ(1, bar->GetThumb()->GetRefCount());
    // This bar never went through Create, so the direction is set here, before the range and
    // position that place the thumb along it.
    bar->SetDirect(CUIScrollBar::SCROLL_VERTICAL);
    bar->SetScrollRange(0, 10, 1);
    bar->SetScrollPos(5, 1);
    EXPECT_EQ(20 + 80, bar->GetThumb()->GetY());
    // The point is inside the control with id 309, which covers 40..44 by 0..4, so the bar must
    // not have taken that control as one of its parts.
    EXPECT_EQ(CUIScrollBar::SCROLL_PART_NONE, bar->HitRect(tagPOINT{42, 2}));
    BarPtr missing(new CUIScrollBar());
    // An unknown layout id answers 0 and leaves the bar without parts.
    EXPECT_EQ(0, missing->LoadLayout(package.File(), 999));
    EXPECT_EQ(nullptr, missing->GetThumb());
}

}  // namespace
