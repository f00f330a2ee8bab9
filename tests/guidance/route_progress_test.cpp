/*
 * Checks the walk that cuts a route into evenly spaced positions with headings and hands them back
 * one by one. CRouteToward is driven segment by segment, while CRouteSimulateToward walks a whole
 * leg through a temporary file. The latter needs its folder from SetPath and its map and leg from
 * Init before MakeProgressionByDistance. PlayingProgression then yields records until it returns
 * null, and ResetProgress removes the file.
 */
#include "guidance/route_progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::FakeRouteMap;
using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::OriginAt;

struct Point {
    int32_t dx, dy;
    int heading;
};

// Serves both walk types, whose record types differ. It uses up the records, so a walk can be
// checked this way once per progression.
template <typename Walk>
std::vector<Point> Played(Walk& walk) {
    std::vector<Point> points;
    while (const auto* r = walk.PlayingProgression()) {
        points.push_back({r->x - kOriginX, r->y - kOriginY, r->heading});
    }
    return points;
}

void ExpectPoints(const std::vector<Point>& expected, const std::vector<Point>& played) {
    ASSERT_EQ(expected.size(), played.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].dx, played[i].dx) << i;
        EXPECT_EQ(expected[i].dy, played[i].dy) << i;
        EXPECT_EQ(expected[i].heading, played[i].heading) << i;
    }
}

