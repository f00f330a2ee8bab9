/*
 * Fills the places of the strip from the zoom control's north angle, the current fix and the
 * matched road. PlotCarNaviDrawInfo runs the parts in turn, each behind its option bytes: the
 * angle becomes the icon of a sector, the speed becomes digits coloured by the limit of the road's
 * class, and the names are gathered in a local buffer and drawn as one text. When no road is
 * matched, the area name comes from the map elements in view instead.
 */
#include "mapview/painters/map_paint_navi_indicate_area.h"

#include <cstdio>

#include "app/core/navi_device_status.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/str_token.h"
#include "foundation/text_format.h"
#include "guidance/navigation_route.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/painters/map_paint_navi_parts.h"
#include "ui/controls/ui_text.h"

namespace {

// Option bytes of the strip.
constexpr unsigned kOptionAreaName = 593;
constexpr unsigned kOptionRoadName = 594;
constexpr unsigned kOptionSpeed = 595;
constexpr unsigned kOptionCompass = 596;
constexpr int kRoadClassLimits = SWendaxCfg_Runtime::kTableBytes;
// Room for the largest uint16_t value, 65535, and its terminator.
constexpr int kSpeedUnits = 16;
constexpr int kSectorDegrees = 30;
constexpr int kHalfSector = 15;
constexpr unsigned short kNameSeparator[] = {' ', 0};

// The middle element of a list, or null for an empty one.
template <class T>
const T* Middle(const T* list, uint32_t count) {
    // Integer halving picks index 2 of 4 elements and index 0 of a single one, so the index stays
    // below count.
    return list && count > 0 ? &list[count / 2] : nullptr;
}

}  // namespace

int CMapPaintIndicateArea::CompassSector(uint16_t heading) {
    const int degrees = heading % 360;
    // Sector 0 lies on both sides of north, so headings from 345 up are caught before the
    // division, which would give 12 for them. Heading 100 gives (100 + 15) / 30 = 3, and 344 gives
    // 11, the highest sector.
    return degrees < kHalfSector || degrees >= 360 - kHalfSector ? 0
                                                                 : (degrees + kHalfSector) / kSectorDegrees;
}

void CMapPaintIndicateArea::zeq_show_compass(uint16_t heading, CUIBase* obj) {
    DrawNaviIcon(m_pAniPOIBitmaps, ANINAVI_UI_COMPASS, ANINAVI_UI_SIZE_0, CompassSector(heading), obj);
}

unsigned CMapPaintIndicateArea::SpeedLimit() const {
    if (!m_pCfgRuntime || !m_pNaviCtrlData || !m_pNaviCtrlData->matched.object) {
        return 0;
    }
    const unsigned roadClass = m_pNaviCtrlData->matched.object->layer;
    // The class is an offset into a byte table, so it is held against the table's size first; a
    // class beyond it counts as having no limit.
    return roadClass < kRoadClassLimits ? m_pCfgRuntime->Byte(SWendaxCfg_Runtime::kTableB + roadClass) : 0;
}

void CMapPaintIndicateArea::SetSpeedColours(uint16_t speed, CUIText* text) const {
    const unsigned limit = SpeedLimit();
    unsigned face = kDark;
    unsigned border = kLight;
    // A speed equal to the limit keeps the normal colours. Without the zero test, every speed
    // above 0 would show as too fast on a road without a limit.
    if (limit != 0 && speed > limit) {
        face = kOverSpeedFace;
        border = kOverSpeedBorder;
    } else if (m_pZoomCtrl && m_pZoomCtrl->m_nColorPalette != 0) {
        face = kLight;
        border = kDark;
    }
    // The face stands out by its border on whatever plate the UI set puts under it.
    text->Font().SetStyle(UI_FONT_STYLE_OUTLINE);
    text->Font().SetColor(face);
    text->Font().SetShadowColor(border);
}

void CMapPaintIndicateArea::zeq_show_speed(uint16_t speed, CUIText* text) {
    if (!text) {
        return;
    }
    const bool fixed = m_pNaviCtrlData && m_pNaviCtrlData->fix.validity == 'A';
    if (!fixed && !m_pNaviDeviceStatus) {
        return;
    }
    char digits[kSpeedUnits];
    std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(speed));
    // Without a fix, a null status has already returned above, so the pointer can be followed
    // here.
    const bool noSpeed = !fixed && m_pNaviDeviceStatus->m_bSimulating == 0;
    unsigned short shown[kSpeedUnits];
    WidenNaviText(noSpeed ? "--" : digits, shown, kSpeedUnits);
    SetSpeedColours(speed, text);
    DrawNaviText(text, shown);
}

