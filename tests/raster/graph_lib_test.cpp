#include "raster/graph_lib.h"

#include <gtest/gtest.h>

#include "drawing/shape_tables.h"

namespace {

// The shape tables show whether the library was started: g_diagonal follows the screen size.
TEST(GraphLibTest, InitStartsOnceAndExitStopsOnce) {
    MGraphInit(800, 480);
    EXPECT_EQ(g_diagonal, 932);
    MGraphInit(3, 4);
    EXPECT_EQ(g_diagonal, 932);
    EXPECT_EQ(MGetAlphaTable(128)[255], 128);
    MGraphExit();
    EXPECT_EQ(g_diagonal, 0);
    MGraphInit(3, 4);
    EXPECT_EQ(g_diagonal, 5);
    MGraphExit();
}

TEST(GraphLibTest, ExitWithoutInitDoesNothing) {
    MGraphShapeInit(800, 480);
    MGraphExit();
    EXPECT_EQ(g_diagonal, 932);
    MGraphShapeExit();
}

}  // namespace
