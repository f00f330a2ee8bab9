// The navigation panel painter: distances and their units, the time to go, road names, the stop
// icon in place of the turn icon, the extras of the layouts with one and two extra parts, the
// status layout and the junction picture.
#include "mapview/painters/map_paint_navi.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/mapview/painters/navi_painter_fixture.h"

namespace {

using namespace mapview_test;

using NaviPainter = NaviPainterTest;

// Values are cut, not rounded: 999 m becomes 990, and 9949 m becomes 9.9 km. Tens of metres apply
// from 100 m, one decimal from 1000 m, whole kilometres from 10 km. The largest input is held at
// the signed maximum, 2147483647 m, hence 2147483 and not 4294967.
TEST_F(NaviPainter, TurnDistanceAndUnit) {
    struct Case {
        uint32_t metres;
        const char* number;
        bool metresUnit;
    };
    const std::vector<Case> cases = {
        {0, "0", true},
        {99, "99", true},
        {999, "990", true},
        {1000, "1.0", false},
        {9949, "9.9", false},
        {10500, "10", false},
        {UINT32_MAX, "2147483", false},
    };
    CUIText* number = Text(25011, 25015);
    CUIBase* unit = Object(25011, 25016);
    for (const Case& c : cases) {
        // The unit icon is checked by counting its pixels on the shared surface, so the icon of
        // the previous row has to be wiped first.
        MDibFillRect(&m_surface->Dib(), 0, 0, kPanelWidth, kPanelHeight, kGround);
        m_navi.zeq_show_turndist(c.metres, number, unit, 1);
        EXPECT_EQ(c.number, Shown(25011, 25015)) << c.metres;
        EXPECT_EQ(IconPixels(UnitIcon(c.metresUnit), kWhite), PixelsIn(unit, kWhite)) << c.metres;
    }
}

TEST_F(NaviPainter, ZeroDistanceIsLeftOutUnlessAlwaysShown) {
    // The last argument decides about zero: with 0 neither the number nor the unit is drawn, while
    // the table above passes 1 and gets a 0 in metres.
    m_navi.zeq_show_turndist(0, Text(25011, 25015), Object(25011, 25016), 0);
    EXPECT_EQ("(none)", Shown(25011, 25015));
    EXPECT_EQ(0, PixelsIn(Object(25011, 25016), kWhite));
}

TEST_F(NaviPainter, RemainingDistanceAndTimeToGo) {
    struct Case {
        uint32_t metres;
        uint16_t speed;
        const char* distance;
        const char* time;
    };
    // 70 % of the speed, at least 25 km/h (416 m a minute); minutes rounded up.
    const std::vector<Case> cases = {
        {10000, 0, "10", "00:25"},  // 10000 / 416 = 24.04
        {0, 50, "0.0", "00:00"},
        {5830, 50, "5.8", "00:10"},  // 35 km/h: 583 m a minute
        {5831, 50, "5.8", "00:11"},
        {100000, 100, "100", "01:26"},  // 70 km/h: 1166 m a minute, 85.8 minutes
        {1000, 35, "1.0", "00:03"},     // 24 km/h counts as 25: 2.4 minutes
        {UINT32_MAX, 0, "2147483", "172074:01"},
    };
    // The last row shows that the time uses the full unsigned distance although the distance text
    // is capped: 4294967295 / 416 rounds up to 10324441 minutes, which is 172074 hours and 1
    // minute. Rounding up by adding 415 in 32 bits would wrap here. Hours have no upper limit and
    // grow past two digits.
    for (const Case& c : cases) {
        m_navi.zeq_show_routedist(c.metres, c.speed, Text(25011, 25017), Text(25011, 25018));
        EXPECT_EQ(c.distance, Shown(25011, 25017)) << c.metres << " m at " << c.speed;
        EXPECT_EQ(c.time, Shown(25011, 25018)) << c.metres << " m at " << c.speed;
    }
}

TEST_F(NaviPainter, RoadNameEndsAtTheFirstSeparator) {
    m_navi.zeq_show_roadname(m_world->RoadId(0), Text(25011, 25012));
    EXPECT_EQ("Zollstrasse", Shown(25011, 25012));
    m_navi.zeq_show_roadname(m_world->RoadId(2), Text(25011, 25012));
    EXPECT_EQ("Austrasse", Shown(25011, 25012));
    // An id without a road leaves the text unset. A text of another group is used, since the first
    // one already holds a name.
    m_navi.zeq_show_roadname(0x7FFFFF, Text(25022, 25023));
    EXPECT_EQ("(none)", Shown(25022, 25023));
}

TEST_F(NaviPainter, StopIconTakesThePlaceOfTheTurnIconInEveryLayout) {
    struct Case {
        uint16_t group;
        uint16_t turn;
        void (CMapPaintNavi::*draw)(CUIGroupData*);
    };
    // Each layout has its own group and its own id for the turn object, but the rule is the same
    // in all nine, so one table drives them through member pointers.
    const std::vector<Case> cases = {
        {25011, 25014, &CMapPaintNavi::PlotCarNaviDrawTurn_L1},
        {25022, 25025, &CMapPaintNavi::PlotCarNaviDrawTurn_L2},
        {25034, 25041, &CMapPaintNavi::PlotCarNaviDrawTurn_L3},
        {25056, 25063, &CMapPaintNavi::PlotCarNaviDrawTurn_L4},
        {25079, 25086, &CMapPaintNavi::PlotCarNaviDrawTurn_L5},
        {25263, 25265, &CMapPaintNavi::PlotCarNaviDrawTurn_M1},
        {25273, 25275, &CMapPaintNavi::PlotCarNaviDrawTurn_M2},
        {25242, 25244, &CMapPaintNavi::PlotCarNaviDrawTurn_S1},
        {25252, 25254, &CMapPaintNavi::PlotCarNaviDrawTurn_S2},
    };
    // The two colours tell the icons apart: one is counted for the stop flag, the other for the
    // turn arrow. Expecting zero of the other colour proves that one icon replaces the other and
    // is not drawn over it.
    const int flagPixels = IconPixels(StatusIcon(5), 0x111111);
    const int arrowPixels = IconPixels(TurnArrow(1, 128), kArrowGreen);
    for (const Case& c : cases) {
        // A stop icon of -1 means none, and the turn icon is drawn; 5 must suppress it although a
        // turn icon is still set.
        for (int stop : {-1, 5}) {
            MDibFillRect(&m_surface->Dib(), 0, 0, kPanelWidth, kPanelHeight, kGround);
            m_navi.m_nTurnIcon = 1;
            m_navi.m_nStopIcon = stop;
            (m_navi.*c.draw)(Group(c.group));
            CUIBase* turn = Object(c.group, c.turn);
            EXPECT_EQ(stop == 5 ? flagPixels : 0, PixelsIn(turn, 0x111111)) << c.group;
            EXPECT_EQ(stop == 5 ? 0 : arrowPixels, PixelsIn(turn, kArrowGreen)) << c.group;
        }
    }
}

TEST_F(NaviPainter, OneExtraIsTheBoardElseTheFollowingTurnElseTheFirstFreewayEntry) {
    // The ampersand splits the board text into a name and a number, which go to two separate
    // texts. The facility name further down is cut at its bar instead.
    m_world->SetText(m_world->navi.turnInfo.rampDirection, kNextTurnTextUnits, u"Vaduz Sued&12");
    m_world->navi.turnInfo.followDistance = 0;
    m_world->SetFacility(0, 0, u"Rastplatz Ost|Tankstelle");
    m_navi.m_FreewayInfo[0] = {&m_world->navi.turnInfo.facilities[0], 0};
    m_navi.m_nFreewayCount = 1;

    // The three sources are filled before the first draw, so the flags alone decide which one
    // wins. They are then cleared one after the other to let the next source through.
    m_navi.m_bExitBoard = 1;
    m_navi.m_bFollowingTurn = 1;
    m_navi.PlotCarNaviDrawTurn_L3(Group(25034));
    EXPECT_EQ("Vaduz Sued", Shown(25034, 25035));
    EXPECT_EQ("12", Shown(25034, 25036));
    EXPECT_EQ("(none)", Shown(25034, 25045));

    m_navi.m_bExitBoard = 0;
    m_navi.PlotCarNaviDrawTurn_L3(Group(25034));
    EXPECT_EQ("0", Shown(25034, 25045));  // a following turn right behind the turn
    EXPECT_EQ("(none)", Shown(25034, 25047));

    m_navi.m_bFollowingTurn = 0;
    m_navi.PlotCarNaviDrawTurn_L4(Group(25056));
    EXPECT_EQ("Rastplatz Ost", Shown(25056, 25070));
    EXPECT_EQ("0", Shown(25056, 25072));  // a freeway entry 0 m away still shows its distance
}

TEST_F(NaviPainter, BoardWithoutNumberUsesTheNameAloneAndFieldsAreCut) {
    // Without an ampersand the whole text is the name. It goes to the text 25059, and the two
    // texts for a split board stay unset.
    m_world->SetText(m_world->navi.turnInfo.rampDirection, kNextTurnTextUnits, u"Rheinpark Stadion Nord");
    m_navi.m_bExitBoard = 1;
    m_navi.PlotCarNaviDrawTurn_L4(Group(25056));
    EXPECT_EQ("Rheinpark Stadi", Shown(25056, 25059));  // 15 units
    EXPECT_EQ("(none)", Shown(25056, 25057));
    EXPECT_EQ("(none)", Shown(25056, 25058));
}

// The two places are filled from one ordered list: the board, the following turn, the first
// freeway entry, the second. With board and following turn both set no entry is left room; with
// only one of them set the first entry takes the second place; with neither, both entries show.
TEST_F(NaviPainter, TwoExtrasTakeTheirPlacesByBoardAndFollowingTurn) {
    m_world->SetText(m_world->navi.turnInfo.rampDirection, kNextTurnTextUnits, u"Schaan&3");
    m_world->navi.turnInfo.followDistance = 180;
    m_world->SetFacility(0, 2400, u"Ausfahrt Vaduz");
    m_world->SetFacility(1, 5100, u"Rastplatz Triesen");
    m_navi.m_FreewayInfo[0] = {&m_world->navi.turnInfo.facilities[0], 0};
    m_navi.m_FreewayInfo[1] = {&m_world->navi.turnInfo.facilities[1], 1};
    m_navi.m_nFreewayCount = 2;
    struct Case {
        int board;
        int following;
        std::vector<std::pair<uint16_t, std::string>> shown;
    };
    const std::vector<Case> cases = {
        {1, 1, {{25080, "Schaan"}, {25097, "180"}, {25090, "(none)"}, {25099, "(none)"}, {25092, "(none)"}}},
        {0, 1, {{25080, "(none)"}, {25090, "180"}, {25097, "(none)"}, {25099, "Ausfahrt Vaduz"}}},
        {0, 0, {{25092, "Ausfahrt Vaduz"}, {25094, "2.4"}, {25099, "Rastplatz Triesen"}, {25101, "5.1"}}},
        {1, 0, {{25080, "Schaan"}, {25099, "Ausfahrt Vaduz"}, {25092, "(none)"}, {25090, "(none)"}}},
    };
    for (const Case& c : cases) {
        // The group is built anew for each row, because a text filled by an earlier row would
        // remain in a place that this row leaves empty.
        m_groups.erase(25079);
        m_navi.m_bExitBoard = c.board;
        m_navi.m_bFollowingTurn = c.following;
        m_navi.PlotCarNaviDrawTurn_L5(Group(25079));
        for (const auto& [id, text] : c.shown) {
            EXPECT_EQ(text, Shown(25079, id))
                << "board " << c.board << ", following " << c.following << ", " << id;
        }
    }
}

TEST_F(NaviPainter, FreewayEntryWithoutRecordDrawsNothing) {
    // Two kinds of missing entry are covered: a slot whose record pointer is null, and no slot at
    // all. Both must return before the icon or a text is touched.
    const SDrawFreewayInfoIndex empty{nullptr, 1};
    m_navi.zeq_show_rampinfo(&empty, Object(25079, 25093), Text(25079, 25092), Text(25079, 25094),
                             Object(25079, 25095), nullptr);
    m_navi.zeq_show_rampinfo(nullptr, Object(25079, 25093), Text(25079, 25092), Text(25079, 25094),
                             Object(25079, 25095), nullptr);
    EXPECT_EQ("(none)", Shown(25079, 25092));
    EXPECT_EQ(0, PixelsIn(Object(25079, 25093), kServiceBlue));
}

TEST_F(NaviPainter, DeviceStatusIconAndText) {
    // Icon and text are independent: a null text still draws the icon and leaves the text object
    // unset.
    m_navi.PlotCarNaviDrawDeviceStatus(Group(25007), 1, nullptr);
    EXPECT_EQ(IconPixels(StatusIcon(1), 0xD93A2B), PixelsIn(Object(25007, 25008), 0xD93A2B));
    EXPECT_EQ("(none)", Shown(25007, 25009));
    const std::vector<unsigned short> text = fixtures::Wide(u"No route");
    m_navi.PlotCarNaviDrawDeviceStatus(Group(25007), 0, text.data());
    EXPECT_EQ("No route", Shown(25007, 25009));
}

TEST_F(NaviPainter, JunctionPictureShowsItsBottomInAShortObjectAndKeepsTheKeyUndrawn) {
    m_world->ShowJunctionPicture();
    struct Case {
        uint16_t group;
        void (CMapPaintNavi::*draw)(CUIGroupData*);
        int height;
        int sourceRow;  // the picture row at the object's top
    };
    // The picture is 300 rows high and aligned to its bottom when the object is shorter: the first
    // row shown is 300 - height, so 260 starts at row 40 and 240 at row 60. An object taller than
    // the picture starts at row 0 and leaves the rest below it bare.
    const std::vector<Case> cases = {
        {25108, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp1, 300, 0},
        {25118, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp2, 260, 40},
        {25134, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp3, 240, 60},
        {25284, &CMapPaintNavi::PlotCarNaviDrawTurn_Ramp4, 480, 0},
    };
    for (const Case& c : cases) {
        MDibFillRect(&m_surface->Dib(), 0, 0, kPanelWidth, kPanelHeight, kGround);
        (m_navi.*c.draw)(Group(c.group));
        // The last picture row on screen is limited by the object or by the picture, whichever
        // ends first: 240 rows from row 60 end at 239, while a height of 480 ends at 299.
        const int lastRow = std::min(c.height, 300 - c.sourceRow) - 1;
        // Key-coloured corners: picture rows 0-19 and 280-299, columns 0-19.
        EXPECT_EQ(c.sourceRow < 20 ? kGround : ScreenColour(0x9CC9EE), m_surface->Pixel(5, 0)) << c.group;
        // Column 30 lies right of the key-coloured corner, so the sky shows here whichever row the
        // picture starts with.
        EXPECT_EQ(ScreenColour(0x9CC9EE), m_surface->Pixel(30, 0)) << c.group;
        // The bottom of the picture is visible in each layout, so its lower corner is always there
        // to let the ground through.
        EXPECT_EQ(kGround, m_surface->Pixel(5, lastRow)) << c.group;
        EXPECT_EQ(ScreenColour(0x5A5A5A), m_surface->Pixel(100, lastRow)) << c.group;
        if (c.height > 300) {
            EXPECT_EQ(kGround, m_surface->Pixel(30, 300)) << c.group;  // nothing below the picture
        }
    }
}

TEST_F(NaviPainter, NoJunctionPictureWithoutAHeldPicture) {
    m_navi.PlotCarNaviDrawTurn_Ramp1(Group(25108));
    // This is the pixel that shows sky in the test above whenever a picture is drawn.
    EXPECT_EQ(kGround, m_surface->Pixel(30, 0));
}

}  // namespace
