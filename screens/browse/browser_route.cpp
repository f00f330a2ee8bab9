/*
 * Shows the planned route from its start and turns the drawer's buttons into job changes or route
 * actions. HasRoute guards both the centring in InitRes and the deletion in ClearRoute, so without
 * a route the screen still opens but leaves the map where it is. A simulated drive changes the job
 * first, then rebuilds the simulation and reads the device status to choose between guidance and a
 * message.
 */
#include "screens/browse/browser_route.h"

#include "app/core/navi_device_status.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserRoute>({SCENE_BROWSER_ROUTE});

}  // namespace

CUIBrowserRoute::CUIBrowserRoute(CSceneBase* parent, int sceneID, int link)
    : CRouteBrowseScreen(parent, sceneID, link, kMenuGroupID) {}

// Checks the linked controller before asking it for result 0, so callers may use m_pRouteCtrl once
// this returns true.
bool CUIBrowserRoute::HasRoute() const {
    return m_pRouteCtrl && m_pRouteCtrl->GetNavigatorResult(0);
}

int CUIBrowserRoute::InitRes() {
    CRouteBrowseScreen::InitRes();
    if (HasRoute() && m_pZoomCtrl) {
        const tagPOINT start = m_pRouteCtrl->GetStartNode()->point.given;
        m_pZoomCtrl->SetScaleIndex(kStartScale);
        m_pZoomCtrl->m_ptHeart = SHeartPoint{start.x, start.y, 0};
    }
    return 1;
}

int CUIBrowserRoute::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kBackButtonID:
            g_obSystemFunctionApp.GoBackJob();
            break;
        case kClearRouteID:
            ClearRoute();
            break;
        case kTurnListID:
            g_obSystemFunctionApp.ChangeJob(kTurnListJob, -1, nullptr);
            break;
        case kSettingsID:
            g_obSystemFunctionApp.ChangeJob(kSettingsJob, -1, nullptr);
            break;
        case kSimulateID:
            SimulateDrive();
            break;
        default:
            break;
    }
    return 0;
}

void CUIBrowserRoute::ClearRoute() {
    // Without a route the screen also stays open, as the step back comes after this return.
    if (!HasRoute()) {
        return;
    }
    g_obDataFunctionApp.Route_DeleteAllNodes();
    g_obDataFunctionApp.MapAltas_ViewSave();
    g_obSystemFunctionApp.GoBackJob();
}

void CUIBrowserRoute::SimulateDrive() {
    g_obSystemFunctionApp.ChangeJob(kNavigationJob, -1, nullptr);
    // The running simulation is stopped before a new one is made; m_bSimulating is read only after
    // both calls, so it reflects the rebuild.
    g_obDataFunctionApp.StopSimulation();
    g_obDataFunctionApp.MakeSimulation();
    if (m_pNaviDeviceStatus && !m_pNaviDeviceStatus->m_bSimulating) {
        // No message scene of this id is made: the screen asks and goes on.
        OpenScreenDialog(*this, *this, kNoSimulationMessage, nullptr);
    } else {
        g_obNaviFunctionApp.GoNavi();
    }
    g_obNaviFunctionApp.ArrangeSceneByScenario();
}

int CUIBrowserRoute::DialogEndCallback(CSceneBase*, unsigned int result) {
    // The map scene may be absent or hidden, and then only this screen's rendering is turned on
    // again.
    if (CSceneBase* map = CSceneBase::Find(SCENE_MAP_ATLAS); map && map->IsVisible()) {
        map->EnableRender(1, 0);
    }
    EnableRender(1, 0);
    return result == 1 ? 0 : -1;
}
