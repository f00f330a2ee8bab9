/*
 * Refetches map data when the view differs from the last one fetched for, on the first run, or on
 * request. A fetch first hands the screen size to the engine, the projection and the zoom control,
 * then sets up the camera, derives the view query from the visible ground and writes the layer
 * masks before asking the engine for elements. The order matters, as each step reads what the
 * earlier ones set. Finally the map scene is told to render.
 */
#include "app/processes/map_fetch_process.h"

#include <algorithm>
#include <cmath>

#include "app/functions/function_apps.h"
#include "app/processes/map_motion_layer_masks.h"
#include "app/processes/map_motion_target_data.h"
#include "app/functions/scene_function_app.h"
#include "app/core/wendax_core_data.h"
#include "ui/scenes/scene_base.h"

uint32_t g_nFetchMapCount = 0;

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kFieldOfView = 0.7853982f;
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 10000.0f;
constexpr float kNavigationCentreFraction = 0.25f;
constexpr float kCentreHeightFactor = 0.1875f;
constexpr float kBuildingFactor = 0.7f;

bool ZoomHeld(const CWendaxCoreData& data) {
    return data.m_pStatus && data.m_pStatus->m_bZoomHeld == 1;
}

tagRECT ScreenRect(const CZoomCtrl& zoom) {
    return {0, 0, static_cast<int32_t>(zoom.m_nScreenWidth), static_cast<int32_t>(zoom.m_nScreenHeight)};
}

// Camera: rotation, origin, perspective and distance; returns the view distance.
float SetupCamera(CLineIntersection& view, CZoomCtrl& zoom, float earthRatio) {
    // The current angles are read first because only pitch and rotation come from the zoom
    // control; the first angle is put back unchanged.
    float first = 0, pitch = 0, rotation = 0;
    view.GetRotateView(&first, &pitch, &rotation);
    view.SetRotateView(first, zoom.m_nPitch * kRadiansPerDegree, zoom.m_nNorthAngle * kRadiansPerDegree);
    view.SetOrigin(zoom.m_ptHeart.x, zoom.m_ptHeart.y, 0);
    _D3DVIEWPORT8 viewport{};
    view.GetViewPort(&viewport);
    view.SetPerspectiveFov(kFieldOfView, earthRatio * viewport.Width / viewport.Height, kNearPlane,
                           kFarPlane);
    const float width = static_cast<float>(zoom.GetMapWidth());
    // Factors up to 1 leave the distance at the map width, which also keeps a factor of 0 out of
    // the division: width 1000 gives 500 for a factor of 2 and 1000 for 0.5.
    const float distance = zoom.m_fDistanceInv > 1.0f ? width / zoom.m_fDistanceInv : width;
    view.SetDistanceView(distance);
    return distance;
}

// The view query from the visible ground's bounding rectangle.
void FillViewQuery(SMapViewParam& query, const CLineIntersection& view, const CZoomCtrl& zoom, int mapWidth) {
    const tagRECT& ground = view.m_rcMaxGis;
    // The absolute value makes the size independent of which edge has the larger coordinate.
    query.width = std::abs(ground.right - ground.left);
    query.height = std::abs(ground.bottom - ground.top);
    // Summed in 64 bits because two 32-bit edges can add up to more than 32 bits hold.
    query.centreX = static_cast<int32_t>((static_cast<int64_t>(ground.left) + ground.right) / 2);
    query.centreY = static_cast<int32_t>((static_cast<int64_t>(ground.top) + ground.bottom) / 2);
    query.angle = zoom.m_nNorthAngle;
    _D3DVIEWPORT8 viewport{};
    view.GetViewPort(&viewport);
    const unsigned side = std::max(viewport.Width, viewport.Height);
    query.application[0] = static_cast<uint32_t>(MapFetchDetailValue(static_cast<float>(mapWidth) / side));
}

}  // namespace

// Rises in steps and quadratic curves: 1 below 10, from 100 towards 2500 up to 51, from 2500
// towards 10000 up to 201, then a flat 15000. A map width of 24400 on an 800 by 480 viewport gives
// r = 30.5, so t = 0.5 and the result is 100 + 2400 * 0.25 = 700.
int32_t MapFetchDetailValue(float r) {
    if (r < 10) {
        return 1;
    }
    if (r < 51) {
        const float t = (r - 10) / 41;
        return static_cast<int32_t>(std::floor(100 + 2400 * t * t));
    }
    if (r < 201) {
        const float t = (r - 51) / 150;
        return static_cast<int32_t>(std::floor(2500 + 7500 * t * t));
    }
    return 15000;
}

CFetchMapProcess::CFetchMapProcess() : CBaseProcess(kProcessID) {
    Construct(0);
}

void CFetchMapProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_last = SViewState{};
    // The cleared view could equal a real one whose values are all zero, so this flag forces the
    // first fetch regardless of the comparison.
    m_bPending = true;
}

// The zoom control must be non-null, which DoFunction checks first. The distance factor is
// rounded, so a change from 1.2 to 1.4 alone causes no refetch.
CFetchMapProcess::SViewState CFetchMapProcess::ViewOf(const CWendaxCoreData& data) {
    CZoomCtrl& zoom = *data.m_MapFetch.zoomCtrl;
    return {zoom.m_nScale,
            zoom.GetMapWidth(),
            zoom.m_ptHeart.x,
            zoom.m_ptHeart.y,
            zoom.m_nNorthAngle,
            zoom.m_nPitch,
            std::lround(zoom.m_fDistanceInv)};
}

int CFetchMapProcess::DoFunction() {
    CWendaxCoreData* data = TargetDataOf<CWendaxCoreData>(*this);
    // Leaving here touches neither the pending flag nor the refetch request, so both still hold
    // when the map scene opens.
    if (!data || !data->m_MapFetch.zoomCtrl || !data->m_MapFetch.mapEngine ||
        !g_obSceneFunctionApp.FindScene(SCENE_MAP_ATLAS)) {
        return PROCESS_CONTINUE;
    }
    const SViewState view = ViewOf(*data);
    if (view == m_last && !m_bPending && data->m_MapFetch.refetchRequest == 0) {
        return PROCESS_CONTINUE;
    }
    data->m_MapFetch.refetchRequest = 0;
    m_bPending = false;
    m_last = view;
    if (SetupScreenSize(*data)) {
        FetchMapData(*data);
    }
    return PROCESS_CONTINUE;
}

bool CFetchMapProcess::SetupScreenSize(CWendaxCoreData& data) {
    CZoomCtrl& zoom = *data.m_MapFetch.zoomCtrl;
    const unsigned width = zoom.m_nScreenWidth;
    const unsigned height = zoom.m_nScreenHeight;
    // A zero height would also end up as the divisor of the camera's aspect ratio.
    if (width == 0 || height == 0) {
        return false;
    }
    const SScreenCfg screen{width, height, width / 2, height / 2};
    data.m_MapFetch.mapEngine->SetScreenConfig(&screen);
    CLineIntersection& view = data.m_LineIntersection;
    tagRECT rect = ScreenRect(zoom);
    view.m_rcScreen = rect;
    view.ShiftView(0, 0);
    view.SetViewPort(0, 0, width, height, 0.0f, 1.0f);
    zoom.SetValidRect(&rect);
    return true;
}

void CFetchMapProcess::FetchMapData(CWendaxCoreData& data) {
    CZoomCtrl& zoom = *data.m_MapFetch.zoomCtrl;
    CMapEngine& engine = *data.m_MapFetch.mapEngine;
    CLineIntersection& view = data.m_LineIntersection;
    zoom.UpdateScaleV4();
    view.MoveWorldCenterByY(-1.0f, 0, 0);
    // Without a map the engine gives no ratio; an aspect of 0 would break the projection.
    const float ratio = engine.GetEarthRatio({zoom.m_ptHeart.x, zoom.m_ptHeart.y});
    const float earthRatio = ratio > 0 ? ratio : 1.0f;
    const float distance = SetupCamera(view, zoom, earthRatio);
    // While the zoom is held the zoom control chooses the vertical centre; otherwise the fixed
    // navigation fraction applies.
    const float fraction = ZoomHeld(data) ? zoom.m_fYCenter : kNavigationCentreFraction;
    view.MoveWorldCenterByY(fraction, std::trunc(distance), std::trunc(distance * kCentreHeightFactor));
    view.UpdateCompleteMatrix(nullptr);
    view.InitVisibleFrustum(nullptr, zoom.m_fGroundCoverage, kBuildingFactor);

    // This is a reference to the engine's own query object, filled in place and then passed back
    // to it.
    SMapViewParam& query = *engine.GetMapViewParam();
    FillViewQuery(query, view, zoom, zoom.GetMapWidth());
    ++g_nFetchMapCount;
    SetMaskArray(engine, zoom.m_ScaleSet, data.m_MapFetch);
    engine.GetMapViewElements(&query, false);
    tagRECT rect = ScreenRect(zoom);
    zoom.SetValidRect(&rect);
    // The scene is looked up again and checked, since this function does not rely on its caller's
    // test.
    if (CSceneBase* scene = g_obSceneFunctionApp.FindScene(SCENE_MAP_ATLAS)) {
        scene->EnableRender(1, 0);
    }
}
