/*
 * Checks the transform between map coordinates, in millionths of a degree with y upwards, and
 * screen pixels with y downwards. Most tests build it through one helper that gives it a screen, a
 * map centre, a fixed view size and an angle, then compare single steps (scaling, rotation, wrap)
 * or the full way there and back. On the default screen one pixel is 100 map units, which is where
 * the expected numbers and tolerances come from. The maths tables are set up once, before the
 * first transform gets an angle.
 */
#include "mapengine/view/cord_trans.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/math_tables.h"

namespace {

constexpr SScreenCfg kScreen = {800, 480, 400, 240};
constexpr tagPOINT kBeijing = {116400000, 39900000};

class CordTransTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    // The view stays 80000 x 48000 whatever the screen, so other screens have different scales on
    // the two axes: 480 x 800 gives about 167 units per pixel across and 60 down.
    CCordTrans Make(int angle, const SScreenCfg& screen = kScreen, tagPOINT centre = kBeijing) {
        CCordTrans trans;
        trans.SetTransParam(screen, centre, 80000, 48000, angle);
        return trans;
    }
};

// The tolerance is in the unit of the points compared, pixels for screen points and map units for
// map points, and holds for each axis separately.
void ExpectNear(const tagPOINT& expected, const tagPOINT& actual, int tolerance) {
    EXPECT_LE(std::abs(expected.x - actual.x), tolerance) << expected.x << " vs " << actual.x;
    EXPECT_LE(std::abs(expected.y - actual.y), tolerance) << expected.y << " vs " << actual.y;
}

// The view box keeps the map's direction, so top is the larger y; the flip happens only on the way
// to the screen.
TEST_F(CordTransTest, ScalesTheViewBoxOntoTheScreenWithYDown) {
    const CCordTrans trans = Make(0);
    EXPECT_EQ(kBeijing.x - 40000, trans.GetViewBox().left);
    EXPECT_EQ(kBeijing.y - 24000, trans.GetViewBox().bottom);
    EXPECT_EQ(kBeijing.x + 40000, trans.GetViewBox().right);
    EXPECT_EQ(kBeijing.y + 24000, trans.GetViewBox().top);

    struct Case {
        tagPOINT gis;
        tagPOINT screen;
    } cases[] = {
        {kBeijing, {400, 240}},
        {{kBeijing.x - 40000, kBeijing.y + 24000}, {0, 0}},  // north-west corner: top left
        {{kBeijing.x + 40000, kBeijing.y - 24000}, {800, 480}},
        {{kBeijing.x + 100, kBeijing.y + 1000}, {401, 230}},  // 100 units per pixel on both axes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gis.x);
        const tagPOINT screen = trans.GisToScr(c.gis);
        EXPECT_EQ(c.screen.x, screen.x);
        EXPECT_EQ(c.screen.y, screen.y);
    }
}

// The screen centre is a setting and need not be half the size, as with 600 on a screen 800 high.
// The rotation turns about that same point, so the angle must not move it.
TEST_F(CordTransTest, TheScreenCentreMapsToTheGisCentre) {
    struct Case {
        SScreenCfg screen;
        tagPOINT centre;
        int angle;
    } cases[] = {
        {kScreen, kBeijing, 0},
        {kScreen, kBeijing, 37},
        {{480, 800, 240, 600}, {87600000, 43800000}, -120},  // centre low on a portrait screen
        {{1024, 600, 300, 100}, {121470000, 31230000}, 271},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const CCordTrans trans = Make(c.angle, c.screen, c.centre);
        const tagPOINT screenCentre = {static_cast<int32_t>(c.screen.centreX),
                                       static_cast<int32_t>(c.screen.centreY)};
        ExpectNear(c.centre, trans.ScrToGis(screenCentre), 1);
        ExpectNear(screenCentre, trans.GisToScr(c.centre), 1);
    }
}

TEST_F(CordTransTest, GisToScreenAndBackRoundTrips) {
    // The offsets lie inside the half view of 40000 x 24000 and are not whole pixels: without
    // rotation 12345 becomes 123 pixels and returns as 12300.
    const tagPOINT offsets[] = {{0, 0}, {12345, -6789}, {-39000, 23000}, {31000, 17000}};
    for (int angle : {0, 45, 90, 200, -30}) {
        const CCordTrans trans = Make(angle);
        for (const tagPOINT& d : offsets) {
            SCOPED_TRACE(std::to_string(angle) + " " + std::to_string(d.x));
            const tagPOINT gis = {kBeijing.x + d.x, kBeijing.y + d.y};
            // One pixel of truncation each way is 100 units.
            ExpectNear(gis, trans.ScrToGis(trans.GisToScr(gis)), 300);
        }
    }
}

