// Where the GPS status page places the satellites of a raw GPS record: elevation across the plot
// (its right edge, 90 degrees, left out), azimuth down it with south at the top and north in the
// middle, satellites without a position placed by their number while the fix is void, signal bars
// by the signal-to-noise ratio, and never more entries than the record holds.
#include <gtest/gtest.h>

#include <vector>

#include "screens/settings/satellite_plot.h"

namespace {

// A plot of 360 x 180 at (100, 50): one pixel per degree of azimuth down, two per elevation
// degree across; a signal area 45 wide (43 pixels of bar).
constexpr tagRECT kPlot{100, 50, 280, 410};
constexpr int kBarArea = 45;

// The record starts zeroed, so entries past the list keep number 0 and usedSatellites names no
// satellite until a test sets one.
SCPS_BASE_RAWINFO Record(char status, std::vector<SCPS_SATELLITE_INFO> satellites) {
    SCPS_BASE_RAWINFO raw{};
    raw.status = status;
    raw.satellitesInView = static_cast<unsigned char>(satellites.size());
    for (size_t i = 0; i < satellites.size() && i < kSatelliteInViewCapacity; ++i) {
        raw.satellites[i] = satellites[i];
    }
    return raw;
}

// Gives PlaceSatellites room for a full record, then trims to the returned count, so the size is
// the number of satellites drawn.
std::vector<SSatelliteMark> Place(const SCPS_BASE_RAWINFO& raw) {
    std::vector<SSatelliteMark> marks(kSatelliteInViewCapacity);
    marks.resize(
        static_cast<size_t>(PlaceSatellites(raw, kPlot, kBarArea, marks.data(), kSatelliteInViewCapacity)));
    return marks;
}

// Across, x is 100 + 2 × elevation: 45 gives 190, and 90 gives 280, the excluded right edge. Down,
// the azimuth is turned by half a circle: 90 lands 270 rows down, 180 at 0, 359 at 179. An azimuth
// of 540 comes to 360, thus y 410, just past the last row 409.
TEST(SatellitePlot, PlacesEachSatelliteByElevationAndAzimuth) {
    struct Case {
        const char* name;
        char status;
        SCPS_SATELLITE_INFO satellite;
        bool drawn;
        tagPOINT point;
    };
    // Satellite fields are number, elevation, azimuth and signal-to-noise ratio. The last three
    // cases mark where a position begins: at azimuth 0, elevation 5 counts as missing under a void
    // fix but not under a valid one, while 6 counts under both.
    const Case cases[] = {
        {"elevation 0 on the left edge", 'A', {3, 0, 90, 30}, true, {100, 50 + 270}},
        {"elevation 90 on the right edge, which is not the plot's", 'A', {3, 90, 90, 30}, false, {}},
        {"elevation 89", 'A', {3, 89, 90, 30}, true, {100 + 178, 50 + 270}},
        {"azimuth 180 at the top", 'A', {4, 45, 180, 30}, true, {190, 50}},
        {"azimuth 0 in the middle", 'A', {4, 45, 0, 30}, true, {190, 50 + 180}},
        {"azimuth 359 at the bottom row", 'A', {4, 45, 359, 30}, true, {190, 50 + 179}},
        {"an azimuth beyond a turn lies below the plot", 'A', {4, 45, 540, 30}, false, {}},
        {"void fix, no position: PRN 7 at azimuth 70 (250 down), elevation 35",
         'V',
         {7, 5, 0, 30},
         true,
         {100 + 70, 50 + 250}},
        {"valid fix: azimuth 0, elevation 5 is a position", 'A', {7, 5, 0, 30}, true, {100 + 10, 50 + 180}},
        {"void fix at elevation 6 is a position", 'V', {7, 6, 0, 30}, true, {100 + 12, 50 + 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SSatelliteMark> marks = Place(Record(c.status, {c.satellite}));
        // Stops the test on a wrong count, so marks[0] is read only when it exists.
        ASSERT_EQ(marks.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(marks[0].prn, c.satellite.prn);
            EXPECT_EQ(marks[0].point.x, c.point.x);
            EXPECT_EQ(marks[0].point.y, c.point.y);
        }
    }
}

TEST(SatellitePlot, BarsGrowWithTheSignalUpToFullWidth) {
    struct Case {
        unsigned char snr;
        int width;
    };
    // One pixel per unit up to 45 - 2 = 43: 42 stays below the limit, 43 meets it, 99 and 255 are
    // held there.
    const Case cases[] = {{0, 0}, {1, 1}, {21, 21}, {42, 42}, {43, 43}, {99, 43}, {255, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.snr));
        const std::vector<SSatelliteMark> marks = Place(Record('A', {{9, 30, 100, c.snr}}));
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].barWidth, c.width);
    }
    // Calls PlaceSatellites directly because Place fixes the area at kBarArea. A width of 1 leaves
    // 1 - 2 = -1 for the bar, which must come out as 0.
    const std::vector<SSatelliteMark> narrow = [] {
        SSatelliteMark mark{};
        const SCPS_BASE_RAWINFO raw = Record('A', {{9, 30, 100, 43}});
        PlaceSatellites(raw, kPlot, 1, &mark, 1);
        return std::vector<SSatelliteMark>{mark};
    }();
    EXPECT_EQ(narrow[0].barWidth, 0) << "an area too narrow for a bar";
}

TEST(SatellitePlot, UsedSatellitesAreThoseOfTheFix) {
    SCPS_BASE_RAWINFO raw = Record('A', {{5, 30, 100, 40}, {12, 30, 120, 40}, {201, 30, 140, 40}});
    // The numbers sit in slots 0 and 11 with zeros between, so the match has to look past empty
    // slots.
    raw.usedSatellites[0] = 201;
    raw.usedSatellites[11] = 5;
    const std::vector<SSatelliteMark> marks = Place(raw);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_TRUE(marks[0].used);
    EXPECT_FALSE(marks[1].used);
    EXPECT_TRUE(marks[2].used);
}

TEST(SatellitePlot, TakesNoMoreEntriesThanTheRecordHolds) {
    SCPS_BASE_RAWINFO raw = Record('A', {});
    for (int i = 0; i < kSatelliteInViewCapacity; ++i) {
        raw.satellites[i] = SCPS_SATELLITE_INFO{static_cast<unsigned char>(i + 1), 30, 100, 40};
    }
    raw.satellitesInView = 255;
    EXPECT_EQ(Place(raw).size(), static_cast<size_t>(kSatelliteInViewCapacity));
    raw.satellitesInView = 3;
    // Clears the second of three counted entries; the third must still be placed, so an empty
    // entry is skipped and does not end the list.
    raw.satellites[1].prn = 0;
    EXPECT_EQ(Place(raw).size(), 2u) << "an entry with number 0 is empty";
    SSatelliteMark one{};
    EXPECT_EQ(PlaceSatellites(raw, kPlot, kBarArea, &one, 1), 1) << "no more marks than room";
    EXPECT_EQ(PlaceSatellites(raw, kPlot, kBarArea, nullptr, 5), 0);
}

// A zero status, as in a zeroed record, and a letter other than 'A' or 'V' both give kNone.
TEST(SatellitePlot, TheFixStateComesFromTheStatus) {
    EXPECT_EQ(FixState(Record('A', {})), EFixState::kValid);
    EXPECT_EQ(FixState(Record('V', {})), EFixState::kVoid);
    EXPECT_EQ(FixState(Record('\0', {})), EFixState::kNone);
    EXPECT_EQ(FixState(Record('S', {})), EFixState::kNone);
}

}  // namespace
