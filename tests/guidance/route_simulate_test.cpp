// The route simulation track: records along leg 0 of a planned route, the dropped points, and
// the cursor the simulation process plays it with.
#include "guidance/route_simulate.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/math_tables.h"
#include "guidance/route_ctrl.h"
#include "tests/fixtures/fake_route_map.h"

namespace {

using fixtures::FakeRouteMap;
using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::OriginAt;

// One expected record: position relative to (kOriginX, kOriginY) and heading.
struct SExpected {
    // Offsets in map units from the origin, so the expected tracks read as small numbers wherever
    // the fixture puts its origin.
    int32_t dx;
    int32_t dy;
    // Whole degrees counter-clockwise from north: 0 is north, 180 south, and a road driven east
    // gives 270.
    unsigned short heading;
};

// Reads the whole track through the public cursor. The loop is bounded by the record count because
// MoveNext stays on the last record and so can't signal the end by itself. With no records the
// body never runs, so the null from GetRecord is not dereferenced. The cursor is rewound
// afterwards, and callers can go on from the first record.
std::vector<SExpected> Track(CRouteSimulate& simulate) {
    std::vector<SExpected> track;
    simulate.MoveFirst();
    for (uint32_t i = 0; i < simulate.GetRecordCount(); ++i, simulate.MoveNext()) {
        const SCPS_BASE_RIPINFO* record = simulate.GetRecord();
        track.push_back({record->x - kOriginX, record->y - kOriginY, record->heading});
    }
    simulate.MoveFirst();
    return track;
}

// Lets EXPECT_EQ compare whole tracks, since the comparison of two vectors uses this operator for
// their elements.
bool operator==(const SExpected& a, const SExpected& b) {
    return a.dx == b.dx && a.dy == b.dy && a.heading == b.heading;
}

// GoogleTest picks this up when it prints a mismatch, so a failure shows positions and headings
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SExpected& e) {
    return out << "(" << e.dx << "," << e.dy << " h" << e.heading << ")";
}

// A start point on segment startSegment of road startRoad, a target on endSegment of endRoad,
// and one step per road after the first record.
struct SLeg {
    tagPOINT start;
    uint32_t startRoad;
    // Segment i runs from point i to point i + 1 in the road's stored order, whichever way the
    // route drives it. A road of n points therefore has segments 0 to n - 2.
    uint32_t startSegment;
    tagPOINT end;
    uint32_t endRoad;
    uint32_t endSegment;
    // Each record holds the node reached, the road taken to it and a length. The first one stands
    // for the start and has no road.
    std::vector<SRoutingResultRec> records;
};

// A scripted map, route control over it and the simulation reading route control.
struct SWorld {
    FakeRouteMap map;
    // Must be declared before simulate, which is constructed with its address. Destruction runs
    // the other way, so simulate goes first.
    CRouteCtrl ctrl{1};
    CRouteSimulate simulate{&ctrl};

    SWorld() { ctrl.SetMapEngine(&map); }

    void AddRoad(uint32_t id, std::vector<tagPOINT> points) {
        map.AddRoad(id, {std::move(points), "Road", 3, 0, 0});
    }

    // Plans leg (as the search answers it) and builds the track.
    void Simulate(const SLeg& leg) {
        // The helper takes no segment, so it is filled in on the node before route control
        // receives it.
        SROUTINGNODE_DATA start = fixtures::RouteNode(leg.start.x, leg.start.y, "S", leg.startRoad, 0);
        start.point.segment = leg.startSegment;
        SROUTINGNODE_DATA end = fixtures::RouteNode(leg.end.x, leg.end.y, "E", leg.endRoad, 0);
        end.point.segment = leg.endSegment;
        ctrl.SetStartRouteNode(&start);
        ctrl.AddRouteNode(-1, &end);
        FakeRouteMap::Search search;
        search.records = leg.records;
        // The scripted answer has to be queued before MakeRouting, which runs the search that
        // consumes it.
        map.QueueSearch(search);
        // A failed ASSERT leaves only this function, not the calling test; the track is then not
        // built and the caller's own checks still run.
        ASSERT_EQ(1, ctrl.MakeRouting(nullptr, 0, nullptr, 0));
        ASSERT_NE(ctrl.GetNavigatorResult(0), nullptr);
        simulate.MakeSimulateResult();
    }

