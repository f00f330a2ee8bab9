// The layouts of the navigation panel: which object of each layout group shows what.
#include <algorithm>

#include "foundation/str_token.h"
#include "guidance/navigation_route.h"
#include "mapview/painters/map_paint_navi.h"
#include "mapview/painters/map_paint_navi_parts.h"
#include "mapview/stores/ramp_bitmap.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "ui/packages/ui_group_data.h"
#include "ui/controls/ui_text.h"

// The objects every turn layout has.
struct CMapPaintNavi::SLayoutIds {
    // The id tables below are filled by position, so this field order must match theirs. Swapping
    // two fields would still compile and would draw into the wrong objects.
    unsigned short routeDistance;
    unsigned short routeTime;
    unsigned short road;
    unsigned short turn;
    unsigned short turnDistance;
    unsigned short turnUnit;
};

// A freeway entry: icon, name, distance and unit.
struct CMapPaintNavi::SFreewayIds {
    // The icon comes first here although its id is the higher one in the tables, as in 25048 for
    // the icon and 25047 for the name.
    unsigned short icon;
    unsigned short name;
    unsigned short distance;
    unsigned short unit;
};

// The objects of the one extra part of a layout.
struct CMapPaintNavi::SExtraIds {
    // DrawExitBoard reads the four board ids, and the follow ids and the freeway ids are handed to
    // their own methods, so a table may leave the groups it does not use at 0.
    unsigned short boardPosition;
    unsigned short boardName;
    unsigned short boardNumber;
    unsigned short boardNameAlone;  // the name of a board without number
    unsigned short followDistance;
    unsigned short followUnit;
    unsigned short followIcon;
    SFreewayIds freeway;
};

namespace {

// Units of each exit-board field, terminator not counted.
constexpr int kBoardFieldUnits = 15;

using SLayoutIds = CMapPaintNavi::SLayoutIds;
using SExtraIds = CMapPaintNavi::SExtraIds;
using SFreewayIds = CMapPaintNavi::SFreewayIds;

// One table for each turn layout, in the order route distance, route time, road, turn icon, turn
// distance, turn unit. In kL1 the road name is therefore object 25012 and the turn icon 25014.
constexpr SLayoutIds kL1{25017, 25018, 25012, 25014, 25015, 25016};
constexpr SLayoutIds kL2{25029, 25030, 25023, 25025, 25027, 25028};
constexpr SLayoutIds kL3{25051, 25052, 25039, 25041, 25042, 25043};
constexpr SLayoutIds kL4{25074, 25075, 25061, 25063, 25064, 25065};
constexpr SLayoutIds kL5{25103, 25104, 25084, 25086, 25087, 25088};
constexpr SLayoutIds kM1{25268, 25269, 25264, 25265, 25266, 25267};
constexpr SLayoutIds kM2{25279, 25280, 25274, 25275, 25277, 25278};
constexpr SLayoutIds kS1{25247, 25248, 25243, 25244, 25245, 25246};
constexpr SLayoutIds kS2{25258, 25259, 25253, 25254, 25255, 25256};

constexpr SExtraIds kL3Extra{25038, 25035, 25036, 25037, 25045, 25046, 25044, {25048, 25047, 25049, 25050}};
constexpr SExtraIds kL4Extra{25060, 25057, 25058, 25059, 25068, 25069, 25067, {25071, 25070, 25072, 25073}};

// L5: the board, the following turn beside the board or alone, and two freeway places.
constexpr SExtraIds kL5Board{25083, 25080, 25081, 25082, 0, 0, 0, {0, 0, 0, 0}};
// Distance, unit and icon, in the order of DrawFollowingTurn's parameters.
constexpr unsigned short kL5FollowBesideBoard[] = {25097, 25098, 25096};
constexpr unsigned short kL5FollowAlone[] = {25090, 25091, 25089};
constexpr SFreewayIds kL5FirstPlace{25093, 25092, 25094, 25095};
constexpr SFreewayIds kL5SecondPlace{25100, 25099, 25101, 25102};

}  // namespace

