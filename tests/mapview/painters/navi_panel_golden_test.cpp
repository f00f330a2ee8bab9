// The navigation panel in each of its layouts on an 800 x 480 screen, with the information strip
// of the toolbar beside it, compared with golden pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing/batch_draw.h"
#include "mapview/painters/map_paint_navi_indicate_area.h"
#include "mapview/scenes/plot_car_navi_layout.h"
#include "tests/fixtures/png_writer.h"
#include "tests/mapview/navi_scene_host.h"
#include "ui/packages/ui_dy_group.h"
#include "ui/controls/ui_text.h"

namespace {

using namespace mapview_test;

// Sets up a navigation state, lets the scene choose its panel layout, and compares both the chosen
// layout and the finished picture with what is expected. Each table entry changes a fresh panel
// world before any frame is drawn, so the layout follows from the state and is not set directly.
// The strip is drawn last, onto the back buffer the frames have filled, and the comparison covers
// panel and strip together.
class NaviPanelGolden : public NaviSceneTest {
protected:
    // The strip drawn the way the toolbar draws it: its objects, then the painter's contents.
    void DrawStrip() {
        CUIDyGroupObject strip;
        fixtures::WideText path(m_dir.File("NaviScene.psu").c_str());
        ASSERT_EQ(1, strip.OpenUIResource(path, kStripGroup, 0));
        strip.SetObjectBudget(CPlotCarNaviMapScene::kGroupBudget);
        strip.ForceLoadAll();
        CMapPaintIndicateArea painter;
        m_world->Link(painter);
        ASSERT_EQ(1, MBeginBatchDraw(m_scene->GetBackBuffer()));
        for (auto* node = strip.GetObjects().GetHead(); node; node = node->next) {
            // The objects get no surface of their own, so the batch begun on the scene's back
            // buffer has to be open around this loop and the painter's call.
            node->object->Draw(static_cast<M_DIB*>(nullptr));
        }
        painter.PlotCarNaviDrawInfo(strip.FindID(kStripCompass),
                                    static_cast<CUIText*>(strip.FindID(kStripSpeed)),
                                    static_cast<CUIText*>(strip.FindID(kStripRoad)));
        MEndBatchDraw();
    }
};

// The name serves as both the golden picture's name and the failure label; set runs on the new
// world before its first frame.
struct GoldenCase {
    const char* name;
    uint32_t layout;
    std::function<void(NaviPanelWorld&)> set;
};

// Shared by the L2, L4, M2 and S2 entries. It writes only the turn record, so an entry can choose
// its own turn distance, such as 720 for M2 or 18000 for S2.
void RoadType(NaviPanelWorld& w) {
    w.navi.turnInfo.turnRecord = {2, 1, 0, 0};  // a motorway fork to the left
}
// Adds a second turn 150 after the first; this makes L4 out of the L2 state and RAMP2 out of
// RAMP1.
void Following(NaviPanelWorld& w) {
    w.navi.turnInfo.followRecord = {1, 2, 0, 0, 0, kVoiceStageNothingDue};
    w.navi.turnInfo.followDistance = 150;
}
void Board(NaviPanelWorld& w) {
    w.config.option.SetByte(592, 1);
    w.SetText(w.navi.turnInfo.rampDirection, kNextTurnTextUnits, u"Vaduz Sued&12");
}
void Facilities(NaviPanelWorld& w) {
    w.config.option.SetBytes(588, {1, 2});
    w.SetFacility(0, 2400, u"Ausfahrt Vaduz|A13");
    w.SetFacility(1, 5100, u"Rastplatz Triesen");
}
// Mode 1 leads to RAMP1, RAMP2 or RAMP3, depending on what else the entry sets; mode 2 leads to
// RAMP4.
void Junction(NaviPanelWorld& w, uint8_t mode) {
    w.config.option.SetByte(564, mode);
    w.ShowJunctionPicture();
}

TEST_F(NaviPanelGolden, EveryLayout) {
    const std::vector<GoldenCase> cases = {
        {"navi_panel_no_fix", NAVI_PANEL_NO_GUIDANCE, [](NaviPanelWorld& w) { w.navi.fix.validity = 'V'; }},
        {"navi_panel_l1", NAVI_PANEL_L1, [](NaviPanelWorld&) {}},
        {"navi_panel_l2", NAVI_PANEL_L2, RoadType},
        {"navi_panel_l3", NAVI_PANEL_L3, Board},
        {"navi_panel_l4", NAVI_PANEL_L4,
         [](NaviPanelWorld& w) {
             RoadType(w);
             Following(w);
         }},
        {"navi_panel_l5", NAVI_PANEL_L5, Facilities},
        {"navi_panel_m1", NAVI_PANEL_M1, [](NaviPanelWorld& w) { w.navi.turnInfo.turnDistance = 650; }},
        {"navi_panel_m2", NAVI_PANEL_M2,
         [](NaviPanelWorld& w) {
             RoadType(w);
             w.navi.turnInfo.turnDistance = 720;
             w.SetText(w.navi.turnInfo.endName, kNextTurnTextUnits, u"Stop");
         }},
        {"navi_panel_s1", NAVI_PANEL_S1, [](NaviPanelWorld& w) { w.navi.turnInfo.turnDistance = 4300; }},
        {"navi_panel_s2", NAVI_PANEL_S2,
         [](NaviPanelWorld& w) {
             RoadType(w);
             w.navi.turnInfo.turnDistance = 18000;
             w.SetText(w.navi.turnInfo.endName, kNextTurnTextUnits, u"Destination");
         }},
        {"navi_panel_ramp1", NAVI_PANEL_RAMP1, [](NaviPanelWorld& w) { Junction(w, 1); }},
        {"navi_panel_ramp2", NAVI_PANEL_RAMP2,
         [](NaviPanelWorld& w) {
             Junction(w, 1);
             Following(w);
         }},
        {"navi_panel_ramp3", NAVI_PANEL_RAMP3,
         [](NaviPanelWorld& w) {
             Junction(w, 1);
             Facilities(w);
         }},
        {"navi_panel_ramp4", NAVI_PANEL_RAMP4, [](NaviPanelWorld& w) { Junction(w, 2); }},
    };
    for (const GoldenCase& c : cases) {
        // The framework has already run SetUp before the test body, so every pass tears down
        // first. The last pass leaves its world standing for the framework's own TearDown.
        TearDown();
        SetUp();
        c.set(*m_world);
        Frame();
        Frame();
        // A mismatch is recorded without stopping, so the remaining layouts are still checked.
        EXPECT_EQ(c.layout, m_scene->GetLayout()) << c.name;
        DrawStrip();
        EXPECT_EQ("", fixtures::CompareWithGolden(*m_scene->GetBackBuffer(), "mapview", c.name)) << c.name;
    }
}

}  // namespace
