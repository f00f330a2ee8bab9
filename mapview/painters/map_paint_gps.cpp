// The car symbol, the GPS cross, the line to the matched road point and the GPS status icon.
#include "mapview/painters/map_paint_gps.h"

#include <algorithm>
#include <cmath>

#include "app/core/navi_device_status.h"
#include "app/settings/system_config_blocks.h"
#include "drawing/dash_lines.h"
#include "drawing/overlay_lines.h"
#include "guidance/navigation_route.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/painters/map_view_state.h"
#include "raster/point_in_rect.h"
#include "threed/gf_matrix_math.h"
#include "threed/landmark_db_manager.h"
#include "threed/line_intersection.h"
#include "threed/model/meshes/gf_mesh_records.h"
#include "ui/controls/ui_base.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr unsigned kBlack = 0x000000;

bool IsZero(tagPOINT p) {
    return p.x == 0 && p.y == 0;
}

// A projected point that marks can be drawn around: a degenerate camera projects to the integer
// limits, where the marks' corners would overflow.
bool IsDrawablePoint(tagPOINT p) {
    constexpr int32_t kFarOffScreen = 1 << 16;
    return p.x > -kFarOffScreen && p.x < kFarOffScreen && p.y > -kFarOffScreen && p.y < kFarOffScreen;
}

// The car's edges in a third of its body colour.
uint32_t CarOutline(const _SGFMesh& mesh) {
    const auto third = [](float channel) {
        return static_cast<uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f / 3.0f);
    };
    return third(mesh.m_Color.r) | third(mesh.m_Color.g) << 8 | third(mesh.m_Color.b) << 16;
}

}  // namespace

bool CMapPaintGPS::InVisibleGisRect(tagPOINT gis) const {
    return m_pLineIntersection && IsPointInRect(&m_pLineIntersection->m_rcMaxGis, gis);
}

int CMapPaintGPS::CarSymbolHeading() const {
    if (m_pNaviCtrlData) {
        return m_pNaviCtrlData->fix.heading;
    }
    return m_pZoomCtrl ? m_pZoomCtrl->m_nNorthAngle : 0;
}

float CMapPaintGPS::UnitsPerPixelAt(tagPOINT pos) const {
    // The ground under two screen points either side of the car's.
    constexpr int kProbePixels = 16;
    CLineIntersection& view = *m_pLineIntersection;
    const tagPOINT at = view.ProjectGis(pos.x, pos.y, 0);
    tagPOINT left, right;
    if (!IsDrawablePoint(at) || !view.TransToGis(at.x - kProbePixels, at.y, &left) ||
        !view.TransToGis(at.x + kProbePixels, at.y, &right)) {
        return view.m_fScreenDotX;
    }
    const double across = std::hypot(double(right.x) - left.x, double(right.y) - left.y);
    return static_cast<float>(across / (2 * kProbePixels));
}

void CMapPaintGPS::GisDrawGPS(void* /*dib*/, tagPOINT pos) {
    if (IsZero(pos) || !InVisibleGisRect(pos) || !m_p3DLMDBManager) {
        return;
    }
    C3DLMDBManager& models = *m_p3DLMDBManager;
    SGFModelGroup* group = models.GetDefaultGroup();
    _SGFMeshContainer* car = models.SeekMesh(kCarModel, C3DLMDBManager::kCarGroup, group, 0);
    _SGFMesh* mesh = car ? car->m_pMesh : nullptr;
    // A mesh without a size cannot be scaled to the car's length: it is left out like a missing one.
    if (!mesh || !(mesh->m_fRadius > 0.0f) || !std::isfinite(mesh->m_fRadius)) {
        return;
    }
    // Measured at the car rather than taken from the screen-dot factor, which holds only at the
    // target distance and across the longer side of the viewport.
    const float scale = UnitsPerPixelAt(pos) * kCarPixels / mesh->m_fRadius;
    DrawTurnedModel(pos, mesh, models.GetTextureDib(kCarModel, group), scale, CarSymbolHeading());
}

