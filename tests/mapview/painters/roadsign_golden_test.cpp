// Route-number signs on the real roads of Schaan: the map's areas and roads, then a board with
// the road's number at the middle of every numbered main road, each number once, compared with a
// golden picture.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "drawing/text/font_lib.h"
#include "tests/mapview/painters/extract_view_fixture.h"
#include "mapview/painters/map_paint_roadsign.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "tests/mapview/painters/roadsign_fixture.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/fonts/ui_font.h"

namespace {

using drawing_test::DrawingSurface;

// The main road classes (motorway, trunk, primary, secondary) and their boards.
constexpr unsigned char kClassSignStyles[] = {1, 1, 2, 2};

class RoadsignGoldenTest : public mapview_test::ExtractViewTest {
protected:
    void SetUp() override {
        ExtractViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        REQUIRE_GOLDEN_FONTS();
        MGraphFontInit();
        CUIFont::m_obShareFont.CreateWithDensity(160);
        m_fontsOpen = true;
        fixtures::WideText path(m_dir.Write("poi.psu", mapview_test::SignPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(path), 1);
        const tagRECT screen{0, 0, mapview_test::kWidth, mapview_test::kHeight};
        m_placed->SetBoundary(&screen);
        for (unsigned c = 0; c < std::size(kClassSignStyles); ++c) {
            LineStyle(c).RoadSign = kClassSignStyles[c];
        }
        m_signs.m_pLineIntersection = &m_view;
        m_signs.m_pZoomCtrl = &m_zoom;
        m_signs.m_pAniPOIBitmaps = &m_icons;
        m_signs.m_pRectLmtCtrl = m_placed.get();
        m_signs.m_pMapEngine = &m_map->engine;
        m_signs.m_pLabelGDIRes = &m_fonts;
    }
    void TearDown() override {
        if (m_fontsOpen) {
            m_fonts.Cleanup();
            CUIFont::m_obShareFont.Cleanup();
            MGraphFontExit();
        }
        ExtractViewTest::TearDown();
    }

    bool m_fontsOpen = false;
    fixtures::ScratchDir m_dir;
    CAniPOIShareBitmaps m_icons;
    std::unique_ptr<CRectLmtCtrl> m_placed = std::make_unique<CRectLmtCtrl>();
    CShareGDIRes m_fonts{nullptr};
    CMapPaintRoadsign m_signs;
};

TEST_F(RoadsignGoldenTest, NumberedMainRoadsOfSchaan) {
    // A little east of the atlas view's centre, where road 16 leaves Schaan.
    const tagPOINT centre{mapview_test::kSchaan.x + 1000, mapview_test::kSchaan.y};
    threed_test::UseTiltedCamera(m_view, centre, 0.0f, 0.0f, mapview_test::kSchaanViewDistance);
    GatherAround(centre, mapview_test::kExtractGatherSpan, true);
    DrawingSurface surface(mapview_test::kWidth, mapview_test::kHeight, 24, mapview_test::kBackground);
    DrawMap();
    m_signs.GisDrawLineLoadSign(nullptr);
    EXPECT_GT(m_placed->GetCount(), 0);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "roadsign_schaan"), "");
}

}  // namespace

// Road 28 through Vaduz in the tilted view: the board takes the size of its place's depth.
TEST_F(RoadsignGoldenTest, RoadThroughVaduzTilted) {
    const tagPOINT vaduz{9521900, 47137900};
    threed_test::UseTiltedCamera(m_view, vaduz, 0.9f, 0.0f, mapview_test::kSchaanViewDistance);
    g_mapViewState.m_n3DView = 1;
    GatherAround(vaduz, mapview_test::kExtractGatherSpan, true);
    DrawingSurface surface(mapview_test::kWidth, mapview_test::kHeight, 24, mapview_test::kBackground);
    m_painter.InitBatchElevator();
    DrawMap();
    m_painter.RenderBatchElevator(kElevatorGroundAndRaised, 0);
    m_signs.GisDrawLineLoadSign(nullptr);
    EXPECT_GT(m_placed->GetCount(), 0);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "roadsign_vaduz_tilted"), "");
}
