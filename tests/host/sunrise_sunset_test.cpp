/*
 * Checks the sunrise and sunset calculation in stages: the day number, the event time for a place
 * and date, the shift into a time zone, and the range helper. A calculation needs zenith, position
 * and day set before Calculate, whose result is then read as a local or universal time. The zone
 * tests skip the calculation and plant a result directly.
 */
#include "host/sunrise_sunset.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    int year, month, day;
    double expected;
};

TEST(SunriseSunset, DayOfYearCountsEveryFourthYearAsLeap) {
    // March 1 is day 31 + 28 + 1 = 60 in a common year and 61 in a leap year. 2100 gives 61
    // because the count has no century exception, unlike the Gregorian calendar.
    const DayCase cases[] = {
        {2011, 1, 1, 1}, {2011, 3, 1, 60}, {2012, 3, 1, 61}, {2000, 12, 31, 366}, {2100, 3, 1, 61},
    };
    for (const DayCase& c : cases) {
        CSunriseSunsetAlgorith sun;
        sun.CalDayofYear(c.year, c.month, c.day);
        EXPECT_EQ(c.expected, sun.GetDayOfYear()) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Event 0 is sunrise and event 1 is sunset.
struct EventCase {
    int month, day, event;
    unsigned short hour, minute, second;
};

// Shanghai (121.5 E, 31.25 N) at the visible-sun zenith, read in zone 8 as the application does.
TEST(SunriseSunset, ShanghaiSolsticeTimesInZoneEight) {
    const EventCase cases[] = {
        {6, 21, 0, 4, 50, 6},
        {6, 21, 1, 19, 1, 5},
        {12, 21, 0, 6, 48, 18},
        {12, 21, 1, 16, 55, 19},
    };
    for (const EventCase& c : cases) {
        CSunriseSunsetAlgorith sun;
        sun.SetZenith(90.833333);
        // Degrees, minutes and seconds: 121 + 30/60 = 121.5.
        sun.SetLongitude(121, 30, 0);
        sun.SetLatitude(31, 15, 0);
        sun.CalDayofYear(2011, c.month, c.day);
        ASSERT_EQ(1, sun.Calculate(c.event));
        S_SUNRISESUNSET_TIME local = {};
        sun.GetTime(8, &local);
        EXPECT_EQ(c.hour, local.hour) << c.month << "/" << c.day << " event " << c.event;
        EXPECT_EQ(c.minute, local.minute) << c.month << "/" << c.day << " event " << c.event;
        EXPECT_EQ(c.second, local.second) << c.month << "/" << c.day << " event " << c.event;
    }
}

TEST(SunriseSunset, PolarDayHasNoEventAndClearsTheResult) {
    CSunriseSunsetAlgorith sun;
    sun.SetZenith(90.833333);
    sun.SetLongLat(121.5, 31.25);
    sun.CalDayofYear(2011, 6, 21);
    ASSERT_EQ(1, sun.Calculate(0));
    // A nonzero result has to be in place first, otherwise the 0.0 expected below would not show
    // that a failed Calculate clears it.
    ASSERT_NE(0.0, sun.GetResult());

    // At 80 degrees north the June sun never sets, so neither event exists and Calculate returns
    // 0.
    sun.SetLongLat(121.5, 80.0);
    for (int event : {0, 1}) {
        EXPECT_EQ(0, sun.Calculate(event)) << "event " << event;
        EXPECT_EQ(0.0, sun.GetResult()) << "event " << event;
    }
}

// Stands in a result as Calculate would leave it.
class StoredResult : public CSunriseSunsetAlgorith {
public:
    explicit StoredResult(double hours) { m_result = hours; }
};

struct ZoneCase {
    double utcHours;
    int zone;
    unsigned short hour, minute, second;
};

TEST(SunriseSunset, LocalTimeWrapsIntoTheDay) {
    // 20.8 + 8 = 28.8, less 24 gives 4.8 hours, or 4:48:00. Zone 32 needs two days taken off (52.8
    // - 48), and zone -40 one day added (-19.2 + 24), for the same time.
    const ZoneCase cases[] = {
        {20.8, 8, 4, 48, 0},    // into the next day
        {2.5, -5, 21, 30, 0},   // into the day before
        {12.25, 0, 12, 15, 0},  // universal time itself
        {20.8, 32, 4, 48, 0},   // a zone past a whole day still lands inside the day
        {20.8, -40, 4, 48, 0},
    };
    for (const ZoneCase& c : cases) {
        S_SUNRISESUNSET_TIME local = {};
        StoredResult(c.utcHours).GetTime(c.zone, &local);
        EXPECT_EQ(c.hour, local.hour) << c.utcHours << " zone " << c.zone;
        EXPECT_EQ(c.minute, local.minute) << c.utcHours << " zone " << c.zone;
        EXPECT_EQ(c.second, local.second) << c.utcHours << " zone " << c.zone;
    }
    S_SUNRISESUNSET_TIME utc = {};
    StoredResult(20.8).GetTimeByUTC(&utc);
    EXPECT_EQ(20, utc.hour);
    EXPECT_EQ(48, utc.minute);
}

TEST(SunriseSunset, AdjustRangeShiftsByOneRangeAtMost) {
    EXPECT_EQ(350.0, CSunriseSunsetAlgorith::AdjustRange(-10.0, 360.0));
    // The upper end is not part of the range, so 360 becomes 0.
    EXPECT_EQ(0.0, CSunriseSunsetAlgorith::AdjustRange(360.0, 360.0));
    EXPECT_EQ(10.0, CSunriseSunsetAlgorith::AdjustRange(370.0, 360.0));
    // 760 - 360 = 400 is still out of range, so callers must pass values within one range of it.
    EXPECT_EQ(400.0, CSunriseSunsetAlgorith::AdjustRange(760.0, 360.0));
}

}  // namespace
