/*
 * Turns a marker's GIS point into an icon on the back buffer: IsSet drops the empty point,
 * ProjectOnGround finds the screen point, InDestRect tests it, and the DrawPreview methods offset
 * it to the icon's top-left corner. Drawing needs a successful BeginBatch before it and
 * MEndBatchDraw after it. Without the bitmap store or the projection the marker is left out.
 */
#include "mapview/scenes/map_preview_scene_base.h"

#include "drawing/batch_draw.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "threed/line_intersection.h"
#include "ui/controls/ui_base.h"

namespace {

// The icons of the preview-mark family.
constexpr unsigned char kPushPinIcon = 0;
constexpr unsigned char kHighlightIcon = 1;

}  // namespace

CPreviewMarkScene::CPreviewMarkScene(CSceneBase* parent, int sceneId, int link)
    : CMapScene(parent, sceneId, link) {}

void CPreviewMarkScene::DrawPreview_PushPin(tagPOINT screen) {
    if (CUIBase* icon = MarkIcon(kPushPinIcon)) {
        // The halves are truncated: an icon 31 pixels wide at x 100 starts at 100 - 15 = 85.
        DrawIcon(*icon, screen.x - icon->GetWidth() / 2, screen.y - icon->GetHeight() / 2);
    }
}

void CPreviewMarkScene::DrawPreview_Highlight(tagPOINT screen) {
    if (CUIBase* icon = MarkIcon(kHighlightIcon)) {
        DrawIcon(*icon, screen.x, screen.y - icon->GetHeight());
    }
}

CUIBase* CPreviewMarkScene::MarkIcon(unsigned char index) const {
    return m_pAniPOIBitmaps ? m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_PREVIEW_MARK, 0, index) : nullptr;
}

void CPreviewMarkScene::DrawIcon(CUIBase& icon, int left, int top) {
    icon.SetPoint(left, top);
    icon.Draw(static_cast<M_DIB*>(nullptr));  // into the current batch-draw target
}

bool CPreviewMarkScene::InDestRect(tagPOINT screen) const {
    tagRECT rc{};
    GetDestRect(&rc);
    // Only the marker's point is tested, so an icon near the edge can still reach past the
    // rectangle.
    return screen.x >= rc.left && screen.x < rc.right && screen.y >= rc.top && screen.y < rc.bottom;
}

bool CPreviewMarkScene::ProjectOnGround(tagPOINT gis, tagPOINT* screen) const {
    if (!m_pLineIntersection) {
        // The output is left untouched here, so callers test the result before they use the point.
        return false;
    }
    // The difference to the world origin is taken in 64 bits, so no map coordinate overflows.
    *screen = m_pLineIntersection->ProjectGis(gis.x, gis.y, 0);
    return true;
}

void CPreviewMarkScene::DrawProjectedPushPin() {
    tagPOINT screen{0, 0};
    if (IsSet(m_ptPushPin) && ProjectOnGround(m_ptPushPin, &screen) && InDestRect(screen)) {
        DrawPreview_PushPin(screen);
    }
}

bool CPreviewMarkScene::BeginBatch() {
    M_DIB* back = GetBackBuffer();
    // On false no batch is open, and the caller returns without MEndBatchDraw.
    return back && MBeginBatchDraw(back);
}
