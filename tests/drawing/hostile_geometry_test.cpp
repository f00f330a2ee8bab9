// Coordinates near the ends of the int range, huge and negative widths, polygons of 0, 1 and
// 100,000 points, clip rectangles larger than the target: nothing is written outside the target,
// nothing overflows, and a huge clipped shape costs what its visible part costs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "drawing/aa_lines.h"
#include "drawing/batch_draw.h"
#include "drawing/batch_draw_slots.h"
#include "drawing/circles.h"
#include "drawing/dash_lines.h"
#include "drawing/filled_polygon.h"
#include "drawing/filled_rects.h"
#include "drawing/filled_triangles.h"
#include "drawing/line_clip.h"
#include "drawing/overlay_lines.h"
#include "drawing/parallelograms.h"
#include "drawing/round_bands.h"
#include "drawing/round_segments.h"
#include "drawing/shape_tables.h"
#include "drawing/wide_lines.h"
#include "drawing_surface.h"
#include "guarded_target.h"
#include "raster/dib_pixels.h"

namespace {

using drawing_test::GuardedTarget;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kWidth = GuardedTarget::kWidth;
constexpr int kHeight = GuardedTarget::kHeight;

class HostileGeometryTest : public drawing_test::WithShapeTables<800, 480> {};

struct HostileCall {
    std::string name;
    std::function<void()> draw;
};

// The calls name no target: they draw on whichever batch is open, so a target must exist before
// one of them runs. The names go into the failure trace.
std::vector<HostileCall> HostileCalls() {
    using namespace shapes;
    // Static, so the lambdas can use the arrays without capturing them and the arrays outlive this
    // function's return. Neighbouring points lie up to 2^32 - 1 apart on one axis, a difference
    // that an int cannot hold, and {5, 5} brings some of the edges through the visible area.
    static tagPOINT far[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin}, {5, 5}, {kMax - 1, 5}, {5, kMin}};
    static tagPOINT one[] = {{3, 3}};
    return {
        {"road polyline over the whole range", [] { MLine(far, 7, 0xFFFFFF, 0x00FFFF, 15, 3); }},
        {"road of the widest width", [] { MLine(far, 7, 0xFFFFFF, 0x00FFFF, 51, 25); }},
        {"road width above 51", [] { MLine(far, 7, 0xFFFFFF, 0x00FFFF, 52, 2); }},
        {"negative road width", [] { MLine(far, 7, 0xFFFFFF, 0x00FFFF, -5, 2); }},
        {"border width at the ends of int", [] {
             MLine(far, 7, 0xFFFFFF, 0x00FFFF, 9, kMax);
             MLine(far, 7, 0xFFFFFF, 0x00FFFF, 9, kMin);
         }},
        {"constant road", [] { MLine(kMin, 5, kMax, 7, 0xFFFFFF, 0x00FFFF, 51, 51, kCapBoth); }},
        {"fill wider than border at the edge", [] { MLine(1, 1, kWidth - 2, 3, 0xFFFFFF, 0x00FFFF, 51, 0, kCapBoth); }},
        {"tapered road", [] { MLine(kMin, kMin, 51, 51, kMax, kMax, 51, 51, 0xFFFFFF, 0x00FFFF, kCapBoth); }},
        {"overlay lines", [] {
             // Width 51 is the widest that draws and 0 selects the thin plain line. The fourth
             // call uses the overload that takes a width at each end, and the last one the
             // polyline overload.
             MLineOverlay(kMin, 10, kMax, 12, 0xFF0000, 51, kCapBoth);
             MLineOverlay(kMin, kMin, kMax, kMax, 0xFF0000, 3, kCapBoth);
             MLineOverlay(kMax, kMin, 20, 20, 0xFF0000, 0, kCapBoth);
             MLineOverlay(kMin, 4, 51, kMax, 9, 51, 0xFF0000, kCapBoth);
             MLineOverlay(far, 7, 0xFF0000, 51);
         }},
        {"dashed lines", [] {
             // The final true restarts the dash pattern, so the outcome of a call does not depend
             // on a phase left by an earlier one.
             MDashLineOverlay(kMin, 10, kMax, 10, 3, 0xFF0000, 0xF0F0F0F0u, true);
             MDashLineOverlay(kMin + 1, kMin + 1, kMax, kMax, 3, 0xFF0000, 0xF0F0F0F0u, true);
             MDashLineOverlay(kMax - 5, 5, kMax, 9, 51, 0xFF0000, 0xFFFFFFFFu, true);
             MDashLineOverlay(kMin, 5, 51, -3, 9, 51, 0xFF0000, 0xFFFFFFFFu, true);
         }},
        {"triangles", [] {
             MTriangle(kMin, kMin, kMax, 0, 0, kMax, 0x00FF00, 0xFF00FF);
             Triangle_1(kMax, kMax, kMin, 3, 7, kMin, 0x00FF00);
             Triangle_2(kMin, 5, kMin, 6, kMax, 5, 0x00FF00);
         }},
        {"parallelograms", [] {
             Parallelogram_0(kMin, kMin, kMax, kMin + 10, kMax, kMax, kMin, kMax - 10, 0x00FF00);
             Parallelogram_1(kMin, 2, kMax, 3, kMax, 9, kMin, 8, 0x00FF00);
             Parallelogram_2(0, kMin, 10, kMin, 10, kMax, 0, kMax, 0x00FF00);
         }},
        {"discs", [] {
             // The centre itself fits an int but its extent does not: kMax + 51 would overflow,
             // and so would kMin - 51 in the next call. The third disc has its centre in the last
             // pixel, so most of it lies past the right and bottom edges.
             Circle_0(kMax, kMax, 51, 0x0000FF);
             Circle_1(kMin, 5, 51, 0x0000FF);
             Circle_2(kWidth - 1, kHeight - 1, 51, 0x0000FF);
             // These two radii lie outside the range 0 to 51 that draws, although the centre is
             // inside the target.
             Circle_0(5, 5, kMax, 0x0000FF);
             Circle_1N(5, 5, kMin, 0x0000FF);
             Circle_0(kMax, kMin, 0, 0x0000FF);
         }},
        {"segments and bands", [] {
             _fill_circle_aa_match_0(kMin, kMin, kMax, kMax, 51, 0x0000FF, kCapBoth);
             _fill_circle_aa_match_1(kMin, 5, kMax, 5, 51, 0x0000FF, kCapBoth);
             _fill_circle_aa_match_2(5, kMin, 5, kMax, 51, 0x0000FF, kCapBoth);
             // The functions ending in N do not clip. They are therefore given points inside the
             // target and at least one radius outside 0 to 51; a valid radius with far points
             // would break their precondition.
             _fill_circle_aa_match_1N(5, 5, 9, 9, 52, 0x0000FF, kCapBoth);
             _fill_circle_aa_match_0N(5, 5, kMax, 9, 9, -1, 0x0000FF, kCapBoth);
             _fill_circle_aa_match_2(kMin, kMin, 51, kMax, kMax, 51, 0x0000FF, kCapBoth);
             _fill_circle_aa_match_2(kMin, 3, 49, 51, kMax, 3, 49, 51, 0x0000FF, kCapBoth);
             _fill_circle_aa_match_2N(5, 5, kMin, kMax, 9, 9, 1, 2, 0x0000FF, kCapBoth);
             fat_digline_1(kMin, kMin, kMax, kMax, 0x0000FF, 51, kCapBoth);
             fat_digline_2(5, 5, 9, 9, 0x0000FF, kMax, kCapBoth);
         }},
        {"rectangles", [] {
             Rectangle_0(kMin, kMin, kMax, kMax, 0x123456);
             Rectangle_1(-5, -5, kMax, kMax, 0x123456);
             Rectangle_2(kMax, 0, 10, 10, 0x123456);
             Rectangle_0(kMin, kMin, -1, kMax, 0x123456);
         }},
        {"thin lines", [] {
             AALine_0(kMin, kMin, kMax, kMax, 0xFFFFFF);
             AALine_1(kMin, 5, kMax, 5, 0xFFFFFF);
             AALine_2(5, kMin, 5, kMax, 0xFFFFFF);
             AALine_0(kMin, 0, kMax, 7, 0xFFFFFF);
             AALine_1(kMax, kMax, kMax, kMax, 0xFFFFFF);
         }},
        {"polygons of 0 and 1 points", [] {
             // A count of zero is tried both with a null pointer and with a real array.
             MPolygon(nullptr, 0, 0xFFFFFF, 0xFF0000);
             MPolygon(one, 0, 0xFFFFFF, 0xFF0000);
             MPolygon(one, 1, 0xFFFFFF, 0xFF0000);
             MPolygon(one, 0x80000000u, 0xFFFFFF);  // refused before a point is read
             MPolygon(far, 7, 0xFFFFFF, 0xFF0000);
         }},
        {"polygon of 100,000 points across the whole range", [] {
             static std::vector<tagPOINT> zigzag;
             for (int i = 0; i < 100000; ++i) {
                 // Even points sit near the left end of the range and odd ones near the right: i =
                 // 2 gives (kMin + 2, 2) and i = 3 gives (kMax - 3, 3). The remainder keeps y
                 // between 0 and 28, inside the 30 rows, so the edges all pass through the visible
                 // area instead of being rejected by row.
                 zigzag.push_back(tagPOINT{(i % 2 == 0) ? kMin + i : kMax - i, i % 29});
             }
             MPolygon(zigzag.data(), static_cast<unsigned int>(zigzag.size()), 0xFFFFFF, 0xFF0000);
         }},
    };
}

