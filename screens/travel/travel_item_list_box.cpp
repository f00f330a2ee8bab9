/*
 * Draws the rows of the travel-book results and hands a chosen row to the owner screen. The owner
 * supplies each entry by its row number at draw time. The distance is worked out at every draw
 * from the reference point, so a new point shows at the next draw.
 */
#include "screens/travel/travel_item_list_box.h"

#include "app/stores/travel_book.h"
#include "drawing/batch_draw.h"
#include "foundation/geodesic.h"
#include "foundation/mstring.h"
#include "foundation/text_format.h"
#include "mapengine/style/zoom_ctrl.h"
#include "screens/find/result_row_parts.h"
#include "screens/travel/travel_book_base.h"

namespace {

// The map's layer of tourism points of interest, whose icon the rows show.
constexpr unsigned int kSightsLayer = 2;

}  // namespace

void TravelBookAreaText(const unsigned short* province, const unsigned short* city, unsigned short* out, int units) {
    out[0] = 0;
    if (!province || !province[0]) {
        if (city) {
            SafeCopyWSZ(out, units, city);
        }
        return;
    }
    SafeCopyWSZ(out, units, province);
    // A city with its province's name is left out, so the name does not appear twice.
    if (city && city[0] && MStrCmp(city, province) != 0) {
        static const unsigned short kJoin[] = {u' ', u',', 0};
        // Start and room both move by the length already written, so the three copies share the
        // one limit of units.
        SafeCopyWSZ(out + MStrLen(out), units - MStrLen(out), kJoin);
        SafeCopyWSZ(out + MStrLen(out), units - MStrLen(out), city);
    }
}

void CNUIResultTravelItemListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    const STravelBookItem* entry = m_pOwner ? m_pOwner->GetRowItem(row) : nullptr;
    // The batch is begun last, so a row without an entry or bitmaps returns with no batch left
    // open.
    if (!entry || !m_pAniPOIBitmaps || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    if (m_pZoomCtrl) {
        m_pZoomCtrl->UpdateScaleV4();
    }
    DrawRowIcon(*item, LIST_FIELD_LEADING, PoiLayerIcon(*this, kSightsLayer));
    DrawRowText(*item, LIST_FIELD_TEXT, entry->GetSceneryName());
    unsigned short area[2 * kRowTextUnits];
    TravelBookAreaText(entry->GetProvName(), entry->GetCityName(), area, 2 * kRowTextUnits);
    DrawRowText(*item, LIST_FIELD_TEXT2, area);
    unsigned short distance[kRowTextUnits] = {};
    const tagPOINT at{entry->x, entry->y};
    MakeShowDistString(static_cast<int>(DistLoLa_WGS84_Haversine(m_ptReference, at)), distance, kRowTextUnits);
    DrawRowText(*item, LIST_FIELD_ANCHOR, distance);
    MEndBatchDraw();
}

void CNUIResultTravelItemListBox::OnSelectListItem(CNUIListItem* item, int row) {
    CNUIList::OnSelectListItem(item, row);
    if (m_pOwner && row != -1) {
        m_pOwner->cmdListBox(row);
    }
}
