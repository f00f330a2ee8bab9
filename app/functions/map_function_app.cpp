// The map view state of the zoom control: centre, angle, pitch, scale and screen size.
#include "app/functions/map_function_app.h"

#include "app/core/wendax_core_data.h"
#include "mapengine/view/map_view_elements.h"

// Passes the screens' view requests on to the zoom control in g_pCoreData, each method checking
// for core data first. SetHeart writes the point to the configuration as well as to the zoom
// control, so the two centres stay equal after it. GetHeart reads the map engine's view parameters
// instead, so a centre just set need not be what it returns.
void CMapFunctionApp::SetHeart(tagPOINT p) {
    if (!g_pCoreData) {
        return;
    }
    g_pCoreData->m_SystemConfig.SetGisPoint(p);
    SHeartPoint& heart = g_pCoreData->m_ZoomCtrl.m_ptHeart;
    heart.x = p.x;
    heart.y = p.y;
    heart.z = 0;
}

tagPOINT CMapFunctionApp::GetHeart() {
    if (!g_pCoreData) {
        return {0, 0};
    }
    const SMapViewParam* view = g_pCoreData->m_MapEngine.GetMapViewParam();
    return {view->centreX, view->centreY};
}

int CMapFunctionApp::GetAngle() {
    return g_pCoreData ? g_pCoreData->m_ZoomCtrl.m_nNorthAngle : 0;
}

void CMapFunctionApp::SetAngle(int angle) {
    if (g_pCoreData) {
        g_pCoreData->m_ZoomCtrl.SetNorthAngle(angle);
    }
}

int CMapFunctionApp::GetPitch() {
    return g_pCoreData ? g_pCoreData->m_ZoomCtrl.m_nPitch : 0;
}

uint8_t CMapFunctionApp::GetScaleLevel() {
    return g_pCoreData ? g_pCoreData->m_ZoomCtrl.m_nScaleNum : 0;
}

int CMapFunctionApp::GetScale() {
    return g_pCoreData ? g_pCoreData->m_ZoomCtrl.GetScaleIndex() : 0;
}

void CMapFunctionApp::SetScale(int index) {
    if (g_pCoreData) {
        g_pCoreData->m_ZoomCtrl.SetScaleIndex(index);
    }
}

int CMapFunctionApp::ZoomMap(int step) {
    // Step 0 never reaches the zoom control and gives 0, the same result as without core data.
    return g_pCoreData && step != 0 ? g_pCoreData->m_ZoomCtrl.Zoom(step) : 0;
}

int CMapFunctionApp::GetScaleRuleWidth(int index) {
    return g_pCoreData ? g_pCoreData->m_ZoomCtrl.GetScaleRuleWidth(index) : 0;
}

void CMapFunctionApp::SetDrawParameter(uint32_t width, uint32_t height) {
    if (!g_pCoreData) {
        return;
    }
    g_pCoreData->m_ZoomCtrl.SetScreenSize(width, height);
    // Replaces any earlier valid rectangle: 800 by 480 gives {0, 0, 800, 480}.
    tagRECT screen{0, 0, static_cast<int>(width), static_cast<int>(height)};
    g_pCoreData->m_ZoomCtrl.SetValidRect(&screen);
}
