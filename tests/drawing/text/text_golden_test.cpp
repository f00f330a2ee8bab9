// Chinese, Latin and pinyin text from the installed fonts in the three styles, compared with
// golden pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/shape_tables.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "raster/dib_fill.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"

namespace {

// Draws a Chinese and a Latin line in each of the plain, bordered and plate styles onto one
// surface and compares the result with the golden picture for its depth. The fixture prepares the
// shape tables, the font caches and a selected font; the test then creates the target and begins
// the batch. Font, style and colours are state shared beyond the test, so the earlier values are
// put back.
constexpr int kWidth = 300;
constexpr int kHeight = 168;
// Three styles of two lines fill the height: 6 * 28 = 168.
constexpr int kRowHeight = 28;

struct StyleRow {
    TEXT_STYLE style;
    unsigned text, border, plate;
};

class TextGoldenTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont);
        MGraphShapeInit(kWidth, kHeight);
        MGraphFontInit();
        m_font = Ext_CreateMFont(16, 400, nullptr);
        ASSERT_NE(m_font, nullptr);
        m_previousFont = MSetFont(m_font);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a SetUp that was cut short; without a font there is
        // no selection to undo.
        if (m_font == nullptr) {
            return;
        }
        // The batch ends before its target is released, and the font is deselected before it is
        // deleted.
        MEndBatchDraw();
        MSetFont(m_previousFont);
        Ext_DeleteMFont(m_font);
        MGraphFontExit();
        MGraphShapeExit();
        MDibRelease(&m_target);
    }

    void* m_font = nullptr;
    void* m_previousFont = nullptr;
    M_DIB m_target{nullptr, 255, nullptr, nullptr};
};

TEST_P(TextGoldenTest, ChineseAndLatinInTheThreeStyles) {
    const int depth = GetParam();
    ASSERT_EQ(MDibCreate(&m_target, kWidth, kHeight, depth, 0), 1);
    MDibFillRect(&m_target, 0, 0, kWidth, kHeight, MRGB(200, 214, 190));
    ASSERT_EQ(MBeginBatchDraw(&m_target), 1);
    const StyleRow rows[] = {
        {TEXT_STYLE_PLAIN, MRGB(20, 30, 90), 0, 0},
        {TEXT_STYLE_BORDERED, MRGB(255, 255, 255), MRGB(40, 40, 40), 0},
        {TEXT_STYLE_PLATE, MRGB(255, 255, 255), 0, MRGB(30, 90, 170)},
    };
    const std::u16string lines[] = {u"北京市海淀区中关村大街", u"Zhongguancun St. 27 Běijīng"};
    // Each setter returns the value it replaces, which is how the old state is read. The batch is
    // already begun, because MSetTextStyle chooses its renderers from the last batch's depth.
    const TEXT_STYLE savedStyle = MSetTextStyle(TEXT_STYLE_PLAIN);
    const unsigned savedText = MSetTextColor(0);
    const unsigned savedBorder = MSetTextBorderColor(0);
    const unsigned savedPlate = MSetTextPlateColor(0);
    int y = 0;
    for (const StyleRow& row : rows) {
        MSetTextStyle(row.style);
        MSetTextColor(row.text);
        MSetTextBorderColor(row.border);
        MSetTextPlateColor(row.plate);
        for (const std::u16string& line : lines) {
            std::vector<unsigned short> units = fixtures::Wide(line);
            EXPECT_EQ(MDrawText(6, y + 3, units.data()), 1);
            y += kRowHeight;
        }
    }
    MSetTextStyle(savedStyle);
    MSetTextColor(savedText);
    MSetTextBorderColor(savedBorder);
    MSetTextPlateColor(savedPlate);
    EXPECT_EQ(fixtures::CompareWithGolden(m_target, "drawing", "text_styles_" + std::to_string(depth)), "");
}

INSTANTIATE_TEST_SUITE_P(Depths, TextGoldenTest, ::testing::Values(16, 24),
                         ::testing::PrintToStringParamName());

}  // namespace
