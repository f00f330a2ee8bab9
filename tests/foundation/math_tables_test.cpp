#include "foundation/math_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

constexpr long kRandomSeed = 0x2011;

// The tables are built once per process, from a known lrand48 seed.
class MathTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        srand48(kRandomSeed);
        MMathInit();
    }
};

TEST_F(MathTables, TableTrigonometry) {
    struct Case {
        const char* name;
        float (*function)(float);
        float radians;
        float expected;
    } cases[] = {
        {"sin 0", MSin, 0.0f, 0.0f},
        {"cos 0", MCos, 0.0f, 1.0f},
        {"sin quarter turn (index 128)", MSin, kPi / 2, 1.0f},
        {"sin minus quarter turn (index 384)", MSin, -kPi / 2, -1.0f},
        {"cos half turn", MCos, kPi, -1.0f},
        {"sin full turn wraps to 0", MSin, 2 * kPi, 0.0f},
        {"tan eighth turn", MTan, kPi / 4, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.function(c.radians), c.expected, 1e-6f) << c.name;
    }
}

TEST_F(MathTables, RoundingToIntegers) {
    struct Case {
        const char* name;
        int (*function)(float);
        float x;
        int expected;
    } cases[] = {
        {"ceil 1.2", MCeil, 1.2f, 2},
        {"ceil 2.0", MCeil, 2.0f, 2},
        {"ceil -1.2", MCeil, -1.2f, -1},
        {"floor -1.2", MFloor, -1.2f, -2},
        {"floor 3.0", MFloor, 3.0f, 3},
        {"floor 3.7", MFloor, 3.7f, 3},
        {"int -2.7", MInt, -2.7f, -2},
        {"int 2.7", MInt, 2.7f, 2},
        // Out of range and not-a-number hold to the int range and 0.
        {"int 1e20", MInt, 1e20f, 2147483647},
        {"int -inf", MInt, -HUGE_VALF, -2147483647 - 1},
        {"int nan", MInt, NAN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.function(c.x), c.expected) << c.name;
    }
}

TEST_F(MathTables, RootAndLogarithmFromMantissaTables) {
    EXPECT_NEAR(MSqrt(4.0f), 2.0f, 2.0f * 0.0005f);
    EXPECT_NEAR(MSqrt(2.0f), std::sqrt(2.0f), std::sqrt(2.0f) * 0.0005f);
    EXPECT_NEAR(MSqrt(1.0e6f), 1000.0f, 1000.0f * 0.0005f);
    EXPECT_NEAR(MSqrt(0.01f), 0.1f, 0.1f * 0.0005f);
    EXPECT_FLOAT_EQ(MLog2(8.0f), 3.0f);
    EXPECT_NEAR(MLog2(1.5f), 0.585f, 0.003f);
    EXPECT_NEAR(MLog2(0.25f), -2.0f, 0.003f);
}

// The random table holds lrand48's next 2048 words; MRand reads it from entry 1 on.
TEST_F(MathTables, RandomSequenceReplaysAndSurvivesSecondInit) {
    // srand48(seed) starts the generator at seed << 16 | 0x330E.
    unsigned short state[3] = {0x330E, static_cast<unsigned short>(kRandomSeed & 0xFFFF),
                               static_cast<unsigned short>(kRandomSeed >> 16)};
    std::vector<unsigned int> drawn(2048);
    for (unsigned int& word : drawn) {
        word = static_cast<unsigned int>(nrand48(state));
    }
    MMathInit();
    // Earlier tests of this process may have drawn already: find where the sequence stands.
    const unsigned int first = MRand();
    const auto at = std::find(drawn.begin(), drawn.end(), first);
    ASSERT_NE(at, drawn.end()) << "a second init must not rebuild the table";
    const size_t start = static_cast<size_t>(at - drawn.begin());
    for (size_t call = 1; call <= 2048; ++call) {
        ASSERT_EQ(MRand(), drawn[(start + call) % 2048]) << "call " << call;
    }
    EXPECT_EQ(MRand(), drawn[(start + 1) % 2048]) << "the sequence repeats every 2048 calls";
}

