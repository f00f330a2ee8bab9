// Where the copies of a road's name go, how the clusters of a copy follow the road's screen path,
// and how the lines of one road are joined into paths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mapview/painters/road_name_joins.h"
#include "mapview/painters/road_name_layout.h"
#include "tests/mapview/ground_painter_fixture.h"

namespace {

using mapview_test::TestLine;

// ---------------------------------------------------------------------------------------------
// The copies of a name along a road.

struct StartsCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within the suite.
    const char* what;
    ENameSpacing spacing;
    int roadLength;
    int nameWidth;
    // Expected distances along the road, in pixels, at which copies begin; empty when the road
    // gets no name.
    std::vector<float> starts;
};

class NameStartsTest : public ::testing::TestWithParam<StartsCase> {};

TEST_P(NameStartsTest, FollowTheSpacingRule) {
    const StartsCase& c = GetParam();
    // The leftover -1 appears in no expected list, so the test also proves that NameStarts
    // replaces old contents, even when it places no copy.
    std::vector<float> starts = {-1};
    NameStarts(c.roadLength, c.nameWidth, c.spacing, &starts);
    EXPECT_EQ(starts, c.starts);
}

// With kOne, repeating begins at a road of three name widths, with the first copy two widths in.
// With kJoined it begins at four widths, with the first copy three widths in. Both then step by
// four widths.
constexpr ENameSpacing kOne = ENameSpacing::kOneLine;
constexpr ENameSpacing kJoined = ENameSpacing::kJoinedLines;

