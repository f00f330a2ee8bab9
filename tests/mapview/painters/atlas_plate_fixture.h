#pragma once
// The atlas painter set up for road-name plates: the installed fonts behind a font cache of its
// own, an overlap control whose label area starts 30 pixels below the top of the 320 x 240 view,
// and plate styles per line class.
#include <gtest/gtest.h>

#include "tests/mapview/atlas_painter_fixture.h"
#include "drawing/text/font_lib.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/drawing/installed_fonts.h"

namespace mapview_test {

constexpr int kLabelTop = 30;

class AtlasPlateTest : public AtlasPainterTest {
protected:
    void SetUp() override {
        REQUIRE_GOLDEN_FONTS();
        AtlasPainterTest::SetUp();
        MGraphFontInit();
        const tagRECT labels{0, kLabelTop, kWidth, kHeight};
        m_rects.SetBoundary(&labels);
        m_rects.ResetObjects();
        m_painter.m_pLabelGDIRes = &m_fonts;
        m_painter.m_pRectLmtCtrl = &m_rects;
        m_zoom.m_ScaleSet.MaxTextRoadObj = 20;
        m_zoom.m_ScaleSet.MaxTextRoadLen = 30;
        m_fontsUsed = true;
    }
    void TearDown() override {
        if (!m_fontsUsed) {
            return;
        }
        m_fonts.Cleanup();
        MGraphFontExit();
        AtlasPainterTest::TearDown();
    }

    // Names of class c on plates: the label flag, the font and the two colours.
    void StylePlates(unsigned c, unsigned char fontSize, unsigned textColour, unsigned plateColour,
                     bool bold = false) {
        LineStyle(c).ShowText = 1;
        m_zoom.m_ScaleSet.LineFont[c] = MM4_PROFILE_FONT_SET{1, bold ? 1u : 0u, 0, fontSize};
        Palette().LineRGBFont[c] = textColour;
        Palette().LineRGBFontFrame[c] = plateColour;
    }

    CShareGDIRes m_fonts{nullptr};
    CRectLmtCtrl m_rects;
    bool m_fontsUsed = false;
};

}  // namespace mapview_test
