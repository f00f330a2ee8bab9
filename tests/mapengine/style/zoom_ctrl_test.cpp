/*
 * Drives the zoom controller against a scale profile built in memory and reads the results from
 * its public members. The base fixture fills the profile and attaches it by pointer, so a test can
 * change a field in place; the two derived fixtures add viewport ranges or drawing layers on top.
 * Attaching takes over the table size and the start scale, and a change of scale recomputes the
 * pitch and view factors. The style cache is separate: it is filled by UpdateScaleV4, which has to
 * be called after the scale has been set.
 */
#include "mapengine/style/zoom_ctrl.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// A profile with the scale table 10, 20, 50, 100 metres over 100 pixels, starting at 20, on an
// 800 x 480 screen.
class ZoomCtrlTest : public ::testing::Test {
protected:
    // The profile is filled before it is attached, because SetProfile reads the table size and the
    // start scale at that moment: StartScale 1 selects entry 1 of the table, so the tests begin at
    // 20.
    void SetUp() override {
        profile->ScaleLayerNum = 4;
        profile->StartScale = 1;
        profile->ScaleBasePixel = 100;
        const unsigned int table[] = {10, 20, 50, 100};
        for (unsigned int i = 0; i < 4; ++i) {
            profile->ScaleArray[i] = table[i];
        }
        zoom.SetScreenSize(800, 480);
        zoom.SetProfile(profile.get());
    }

    // Declared before the controller, so it is destroyed after it and the attached pointer stays
    // valid for the controller's whole life. make_unique value-initialises the object, so a test
    // sets only the fields it needs.
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
    CZoomCtrl zoom;
};

// The Y centre starts at -1, unlike the 0.5 and 0.7 that the view factor tests see once a scale
// has been applied.
TEST(ZoomCtrlConstruction, StartsWithoutProfileAndWithNeutralViewFactors) {
    CZoomCtrl zoom;
    EXPECT_EQ(zoom.m_pProfile, nullptr);
    EXPECT_EQ(zoom.m_nScale, 0u);
    EXPECT_EQ(zoom.m_nScaleNum, 0);
    EXPECT_EQ(zoom.m_fDistanceInv, 1.0f);
    EXPECT_EQ(zoom.m_fYCenter, -1.0f);
    EXPECT_EQ(zoom.m_fGroundCoverage, 1.0f);
    EXPECT_EQ(zoom.m_ScaleSet.nPreparedScale, 0u);
    EXPECT_EQ(zoom.m_ScaleSet.bBuilt, 0);
}

// The setters are called first, so that the checks below also prove that none of them stored a
// scale. The screen size is set as well, which shows that the zero widths come from the absent
// profile and not from an empty screen.
TEST(ZoomCtrlConstruction, WithoutProfileEveryQueryIsEmptyAndNothingChanges) {
    CZoomCtrl zoom;
    zoom.SetScreenSize(800, 480);
    zoom.SetScaleMeter(50);
    zoom.SetScaleIndex(1);
    zoom.SetScaleByRect(100, 100);
    zoom.UpdateScaleV4();
    EXPECT_EQ(zoom.Zoom(1), 0);
    EXPECT_EQ(zoom.m_nScale, 0u);
    EXPECT_EQ(zoom.m_ScaleSet.bBuilt, 0);
    EXPECT_EQ(zoom.GetScale(0), 0);
    EXPECT_EQ(zoom.GetScaleIndex(50), 0);
    EXPECT_EQ(zoom.GetWidthByScale(50), 0);
    EXPECT_EQ(zoom.GetMapWidth(), 0);
    EXPECT_EQ(zoom.GetMapHeight(), 0);
    EXPECT_EQ(zoom.GetMapWidthByPixel(40), 0);
    // With no table there is no largest scale to exceed, so even a huge extent is not reported as
    // over.
    EXPECT_EQ(zoom.IsOverScaleByRect(100000, 100000), 0);
    EXPECT_EQ(zoom.GetColorPalette(), nullptr);
}

