// The map frame: every painter in its fixed order over the scene's back buffer.
#include "mapview/scenes/map_atlas_scene.h"

#include <algorithm>
#include <cstring>

#include "app/core/navi_device_status.h"
#include "app/settings/system_config_blocks.h"
#include "drawing/batch_draw.h"
#include "drawing/text/text_state.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_view_state.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "raster/dib_fill.h"
#include "raster/half_blend.h"
#include "ui/scenes/screen_scene.h"

namespace {

// Palette words of the background.
constexpr unsigned kSkyTop = 0;
constexpr unsigned kHorizon = 1;
constexpr unsigned kGroundBottom = 2;

// Whether dst is another surface of the size and depth of src.
bool CanTakeCopy(const M_DIB* dst, const M_DIB* src) {
    return MDibIsExist(dst) && dst->lpBits != src->lpBits && MDibWidth(dst) == MDibWidth(src) &&
           MDibHeight(dst) == MDibHeight(src) && MDibBitCount(dst) == MDibBitCount(src);
}

// The rectangle of a surface's pixels; empty when it lies outside them.
tagRECT WithinSurface(const tagRECT& rect, const M_DIB* dib) {
    return tagRECT{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, MDibWidth(dib)),
                   std::min(rect.bottom, MDibHeight(dib))};
}

bool IsEmpty(const tagRECT& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

// The pixels of src inside the non-empty rect into dst, both of the same size and depth.
void CopyPixels(M_DIB* dst, const M_DIB* src, const tagRECT& rect) {
    const int64_t stride = MDibRowStride(MDibWidth(src), MDibBitCount(src));
    const int64_t pixelBytes = MDibBitCount(src) / 8;
    const int64_t bottomRow = MDibHeight(src) - 1;
    const size_t bytes = static_cast<size_t>(pixelBytes * (rect.right - rect.left));
    for (int64_t y = rect.top; y < rect.bottom; ++y) {
        const int64_t offset = stride * (bottomRow - y) + pixelBytes * rect.left;
        std::memcpy(dst->lpBits + offset, src->lpBits + offset, bytes);
    }
}

// Makes the surface the batch-draw target clipped to the view (a new batch clips to the surface).
bool BeginClippedBatch(M_DIB* dib, const tagRECT& view) {
    if (!MBeginBatchDraw(dib)) {
        return false;
    }
    tagRECT clip = view;
    MSetBatchDrawValidRect(&clip, nullptr);
    return true;
}

}  // namespace

CMapAtlasScene::CMapAtlasScene(CSceneBase* parent, int sceneId, int link)
    : CMapScene(parent, sceneId, link) {}

int CMapAtlasScene::ThreadRender() {
    const int is3D = m_pZoomCtrl && m_pZoomCtrl->m_nPitch != 0 ? 1 : 0;
    GisPaintMemBmp_2D_aa(GetDibDC(), is3D);
    return 0;
}

void CMapAtlasScene::GisPaintMemBmp_2D_aa(void* dib, int is3D) {
    M_DIB* back = GetBackBuffer();
    if (!m_pZoomCtrl || !m_pZoomCtrl->GetColorPalette() || !MDibIsExist(back)) {
        return;
    }
    g_mapViewState.m_n3DView = is3D;
    if (m_pRouteCtrl) {
        g_mapViewState.m_ptCar = m_pRouteCtrl->GetCarPosition();
    }
    const tagRECT view = m_pZoomCtrl->m_rcValid;
    InitBatchElevator();
    if (!MBeginBatchDraw(back)) {
        FreeBatchElevator();
        return;
    }
    MResetMask(back);
    const TEXT_STYLE previousStyle = MSetTextStyle(TEXT_STYLE_BORDERED);
    PaintBackground(view, is3D);
    ResetLabelArea(view);

    // Areas to route arrows are clipped to the view.
    tagRECT clip = view;
    MSetBatchDrawValidRect(&clip, &clip);
    GisDrawAAPolygon_2D();
    if (is3D) {
        GisDrawPolygon_3DBuilding(dib, 0);
    }
    GisDrawAALine_2D();
    GisDrawRoutePath();
    if (BatchElevatorCount() > 0) {
        DrawElevatedRoads(back, view);
    }
    GisDrawRoutePathArrowAmpleTurn();
    MSetBatchDrawValidRect(&clip, nullptr);

    GisDrawPOI_2D();
    // Road signs and road-name plates compete only with each other.
    ResetLabels();
    GisDrawLineLoadSign(dib);
    GisDrawMyPOI_2D();
    GisDrawTargetStraightLine();
    if (RoadNamesShown()) {
        GisDrawText_Road(dib);
    }
    if (TracksShown()) {
        GisDrawGPSTrack_2D();
    }
    GisDrawRouteNodes_2D();
    if (is3D) {
        DrawLandmarks(dib);
    }
    MSetTextStyle(previousStyle);
    MEndBatchDraw();
    FreeBatchElevator();
}

