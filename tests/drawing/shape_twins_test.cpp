// Every unclipped twin draws what its clipped twin draws for shapes inside the clip rectangle, and
// a shape drawn in the marking family and then in the under family is left as the first drew it.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "drawing/aa_lines.h"
#include "drawing/circles.h"
#include "drawing/filled_triangles.h"
#include "drawing/parallelograms.h"
#include "drawing/round_bands.h"
#include "drawing/round_segments.h"
#include "drawing/segment_offsets.h"
#include "drawing/shape_tables.h"
#include "drawing_surface.h"

namespace {

using drawing_test::DrawingSurface;

// The clip rectangle leaves 12 pixels free on every side, so paint that strays a little past it
// still lands on the surface and shows up in the comparison.
constexpr int kSize = 72;
constexpr tagRECT kClip{12, 12, 60, 60};  // every random shape lies inside with room to spare

// One random shape, drawn with a given family and twin.
using Shape = std::function<void(ShapeStyle, unsigned int colour)>;

// make takes its random numbers once and returns a closure that holds the geometry by value, so a
// test can draw the very same shape again on another surface, in another family or with the other
// twin.
struct ShapeMaker {
    std::string name;
    std::function<Shape(std::mt19937&)> make;
    bool triangleEnds;  // its rows may end one pixel later in the clipped twin
};

// Both ends can come up, and hi must not be below lo. The remainder of the raw mt19937 output
// gives the same sequence with every standard library, which the standard distributions do not
// promise.
int Between(std::mt19937& random, int lo, int hi) {
    return lo + static_cast<int>(random() % static_cast<unsigned int>(hi - lo + 1));
}

// The clip's right and bottom are exclusive, hence the extra 1: margin 0 gives 12 to 59, margin 11
// gives 23 to 48. Braces evaluate x before y, which keeps the random sequence fixed.
Vertex PointIn(std::mt19937& random, int margin) {
    return Vertex{Between(random, kClip.left + margin, kClip.right - 1 - margin),
                  Between(random, kClip.top + margin, kClip.bottom - 1 - margin)};
}

CAP_TYPE RandomCap(std::mt19937& random) {
    return static_cast<CAP_TYPE>(random() % 4);
}

// The tests run one generator through this table in order, so adding or moving an entry changes
// the random shapes of the entries after it.
const ShapeMaker kMakers[] = {
    {"thin line",
     [](std::mt19937& r) -> Shape {
         const Vertex a = PointIn(r, 1), b = PointIn(r, 1);
         return [=](ShapeStyle s, unsigned int c) { DrawAALine(a, b, c, s); };
     },
     false},
    {"triangle",
     [](std::mt19937& r) -> Shape {
         const Vertex a = PointIn(r, 0), b = PointIn(r, 0), v = PointIn(r, 0);
         return [=](ShapeStyle s, unsigned int c) { FillTriangle(a, b, v, c, s); };
     },
     true},
    {"parallelogram",
     [](std::mt19937& r) -> Shape {
         const Vertex a = PointIn(r, 8), b = PointIn(r, 8);
         const Vertex o = PerpendicularOffset(a, b, Between(r, 1, 8));
         return [=](ShapeStyle s, unsigned int c) {
             // The corners go round the outline, giving a band centred on the line from a to b.
             // The margin of 8 matches the largest offset, to keep them inside the clip rectangle.
             const Vertex corners[4] = {a + o, b + o, b - o, a - o};
             FillParallelogram(corners, c, s);
         };
     },
     false},
    {"disc",
     [](std::mt19937& r) -> Shape {
         const Vertex a = PointIn(r, 11);
         // Radius 0 is drawn too, though the disc table starts at radius 1. The largest radius,
         // 10, reaches from 13 to 58 at most, given centres from 23 to 48.
         const int radius = Between(r, 0, 10);
         return [=](ShapeStyle s, unsigned int c) { DrawCircle(a, radius, c, s); };
     },
     false},
    {"round segment",
     [](std::mt19937& r) -> Shape {
         const Vertex a = PointIn(r, 9), b = PointIn(r, 9);
         const int radius = Between(r, 1, 8);
         const CAP_TYPE cap = RandomCap(r);
         return [=](ShapeStyle s, unsigned int c) { PaintRoundSegment(a, b, radius, c, cap, s); };
     },
     false},
    {"tapered segment",
     [](std::mt19937& r) -> Shape {
         const Vertex a = PointIn(r, 9), b = PointIn(r, 9);
         const int ra = Between(r, 0, 8), rb = Between(r, 0, 8);
         const CAP_TYPE cap = RandomCap(r);
         return [=](ShapeStyle s, unsigned int c) {
             // In the under family this maker draws a band instead, whose inner radii are half the
             // outer ones, rounded down: radii 5 and 8 give inner radii 2 and 4.
             if (s.family != MaskFamily::kUnder) {
                 PaintTaperedSegment(a, ra, b, rb, c, cap, s);
             } else {
                 PaintTaperedBand(a, ra / 2, ra, b, rb / 2, rb, c, cap, s.clipped);
             }
         };
     },
     true},
};

class ShapeTwinsTest : public drawing_test::WithShapeTables<kSize, kSize> {
protected:
    // A surface with a few random marks in its mask plane, narrowed to the clip rectangle.
    static void Prepare(DrawingSurface& surface, unsigned int seed) {
        // A generator of its own puts the same marks on every surface prepared with the same seed
        // and uses up no numbers of the generator that makes the shapes.
        std::mt19937 random(seed);
        for (int i = 0; i < 200; ++i) {
            MDibSetPixel(&surface.Dib(), Between(random, 0, kSize - 1), Between(random, 0, kSize - 1), 0x203040, 255);
        }
        tagRECT clip = kClip;
        MSetBatchDrawValidRect(&clip, nullptr);
    }
};

// Rows of the clipped picture (pixels and marks) may only add, at the right end of a row, one pixel
// the unclipped twin left out.
void ExpectSameButRightEnds(DrawingSurface& unclipped, DrawingSurface& clipped) {
    const auto differs = [&](int x, int y) {
        return unclipped.Pixel(x, y) != clipped.Pixel(x, y) || unclipped.Mask(x, y) != clipped.Mask(x, y);
    };
    for (int y = 0; y < kSize; ++y) {
        int extra = 0;
        for (int x = 0; x < kSize; ++x) {
            if (differs(x, y)) {
                ++extra;
                // A difference passes only if the pixel to its right agrees: columns 30 and 41 of
                // one row are accepted, 30 and 31 are not.
                EXPECT_FALSE(differs(x + 1, y)) << x << "," << y;
            }
        }
        EXPECT_LE(extra, 2) << "row " << y;  // one per triangle of a tapered body
    }
}

TEST_F(ShapeTwinsTest, UnclippedTwinsDrawWhatClippedTwinsDraw) {
    std::mt19937 random(99);
    for (const ShapeMaker& maker : kMakers) {
        for (MaskFamily family : {MaskFamily::kPlain, MaskFamily::kMark, MaskFamily::kUnder}) {
            for (int round = 0; round < 60; ++round) {
                SCOPED_TRACE(maker.name + " family " + std::to_string(static_cast<int>(family)) + " round " +
                             std::to_string(round));
                const Shape shape = maker.make(random);
                // The four surfaces of a round share this seed, so both twins start from equal
                // marks at either depth and a difference can only come from the drawing.
                const unsigned int seed = static_cast<unsigned int>(random());
                for (int bits : {16, 24}) {
                    // A shape is not told which surface to use; it lands on the one constructed
                    // last. Each surface therefore has to be prepared and drawn on before the next
                    // one is created.
                    DrawingSurface unclipped(kSize, kSize, bits);
                    Prepare(unclipped, seed);
                    shape(ShapeStyle{family, false}, 0x33CCFF);
                    DrawingSurface clipped(kSize, kSize, bits);
                    Prepare(clipped, seed);
                    shape(ShapeStyle{family, true}, 0x33CCFF);
                    if (maker.triangleEnds) {
                        ExpectSameButRightEnds(unclipped, clipped);
                    } else {
                        ASSERT_EQ(unclipped.Pixels(), clipped.Pixels());
                        ASSERT_EQ(unclipped.MaskBytes(), clipped.MaskBytes());
                    }
                }
            }
        }
    }
}

TEST_F(ShapeTwinsTest, UnderFamilyChangesNothingTheMarkingFamilyDrew) {
    std::mt19937 random(7);
    for (const ShapeMaker& maker : kMakers) {
        for (bool clipped : {false, true}) {
            for (int round = 0; round < 40; ++round) {
                SCOPED_TRACE(maker.name + " round " + std::to_string(round));
                const Shape shape = maker.make(random);
                DrawingSurface surface(kSize, kSize, 24);
                tagRECT clip = kClip;
                MSetBatchDrawValidRect(&clip, nullptr);
                shape(ShapeStyle{MaskFamily::kMark, clipped}, 0xFFFFFF);
                const std::vector<unsigned int> pixels = surface.Pixels();
                const std::vector<int> mask = surface.MaskBytes();
                if (maker.name != "tapered segment") {  // its under member is a band, not the same shape
                    // Blue over white would show wherever the under family painted over a mark, so
                    // equal pixels mean the marks covered all that it tried to draw.
                    shape(ShapeStyle{MaskFamily::kUnder, clipped}, 0x0000FF);
                    ASSERT_EQ(surface.Pixels(), pixels);
                }
                // A plain shape over it still draws: the plain family ignores the mask.
                DrawCircle(Vertex{36, 36}, 3, 0x00FF00, ShapeStyle{MaskFamily::kPlain, clipped});
                // The middle row of a disc has alpha 255, so its centre takes the colour unmixed.
                EXPECT_EQ(surface.Pixel(36, 36), 0x00FF00u);
                // The mask is compared only after the disc, so this one check covers both the
                // under drawing and the plain drawing.
                EXPECT_EQ(surface.MaskBytes(), mask);
            }
        }
    }
}

TEST_F(ShapeTwinsTest, ExportedTwinsMatchThroughTheirNames) {
    // The named routines reach the same painters: one spot check per group of twins.
    const struct {
        // The two calls of a case must differ only in the N of the unclipped name. The constant
        // segment and the band share a name and are told apart by the band's extra radius; the
        // tapered segment takes a radius after each end point instead.
        std::string name;
        std::function<void()> unclipped, clipped;
    } cases[] = {
        {"Triangle_1", [] { Triangle_1N(20, 20, 40, 30, 25, 50, 0xFFFFFF); },
         [] { Triangle_1(20, 20, 40, 30, 25, 50, 0xFFFFFF); }},
        {"Parallelogram_2", [] { Parallelogram_2N(20, 20, 40, 25, 44, 40, 24, 35, 0xFFFFFF); },
         [] { Parallelogram_2(20, 20, 40, 25, 44, 40, 24, 35, 0xFFFFFF); }},
        {"Circle_1", [] { Circle_1N(36, 36, 9, 0xFFFFFF); }, [] { Circle_1(36, 36, 9, 0xFFFFFF); }},
        {"AALine_2", [] { AALine_2N(20, 22, 50, 41, 0xFFFFFF); }, [] { AALine_2(20, 22, 50, 41, 0xFFFFFF); }},
        {"constant segment 2",
         [] { shapes::_fill_circle_aa_match_2N(22, 25, 48, 40, 5, 0xFFFFFF, kCapBoth); },
         [] { shapes::_fill_circle_aa_match_2(22, 25, 48, 40, 5, 0xFFFFFF, kCapBoth); }},
        {"band", [] { shapes::_fill_circle_aa_match_2N(22, 25, 48, 40, 2, 5, 0xFFFFFF, kCapBoth); },
         [] { shapes::_fill_circle_aa_match_2(22, 25, 48, 40, 2, 5, 0xFFFFFF, kCapBoth); }},
        {"tapered segment 1",
         [] { shapes::_fill_circle_aa_match_1N(22, 25, 2, 48, 40, 5, 0xFFFFFF, kCapBoth); },
         [] { shapes::_fill_circle_aa_match_1(22, 25, 2, 48, 40, 5, 0xFFFFFF, kCapBoth); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface unclipped(kSize, kSize, 24);
        Prepare(unclipped, 5);
        c.unclipped();
        DrawingSurface clipped(kSize, kSize, 24);
        Prepare(clipped, 5);
        c.clipped();
        // The case names select the looser comparison, so a renamed case must be renamed here as
        // well.
        if (c.name == "Triangle_1" || c.name == "tapered segment 1") {
            ExpectSameButRightEnds(unclipped, clipped);
        } else {
            EXPECT_EQ(unclipped.Pixels(), clipped.Pixels());
            EXPECT_EQ(unclipped.MaskBytes(), clipped.MaskBytes());
        }
    }
}

}  // namespace
