/*
 * Draws the rows of the favourite-place list: picture or category icon, marks, name and distance.
 * The rows come from an element array indexed like the list, and each element points to its store
 * entry, from which the full record is read at every draw. SetGPSData supplies the position that
 * DistanceOf measures from.
 */
#include "screens/favourites/my_poi_find_list_box.h"

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/stores/mypoi_ctrl.h"
#include "drawing/batch_draw.h"
#include "foundation/geodesic.h"
#include "foundation/text_format.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"
#include "screens/favourites/find_list_my_poi.h"
#include "screens/favourites/my_poi_icons.h"
#include "screens/favourites/my_poi_texts.h"
#include "screens/find/result_row_parts.h"

void CNUIMyPOIFindListBox::SetGPSData(int flag, tagPOINT point, uint16_t value) {
    m_bGPS = flag;
    m_ptGPS = point;
    m_nValue = value;
}

// The array must hold at least GetCount() elements, since that count is the only upper bound
// checked.
S_MYPOISET* CNUIMyPOIFindListBox::Element(int index) const {
    return m_pArray && index >= 0 && index < GetCount() ? &m_pArray[index] : nullptr;
}

// With the flag set the distance is computed anew from the given position; otherwise the element's
// stored one is used. SortPOIbyDistance ranks by the stored one in both cases. The entry must not
// be null when the flag is set, which OnItemDraw checks first.
uint32_t CNUIMyPOIFindListBox::DistanceOf(const S_MYPOISET& element) const {
    return m_bGPS ? static_cast<uint32_t>(DistLoLa_WGS84_Haversine(m_ptGPS, element.pEntry->point))
                  : element.distance;
}

void CNUIMyPOIFindListBox::OnItemDraw(CNUIListItem* item, int index) {
    CNUIList::OnItemDraw(item, index);
    S_MYPOISET* element = Element(index);
    tagMYPOI_INFOQ3 record;
    if (!element || !element->pEntry || !m_pMyPOICtrl || !m_pMyPOICtrl->GetItem(element->pEntry, &record)) {
        return;
    }
    // No thumbnail is made in this system: a photo without one is drawn as a place without photo.
    if (HasMyPOIPhoto(record) && !element->pThumbnail) {
        unsigned short path[kMyPOINoteUnits];
        ReadMyPOIText(record, MYPOI_TEXT_PHOTO, path, kMyPOINoteUnits);
        g_obDataFunctionApp.CreateJpegThumbnail(path, kThumbnailSide, kThumbnailSide);
    }
    // From here on the function must run through to MEndBatchDraw, so every check that can abandon
    // the row stands above.
    if (!MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    CUIBase* iconPart = item->GetItem(LIST_FIELD_LEADING);
    // The category icon is drawn whenever the thumbnail, the icon part or the start of the bitmap
    // drawing fails; MDibEndIcon belongs only to a successful start.
    if (element->pThumbnail && iconPart && MDibBeginIcon(element->pThumbnail)) {
        MDibBitBlt(iconPart->GetX() + kThumbnailX, iconPart->GetY() + kThumbnailY, 0, 0, kThumbnailSide,
                   kThumbnailSide);
        MDibEndIcon();
    } else {
        DrawRowIcon(*item, LIST_FIELD_LEADING, MyPOILayerIcon(*this, m_pMyPOICtrl->GetLayer(element->pEntry->layer)));
    }
    if (m_pAniPOIBitmaps || element->pThumbnail) {
        const bool pinned = CMyPOICtrl::CheckItemInLock(element->pEntry) != 0;
        if (pinned) {
            DrawRowIcon(*item, LIST_FIELD_TRAILING, MyPOIMark(*this, kPinMark));
        }
        // A pinned place that is not recent shows the pin in the trailing part and the keep mark
        // in the anchor part; unpinned, its keep mark moves to the trailing part. A recent place
        // never gets the keep mark.
        if (!CMyPOICtrl::CheckItemRecent(element->pEntry)) {
            DrawRowIcon(*item, pinned ? LIST_FIELD_ANCHOR : LIST_FIELD_TRAILING, MyPOIMark(*this, kKeepMark));
        }
    }
    unsigned short name[kMyPOIShownUnits];
    ShownMyPOIName(record, name);
    DrawRowText(*item, LIST_FIELD_TEXT, name);
    unsigned short distance[kRowTextUnits];
    MakeShowDistString(static_cast<int>(DistanceOf(*element)), distance, kRowTextUnits);
    DrawRowText(*item, LIST_FIELD_TEXT2, distance);
    MEndBatchDraw();
}
