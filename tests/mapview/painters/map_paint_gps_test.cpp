// The GPS painter: the car symbol's heading and place, the GPS cross, the dashed line to the matched
// road point, the GPS status icon and the recorded tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/mapview/atlas_icon_fixture.h"
#include "tests/mapview/painters/gps_painter_fixture.h"
#include "tests/drawing/drawing_surface.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;

constexpr double kPi = 3.14159265358979323846;
// The colour expected in the arms of the GPS cross.
constexpr unsigned kBlack = 0;

// The pixels that differ from the background, as points.
std::vector<tagPOINT> DrawnPixels(DrawingSurface& surface) {
    // Blended edge pixels count too, since anything other than the exact background is taken.
    // Results come row by row from the top.
    std::vector<tagPOINT> drawn;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.Pixel(x, y) != kBackground) {
                drawn.push_back({x, y});
            }
        }
    }
    return drawn;
}

// The centroid and the angle in degrees (0 to 180, screen y down) of the long axis of the pixels.
struct Shape {
    double cx;
    double cy;
    double axisDegrees;
};
// Needs at least one pixel, because the centroid divides by their number; callers check the count
// first. The axis comes from the second moments about the centroid.
Shape ShapeOf(const std::vector<tagPOINT>& pixels) {
    double cx = 0, cy = 0;
    for (const tagPOINT& p : pixels) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<double>(pixels.size());
    cy /= static_cast<double>(pixels.size());
    double xx = 0, yy = 0, xy = 0;
    for (const tagPOINT& p : pixels) {
        xx += (p.x - cx) * (p.x - cx);
        yy += (p.y - cy) * (p.y - cy);
        xy += (p.x - cx) * (p.y - cy);
    }
    // The usual principal-axis formula, where half the arctangent gives the long direction. A
    // level row has only xx, so the result is 0; an upright column has only yy, so atan2 gives 180
    // degrees and the result is 90.
    const double degrees = 0.5 * std::atan2(2 * xy, xx - yy) * 180.0 / kPi;
    // Brings negative angles into the range from 0 up to 180: an axis at -45 degrees becomes 135.
    return {cx, cy, std::fmod(degrees + 180.0, 180.0)};
}

// An axis has no front end, so 0 and 180 are the same direction. For 179 and 1 the plain
// difference is 178, but the answer is 2.
double AxisDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 180.0);
    return std::min(d, 180.0 - d);
}

using mapview_test::GpsPainterTest;

// In each case below northAngle and cameraDegrees are equal, because the zoom's angle and the
// camera's turn describe the same map rotation and are set separately.
struct CarCase {
    const char* name;
    bool tilted;
    bool northUpOption;
    int northAngle;
    uint16_t carHeading;  // the fix's, degrees counter-clockwise from north
    int cameraDegrees;    // the map's own turn, as the map-fetch process sets it
};

// Adds the reference direction to the GPS fixture: where a line on the ground would appear on the
// screen if it followed the fix's heading.
class CarHeadingTest : public GpsPainterTest, public ::testing::WithParamInterface<CarCase> {
protected:
    // The screen axis (0 to 180 degrees, y down) of a line on the ground through p heading
    // `degrees` counter-clockwise from north, as the camera shows it.
    double ScreenAxisOfHeading(tagPOINT p, int degrees) {
        const double a = degrees * kPi / 180.0;
        // North is +y on the map and headings run counter-clockwise, so heading 0 moves 200 units
        // up in y and heading 90 moves 200 units towards smaller x, which is west.
        const tagPOINT ahead{p.x - static_cast<int>(std::lround(200 * std::sin(a))),
                             p.y + static_cast<int>(std::lround(200 * std::cos(a)))};
        // Both ends go through the camera, so the map's turn and any perspective are already in
        // the angle that the car is compared with.
        const tagPOINT from = Screen(p);
        const tagPOINT to = Screen(ahead);
        const double axis = std::atan2(double(to.y) - from.y, double(to.x) - from.x) * 180.0 / kPi;
        // atan2 gives -180 to 180; adding 360 keeps the value positive before it is folded into
        // the same half-turn range that ShapeOf uses.
        return std::fmod(axis + 360.0, 180.0);
    }
};