TEST_F(HostileGeometryTest, NothingIsWrittenOutsideTheTarget) {
    // The exact target, a larger rectangle, the whole int range, and an inverted rectangle whose
    // right and bottom lie before its left and top.
    const tagRECT clips[] = {{0, 0, kWidth, kHeight}, {-1000, -1000, 5000, 5000}, {kMin, kMin, kMax, kMax}, {30, 20, 5, 5}};
    for (int bitCount : {16, 24}) {
        for (const tagRECT& clipRect : clips) {
            for (const HostileCall& call : HostileCalls()) {
                SCOPED_TRACE(call.name + " on " + std::to_string(bitCount) + " bits, clip left " +
                             std::to_string(clipRect.left));
                // A fresh target for every call ties a damaged guard to the call named in the
                // trace.
                GuardedTarget target(bitCount);
                tagRECT clip = clipRect;
                MSetBatchDrawValidRect(&clip, nullptr);
                call.draw();
                // Drawing inside the planes is allowed here, so the guards alone are checked and
                // not the picture.
                ASSERT_TRUE(target.GuardsIntact());
            }
        }
    }
}

TEST_F(HostileGeometryTest, AClipRectangleLargerThanTheTargetIsKeptButNotWrittenBeyond) {
    GuardedTarget target(16);
    tagRECT large{-1000, -1000, 5000, 5000};
    MSetBatchDrawValidRect(&large, nullptr);
    Rectangle_0(-50, -50, 200, 200, 0xFFFFFF);
    // Passing null as the first argument leaves the clip alone and reads the current one into the
    // second. The stored rectangle must still be the large one, which shows that the limit to the
    // target is applied apart from it.
    tagRECT kept{};
    MSetBatchDrawValidRect(nullptr, &kept);
    EXPECT_EQ(kept.left, -1000);
    EXPECT_EQ(kept.right, 5000);
    unsigned int colour = 0;
    // The last pixel of the last row must be painted, so a limit that cut one column or row too
    // many would fail here. On a 16-bit target white is stored as 0xFFFF, hence the comparison
    // with its converted colour.
    MDibGetPixel(&target.Dib(), kWidth - 1, kHeight - 1, &colour, nullptr);
    EXPECT_EQ(colour, MRGB565ToColor(0xFFFF));
    EXPECT_TRUE(target.GuardsIntact());
}

