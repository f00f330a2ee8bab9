// Road lines on the ground, raised and as overlays: the flat view draws one polyline of the full
// width, the tilted view widths that follow the perspective (capped), long lines are drawn piece by
// piece to their end, and the overlay takes its colour and width from the zoom controller.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/mapview/ground_painter_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kCentre;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

constexpr unsigned int kFill = MRGB(250, 210, 60);
constexpr unsigned int kBorder = MRGB(120, 80, 20);

class GroundLinesTest : public mapview_test::GroundPainterTest {
protected:
    DrawingSurface NewSurface() { return DrawingSurface(kWidth, kHeight, 24, kBackground); }

    // Painted rows of column x, and the first and last of them (-1 when none).
    struct SColumnSpan {
        int painted = 0;
        int first = -1;
        int last = -1;
    };
    static SColumnSpan ColumnSpan(DrawingSurface& surface, int x) {
        SColumnSpan span;
        for (int y = 0; y < kHeight; ++y) {
            if (surface.Pixel(x, y) != kBackground) {
                span.painted++;
                span.last = y;
                span.first = span.first < 0 ? y : span.first;
            }
        }
        return span;
    }
    // Painted columns of row y.
    static int RowSpan(DrawingSurface& surface, int y) {
        int painted = 0;
        for (int x = 0; x < kWidth; ++x) {
            painted += surface.Pixel(x, y) != kBackground ? 1 : 0;
        }
        return painted;
    }
};

