// The zoom panels' text of the scale ruler: whole metres below a kilometre, kilometres with one
// decimal from there, the kilometres divided in single precision (1550 m is 1.5 km, not 1.6), and
// never more units than the buffer holds.
#include <gtest/gtest.h>

#include <string>

#include "screens/scale_ruler_text.h"
#include "tests/fixtures/wide_text.h"

namespace {

TEST(ScaleRulerText, MetresBelowAKilometreThenKilometresWithOneDecimal) {
    struct Case {
        int metres;
        const char* text;
    };
    const Case cases[] = {
        {0, "0m"},       {25, "25m"},     {999, "999m"},       {1000, "1.0km"}, {1550, "1.5km"},
        {1551, "1.6km"}, {2000, "2.0km"}, {100000, "100.0km"}, {-5, "-5m"},
    };
    for (const Case& c : cases) {
        unsigned short text[32];
        FormatScaleRuler(c.metres, text, 32);
        EXPECT_EQ(fixtures::Narrow(text), c.text) << c.metres;
    }
}

TEST(ScaleRulerText, KeepsToTheBuffer) {
    unsigned short text[4] = {1, 1, 1, 1};
    FormatScaleRuler(100000, text, 4);
    EXPECT_EQ(fixtures::Narrow(text), "100");
    unsigned short untouched = 7;
    FormatScaleRuler(5, &untouched, 0);
    EXPECT_EQ(untouched, 7);
}

}  // namespace