TEST_F(HostileGeometryTest, UnclippedLinesLongerThanTheTablesDrawNothing) {
    // Replaces the tables that the fixture prepared, whose 800 x 480 size would be enough for
    // these lines.
    MGraphShapeInit(8, 8);  // tables for a smaller screen than the target
    GuardedTarget target(24);
    // The first line runs 37 columns by 19 rows and the second 19 by 27, so one is mostly
    // horizontal and the other mostly vertical. Both are far longer than the diagonal of an 8 x 8
    // screen, about 11.
    AALine_0N(1, 1, 38, 20, 0xFFFFFF);
    AALine_1N(1, 1, 20, 28, 0xFFFFFF);
    // Starts at 1 so that a read which stored nothing could not pass for black. The first line
    // would cross column 20 at y = 1 + 19 * 19 / 37, about 10.8, so drawing it would touch this
    // neighbourhood.
    unsigned int colour = 1;
    MDibGetPixel(&target.Dib(), 20, 10, &colour, nullptr);
    EXPECT_EQ(colour, 0u);
    EXPECT_TRUE(target.GuardsIntact());
}

TEST_F(HostileGeometryTest, AHundredThousandPointPolygonFillsItsDisc) {
    GuardedTarget target(24);
    std::vector<tagPOINT> disc;
    for (int i = 0; i < 100000; ++i) {
        // Rounding 100,000 points to a circle of radius 12 leaves long runs of equal neighbours,
        // so most edges have zero length. The last point rounds to (32, 15), the same as the
        // first.
        const double angle = 2 * 3.14159265358979 * i / 100000;
        disc.push_back(tagPOINT{static_cast<int>(std::lround(20 + 12 * std::cos(angle))),
                                static_cast<int>(std::lround(15 + 12 * std::sin(angle)))});
    }
    MPolygon(disc.data(), static_cast<unsigned int>(disc.size()), 0xFFFFFF);
    const auto pixel = [&](int x, int y) {
        unsigned int colour = 0;
        MDibGetPixel(&target.Dib(), x, y, &colour, nullptr);
        return colour;
    };
    // The samples inside lie 0, 8 and 10 pixels from the centre (20, 15). Of those outside, (33,
    // 15) is 13 away, just beyond the radius, and would catch a fill that spills over the right
    // edge.
    EXPECT_EQ(pixel(20, 15), 0xFFFFFFu);
    EXPECT_EQ(pixel(28, 15), 0xFFFFFFu);
    EXPECT_EQ(pixel(20, 5), 0xFFFFFFu);
    EXPECT_EQ(pixel(2, 2), 0u);
    EXPECT_EQ(pixel(33, 15), 0u);
    EXPECT_TRUE(target.GuardsIntact());
}

