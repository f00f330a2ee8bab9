/*
 * Checks conversions between seconds since 1970 and tm records, and the arithmetic and comparison
 * that go with them. In these records tm_year holds the full year, not the years since 1900, while
 * tm_mon still counts from 0, so they cannot be handed to mktime or strftime as they are.
 */
#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DateTime : public ::testing::Test {
protected:
    // Runs once before the suite's tests. Local time becomes UTC, so results do not depend on the
    // machine's zone; tzset makes the C library take up the new TZ.
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // A broken-down record as the getters fill it (full year).
    static tm FullYearRecord(int year, int month, int day, int hour) {
        tm record = {};
        record.tm_year = year;
        record.tm_mon = month - 1;
        record.tm_mday = day;
        record.tm_hour = hour;
        return record;
    }
};

TEST_F(DateTime, GettersStoreTheFullYear) {
    tm utc = {};
    // 365 days and one hour after the epoch is 1 January 1971, 01:00, since 1970 has no leap day.
    MDT_SetTime(&utc, 86400L * 365 + 3600);
    EXPECT_EQ(utc.tm_year, 1971);
    EXPECT_EQ(utc.tm_mon, 0);
    EXPECT_EQ(utc.tm_mday, 1);
    EXPECT_EQ(utc.tm_hour, 1);

    long now = 0;
    MDT_GetFileTime(&now);
    tm local = {};
    MDT_GetLocalTime(&local);
    tm system = {};
    MDT_GetSystemTime(&system);
    tm expected = {};
    MDT_SetTime(&expected, now);
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(system.tm_year, expected.tm_year);
    EXPECT_GE(system.tm_year, 2024);
}

TEST_F(DateTime, PeriodsAndDifferences) {
    const tm start = FullYearRecord(2011, 3, 1, 10);
    const tm later = FullYearRecord(2011, 3, 2, 12);
    // The first argument is the length of a period in seconds, and the sign is positive when the
    // second record is the later one.
    EXPECT_DOUBLE_EQ(MDT_PeriodsBetween(1, &start, &later), 26 * 3600.0);
    EXPECT_DOUBLE_EQ(MDT_PeriodsBetween(3600, &later, &start), -26.0);

    tm out = {};
    MDT_AddDiff(3600, 26, &start, &out);
    EXPECT_EQ(out.tm_year, 2011) << "the year goes in and out in the same form";
    EXPECT_EQ(out.tm_mon, 2);
    EXPECT_EQ(out.tm_mday, 2);
    EXPECT_EQ(out.tm_hour, 12);

    tm untouched = start;
    // The product with 2 overflows a 64-bit long. The record is filled beforehand so that an
    // unwanted write would show.
    MDT_AddDiff(0x7FFFFFFFFFFFFFFFL, 2, &start, &untouched);
    EXPECT_EQ(untouched.tm_mday, 1) << "an unrepresentable time leaves out alone";
}

TEST_F(DateTime, CompareFileTimes) {
    struct Case {
        long a, b;
        int expected;
    } cases[] = {{100, 100, 0}, {99, 100, -1}, {101, 100, 1}, {-5, 5, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MDT_CompareFileTime(&c.a, &c.b), c.expected) << c.a << " vs " << c.b;
    }
}

}  // namespace