void CMapAtlasScene::PaintBackground(const tagRECT& view, int is3D) {
    const unsigned* colours = m_pZoomCtrl->GetColorPalette()->BackgroundRGB;
    if (!is3D) {
        MDibFillRect(0, 0, view.right, view.bottom, colours[kGroundBottom]);
        return;
    }
    const int width = view.right - view.left;
    MDibFillGradient(view.left, 0, width, view.top, colours[kSkyTop], colours[kHorizon]);
    MDibFillGradient(view.left, view.top, width, view.bottom - view.top, colours[kHorizon],
                     colours[kGroundBottom]);
}

void CMapAtlasScene::ResetLabelArea(const tagRECT& view) {
    if (!m_pRectLmtCtrl) {
        return;
    }
    tagRECT labels = view;
    labels.top += kLabelTopMargin;
    m_pRectLmtCtrl->SetBoundary(&labels);
    m_pRectLmtCtrl->ResetObjects();
}

void CMapAtlasScene::ResetLabels() {
    if (m_pRectLmtCtrl) {
        m_pRectLmtCtrl->ResetObjects();
    }
}

void CMapAtlasScene::DrawElevatedRoads(M_DIB* back, const tagRECT& view) {
    if (!BorrowRootFlip(back)) {
        RenderBatchElevator(kElevatorFlat, 1);
        return;
    }
    // The shadows are drawn into a copy of the shadows' box, which is blended back at half
    // opacity where the shadows changed it; the rest of the frame is left as it is.
    static_assert(kShadowOpacity == 128, "the shadows' copy is blended back at half opacity");
    const tagRECT box = WithinSurface(BatchShadowBox(), back);
    if (!IsEmpty(box)) {
        M_DIB* flip = GetFlipRecord();
        CopyPixels(flip, back, box);
        if (BeginClippedBatch(flip, view)) {
            RenderBatchElevator(kElevatorShadow, 0);
        }
        BeginClippedBatch(back, view);
        MDibBlendChangesAtHalf(flip, box.left, box.top, box.right - box.left, box.bottom - box.top);
    }
    Flip(FLIP_NORMAL);
    ReleaseFlip();
    RenderBatchElevator(kElevatorRaised, 1);
}

bool CMapAtlasScene::BorrowRootFlip(const M_DIB* back) {
    if (!m_bFlipCreated) {
        CSceneBase* root = CSceneBase::Find(CScreenScene::kSceneID);
        M_DIB* spare = root && root != this ? root->GetFlipRecord() : nullptr;
        // The spare surface is made like the root's device. One of another size or depth (the
        // root not yet made again after a layout switch) cannot take a copy of the frame.
        if (!spare || !CanTakeCopy(spare, back) || !CreateFlip(spare, 0)) {
            return false;
        }
    }
    return CanTakeCopy(GetFlipRecord(), back);
}

void CMapAtlasScene::DrawLandmarks(void* dib) {
    // The first tilted frame of the scene leaves the landmarks out.
    if (!m_bSecondBuildingPass) {
        m_bSecondBuildingPass = 1;
        return;
    }
    GisDrawPolygon_3DBuilding(dib, 1);
}

bool CMapAtlasScene::RoadNamesShown() const {
    return m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_byRoadNameShow != 0;
}

bool CMapAtlasScene::TracksShown() const {
    return m_pCfgGPS && m_pCfgGPS->Byte(kTrackShownByte) == 1;
}
