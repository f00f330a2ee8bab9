// The visible ground widened for a raised line and given back afterwards.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/mapview/ground_painter_fixture.h"

namespace {

using mapview_test::TestLine;

// The painter changes the visible ground of m_view in place: Init saves it and measures its depth,
// Extend widens it for one record, End restores it. The tests therefore read the result from
// m_view.
class ElevatorVisPolyTest : public mapview_test::GroundPainterTest {};

TEST_F(ElevatorVisPolyTest, NearCornersMoveAwayByTheRoadsHeightAndComeBack) {
    UseTiltedView(0.9f);
    tagPOINT original[5];
    m_view.GetGisVisiblePoly(original, 5);
    ASSERT_EQ(m_painter.InitVisPolyForElevator(), 1);
    // Corners 0 and 1 form the far edge, 2 and 3 the near one; the depth is the distance between
    // the two edge midpoints.
    const double farX = (double(original[0].x) + original[1].x) / 2,
                 farY = (double(original[0].y) + original[1].y) / 2;
    const double nearX = (double(original[2].x) + original[3].x) / 2,
                 nearY = (double(original[2].y) + original[3].y) / 2;
    const double depth = std::hypot(farX - nearX, farY - nearY);
    EXPECT_NEAR(m_painter.m_fVisPolyDepth, depth, 1.0);

    TestLine road({mapview_test::AtCentre(-100, 0), mapview_test::AtCentre(100, 0)}, 2, 2, 1);
    CMapPaintGround::SLineD3Attr* record = m_painter.CreateLineD3Attr(road.Line(), 9, 1, 2, 0);
    ASSERT_NE(record, nullptr);
    m_painter.ExtendVisPolyForElevator(record);
    // The top height of 120 counts, not the lower end at 60. At a pitch of 0.9 the near edge moves
    // by 120 * tan(0.9), about 151 units, taken as a share of the depth and applied along each
    // side, 1 to 2 and 0 to 3.
    const double f = 120 * std::tan(0.9) / depth;
    const tagPOINT& p0 = original[0];
    const tagPOINT& p1 = original[1];
    const tagPOINT& p2 = original[2];
    const tagPOINT& p3 = original[3];
    EXPECT_NEAR(m_view.m_ptVisible[2].x, p2.x + f * (double(p2.x) - p1.x), 2);
    EXPECT_NEAR(m_view.m_ptVisible[2].y, p2.y + f * (double(p2.y) - p1.y), 2);
    EXPECT_NEAR(m_view.m_ptVisible[3].x, p3.x + f * (double(p3.x) - p0.x), 2);
    EXPECT_NEAR(m_view.m_ptVisible[3].y, p3.y + f * (double(p3.y) - p0.y), 2);
    EXPECT_EQ(m_view.m_ptVisible[0].x, p0.x);
    EXPECT_EQ(m_view.m_ptVisible[1].y, p1.y);
    // A second record widens the saved ground again rather than the widened one.
    m_painter.ExtendVisPolyForElevator(record);
    EXPECT_NEAR(m_view.m_ptVisible[2].x, p2.x + f * (double(p2.x) - p1.x), 2);

    m_painter.EndVisPolyForElevator();
    for (int i = 0; i < 4; ++i) {
        // Compared exactly, since the saved corners are put back, not calculated in reverse.
        EXPECT_EQ(m_view.m_ptVisible[i].x, original[i].x) << i;
        EXPECT_EQ(m_view.m_ptVisible[i].y, original[i].y) << i;
    }
    CMapPaintGround::DeleteLineD3Attr(record);
}

TEST_F(ElevatorVisPolyTest, FlatGroundWithoutDepthIsRefused) {
    // All corners coincide, so the depth that the widening divides by is 0.
    const tagPOINT line[5] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}};
    m_view.SetGisVisiblePoly(line, 5);
    EXPECT_EQ(m_painter.InitVisPolyForElevator(), 0);
    CMapPaintGround::SLineD3Attr record{};
    record.m_fTopHeight = 60;
    // After a refused Init, Extend must leave the ground alone, even for a record with a height.
    m_painter.ExtendVisPolyForElevator(&record);
    EXPECT_EQ(m_view.m_ptVisible[2].x, 5);
    m_painter.m_pLineIntersection = nullptr;
    EXPECT_EQ(m_painter.InitVisPolyForElevator(), 0);
}

}  // namespace
