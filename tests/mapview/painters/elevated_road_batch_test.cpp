// Raised road records, the elevated-road batch (capacity, order, drawing modes) and the car height
// read off the raised road the car is matched to.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/mapview/ground_painter_fixture.h"

namespace {

using mapview_test::AtCentre;
using mapview_test::GroundPainterTest;
using mapview_test::TestLine;
using Record = CMapPaintGround::SLineD3Attr;

// Shared fixture for the raised-road tests: a test builds lines, batches them on m_painter,
// renders and reads back records, pixels or the car height. A batch holds state between calls, so
// it has to be started before the first insert and freed before the fixture goes down.
class ElevatedRoadBatchTest : public GroundPainterTest {
protected:
    // Frees the batch before the base fixture tears down, which covers tests that stop at a failed
    // ASSERT. It also runs after tests that never started a batch or have already freed it, so
    // freeing has to tolerate both.
    void TearDown() override {
        m_painter.FreeBatchElevator();
        GroundPainterTest::TearDown();
    }
    // A road along x through the map centre, 600 units long in segments of 100, 200 and 300.
    static std::vector<tagPOINT> UnevenRoad() {
        // The segments differ in length so that height by distance can be told from height by
        // point index: point 1 lies at 100/600, a sixth of the way, not a third.
        return {AtCentre(-300, 0), AtCentre(-200, 0), AtCentre(0, 0), AtCentre(300, 0)};
    }
};

struct SRiseCase {
    int startLevel;
    int endLevel;
    int baseHeight;
};

TEST_F(ElevatedRoadBatchTest, RecordRisesLinearlyFromStartLevelToEndLevel) {
    // Falling, rising, below ground and with a base offset. For {3, -2, -15} the ends are -15 +
    // 180 = 165 and -15 - 120 = -135, so the four points stand at 165, 115, 15 and -135.
    const SRiseCase cases[] = {{1, 0, 0}, {0, 2, 0}, {-1, 2, 100}, {3, -2, -15}};
    for (const SRiseCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "levels " << c.startLevel << " to " << c.endLevel << " base " << c.baseHeight);
        TestLine road(UnevenRoad(), 2, c.startLevel, c.endLevel);
        Record* record = m_painter.CreateLineD3Attr(road.Line(), 9, 0x00FF00, 0x004400, c.baseHeight);
        ASSERT_NE(record, nullptr);
        // One level is 60 height units, and the base height is added to both ends.
        const double s = c.baseHeight + 60.0 * c.startLevel;
        const double e = c.baseHeight + 60.0 * c.endLevel;
        // Road length covered before each point: 0, 100, 100 + 200, 100 + 200 + 300.
        const double before[] = {0, 100, 300, 600};
        ASSERT_EQ(record->m_nPoints, 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(record->m_pPoints[k].x, road.Points()[k].x);
            EXPECT_EQ(record->m_pPoints[k].z, static_cast<int>(std::trunc(s + before[k] / 600.0 * (e - s))))
                << k;
        }
        EXPECT_FLOAT_EQ(record->m_fLength, 600.0f);
        // Segment k runs from point k to point k + 1, so index 2 is the last of the three
        // segments.
        EXPECT_FLOAT_EQ(record->m_pSegmentLengths[2], 300.0f);
        // Top and bottom are the larger and the smaller end height, whichever way the road slopes;
        // the batch order is built on them.
        EXPECT_FLOAT_EQ(record->m_fTopHeight, static_cast<float>(std::max(s, e)));
        EXPECT_FLOAT_EQ(record->m_fBottomHeight, static_cast<float>(std::min(s, e)));
        EXPECT_EQ(record->m_pLine, road.Line());
        // A record made directly by CreateLineD3Attr belongs to the caller, unlike those held by
        // the batch.
        CMapPaintGround::DeleteLineD3Attr(record);
    }
}