// Span, pixel-start and pixel-run writes made while drawing, counted through the target's slots (which then
// write nothing).
class SlotCounter {
public:
    // Create it while a target's batch is open and destroy it before that batch ends, because it
    // saves and replaces the slots in use. The count restarts here and is shared, so two counters
    // must not overlap.
    SlotCounter() {
        s_spans = 0;
        m_span = g_span;
        m_spanClip = g_span_clip;
        m_pixelBegin = g_pixel_begin;
        m_pixelNext = g_pixel_next;
        m_pixelRun = g_pixel_run;
        g_span = CountSpan;
        // Clipped and unclipped spans share one counting function, so a shape is counted whichever
        // slot it goes through.
        g_span_clip = CountSpan;
        g_pixel_begin = CountPixelBegin;
        // Continuation pixels are not counted: a run made of one begin and nine next calls adds 1,
        // so the total follows the number of runs and not their length.
        g_pixel_next = SkipPixel;
        g_pixel_run = CountPixelRun;
    }
    ~SlotCounter() {
        g_span = m_span;
        g_span_clip = m_spanClip;
        g_pixel_begin = m_pixelBegin;
        g_pixel_next = m_pixelNext;
        g_pixel_run = m_pixelRun;
    }
    SlotCounter(const SlotCounter&) = delete;
    SlotCounter& operator=(const SlotCounter&) = delete;
    static long Spans() { return s_spans; }

private:
    static void CountSpan(int, int, unsigned int) { ++s_spans; }
    static void CountPixelBegin(int, int, unsigned int) { ++s_spans; }
    static void SkipPixel(unsigned int) {}
    static void CountPixelRun(int, int, int, unsigned int) { ++s_spans; }
    // Static because the slots hold plain function pointers, which carry no object to count in.
    static inline long s_spans = 0;
    BatchSpanFn m_span;
    BatchSpanFn m_spanClip;
    BatchPixelBeginFn m_pixelBegin;
    BatchPixelNextFn m_pixelNext;
    BatchPixelRunFn m_pixelRun;
};

