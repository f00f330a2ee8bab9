/*
 * Picks one vehicle point per frame and gives it to both the road line and the car symbol, inside
 * the batch that DrawVehicleFrame opens and closes.
 */
#include "mapview/scenes/map_gps_scene_navi.h"

#include "app/core/navi_device_status.h"
#include "guidance/route_ctrl.h"
#include "mapview/scenes/map_gps_scene_frame.h"
#include "mapview/painters/map_view_state.h"

CNaviGPSScene::CNaviGPSScene(CSceneBase* parent, int sceneId, int link) : CSceneBase(parent, sceneId, link) {}

bool CNaviGPSScene::IsPanning() const {
    return m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_bPanOn;
}

tagPOINT CNaviGPSScene::VehiclePoint() const {
    // Takes both the pan flag and route control; with either missing, the view state's car point
    // is used.
    if (IsPanning() && m_pRouteCtrl) {
        return m_pRouteCtrl->GetGpsPosition();
    }
    return g_mapViewState.m_ptCar;
}

int CNaviGPSScene::Render() {
    DrawVehicleFrame(*this, m_bFirstFrameDone, [this] {
        const tagPOINT point = VehiclePoint();
        if (g_mapViewState.m_n3DView == 0) {
            GisDrawGPSCircle(nullptr);
        }
        GisDrawGPS_StickAway(point);
        GisDrawGPS(nullptr, point);
    });
    return 0;
}