TEST_F(ElevatedRoadBatchTest, DiagonalSegmentLengthIsPlanar) {
    // A 30-40-50 triangle with a rise of 60. Only x and y count: with the rise included the length
    // would be about 78 instead of 50.
    TestLine road({AtCentre(0, 0), AtCentre(30, 40)}, 2, 0, 1);
    Record* record = m_painter.CreateLineD3Attr(road.Line(), 9, 1, 2, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->m_fLength, 50.0f);
    CMapPaintGround::DeleteLineD3Attr(record);
}

TEST_F(ElevatedRoadBatchTest, LinesThatCannotBeRaisedGiveNoRecord) {
    TestLine onePoint({AtCentre(0, 0)}, 2, 1, 1);
    // Three points but a total length of 0, which leaves nothing to divide by when the height is
    // shared out along the road.
    TestLine samePoints({AtCentre(5, 5), AtCentre(5, 5), AtCentre(5, 5)}, 2, 1, 0);
    TestLine notARoad({AtCentre(0, 0), AtCentre(100, 0)}, 64, 1, 0);
    // Raw map coordinates instead of offsets from the centre, so this otherwise valid road lies
    // outside the view.
    TestLine farAway({tagPOINT{1000, 1000}, tagPOINT{2000, 1000}}, 2, 1, 0);
    TestLine* lines[] = {&onePoint, &samePoints, &notARoad, &farAway};
    EXPECT_EQ(m_painter.CreateLineD3Attr(nullptr, 9, 1, 2, 0), nullptr);
    for (TestLine* line : lines) {
        EXPECT_EQ(m_painter.CreateLineD3Attr(line->Line(), 9, 1, 2, 0), nullptr) << line->Points().size();
    }
}

TEST_F(ElevatedRoadBatchTest, InsertNeedsABatchAndStopsAtItsCapacity) {
    TestLine road(UnevenRoad(), 2, 1, 0);
    // Without a started batch there is nowhere to store the record, and the insert reports -1.
    EXPECT_EQ(m_painter.InsertBatchElevator(road.Line(), 9, 1, 2, 0), -1);
    m_painter.InitBatchElevator();
    for (int i = 1; i <= CMapPaintGround::kBatchCapacity; ++i) {
        // A successful insert returns the new number of records, counted from 1, while
        // BatchElevatorRecord takes an index counted from 0.
        ASSERT_EQ(m_painter.InsertBatchElevator(road.Line(), 9, 1, 2, 0), i);
    }
    // A full batch refuses the line and keeps its count; nothing is overwritten or dropped.
    EXPECT_EQ(m_painter.InsertBatchElevator(road.Line(), 9, 1, 2, 0), -1);
    EXPECT_EQ(m_painter.BatchElevatorCount(), CMapPaintGround::kBatchCapacity);
    // A new frame starts empty, whether or not the last one freed its batch.
    m_painter.InitBatchElevator();
    EXPECT_EQ(m_painter.BatchElevatorCount(), 0);
    m_painter.FreeBatchElevator();
    // Freeing also clears the pointer, which puts the painter back in the state before the first
    // InitBatchElevator, so the next insert gives -1 again.
    EXPECT_EQ(m_painter.m_ppBatchElevator, nullptr);
    EXPECT_EQ(m_painter.InsertBatchElevator(road.Line(), 9, 1, 2, 0), -1);
}

// The batch is started here, so each -1 comes from the line itself. The count of 0 at the end
// shows that a refused line takes no slot.
TEST_F(ElevatedRoadBatchTest, InsertRefusesWhatIsNotARoad) {
    m_painter.InitBatchElevator();
    TestLine notARoad(UnevenRoad(), 64, 1, 0);
    TestLine noPoints({}, 2, 1, 0);
    EXPECT_EQ(m_painter.InsertBatchElevator(nullptr, 9, 1, 2, 0), -1);
    EXPECT_EQ(m_painter.InsertBatchElevator(notARoad.Line(), 9, 1, 2, 0), -1);
    EXPECT_EQ(m_painter.InsertBatchElevator(noPoints.Line(), 9, 1, 2, 0), -1);
    EXPECT_EQ(m_painter.BatchElevatorCount(), 0);
}