    // Start road 501 north to node 1, road 502 east from node 1 to node 2 (stored from node 2),
    // destination road 503 north from node 2 toward node 3.
    SLeg ThreeRoads() {
        // Segment 1 of road 501 spans y 100 to 200 and holds the start at 150; segment 1 of road
        // 503 spans 400 to 500 and holds the end at 450.
        AddRoad(501, {OriginAt(0, 0), OriginAt(0, 100), OriginAt(0, 200), OriginAt(0, 300)});
        AddRoad(502, {OriginAt(200, 300), OriginAt(100, 300), OriginAt(0, 300)});
        AddRoad(503, {OriginAt(200, 300), OriginAt(200, 400), OriginAt(200, 500)});
        map.AddNode(1, OriginAt(0, 300));
        map.AddNode(2, OriginAt(200, 300));
        map.AddNode(3, OriginAt(200, 500));
        return {OriginAt(0, 150),
                501,
                1,
                OriginAt(200, 450),
                503,
                1,
                {{0, kNoTopologyId, 0}, {1, 501, 1}, {2, 502, 1}, {3, 503, 1}}};
    }
};

class RouteSimulateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    SWorld m_world;
    // Binds to a member of m_world, so it must stay declared after it.
    CRouteSimulate& m_simulate = m_world.simulate;
};

// Each record after the first carries the heading of the segment that leads to it. Node 1
// therefore has heading 0 from road 501, and it is not repeated when road 502 begins; the first
// 270 appears at (100,300).
TEST_F(RouteSimulateTest, TrackFollowsTheLegFromStartToEndWithSegmentHeadings) {
    m_world.Simulate(m_world.ThreeRoads());
    const std::vector<SExpected> expected = {
        {0, 150, 0},     {0, 200, 0},     {0, 300, 0},  // the start road from the start point to node 1
        {100, 300, 270}, {200, 300, 270},               // road 502 walked against its point order
        {200, 400, 0},   {200, 450, 0},                 // the destination road up to the end point
    };
    EXPECT_EQ(Track(m_simulate), expected);
    m_simulate.MoveFirst();
    const SCPS_BASE_RIPINFO* record = m_simulate.GetRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->speed, 200);
    EXPECT_EQ(record->status, 'S');
    // The OR is zero only if all three bytes are zero.
    EXPECT_EQ(record->reserved[0] | record->reserved[1] | record->reserved[2], 0);
    EXPECT_EQ(record->accuracy, 0);
}

// A misfit costs only the road it concerns. Road 503 has three points and so segments 0 and 1,
// which makes end segment 2 invalid, yet the five records before that road remain. With node 2
// moved to (150,300), road 502 drops out but the destination road still adds its two records.
TEST_F(RouteSimulateTest, StoredIndexesOrNodesThatDoNotFitTheRoadAddNothing) {
    struct Case {
        const char* what;
        uint32_t endSegment;
        tagPOINT node2;
        std::vector<SExpected> track;
    };
    const Case cases[] = {
        {"end segment beyond the destination road",
         2,
         OriginAt(200, 300),
         {{0, 150, 0}, {0, 200, 0}, {0, 300, 0}, {100, 300, 270}, {200, 300, 270}}},
        {"end segment of no road",
         0xFFFFFFFF,
         OriginAt(200, 300),
         {{0, 150, 0}, {0, 200, 0}, {0, 300, 0}, {100, 300, 270}, {200, 300, 270}}},
        {"node 2 at neither end of road 502",
         1,
         OriginAt(150, 300),
         {{0, 150, 0}, {0, 200, 0}, {0, 300, 0}, {200, 400, 0}, {200, 450, 0}}},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps queued searches, nodes and the cursor from carrying over.
        SWorld world;
        SLeg leg = world.ThreeRoads();
        leg.endSegment = c.endSegment;
        // Has to come after ThreeRoads, which places node 2 itself, and before Simulate, which
        // uses the position.
        world.map.AddNode(2, c.node2);
        world.Simulate(leg);
        EXPECT_EQ(Track(world.simulate), c.track) << c.what;
    }
}