// A centred copy starts at half the spare length, rounded down: (49 - 40) / 2 gives 4 and (119 -
// 40) / 2 gives 39. Repeated copies of a 40 pixel name are 160 apart: 80, 240, 400. The one at 400
// ends at 440, so it fits a road of 500 but not one of 439. A copy may end exactly at the road's
// end, as 440 + 40 does on the joined road of 480. A length of 99999 is refused, while 99998 still
// gets its name.
INSTANTIATE_TEST_SUITE_P(
    Roads, NameStartsTest,
    ::testing::Values(
        StartsCase{"NotLongerThanTheNamePlus8", kOne, 48, 40, {}},
        StartsCase{"OnePixelLongerIsCentred", kOne, 49, 40, {4}},
        StartsCase{"BelowThreeWidthsCentred", kOne, 119, 40, {39}},
        StartsCase{"ThreeWidthsStartsTwoWidthsIn", kOne, 120, 40, {80}},
        StartsCase{"RepeatedEveryFourWidths", kOne, 500, 40, {80, 240, 400}},
        StartsCase{"ACopyOverTheEndIsLeftOut", kOne, 439, 40, {80, 240}},
        StartsCase{"JoinedBelowFourWidthsCentred", kJoined, 159, 40, {59}},
        StartsCase{"JoinedFromFourWidthsThreeIn", kJoined, 160, 40, {120}},
        StartsCase{"JoinedRepeated", kJoined, 480, 40, {120, 280, 440}},
        StartsCase{"ProjectedWronglyTooLong", kOne, 99999, 40, {}},
        StartsCase{"LongestStillNamed", kOne, 99998, 40000, {29999}},
        StartsCase{"ANameWithoutWidth", kOne, 100, 0, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------------------------
// A copy laid along a path.

const unsigned short kLatin[] = {'R', 'i', 'n', 'g', 0};
// Seven clusters of 10 pixels make a copy 70 pixels long, the length the refused cases below are
// built around.
const unsigned short kLongLatin[] = {'R', 'i', 'n', 'g', 'w', 'e', 'g', 0};
const unsigned short kChinese[] = {0x4E2D, 0x5C71, 0x8DEF, 0};  // 中山路

// The clusters of a name, each 10 pixels wide and 16 high.
std::vector<SNameGlyph> Glyphs(const unsigned short* name) {
    std::vector<SNameGlyph> glyphs;
    for (const unsigned short* p = name; *p; ++p) {
        // Each code unit becomes one cluster that points into the name, so the name must outlive
        // the glyphs. The last field marks units from 0x2E80 up, which separates the Chinese
        // characters here from Latin letters and digits.
        glyphs.push_back(SNameGlyph{p, 10, 16, *p >= 0x2E80});
    }
    return glyphs;
}

CScreenPath PathThrough(const std::vector<SScreenPoint>& points) {
    CScreenPath path;
    for (const SScreenPoint& p : points) {
        path.Append(p.x, p.y);
    }
    return path;
}

std::vector<SPlacedGlyph> Lay(const CScreenPath& path, float start, const unsigned short* name, bool* laid) {
    // The glyph list is a temporary that ends with this statement; the placed clusters remain
    // usable because their text points into the caller's name.
    std::vector<SPlacedGlyph> placed;
    *laid = LayNameAlong(path, start, Glyphs(name), &placed);
    return placed;
}

TEST(LayNameAlongTest, ClustersFollowAStraightRoadAtTheMiddleOfTheirAdvance) {
    bool laid = false;
    const std::vector<SPlacedGlyph> placed = Lay(PathThrough({{0, 50}, {100, 50}}), 20, kLatin, &laid);
    ASSERT_TRUE(laid);
    ASSERT_EQ(placed.size(), 4u);
    for (size_t k = 0; k < placed.size(); ++k) {
        // The copy starts at 20 and each cluster is placed by its middle, so the four lie at 25,
        // 35, 45 and 55.
        EXPECT_FLOAT_EQ(placed[k].x, 25.0f + 10.0f * k);
        EXPECT_FLOAT_EQ(placed[k].y, 50.0f);
        EXPECT_FLOAT_EQ(placed[k].dirX, 1.0f);
        EXPECT_EQ(placed[k].text, kLatin + k);
    }
    // The cell of 10 by 16 is centred on (25, 50), which gives 20 to 30 across and 42 to 58 down.
    EXPECT_EQ(placed[0].box.left, 20);
    EXPECT_EQ(placed[0].box.right, 30);
    EXPECT_EQ(placed[0].box.top, 42);
    EXPECT_EQ(placed[0].box.bottom, 58);
}

TEST(LayNameAlongTest, OnAPathRunningLeftTheCopyIsLaidFromItsFarEnd) {
    bool laid = false;
    const std::vector<SPlacedGlyph> placed = Lay(PathThrough({{100, 50}, {0, 50}}), 20, kLatin, &laid);
    ASSERT_TRUE(laid);
    // The copy covers the same stretch, arc lengths 20 to 60, that is x 80 down to 40, and reads
    // left to right.
    EXPECT_FLOAT_EQ(placed.front().x, 45.0f);
    // The last cluster is the one nearest the path's start: x 75 is arc length 25, while the first
    // cluster at x 45 is arc length 55.
    EXPECT_FLOAT_EQ(placed.back().x, 75.0f);
    for (const SPlacedGlyph& glyph : placed) {
        EXPECT_FLOAT_EQ(glyph.dirX, 1.0f);
    }
}

TEST(LayNameAlongTest, TurnsEachClusterAlongACurve) {
    // A quarter circle of radius 100 from (0, 0) bending down to the right.
    std::vector<SScreenPoint> arc;
    // The 64 segments are about 2.5 pixels long each, so a cluster of 10 pixels spans about four
    // of them. The copy covers arc lengths 60 to 100, that is angles 0.6 to 1.0, well inside the
    // quarter circle.
    for (int i = 0; i <= 64; ++i) {
        const float a = 1.5708f * i / 64;
        arc.push_back({100 * std::sin(a), 100 - 100 * std::cos(a)});
    }
    bool laid = false;
    const std::vector<SPlacedGlyph> placed = Lay(PathThrough(arc), 60, kLatin, &laid);
    ASSERT_TRUE(laid);
    for (size_t k = 1; k < placed.size(); ++k) {
        // Directions stay between 0 and a quarter turn here, so the plain difference of two angles
        // never wraps round.
        const float turn = std::atan2(placed[k].dirY, placed[k].dirX) -
                           std::atan2(placed[k - 1].dirY, placed[k - 1].dirX);
        EXPECT_NEAR(turn, 0.1f, 0.01f) << "10 pixels of a circle of radius 100 turn by 0.1";
        EXPECT_NEAR(std::hypot(placed[k].x - placed[k - 1].x, placed[k].y - placed[k - 1].y), 10.0f, 0.05f);
    }
}

TEST(LayNameAlongTest, AChineseNameRunsDownASteepPathUpright) {
    bool laid = false;
    // Digitised upwards: the copy is laid from its far end so that it reads downwards.
    const std::vector<SPlacedGlyph> placed = Lay(PathThrough({{50, 100}, {54, 0}}), 30, kChinese, &laid);
    ASSERT_TRUE(laid);
    ASSERT_EQ(placed.size(), 3u);
    // Screen y grows downwards, so rising values mean that the name reads from top to bottom.
    EXPECT_LT(placed[0].y, placed[1].y);
    EXPECT_LT(placed[1].y, placed[2].y);
    for (const SPlacedGlyph& glyph : placed) {
        // The path leans 4 pixels over 100, so an upright character that follows the lean keeps a
        // dirX of about 0.999.
        EXPECT_GT(glyph.dirX, 0.99f) << "upright, turned only by the path's lean";
    }
    // A Latin name on the same path reads left to right: upwards, as the path leans right.
    const std::vector<SPlacedGlyph> latin = Lay(PathThrough({{50, 100}, {54, 0}}), 30, kLatin, &laid);
    ASSERT_TRUE(laid);
    // A larger y is lower on the screen: the Latin copy begins at the bottom and climbs, against
    // the order of the Chinese one.
    EXPECT_GT(latin[0].y, latin[1].y);
    EXPECT_LT(latin[0].dirY, -0.99f);
}

TEST(LayNameAlongTest, DigitsInAChineseNameLieAlongTheDownwardPath) {
    // The two Latin clusters and the Chinese one carry different flags, so one copy has to use two
    // orientations on the same path.
    const unsigned short name[] = {'G', '4', 0x4E2D, 0};
    bool laid = false;
    const std::vector<SPlacedGlyph> placed = Lay(PathThrough({{50, 0}, {50, 100}}), 30, name, &laid);
    ASSERT_TRUE(laid);
    EXPECT_FLOAT_EQ(placed[0].dirY, 1.0f) << "turned a quarter clockwise, reading down";
    EXPECT_FLOAT_EQ(placed[2].dirX, 1.0f) << "the CJK character upright";
    // A quarter turn swaps the sides of the 10 by 16 cell, so its box is 16 wide.
    EXPECT_EQ(placed[0].box.right - placed[0].box.left, 16) << "the turned cell's box";
}

struct RefusedCase {
    const char* what;
    std::vector<SScreenPoint> path;
    float start;
};

// A quarter of a turn every 47 pixels: a name of seven 10-pixel clusters from the start curls
// past the vertical, though neighbouring clusters turn by only 19 degrees.
std::vector<SScreenPoint> CurlingBack() {
    // The half circle of radius 30 is about 94 pixels long, so the 70 pixel name fits by length
    // and only its curl can refuse it. The middle of the last cluster lies at 65 / 30, about 2.17
    // radians or 124 degrees, beyond the vertical at 90.
    std::vector<SScreenPoint> arc;
    for (int i = 0; i <= 64; ++i) {
        const float a = 3.1416f * i / 64;
        arc.push_back({30 * std::sin(a), 30 - 30 * std::cos(a)});
    }
    return arc;
}

class RefusedCopyTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCopyTest, IsNotLaid) {
    const RefusedCase& c = GetParam();
    bool laid = true;
    // Lay sets the flag read on the next line, so this call has to come first. A refused copy must
    // also leave no clusters behind.
    EXPECT_TRUE(Lay(PathThrough(c.path), c.start, kLongLatin, &laid).empty());
    EXPECT_FALSE(laid);
}

// The right angle sits at 40, under a copy that covers 0 to 70 of a path of 140. A start of 21
// puts the end at 91, one pixel past a path of 90, and a start of -1 lies one pixel before the
// path. A single point has no length to lay anything on.
INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedCopyTest,
    ::testing::Values(RefusedCase{"RightAngleUnderTheCopy", {{0, 50}, {40, 50}, {40, 150}}, 0},
                      RefusedCase{"CurlingBackPastTheVertical", CurlingBack(), 0},
                      RefusedCase{"CopyBeyondTheEnd", {{0, 50}, {90, 50}}, 21},
                      RefusedCase{"CopyBeforeTheStart", {{0, 50}, {100, 50}}, -1},
                      RefusedCase{"OnePointOnly", {{0, 50}}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------------------------
// The lines of one road joined into paths.

// Line ends given by small coordinates; the screen x of a point is its x.
int ScreenX(const tagPOINT& p) {
    return p.x;
}

struct JoinCase {
    const char* what;
    std::vector<std::vector<tagPOINT>> lines;
    // One value per line, 0 for lines beyond the end of the list. In the cases below 1 means
    // traffic in the order of the points and 2 traffic against it.
    std::vector<uint8_t> oneWay;
    // Per path, the lines in walking order as index, negative (~index) when walked backwards.
    std::vector<std::vector<int>> paths;
};

class RoadJoinerTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(RoadJoinerTest, JoinsEndToStart) {
    const JoinCase& c = GetParam();
    // Each line is held through its own pointer, so the addresses gathered in pointers stay valid
    // while this vector grows.
    std::vector<std::unique_ptr<TestLine>> lines;
    std::vector<const SLine*> pointers;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        lines.push_back(std::make_unique<TestLine>(c.lines[i]));
        lines.back()->Line()->attributes[1] = i < c.oneWay.size() ? c.oneWay[i] : 0;
        pointers.push_back(lines.back()->Line());
    }
    CRoadJoiner joiner;
    joiner.Join(pointers.data(), static_cast<uint32_t>(pointers.size()), ScreenX);
    std::vector<std::vector<int>> walked;
    for (size_t p = 0; p < joiner.PathCount(); ++p) {
        walked.emplace_back();
        size_t count = 0;
        const SJoinedLine* path = joiner.PathLines(p, &count);
        for (size_t j = 0; j < count; ++j) {
            // The joiner hands back the same line pointers it was given, so looking up the address
            // recovers the line's index.
            const int index = static_cast<int>(
                std::find(pointers.begin(), pointers.end(), path[j].line) - pointers.begin());
            walked.back().push_back(path[j].forwards ? index : ~index);
        }
    }
    EXPECT_EQ(walked, c.paths);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadJoinerTest,
    ::testing::Values(
        JoinCase{"InDigitisedOrder", {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}}, {}, {{0, 1}}},
        JoinCase{"OutOfOrderAndReversed",
                 {{{20, 0}, {30, 0}}, {{20, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
                 {},
                 {{2, ~1, 0}}},
        JoinCase{"StartsAtTheLeftFreeEnd", {{{20, 0}, {10, 0}}, {{10, 0}, {0, 0}}}, {}, {{~1, ~0}}},
        JoinCase{"ABranchTakesTheStraightestAndStartsAPathOfItsOwn",
                 {{{10, 0}, {10, 10}}, {{0, 0}, {10, 0}}, {{10, 0}, {20, 1}}},
                 {},
                 {{1, 2}, {0}}},
        JoinCase{"NoTurningBackOntoTheOtherCarriageway", {{{0, 0}, {20, 0}}, {{20, 0}, {0, 0}}}, {1, 1}, {{0}, {~1}}},
        JoinCase{"OneWayLinesJoinWithTheTraffic", {{{0, 0}, {10, 0}}, {{20, 0}, {10, 0}}}, {1, 2}, {{0, ~1}}},
        JoinCase{"NotAgainstTheTrafficOfTheFirst", {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}}, {1, 2}, {{0}, {1}}},
        JoinCase{"ARingStartsAtItsFirstLine",
                 {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}},
                 {},
                 {{0, 1, 2, 3}}},
        JoinCase{"LinesThatDoNotMeet", {{{0, 0}, {10, 0}}, {{30, 0}, {40, 0}}}, {}, {{0}, {1}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RoadJoinerPathPointsTest, TakeEachJointOnce) {
    TestLine a({{0, 0}, {10, 0}});
    TestLine b({{20, 0}, {10, 0}});
    const SLine* lines[] = {a.Line(), b.Line()};
    CRoadJoiner joiner;
    joiner.Join(lines, 2, ScreenX);
    ASSERT_EQ(joiner.PathCount(), 1u);
    // The point put in beforehand must be gone afterwards, since PathPoints replaces the contents.
    std::vector<tagPOINT> points = {{99, 99}};
    joiner.PathPoints(0, &points);
    // Two lines of two points share the joint at x 10, which leaves three points; the second line
    // is walked backwards, so the path ends at 20.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, 10);
    EXPECT_EQ(points[2].x, 20);
}

}  // namespace