TEST_F(ElevatedRoadBatchTest, CompareOrdersByTopThenBottomHeight) {
    struct SCase {
        float topA, bottomA, topB, bottomB;
        int sign;
    };
    // The bottom height decides only between equal tops: a level road at 60 (60, 60) comes after
    // one that slopes from 60 to 0 (60, 0). Equal pairs must give 0.
    const SCase cases[] = {
        {60, 0, 120, 0, -1}, {120, 0, 60, 0, 1}, {60, 60, 60, 0, 1}, {60, 0, 60, 60, -1}, {60, 0, 60, 0, 0},
    };
    for (const SCase& c : cases) {
        Record a{}, b{};
        a.m_fTopHeight = c.topA, a.m_fBottomHeight = c.bottomA;
        b.m_fTopHeight = c.topB, b.m_fBottomHeight = c.bottomB;
        const Record* pa = &a;
        const Record* pb = &b;
        // The arguments are pointers to record pointers, the form qsort passes for an array of
        // pointers.
        const int result = CMapPaintGround::compare_d3_high(&pa, &pb);
        // Reduced to -1, 0 or 1, because only the sign of a comparison result has a meaning.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << c.topA << " " << c.bottomA << " / " << c.topB << " " << c.bottomB;
    }
}

TEST_F(ElevatedRoadBatchTest, RenderSortsLowerRoadsFirstAndTheHigherCoversThem) {
    // Each road uses one colour for fill and border, so a pixel tells which road is on top,
    // wherever the border runs.
    constexpr unsigned int kHigh = MRGB(200, 40, 40), kLow = MRGB(40, 40, 200);
    // Two crossing roads in the flat view: the one at top height 120 must win the crossing,
    // whichever was batched first.
    for (bool highFirst : {true, false}) {
        SCOPED_TRACE(highFirst ? "high batched first" : "low batched first");
        drawing_test::DrawingSurface surface(mapview_test::kWidth, mapview_test::kHeight, 24,
                                             mapview_test::kBackground);
        TestLine high({AtCentre(-100, 0), AtCentre(100, 0)}, 2, 2, 0, 7);
        TestLine low({AtCentre(0, -100), AtCentre(0, 100)}, 2, 1, 0, 8);
        m_painter.InitBatchElevator();
        if (highFirst) {
            m_painter.InsertBatchElevator(high.Line(), 11, kHigh, kHigh, 0);
        }
        m_painter.InsertBatchElevator(low.Line(), 11, kLow, kLow, 0);
        if (!highFirst) {
            m_painter.InsertBatchElevator(high.Line(), 11, kHigh, kHigh, 0);
        }
        m_painter.RenderBatchElevator(kElevatorRaised, 0);
        // After the render, record 0 is the lower road in both runs, even when it was inserted
        // second.
        EXPECT_FLOAT_EQ(m_painter.BatchElevatorRecord(0)->m_fTopHeight, 60.0f);
        EXPECT_FLOAT_EQ(m_painter.BatchElevatorRecord(1)->m_fTopHeight, 120.0f);
        EXPECT_EQ(surface.Pixel(160, 120), kHigh);
        // Away from the crossing only the low road passes, which shows that it was drawn and then
        // covered, not left out.
        EXPECT_EQ(surface.Pixel(160, 100), kLow);
        m_painter.FreeBatchElevator();
    }
}

