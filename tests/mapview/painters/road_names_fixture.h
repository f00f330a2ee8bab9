#pragma once
// The atlas painter over the real Liechtenstein map with its names: a 480 x 320 screen, the
// installed fonts behind a font cache of the painter's own, round POI icons, and a style that
// writes the names of every road class along the road (dark letters bordered in the road's fill),
// the names of points of interest above their icons and of woods, meadows and water at their
// middle, each bordered in white. The label area starts 30 pixels below the top of the screen.
#include <gtest/gtest.h>

#include "drawing/text/font_lib.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/mapview/atlas_extract_fixture.h"
#include "tests/mapview/atlas_icon_fixture.h"

namespace mapview_test {

constexpr int kNamesWidth = 480;
constexpr int kNamesHeight = 320;
constexpr int kNamesLabelTop = 30;
// Icons are placed only where the largest of them stays whole on the screen.
constexpr int kNamesIconMargin = 16;
constexpr unsigned kNameText = MRGB(50, 50, 50);
constexpr unsigned kPOILabelText = MRGB(70, 50, 40);
constexpr unsigned kAreaLabelText = MRGB(50, 100, 60);
constexpr unsigned kLabelBorder = MRGB(255, 255, 255);

class RoadNamesTest : public ExtractAtlasTest {
protected:
    void SetUp() override {
        ExtractAtlasTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont);
        MGraphShapeExit();
        MGraphShapeInit(kNamesWidth, kNamesHeight);
        MGraphFontInit();
        m_fontsUsed = true;
        StyleNames();
        StyleIcons();
        const tagRECT labels{0, kNamesLabelTop, kNamesWidth, kNamesHeight};
        m_labels.SetBoundary(&labels);
        m_labels.ResetObjects();
        m_painter.m_pLabelGDIRes = &m_fonts;
        m_painter.m_pRectLmtCtrl = &m_labels;
    }
    void TearDown() override {
        if (m_fontsUsed) {
            m_fonts.Cleanup();
            MGraphFontExit();
        }
        ExtractAtlasTest::TearDown();
    }

    void StyleNames() {
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            LineStyle(c).ShowText = 1;
            const bool main = c < 3;
            m_zoom.m_ScaleSet.LineFont[c] = MM4_PROFILE_FONT_SET{1, main ? 1u : 0u, 1, 13};
            Palette().LineRGBFont[c] = kNameText;
        }
        SZoomScaleSet& set = m_zoom.m_ScaleSet;
        set.POIFont = MM4_PROFILE_FONT_SET{1, 0, 1, 12};
        set.MaxTextPOIObj = 30;
        Palette().POIRGBFont = kPOILabelText;
        Palette().POIRGBFontFrame = kLabelBorder;
        set.PolygonFont = MM4_PROFILE_FONT_SET{1, 0, 1, 13};
        set.MaxTextPolygonObj = 10;
        AreaStyle(kGreenClass).ShowText = 1;
        AreaStyle(kWaterClass).ShowText = 1;
        Palette().PolyRGBFont = kAreaLabelText;
        Palette().PolyRGBFontFrame = kLabelBorder;
    }

    // Amenities, shops and tourism in three colours, named.
    void StyleIcons() {
        fixtures::WideText path(m_map->dir.Write("poi.psu", DiscIconPackage()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        m_zoom.m_rcValid = tagRECT{kNamesIconMargin, kNamesIconMargin, kNamesWidth - kNamesIconMargin,
                                   kNamesHeight - kNamesIconMargin};
        for (unsigned c = 0; c < 3; ++c) {
            m_zoom.m_ScaleSet.POISet[c] = MMF_PROFILE_POI_SETV4{1, 1, static_cast<unsigned char>(c), 18};
        }
        m_zoom.m_ScaleSet.MaxDrawPOIObj = 30;
        m_painter.m_pAniPOIBitmaps = &m_icons;
    }

    // The camera of the screen over the centre and the engine's gathering about it, with names.
    void LookAt(tagPOINT centre, float pitch, float rotation, float distance, int32_t span = kExtractGatherSpan) {
        threed_test::UseTiltedCamera(m_view, centre, pitch, rotation, distance, 1.0f, kNamesWidth, kNamesHeight);
        g_mapViewState.m_n3DView = pitch != 0 ? 1 : 0;
        ASSERT_NE(nullptr, GatherAround(centre, span, true));
    }

    CShareGDIRes m_fonts{nullptr};
    CRectLmtCtrl m_labels;
    CAniPOIShareBitmaps m_icons;
    bool m_fontsUsed = false;
};

}  // namespace mapview_test
