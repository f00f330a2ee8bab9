// Point-of-interest and favourite-place icons, sized by perspective.
#include "mapview/painters/map_paint_atlas_poi.h"

#include <algorithm>

#include "mapengine/style/zoom_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "threed/line_intersection.h"
#include "ui/controls/ui_base.h"

namespace {

// Left and top edges count as inside, right and bottom do not: with left 0 and right 100, x = 0 is
// in and x = 100 is out.
bool Inside(const tagRECT& r, const tagPOINT& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The size level of the icon sets: a size in pixels taken modulo 256.
unsigned char SizeLevel(int pixels) {
    // For example, 300 pixels give level 44.
    return static_cast<unsigned char>(pixels & 0xFF);
}

int IconPixels(unsigned char styleSize, float scale) {
    // The fraction is dropped: style size 25 at scale 0.5 gives 12.
    return static_cast<int>(static_cast<float>(styleSize) * scale);
}

}  // namespace

bool CAtlasIconPass::ProjectIntoValid(tagPOINT gis, tagPOINT* screen, float* scale) const {
    CLineIntersection& view = *m_ground.m_pLineIntersection;
    *screen = view.ProjectGis(gis.x, gis.y, 0);
    // On false, screen has already been written but scale has not, so callers must use neither.
    if (!Inside(m_ground.m_pZoomCtrl->m_rcValid, *screen)) {
        return false;
    }
    *scale = view.GisScale(gis.x, gis.y, 0);
    return true;
}

void CAtlasIconPass::DrawCentred(CUIBase& icon, tagPOINT at) {
    icon.SetPoint(at.x - icon.GetWidth() / 2, at.y - icon.GetHeight() / 2);
    icon.Draw(static_cast<M_DIB*>(nullptr));
}

void CAtlasIconPass::GisDrawPOI_2D(const SMapViewElements* view) {
    // Reset before the early return, so that after a pass that draws nothing DrewIcon does not
    // answer from the previous one.
    m_iconView = view;
    m_iconIndices.clear();
    if (!view || !view->pois || view->poiCount == 0 || !m_ground.m_pZoomCtrl ||
        !m_ground.m_pLineIntersection || !m_ground.m_pRectLmtCtrl || !m_ground.m_pAniPOIBitmaps) {
        return;
    }
    const unsigned limit = m_ground.m_pZoomCtrl->m_ScaleSet.MaxDrawPOIObj;
    for (uint32_t i = 0; i < view->poiCount && m_iconIndices.size() < limit; ++i) {
        if (DrawPOIIcon(view->pois[i])) {
            // Indices are added in rising order, which the binary search in DrewIcon relies on.
            m_iconIndices.push_back(i);
        }
    }
}

bool CAtlasIconPass::DrewIcon(const SMapViewElements* view, uint32_t index) const {
    // Views are compared by address only; the remembered pointer is never dereferenced.
    return view != nullptr && view == m_iconView &&
           std::binary_search(m_iconIndices.begin(), m_iconIndices.end(), index);
}

bool CAtlasIconPass::DrawPOIIcon(const SViewPoiElement& poi) {
    if (poi.position.x == 0 && poi.position.y == 0) {
        return false;
    }
    tagPOINT at;
    float scale = 0;
    if (!ProjectIntoValid(poi.position, &at, &scale)) {
        return false;
    }
    const MMF_PROFILE_POI_SETV4& style = m_ground.m_pZoomCtrl->m_ScaleSet.POISet[poi.layer];
    // Used both as half the side of the overlap box and as the icon's size level: style size 24 at
    // scale 0.5 gives 12 and a box 24 pixels wide.
    const int r = IconPixels(style.Size, scale);
    const tagRECT rect{at.x - r, at.y - r, at.x + r, at.y + r};
    CRectLmtCtrl& placed = *m_ground.m_pRectLmtCtrl;
    if (!placed.IsItemRectEmpty(&rect)) {
        return false;
    }
    CUIBase* icon = m_ground.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_POI, SizeLevel(r), style.Icon);
    if (!icon) {
        return false;
    }
    // The place is claimed only once the icon is known to exist, so a missing icon does not keep
    // others out.
    placed.CheckPointItemExists(&rect);
    DrawCentred(*icon, at);
    return true;
}

bool CAtlasIconPass::FavouritesShown() const {
    // DrawMyPOIIcon relies on these three pointers. The overlap control is not asked for, as
    // favourites do not use it.
    return m_ground.m_pZoomCtrl && m_ground.m_pLineIntersection && m_ground.m_pAniPOIBitmaps &&
           m_ground.m_pZoomCtrl->m_ScaleSet.MyPOISet.Show != 0;
}

void CAtlasIconPass::DrawMyPOIIcon(tagPOINT gis, unsigned char iconIndex) {
    tagPOINT at;
    float scale = 0;
    if (!ProjectIntoValid(gis, &at, &scale)) {
        return;
    }
    const int pixels = IconPixels(m_ground.m_pZoomCtrl->m_ScaleSet.MyPOISet.Size, scale);
    CUIBase* icon = m_ground.m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_MYPOI, SizeLevel(pixels), iconIndex);
    if (icon) {
        DrawCentred(*icon, at);
    }
}
