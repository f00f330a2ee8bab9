/*
 * Checks the shape lookup tables: the 256 by 256 blend table, the run and coverage arrays kept for
 * 1024 line slopes, and the rows and slope matches kept for each disc radius. Each test calls
 * MGraphShapeInit with a screen size and then reads the global tables directly. The size fixes the
 * diagonal, and the diagonal fixes how long the slope arrays are, so a small screen gives arrays
 * short enough to write out by hand. The fixture calls the exit routine after each test.
 */
#include "drawing/shape_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ShapeTablesTest : public ::testing::Test {
protected:
    // The exit test has already called this routine when TearDown runs, so a second exit in a row
    // has to work on freed tables.
    void TearDown() override { MGraphShapeExit(); }
};

// The value 32767 ends a run list and is left out of the result. At slope 0 one run spans the
// whole diagonal, so the diagonal's cap of 32766 keeps that run distinct from the end mark.
std::vector<int> Runs(int k) {
    std::vector<int> runs;
    for (const int16_t* run = AALine_test[k].runs; *run != 32767; ++run) {
        runs.push_back(*run);
    }
    return runs;
}

// There is one entry per diagonal pixel plus a closing one, so the length comes from g_diagonal
// and the tables must be built when this is called.
std::vector<int> Coverage(int k) {
    return std::vector<int>(AALine_test[k].coverage, AALine_test[k].coverage + g_diagonal + 1);
}

TEST_F(ShapeTablesTest, BlendTableIsTheRoundedDownProductForEveryEntry) {
    MGraphShapeInit(8, 8);
    for (int a = 0; a < 256; ++a) {
        const unsigned char* row = MGetAlphaTable(static_cast<unsigned char>(a));
        ASSERT_EQ(row, g_alpha_table + 256 * a);
        for (int b = 0; b < 256; ++b) {
            ASSERT_EQ(row[b], a * b / 255) << a << "," << b;
        }
    }
    const struct {
        int a, b, value;
    } spots[] = {{128, 255, 128}, {127, 255, 127}, {255, 128, 128}, {1, 255, 1}, {254, 255, 254}, {0, 77, 0}};
    for (const auto& s : spots) {
        EXPECT_EQ(MGetAlphaTable(static_cast<unsigned char>(s.a))[s.b], s.value) << s.a << "," << s.b;
    }
}

TEST_F(ShapeTablesTest, DiagonalFollowsTheScreenSize) {
    // The root is rounded down: 7 by 4 gives the root of 65, about 8.06, hence 8. The last case
    // reaches the cap.
    const struct {
        int width, height, diagonal;
    } cases[] = {{800, 480, 932}, {3, 4, 5}, {7, 4, 8}, {1, 0, 1}, {0, 0, 0}, {1 << 20, 1 << 20, 32766}};
    for (const auto& c : cases) {
        MGraphShapeInit(c.width, c.height);
        EXPECT_EQ(g_diagonal, c.diagonal) << c.width << "x" << c.height;
    }
}

struct SlopeCase {
    int k;
    std::vector<int> runs;
    std::vector<int> coverage;
};