TEST(RouteProgress, StepsAlongASegmentCarryTheRest) {
    CRouteToward walk;
    // Steps of 10 along 35 units give points at 10, 20 and 30 and leave 5 over. The next segment
    // therefore has its first point after 5 more units, at (-5, 35), and of its 12 units 7 are
    // carried on.
    ASSERT_TRUE(walk.MakeBy2Point(OriginAt(0, 0), OriginAt(0, 35), 10, 1, 1));
    EXPECT_EQ(5.0, walk.CarriedDistance());
    ASSERT_TRUE(
        walk.MakeBy2Point(OriginAt(0, 35), OriginAt(-12, 35), 10, 1, 2));  // the carried 5 counts first
    EXPECT_EQ(7.0, walk.CarriedDistance());
    ExpectPoints({{0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {-5, 35, 90}}, Played(walk));
}

TEST(RouteProgress, PlainWalkHoldsFiveRecords) {
    CRouteToward walk;
    // A segment of 100 needs more points than fit, so the call returns false but keeps the five
    // already made.
    EXPECT_FALSE(walk.MakeBy2Point(OriginAt(0, 0), OriginAt(0, 100), 10, 1, 1));
    EXPECT_EQ(5, walk.RecordCount());
}

// The second angle less the first, modulo 360, decides: 20 is forward, 340 is not, and exactly 180
// no longer counts.
TEST(RouteProgress, AngleForwardIsWithinHalfATurn) {
    EXPECT_EQ(1, CRouteProgressWalk::IsAngleForward(350, 10));
    EXPECT_EQ(0, CRouteProgressWalk::IsAngleForward(10, 350));
    EXPECT_EQ(0, CRouteProgressWalk::IsAngleForward(0, 180));
}

// Road 501 runs north from node 1 (0, 0) to node 2 (0, 40); road 502 is drawn from node 3
// (-40, 40) to node 2, so the route travels it backwards, westward.
class ProgressionTest : public ::testing::Test {
protected:
    ProgressionTest() {
        m_map.AddNode(1, OriginAt(0, 0));
        m_map.AddNode(2, OriginAt(0, 40));
        m_map.AddNode(3, OriginAt(-40, 40));
        m_map.AddRoad(501, {{OriginAt(0, 0), OriginAt(0, 40)}, "North", 3, 0, 0});
        m_map.AddRoad(502, {{OriginAt(-40, 40), OriginAt(-20, 40), OriginAt(0, 40)}, "West", 3, 0, 0});
        m_leg.records = {{1, kNoTopologyId, 0}, {2, 501, 40}, {3, 502, 40}};
        // One entry per record, none with a situation, so by default the walk has no guidance
        // point to stop at.
        m_leg.navInfo.resize(3);
        m_walk.SetPath(fixtures::WideText(m_dir.File("").c_str()));
        m_walk.Init(&m_map, &m_leg, 9);
    }
    std::string TempFile() const { return m_dir.File("/~rstf2.tmp"); }

    // Folder, map and leg are declared before the walk that uses them and so outlive it.
    fixtures::ScratchDir m_dir;
    FakeRouteMap m_map;
    SRoutingPath m_leg;
    CRouteSimulateToward m_walk;
};

TEST_F(ProgressionTest, WalksToTheEndOfTheLegThroughTheTemporaryFile) {
    ASSERT_EQ(1, m_walk.MakeProgressionByDistance(OriginAt(0, 0), 10, 501, 1));
    EXPECT_TRUE(std::filesystem::exists(TempFile()));
    EXPECT_EQ(7, m_walk.RecordCount());
    // The point on node 2 already has the heading of the road that follows. The leg is 80 long,
    // but its end at (-40, 40) gets no record, which leaves seven.
    ExpectPoints(
        {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {0, 40, 90}, {-10, 40, 90}, {-20, 40, 90}, {-30, 40, 90}},
        Played(m_walk));
    EXPECT_EQ(0, m_walk.InPlayingProgression());
    m_walk.ResetProgress();
    EXPECT_FALSE(std::filesystem::exists(TempFile()));
}

TEST_F(ProgressionTest, StopsAfterTheNextGuidancePoint) {
    // From 5 the steps reach 15, 25 and 35; the next, at 45, would lie beyond node 2 and is not
    // made.
    m_leg.navInfo[1].situation = 1;  // a turn at node 2
    ASSERT_EQ(1, m_walk.MakeProgressionByDistance(OriginAt(0, 5), 10, 501, 1));
    ExpectPoints({{0, 15, 0}, {0, 25, 0}, {0, 35, 0}}, Played(m_walk));
}

TEST_F(ProgressionTest, RecordsCarryTheInitValue) {
    m_walk.MakeProgressionByDistance(OriginAt(0, 0), 10, 501, 1);
    const CRouteSimulateToward::SRecord* first = m_walk.PlayingProgression();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(9, first->value);
}

TEST_F(ProgressionTest, NothingIsMadeWithoutAWalkableStart) {
    struct Case {
        const char* what;
        uint32_t road;
        int step;
    };
    // A step of 9 is refused while 10 is accepted.
    const Case cases[] = {
        {"step 9", 501, 9}, {"road not in the leg", 777, 10}, {"no road", kNoTopologyId, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(0, m_walk.MakeProgressionByDistance(OriginAt(0, 0), c.step, c.road, 1)) << c.what;
        EXPECT_EQ(0, m_walk.RecordCount()) << c.what;
    }
    // Without Init there is neither map nor leg, and the call returns 0 instead of using them.
    CRouteSimulateToward unset;
    EXPECT_EQ(0, unset.MakeProgressionByDistance(OriginAt(0, 0), 10, 501, 1));
}

TEST_F(ProgressionTest, WalkStopsWhenTheFileCannotBeMade) {
    m_walk.SetPath(fixtures::WideText(m_dir.File("missing/folder").c_str()));
    // The result is still 1 here; the record count of 0 and the null record show that nothing was
    // made.
    EXPECT_EQ(1, m_walk.MakeProgressionByDistance(OriginAt(0, 0), 10, 501, 1));
    EXPECT_EQ(0, m_walk.RecordCount());
    EXPECT_EQ(nullptr, m_walk.PlayingProgression());
}

TEST_F(ProgressionTest, MoveByDistanceFollowsTheRoadInTheDirectionOfTravel) {
    CRouteToward walk;
    walk.Init(&m_map, &m_leg);
    tagPOINT reached{};
    int vertex = -1;
    // Road 502 is drawn eastward but travelled westward, so 20 units from -5 lead to -25. That
    // lies between vertices 0 and 1, and the lower one in drawing order is reported.
    ASSERT_EQ(1, walk.MoveByDistance(OriginAt(-5, 40), 0, 20, 502, 1, &reached, &vertex));
    EXPECT_EQ(-25, reached.x - kOriginX);
    EXPECT_EQ(0, vertex);
    ASSERT_EQ(1, walk.MoveByDistance(OriginAt(0, 0), 0, 100, 501, 1, &reached,
                                     &vertex));  // stops at the road's end
    EXPECT_EQ(40, reached.y - kOriginY);
    EXPECT_EQ(0, walk.MoveByDistance(OriginAt(0, 0), 0, 10, 777, 1, &reached, &vertex));
}

}  // namespace
