/*
 * Tests the functions that turn distances, coordinates, area names and floating-point values into
 * 16-bit display text, along with in-place trimming, line breaks and a decimal parser. Most cases
 * are tables of input and exact expected text, since cutting, rounding and dropped zeros differ
 * from one function to the next. Capacities count units including the terminator.
 */
#include "foundation/text_format.h"

#include <gtest/gtest.h>

#include "tests/fixtures/wide_text.h"

#include <string>
#include <vector>

namespace {

using fixtures::Text;
using fixtures::Wide;

TEST(DistanceText, WithUnit) {
    struct Case {
        int metres;
        const char16_t* expected;
    } cases[] = {
        {999, u"999m"},       {-20, u"-20m"},       {1000, u"1km"},     {1234, u"1.23km"},
        {1009, u"1.00km"},    {9999, u"9.99km"},    {12345, u"12.3km"}, {10000, u"10km"},
        {100500, u"100.5km"}, {100999, u"100.9km"}, {101500, u"101km"}, {101000, u"101km"},
    };
    for (const Case& c : cases) {
        unsigned short out[32];
        MakeShowDistString(c.metres, out, 32);
        EXPECT_EQ(Text(out), c.expected) << c.metres;
    }
}

TEST(DistanceText, NumberAndUnitApartAndKilometres) {
    struct Case {
        int metres;
        const char16_t* number;
        const char16_t* unit;
        const char16_t* kilometres;
    } cases[] = {
        {1234, u"1.2", u"km", u"1.2"}, {156, u"150", u"m", u"0.2"},     {99, u"99", u"m", u"0.1"},
        {12345, u"12", u"km", u"12"},  {9960, u"10.0", u"km", u"10.0"}, {-5, u"-5", u"m", u"-0.0"},
    };
    for (const Case& c : cases) {
        unsigned short number[16];
        unsigned short unit[4];
        unsigned short kilometres[16];
        MakeShowDistString_Unit(c.metres, number, 16, unit, 4);
        MakeShowDistString_KM(c.metres, kilometres, 16);
        EXPECT_EQ(Text(number), c.number) << c.metres;
        EXPECT_EQ(Text(unit), c.unit) << c.metres;
        EXPECT_EQ(Text(kilometres), c.kilometres) << c.metres;
    }
}

TEST(CoordinateText, MicroDegreesWithSixPlaces) {
    struct Case {
        int microDegrees;
        const char16_t* expected;
    } cases[] = {
        {121500000, u"121.500000"},
        {-121500000, u"-121.500000"},
        {31000001, u"31.000001"},
        {500000, u".500000"},
        {5, u".000005"},
        {-2147483647 - 1, u"-2147.483648"},
    };
    for (const Case& c : cases) {
        unsigned short out[32];
        GetLoLaWGS84_DoubleString(c.microDegrees, out);
        EXPECT_EQ(Text(out), c.expected) << c.microDegrees;
    }
}

TEST(AreaText, CityAndTown) {
    struct Case {
        const char16_t* first;
        const char16_t* second;
        int cap;
        const char16_t* expected;
    } cases[] = {
        {u"上海市", u"上海市", 32, u"上海市"},
        {u"上海市", u"浦东新区", 32, u"上海市,浦东新区"},
        {u"上海市", u"浦东新区", 10, u"上海市,浦东新区"},
        {u"上海市", u"浦东新区", 9, u"浦东新区"},
        {u"上海市", u"浦东新区", 4, u"浦东新"},
    };
    for (const Case& c : cases) {
        const auto first = Wide(c.first);
        const auto second = Wide(c.second);
        std::vector<unsigned short> out(c.cap, 'x');
        GetShowAreaInfo_String(first.data(), second.data(), out.data(), c.cap);
        EXPECT_EQ(Text(out.data()), c.expected) << "cap " << c.cap;
    }
    unsigned short untouched[4] = {'x', 0};
    const auto name = Wide(u"a");
    // With a null name the output isn't even cleared, so callers keep whatever the buffer held
    // before.
    GetShowAreaInfo_String(nullptr, name.data(), untouched, 4);
    EXPECT_EQ(Text(untouched), u"x") << "nothing for a null name";
}

// Formats come from language files: only one floating conversion may reach the formatter.
TEST(DoubleText, FormatsFromDataAreChecked) {
    struct Case {
        const char16_t* format;
        const char16_t* expected;
    } cases[] = {
        {u"%.1f km", u"12.3 km"},
        {u"剩余%5.2f公里", u"剩余12.35公里"},
        {u"100%% %g", u"100% 12.345"},
        {u"%e", u"1.234500e+01"},
        {u"%s", u""},
        {u"%n%f", u""},
        {u"%f %f", u""},
        {u"%d", u""},
        {u"%*f", u""},
        {u"%lf", u""},
        {u"no conversion", u""},
        {u"%", u""},
        {u"%.1f%", u""},
    };
    for (const Case& c : cases) {
        const auto format = Wide(c.format);
        unsigned short out[32] = {'x', 'x'};
        GetDoubleString(12.345, format.data(), out, 32);
        EXPECT_EQ(Text(out), c.expected) << "format " << ::testing::PrintToString(std::u16string(c.format));
    }
    const auto wide = Wide(u"%.3f");
    unsigned short cut[4];
    GetDoubleString(12.345, wide.data(), cut, 4);
    EXPECT_EQ(Text(cut), u"12.") << "cut to the capacity with its terminator";
    const auto huge = Wide(u"%400.100f");
    // The output has room for 199 units, yet the text ends at 126, so the limit comes from the
    // formatter's own buffer.
    unsigned short longest[200];
    GetDoubleString(1.0, huge.data(), longest, 200);
    EXPECT_EQ(Text(longest).size(), 126u) << "the formatted text stops at its buffer";
}

TEST(TextEdits, TrimAndLineBreaks) {
    auto road = Wide(u"中山路;辅路(东)");
    // The return value is the length before the cut, 9 units here. When the character is absent,
    // as in the second call, the text stays as it is and its length of 3 comes back.
    EXPECT_EQ(String_RightTrimByChar(road.data(), ';'), 9);
    EXPECT_EQ(Text(road.data()), u"中山路");
    EXPECT_EQ(String_RightTrimByChar(road.data(), '('), 3);
    EXPECT_EQ(Text(road.data()), u"中山路");

    struct Case {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"", u""}, {u"ab", u"ab\r\n"}, {u"ab\r\n", u"ab\r\n"}, {u"\r\n", u"\r\n\r\n"}, {u"a\n", u"a\n\r\n"},
    };
    for (const Case& c : cases) {
        // The break is appended in place, so the buffer needs two spare units beyond the text.
        auto text = Wide(c.text, 2);
        const int before = static_cast<int>(std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(String_AppendLineBreak(text.data()), before);
        EXPECT_EQ(Text(text.data()), c.expected);
    }
}

TEST(TextEdits, DecimalParser) {
    struct Case {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"-12.5", -12.5}, {u"+3", 3.0}, {u"1x", 0.0}, {u"0.25", 0.25},
        {u"1.2.5", 1.25},  {u"", 0.0},   {u"-", 0.0},  {u"1 2", 0.0},
    };
    for (const Case& c : cases) {
        const auto text = Wide(c.text);
        // Starting from 99 shows that 0 is really stored for bad input.
        double value = 99.0;
        AToDoubleW(&value, text.data());
        EXPECT_DOUBLE_EQ(value, c.expected);
    }
}

}  // namespace