// The car lies along the fix's heading on the ground, however the map is turned.
TEST_P(CarHeadingTest, TheCarLiesAlongTheFixHeading) {
    const CarCase& c = GetParam();
    OpenCarDatabase();
    // The case holds degrees, the camera takes radians.
    const float cameraRadians = static_cast<float>(c.cameraDegrees * kPi / 180.0);
    if (c.tilted) {
        UseTiltedView(cameraRadians);
    } else {
        UseFlatView(cameraRadians);
    }
    // The option, the zoom's north angle and the fix must all be in place before the car is drawn
    // below.
    m_option.SetByte(SWendaxCfg_Option::kMap2North, c.northUpOption ? 1 : 0);
    m_zoom.m_nNorthAngle = c.northAngle;
    m_naviCtrl.fix.heading = c.carHeading;
    // In the tilted view off the middle line perspective leans every upright line: the car stands
    // in the middle there.
    const tagPOINT car = c.tilted ? mapview_test::kCentre : AtCentre(180, -120);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPS(nullptr, car);
    const std::vector<tagPOINT> pixels = DrawnPixels(surface);
    // Guards the shape calculation: a few stray pixels would give a meaningless axis, and none at
    // all a division by zero.
    ASSERT_GT(pixels.size(), 300u);
    const Shape shape = ShapeOf(pixels);
    // Five degrees leave room for whole-pixel rounding and for the car's outline, which is not an
    // exact line.
    EXPECT_LT(AxisDifference(shape.axisDegrees, ScreenAxisOfHeading(car, c.carHeading)), 5.0)
        << shape.axisDegrees;
    // Turned about its own place, not about the map centre.
    const tagPOINT at = Screen(car);
    // The car is placed off the map centre in the flat cases, so a rotation about the wrong point
    // would move its centroid far beyond these eight pixels.
    EXPECT_NEAR(shape.cx, at.x, 8.0);
    EXPECT_NEAR(shape.cy, at.y, 8.0);
}