// Builds the tables from the seed and exits 0 when the first draw is lrand48's second word.
[[noreturn]] void ExitWithFirstDrawCheck() {
    srand48(kRandomSeed);
    MMathInit();
    unsigned short state[3] = {0x330E, static_cast<unsigned short>(kRandomSeed & 0xFFFF),
                               static_cast<unsigned short>(kRandomSeed >> 16)};
    nrand48(state);
    const unsigned int second = static_cast<unsigned int>(nrand48(state));
    std::exit(MRand() == second ? 0 : 1);
}

TEST(MathTablesFirstUse, TheFirstDrawReadsEntryOne) {
    // In a process of its own (re-executed, so no table is built yet).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithFirstDrawCheck(), ::testing::ExitedWithCode(0), "");
}

TEST(Interpolation, LinearRunsOnAndRepeats) {
    CLinearInterpolation move;
    ASSERT_EQ(move.Setup(0.0f, 10.0f, 2.0f), 1);
    EXPECT_EQ(move.Interpolate(1.0f), 0);
    EXPECT_FLOAT_EQ(move.GetValue(), 5.0f);
    EXPECT_EQ(move.Interpolate(1.0f), 1);
    EXPECT_FLOAT_EQ(move.GetValue(), 10.0f);
    EXPECT_EQ(move.Interpolate(1.0f), 1);
    EXPECT_FLOAT_EQ(move.GetValue(), 15.0f) << "not clamped";

    ASSERT_EQ(move.Setup(0.0f, 10.0f, 2.0f), 1);
    move.InterpolateRepeat(2.5f);
    EXPECT_FLOAT_EQ(move.GetValue(), 2.5f) << "restarts with the overshoot";
    move.InterpolateRepeat(9.0f);
    EXPECT_FLOAT_EQ(move.GetValue(), 7.5f) << "overshoot of 7.5 s reduced by whole durations";
}

TEST(Interpolation, InOutGoesThereAndBack) {
    CInOutInterpolation pulse;
    ASSERT_EQ(pulse.Setup(0.0f, 10.0f, 2.0f), 1);
    EXPECT_EQ(pulse.Interpolate(1.0f), 0);
    EXPECT_FLOAT_EQ(pulse.GetValue(), 10.0f);
    EXPECT_EQ(pulse.Interpolate(1.0f), 1);
    EXPECT_FLOAT_EQ(pulse.GetValue(), 0.0f);

    ASSERT_EQ(pulse.Setup(0.0f, 10.0f, 2.0f), 1);
    pulse.InterpolateRepeat(2.5f);
    EXPECT_FLOAT_EQ(pulse.GetValue(), 5.0f) << "on the way out again";
    pulse.InterpolateRepeat(1.0f);
    EXPECT_FLOAT_EQ(pulse.GetValue(), 5.0f) << "on the way back";
}

TEST(Interpolation, SetupRefusesDurationsWithoutLength) {
    for (float duration : {-1.0f, 0.0f, NAN}) {
        CLinearInterpolation move;
        ASSERT_EQ(move.Setup(3.0f, 4.0f, 1.0f), 1);
        EXPECT_EQ(move.Setup(0.0f, 10.0f, duration), 0) << duration;
        EXPECT_FLOAT_EQ(move.GetValue(), 3.0f) << "unchanged";
        CInOutInterpolation pulse;
        EXPECT_EQ(pulse.Setup(0.0f, 10.0f, duration), 0) << duration;
    }
}

TEST(DegreeTable, SineAndCosineOfWholeDegrees) {
    const CSinCos table;
    struct Case {
        const char* name;
        float value;
        float expected;
    } cases[] = {
        {"sin -30", table.Sin(-30), -0.5f},
        {"cos -60", table.Cos(-60), 0.5f},
        {"sin 390", table.Sin(390), 0.5f},
        {"sin -390", table.Sin(-390), -0.5f},
        {"cos 180", table.Cos(180), -1.0f},
        {"sin 90", table.Sin(90), 1.0f},
        {"sin of the lowest int", table.Sin(-2147483647 - 1), -std::sin(128.0f * kPi / 180.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.value, c.expected, 1e-6f) << c.name;
    }
    EXPECT_NEAR(CSinCos::Degree2Radians(180), kPi, 1e-6f);
    EXPECT_EQ(CSinCos::Radians2Degree(kPi / 2), 90);
    EXPECT_EQ(CSinCos::Radians2Degree(-kPi / 4), -45);
}

}  // namespace
