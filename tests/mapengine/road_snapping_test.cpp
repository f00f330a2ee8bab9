/*
 * Pins down the heading arithmetic of CNavi: the heading between two points, the latitude stretch
 * behind it, and the checks of a heading against a one-way road or a line. Headings are whole
 * degrees from 0 to 359 counted counter-clockwise from north, so west is 90 and east is 270.
 * Points are in micro-degrees, x being longitude.
 */
#include "mapengine/road_snapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "foundation/math_tables.h"

namespace {

class RoadSnappingTest : public ::testing::Test {
protected:
    // The heading code takes roots from a table, so the tables must be ready before any case runs.
    void SetUp() override { MMathInit(); }

    CNavi m_navi;
};

// Degrees between two headings, the short way round.
int HeadingGap(int a, int b) {
    // For 350 and 10 the plain difference is 340, and 360 - 340 gives the gap of 20.
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

TEST_F(RoadSnappingTest, HeadingFromQToP) {
    const tagPOINT equator = {100000000, 0};
    const tagPOINT beijing = {116400000, 39900000};
    struct Case {
        const char* what;
        tagPOINT p;
        int qdx;  // q = p + (qdx, qdy)
        int qdy;
        int heading;
        int tolerance;
    };
    const Case cases[] = {
        {"q due south: north", beijing, 0, -1000, 0, 0},
        {"q due east: west", beijing, 1000, 0, 90, 0},
        {"q due north: south", beijing, 0, 1000, 180, 0},
        {"q due west: east", beijing, -1000, 0, 270, 0},
        {"same point", beijing, 0, 0, 0, 0},
        {"q south-east: north-west", equator, 1000, -1000, 45, 1},
        {"q north-east: south-west", equator, 1000, 1000, 135, 1},
        {"q north-west: south-east", equator, -1000, 1000, 225, 1},
        {"q south-west: north-east", equator, -1000, -1000, 315, 1},
        // One micro-degree of longitude is shorter than one of latitude away from the equator:
        // ground bearing atan(cos 39.9 deg) = 37.5 degrees east of north.
        {"q south-west at Beijing", beijing, -1000, -1000, 322, 1},
        {"q nearly due south, where the table root falls short of dy", equator, -1, -1997, 0, 1},
        {"far apart", {179000000, 0}, -358000000, 1, 270, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tagPOINT q = {c.p.x + c.qdx, c.p.y + c.qdy};
        const int heading = m_navi.GetAngle_WithModifyEarthRatio(c.p, q);
        EXPECT_GE(heading, 0);
        EXPECT_LT(heading, 360);
        // The gap is measured round the circle, so 359 passes where 0 is expected with a tolerance
        // of 1.
        EXPECT_LE(HeadingGap(c.heading, heading), c.tolerance) << heading;
    }
}

TEST_F(RoadSnappingTest, EarthRatioStretchesLatitudeAroundTheReference) {
    const tagPOINT ref = {116400000, 39900000};
    tagPOINT p = {ref.x + 500, ref.y + 1000};
    CNavi::ModifyEarthRatio(ref, &p);
    EXPECT_EQ(ref.x + 500, p.x);
    // 1 / cos(39.9 degrees) = 1.303
    EXPECT_NEAR(1303, p.y - ref.y, 5);
    // A point on the reference latitude has no offset to stretch and must stay where it is.
    tagPOINT same = ref;
    CNavi::ModifyEarthRatio(ref, &same);
    EXPECT_EQ(ref.y, same.y);
}

TEST_F(RoadSnappingTest, OneWayDirectionAgainstHeading) {
    struct Case {
        int direction;
        int heading;
        int roadHeading;
        int agrees;
    };
    const Case cases[] = {
        {1, 10, 350, 1},  // d = -340: across north
        {1, 350, 10, 0},  // d = 340 lies in neither range
        {1, 100, 55, 1}, {1, 100, 54, 0}, {1, 0, 45, 1},    {1, 0, 46, 0}, {1, 0, 315, 1}, {1, 0, 314, 0},
        {1, 180, 0, 0},  {2, 190, 0, 1},  // against the road: the heading turned round
        {2, 10, 0, 0},   {2, 0, 180, 1},  {2, 359, 225, 0}, {0, 0, 0, 0},  {3, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.heading << " " << c.roadHeading);
        // Here d is the heading less the road heading. Direction 1 agrees up to 45 degrees either
        // side, so 100 against 55 passes and against 54 fails. Direction 2 first turns the heading
        // by 180: 190 becomes 10 and agrees with 0. Other directions never agree in these cases.
        EXPECT_EQ(c.agrees, m_navi.CheckOneway2(c.direction, c.heading, c.roadHeading));
    }
}

TEST_F(RoadSnappingTest, LineAngleInEitherDirection) {
    struct Case {
        int lineHeading;
        int heading;
        int along;
    };
    const Case cases[] = {
        {0, 180, 1},  {0, 0, 1},    {0, 45, 1},  {0, 46, 0},  {0, 90, 0},   {0, 134, 0}, {0, 135, 1},
        {0, 225, 1},  {0, 226, 0},  {200, 0, 1}, {350, 5, 1}, {10, 350, 0},  // d = 340 lies in no range
        {90, 270, 1}, {90, 181, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lineHeading << " " << c.heading);
        // A line may be followed either way, so headings near it or near its reverse count:
        // against line heading 0, both 45 and 135 pass while 46 and 134 fail.
        EXPECT_EQ(c.along, CNavi::CheckLineAngle(c.lineHeading, c.heading));
    }
}

}  // namespace
