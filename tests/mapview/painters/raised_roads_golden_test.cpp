// A junction with raised roads on the tilted map, drawn the way the map frame draws the batch: the
// ground roads, the batch in black into a copy of the picture blended back at half opacity (the
// soft shadow), then the raised roads in height order, and a route overlay along the ramp.
#include <gtest/gtest.h>

#include "tests/mapview/atlas_painter_fixture.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::BlendHalf;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

constexpr unsigned int kGroundRoad = MRGB(255, 255, 255);
constexpr unsigned int kGroundBorder = MRGB(170, 170, 170);

class RaisedRoadsGoldenTest : public mapview_test::GroundPainterTest {};

TEST_F(RaisedRoadsGoldenTest, FlyoverJunctionWithShadowsAndRoute) {
    UseTiltedView(0.9f, 0.25f);
    TestLine street({AtCentre(-700, -150), AtCentre(700, -150)}, 5);
    TestLine avenue({AtCentre(60, -700), AtCentre(60, 1200)}, 5);
    // A ramp that climbs from the street to level 1, a level-1 road and a flyover at level 2.
    TestLine ramp({AtCentre(-600, -150), AtCentre(-350, -100), AtCentre(-150, 50), AtCentre(0, 250)}, 2, 0, 1,
                  11);
    TestLine upper({AtCentre(0, 250), AtCentre(250, 450), AtCentre(700, 500)}, 2, 1, 1, 12);
    TestLine flyover({AtCentre(-600, 600), AtCentre(-100, 350), AtCentre(400, 100), AtCentre(800, -50)}, 1, 2,
                     2, 13);

    DrawingSurface back(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawFlatLine(street.Line(), 14, kGroundRoad, kGroundBorder);
    m_painter.GisDrawFlatLine(avenue.Line(), 14, kGroundRoad, kGroundBorder);
    m_painter.InitBatchElevator();
    m_painter.InsertBatchElevator(flyover.Line(), 18, MRGB(250, 170, 60), MRGB(150, 90, 30), 0);
    m_painter.InsertBatchElevator(ramp.Line(), 14, MRGB(250, 230, 120), MRGB(150, 130, 60), 0);
    m_painter.InsertBatchElevator(upper.Line(), 14, MRGB(250, 230, 120), MRGB(150, 130, 60), 0);

    // The soft shadow: the batch in black on a copy of the picture, blended back at opacity 128.
    DrawingSurface flip(kWidth, kHeight, 24, kBackground);
    MDibCopy(&flip.Dib(), &back.Dib());
    flip.Begin();
    m_painter.RenderBatchElevator(kElevatorShadow, 0);
    BlendHalf(&back.Dib(), &flip.Dib());
    back.Begin();
    m_painter.RenderBatchElevator(kElevatorRaised, 1);
    // The route runs up the ramp as an overlay.
    m_painter.RenderElevatorOverlay(ramp.Line(), 3, MRGB(40, 120, 240), 0);
    m_painter.FreeBatchElevator();
    EXPECT_EQ(fixtures::CompareWithGolden(back.Dib(), "mapview", "raised_roads"), "");
}

}  // namespace