TEST_F(CordTransTest, RotatesAboutTheScreenCentre) {
    // A full turn does not rotate.
    for (int angle : {0, 360, 720, -360}) {
        // Exact equality is meant here: with no rotation the point must come back without any
        // rounding.
        const CCordTrans trans = Make(angle);
        const tagPOINT p = {123, 456};
        const tagPOINT r = trans.RotateNorth(p);
        EXPECT_EQ(p.x, r.x);
        EXPECT_EQ(p.y, r.y);
    }
    // A quarter turn takes a point right of the centre below it, and the inverse takes it back.
    const CCordTrans trans = Make(90);
    // The rotation takes +x to +y in both forms. On the screen, where y runs down, that is
    // clockwise; on the map, where y runs up, it is anticlockwise.
    const tagPOINT right = {500, 240};
    ExpectNear({400, 340}, trans.RotateNorth(right), 1);
    ExpectNear(right, trans.RotateNorth_Inv(trans.RotateNorth(right)), 1);
    // The GIS form turns about the GIS centre.
    ExpectNear({kBeijing.x, kBeijing.y + 1000}, trans.RotateNorth_GIS({kBeijing.x + 1000, kBeijing.y}), 1);
}

TEST_F(CordTransTest, WrapModesShiftXByAFullTurn) {
    CCordTrans plain = Make(0);
    const tagPOINT gis = {kBeijing.x + 1000, kBeijing.y};
    const tagPOINT expected = plain.Rescale(gis);
    struct Case {
        int mode;
        int32_t shift;
    } cases[] = {{CCordTrans::kWrapShiftDown, 360000000}, {CCordTrans::kWrapShiftUp, -360000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CCordTrans trans = Make(0);
        // The mode brings a point one turn away back beside the view before scaling, so it lands
        // on the same pixel. The inverse puts the turn back, so its result is in the caller's
        // range again.
        trans.SetWrapMode(c.mode);
        const tagPOINT screen = trans.Rescale({gis.x + c.shift, gis.y});
        EXPECT_EQ(expected.x, screen.x);
        EXPECT_EQ(expected.y, screen.y);
        EXPECT_EQ(plain.Rescale_Inv(screen).x + c.shift, trans.Rescale_Inv(screen).x);
    }
}

TEST_F(CordTransTest, ScreenTestIncludesTheEdges) {
    const CCordTrans trans = Make(0);
    struct Case {
        tagPOINT p;
        int inside;
    } cases[] = {{{0, 0}, 1}, {{800, 480}, 1}, {{-1, 10}, 0}, {{10, -1}, 0}, {{801, 10}, 0}, {{10, 481}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.inside, trans.IsPntInScreen(c.p)) << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(1, trans.IsLaloFit({-2000000000, 2000000000}));
}

// The ratio follows 1 / cos(latitude), which gives 1 at the equator and 2 at 60 degrees. It needs
// only the point, so a transform without parameters will do.
TEST_F(CordTransTest, EarthRatioGrowsWithLatitude) {
    const CCordTrans trans;
    EXPECT_NEAR(1.0f, trans.GetEarthRatio({116000000, 0}), 0.02f);
    EXPECT_NEAR(2.0f, trans.GetEarthRatio({116000000, 60000000}), 0.04f);
}

// Sizes of zero would be divisors in both directions. Going to the screen gives (0, 0), while the
// way back only has to return, so its result is not checked.
TEST_F(CordTransTest, AnEmptyScreenGivesNoUndefinedResults) {
    CCordTrans trans;
    trans.SetTransParam({0, 0, 0, 0}, kBeijing, 0, 0, 10);
    const tagPOINT screen = trans.GisToScr({kBeijing.x + 5, kBeijing.y - 5});
    EXPECT_EQ(0, screen.x);
    EXPECT_EQ(0, screen.y);
    trans.ScrToGis({10, 10});
    EXPECT_EQ(0, trans.IsPntInScreen({1, 1}));
}

}  // namespace
