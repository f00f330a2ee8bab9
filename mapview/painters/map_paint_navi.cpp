/*
 * Draws the single pieces of the navigation panel, such as icons, distances, time to go, road
 * names and freeway entries, into UI objects handed in by the caller. Numbers are formatted into
 * local buffers of 16-bit units and passed to the shared text helpers; icons are picked by set,
 * size and index from m_pAniPOIBitmaps. Larger pieces reuse smaller ones: a freeway entry shows
 * its distance through the turn distance code. The icon numbers and freeway entries are read from
 * the painter's state, which has to be filled before drawing.
 */
#include "mapview/painters/map_paint_navi.h"

#include <climits>
#include <cstdio>

#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "foundation/text_format.h"
#include "guidance/navigation_route.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/map_engine.h"
#include "mapview/painters/map_paint_navi_parts.h"
#include "ui/packages/ui_group_data.h"
#include "ui/controls/ui_text.h"

namespace {

constexpr int kDistanceUnits = 16;
constexpr int kTimeUnits = 16;
constexpr int kFreewayNameUnits = 32;
constexpr unsigned short kDeviceStatusIcon = 25008;
constexpr unsigned short kDeviceStatusText = 25009;
// Metres per minute assumed when the car is slower than 25 km/h (or stands).
constexpr uint32_t kSlowMetresPerMinute = 416;
// Compared with the 70 % estimate, not with the car's own speed: 35 gives 24 and takes the slow
// rate, 36 gives 25 and is calculated. As 25 * 1000 / 60 is also 416, the two branches meet
// without a jump.
constexpr uint32_t kSlowestEstimateSpeed = 24;

// The distance functions take an int: longer distances are shown as the longest one.
int AsMetres(uint32_t metres) {
    return metres > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(metres);
}

}  // namespace

const SNaviCtrlData* CMapPaintNavi::NaviData() const {
    return m_pNaviCtrlData;
}

void CMapPaintNavi::zeq_show_turn(int icon, CUIBase* obj) {
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_TURN, ANINAVI_UI_SIZE_2, icon, obj, ENaviIconPlace::Centred);
}

void CMapPaintNavi::zeq_show_following(int icon, CUIBase* obj) {
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_TURN, ANINAVI_UI_SIZE_1, icon, obj);
}

void CMapPaintNavi::zeq_show_home(int icon, CUIBase* obj) {
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_STATUS, ANINAVI_UI_SIZE_0, icon, obj);
}

void CMapPaintNavi::DrawTurnOrStop(CUIBase* obj) {
    // Only -1 means no stop; 0 is a valid icon index, so testing for non-zero would lose that
    // icon.
    if (m_nStopIcon != -1) {
        zeq_show_home(m_nStopIcon, obj);
    } else {
        zeq_show_turn(m_nTurnIcon, obj);
    }
}

void CMapPaintNavi::zeq_show_turndist(uint32_t metres, CUIText* number, CUIBase* unitObj, int always) {
    if (!always && metres == 0) {
        return;
    }
    unsigned short digits[kDistanceUnits];
    unsigned short unit[kDistanceUnits];
    MakeShowDistString_Unit(AsMetres(metres), digits, kDistanceUnits, unit, kDistanceUnits);
    // The unit is shown as an icon, chosen by the length of its text: index 1 for a single
    // character, index 0 for anything longer.
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_DISTANCE_UNIT, ANINAVI_UI_SIZE_0, MStrLen(unit) == 1 ? 1 : 0,
                 unitObj);
    DrawNaviTextCentred(number, digits);
}