// Draws the part that all turn layouts share; the layouts differ only in the ids they pass and in
// what they add afterwards. An id that the group lacks reaches the zeq_show methods as a null
// object.
void CMapPaintNavi::DrawTurnPanel(CUIGroupData* group, const SLayoutIds& ids) {
    const SNaviCtrlData* navi = NaviData();
    if (!group || !navi) {
        return;
    }
    // A negative arrival distance is raised to 0 first, since the cast to uint32_t would turn -1
    // into 4294967295.
    zeq_show_routedist(static_cast<uint32_t>(std::max(navi->arrivalDistance, 0)), navi->fix.speed,
                       FindNaviText(group, ids.routeDistance), FindNaviText(group, ids.routeTime));
    zeq_show_roadname(navi->turnInfo.turnOutRoad, FindNaviText(group, ids.road));
    DrawTurnOrStop(FindNaviObject(group, ids.turn));
    zeq_show_turndist(navi->turnInfo.turnDistance, FindNaviText(group, ids.turnDistance),
                      FindNaviObject(group, ids.turnUnit), 1);
}

// Index 0 is the board used with a number and index 1 the board used without one.
CUIBase* CMapPaintNavi::ExitBoardIcon(int index) const {
    return m_pAniPOIBitmaps ? m_pAniPOIBitmaps->GetNaviAniUIBase(ANINAVI_UI_EXIT_BOARD, ANINAVI_UI_SIZE_0,
                                                                 static_cast<unsigned char>(index))
                            : nullptr;
}

void CMapPaintNavi::DrawExitBoard(CUIGroupData* group, const SExtraIds& ids) {
    const SNaviCtrlData* navi = NaviData();
    if (!navi) {
        return;
    }
    unsigned short board[kNextTurnTextUnits + 1];
    // The record text may fill its array without a terminator, so it is copied before it is split.
    // The buffer must be exactly one unit longer than the record, or the template does not match.
    CopyRecordText(navi->turnInfo.rampDirection, board);
    unsigned short name[kBoardFieldUnits + 1];
    unsigned short number[kBoardFieldUnits + 1];
    // The direction text holds the name and the number separated by '&'. "Airport&12" gives the
    // name "Airport" and the number "12" and takes the numbered board; an empty second field
    // selects the board with the name alone.
    GetStringItemByToken(board, u'&', 0, name, kBoardFieldUnits);
    GetStringItemByToken(board, u'&', 1, number, kBoardFieldUnits);
    CUIBase* position = FindNaviObject(group, ids.boardPosition);
    if (number[0] != 0) {
        zeq_show_rampboard2(name, number, ExitBoardIcon(0), position, FindNaviText(group, ids.boardName),
                            FindNaviText(group, ids.boardNumber));
    } else {
        zeq_show_rampboard1(name, ExitBoardIcon(1), position, FindNaviText(group, ids.boardNameAlone));
    }
}

void CMapPaintNavi::DrawFollowingTurn(CUIGroupData* group, unsigned short dist, unsigned short unit,
                                      unsigned short icon) {
    const SNaviCtrlData* navi = NaviData();
    if (!navi) {
        return;
    }
    zeq_show_turndist(navi->turnInfo.followDistance, FindNaviText(group, dist), FindNaviObject(group, unit),
                      1);
    zeq_show_following(m_nFollowingIcon, FindNaviObject(group, icon));
}

void CMapPaintNavi::DrawFreewayEntry(CUIGroupData* group, int entry, const SFreewayIds& ids) {
    zeq_show_rampinfo(FreewayEntry(entry), FindNaviObject(group, ids.icon), FindNaviText(group, ids.name),
                      FindNaviText(group, ids.distance), FindNaviObject(group, ids.unit), nullptr);
}

// For layouts with room for one extra part: the exit board goes before the following turn, and the
// first freeway entry fills the place when neither flag is set.
void CMapPaintNavi::DrawOneExtra(CUIGroupData* group, const SExtraIds& ids) {
    if (m_bExitBoard) {
        DrawExitBoard(group, ids);
    } else if (m_bFollowingTurn) {
        DrawFollowingTurn(group, ids.followDistance, ids.followUnit, ids.followIcon);
    } else {
        DrawFreewayEntry(group, 0, ids.freeway);
    }
}