void CMapPaintGPS::DrawTurnedModel(tagPOINT pos, _SGFMesh* mesh, M_DIB* texture, float scale, int heading) {
    CLineIntersection& view = *m_pLineIntersection;
    // The pivot relative to the world origin, in the precision of the world coordinates.
    const float px = static_cast<float>(int64_t{pos.x} - view.m_nOriginX);
    const float py = static_cast<float>(int64_t{pos.y} - view.m_nOriginY);
    const float pz = static_cast<float>(g_mapViewState.m_nCarHeight);
    // Row vectors: move the pivot to the origin, turn about z, move it back.
    _D3DMATRIX world;
    CGFMatrixMath::Identity(world.m);
    CGFMatrixMath::TranslateXyz(world.m, px, py, pz);
    CGFMatrixMath::RotateZ(world.m, static_cast<float>(heading) * kRadiansPerDegree);
    CGFMatrixMath::TranslateXyz(world.m, -px, -py, -pz);
    view.UpdateCompleteMatrix(&world);
    DrawOutlinedModel(pos, mesh, texture, scale, CarOutline(*mesh));
    view.UpdateCompleteMatrix(nullptr);
}

void CMapPaintGPS::GisDrawGPSCircle(void* /*dib*/) {
    if (!m_pRouteCtrl) {
        return;
    }
    const tagPOINT gps = m_pRouteCtrl->GetGpsPosition();
    if (IsZero(gps) || !InVisibleGisRect(gps)) {
        return;
    }
    const tagPOINT at = m_pLineIntersection->ProjectGis(gps.x, gps.y, 0);
    if (!IsDrawablePoint(at)) {
        return;
    }
    MLineOverlay(at.x - 2, at.y - 2, at.x + 3, at.y + 3, kBlack, 1, kCapNone);
    MLineOverlay(at.x + 2, at.y - 2, at.x - 3, at.y + 3, kBlack, 1, kCapNone);
}

void CMapPaintGPS::GisDrawGPS_StickAway(tagPOINT pos) {
    if (!m_pNaviCtrlData || !m_pLineIntersection) {
        return;
    }
    // The matched road point counts only while a road is matched.
    const SMatchedRoad& matched = m_pNaviCtrlData->matched;
    if (matched.road == kNoTopologyId || matched.point.x == 0 || matched.point.y == 0) {
        return;
    }
    tagPOINT line[2] = {pos, matched.point};
    CLineIntersection& view = *m_pLineIntersection;
    view.MakeTrimLineGis(line, 2, 0, 1, 1);
    if (view.m_nScreenCount < 2) {
        return;
    }
    const tagPOINT a = view.m_pScreenPoints[0];
    const tagPOINT b = view.m_pScreenPoints[1];
    if (a.x != b.x || a.y != b.y) {
        MDashLineOverlay(a.x, a.y, b.x, b.y, 1, kStickAwayColour, kStickAwayPattern, true);
    }
}

int CMapPaintGPS::StatusIconIndex(uint8_t mode) const {
    if (m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_bGPSFixed) {
        return kStatusFixed;
    }
    if (mode == 'A') {
        return -1;
    }
    return mode == 'V' ? kStatusInvalid : kStatusOther;
}

void CMapPaintGPS::GisDrawGPSStatus(tagPOINT pos, uint8_t mode) {
    const int index = StatusIconIndex(mode);
    if (index < 0 || !m_pAniPOIBitmaps || !InVisibleGisRect(pos)) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    if (view.AABBvsFrustum2D(&pos, -1, nullptr) != CLineIntersection::kInside) {
        return;
    }
    CUIBase* icon =
        m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_GPS_STATUS, 0, static_cast<unsigned char>(index));
    if (!icon) {
        return;
    }
    const tagPOINT at = view.ProjectGis(pos.x, pos.y, 0);
    if (!IsDrawablePoint(at)) {
        return;
    }
    icon->SetPoint(at.x - icon->GetWidth() / 2, at.y - icon->GetHeight() / 2);
    icon->Draw(static_cast<M_DIB*>(nullptr));
}