// Detaching clears the pointer but leaves m_nScale at 20, so a scale that is not zero does not
// prove that a profile is attached.
TEST_F(ZoomCtrlTest, SetProfileAppliesTheStartScaleAndDetachingKeepsTheState) {
    EXPECT_EQ(zoom.m_nScaleNum, 4);
    EXPECT_EQ(zoom.m_nScale, 20u);
    zoom.SetProfile(nullptr);
    EXPECT_EQ(zoom.m_pProfile, nullptr);
    EXPECT_EQ(zoom.m_nScale, 20u);
    // The table is gone with the profile: nothing reads through the old pointer.
    EXPECT_EQ(zoom.GetScale(0), 0);
    EXPECT_EQ(zoom.GetScaleMax(), 0);
    EXPECT_EQ(zoom.Zoom(1), 0);
}

// Only the sign of the step counts: 7 moves one entry, from 20 to 50. A scale between entries
// first rounds down to its index, so 30 counts as entry 1: a step up gives entry 2, which is 50,
// and a step down gives entry 0, which is 10, passing over 20. At either end, and for step 0, the
// result is 0 and the scale stays.
TEST_F(ZoomCtrlTest, ZoomStepsThroughTheTableFromTheCurrentScale) {
    struct Case {
        unsigned int from;
        int step;
        int moved;
        unsigned int to;
    } cases[] = {
        {30, 1, 1, 50}, {30, -1, 1, 10}, {10, -1, 0, 10}, {100, 1, 0, 100},
        {30, 0, 0, 30}, {20, 7, 1, 50},  {50, -9, 1, 20},
    };
    for (const Case& c : cases) {
        // Zoom depends on the current scale, so each case sets its own start. The assertion stops
        // the test if that start was refused, since the step would then run from the scale left by
        // the case before.
        zoom.SetScaleMeter(c.from);
        ASSERT_EQ(zoom.m_nScale, c.from);
        EXPECT_EQ(zoom.Zoom(c.step), c.moved) << c.from << " step " << c.step;
        EXPECT_EQ(zoom.m_nScale, c.to) << c.from << " step " << c.step;
    }
}

// A scale need not be a table entry, only lie between the first and the last one, ends included. 9
// and 101 are the nearest values outside 10 to 100; they are ignored rather than clamped, so 30
// stays.
TEST_F(ZoomCtrlTest, SetScaleMeterAcceptsOnlyScalesWithinTheTable) {
    zoom.SetScaleMeter(30);
    EXPECT_EQ(zoom.GetScaleIndex(), 1);
    // Index -1 stands for the current scale, so the result is 30 although no table entry has that
    // value. Other negative indexes give 0.
    EXPECT_EQ(zoom.GetScaleRuleWidth(-1), 30);
    for (unsigned int outside : {0u, 5u, 9u, 101u, 200u}) {
        zoom.SetScaleMeter(outside);
        EXPECT_EQ(zoom.m_nScale, 30u) << outside;
    }
    // The index setter ignores what lies outside 0 to 3 in the same way; -1 has no special meaning
    // here, unlike in GetScaleRuleWidth.
    zoom.SetScaleIndex(-1);
    zoom.SetScaleIndex(4);
    EXPECT_EQ(zoom.m_nScale, 30u);
    zoom.SetScaleIndex(3);
    EXPECT_EQ(zoom.m_nScale, 100u);
}