void CMapPaintNavi::PlotCarNaviDrawTurn_L1(CUIGroupData* group) {
    DrawTurnPanel(group, kL1);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_L2(CUIGroupData* group) {
    DrawTurnPanel(group, kL2);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_L3(CUIGroupData* group) {
    DrawTurnPanel(group, kL3);
    DrawOneExtra(group, kL3Extra);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_L4(CUIGroupData* group) {
    DrawTurnPanel(group, kL4);
    DrawOneExtra(group, kL4Extra);
}

// L5 has room for two extra parts. Board and following turn together fill it; either one alone is
// joined by freeway entry 0, and with neither flag set entries 0 and 1 are shown.
void CMapPaintNavi::PlotCarNaviDrawTurn_L5(CUIGroupData* group) {
    DrawTurnPanel(group, kL5);
    if (m_bExitBoard) {
        DrawExitBoard(group, kL5Board);
    }
    if (m_bFollowingTurn) {
        // The following turn has two sets of objects, and the board flag decides which one is
        // used.
        const unsigned short* follow = m_bExitBoard ? kL5FollowBesideBoard : kL5FollowAlone;
        DrawFollowingTurn(group, follow[0], follow[1], follow[2]);
        if (!m_bExitBoard) {
            // Entry 0 is still the first entry of the list; only its place on the panel is the
            // second one, because the following turn takes the other.
            DrawFreewayEntry(group, 0, kL5SecondPlace);
        }
    } else if (m_bExitBoard) {
        DrawFreewayEntry(group, 0, kL5SecondPlace);
    } else {
        DrawFreewayEntry(group, 0, kL5FirstPlace);
        DrawFreewayEntry(group, 1, kL5SecondPlace);
    }
}

void CMapPaintNavi::PlotCarNaviDrawTurn_M1(CUIGroupData* group) {
    DrawTurnPanel(group, kM1);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_M2(CUIGroupData* group) {
    DrawTurnPanel(group, kM2);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_S1(CUIGroupData* group) {
    DrawTurnPanel(group, kS1);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_S2(CUIGroupData* group) {
    DrawTurnPanel(group, kS2);
}

// A road id of 0 marks a layout without a road name, as Ramp4 passes it. The picture is drawn
// first, so a name that overlaps it stays on top.
void CMapPaintNavi::DrawRampPanel(CUIGroupData* group, unsigned short picture, unsigned short road) {
    DrawJunctionPicture(FindNaviObject(group, picture));
    const SNaviCtrlData* navi = NaviData();
    if (road != 0 && navi) {
        zeq_show_roadname(navi->turnInfo.turnOutRoad, FindNaviText(group, road));
    }
}

void CMapPaintNavi::PlotCarNaviDrawTurn_Ramp1(CUIGroupData* group) {
    DrawRampPanel(group, 25114, 25109);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_Ramp2(CUIGroupData* group) {
    DrawRampPanel(group, 25130, 25119);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_Ramp3(CUIGroupData* group) {
    DrawRampPanel(group, 25154, 25138);
}

void CMapPaintNavi::PlotCarNaviDrawTurn_Ramp4(CUIGroupData* group) {
    DrawRampPanel(group, 25285, 0);
}

void CMapPaintNavi::DrawJunctionPicture(CUIBase* obj) {
    if (!obj || !m_pRampBitmap) {
        return;
    }
    // The size is set before the bitmap is fetched, so that the request is made for this object's
    // rectangle.
    m_pRampBitmap->SetJCVSize(obj->GetWidth(), obj->GetHeight());
    M_DIB* picture = m_pRampBitmap->GetCachedDib();
    if (!picture) {
        return;
    }
    const int pictureHeight = MDibHeight(picture);
    const int width = std::min(obj->GetWidth(), MDibWidth(picture));
    const int height = std::min(obj->GetHeight(), pictureHeight);
    // A picture that is too high loses its first rows: 300 rows in an object 240 high start at row
    // 60. One that is too wide is cut on the right, and a smaller one is drawn at the top-left
    // corner without stretching.
    const int sourceRow = pictureHeight > obj->GetHeight() ? pictureHeight - obj->GetHeight() : 0;
    // The size is tested before the icon state is begun, so an empty rectangle returns with
    // nothing to end. Once the begin succeeds, the blit and MDibEndIcon must both follow.
    if (width <= 0 || height <= 0 || !MDibBeginIconColorKey(picture, kJunctionPictureKey)) {
        return;
    }
    MDibBitBlt(obj->GetX(), obj->GetY(), 0, sourceRow, width, height);
    MDibEndIcon();
}
