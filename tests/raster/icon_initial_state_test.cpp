// The state of icon drawing before any Begin call of the process.
#include "tests/raster/icon_test_support.h"

namespace {

TEST(IconInitialState, NoIconIsActiveAndThePlain16BitRoutineIsSet) {
    EXPECT_EQ(MDibBitBlt, IconBlt_Plain_16);
    EXPECT_EQ(g_icon_state.active, 0);
    EXPECT_EQ(g_icon_state.brightness, 0);
    EXPECT_EQ(g_icon_opacity, 255);
    MGraphBuildShapeTables(64, 64);
    icon_test::OwnedDib target(4, 4, 16, false);
    ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 4, 4), 0);
    MEndBatchDraw();
}

}  // namespace
