/*
 * Holds the car's map point, seeded from route control at the start and then moved by position
 * notes, and draws the symbol there through the shared vehicle frame helper.
 */
#include "mapview/scenes/map_gps_scene.h"

#include "guidance/route_ctrl.h"
#include "mapview/scenes/map_gps_scene_frame.h"

CMapGPSScene::CMapGPSScene(CSceneBase* parent, int sceneId, int link) : CSceneBase(parent, sceneId, link) {}

int CMapGPSScene::InitScene() {
    CSceneBase::InitScene();
    if (m_pRouteCtrl) {
        m_ptGPS = m_pRouteCtrl->GetGpsPosition();
        if (m_ptGPS.x == 0 && m_ptGPS.y == 0) {
            m_ptGPS = m_pRouteCtrl->GetCarPosition();
        }
    }
    return 1;
}

// Either pointer may be null; each part updates its own field independently.
int CMapGPSScene::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* fix) {
    if (fix) {
        m_ptGPS = tagPOINT{fix->x, fix->y};
    }
    if (raw) {
        m_cFixStatus = raw->status;
    }
    return 0;
}

int CMapGPSScene::Render() {
    DrawVehicleFrame(*this, m_bFirstFrameDone, [this] { GisDrawGPS(nullptr, m_ptGPS); });
    return 0;
}
