// The navigation panel scene: its layout groups, the first frame, which group stays loaded, the
// choice from the navigation data and the map shift it takes back.
#include "mapview/scenes/plot_car_navi_map_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/core/scene_classes.h"
#include "mapview/scenes/plot_car_navi_layout.h"
#include "raster/dib_pixels.h"
#include "tests/mapview/navi_scene_host.h"

namespace {

using namespace mapview_test;

using NaviScene = NaviSceneTest;

// Whether the frame left the back buffer as plain map.
bool PlainMap(M_DIB* buffer) {
    // Looks at every seventh pixel in both directions, which is quick and enough for panel
    // pictures; a detail narrower than seven pixels can fall between the samples.
    for (int y = 0; y < kPanelHeight; y += 7) {
        for (int x = 0; x < kPanelWidth; x += 7) {
            unsigned colour = 0;
            MDibGetPixel(buffer, x, y, &colour, nullptr);
            // The map colour is taken through 565 and back before comparing, because that
            // conversion drops the low bits of each channel.
            if (colour != MRGB565ToColor(MColorToRGB565(kMapColour))) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(NaviScene, FirstFrameShowsNothingAndOnlyTheChosenGroupIsLoaded) {
    for (uint32_t layout : kNaviPanelLayouts) {
        // Opened, nothing loaded yet but the picture-only layout's picture, read for its size.
        EXPECT_EQ(layout == NAVI_PANEL_RAMP4 ? 1 : 0, Loaded(layout)) << layout;
    }
    Frame();
    // The first frame already chooses the layout, though it draws nothing; the second one draws.
    EXPECT_EQ(NAVI_PANEL_L1, m_scene->GetLayout());
    EXPECT_TRUE(PlainMap(m_scene->GetBackBuffer()));
    Frame();
    EXPECT_FALSE(PlainMap(m_scene->GetBackBuffer()));
    for (uint32_t layout : kNaviPanelLayouts) {
        // All groups but the chosen one are at 0, which includes the picture of NAVI_PANEL_RAMP4
        // that was counted before the first frame.
        EXPECT_EQ(layout == NAVI_PANEL_L1 ? 10 : 0, Loaded(layout)) << layout;
    }

    m_world->navi.fix.validity = 'V';  // the fix is lost while the route stays
    Frame();
    EXPECT_EQ(NAVI_PANEL_NO_GUIDANCE, m_scene->GetLayout());
    // Without guidance m_nTurnIcon carries the status code in place of a turn; 1 is the code for a
    // lost fix on a route.
    EXPECT_EQ(1, m_scene->m_nTurnIcon);
    // The switch releases the old group as well as loading the new one.
    EXPECT_EQ(0, Loaded(NAVI_PANEL_L1));
    EXPECT_EQ(3, Loaded(NAVI_PANEL_NO_GUIDANCE));
}

// Calls AnalyseLayoutMode() directly, without a frame, and runs it twice on one scene: the second
// pass must clear what the first one found.
TEST_F(NaviScene, PainterStateComesFromTheNavigationData) {
    m_world->navi.turnInfo.turnRecord = {1, 2, 0, 0};  // turn right
    m_world->navi.turnInfo.followRecord = {1, 1, 0, 0, 0, kVoiceStageNothingDue};
    m_world->SetText(m_world->navi.turnInfo.endName, kNextTurnTextUnits, u"Destination");
    m_world->SetText(m_world->navi.turnInfo.rampDirection, kNextTurnTextUnits, u"Schaan&3");
    m_world->SetFacility(1, 900, u"Ausfahrt Vaduz");
    // Byte 588 switches the freeway entries on, and the second pass switches them off with a 0
    // there; the byte after it is set to 2.
    m_world->config.option.SetBytes(588, {1, 2});
    m_world->config.option.SetByte(592, 0);
    m_scene->AnalyseLayoutMode();
    EXPECT_EQ(2, m_scene->m_nTurnIcon);
    EXPECT_EQ(5, m_scene->m_nStopIcon);
    EXPECT_EQ(-1, m_scene->m_nRoadTypeIcon);
    EXPECT_EQ(1, m_scene->m_bFollowingTurn);
    EXPECT_EQ(1, m_scene->m_nFollowingIcon);
    EXPECT_EQ(0, m_scene->m_bExitBoard);  // the exit-board option is off
    // Stops here if nothing was collected, since the next line reads the first entry.
    ASSERT_EQ(1, m_scene->m_nFreewayCount);
    // The entry points into the navigation data itself and is no copy, so it is valid only as long
    // as those facts are.
    EXPECT_EQ(&m_world->navi.turnInfo.facilities[1], m_scene->m_FreewayInfo[0].info);
    // One following turn and one freeway entry are two extras, which gives L5 near the turn.
    EXPECT_EQ(NAVI_PANEL_L5, m_scene->GetLayout());

    m_world->navi.turnInfo.turnRecord = {0, 0, 0, 0};  // no icon for the turn: straight on
    m_world->navi.turnInfo.followRecord = {};
    m_world->config.option.SetByte(588, 0);
    m_scene->AnalyseLayoutMode();
    EXPECT_EQ(0, m_scene->m_nTurnIcon);
    EXPECT_EQ(0, m_scene->m_bFollowingTurn);
    EXPECT_EQ(0, m_scene->m_nFreewayCount);
    // The pointer of the first pass must be gone too, not only the count.
    EXPECT_EQ(nullptr, m_scene->m_FreewayInfo[0].info);
    EXPECT_EQ(NAVI_PANEL_L1, m_scene->GetLayout());
}

// Reaching the destination ends the route: the panel goes on showing the arrival, the stop icon
// of the destination and the last distances, until navigation finishes. A route ended otherwise
// leaves the no-route status.
TEST_F(NaviScene, AtTheDestinationThePanelKeepsShowingTheArrival) {
    m_world->SetText(m_world->navi.turnInfo.endName, kNextTurnTextUnits, u"Destination");
    m_world->navi.turnInfo.turnDistance = 12;
    m_world->navi.arrivalDistance = 12;
    // Takes the destination out, which ends the route. With destinationReached still 0 this counts
    // as a route ended otherwise.
    m_world->Route().DeleteRouteNode(1, 0);
    m_scene->AnalyseLayoutMode();
    EXPECT_EQ(NAVI_PANEL_NO_GUIDANCE, m_scene->GetLayout());
    EXPECT_EQ(kNaviStatusNoRoute, m_scene->m_nTurnIcon);

    m_world->navi.destinationReached = 1;
    // Two frames, because the first frame of the scene leaves the map plain.
    Frame();
    Frame();
    EXPECT_EQ(NAVI_PANEL_L1, m_scene->GetLayout());
    EXPECT_EQ(5, m_scene->m_nStopIcon);  // the destination
    EXPECT_FALSE(PlainMap(m_scene->GetBackBuffer()));
}

TEST_F(NaviScene, PictureOnlyModeShowsThePictureWhateverTheEntries) {
    m_world->ShowJunctionPicture();
    // Byte 564 is the junction view mode; 2 shows the picture alone.
    m_world->config.option.SetByte(564, 2);
    m_world->config.option.SetBytes(588, {1, 3});
    m_world->SetFacility(0, 900, u"Ausfahrt Vaduz");
    m_world->SetFacility(1, 1900, u"Ausfahrt Schaan");
    m_scene->AnalyseLayoutMode();
    EXPECT_EQ(NAVI_PANEL_RAMP4, m_scene->GetLayout());
    // The mode stays at 2 but there is no picture any more, so the two freeway entries count again
    // and give L5.
    m_world->Ramp().SetDisplayState(CRampBitmap::kNothingShown);
    m_scene->AnalyseLayoutMode();
    EXPECT_EQ(NAVI_PANEL_L5, m_scene->GetLayout());
}

// Only x is taken back; the y and z parts of the shift, 12 and 3, have to survive.
TEST_F(NaviScene, HorizontalMapShiftIsTakenBack) {
    m_world->view.ShiftWorld(40, 12, 3);
    m_scene->AnalyseLayoutMode();
    _D3DVECTOR shift{};
    m_world->view.GetShiftWorld(&shift);
    EXPECT_EQ(0, shift.x);
    EXPECT_EQ(12, shift.y);
    EXPECT_EQ(3, shift.z);
    // Sets the shift again, as the analysis has just cleared it. Showing the scene leaves it
    // alone, hiding the scene takes it back.
    m_world->view.ShiftWorld(40, 12, 3);
    m_scene->SetVisible(1);
    m_world->view.GetShiftWorld(&shift);
    EXPECT_EQ(40, shift.x);
    m_scene->SetVisible(0);
    m_world->view.GetShiftWorld(&shift);
    EXPECT_EQ(0, shift.x);
}

TEST_F(NaviScene, LayoutSwitchReloadsTheChosenGroupHalfTransparent) {
    // The analysis chooses the group, and ServiceNote() is then enough to have it loaded, without
    // a frame.
    m_scene->AnalyseLayoutMode();
    m_scene->ServiceNote();
    EXPECT_EQ(10, Loaded(NAVI_PANEL_L1));
    CUIDyGroupObject* group = m_scene->GetLayoutGroups().FindUIResource(NAVI_PANEL_L1);
    // Walks the whole list of the group, since a single object left at another opacity would stand
    // out in the panel.
    for (auto* node = group->GetObjects().GetHead(); node; node = node->next) {
        EXPECT_EQ(CPlotCarNaviMapScene::kSwitchedOpacity, node->object->GetOpacity());
    }
}

TEST_F(NaviScene, MissingPackageLeavesThePanelEmpty) {
    // The table entry is set to null right after the delete, so that the scene finds no package
    // and no dangling pointer.
    delete g_cPsuTable[PSU_NAVI_SENCE].file;
    g_cPsuTable[PSU_NAVI_SENCE].file = nullptr;
    // Initialising still reports success. The layout comes from the navigation data and is chosen
    // as usual; there are just no pictures to draw.
    EXPECT_EQ(1, m_scene->InitRes());
    Frame();
    Frame();
    EXPECT_EQ(NAVI_PANEL_L1, m_scene->GetLayout());
    EXPECT_TRUE(PlainMap(m_scene->GetBackBuffer()));
}

TEST(NaviPanelScenes, RegisteredForTheirId) {
    EXPECT_EQ(1, RegisterNaviPanelScenes());
    // Replaces the registered entry by null, so that this test does not leave the class registered
    // for the ones after it.
    EXPECT_EQ(1, RegisterSceneClass(CPlotCarNaviMapScene::kSceneID, nullptr));
}

}  // namespace