TEST_F(HostileGeometryTest, HugeClippedShapesCostOnlyTheirVisibleRows) {
    const struct {
        std::string name;
        std::function<void()> draw;
        // Upper limit on counted writes. A limit of kHeight allows one span per visible row, while
        // the overlay line may use three times that, 90.
        long maxSpans;
    } cases[] = {
        {"triangle over the whole range", [] { Triangle_0(kMin, kMin, kMax, 0, 0, kMax, 1); }, kHeight},
        {"parallelogram over the whole range",
         [] { Parallelogram_0(kMin, kMin, kMax, kMin + 10, kMax, kMax, kMin, kMax - 10, 1); }, kHeight},
        {"polygon over the whole range",
         [] {
             // Reaches down to y = 45 although the target ends at row 29, so the rows below must
             // be cut as well as the columns.
             tagPOINT tall[] = {{kMin, 0}, {kMax, 3}, {kMax, 40}, {kMin, 45}};
             MPolygon(tall, 4, 1);
         },
         kHeight},
        {"overlay line across the whole range", [] { MLineOverlay(kMin, 10, kMax, 12, 1, 3, kCapBoth); },
         3 * kHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target comes first so that the counter replaces the slots of the open batch.
        // Destruction runs in reverse, which restores the slots before the batch ends.
        GuardedTarget target(16);
        SlotCounter counter;
        c.draw();
        // Without this lower bound a shape that was refused altogether would also satisfy the
        // limit.
        EXPECT_GT(SlotCounter::Spans(), 0);
        EXPECT_LE(SlotCounter::Spans(), c.maxSpans);
    }
}

TEST_F(HostileGeometryTest, HugeStraightLinesWalkOnlyTheirVisiblePixels) {
    // The steps a clipped vertical, horizontal or diagonal line visits inside a 40 x 30 clip box.
    const struct {
        std::string name;
        int64_t start;
        int direction;
        // Counted in 64 bits because kMax - kMin is 4294967295; one operand is widened before the
        // subtraction so that it cannot overflow.
        int64_t steps;
        // The upper bound is exclusive. Starting at kMin and moving by 1, steps 2147483648 to
        // 2147483677 land on 0 to 29, which makes 30 visible steps.
        int64_t lo, hi;
        int64_t visible;
    } cases[] = {
        {"down from far above", kMin, 1, int64_t{kMax} - kMin, 0, kHeight, kHeight},
        {"left from far right", kMax, -1, int64_t{kMax} - kMin, 0, kWidth, kWidth},
        {"passing beside", 50, 0, int64_t{1} << 32, 0, kWidth, (int64_t{1} << 32) + 1},
        {"ending before the box", kMin, 1, 100, 0, kWidth, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepsInside(c.start, c.direction, c.steps, c.lo, c.hi).Count(),
                  c.name == "passing beside" ? 0 : c.visible);
    }
    // On this diagonal y is x + 10. Columns allow x from 0 to 39 and rows allow x from -10 to 19,
    // so the common part is x = 0 to 19: 20 steps, or kHeight - 10.
    const StepRange diagonal = Intersect(StepsInside(kMin, 1, int64_t{kMax} - kMin, 0, kWidth),
                                         StepsInside(kMin + 10, 1, int64_t{kMax} - kMin, 0, kHeight));
    EXPECT_EQ(diagonal.Count(), kHeight - 10);
}

}  // namespace
