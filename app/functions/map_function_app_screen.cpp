// Screen pixels and ground points through the view geometry of the last map fetch: conversions,
// hit tests and the panning that moves the zoom centre by a ground difference.
#include "app/functions/map_function_app.h"
#include "app/core/wendax_core_data.h"

namespace {

// The ground point under pixel s, (0, 0) when the pixel's ray misses the ground.
tagPOINT GroundUnder(CLineIntersection& view, tagPOINT s) {
    tagPOINT ground{0, 0};
    if (!view.TransToGis(s.x, s.y, &ground)) {
        return {0, 0};
    }
    return ground;
}

// Moves the zoom centre so that the ground under pixel from comes under pixel to.
void DragGround(CWendaxCoreData& data, tagPOINT from, tagPOINT to) {
    const tagPOINT a = GroundUnder(data.m_LineIntersection, from);
    const tagPOINT b = GroundUnder(data.m_LineIntersection, to);
    data.m_ZoomCtrl.ShiftHeart(a.x - b.x, a.y - b.y);
}

}  // namespace

tagPOINT CMapFunctionApp::GetSrnCoordinate(tagPOINT g) {
    tagPOINT screen{0, 0};
    if (!g_pCoreData) {
        return screen;
    }
    CLineIntersection& view = g_pCoreData->m_LineIntersection;
    view.TransformCompleteCoord(&screen, g.x - view.m_nOriginX, g.y - view.m_nOriginY, -view.m_nOriginZ);
    return screen;
}

tagPOINT CMapFunctionApp::GetGisCoordinate(tagPOINT s) {
    return g_pCoreData ? GroundUnder(g_pCoreData->m_LineIntersection, s) : tagPOINT{0, 0};
}

int CMapFunctionApp::HitTestMapScreen(tagPOINT s) {
    if (!g_pCoreData) {
        return 0;
    }
    const tagRECT& r = g_pCoreData->m_LineIntersection.m_rcScreen;
    return s.x >= r.left && s.x < r.right && s.y >= r.top && s.y < r.bottom ? 1 : 0;
}

int CMapFunctionApp::GetScreenObject(tagPOINT g, SGisObject* object) {
    if (!g_pCoreData || !object) {
        return 0;
    }
    const double unitsPerPixel = g_pCoreData->m_LineIntersection.m_fScreenDotX;
    const double poiPixels = g_pCoreData->m_ZoomCtrl.m_ScaleSet.POISet[0].Size;
    return g_pCoreData->m_MapEngine.GetScreenElememts(g, object, static_cast<int>(unitsPerPixel * poiPixels),
                                                      static_cast<int>(unitsPerPixel * kLineHitPixels), 1);
}

void CMapFunctionApp::BrowsePanMap(tagPOINT from, tagPOINT to) {
    if (g_pCoreData) {
        DragGround(*g_pCoreData, from, to);
    }
}

void CMapFunctionApp::BrowseShiftMap(int dx, int dy) {
    if (!g_pCoreData) {
        return;
    }
    const SHeartPoint& heart = g_pCoreData->m_ZoomCtrl.m_ptHeart;
    const tagPOINT s = GetSrnCoordinate({heart.x, heart.y});
    const tagPOINT t = g_pCoreData->m_ZoomCtrl.GetShiftPointBySrn(s, dx, dy);
    if (t.x == s.x && t.y == s.y) {
        return;
    }
    DragGround(*g_pCoreData, s, t);
}