void CMapPaintNavi::zeq_show_routedist(uint32_t metres, uint16_t speed, CUIText* distText,
                                       CUIText* timeText) {
    unsigned short distance[kDistanceUnits];
    MakeShowDistString_KM(AsMetres(metres), distance, kDistanceUnits);
    DrawNaviTextCentred(distText, distance);

    // A car keeps about 70 % of its current speed on average over the rest of the route.
    const uint32_t estimate = 70u * speed / 100u;
    const uint32_t perMinute =
        estimate > kSlowestEstimateSpeed ? estimate * 1000u / 60u : kSlowMetresPerMinute;
    // Rounded up, so the time reads 00:00 only at distance 0: 1000 m at 416 m per minute is 2 with
    // a remainder, shown as 00:03. The divisor is at least 416 in both branches, so it cannot be
    // zero.
    const uint32_t minutes = metres / perMinute + (metres % perMinute ? 1 : 0);
    char text[kTimeUnits * 2];
    std::snprintf(text, sizeof text, "%02u:%02u", minutes / 60u, minutes % 60u);
    unsigned short time[sizeof text];
    WidenNaviText(text, time, static_cast<int>(sizeof text));
    DrawNaviText(timeText, time);
}

void CMapPaintNavi::zeq_show_roadname(uint32_t lineId, CUIText* text) {
    SGisObject road{};
    if (!text || !m_pMapEngine || !m_pMapEngine->GetSLineObjectByID(lineId, &road)) {
        return;
    }
    // Ends the name inside its array even if the record fills it completely, before the trims
    // below scan it.
    road.name[SGisObject::kNameUnits - 1] = 0;
    for (unsigned short separator : {u'|', u';', u'('}) {
        String_RightTrimByChar(road.name, separator);
    }
    DrawNaviText(text, road.name);
}

void CMapPaintNavi::zeq_show_rampboard1(const unsigned short* name, CUIBase* icon, CUIBase* pos,
                                        CUIText* nameText) {
    DrawIconAt(icon, pos);
    DrawNaviText(nameText, name);
}

void CMapPaintNavi::zeq_show_rampboard2(const unsigned short* name, const unsigned short* number,
                                        CUIBase* icon, CUIBase* pos, CUIText* nameText, CUIText* numberText) {
    zeq_show_rampboard1(name, icon, pos, nameText);
    DrawNaviText(numberText, number);
}

void CMapPaintNavi::zeq_show_rampinfo(const SDrawFreewayInfoIndex* entry, CUIBase* iconPos, CUIText* nameText,
                                      CUIText* distText, CUIBase* unitObj, CUIBase* markPos) {
    if (!entry || !entry->info) {
        return;
    }
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_FREEWAY_ENTRY, ANINAVI_UI_SIZE_0, entry->icon, iconPos);
    // The same index selects from two icon sets, so both sets need matching entries for each value
    // of icon.
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_MARK_9, ANINAVI_UI_SIZE_0, entry->icon, markPos);
    unsigned short text[kNextTurnTextUnits + 1];
    CopyRecordText(entry->info->name, text);
    unsigned short name[kFreewayNameUnits];
    // Keeps only the part before the first '|'. The limit is one less than the array size.
    FindFirstToken(text, u'|', name, kFreewayNameUnits - 1);
    DrawNaviText(nameText, name);
    // Passes 1 for always, so a distance of 0 is still drawn here, whereas a caller passing 0
    // would get neither number nor unit.
    zeq_show_turndist(entry->info->distance, distText, unitObj, 1);
}

void CMapPaintNavi::PlotCarNaviDrawDeviceStatus(CUIGroupData* group, int code, const unsigned short* text) {
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_STATUS, ANINAVI_UI_SIZE_0, code,
                 FindNaviObject(group, kDeviceStatusIcon));
    if (text) {
        DrawNaviText(FindNaviText(group, kDeviceStatusText), text);
    }
}

// An index outside the table gives null, which zeq_show_rampinfo accepts. An index inside it can
// still give an entry whose info is null, so that function tests both.
const SDrawFreewayInfoIndex* CMapPaintNavi::FreewayEntry(int entry) const {
    return entry >= 0 && entry < kFreewayEntries ? &m_FreewayInfo[entry] : nullptr;
}