// The step's end node decides the direction, not the order of start and end. From 350 to 50 toward
// node 7 the shape points 300, 200 and 100 are passed southward; toward node 8 the same end lies
// behind, and only the start record remains. The start record has heading 0 even when the drive
// goes south.
TEST_F(RouteSimulateTest, StartAndEndOnOneRoadInEitherDirection) {
    struct Case {
        const char* what;
        uint32_t node;  // the end node the step leads to
        int32_t startY;
        uint32_t startSegment;
        int32_t endY;
        uint32_t endSegment;
        std::vector<SExpected> track;
    };
    const Case cases[] = {
        {"toward the first point: from the start backwards to the end",
         7,
         350,
         3,
         50,
         0,
         {{0, 350, 0}, {0, 300, 180}, {0, 200, 180}, {0, 100, 180}, {0, 50, 180}}},
        {"toward the last point",
         8,
         50,
         0,
         350,
         3,
         {{0, 50, 0}, {0, 100, 0}, {0, 200, 0}, {0, 300, 0}, {0, 350, 0}}},
        {"on one segment", 8, 120, 1, 180, 1, {{0, 120, 0}, {0, 180, 0}}},
        {"the end behind the start", 8, 350, 3, 50, 0, {{0, 350, 0}}},
    };
    for (const Case& c : cases) {
        SWorld world;
        world.AddRoad(
            601, {OriginAt(0, 0), OriginAt(0, 100), OriginAt(0, 200), OriginAt(0, 300), OriginAt(0, 400)});
        world.map.AddNode(7, OriginAt(0, 0));
        world.map.AddNode(8, OriginAt(0, 400));
        world.Simulate({OriginAt(0, c.startY),
                        601,
                        c.startSegment,
                        OriginAt(0, c.endY),
                        601,
                        c.endSegment,
                        {{0, kNoTopologyId, 0}, {c.node, 601, 1}}});
        EXPECT_EQ(Track(world.simulate), c.track) << c.what;
    }
}

TEST_F(RouteSimulateTest, PointsWithAZeroCoordinateAreNeverStored) {
    // The start road bends through a point on the zero meridian on its way to node 1.
    m_world.AddRoad(501, {OriginAt(0, 0), OriginAt(0, 100), {0, kOriginY + 200}, OriginAt(0, 300)});
    m_world.AddRoad(502, {OriginAt(0, 300), OriginAt(0, 400)});
    m_world.map.AddNode(1, OriginAt(0, 300));
    m_world.map.AddNode(2, OriginAt(0, 400));
    m_world.Simulate({OriginAt(0, 50),
                      501,
                      0,
                      OriginAt(0, 350),
                      502,
                      0,
                      {{0, kNoTopologyId, 0}, {1, 501, 1}, {2, 502, 1}}});
    const std::vector<SExpected> track = Track(m_simulate);
    // Start, (0,100), node 1 and the end make four; the bend with x = 0 would have been a fifth.
    // Stopping here on another size also protects the indexing below.
    ASSERT_EQ(track.size(), 4u);
    EXPECT_EQ(track[1], (SExpected{0, 100, 0}));
    EXPECT_EQ(track[2].dy, 300);  // after the dropped point, with the heading of its segment
    EXPECT_EQ(track[3], (SExpected{0, 350, 0}));
}

