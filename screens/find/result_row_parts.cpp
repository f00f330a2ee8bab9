/*
 * Turns result records into row texts and icons and draws them into the parts of a row.
 * PoiRowTexts and RoadRowTexts build fixed-size strings through the name and area helpers, and the
 * Draw functions put texts and icons into a row's parts. The icon lookups go through the map's
 * paint links and return null when a link is absent, which DrawRowIcon accepts, so callers can
 * pass the result on unchecked. An area longer than its buffer is cut, not rejected.
 */
#include "screens/find/result_row_parts.h"

#include "foundation/mstring.h"
#include "foundation/text_format.h"
#include "foundation/str_token.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/paint_links.h"

namespace {

// The size class the lists take their icons in.
constexpr unsigned char kIconLevel = 32;

// Appends as much of text as fits (whole units) to out, which holds units units.
void AppendBounded(unsigned short* out, int units, const unsigned short* text) {
    if (!text) {
        return;
    }
    // out must already hold a terminated string, which is why the area functions call Clear first.
    int used = MStrLen(out);
    // One unit stays free for the terminator: with units 64 the last character goes to index 62
    // and the zero to 63.
    for (; *text && used + 1 < units; ++text) {
        out[used++] = *text;
    }
    out[used] = 0;
}

void Clear(unsigned short* out, int units) {
    if (units > 0) {
        out[0] = 0;
    }
}

}  // namespace

void FirstNameField(const unsigned short* text, unsigned short* out, int units) {
    if (units <= 0) {
        return;
    }
    FindFirstToken(text, '|', out, static_cast<unsigned int>(units - 1));
}

void DrawRowText(const CNUIListItem& row, EListItemField part, const unsigned short* text) {
    if (auto* field = dynamic_cast<CUIText*>(row.GetItem(part)); field && text) {
        field->DrawText(text, nullptr, nullptr);
    }
}

void DrawRowIcon(const CNUIListItem& row, EListItemField part, CUIBase* icon) {
    CUIBase* area = row.GetItem(part);
    if (!icon || !area) {
        return;
    }
    // Each half is rounded down separately: a part at x 100, 40 wide, and an icon 32 wide give 100
    // + 20 - 16 = 104.
    icon->SetPoint(area->GetX() + area->GetWidth() / 2 - icon->GetWidth() / 2,
                   area->GetY() + area->GetHeight() / 2 - icon->GetHeight() / 2);
    icon->Draw(static_cast<M_DIB*>(nullptr));
}

CUIBase* PoiLayerIcon(CMapPaintLink& link, unsigned int layer) {
    if (!link.m_pZoomCtrl || !link.m_pAniPOIBitmaps) {
        return nullptr;
    }
    // Comes before the read of m_ScaleSet, so that the icon number is the one for the current
    // scale.
    link.m_pZoomCtrl->UpdateScaleV4();
    // Just the low byte of layer is used, so 0x105 reads entry 5.
    const unsigned char icon = link.m_pZoomCtrl->m_ScaleSet.POISet[layer & 0xFF].Icon;
    return link.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_POI, kIconLevel, icon);
}

CUIBase* RoadLayerIcon(CMapPaintLink& link, unsigned int layer) {
    return link.m_pAniPOIBitmaps ? link.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_ROAD_LAYER, kIconLevel,
                                                                         static_cast<unsigned char>(layer))
                                 : nullptr;
}

CUIBase* PoiIcon(CMapPaintLink& link, unsigned int index) {
    return link.m_pAniPOIBitmaps ? link.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_POI, kIconLevel,
                                                                         static_cast<unsigned char>(index))
                                 : nullptr;
}

void PoiAreaText(CMapEngine* engine, unsigned int city, unsigned int town, unsigned short* out, int units) {
    // Done before the engine check, so out is an empty string even without an engine.
    Clear(out, units);
    if (!engine || units <= 0) {
        return;
    }
    static const unsigned short kSeparator[] = {u' ', u',', 0};
    AppendBounded(out, units, engine->GetCityName(city));
    AppendBounded(out, units, kSeparator);
    AppendBounded(out, units, engine->GetTownName(city, town));
}

void RoadAreaText(CMapEngine* engine, unsigned int city, unsigned int town, unsigned short* out, int units) {
    Clear(out, units);
    if (!engine || units <= 0) {
        return;
    }
    static const unsigned short kSeparator[] = {u'/', 0};
    // Each field holds at most 31 units, so 31 + 1 + 31 and the terminator exactly fill the 64
    // units of a row's area text.
    unsigned short field[kRowTextUnits];
    FirstNameField(engine->GetCityName(city), field, kRowTextUnits);
    AppendBounded(out, units, field);
    AppendBounded(out, units, kSeparator);
    FirstNameField(engine->GetTownName(city, town), field, kRowTextUnits);
    AppendBounded(out, units, field);
}

SGisObject TerminatedRecord(const SGisObject& record) {
    SGisObject copy = record;
    copy.name[SGisObject::kNameUnits - 1] = 0;
    copy.subName[SGisObject::kNameUnits - 1] = 0;
    return copy;
}

SResultRowTexts PoiRowTexts(const SGisObject& record, CMapEngine* engine) {
    SResultRowTexts texts{};
    FirstNameField(record.name, texts.name, kRowTextUnits);
    PoiAreaText(engine, record.city, record.town, texts.area, 2 * kRowTextUnits);
    MakeShowDistString(record.distance, texts.distance, kRowTextUnits);
    return texts;
}

SResultRowTexts RoadRowTexts(const SGisObject& record, CMapEngine* engine) {
    // Zeroed at the start, so distance stays an empty string for roads.
    SResultRowTexts texts{};
    FirstNameField(record.name, texts.name, kRowTextUnits);
    RoadAreaText(engine, record.city, record.town, texts.area, 2 * kRowTextUnits);
    return texts;
}