int CMapPaintIndicateArea::GetMapObjAreaCode(int* city, int* town) {
    const SMapViewElements* view = m_pMapEngine ? m_pMapEngine->GetSMapViewElementsStutPtr() : nullptr;
    if (!view || !city || !town) {
        return 0;
    }
    // The first list that has an element decides. When all three are empty, city and town keep the
    // caller's values.
    if (const SViewLineElement* line = Middle(view->lines, view->lineCount)) {
        *city = line->city;
        *town = line->town;
    } else if (const SViewPoiElement* poi = Middle(view->pois, view->poiCount)) {
        *city = poi->city;
        *town = poi->town;
    } else if (const SViewLineElement* polygon = Middle(view->polygons, view->polygonCount)) {
        *city = polygon->city;
        *town = polygon->town;
    } else {
        return 0;
    }
    return 1;
}

void CMapPaintIndicateArea::AreaText(int city, int town, unsigned short* out, int capacity) {
    // Terminated before the early return, so callers can append out whatever happens. Negative
    // codes stop here because the unsigned casts below would turn them into huge ones.
    out[0] = 0;
    if (!m_pMapEngine || city < 0 || town < 0) {
        return;
    }
    const auto cityCode = static_cast<uint32_t>(city);
    GetShowAreaInfo_String(m_pMapEngine->GetCityName(cityCode),
                           m_pMapEngine->GetTownName(cityCode, static_cast<uint32_t>(town)), out, capacity);
}

bool CMapPaintIndicateArea::Option(unsigned offset) const {
    return m_pCfgOption && m_pCfgOption->Byte(offset) != 0;
}

void CMapPaintIndicateArea::BuildRoadText(unsigned short* out) {
    CNaviTextBuilder text(out, kStripUnits);
    const bool areaNames = Option(kOptionAreaName);
    const SGisObject* road = m_pNaviCtrlData && m_pNaviCtrlData->matched.road != kNoTopologyId
                                 ? m_pNaviCtrlData->matched.object
                                 : nullptr;
    if (road) {
        if (Option(kOptionRoadName)) {
            unsigned short name[SGisObject::kNameUnits];
            FindFirstToken(road->name, u'|', name, SGisObject::kNameUnits - 1);
            text.Append(name).Append(kNameSeparator);
        }
        if (!areaNames) {
            return;
        }
        unsigned short area[kAreaUnits];
        AreaText(road->city, road->town, area, kAreaUnits);
        text.Append(area);
    }
    int city = 0;
    int town = 0;
    // The text is still empty when no road is matched, or when road names are off and the road's
    // area gave no text. Only then do the elements in view supply the area.
    if (areaNames && text.Empty() && GetMapObjAreaCode(&city, &town)) {
        unsigned short area[kStripUnits];
        AreaText(city, town, area, kStripUnits);
        text.Append(area);
    }
}

void CMapPaintIndicateArea::PlotCarNaviDrawInfo(CUIBase* compassObj, CUIText* speedText, CUIText* roadText) {
    if (Option(kOptionCompass) && m_pZoomCtrl) {
        // The remainder keeps the sign of the angle, so -30 is raised to 330, which is sector 11.
        // Cast directly to uint16_t, -30 would become 65506, which is 346 modulo 360 and so sector
        // 0.
        const int north = m_pZoomCtrl->m_nNorthAngle % 360;
        zeq_show_compass(static_cast<uint16_t>(north < 0 ? north + 360 : north), compassObj);
    }
    if (Option(kOptionSpeed)) {
        const bool simulating = m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_bSimulating != 0;
        const uint16_t speed = m_pNaviCtrlData ? m_pNaviCtrlData->fix.speed : 0;
        // The simulation speed also goes through the limit check, so 80 on a road limited to 60 is
        // drawn in the over-speed colours.
        zeq_show_speed(simulating ? kSimulationSpeed : speed, speedText);
    }
    if (roadText && (Option(kOptionRoadName) || Option(kOptionAreaName))) {
        unsigned short strip[kStripUnits];
        BuildRoadText(strip);
        DrawNaviText(roadText, strip);
    }
}
