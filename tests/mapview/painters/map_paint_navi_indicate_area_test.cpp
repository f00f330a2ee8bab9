// The information strip of the navigation toolbar: compass sectors, the speed and its colours,
// and the road and area names, each by its option.
#include "mapview/painters/map_paint_navi_indicate_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapview/painters/map_paint_navi_parts.h"
#include "tests/mapview/painters/navi_painter_fixture.h"

namespace {

using namespace mapview_test;

// The rows agree with (heading + 15) / 30 in whole numbers, modulo 12: 14 gives 29 / 30 = 0, 15
// gives 30 / 30 = 1, and 345 gives 12, which wraps to 0. A heading past a full turn is accepted as
// well: 375 gives 390 / 30 = 13, sector 1.
TEST(CompassSector, ThirtyDegreeSectorsWithSectorZeroAroundNorth) {
    const std::vector<std::pair<uint16_t, int>> cases = {
        {0, 0},   {10, 0},   {14, 0},  {15, 1},  {44, 1},  {45, 2},
        {180, 6}, {344, 11}, {345, 0}, {350, 0}, {359, 0}, {375, 1},
    };
    for (const auto& [heading, sector] : cases) {
        EXPECT_EQ(sector, CMapPaintIndicateArea::CompassSector(heading)) << heading;
    }
}

TEST(NaviTextBuilder, CutsWhatDoesNotFitAndStaysTerminated) {
    unsigned short out[8];
    // The capacity includes the terminator, so the seven letters of the first text fill the buffer
    // and the last one adds nothing. The null in the middle of the chain is passed over.
    CNaviTextBuilder text(out, 8);
    EXPECT_TRUE(text.Empty());
    const std::vector<unsigned short> road = fixtures::Wide(u"Landstr");
    const std::vector<unsigned short> more = fixtures::Wide(u"asse 12");
    text.Append(road.data()).Append(nullptr).Append(more.data());
    EXPECT_EQ("Landstr", fixtures::Narrow(out));
    EXPECT_FALSE(text.Empty());
}

using InfoStrip = NaviPainterTest;

TEST_F(InfoStrip, SpeedAndItsColours) {
    struct Case {
        char fix;
        bool statusBlock;
        uint32_t simulating;
        uint16_t speed;
        uint8_t palette;
        uint8_t limit;  // of the car's road class
        const char* shown;
        unsigned face;
        unsigned border;
    };
    const std::vector<Case> cases = {
        {'A', true, 0, 72, 0, 80, "72", 0x0A0A0A, 0xFFFFFF},
        {'A', true, 0, 80, 0, 80, "80", 0x0A0A0A, 0xFFFFFF},  // at the limit is not above it
        {'A', true, 0, 95, 0, 80, "95", 0x0000FF, 0xF0F0F0},
        {'A', true, 0, 95, 1, 80, "95", 0x0000FF, 0xF0F0F0},
        {'A', true, 0, 72, 2, 80, "72", 0xFFFFFF, 0x0A0A0A},
        {'A', true, 0, 200, 0, 0, "200", 0x0A0A0A, 0xFFFFFF},  // no limit for the class
        {'V', true, 0, 72, 0, 80, "--", 0x0A0A0A, 0xFFFFFF},
        {'V', true, 1, 72, 0, 80, "72", 0x0A0A0A, 0xFFFFFF},
        {'V', false, 0, 72, 0, 80, "(none)", 0, 0},
    };
    for (const Case& c : cases) {
        // Dropping the group gives each row a text object without content; otherwise the last row,
        // which expects no text, would still find the 72 of the row before it.
        m_groups.erase(kStripGroup);
        m_world->navi.fix.validity = static_cast<uint8_t>(c.fix);
        m_world->status.m_bSimulating = c.simulating;
        m_world->zoom.m_nColorPalette = c.palette;
        m_world->config.runtime.SetByte(SWendaxCfg_Runtime::kTableB + 3, c.limit);
        // With a void fix the status block decides the outcome: present but not simulating gives
        // dashes, simulating gives the speed, and no block leaves the text unset.
        m_strip.m_pNaviDeviceStatus = c.statusBlock ? &m_world->status : nullptr;
        CUIText* speed = Text(kStripGroup, kStripSpeed);
        m_strip.zeq_show_speed(c.speed, speed);
        EXPECT_EQ(c.shown, Shown(kStripGroup, kStripSpeed)) << c.speed << " " << c.fix;
        // The colours are compared only where a text was set, so the zeros in the last row are
        // placeholders.
        if (speed->GetText()) {
            EXPECT_EQ(c.face, speed->Font().GetColor()) << c.speed;
            EXPECT_EQ(c.border, speed->Font().GetShadowColor()) << c.speed;
        }
    }
}

TEST_F(InfoStrip, SimulationShowsEightyAndTheCompassFollowsTheMap) {
    m_world->status.m_bSimulating = 1;
    // The negative angle is brought into 0 to 359 before the sector is taken: -90 becomes 270, and
    // 285 / 30 = 9.
    m_world->zoom.m_nNorthAngle = -90;  // 270 degrees: sector 9
    m_strip.PlotCarNaviDrawInfo(Object(kStripGroup, kStripCompass), Text(kStripGroup, kStripSpeed), nullptr);
    EXPECT_EQ("80", Shown(kStripGroup, kStripSpeed));
    EXPECT_EQ(IconPixels(CompassIcon(9), 0xD93A2B), PixelsIn(Object(kStripGroup, kStripCompass), 0xD93A2B));
}

TEST_F(InfoStrip, RoadAndAreaNamesByTheirOptions) {
    struct Case {
        uint8_t roadName;
        uint8_t areaName;
        bool onRoad;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {1, 0, true, "Landstrasse "},  {1, 1, true, "Landstrasse Vaduz,Triesen"},
        {0, 1, true, "Vaduz,Triesen"}, {1, 1, false, ""},  // nothing in view to name the area by
        {0, 0, true, "(none)"},
    };
    for (const Case& c : cases) {
        m_groups.erase(kStripGroup);
        // Byte 594 switches the road name and byte 593 the area names. The road name brings its
        // own trailing space, which stays when no area follows. With both off the text is not
        // touched at all, whereas both on without a road sets an empty text.
        m_world->config.option.SetByte(594, c.roadName);
        m_world->config.option.SetByte(593, c.areaName);
        m_world->navi.matched.road = c.onRoad ? m_world->RoadId(1) : kNoTopologyId;
        m_strip.PlotCarNaviDrawInfo(nullptr, nullptr, Text(kStripGroup, kStripRoad));
        EXPECT_EQ(c.shown, Shown(kStripGroup, kStripRoad)) << int(c.roadName) << int(c.areaName) << c.onRoad;
    }
}

TEST_F(InfoStrip, NoAreaCodesWithoutViewElements) {
    // The -1 marks an output that was not written: a call that returns 0 leaves the caller's value
    // alone.
    int city = -1;
    int town = -1;
    EXPECT_EQ(0, m_strip.GetMapObjAreaCode(&city, &town));
    EXPECT_EQ(0, m_strip.GetMapObjAreaCode(nullptr, nullptr));
    // The engine is taken away last, because the two calls above have to get past it to reach the
    // missing view elements.
    m_strip.m_pMapEngine = nullptr;
    EXPECT_EQ(0, m_strip.GetMapObjAreaCode(&city, &town));
    EXPECT_EQ(-1, city);
}

}  // namespace