TEST_F(ElevatedRoadBatchTest, ModesChooseWhatIsDrawnAndInWhichColour) {
    constexpr unsigned int kFill = MRGB(250, 200, 40);
    struct SCase {
        int type;
        unsigned int centre;  // colour in the middle of the road
    };
    // The shadow is black whatever the fill colour. The value 4 is none of the named modes and
    // must leave the surface untouched.
    const SCase cases[] = {{kElevatorGroundAndRaised, kFill},
                           {kElevatorShadow, MRGB(0, 0, 0)},
                           {kElevatorRaised, kFill},
                           {kElevatorFlat, kFill},
                           {4, mapview_test::kBackground}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        drawing_test::DrawingSurface surface(mapview_test::kWidth, mapview_test::kHeight, 24,
                                             mapview_test::kBackground);
        TestLine road({AtCentre(-100, 0), AtCentre(100, 0)}, 2, 1, 1);
        m_painter.InitBatchElevator();
        m_painter.InsertBatchElevator(road.Line(), 11, kFill, MRGB(90, 60, 10), 0);
        m_painter.RenderBatchElevator(static_cast<EElevatorType>(c.type), 0);
        EXPECT_EQ(surface.Pixel(160, 120), c.centre);
        // The centre pixel alone could miss paint elsewhere, so for the unknown mode the whole
        // surface is counted.
        if (c.type == 4) {
            EXPECT_EQ(mapview_test::PixelsOf(surface, mapview_test::kBackground),
                      mapview_test::kWidth * mapview_test::kHeight);
        }
        m_painter.FreeBatchElevator();
    }
}

