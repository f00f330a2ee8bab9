/*
 * Checks that a point is found inside or outside an integer polygon, including points on edges,
 * points level with vertices and coordinates of map size.
 */
#include "threed/point_in_polygon.h"

#include <gtest/gtest.h>

namespace {

TEST(FGCInsidePolyInt, EvenOddWithBoundaryAndVertexRules) {
    // At y = 0 a horizontal line through the diamond meets both side vertices, where two edges
    // join. Counting such a vertex twice would turn the answer round.
    int diamondX[] = {0, 10, 0, -10}, diamondY[] = {-10, 0, 10, 0};
    // U shape: the notch 4 < x < 6 above y = 5 is outside.
    int uX[] = {0, 10, 10, 6, 6, 4, 4, 0}, uY[] = {0, 0, 10, 10, 5, 5, 10, 10};
    // Micro-degree triangle: crossing products exceed 32 bits.
    int gisX[] = {121000000, 121500000, 121500000}, gisY[] = {31000000, 31000000, 31500000};
    struct Case {
        const char* name;
        int n;
        int* xs;
        int* ys;
        int x, y;
        int expected;
    } cases[] = {
        {"centre, level with both side vertices", 4, diamondX, diamondY, 0, 0, 1},
        {"left of the diamond, level with its vertices", 4, diamondX, diamondY, -20, 0, 0},
        {"right of the diamond, level with its vertices", 4, diamondX, diamondY, 20, 0, 0},
        {"on a slanted edge", 4, diamondX, diamondY, 5, 5, 1},
        {"on a slanted edge, other side", 4, diamondX, diamondY, -3, -7, 1},
        {"no vertices", 0, diamondX, diamondY, 0, 0, 0},
        {"in the notch", 8, uX, uY, 5, 8, 0},
        {"beside the notch", 8, uX, uY, 2, 8, 1},
        {"below the notch", 8, uX, uY, 5, 2, 1},
        {"GIS triangle inside", 3, gisX, gisY, 121400000, 31100000, 1},
        {"GIS triangle outside", 3, gisX, gisY, 121100000, 31400000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FGCInsidePolyInt(c.n, c.xs, c.ys, c.x, c.y), c.expected) << c.name;
    }
    // A missing coordinate array gives 0 even though the count says 3.
    EXPECT_EQ(FGCInsidePolyInt(3, nullptr, gisY, 0, 0), 0);
}

}  // namespace