TEST_F(ShapeTablesTest, LineSlopesOverADiagonalOfEight) {
    MGraphShapeInit(7, 4);
    ASSERT_EQ(g_diagonal, 8);
    // At slope 1023, pixel 2 has 2046 % 1024 = 1022, and 1022 >> 2 = 255; by pixel 5 the remainder
    // is 1019, which gives 254. The line first steps after two pixels, hence the leading run of 2.
    // The closing entry is 0 although the formula would give 254 at pixel 8.
    const SlopeCase cases[] = {
        {0, {8}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {256, {4, 4}, {0, 64, 128, 192, 0, 64, 128, 192, 0}},
        {512, {2, 2, 2, 2}, {0, 128, 0, 128, 0, 128, 0, 128, 0}},
        {1023, {2, 1, 1, 1, 1, 1, 1}, {0, 255, 255, 255, 255, 254, 254, 254, 0}},
    };
    for (const SlopeCase& c : cases) {
        EXPECT_EQ(Runs(c.k), c.runs) << c.k;
        EXPECT_EQ(Coverage(c.k), c.coverage) << c.k;
    }
}

TEST_F(ShapeTablesTest, EverySlopesRunsCoverTheDiagonalAndMatchTheIdealLine) {
    MGraphShapeInit(800, 480);
    for (int k = 0; k < 1024; ++k) {
        int total = 0;
        for (int run : Runs(k)) {
            total += run;
        }
        ASSERT_EQ(total, g_diagonal) << k;
        for (int i = 0; i < g_diagonal; ++i) {
            ASSERT_EQ(AALine_test[k].coverage[i], (i * k % 1024) >> 2) << k << "," << i;
        }
        ASSERT_EQ(AALine_test[k].coverage[g_diagonal], 0);
    }
}

TEST_F(ShapeTablesTest, EmptyScreenGivesEmptySlopes) {
    MGraphShapeInit(0, 0);
    EXPECT_EQ(AALine_test[300].runs[0], 32767);
    EXPECT_EQ(AALine_test[300].coverage[0], 0);
}

struct CircleCase {
    int radius;
    std::vector<std::pair<int, int>> rows;  // (alpha, half width), top row first
};

TEST_F(ShapeTablesTest, DiscRowsOfTheSmallRadii) {
    MGraphShapeInit(8, 8);
    const CircleCase cases[] = {
        {1, {{128, 1}, {255, 1}, {128, 1}}},
        {2, {{1, 2}, {191, 2}, {255, 2}, {191, 2}, {1, 2}}},
        {3, {{86, 2}, {86, 3}, {212, 3}, {255, 3}, {212, 3}, {86, 3}, {86, 2}}},
        {4, {{128, 2}, {159, 3}, {128, 4}, {223, 4}, {255, 4}, {223, 4}, {128, 4}, {159, 3}, {128, 2}}},
    };
    for (const CircleCase& c : cases) {
        // Radius r sits at index r - 1 and has 2r + 1 rows, so row r is the middle one.
        const CircleRow* rows = g_circle_table[c.radius - 1].rows;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows[i].alpha, c.rows[i].first) << "radius " << c.radius << " row " << i;
            EXPECT_EQ(rows[i].left, -c.rows[i].second) << "radius " << c.radius << " row " << i;
            EXPECT_EQ(rows[i].right, c.rows[i].second) << "radius " << c.radius << " row " << i;
        }
    }
}

TEST_F(ShapeTablesTest, EveryDiscIsSymmetricWithFullMiddleRowAndValidSlopeMatches) {
    MGraphShapeInit(8, 8);
    for (int r = 1; r <= kCircleMaxRadius; ++r) {
        const CircleRecord& record = g_circle_table[r - 1];
        EXPECT_EQ(record.rows[r].alpha, 255) << r;
        EXPECT_EQ(record.rows[r].right, r) << r;
        for (int i = 0; i <= 2 * r; ++i) {
            ASSERT_GE(record.rows[i].right, 1) << r << "," << i;
            ASSERT_EQ(record.rows[i].left, -record.rows[i].right) << r << "," << i;
            ASSERT_EQ(record.rows[i].right, record.rows[2 * r - i].right) << r << "," << i;
        }
        for (int s = 0; s < 256; ++s) {
            const int p = record.match[s][0];
            const int q = record.match[s][1];
            ASSERT_TRUE(p >= q && q >= 1) << "radius " << r << " slope " << s << ": " << p << "," << q;
        }
    }
}

TEST_F(ShapeTablesTest, SlopeMatchesOfRadiiTwoAndThree) {
    MGraphShapeInit(8, 8);
    for (int s = 0; s < 256; ++s) {
        EXPECT_EQ(g_circle_table[1].match[s][0], 2) << s;
        EXPECT_EQ(g_circle_table[1].match[s][1], 1) << s;
        EXPECT_EQ(g_circle_table[2].match[s][0], 3) << s;
        EXPECT_EQ(g_circle_table[2].match[s][1], 1) << s;
    }
}

TEST_F(ShapeTablesTest, ExitFreesTheArraysButKeepsBlendTableAndMatches) {
    MGraphShapeInit(800, 480);
    MGraphShapeExit();
    EXPECT_EQ(g_diagonal, 0);
    EXPECT_EQ(AALine_test[5].runs, nullptr);
    EXPECT_EQ(AALine_test[5].coverage, nullptr);
    EXPECT_EQ(g_circle_table[10].rows, nullptr);
    // 200 * 100 / 255 is about 78.4, rounded down.
    EXPECT_EQ(MGetAlphaTable(200)[100], 78);
    EXPECT_EQ(g_circle_table[2].match[40][0], 3);
}

}  // namespace
