// How often text drawn through the caches reaches FreeType, counted by the wrapper: a character
// that misses both caches is loaded once and rasterised once, a drawn character costs nothing
// more, and measuring loads a glyph without rasterising it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/freetype_font.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/wide_text.h"

namespace {

class TextRenderOnceTest : public drawing_test::WithShapeTables<64, 64> {
protected:
    void SetUp() override {
        REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont, kMFTDebianDejaVuFont);
        drawing_test::WithShapeTables<64, 64>::SetUp();
        MGraphFontInit();
        m_font = Ext_CreateMFont(16, 700, nullptr);
        ASSERT_NE(m_font, nullptr);
        MSetFont(m_font);
        m_savedStyle = MSetTextStyle(TEXT_STYLE_PLAIN);
    }
    void TearDown() override {
        if (m_font == nullptr) {
            return;
        }
        MSetTextStyle(m_savedStyle);
        MSetFont(nullptr);
        Ext_DeleteMFont(m_font);
        MGraphFontExit();
        drawing_test::WithShapeTables<64, 64>::TearDown();
    }

    // The loads and renderings that `work` asks of FreeType.
    template <typename Work>
    static MFTGlyphWork WorkOf(Work work) {
        const MFTGlyphWork before = MFTGetGlyphWork();
        work();
        const MFTGlyphWork after = MFTGetGlyphWork();
        return MFTGlyphWork{after.loads - before.loads, after.renders - before.renders};
    }

    void* m_font = nullptr;
    TEXT_STYLE m_savedStyle = TEXT_STYLE_PLAIN;
};

// From the first face, from the fallback and from the last resort behind a blank glyph.
TEST_F(TextRenderOnceTest, AMissLoadsAndRendersItsGlyphOnce) {
    drawing_test::DrawingSurface surface(64, 64, 16);
    for (const char16_t* text : {u"中", u"A", u"ǎ"}) {
        std::vector<unsigned short> units = fixtures::Wide(text);
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << units[0]);
        const MFTGlyphWork miss = WorkOf([&] { MDrawText(0, 0, units.data()); });
        EXPECT_EQ(miss.loads, 1u);
        EXPECT_EQ(miss.renders, 1u);
        const MFTGlyphWork hit = WorkOf([&] { MDrawText(0, 0, units.data()); });
        EXPECT_EQ(hit.loads, 0u);
        EXPECT_EQ(hit.renders, 0u);
    }
}

TEST_F(TextRenderOnceTest, MeasuringLoadsWithoutRendering) {
    std::vector<unsigned short> units = fixtures::Wide(u"国");
    tagSIZE size{};
    const MFTGlyphWork measured = WorkOf([&] { MGetTextSize(units.data(), &size); });
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(measured.loads, 1u);
    EXPECT_EQ(measured.renders, 0u);
    drawing_test::DrawingSurface surface(64, 64, 16);
    const MFTGlyphWork drawn = WorkOf([&] { MDrawText(0, 0, units.data()); });
    EXPECT_EQ(drawn.loads, 0u);
    EXPECT_EQ(drawn.renders, 1u);
}

}  // namespace
