// A place record filled from a '|'-separated place text or from explicit texts.
#include "ui/screenkit/map_location_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::WideText;

TEST(MapLocationInfo, TextsComeFromTheFieldsOfTheNameTextOrTheExplicitTexts) {
    // The fields stand in the order name, telephone, address. A non-empty explicit text replaces
    // its field and is copied whole: "X|Y" keeps its bar. An empty field, as in "A||C", leaves
    // that text empty without shifting the next.
    struct Case {
        const char* nameText;
        const char* address;
        const char* telephone;
        const char* name;
        const char* wantTelephone;
        const char* wantAddress;
    } cases[] = {
        {"A|B|C", "", "", "A", "B", "C"},    {"A|B|C", "X|Y", "", "A", "B", "X|Y"},
        {"A|B|C", "", "T|U", "A", "T|U", "C"}, {"A||C", "", "", "A", "", "C"},
        {"", "X", "T", "", "T", "X"},
    };
    for (const Case& c : cases) {
        SMapLocationInfo info;
        info.SetInfo({3, 4}, WideText(c.nameText), WideText(c.address), WideText(c.telephone));
        EXPECT_EQ(info.point.x, 3);
        EXPECT_EQ(info.point.y, 4);
        EXPECT_EQ(Narrow(info.name), c.name) << c.nameText;
        EXPECT_EQ(Narrow(info.telephone), c.wantTelephone) << c.nameText;
        EXPECT_EQ(Narrow(info.address), c.wantAddress) << c.nameText;
    }
}

TEST(MapLocationInfo, LongFieldsAreCutAndStayTerminated) {
    const std::string text = std::string(80, 'n') + "|" + std::string(30, 't') + "|" + std::string(90, 'a');
    SMapLocationInfo info;
    // With bytes of 0xFF beforehand, a terminator that was not written cannot pass for one. The
    // texts of 80, 30 and 90 units come out as 63, 15 and 63, with the terminator after them; null
    // explicit texts count as absent.
    std::memset(&info, 0xFF, sizeof(info));
    info.SetInfo({0, 0}, WideText(text.c_str()), nullptr, nullptr);
    EXPECT_EQ(Narrow(info.name), std::string(63, 'n'));
    EXPECT_EQ(Narrow(info.telephone), std::string(15, 't'));
    EXPECT_EQ(Narrow(info.address), std::string(63, 'a'));
}

}  // namespace
