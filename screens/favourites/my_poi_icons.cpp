/*
 * Both lookups go through the POI bitmap package that the paint link carries. They answer null
 * when the package is missing, and the category lookup also does so without a category, so callers
 * must cope with a null icon.
 */
#include "screens/favourites/my_poi_icons.h"

#include "app/stores/mypoi_record.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "ui/screenkit/paint_links.h"

namespace {

constexpr unsigned char kLayerIconSize = 32;
constexpr unsigned char kMarkSize = 0;

}  // namespace

CUIBase* MyPOILayerIcon(CMapPaintLink& link, const tagMYPOI_LAYER* layer) {
    return link.m_pAniPOIBitmaps && layer
               ? link.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_MYPOI, kLayerIconSize, layer->icon)
               : nullptr;
}

CUIBase* MyPOIMark(CMapPaintLink& link, unsigned char number) {
    return link.m_pAniPOIBitmaps ? link.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_MARK_6, kMarkSize, number)
                                 : nullptr;
}
