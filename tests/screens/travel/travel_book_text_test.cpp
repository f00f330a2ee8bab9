// The travel book screens' text rules without a screen: the detail's line cutting and paging,
// the area text of a result row, the distance classes' bounds and what the area chooser's answer
// makes of the area search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/travel/travel_area_choice.h"
#include "screens/travel/travel_book_distance_screen.h"
#include "screens/travel/travel_book_lines.h"
#include "screens/travel/travel_item_list_box.h"

namespace {

const unsigned short* U(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}

std::u16string Repeat(const std::u16string& unit, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) {
        out += unit;
    }
    return out;
}

std::vector<int> LineLengths(const std::u16string& text) {
    std::vector<int> lengths;
    for (const std::u16string& line : SplitTravelBookText(15, U(text.c_str()), static_cast<int>(text.size()))) {
        lengths.push_back(static_cast<int>(line.size()));
    }
    return lengths;
}

TEST(TravelBookLines, CutsAtThirtyHalfWidthUnitsAndDropsLineFeeds) {
    struct Case {
        const char* what;
        std::u16string text;
        std::vector<int> lengths;
    };
    const Case cases[] = {
        {"20 Chinese characters: 15 and 5", Repeat(u"景", 20), {15, 5}},
        {"a line holds 29 ASCII characters", Repeat(u"a", 60), {29, 29, 2}},
        {"a wide character still fits with a budget of 2", Repeat(u"a", 28) + u"景" + u"b", {29, 1}},
        {"a line feed ends a line and is dropped", u"ab\ncd", {2, 2}},
        {"empty lines (line feeds at a line's start) are dropped", u"\n\nab\n\n", {2}},
        {"a text of exactly one line", Repeat(u"景", 15), {15}},
        {"nothing for an empty text", u"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineLengths(c.text), c.lengths) << c.what;
    }
    const std::vector<std::u16string> lines = SplitTravelBookText(15, U(u"ab\ncd"), 5);
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"ab", u"cd"}));
    EXPECT_TRUE(SplitTravelBookText(15, nullptr, 4).empty());
}

TEST(TravelBookLines, PagesOfTwelveAndOfTenLines) {
    struct Case {
        int lines;
        int lastPage;
    };
    for (const Case c : {Case{12, 2}, Case{10, 1}, Case{5, 0}}) {
        STravelBookPages pages{c.lines, 5, 0};
        EXPECT_FALSE(pages.CanPageUp());
        int turns = 0;
        while (pages.CanPageDown()) {
            pages.PageDown();
            ++turns;
        }
        EXPECT_EQ(pages.page, c.lastPage) << c.lines << " lines";
        EXPECT_EQ(turns, c.lastPage);
        EXPECT_EQ(pages.End(), c.lines) << "the last page ends with the last line";
        EXPECT_EQ(pages.CanPageUp(), c.lastPage > 0);
        pages.PageDown();
        EXPECT_EQ(pages.page, c.lastPage) << "no page after the last";
    }
    STravelBookPages unmeasured{3, 0, 0};
    unmeasured.PageDown();
    EXPECT_EQ(unmeasured.page, 0) << "no lines per page: the buttons do nothing";
    EXPECT_EQ(unmeasured.End(), 0);
}

TEST(TravelBookRow, AreaTextOfProvinceAndCity) {
    struct Case {
        const char16_t* province;
        const char16_t* city;
        std::u16string area;
    };
    const Case cases[] = {
        {u"甘肃省", u"兰州市", u"甘肃省 ,兰州市"},
        {u"北京市", u"北京市", u"北京市"},  // a province whose only city has its name
        {nullptr, u"Vaduz", u"Vaduz"},
        {u"", u"Vaduz", u"Vaduz"},
        {u"甘肃省", nullptr, u"甘肃省"},
        {nullptr, nullptr, u""},
    };
    for (const Case& c : cases) {
        unsigned short out[64];
        TravelBookAreaText(c.province ? U(c.province) : nullptr, c.city ? U(c.city) : nullptr, out, 64);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(out)), c.area);
    }
    unsigned short shortOut[4];
    TravelBookAreaText(U(u"甘肃省"), U(u"兰州市"), shortOut, 4);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(shortOut)), u"甘肃省") << "cut to the buffer";
}

TEST(TravelBookDistance, ClassBoundsByLabel) {
    CUIFindTravelBookDistance distance(nullptr, 3189, 0);
    distance.InitParam(nullptr, nullptr);
    const int32_t bounds[4][2] = {{0, 20000}, {20000, 50000}, {50000, 100000}, {100000, 200000}};
    const char16_t* labels[4] = {u"0km~20km", u"20km~50km", u"50km~100km", u"100km~200km"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(g_strDistance[i])), labels[i]);
        int32_t from = -1;
        int32_t to = -1;
        CUIFindTravelBookDistance::ClassBounds(g_strDistance[i], &from, &to);
        EXPECT_EQ(from, bounds[i][0]) << i;
        EXPECT_EQ(to, bounds[i][1]) << i;
    }
    int32_t from = -1;
    int32_t to = -1;
    CUIFindTravelBookDistance::ClassBounds(nullptr, &from, &to);
    EXPECT_EQ(from, 0) << "no class chosen: 0 to 20 km";
    EXPECT_EQ(to, 20000);
    CUIFindTravelBookDistance::ClassBounds(U(u"50km~100km"), &from, &to);
    EXPECT_EQ(to, 20000) << "a label is known by its place in g_strDistance, not by its words";
}

TEST(TravelBookArea, TheChoosersAnswerChoosesProvinceCityOrTheLastSearch) {
    struct Case {
        unsigned char mode;
        int whole;
        std::u16string name;
        int isProvince;
    };
    const Case cases[] = {
        {1, 0, u"甘肃省", 1},
        {1, 1, u"上次", 0},  // the previous search again
        {2, 1, u"甘肃省", 1},
        {2, 0, u"兰州市", 0},
        {3, 1, u"兰州市", 0},
    };
    for (const Case& c : cases) {
        unsigned short name[64] = {u'上', u'次', 0};
        int isProvince = 0;
        STravelAreaChoice choice;
        choice.mode = c.mode;
        choice.wholeProvince = c.whole;
        choice.cityIndex = 2;
        choice.provinceName = U(u"甘肃省");
        ApplyAreaChoice(choice, U(u"兰州市"), name, 64, &isProvince);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(name)), c.name) << int(c.mode) << c.whole;
        EXPECT_EQ(isProvince, c.isProvince) << int(c.mode) << c.whole;
    }
}

}  // namespace