// The untruncated walk would give 5,000 records: the start, points 1 to 4998 and the end.
TEST_F(RouteSimulateTest, TheTrackHoldsAtMost4095Records) {
    std::vector<tagPOINT> points;
    for (int32_t i = 0; i < 5000; ++i) {
        // Points lie 10 units apart, so segment 4998 spans 49980 to 49990 and holds the end at
        // 49985.
        points.push_back(OriginAt(0, 10 * i));
    }
    m_world.AddRoad(701, points);
    m_world.map.AddNode(9, points.back());
    m_world.Simulate(
        {OriginAt(0, 5), 701, 0, OriginAt(0, 49985), 701, 4998, {{0, kNoTopologyId, 0}, {9, 701, 1}}});
    ASSERT_EQ(m_simulate.GetRecordCount(), CRouteSimulate::kMaxRecords);
    // Starting on record 0, 4,094 moves reach the last one. Record k after the start is point k,
    // hence y = 10 * 4094 below.
    for (uint32_t i = 1; i < CRouteSimulate::kMaxRecords; ++i) {
        m_simulate.MoveNext();
    }
    EXPECT_EQ(m_simulate.IsRecordEnd(), 1);
    EXPECT_EQ(m_simulate.GetRecord()->y, kOriginY + 10 * 4094);  // the 4,095th record: the track ends there
}

TEST_F(RouteSimulateTest, TheCursorStopsOnTheLastRecordUntilMovedFirst) {
    m_world.Simulate(m_world.ThreeRoads());
    ASSERT_EQ(m_simulate.GetRecordCount(), 7u);
    EXPECT_EQ(m_simulate.IsRecordStart(), 1);
    EXPECT_EQ(m_simulate.IsRecordEnd(), 0);
    // Six moves take the cursor from record 0 to record 6, the last of seven.
    for (int i = 0; i < 6; ++i) {
        m_simulate.MoveNext();
    }
    EXPECT_EQ(m_simulate.IsRecordEnd(), 1);
    const SCPS_BASE_RIPINFO* last = m_simulate.GetRecord();
    m_simulate.MoveNext();
    // Comparing addresses shows that the cursor stayed on the same record, not merely on one with
    // equal contents.
    EXPECT_EQ(m_simulate.GetRecord(), last);
    EXPECT_EQ(m_simulate.IsRecordStart(), 0);
    m_simulate.MoveFirst();
    EXPECT_EQ(m_simulate.IsRecordStart(), 1);
    EXPECT_EQ(m_simulate.GetRecord()->y, kOriginY + 150);

    m_simulate.ReleaseBuffer();
    EXPECT_EQ(m_simulate.GetRecordCount(), 0u);
    EXPECT_EQ(m_simulate.GetRecord(), nullptr);
    m_simulate.MoveNext();
    // An empty track is neither at its start nor at its end, so a loop that waits for IsRecordEnd
    // alone would not finish on it.
    EXPECT_EQ(m_simulate.IsRecordStart(), 0);
    EXPECT_EQ(m_simulate.IsRecordEnd(), 0);
}

TEST_F(RouteSimulateTest, WithoutAPlannedLegTheTrackIsEmpty) {
    // Has no route control at all, unlike the second half, where route control is linked but its
    // leg has been cleared.
    CRouteSimulate unlinked;
    unlinked.MakeSimulateResult();
    EXPECT_EQ(unlinked.GetRecordCount(), 0u);
    EXPECT_EQ(unlinked.GetRecord(), nullptr);

    m_world.Simulate(m_world.ThreeRoads());
    ASSERT_EQ(m_simulate.GetRecordCount(), 7u);
    m_world.ctrl.ClearResultPath();
    m_simulate.MakeSimulateResult();  // a rebuild clears the old track
    EXPECT_EQ(m_simulate.GetRecordCount(), 0u);
    EXPECT_EQ(m_simulate.GetRecord(), nullptr);
    EXPECT_EQ(m_simulate.IsRecordStart(), 0);
}

}  // namespace
