// The settings read out of UI object parameter strings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/fonts/log_font.h"
#include "ui/controls/object_param.h"

namespace {

using IntReader = int (*)(const char*);

// The readers share one signature, so a single table can cover several settings, and the name
// identifies the failing row.
struct IntCase {
    const char* name;
    IntReader reader;
    const char* params;
    int expected;
};

// In these literals a doubled backslash is a real backslash that starts a token, while a
// single-backslash t or n is a tab or newline and only separates tokens. A missing token, a
// missing number and a null string all read as 0, and a number too large for int stops at
// 2147483647.
TEST(ObjectParamTest, SingleValueReadersTakeTheFirstTokenOfTheirLetter) {
    const IntCase cases[] = {
        {"frames", UIFilter_IMG_num_Param, "\\n5 \\i200 \\s50", 5},
        {"idle", UIFilter_IMG_idle_Param, "\\n5\t\\i200\n\\s50", 200},
        {"gap", UIFilter_IMG_gap_Param, "\\n5 \\i200 \\s50", 50},
        {"lone letter", UIFilter_LSTBTN_num_Param, "\\n", 0},
        {"first counts", UIFilter_TXT_get_format_Param, "\\a3 \\a5", 3},
        {"no backslash first", UIFilter_IMG_num_Param, "x\\n5", 0},
        {"letters are case-sensitive", UIFilter_IMG_num_Param, "\\N5", 0},
        {"number stops at other text", UIFilter_IMG_gap_Param, "\\s-40ms", -40},
        {"number held in int", UIFilter_IMG_idle_Param, "\\i99999999999", 2147483647},
        {"runs of separators", UIFilter_LSTBTN_num_Param, "  \t\n \\n7  ", 7},
        {"empty", UIFilter_IMG_num_Param, "", 0},
        {"null", UIFilter_IMG_num_Param, nullptr, 0},
        {"check mode", UIFilter_LSTBTN_check_Param, "\\n3 \\chked", 1},
        {"check without backslash", UIFilter_LSTBTN_check_Param, "chk \\ch", 0},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(c.reader(c.params), c.expected) << c.name;
    }
}

struct ColorCase {
    const char* params;
    // Red is in the low byte: 10, 20, 30 gives 0x1E140A.
    unsigned expected;
};

// Later tokens write over the result of earlier ones, but only in the components they name, so a
// lone 9 after 1, 2, 3 changes blue and keeps the rest. A component keeps its low eight bits: 300
// - 256 = 44.
TEST(ObjectParamTest, ColourTokensApplyInOrderComponentByComponent) {
    const ColorCase cases[] = {
        {"\\c10,20,30", 0x1E140A},
        {"\\c10,20,30 \\c40,50,60", 0x3C3228},
        {"\\c300,0,0", 44},
        {"\\c10,20", 0x14000A},           // one comma: red and blue
        {"\\c1,2,3 \\c9", 0x090201},      // no comma: blue alone
        {"\\c1,,3", 0x030001},            // an empty number is 0
        {"\\c1,2,3,4", 0x030201},         // further commas end the number
        {"\\c10,20,30 \\chk", 0x1E140A},  // the check-mode token is no colour
        {"", 0},
    };
    for (const ColorCase& c : cases) {
        EXPECT_EQ(UIFilter_TXT_get_color_Param(c.params), c.expected) << c.params;
    }
}

// Tokens need a separator, so a weight glued to the height is not read and stays 0. Of two heights
// the last counts, and the pitch is cut to a byte: 290 - 256 = 34.
TEST(ObjectParamTest, FontTokensOverrideOnlyTheirFields) {
    struct FontCase {
        const char* params;
        int height, weight;
        uint8_t italic, underline, strikeOut, charSet, pitch;
    };
    const FontCase cases[] = {
        {"\\H24\\W700", 24, 0, 0, 0, 0, 0, 0},
        {"\\H24 \\W700", 24, 700, 0, 0, 0, 0, 0},
        {"\\H10 \\H12 \\I \\U \\S \\C134 \\P290 \\Fsimhei", 12, 0, 1, 1, 1, 134, 34},
        {"", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const FontCase& c : cases) {
        tagLOGFONTW font;
        std::memset(&font, 0, sizeof(font));
        // No token in the table sets the width, so the 5 must survive each call, which shows that
        // the reader does not clear the structure.
        font.lfWidth = 5;
        EXPECT_EQ(UIFilter_TXT_set_font_Param(&font, c.params), 1);
        EXPECT_EQ(font.lfHeight, c.height) << c.params;
        EXPECT_EQ(font.lfWeight, c.weight) << c.params;
        EXPECT_EQ(font.lfWidth, 5) << c.params;
        EXPECT_EQ(font.lfItalic, c.italic) << c.params;
        EXPECT_EQ(font.lfUnderline, c.underline) << c.params;
        EXPECT_EQ(font.lfStrikeOut, c.strikeOut) << c.params;
        EXPECT_EQ(font.lfCharSet, c.charSet) << c.params;
        EXPECT_EQ(font.lfPitchAndFamily, c.pitch) << c.params;
    }
}

TEST(ObjectParamTest, UnterminatedFieldIsReadWithinItsBytesAndLeftUnchanged) {
    // The field is full to its last byte and has no terminator. Both copies below leave out the
    // literal's own terminator so that it stays that way.
    char field[256];
    std::memset(field, ' ', sizeof(field));
    std::memcpy(field, "\\n9", 3);
    std::memcpy(field + 251, "\\a777", 5);  // the last byte of the field lies past the 255 read
    // The explicit length is needed without a terminator, and it brings the last byte into the
    // comparison as well.
    const std::string before(field, sizeof(field));
    EXPECT_EQ(UIFilter_IMG_num_Param(field), 9);
    // The token starts at byte 251, so only its first two sevens fall within the bytes read and
    // the result is 77, not 777.
    EXPECT_EQ(UIFilter_TXT_get_format_Param(field), 77);
    EXPECT_EQ(std::string(field, sizeof(field)), before);
}

}  // namespace
