// Textured and plain-colour shapes with coordinates near the ends of the int range, degenerate
// corners, polygons of 0 and 1 points, texture coordinates and depths that are huge, negative or
// not numbers, and clip rectangles larger than the target: nothing is written outside the target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "drawing/texture_state.h"
#include "guarded_target.h"
#include "texture_fixture.h"

namespace {

using drawing_test::GuardedTarget;
using drawing_test::TestTexture;

// The distance between these two is 4294967295, which does not fit in an int, so an edge length
// computed in int would overflow.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// Close to the largest float, so multiplying it by even a small factor such as 2 gives infinity.
constexpr float kHuge = 3.0e38f;
// Every ordered comparison with NaN is false, so a test such as "below the minimum or above the
// maximum" does not catch it.
const float kNan = std::nanf("");

// One group of draw calls with a name for the failure message. The callable takes no arguments and
// draws on whatever target, clip and texture are current, so the same group serves the textured
// and the plain set.
struct HostileCall {
    std::string name;
    std::function<void()> draw;
};

// The point arrays are static because the lambdas capture nothing and run after this function has
// returned.
std::vector<HostileCall> HostileCalls() {
    static tagPOINT far[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin}, {5, 5}, {kMax - 1, 5}, {5, kMin}};
    static tagPOINT one[] = {{3, 3}};
    static tagPOINT line[] = {{-5, 4}, {60, 9}};
    return {
        {"triangles over the whole range", [] {
             MTriangleTexture(kMin, kMin, kMax, 0, 0, kMax, 0, 0, 1, 0, 0, 1);
             MTriangleTexture(kMax, kMax, kMin, 3, 7, kMin, kHuge, -kHuge, kNan, 1, -2, 40);
             MTriangleTexture(kMin, 5, kMin, 6, kMax, 5, 0, 0, 1, 1, 0, 1);
         }},
        {"degenerate triangles", [] {
             // The three calls collapse to a single point, a horizontal line and a vertical line,
             // so the height, the width or both are zero where an edge slope would divide by them.
             MTriangleTexture(5, 5, 5, 5, 5, 5, 0, 0, 1, 1, 0, 1);
             MTriangleTexture(1, 2, 20, 2, 39, 2, 0, 0, 1, 1, 0, 1);
             MTriangleTexture(7, 0, 7, 29, 7, 15, 0, 0, 1, 1, 0, 1);
         }},
        {"perspective triangles over the whole range", [] {
             MTriangleTextureCorrect(kMin, kMin, 1, kMax, 0, 2, 0, kMax, 3, 0, 0, 1, 0, 0, 1);
             // The depths run from 1e-30 to 3e38, so their reciprocals differ by far more than a
             // float can add without losing the smaller one.
             MTriangleTextureCorrect(-50, -50, 1e-30f, 90, 3, kHuge, 4, 80, 1, kHuge, kNan, -kHuge, 1, 0, 1);
             // A depth of 0 has no finite reciprocal, -1 lies behind the viewer and the third is
             // not a number.
             MTriangleTextureCorrect(0, 0, 0, 30, 0, -1, 0, 30, kNan, 0, 0, 1, 0, 0, 1);
             MTriangleTextureCorrect(3, 3, 1, 3, 3, 1, 3, 3, 1, 0, 0, 1, 0, 0, 1);
         }},
        {"quadrangles over the whole range", [] {
             MQuadrangleTexture(kMin, kMin, kMax, kMin, kMax, kMax, kMin, kMax, 0, 0, 1, 0, 1, 1, 0, 1);
             MQuadrangleTexture(kMax, 3, kMin, 3, 20, kMin, 20, kMax, kHuge, kNan, -kHuge, 9, 0, 0, 1, 1);
             MQuadrangleTexture(4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 1, 0, 1, 1, 0, 1);
             MQuadrangleTexture(-3, 10, 50, 10, 50, 10, -3, 10, 0, 0, 1, 0, 1, 1, 0, 1);
         }},
        {"polygons of 0, 1 and 2 points and a negative count", [] {
             // With a count of 0 no point may be read, whether the array is null, as here, or
             // valid, as in the next call.
             MPolygonTexture(nullptr, 0);
             MPolygonTexture(one, 0);
             MPolygonTexture(one, 1);
             MPolygonTexture(one, -1);
             // The most negative count cannot even be negated in an int, so it has to be rejected
             // before any arithmetic on it.
             MPolygonTextureBorder(one, kMin, 0xFF00FF);
             MPolygonTextureBorder(line, 2, 0xFF00FF);
             MPolygonTexture(line, 2);
         }},
        {"polygons across the whole range", [] {
             MPolygonTexture(far, 7);
             MPolygonTextureBorder(far, 7, 0xFF00FF);
         }},
    };
}