TEST_F(GroundLinesTest, FlatViewDrawsRaisedAndFlatFormsAlikeAtFullWidth) {
    // On the ground both forms give the same picture.
    TestLine ground({AtCentre(-250, -40), AtCentre(0, 10), AtCentre(250, -40)}, 3, 0, 0);
    DrawingSurface flat(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawFlatLine(ground.Line(), 13, kFill, kBorder);
    const std::vector<unsigned int> flatPixels = flat.Pixels();
    DrawingSurface raised(kWidth, kHeight, 24, kBackground);
    m_painter.RenderElevator(ground.Line(), 13, kFill, kBorder);
    EXPECT_EQ(raised.Pixels(), flatPixels);
    // Raised by 180 units, the polyline keeps its full 13 pixels (an odd width draws in full).
    TestLine high({AtCentre(-250, 0), AtCentre(250, 0)}, 3, 3, 3);
    DrawingSurface up(kWidth, kHeight, 24, kBackground);
    m_painter.RenderElevator(high.Line(), 13, kFill, kBorder);
    const auto span = ColumnSpan(up, 160);
    EXPECT_NEAR(span.painted, 13, 1);
    EXPECT_EQ(up.Pixel(160, span.first + span.painted / 2), kFill);
}

TEST_F(GroundLinesTest, LongLineIsDrawnPieceByPieceToItsEnd) {
    // 600 points (the trimmer takes at most 199 a call) zigzagging across the whole view.
    std::vector<tagPOINT> points;
    for (int i = 0; i < 600; ++i) {
        points.push_back(AtCentre(-1200 + 4 * i, (i % 2) * 6));
    }
    TestLine road(points, 2);
    DrawingSurface surface = NewSurface();
    m_painter.GisDrawFlatLine(road.Line(), 7, kFill, kBorder);
    // Every tenth column of the view is crossed by the road.
    for (int x = 5; x < kWidth - 5; x += 10) {
        EXPECT_GT(ColumnSpan(surface, x).painted, 0) << x;
    }
}

TEST_F(GroundLinesTest, LinesThatOnlyPassTheViewDrawNothingAndEnd) {
    // A box that crosses the view but a line that runs around it, and a line far away.
    TestLine around(
        {AtCentre(-5000, -5000), AtCentre(5000, -5000), AtCentre(5000, 5000), AtCentre(-5000, 5000)}, 2);
    TestLine far({tagPOINT{1000, 1000}, tagPOINT{2000, 2000}}, 2);
    TestLine notARoad({AtCentre(-100, 0), AtCentre(100, 0)}, 64);
    for (TestLine* line : {&around, &far, &notARoad}) {
        DrawingSurface surface = NewSurface();
        m_painter.GisDrawFlatLine(line->Line(), 9, kFill, kBorder);
        m_painter.RenderElevator(line->Line(), 9, kFill, kBorder);
        m_painter.RenderElevatorOverlay(line->Line(), 9, kFill, kBorder);
        EXPECT_EQ(mapview_test::PixelsOf(surface, kBackground), kWidth * kHeight);
    }
    m_painter.GisDrawFlatLine(nullptr, 9, kFill, kBorder);
    m_painter.RenderElevator(nullptr, 9, kFill, kBorder);
    m_painter.DrawD3Line(nullptr);
    m_painter.DrawD3LineOverlay(nullptr);
}

TEST_F(GroundLinesTest, TiltedViewWidensTheNearEndByItsDepthFactor) {
    UseTiltedView(0.9f);
    // A road running north, away from the camera.
    TestLine road({AtCentre(0, -700), AtCentre(0, 900)}, 2);
    DrawingSurface surface = NewSurface();
    m_painter.GisDrawFlatLine(road.Line(), 16, kFill, kBorder);
    const auto column = ColumnSpan(surface, 160);
    ASSERT_GT(column.painted, 100);
    // Half-width 8 times the depth factor of the ground under a row, drawn 2w + 1 pixels across.
    for (int y : {column.first + 20, column.last - 20}) {
        tagPOINT ground;
        ASSERT_EQ(m_view.TransToGis(160, y, &ground), 1);
        const double depth = m_view.GisScale(ground.x, ground.y, 0);
        const int w = static_cast<int>(8 * depth);
        EXPECT_NEAR(RowSpan(surface, y), 2 * w + 1, 3) << "row " << y << " depth " << depth;
    }
    EXPECT_GT(RowSpan(surface, column.last - 20), RowSpan(surface, column.first + 20));
}

TEST_F(GroundLinesTest, TiltedViewCapsTheEndWidthsInsteadOfDroppingTheLine) {
    UseTiltedView(0.9f);
    TestLine road({AtCentre(-400, -300), AtCentre(400, -300)}, 2);
    DrawingSurface surface = NewSurface();
    m_painter.GisDrawFlatLine(road.Line(), 400, kFill, kBorder);
    const auto span = ColumnSpan(surface, 160);
    EXPECT_GT(span.painted, 60);
    EXPECT_LE(span.painted, 2 * 50 + 3);
}

TEST_F(GroundLinesTest, RaisedRoadStandsAboveItsGroundLineAndNarrows) {
    UseTiltedView(0.9f);
    TestLine road({AtCentre(-400, 0), AtCentre(400, 0)}, 2, 3, 3);  // 180 units up
    DrawingSurface flat = NewSurface();
    m_painter.GisDrawFlatLine(road.Line(), 20, kFill, kBorder);
    const auto ground = ColumnSpan(flat, 160);
    DrawingSurface raised = NewSurface();
    m_painter.RenderElevator(road.Line(), 20, kFill, kBorder);
    const auto up = ColumnSpan(raised, 160);
    // The road's centre projected at its height, and its half-width shrunk by
    // 1 - cos(pitch) * height / distance.
    const tagPOINT centre = m_view.ProjectGis(kCentre.x, kCentre.y, 180);
    EXPECT_NEAR((up.first + up.last) / 2.0, centre.y, 2);
    EXPECT_LT(up.last, ground.first);
    const double shrink = 1 - std::cos(0.9) * 180 / 1000;
    EXPECT_NEAR(up.painted, ground.painted * shrink, 3);
}

class OverlayLinesTest : public GroundLinesTest {
protected:
    void SetUp() override {
        GroundLinesTest::SetUp();
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_profile->ColorPalette[0].LineRouteRGB = kRoute;
        m_zoom.m_pProfile = m_profile.get();
        m_zoom.m_nColorPalette = 0;
    }
    void TearDown() override {
        m_zoom.m_pProfile = nullptr;
        GroundLinesTest::TearDown();
    }
    static constexpr unsigned int kRoute = MRGB(30, 140, 230);
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile;
    TestLine m_road{{AtCentre(-300, 0), AtCentre(300, 0)}, 2, 1, 1};
};

TEST_F(OverlayLinesTest, FillColourZeroTakesThePaletteOverlayColour) {
    for (unsigned int fill : {0u, kFill}) {
        DrawingSurface surface = NewSurface();
        m_painter.RenderElevatorOverlay(m_road.Line(), 3, fill, kBorder);
        EXPECT_EQ(surface.Pixel(160, 120), fill == 0 ? kRoute : fill);
    }
}

TEST_F(OverlayLinesTest, TiltedOverlayWidthDefaultsToFive) {
    UseTiltedView(0.9f);
    auto draw = [&](uint8_t overlayWidth) {
        m_zoom.m_ScaleSet.TargetLineWidth = overlayWidth;
        DrawingSurface surface = NewSurface();
        m_painter.RenderElevatorOverlay(m_road.Line(), 3, kFill, kBorder);
        return surface.Pixels();
    };
    const std::vector<unsigned int> byDefault = draw(0);
    EXPECT_EQ(byDefault, draw(5));
    EXPECT_NE(byDefault, draw(2));
}

}  // namespace
