#include <gtest/gtest.h>

#include <memory>

#include "mapengine/style/zoom_ctrl.h"

namespace {

// An entry: the range of speeds or distances, then the scales at its lower and upper ends.
MM6_PROFILE_AUTOZOOM Entry(unsigned int low, unsigned int high, unsigned int scaleAtLow,
                           unsigned int scaleAtHigh) {
    MM6_PROFILE_AUTOZOOM entry{};
    entry.Range.Low = low;
    entry.Range.High = high;
    entry.ScaleAtLow = scaleAtLow;
    entry.ScaleAtHigh = scaleAtHigh;
    return entry;
}

class AutoZoomTest : public ::testing::Test {
protected:
    void SetUp() override { zoom.SetProfile(profile.get()); }

    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
    CZoomCtrl zoom;
};

TEST_F(AutoZoomTest, KindChoosesTheTable) {
    EXPECT_EQ(zoom.GetProfileAutoZoom(0), profile->AutoZoomSpeed);
    EXPECT_EQ(zoom.GetProfileAutoZoom(1), profile->AutoZoomTurn);
    EXPECT_EQ(zoom.GetProfileAutoZoom(2), profile->AutoZoomTurnHW);
    EXPECT_EQ(zoom.GetProfileAutoZoom(200), profile->AutoZoomTurnHW);

    profile->AutoZoomSpeed[0] = Entry(0, 100, 10, 10);
    profile->AutoZoomTurn[0] = Entry(0, 100, 20, 20);
    profile->AutoZoomTurnHW[0] = Entry(0, 100, 30, 30);
    EXPECT_EQ(zoom.GetProfileAutoZoomScale(0, 50), 10);
    EXPECT_EQ(zoom.GetProfileAutoZoomScale(1, 50), 20);
    EXPECT_EQ(zoom.GetProfileAutoZoomScale(2, 50), 30);
}

// Entry 0 gives 0 at its lower end, which counts as no match; entry 1 overlaps it; entry 2 is
// degenerate; entry 3 holds values up to 1000 with scales above 255, which keep their full value.
TEST_F(AutoZoomTest, FirstEntryWithAScaleWins) {
    profile->AutoZoomSpeed[0] = Entry(0, 60, 0, 120);
    profile->AutoZoomSpeed[1] = Entry(0, 80, 500, 1000);
    profile->AutoZoomSpeed[2] = Entry(90, 90, 40, 40);
    profile->AutoZoomSpeed[15] = Entry(80, 1000, 2000, 500);
    const struct {
        int value;
        int scale;
    } cases[] = {
        {0, 500},                // entry 0 yields 0, the walk goes on
        {30, 60},                // halfway up entry 0
        {60, 120},               // upper end of entry 0
        {61, 881},               // entry 1: 500 + 381.25, rounded
        {80, 1000},              // upper end of entry 1 before the last entry's lower end
        {90, 1984},              // a range of one value never matches; the last entry falls
        {1000, 500}, {1001, 0},  // no entry
        {-1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoom.GetProfileAutoZoomScale(0, c.value), c.scale) << c.value;
    }
}

TEST_F(AutoZoomTest, EmptyTablesAndNoProfileGiveNoScale) {
    for (unsigned char kind : {0, 1, 2}) {
        EXPECT_EQ(zoom.GetProfileAutoZoomScale(kind, 0), 0);
        EXPECT_EQ(zoom.GetProfileAutoZoomScale(kind, 50), 0);
    }
    CZoomCtrl detached;
    EXPECT_EQ(detached.GetProfileAutoZoom(0), nullptr);
    EXPECT_EQ(detached.GetProfileAutoZoomScale(0, 50), 0);
}

}  // namespace