class TexturedHostileTest : public drawing_test::TextureTest {};

// Runs every combination of 2 depths, 4 clips, 5 texture choices and 6 call groups, 240 in all.
TEST_F(TexturedHostileTest, NothingIsWrittenOutsideTheTarget) {
    // The clips are the exact target, one well beyond it on all sides, the whole int range, and an
    // inverted one whose left edge of 30 lies right of its right edge of 5.
    const tagRECT clips[] = {{0, 0, GuardedTarget::kWidth, GuardedTarget::kHeight},
                             {-1000, -1000, 5000, 5000},
                             {kMin, kMin, kMax, kMax},
                             {30, 20, 5, 5}};
    // The textures cover a single texel, a mask plane that forces blending, palette indices and a
    // 16-bit strip only two rows high; the null entry selects the plain colour.
    TestTexture tiny(1, 1, 24);
    TestTexture masked(5, 3, 24, 128);
    TestTexture indexed(4, 4, 8);
    TestTexture wide(64, 2, 16);
    TestTexture* const textures[] = {&tiny, &masked, &indexed, &wide, nullptr};
    for (int bitCount : {16, 24}) {
        for (const tagRECT& clipRect : clips) {
            for (TestTexture* texture : textures) {
                for (const HostileCall& call : HostileCalls()) {
                    SCOPED_TRACE(call.name + " on " + std::to_string(bitCount) + " bits, clip left " +
                                 std::to_string(clipRect.left) + (texture == nullptr ? ", plain" : ", textured"));
                    // A new target for every group, so a damaged guard belongs to the group named
                    // in the trace. It comes before the clip, which is set for the current batch.
                    GuardedTarget target(bitCount);
                    tagRECT clip = clipRect;
                    MSetBatchDrawValidRect(&clip, nullptr);
                    if (texture != nullptr) {
                        UseTexture(*texture);
                    } else {
                        UseColour(0x00FFFF);
                    }
                    call.draw();
                    ASSERT_TRUE(target.GuardsIntact());
                }
            }
        }
    }
}

// Once the batch has ended, the calls leave the surface that was the target untouched, though
// its rows are still there; while it is the target, the same calls draw on it.
TEST_F(TexturedHostileTest, NothingIsDrawnWithoutATarget) {
    // The first pass is the control: it shows that these calls do draw with a target, so the
    // untouched surface of the second pass means something.
    TestTexture texture(4, 4, 24);
    for (bool current : {true, false}) {
        SCOPED_TRACE(current ? "the target current" : "the batch ended");
        GuardedTarget target(24);
        if (!current) {
            MEndBatchDraw();
        }
        UseTexture(texture);
        for (const HostileCall& call : HostileCalls()) {
            call.draw();
        }
        // Untouched must be false in the first pass and true in the second. Here all the groups
        // share one target, so a single group that draws is enough for the first.
        EXPECT_EQ(target.Untouched(), !current);
        EXPECT_TRUE(target.GuardsIntact());
    }
}

}  // namespace
