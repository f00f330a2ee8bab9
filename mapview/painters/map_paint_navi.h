#pragma once
// CMapPaintNavi: the contents of the navigation panel over the map: the turn icon (or the stop
// icon at a via point or the destination), the distance to the turn with its unit, the name of
// the road after the turn, the remaining route distance and the time still to drive and, on
// freeways, exit boards, service and exit information, a second turn that follows closely, or a
// junction picture. It draws into the objects of one loaded layout group; the navigation panel
// scene chooses the layout and fills the painter's state before every frame. Objects a layout
// lacks are left undrawn.
//
// Icons come from the navigation icon set, texts go into the group's text objects, and
// everything is drawn into the current batch-draw target.
#include <cstdint>

#include "mapview/painters/map_paint_ground.h"
#include "ui/screenkit/paint_links.h"

class CUIBase;
class CUIGroupData;
class CUIText;
struct SFreewayInfo;
struct SNaviCtrlData;

// One freeway information entry shown by the panel: a record of the navigation data and its icon
// (1 a service-type entry, 0 any other).
struct SDrawFreewayInfoIndex {
    const SFreewayInfo* info;
    uint8_t icon;
};

class CMapPaintNavi : public CMapPaintGround, public CStatusLink {
public:
    static constexpr int kFreewayEntries = 3;
    static constexpr int kRoadClasses = 33;
    // The entry of the road-class table that holds the class from which the short layouts apply.
    static constexpr int kRoadClassThresholdEntry = 2;
    // The colour of junction pictures that is not drawn.
    static constexpr unsigned kJunctionPictureKey = 0xFF20FF;

    CMapPaintNavi() = default;
    ~CMapPaintNavi() override = default;

    // Icons.
    void zeq_show_turn(int icon, CUIBase* obj);
    void zeq_show_following(int icon, CUIBase* obj);
    void zeq_show_home(int icon, CUIBase* obj);
    // The stop icon when there is one, else the turn icon, both into obj.
    void DrawTurnOrStop(CUIBase* obj);

    // Distances and names.
    // Number and unit of the distance: drawn when always is non-zero or the distance is not 0.
    void zeq_show_turndist(uint32_t metres, CUIText* number, CUIBase* unitObj, int always);
    void zeq_show_turndistReminder(uint32_t, int, CUIBase*) {}
    // The remaining distance in kilometres and the time to go as "hh:mm".
    void zeq_show_routedist(uint32_t metres, uint16_t speed, CUIText* distText, CUIText* timeText);
    // The road's name up to its first '|', ';' or '('; nothing when the road is not found.
    void zeq_show_roadname(uint32_t lineId, CUIText* text);

    // Exit boards and freeway information.
    void zeq_show_rampboard1(const unsigned short* name, CUIBase* icon, CUIBase* pos, CUIText* nameText);
    void zeq_show_rampboard2(const unsigned short* name, const unsigned short* number, CUIBase* icon,
                             CUIBase* pos, CUIText* nameText, CUIText* numberText);
    void zeq_show_rampinfo(const SDrawFreewayInfoIndex* entry, CUIBase* iconPos, CUIText* nameText,
                           CUIText* distText, CUIBase* unitObj, CUIBase* markPos);

    // The no-guidance layout: the status icon of the code and, when given, the text.
    void PlotCarNaviDrawDeviceStatus(CUIGroupData* group, int code, const unsigned short* text);

    // The layouts, each into its loaded group.
    void PlotCarNaviDrawTurn_L1(CUIGroupData* group);
    void PlotCarNaviDrawTurn_L2(CUIGroupData* group);
    void PlotCarNaviDrawTurn_L3(CUIGroupData* group);
    void PlotCarNaviDrawTurn_L4(CUIGroupData* group);
    void PlotCarNaviDrawTurn_L5(CUIGroupData* group);
    void PlotCarNaviDrawTurn_M1(CUIGroupData* group);
    void PlotCarNaviDrawTurn_M2(CUIGroupData* group);
    void PlotCarNaviDrawTurn_S1(CUIGroupData* group);
    void PlotCarNaviDrawTurn_S2(CUIGroupData* group);
    void PlotCarNaviDrawTurn_Ramp1(CUIGroupData* group);
    void PlotCarNaviDrawTurn_Ramp2(CUIGroupData* group);
    void PlotCarNaviDrawTurn_Ramp3(CUIGroupData* group);
    void PlotCarNaviDrawTurn_Ramp4(CUIGroupData* group);

    // The junction picture held by the picture cache, sized to the object and drawn at its
    // top-left corner (its bottom part when it is taller than the object).
    void DrawJunctionPicture(CUIBase* obj);

    // 0, 1, 2 repeated for the first classes, then the classes themselves; entry 2 is the
    // threshold class of the layout choice.
    uint8_t m_RoadClass[kRoadClasses] = {0, 1, 2,  0,  1,  2,  3,  4,  5,  0,  1,  2,  3,  4,  5,  6, 7,
                                         8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    int32_t m_nTurnIcon = 0;  // in the no-guidance layout: the device status code
    int32_t m_nStopIcon = 0;  // -1 when the next stop is neither a via point nor the destination
    int32_t m_nRoadTypeIcon = 0;
    int32_t m_nFreewayCount = 0;
    SDrawFreewayInfoIndex m_FreewayInfo[kFreewayEntries] = {};
    int32_t m_bFollowingTurn = 0;
    int32_t m_nFollowingIcon = 0;
    int32_t m_bExitBoard = 0;

    // The object ids of the layouts (see the layout drawers).
    struct SLayoutIds;
    struct SExtraIds;
    struct SFreewayIds;

protected:
    // The navigation data; null when the link is empty.
    const SNaviCtrlData* NaviData() const;

private:
    // The exit-board icon of the index; null without it.
    CUIBase* ExitBoardIcon(int index) const;

    // Remaining distance and time, road after the turn, turn icon and turn distance.
    void DrawTurnPanel(CUIGroupData* group, const SLayoutIds& ids);
    // The first extra that applies: exit board, following turn, else freeway entry 0.
    void DrawOneExtra(CUIGroupData* group, const SExtraIds& ids);
    void DrawExitBoard(CUIGroupData* group, const SExtraIds& ids);
    void DrawFollowingTurn(CUIGroupData* group, unsigned short dist, unsigned short unit,
                           unsigned short icon);
    void DrawFreewayEntry(CUIGroupData* group, int entry, const SFreewayIds& ids);
    // The junction picture into the picture object and the road after the turn (0: none).
    void DrawRampPanel(CUIGroupData* group, unsigned short picture, unsigned short road);
    const SDrawFreewayInfoIndex* FreewayEntry(int entry) const;
};
