/*
 * Checks CHKCoTran in both directions between micro-degrees and degrees, minutes and seconds. The
 * object works through its own public fields: a test fills the input fields, calls GetLoLa or
 * GetXY, expects 1, and reads the result from the other fields.
 */
#include "foundation/coordinate_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(DegreesMinutesSeconds, FromMicroDegrees) {
    struct Case {
        const char* name;
        double microDegrees;
        double degrees, minutes, seconds;
    } cases[] = {
        {"just below a whole minute rolls over", 31016666, 31, 1, 0.047},
        {"half a degree", 31500000, 31, 30, 0},
        {"slightly less close stays below 59.9 seconds", 31016640, 31, 0, 59.854},
        {"plain value", 121123456, 121, 7, 24.442},
        {"west and south keep the sign on the degrees", -121500000, -121, 30, 0},
    };
    for (const Case& c : cases) {
        CHKCoTran convert;
        convert.m_lonMicroDegrees = c.microDegrees;
        convert.m_latMicroDegrees = c.microDegrees;
        EXPECT_EQ(convert.GetLoLa(), 1);
        EXPECT_DOUBLE_EQ(convert.m_latDegrees, c.degrees) << c.name;
        EXPECT_DOUBLE_EQ(convert.m_latMinutes, c.minutes) << c.name;
        // For 121123456, 0.123456 * 60 gives 7.40736 minutes and 0.40736 * 60 gives 24.4416
        // seconds, inside the tolerance around 24.442.
        EXPECT_NEAR(convert.m_latSeconds, c.seconds, 0.0005) << c.name;
        EXPECT_DOUBLE_EQ(convert.m_lonMinutes, c.minutes) << c.name;
    }
}

TEST(DegreesMinutesSeconds, ToMicroDegrees) {
    CHKCoTran convert;
    convert.m_lonDegrees = 121;
    convert.m_lonMinutes = 30;
    convert.m_lonSeconds = 36;
    // The sign stands on the degrees alone but covers the minutes too: -31 and 15 mean -(31 +
    // 15/60), not -31 + 15/60.
    convert.m_latDegrees = -31;
    convert.m_latMinutes = 15;
    convert.m_latSeconds = 0;
    EXPECT_EQ(convert.GetXY(), 1);
    EXPECT_NEAR(convert.m_lonMicroDegrees, 121510000, 1e-6);
    EXPECT_NEAR(convert.m_latMicroDegrees, -31250000, 1e-6);
}

}  // namespace