// The index is that of the last entry not above the scale: 49 gives 1 because 20 <= 49 < 50.
// Scales below the first entry, negative ones included, give 0, so an index of 0 does not prove
// that the scale is in the table's range.
TEST_F(ZoomCtrlTest, ScaleIndexRoundsDownToATableEntry) {
    const struct {
        int scale;
        int index;
    } cases[] = {{-5, 0}, {0, 0},  {9, 0},  {10, 0},  {19, 0},
                 {20, 1}, {49, 1}, {99, 2}, {100, 3}, {INT_MAX, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(zoom.GetScaleIndex(c.scale), c.index) << c.scale;
    }
}

TEST_F(ZoomCtrlTest, TableQueriesAndEnds) {
    EXPECT_EQ(zoom.GetScale(2), 50);
    EXPECT_EQ(zoom.GetScale(4), 0);
    EXPECT_EQ(zoom.GetScale(-1), 0);
    EXPECT_EQ(zoom.GetScaleRuleWidth(-2), 0);
    EXPECT_EQ(zoom.GetScaleMin(), 10);
    EXPECT_EQ(zoom.GetScaleMax(), 100);
    // The minimum test goes by the rounded-down index, so 15 counts as the minimum although it is
    // above 10. The maximum is reached only at the last entry.
    const struct {
        unsigned int scale;
        int isMin;
        int isMax;
    } cases[] = {{10, 1, 0}, {15, 1, 0}, {50, 0, 0}, {100, 0, 1}};
    for (const auto& c : cases) {
        zoom.SetScaleMeter(c.scale);
        EXPECT_EQ(zoom.IsScaleMin(), c.isMin) << c.scale;
        EXPECT_EQ(zoom.IsScaleMax(), c.isMax) << c.scale;
    }
}

// On a 200 x 100 screen over 200 pixels the need is max(width, 2 x height).
TEST_F(ZoomCtrlTest, FittingAnExtentRoundsUpToATableEntry) {
    // The base pixel count is read at each fit, so changing it here needs no new attachment. The
    // need is width x 200 / 200 or height x 200 / 100, whichever is larger: a height of 10 needs
    // exactly 20, while 11 needs 22 and rounds up to 50. The extent is in metres, unlike the
    // result of GetMapWidth, which has ten units to a metre.
    profile->ScaleBasePixel = 200;
    zoom.SetScreenSize(200, 100);
    const struct {
        unsigned int width;
        unsigned int height;
        unsigned int scale;
        int over;
    } cases[] = {
        {5, 0, 10, 0},  {10, 0, 10, 0},   {20, 0, 20, 0},   {21, 0, 50, 0},    {0, 10, 20, 0},
        {0, 11, 50, 0}, {100, 0, 100, 0}, {101, 0, 100, 1}, {5000, 0, 100, 1},
    };
    for (const auto& c : cases) {
        zoom.SetScaleByRect(c.width, c.height);
        EXPECT_EQ(zoom.m_nScale, c.scale) << c.width << " x " << c.height;
        // An extent too large for the table still gets the last entry, so the over flag is the
        // only sign that it does not fit: 100 fits exactly and gives 0, while 101 is also shown at
        // 100 but gives 1.
        EXPECT_EQ(zoom.IsOverScaleByRect(c.width, c.height), c.over) << c.width << " x " << c.height;
    }
}

// The base pixel count is the divisor in the width formula. At zero the sizes come out as 0 and a
// fit leaves the scale at 20.
TEST_F(ZoomCtrlTest, FittingNeedsABasePixelCount) {
    profile->ScaleBasePixel = 0;
    zoom.SetScaleByRect(100, 100);
    EXPECT_EQ(zoom.m_nScale, 20u);
    EXPECT_EQ(zoom.IsOverScaleByRect(100000, 100000), 0);
    EXPECT_EQ(zoom.GetMapWidth(), 0);
    EXPECT_EQ(zoom.GetMapWidthByPixel(40), 0);
}

// At scale 30 the screen is 30 x 800 / 100 = 240 metres wide, which is 2400 map units.
// GetMapWidthByPixel answers in metres instead: 30 x 40 / 100 = 12.
TEST_F(ZoomCtrlTest, SizesInMapUnitsAndMetres) {
    zoom.SetScaleMeter(30);
    EXPECT_EQ(zoom.GetWidthByScale(50), 4000);  // 50 x 800 / 100, ten map units to a metre
    EXPECT_EQ(zoom.GetMapWidth(), 2400);
    EXPECT_EQ(zoom.GetMapHeight(), 1440);  // 0.6 of the width on 800 x 480
    EXPECT_EQ(zoom.GetMapWidthByPixel(40), 12);
    // The height is derived from the width by the ratio of the screen sides, so a screen of width
    // 0 must give 0 without dividing.
    zoom.SetScreenSize(0, 0);
    EXPECT_EQ(zoom.GetMapWidth(), 0);
    EXPECT_EQ(zoom.GetMapHeight(), 0);
    zoom.SetScaleMeter(100);
    // The width is 100 x 1 / 100 metres, or 10 map units, and the height would be 10 x
    // 4,000,000,000. That does not fit an int, so the result is held at INT_MAX.
    zoom.SetScreenSize(1, 4000000000u);
    EXPECT_EQ(zoom.GetMapHeight(), INT_MAX);
}

TEST_F(ZoomCtrlTest, ScreenRectanglesAndShiftedPoints) {
    EXPECT_EQ(zoom.m_rcScreen.right, 800);
    EXPECT_EQ(zoom.m_rcScreen.bottom, 480);
    zoom.SetValidRect(nullptr);
    EXPECT_EQ(zoom.m_rcValid.right, 800);
    tagRECT valid{10, 20, 300, 400};
    zoom.SetValidRect(&valid);
    EXPECT_EQ(zoom.m_rcValid.top, 20);
    // A rectangle that has been set survives a change of screen size: its bottom stays 400
    // although the screen is now only 360 high.
    zoom.SetScreenSize(640, 360);
    EXPECT_EQ(zoom.m_rcValid.bottom, 400);

    // The shifts are percentages of the current screen, now 640 x 360: 100 + 50% of 640 = 420 and
    // 200 + 25% of 360 = 290. The valid rectangle plays no part, and results may lie off the
    // screen, as -220 does below.
    const tagPOINT shifted = zoom.GetShiftPointBySrn(tagPOINT{100, 200}, 50, 25);
    EXPECT_EQ(shifted.x, 420);
    EXPECT_EQ(shifted.y, 290);
    const tagPOINT back = zoom.GetShiftPointBySrn(tagPOINT{100, 200}, -50, -25);
    EXPECT_EQ(back.x, -220);
    EXPECT_EQ(back.y, 110);
}

// Angles are stored in the range 0 to 359. A plain remainder would leave -90 negative, so 270
// shows that a turn is added. INT_MAX is 5,965,232 full turns and 127 degrees.
TEST_F(ZoomCtrlTest, NorthAngleAndCentre) {
    const struct {
        int angle;
        int stored;
    } cases[] = {{-90, 270}, {450, 90}, {-360, 0}, {0, 0}, {359, 359}, {360, 0}, {INT_MAX, 127}};
    for (const auto& c : cases) {
        zoom.SetNorthAngle(c.angle);
        EXPECT_EQ(zoom.m_nNorthAngle, c.stored) << c.angle;
    }
    zoom.m_ptHeart = SHeartPoint{116000000, 40000000, 0};
    zoom.ShiftHeart(-500, 250);
    EXPECT_EQ(zoom.m_ptHeart.x, 115999500);
    EXPECT_EQ(zoom.m_ptHeart.y, 40000250);
    zoom.ShiftHeart(INT_MAX, INT_MAX);  // wraps instead of overflowing
}

// An index of 2 or more selects the last palette, so 255 cannot reach past the three records. The
// addresses are compared because the palette is returned in place: the pointer is good only as
// long as the profile object lives.
TEST_F(ZoomCtrlTest, PaletteIndexChoosesOneOfThree) {
    const struct {
        uint8_t index;
        int record;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {255, 2}};
    for (const auto& c : cases) {
        zoom.m_nColorPalette = c.index;
        EXPECT_EQ(zoom.GetColorPalette(), &profile->ColorPalette[c.record]) << int{c.index};
    }
}

// A bad table size or start scale from the profile file never reads past the table.
TEST_F(ZoomCtrlTest, TableSizeAndStartScaleFromTheFileAreBounded) {
    // ScaleArray still holds 10 to 100 here; the count alone decides that the table is empty. That
    // is why setting 20 or index 0 has no effect, although those entries could be read.
    profile->ScaleLayerNum = 0;
    zoom.SetProfile(profile.get());
    EXPECT_EQ(zoom.m_nScale, 0u);
    zoom.SetScaleMeter(20);
    zoom.SetScaleIndex(0);
    zoom.SetScaleByRect(20, 0);
    EXPECT_EQ(zoom.m_nScale, 0u);
    EXPECT_EQ(zoom.Zoom(1), 0);
    EXPECT_EQ(zoom.Zoom(-1), 0);
    EXPECT_EQ(zoom.GetScaleIndex(50), 0);
    EXPECT_EQ(zoom.GetScaleMin(), 0);
    EXPECT_EQ(zoom.GetScaleMax(), 0);
    EXPECT_EQ(zoom.IsScaleMax(), 0);
    EXPECT_EQ(zoom.IsOverScaleByRect(100000, 0), 0);

    // The count of 200 is cut to kMaxScaleNum, so start index 31 is the last entry, 10 x 32 = 320,
    // and Zoom(1) has nowhere to go.
    profile->ScaleLayerNum = 200;
    for (unsigned int i = 0; i < CZoomCtrl::kMaxScaleNum; ++i) {
        profile->ScaleArray[i] = 10 * (i + 1);
    }
    profile->StartScale = 31;
    zoom.SetProfile(profile.get());
    EXPECT_EQ(zoom.m_nScaleNum, 32);
    EXPECT_EQ(zoom.m_nScale, 320u);
    EXPECT_EQ(zoom.GetScaleMax(), 320);
    EXPECT_EQ(zoom.GetScale(40), 0);
    EXPECT_EQ(zoom.Zoom(1), 0);
    EXPECT_EQ(zoom.IsOverScaleByRect(100000, 0), 1);

    profile->ScaleLayerNum = 4;
    // A start index past the table leaves the scale at 0. That rounds to index 0, so the first
    // step up lands on entry 1, which is 20, and not on 10.
    profile->StartScale = 200;
    zoom.SetProfile(profile.get());
    EXPECT_EQ(zoom.m_nScale, 0u);
    EXPECT_EQ(zoom.Zoom(1), 1);
    EXPECT_EQ(zoom.m_nScale, 20u);
}

// Viewport 0 holds no table scale; viewport 1 holds 20 to 50 (pitch 10 to 40); viewport 2 would
// hold those too but counts only for 100. Pitch shift 0 holds pitches 60 to 80 only; shift 1 holds
// 0 to 40 with the ground coverage falling from 80 to 40 percent.
class ZoomViewFactorsTest : public ZoomCtrlTest {
protected:
    // The base set-up has already applied scale 20 with none of these ranges filled in. Setting 20
    // again would recompute nothing, so tests must move to another scale or attach the profile
    // again before these values count.
    void SetUp() override {
        ZoomCtrlTest::SetUp();
        // Ranges and the values that go with them are written upper end first: {50, 20} with pitch
        // {40, 10} means pitch 40 at scale 50 and pitch 10 at scale 20.
        profile->ViewportRange[0].Range = MM6_PROFILE_SEGMENT{15, 12};
        profile->ViewportRange[1] = MM6_PROFILE_VIEWPORT{MM6_PROFILE_PIXEL{40, 10}, {}, 2.5f, {50, 20}};
        profile->ViewportRange[2] = MM6_PROFILE_VIEWPORT{MM6_PROFILE_PIXEL{90, 90}, {}, 9.0f, {100, 20}};
        profile->ZShiftPitch[0] = MM6_PROFILE_PITCHZSHIFT{{80, 60}, {10, 10}, {}, 10};
        profile->ZShiftPitch[1] = MM6_PROFILE_PITCHZSHIFT{{40, 0}, {40, 80}, {}, 70};
    }
};

// The scale selects a viewport, which gives the pitch, and the pitch then selects the shift. At 30
// the pitch is 10 + 30 x (30 - 20) / (50 - 20) = 20, and half way through 0 to 40 the coverage is
// 60 percent. At 50 viewports 1 and 2 both match and the first one wins, hence 2.5 and not 9.
TEST_F(ZoomViewFactorsTest, FirstMatchingViewportAndPitchShiftGiveTheFactors) {
    const struct {
        unsigned int scale;
        int pitch;
        float distanceInv;
        float yCenter;
        float coverage;
    } cases[] = {
        {30, 20, 2.5f, 0.7f, 0.6f},   // interpolated pitch and coverage
        {10, 0, 1.0f, 0.7f, 0.8f},    // no viewport: pitch 0, still shifted
        {50, 40, 2.5f, 0.7f, 0.4f},   // upper ends
        {100, 90, 9.0f, 0.5f, 1.0f},  // no pitch shift holds 90
    };
    for (const auto& c : cases) {
        zoom.SetScaleMeter(c.scale);
        EXPECT_EQ(zoom.m_nPitch, c.pitch) << c.scale;
        EXPECT_FLOAT_EQ(zoom.m_fDistanceInv, c.distanceInv) << c.scale;
        EXPECT_FLOAT_EQ(zoom.m_fYCenter, c.yCenter) << c.scale;
        EXPECT_FLOAT_EQ(zoom.m_fGroundCoverage, c.coverage) << c.scale;
    }
}

// A distance factor of 0 and percentages of 100 or 150 are replaced by 1, 0.5 and 1. The pitch of
// 20 shows that the viewport and the shift still matched, so the defaults come from the values and
// not from a missed range.
TEST_F(ZoomViewFactorsTest, PercentagesOfAHundredOrMoreKeepTheDefaults) {
    profile->ViewportRange[1].DistanceInv = 0.0f;
    profile->ZShiftPitch[1].YCenterPercentage = 100;
    profile->ZShiftPitch[1].GroundCoverage = MM6_PROFILE_PIXEL{150, 150};
    zoom.SetScaleMeter(30);
    EXPECT_EQ(zoom.m_nPitch, 20);
    EXPECT_FLOAT_EQ(zoom.m_fDistanceInv, 1.0f);
    EXPECT_FLOAT_EQ(zoom.m_fYCenter, 0.5f);
    EXPECT_FLOAT_EQ(zoom.m_fGroundCoverage, 1.0f);
}

TEST_F(ZoomViewFactorsTest, AnUnchangedScaleRecomputesNothingButAttachingDoes) {
    zoom.SetScaleMeter(50);
    ASSERT_EQ(zoom.m_nPitch, 40);
    // Editing the attached profile goes unnoticed while the scale stays the same.
    profile->ViewportRange[1].Pitch = MM6_PROFILE_PIXEL{70, 70};
    zoom.SetScaleMeter(50);
    EXPECT_EQ(zoom.m_nPitch, 40);
    // Entry 2 is 50 as well, so the new pitch can only come from attaching and not from a change
    // of scale.
    profile->StartScale = 2;  // 50 again
    zoom.SetProfile(profile.get());
    EXPECT_EQ(zoom.m_nScale, 50u);
    EXPECT_EQ(zoom.m_nPitch, 70);
}

// Line layers 3 and 5, a layer number past the cache, polygon layer 2, POI layer 7 named by
// set 4, and the user's own POIs, all drawn from 20 to 50 metres.
class ZoomStyleCacheTest : public ZoomCtrlTest {
protected:
    void SetUp() override {
        ZoomCtrlTest::SetUp();
        const MM6_PROFILE_SEGMENT range{50, 20};
        profile->MaxTextRoadLen = 11;
        profile->MaxDrawPOIObj = 15;
        profile->RouteLine = MM6_PROFILE_LINE{1, MM6_PROFILE_PIXEL{8, 2}, 0, MM6_PROFILE_SEGMENT{50, 20}};
        profile->TrackLine.Mode = 3;
        profile->TurnArrow = MM6_PROFILE_ARROW{{5, 5}, {6, 6}, {7, 7}, {}, range};
        // Two sets name layer 3 with the same range and differ in width, 4 and 6, so the width in
        // the cache tells which one was kept.
        profile->LineSet[0] = MM6_PROFILE_LINE_SET{3, 0, 2, 0, range, {4, 4}, {0x10, 9}};
        profile->LineSet[1] = MM6_PROFILE_LINE_SET{3, 0, 2, 0, range, {6, 6}, {0x10, 9}};
        profile->LineSet[2] = MM6_PROFILE_LINE_SET{3, 0, 2, 0, MM6_PROFILE_SEGMENT{15, 10}, {9, 9}, {}};
        profile->LineSet[3] = MM6_PROFILE_LINE_SET{200, 0, 2, 0, range, {9, 9}, {}};
        profile->LineSet[4] = MM6_PROFILE_LINE_SET{5, 0, 2, 0, MM6_PROFILE_SEGMENT{15, 10}, {9, 9}, {}};
        // Only the low byte of a road sign or icon index reaches the cache: 0x1203 is read back as
        // 0x03, and 0x0142 below as 0x42.
        profile->RoadSignIndex[3] = 0x1203;
        profile->RoadSignIndex[5] = 0x05;
        profile->PolygonFont = MM6_PROFILE_FONT_1{0x10, 12};
        profile->POIFont = MM6_PROFILE_FONT_1{0x10, 14};
        profile->PolyLayer[2].Range = range;
        profile->POILayer[4] = MMF_PROFILE_POI_SET{7, {}, range, {16, 16}, {}, range};
        profile->POIDrawIndex[7] = 0x0142;
        profile->POIDrawIndex[0] = 0x09;
        // The layer number 0 here does not lead to POI slot 0: this set has a slot of its own, and
        // slot 0 stays not shown.
        profile->MyPOILayer = MMF_PROFILE_POI_SET{0, {}, range, {20, 20}, {}, {}};
        profile->POILayer[300] = MMF_PROFILE_POI_SET{9, {}, range, {16, 16}, {}, {}};
    }
};

TEST_F(ZoomStyleCacheTest, BuildConvertsEveryLayerIntoItsSlot) {
    zoom.SetScaleMeter(30);
    zoom.UpdateScaleV4();
    const SZoomScaleSet& set = zoom.m_ScaleSet;
    EXPECT_EQ(set.nPreparedScale, 30u);
    EXPECT_EQ(set.bBuilt, 1);
    EXPECT_EQ(set.MaxTextRoadLen, 11);
    EXPECT_EQ(set.MaxDrawPOIObj, 15);
    EXPECT_EQ(set.FixedMark[0] + set.FixedMark[1], 2);
    EXPECT_EQ(set.FixedValue[0], 30u);
    EXPECT_EQ(set.FixedValue[1], 40u);
    // The route width is interpolated between 2 at scale 20 and 8 at scale 50: 2 + 6 x 10 / 30 =
    // 4.
    EXPECT_EQ(set.RouteLineWidth, 4);
    EXPECT_EQ(set.TrackLineWidth, 3);
    EXPECT_EQ(set.TargetLineWidth, 0);
    EXPECT_EQ(set.TurnArrow.Size2, 7);
    EXPECT_EQ(set.OneWayArrow.Size0, 0);

    // The later of two matching sets wins; the third set for layer 3 does not hold 30.
    EXPECT_EQ(set.LineSet[3].Show, 1u);
    EXPECT_EQ(set.LineSet[3].Width, 6);
    EXPECT_EQ(set.LineSet[3].RoadSign, 0x03);
    EXPECT_EQ(set.LineFont[3].Size, 9);
    // The set for layer 5 does not hold 30; the layer still carries its road sign.
    EXPECT_EQ(set.LineSet[5].Show, 0u);
    EXPECT_EQ(set.LineSet[5].RoadSign, 0x05);

    EXPECT_EQ(set.PolygonFont.Size, 12);
    EXPECT_EQ(set.POIFont.Size, 14);
    EXPECT_EQ(set.PolySet[2].Show, 1u);
    EXPECT_EQ(set.PolySet[1].Show, 0u);

    EXPECT_EQ(set.POISet[7].Show, 1u);
    EXPECT_EQ(set.POISet[7].ShowText, 1u);
    EXPECT_EQ(set.POISet[7].Size, 16);
    EXPECT_EQ(set.POISet[7].Icon, 0x42);
    EXPECT_EQ(set.POISet[0].Show, 0u);
    EXPECT_EQ(set.POISet[0].Icon, 0x09);
    // POI sets past the first 256 are not read.
    EXPECT_EQ(set.POISet[9].Show, 0u);
    EXPECT_EQ(set.MyPOISet.Show, 1u);
    EXPECT_EQ(set.MyPOISet.Size, 20);
}

// Road signs and icons come from tables indexed by layer and have no scale range, so they are
// filled in even for layers that are not shown. Callers must test Show and not look for an empty
// slot.
TEST_F(ZoomStyleCacheTest, OutsideTheirRangesLayersReadAsNotShown) {
    zoom.SetScaleMeter(10);
    zoom.UpdateScaleV4();
    const SZoomScaleSet& set = zoom.m_ScaleSet;
    EXPECT_EQ(set.LineSet[3].Width, 9);  // only the third set holds 10
    EXPECT_EQ(set.LineSet[3].RoadSign, 0x03);
    EXPECT_EQ(set.PolySet[2].Show, 0u);
    EXPECT_EQ(set.POISet[7].Show, 0u);
    EXPECT_EQ(set.POISet[7].Icon, 0x42);
    EXPECT_EQ(set.MyPOISet.Show, 0u);
    EXPECT_EQ(set.TurnArrow.Size2, 0);
}

// UpdateScaleV4 compares only the scale, so an edit to the attached profile stays unseen until the
// scale changes. Zooming from 30 to 50 brings in the width of 2.
TEST_F(ZoomStyleCacheTest, RebuiltOnlyWhenTheScaleChanges) {
    zoom.SetScaleMeter(30);
    zoom.UpdateScaleV4();
    profile->LineSet[1].Line = MM6_PROFILE_PIXEL{2, 2};
    zoom.UpdateScaleV4();
    EXPECT_EQ(zoom.m_ScaleSet.LineSet[3].Width, 6);
    zoom.Zoom(1);
    zoom.UpdateScaleV4();
    EXPECT_EQ(zoom.m_ScaleSet.nPreparedScale, 50u);
    EXPECT_EQ(zoom.m_ScaleSet.LineSet[3].Width, 2);
}

// The cache records only its scale, so attaching a profile empties it and the next update
// converts the new profile even at the same scale.
TEST_F(ZoomStyleCacheTest, AttachingAProfileRebuildsAtAnUnchangedScale) {
    zoom.UpdateScaleV4();
    ASSERT_EQ(zoom.m_ScaleSet.LineSet[3].Width, 6);
    auto other = std::make_unique<MM6_PROFILE_SCALEOBJECT>(*profile);
    other->LineSet[1].Line = MM6_PROFILE_PIXEL{2, 2};
    zoom.SetProfile(other.get());
    ASSERT_EQ(zoom.m_nScale, 20u);
    // Attaching only empties the cache; the conversion waits for the next UpdateScaleV4, so the
    // slots must not be read in between.
    EXPECT_EQ(zoom.m_ScaleSet.bBuilt, 0);
    zoom.UpdateScaleV4();
    EXPECT_EQ(zoom.m_ScaleSet.LineSet[3].Width, 2);
}

}  // namespace