// When heading and map turn agree, as with 135 and 135, the car stands upright on the screen. With
// the map at 10 and the fix at 80 it must lie 70 degrees off that line. The case names become part
// of the test names, so they may hold only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Views, CarHeadingTest,
    ::testing::Values(CarCase{"FlatNorthUp", false, true, 0, 30, 0},
                      CarCase{"FlatNorthUpQuarterTurn", false, true, 0, 90, 0},
                      // The map turned to the heading: the car points up the screen.
                      CarCase{"FlatHeadingUp", false, false, 135, 135, 135},
                      CarCase{"TiltedHeadingUp", true, false, 40, 40, 40},
                      // The map still turning after the car through a turn.
                      CarCase{"FlatMapCatchingUpWithATurn", false, false, 10, 80, 10},
                      CarCase{"TiltedMapCatchingUpWithATurn", true, false, 300, 0, 300},
                      CarCase{"TiltedNorthUpOption", true, true, 0, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Seen from above the car is about 55 pixels from nose to tail and 28 across, on a wide screen as
// on a square one: a driver finds it at a glance.
TEST_F(GpsPainterTest, TheCarIsOfASizeSeenAtAGlance) {
    OpenCarDatabase();
    m_option.SetByte(SWendaxCfg_Option::kMap2North, 1);
    // The height stays the same while the width changes, so a size derived from the screen's width
    // would show up as a difference between the two passes.
    for (const int width : {320, 800}) {
        SCOPED_TRACE(width);
        // The shape drawing is set up for one screen size, so it is closed and opened again before
        // the camera and the surface take the new width.
        MGraphShapeExit();
        MGraphShapeInit(width, kHeight);
        threed_test::UseTiltedCamera(m_view, mapview_test::kCentre, 0.0f, 0.0f, 1000.0f, 1.0f, width, kHeight);
        DrawingSurface surface(width, kHeight, 24, kBackground);
        m_painter.GisDrawGPS(nullptr, mapview_test::kCentre);
        // The limits start inside out so that the first pixel replaces all four. If nothing is
        // drawn they stay that way, the extents come out negative and the checks below fail.
        int top = kHeight, bottom = -1, left = width, right = -1;
        for (const tagPOINT& p : DrawnPixels(surface)) {
            top = std::min(top, static_cast<int>(p.y));
            bottom = std::max(bottom, static_cast<int>(p.y));
            left = std::min(left, static_cast<int>(p.x));
            right = std::max(right, static_cast<int>(p.x));
        }
        // Both end rows belong to the car, hence the added one: rows 100 to 154 make 55.
        EXPECT_NEAR(bottom - top + 1, 55, 4);
        EXPECT_NEAR(right - left + 1, 28, 4);
    }
}

// Draws the car from 600 and from 2400 and compares the covered areas. A model of fixed ground
// size would shrink to roughly a sixteenth at four times the distance, far outside the ten per
// cent allowed.
TEST_F(GpsPainterTest, TheCarKeepsItsScreenSizeAtAnyDistance) {
    OpenCarDatabase();
    m_option.SetByte(SWendaxCfg_Option::kMap2North, 1);
    std::vector<size_t> areas;
    for (float distance : {600.0f, 2400.0f}) {
        threed_test::UseTiltedCamera(m_view, mapview_test::kCentre, 0.0f, 0.0f, distance);
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.GisDrawGPS(nullptr, mapview_test::kCentre);
        areas.push_back(DrawnPixels(surface).size());
    }
    // Makes the relative comparison meaningful; two empty pictures would otherwise agree
    // perfectly.
    ASSERT_GT(areas[0], 300u);
    EXPECT_NEAR(static_cast<double>(areas[1]), static_cast<double>(areas[0]),
                0.1 * static_cast<double>(areas[0]));
}

// A reason for the car to stay away: no model database, or a position that cannot be shown.
struct NoCarCase {
    const char* name;
    bool database;
    tagPOINT pos;
};

class NoCarTest : public GpsPainterTest, public ::testing::WithParamInterface<NoCarCase> {};

// The surface must stay completely blank, so not even part of a symbol may appear.
TEST_P(NoCarTest, NothingIsDrawn) {
    if (GetParam().database) {
        OpenCarDatabase();
    }
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPS(nullptr, GetParam().pos);
    EXPECT_TRUE(DrawnPixels(surface).empty());
}

// The last two cases do open the database, which leaves the position as the only reason for
// drawing nothing. A position of 0, 0 counts as no place at all.
INSTANTIATE_TEST_SUITE_P(Cases, NoCarTest,
                         ::testing::Values(NoCarCase{"NoCarModel", false, AtCentre(0, 0)},
                                           NoCarCase{"AtZero", true, tagPOINT{0, 0}},
                                           NoCarCase{"OffTheView", true, AtCentre(5000, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Probes single pixels around the position. Black is required on the diagonals and ruled out
// straight above, below and to either side, so the symbol has to be an X and not a plus.
TEST_F(GpsPainterTest, TheGpsCrossIsCentredOnTheGpsPosition) {
    const tagPOINT gps = AtCentre(100, 50);
    // The cross takes its position from the route and not from an argument, so it must be set
    // before the draw call.
    m_route.SetGpsPosition(gps);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSCircle(nullptr);
    const tagPOINT at = Screen(gps);
    for (const tagPOINT d :
         {tagPOINT{0, 0}, tagPOINT{-2, -2}, tagPOINT{3, 3}, tagPOINT{2, -2}, tagPOINT{-3, 3}}) {
        EXPECT_EQ(kBlack, surface.Pixel(at.x + d.x, at.y + d.y)) << d;
    }
    for (const tagPOINT d : {tagPOINT{0, -3}, tagPOINT{3, 0}, tagPOINT{-3, 0}, tagPOINT{0, 4}}) {
        EXPECT_NE(kBlack, surface.Pixel(at.x + d.x, at.y + d.y)) << d;
    }
    const std::vector<tagPOINT> pixels = DrawnPixels(surface);
    for (const tagPOINT& p : pixels) {
        // Together with the next check this keeps the whole symbol, soft edges included, within
        // five pixels of its centre in each direction.
        EXPECT_LE(std::abs(p.x - at.x), 5) << p;
        EXPECT_LE(std::abs(p.y - at.y), 5) << p;
    }
}

// Leaves the route's GPS position unset, which must suppress the cross.
TEST_F(GpsPainterTest, NoGpsPositionNoCross) {
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSCircle(nullptr);
    EXPECT_TRUE(DrawnPixels(surface).empty());
}

// The matched road and point that the navigation reports, and whether they justify a line from the
// car.
struct StickCase {
    const char* name;
    uint32_t road;
    tagPOINT matched;
    bool drawn;
};

class StickAwayTest : public GpsPainterTest, public ::testing::WithParamInterface<StickCase> {};

// Checks the line by geometry instead of a stored picture: each drawn pixel must lie near the
// segment, some must have the pure line colour, and some places along the segment must be blank.
TEST_P(StickAwayTest, TheDashedLineJoinsTheCarToTheMatchedPoint) {
    const StickCase& c = GetParam();
    const tagPOINT car = AtCentre(-200, -100);
    m_naviCtrl.matched.road = c.road;
    m_naviCtrl.matched.point = c.matched;
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPS_StickAway(car);
    const std::vector<tagPOINT> pixels = DrawnPixels(surface);
    // Leaves before the geometry below, which divides by the segment's length. That length is zero
    // in the case where the matched point is under the car.
    if (!c.drawn) {
        EXPECT_TRUE(pixels.empty());
        return;
    }
    ASSERT_GT(pixels.size(), 20u);
    // Every dash lies on the segment, in grey.
    const tagPOINT a = Screen(car);
    const tagPOINT b = Screen(c.matched);
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    for (const tagPOINT& p : pixels) {
        // The pixel's place along the segment, 0 at the car and 1 at the matched point. The small
        // margins below and above allow for the round ends.
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
        // The cross product divided by the length is the pixel's distance from the line through
        // both points.
        const double off = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
        EXPECT_LE(off, 3.0) << p;  // half-width 1, round ends, blended edge
        EXPECT_GE(t, -0.05) << p;
        EXPECT_LE(t, 1.05) << p;
    }
    // The dashes' core is in their grey; their edges blend into the ground.
    int grey = 0;
    for (const tagPOINT& p : pixels) {
        // The comparison adds 1 for each pixel of the exact colour; blended ones add nothing.
        grey += surface.Pixel(p.x, p.y) == CMapPaintGPS::kStickAwayColour;
    }
    EXPECT_GT(grey, 0);
    // Dashed: some pixels on the segment are left as they were.
    int gaps = 0;
    // Samples 39 inner points, from one fortieth to thirty-nine fortieths of the way. The two ends
    // are left out.
    for (int k = 1; k < 40; ++k) {
        const double t = k / 40.0;
        gaps += surface.Pixel(static_cast<int>(std::lround(a.x + t * dx)),
                              static_cast<int>(std::lround(a.y + t * dy))) == kBackground;
    }
    EXPECT_GT(gaps, 0);
}

// A line needs a matched road and a usable point. An x of zero alone already disqualifies the
// point, even when its y is valid, and a point equal to the car's position leaves nothing to join.
INSTANTIATE_TEST_SUITE_P(
    Cases, StickAwayTest,
    ::testing::Values(StickCase{"MatchedRoad", 7, AtCentre(100, 120), true},
                      StickCase{"NoRoadMatched", kNoTopologyId, AtCentre(100, 120), false},
                      StickCase{"PointWithoutX", 7, tagPOINT{0, mapview_test::kCentre.y}, false},
                      StickCase{"PointAtZero", 7, tagPOINT{0, 0}, false},
                      StickCase{"PointUnderTheCar", 7, AtCentre(-200, -100), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The fix flag, the receiver's mode letter and the index of the icon that must appear.
struct StatusCase {
    const char* name;
    uint8_t fixed;
    uint8_t mode;
    int icon;  // -1: none
};

// Loads a package of test icons whose colours can be looked up by index, so one pixel is enough to
// tell which icon was drawn.
class GpsStatusTest : public GpsPainterTest, public ::testing::WithParamInterface<StatusCase> {
protected:
    void SetUp() override {
        GpsPainterTest::SetUp();
        fixtures::WideText path(m_dir.Write("poi.psu", mapview_test::IconPackageBytes()).c_str());
        // A package that fails to open ends the set-up here, before a test could mistake it for a
        // missing icon.
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        m_painter.m_pAniPOIBitmaps = &m_icons;
    }
    CAniPOIShareBitmaps m_icons;
};

TEST_P(GpsStatusTest, TheIconTellsTheFix) {
    const StatusCase& c = GetParam();
    m_status.m_bGPSFixed = c.fixed;
    const tagPOINT pos = AtCentre(-60, 40);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSStatus(pos, c.mode);
    const tagPOINT at = Screen(pos);
    // The icon is expected to cover its own position, so its colour is read exactly there.
    EXPECT_EQ(c.icon < 0 ? kBackground : mapview_test::POIColour(c.icon), surface.Pixel(at.x, at.y));
    // Works both ways: with no icon the surface must be blank, and with an icon it must not be.
    EXPECT_EQ(c.icon < 0, DrawnPixels(surface).empty());
}

// A fix outranks the mode: 'V' gives icon 2 with a fix and icon 0 without. Without a fix, 'A'
// shows nothing and any other letter, here 'X', gives icon 1.
INSTANTIATE_TEST_SUITE_P(Cases, GpsStatusTest,
                         ::testing::Values(StatusCase{"FixPresent", 1, 'V', 2},
                                           StatusCase{"ValidModeWithoutFix", 0, 'A', -1},
                                           StatusCase{"InvalidMode", 0, 'V', 0},
                                           StatusCase{"OtherMode", 0, 'X', 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fix and mode used here give icon 2 at a visible place, so only the position 4000 units away
// can explain the empty surface.
TEST_F(GpsPainterTest, NoStatusIconOffTheVisibleGround) {
    CAniPOIShareBitmaps icons;
    fixtures::WideText path(m_dir.Write("poi.psu", mapview_test::IconPackageBytes()).c_str());
    ASSERT_EQ(icons.OpenPSU_POI(path), 1);
    m_painter.m_pAniPOIBitmaps = &icons;
    m_status.m_bGPSFixed = 1;
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSStatus(AtCentre(0, 4000), 'V');
    EXPECT_TRUE(DrawnPixels(surface).empty());
}

// A track leaves the view between B and D: A-B and D-E are drawn, B to D is not.
TEST_F(GpsPainterTest, ATrackBreaksWhereItLeavesTheView) {
    // The four visible corners. The point between b and d is added in the call below, 5000 units
    // off the centre and so out of view.
    const tagPOINT a = AtCentre(-250, -150), b = AtCentre(-50, -150), d = AtCentre(150, -150),
                   e = AtCentre(150, 100);
    tagTrackPointsForDisp* track = LoadTrack({a, b, AtCentre(-50, 5000), d, e});
    ASSERT_NE(track, nullptr);
    tagTrackPointsForDisp* second = LoadTrack({AtCentre(-250, 150), AtCentre(0, 150)});
    ASSERT_NE(second, nullptr);
    // The two tracks are told apart by colour alone, so equal colours would make the checks below
    // worthless.
    ASSERT_NE(track->colour, second->colour);
    ShowTracks(true);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSTrack_2D();
    // Halfway between two map points as they appear on the screen, well away from joints and line
    // ends.
    auto middle = [this](tagPOINT p, tagPOINT q) {
        const tagPOINT s = Screen(p), t = Screen(q);
        return tagPOINT{(s.x + t.x) / 2, (s.y + t.y) / 2};
    };
    EXPECT_EQ(track->colour, surface.Pixel(middle(a, b).x, middle(a, b).y));
    // A painter that simply skipped the hidden point and joined b to d would colour this pixel.
    EXPECT_EQ(kBackground, surface.Pixel(middle(b, d).x, middle(b, d).y));
    EXPECT_EQ(track->colour, surface.Pixel(middle(d, e).x, middle(d, e).y));
    // The second track must be complete in its own colour, unaffected by the break in the first.
    const tagPOINT s = middle(AtCentre(-250, 150), AtCentre(0, 150));
    EXPECT_EQ(second->colour, surface.Pixel(s.x, s.y));
}

TEST_F(GpsPainterTest, TracksHiddenBySettingsAreNotDrawn) {
    // The track has to load, so that there is something for the setting to hide.
    ASSERT_NE(LoadTrack({AtCentre(-250, 0), AtCentre(250, 0)}), nullptr);
    ShowTracks(false);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSTrack_2D();
    EXPECT_TRUE(DrawnPixels(surface).empty());
}

// The style's width acts as a half-width: 4 gives 2 x 4 + 1 = 9 pixels. A style of 0 falls back to
// 2 and gives 5.
struct WidthCase {
    uint8_t styleWidth;
    int pixelsAcross;  // 2 x half-width + 1
};

class TrackWidthTest : public GpsPainterTest, public ::testing::WithParamInterface<WidthCase> {};

// Draws a level track through the centre and counts its pixels in one upright column, which cuts
// the line at a right angle.
TEST_P(TrackWidthTest, TheStyleGivesTheWidthAndNoWidthMeansTwo) {
    tagTrackPointsForDisp* track = LoadTrack({AtCentre(-250, 0), AtCentre(250, 0)});
    ASSERT_NE(track, nullptr);
    ShowTracks(true);
    m_zoom.m_ScaleSet.TrackLineWidth = GetParam().styleWidth;
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawGPSTrack_2D();
    const tagPOINT centre = Screen(mapview_test::kCentre);
    int across = 0;
    for (int y = 0; y < kHeight; ++y) {
        // Only the exact track colour counts, so a blended edge pixel would not add to the width.
        across += surface.Pixel(centre.x, y) == track->colour;
    }
    EXPECT_EQ(GetParam().pixelsAcross, across);
}

// The style width is a byte, but to_string takes it as a number, so the names read Style0, Style1
// and Style4.
INSTANTIATE_TEST_SUITE_P(Widths, TrackWidthTest,
                         ::testing::Values(WidthCase{0, 5}, WidthCase{1, 3}, WidthCase{4, 9}),
                         [](const auto& info) { return "Style" + std::to_string(info.param.styleWidth); });

}  // namespace