// The frame copies and blends only the shadows' box, so the box must hold every pixel the shadow
// mode writes: flat and tilted, wide and narrow, a curve, a road leaving the screen, none.
TEST_F(ElevatedRoadBatchTest, ShadowBoxHoldsEveryPixelTheShadowsWrite) {
    struct SCase {
        const char* what;
        bool tilted;
        int width;
        std::vector<tagPOINT> points;
    };
    const SCase cases[] = {
        {"flat, narrow", false, 5, {AtCentre(-100, 30), AtCentre(90, -40)}},
        {"flat, wide curve", false, 31, {AtCentre(-120, 0), AtCentre(0, 80), AtCentre(60, -70)}},
        {"tilted, near and far", true, 40, {AtCentre(0, -300), AtCentre(20, 300)}},
        {"tilted, across the screen edge", true, 24, {AtCentre(-900, -100), AtCentre(200, 50)}},
        {"behind the camera", true, 24, {AtCentre(-50, -5000), AtCentre(50, -5000)}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is set for every case, since a tilted one would otherwise carry over into the
        // next.
        if (c.tilted) {
            UseTiltedView(0.9f);
        } else {
            UseFlatView();
        }
        drawing_test::DrawingSurface surface(mapview_test::kWidth, mapview_test::kHeight, 24,
                                             mapview_test::kBackground);
        TestLine road(c.points, 2, 1, 1);
        m_painter.InitBatchElevator();
        m_painter.InsertBatchElevator(road.Line(), c.width, MRGB(250, 200, 40), MRGB(90, 60, 10), 0);
        // Taken after the insert, because it depends on the batched roads, and before the render,
        // because it has to predict what the shadow mode will write.
        const tagRECT box = m_painter.BatchShadowBox();
        m_painter.RenderBatchElevator(kElevatorShadow, 0);
        int written = 0;
        for (int y = 0; y < mapview_test::kHeight; ++y) {
            for (int x = 0; x < mapview_test::kWidth; ++x) {
                if (surface.Pixel(x, y) != mapview_test::kBackground) {
                    ++written;
                    // The box is half-open: right and bottom are the first column and row outside
                    // it.
                    ASSERT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << "," << y;
                }
            }
        }
        // Works in both directions: a shadow that writes nothing, as behind the camera, must give
        // an empty box, and a box may be empty only then.
        EXPECT_EQ(written == 0, box.left >= box.right) << written;
        m_painter.FreeBatchElevator();
    }
}

// The car on a road from level 0 to level 2 along x; the height there by straight interpolation.
class CarHeightTest : public ElevatedRoadBatchTest {
protected:
    static constexpr uint32_t kRoadId = 4711;
    void SetUp() override {
        ElevatedRoadBatchTest::SetUp();
        m_painter.InitBatchElevator();
        g_mapViewState.m_ptCar = AtCentre(150, 0);
        // A marker no point of m_road can produce, as its heights run from 0 to 120; if it is
        // still there after a render, no height was written.
        g_mapViewState.m_nCarHeight = -999;
        m_navi.m_nMatchedLineId = static_cast<int32_t>(kRoadId);
    }
    // Height at the car on the segment from a to b, interpolated along x.
    static double Interpolated(const _POINTXYZ& a, const _POINTXYZ& b, int x) {
        // Divides by the x distance, so a and b must differ in x. The casts keep the division from
        // being done in integers.
        return a.z + (double(x) - a.x) / (double(b.x) - a.x) * (b.z - a.z);
    }
    // Heights are 0, 60 and 120 at the three points. The car at x offset 150 is halfway along the
    // second segment, at 60 + 0.5 * 60 = 90.
    TestLine m_road{{AtCentre(-300, 0), AtCentre(0, 0), AtCentre(300, 0)}, 2, 0, 2, kRoadId};
    drawing_test::DrawingSurface m_surface{mapview_test::kWidth, mapview_test::kHeight, 24};
};

TEST_F(CarHeightTest, MatchedSegmentSetsTheCarHeight) {
    m_painter.InsertBatchElevator(m_road.Line(), 9, 1, 2, 0);
    m_navi.m_nSegmentIndex = 1;
    m_painter.RenderBatchElevator(kElevatorRaised, 1);
    const Record* record = m_painter.BatchElevatorRecord(0);
    // The tolerance of 1 allows for the height being stored as a whole number.
    EXPECT_NEAR(g_mapViewState.m_nCarHeight,
                Interpolated(record->m_pPoints[1], record->m_pPoints[2], g_mapViewState.m_ptCar.x), 1.0);
    // The expected value above comes from the record's own points; this bound checks separately
    // that the car is on the second segment, which starts at 60.
    EXPECT_GT(g_mapViewState.m_nCarHeight, 60);
}

TEST_F(CarHeightTest, CarHeightStaysWhenNothingMatches) {
    struct SCase {
        const char* what;
        int32_t segment;
        int32_t matched;
        int trackCar;
    };
    // Segment 2 would start at the last of three points and has no end point. Each row breaks just
    // one condition and leaves the others matching.
    const SCase cases[] = {{"segment at the last point", 2, kRoadId, 1},
                           {"negative segment", -1, kRoadId, 1},
                           {"another road", 1, kRoadId + 1, 1},
                           {"no road", 1, -1, 1},
                           {"not tracking", 1, kRoadId, 0}};
    // One insert serves all the renders below, as rendering does not empty the batch.
    m_painter.InsertBatchElevator(m_road.Line(), 9, 1, 2, 0);
    for (const SCase& c : cases) {
        m_navi.m_nSegmentIndex = c.segment;
        m_navi.m_nMatchedLineId = c.matched;
        m_painter.RenderBatchElevator(kElevatorRaised, c.trackCar);
        EXPECT_EQ(g_mapViewState.m_nCarHeight, -999) << c.what;
    }
    // The last row left the segment and road id matching, so with tracking on again only the
    // absent navigation state can keep the height unchanged.
    m_painter.m_pNaviState = nullptr;
    m_painter.RenderBatchElevator(kElevatorRaised, 1);
    EXPECT_EQ(g_mapViewState.m_nCarHeight, -999) << "no road match";
}

TEST_F(CarHeightTest, OnlyTheFirstMatchingRecordInHeightOrderCounts) {
    // The same road batched twice, once 300 units higher: the lower record comes first.
    m_painter.InsertBatchElevator(m_road.Line(), 9, 1, 2, 300);
    m_painter.InsertBatchElevator(m_road.Line(), 9, 1, 2, 0);
    m_navi.m_nSegmentIndex = 1;
    m_painter.RenderBatchElevator(kElevatorRaised, 1);
    const Record* lower = m_painter.BatchElevatorRecord(0);
    EXPECT_NEAR(g_mapViewState.m_nCarHeight,
                Interpolated(lower->m_pPoints[1], lower->m_pPoints[2], g_mapViewState.m_ptCar.x), 1.0);
}

}  // namespace
