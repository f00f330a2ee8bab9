// Trimming polylines to the visible ground: runs, crossings at the edges, the consumed counts the
// painters continue from, the height trimmer's near edge and the screen trimmer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/threed/square_view.h"
#include "threed/line_intersection.h"

namespace {

using threed_test::UseSquareView;

std::vector<tagPOINT> Screen(const CLineIntersection& view) {
    return std::vector<tagPOINT>(view.m_pScreenPoints.get(),
                                 view.m_pScreenPoints.get() + view.m_nScreenCount);
}

std::vector<tagPOINT> Gis(const CLineIntersection& view) {
    return std::vector<tagPOINT>(view.m_pGisPoints.get(), view.m_pGisPoints.get() + view.m_nGisCount);
}

class LineTrimmers : public ::testing::Test {
protected:
    void SetUp() override { UseSquareView(view); }
    CLineIntersection view;
};

TEST_F(LineTrimmers, UntrimmedLineKeepsEveryPointOnceOnTheScreen) {
    tagPOINT line[] = {{0, 0}, {10, 0}, {10, 0}, {20, 5}};
    EXPECT_EQ(view.MakeTrimLineGis(line, 4, 0, 0, 1), 4);
    EXPECT_EQ(Screen(view), (std::vector<tagPOINT>{{0, 0}, {10, 0}, {20, 5}}));
    EXPECT_EQ(view.m_nGisCount, 4);
    EXPECT_EQ(view.MakeTrimLineGis(line, 4, 0, 0, 0), 4);
    EXPECT_EQ(view.m_nScreenCount, 0);
    EXPECT_EQ(view.MakeTrimLineGis(line, 1, 0, 1, 1), 1);
    EXPECT_EQ(view.m_nGisCount, 0);
}

// Out, in, out, in again: the first call ends at the exit crossing; the painters' second call,
// from the point after the exit's start, yields the second run.
TEST_F(LineTrimmers, EachCallYieldsTheNextVisibleRun) {
    tagPOINT line[] = {{-200, 0}, {0, 0}, {0, 200}, {50, 200}, {50, 0}};
    const int first = view.MakeTrimLineGis(line, 5, 0, 1, 1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(Gis(view), (std::vector<tagPOINT>{{-100, 0}, {0, 0}, {0, 100}}));
    const int done = first - 1;
    const int second = view.MakeTrimLineGis(line + done, 5 - done, 0, 1, 1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(Gis(view), (std::vector<tagPOINT>{{50, 100}, {50, 0}}));
}

TEST_F(LineTrimmers, OutsideSegmentsGiveNothing) {
    struct Case {
        std::vector<tagPOINT> line;
        int consumed;
    } cases[] = {
        {{{-300, 150}, {300, 150}, {300, 160}}, 3},  // beyond the far edge throughout
        {{{90, 200}, {200, 90}}, 2},                 // passes beside the corner: the call ends
        {{{-200, 0}, {-200, 0}, {-150, 0}}, 3},      // a repeated point is skipped
    };
    for (Case& c : cases) {
        EXPECT_EQ(view.MakeTrimLineGis(c.line.data(), static_cast<unsigned>(c.line.size()), 0, 1, 1),
                  c.consumed);
        EXPECT_EQ(view.m_nGisCount, 0);
        EXPECT_EQ(view.m_nScreenCount, 0);
    }
}

TEST_F(LineTrimmers, ALineAcrossTheViewKeepsBothCrossings) {
    tagPOINT line[] = {{-300, 0}, {300, 0}};
    EXPECT_EQ(view.MakeTrimLineGis(line, 2, 0, 1, 1), 2);
    EXPECT_EQ(Gis(view), (std::vector<tagPOINT>{{-100, 0}, {100, 0}}));
    EXPECT_EQ(Screen(view), Gis(view));  // identity projection
}

// 199 points, then the rest from the 199th point on, as the painters continue.
TEST_F(LineTrimmers, ALongPolylineIsCoveredInTwoCalls) {
    std::vector<tagPOINT> line;
    for (int i = 0; i < 250; ++i) {
        line.push_back({-90 + (i % 2), -90 + static_cast<int>(i * 0.7)});
    }
    EXPECT_EQ(view.MakeTrimLineGis(line.data(), 250, 0, 0, 1), 199);
    EXPECT_EQ(view.m_nScreenCount, 199);
    EXPECT_EQ(view.MakeTrimLineGis(line.data() + 198, 52, 0, 0, 1), 52);
    EXPECT_EQ(view.m_pScreenPoints[51], line.back());
}

TEST_F(LineTrimmers, HeightTrimmerHeightsAtTheCrossingsAndNoGisBuffer) {
    _POINTXYZ line[] = {{0, 0, 0}, {0, 200, 100}};
    EXPECT_EQ(view.MakeTrimLineGis(line, 2, 0, 1, 0), 2);
    EXPECT_EQ(view.m_nGisCount, 0);
    EXPECT_EQ(get_innerline_z(&line[0], &line[1], 0, 100), 50);
    const _POINTXYZ same{5, 5, 7};
    EXPECT_EQ(get_innerline_z(&same, &same, 5, 5), 7);
    const _POINTXYZ a{0, 0, 10};
    const _POINTXYZ b{100, 0, -10};
    EXPECT_EQ(get_innerline_z(&a, &b, 75, 0), -5);
}

// Entering across the near edge (screen bottom) the run starts on the bottom row of the screen,
// on the line through the crossing and the next point; leaving across it the run ends there.
TEST_F(LineTrimmers, HeightRunAcrossTheNearEdgeReachesTheBottomRow) {
    view.m_rcScreen.bottom = 140;  // a bottom row away from the projected near edge
    _POINTXYZ entering[] = {{-60, -300, 0}, {0, 0, 0}, {40, 50, 0}};
    EXPECT_EQ(view.MakeTrimLineGis(entering, 3, 0, 1, 1), 3);
    std::vector<tagPOINT> screen = Screen(view);
    ASSERT_EQ(screen.size(), 4u);
    EXPECT_EQ(screen[0].y, 140);
    EXPECT_NEAR(screen[0].x, 28, 2);  // the line through (-20, -100) and (0, 0)
    EXPECT_NEAR(screen[1].x, -20, 1);
    EXPECT_EQ(screen[1].y, -100);
    EXPECT_EQ(screen[3], (tagPOINT{40, 50}));

    _POINTXYZ leaving[] = {{0, 50, 0}, {0, 0, 0}, {-60, -300, 0}};
    EXPECT_EQ(view.MakeTrimLineGis(leaving, 3, 0, 1, 1), 3);
    screen = Screen(view);
    ASSERT_EQ(screen.size(), 4u);
    EXPECT_EQ(screen[3].y, 140);
    EXPECT_NEAR(screen[3].x, 28, 2);
}

TEST_F(LineTrimmers, ScreenTrimmerClipsToTheScreenRectangle) {
    tagPOINT line[] = {{-300, 0}, {0, 0}, {0, 50}, {300, 50}, {0, 0}};
    EXPECT_EQ(view.MakeTrimLine(line, 5), 3);
    const std::vector<tagPOINT> kept = Gis(view);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0].x, -100);
    EXPECT_EQ(kept[1], (tagPOINT{0, 0}));
    EXPECT_EQ(kept[2], (tagPOINT{0, 50}));
    EXPECT_NEAR(kept[3].x, 100, 1);
    EXPECT_EQ(view.m_pPointFlags[0], 0);
    EXPECT_EQ(view.m_pPointFlags[1], 1);
}

}  // namespace
