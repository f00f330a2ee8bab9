/*
 * Ties the pan fields of the status block to the map and to the panels reached through the
 * mediator. The pan tool switches panning on through EnableNaviPlanning and SetPan; Render reads
 * the flag and the mode back in each frame and turns the map or shows the push pin accordingly.
 */
#include "mapview/scenes/map_preview_scene_navi.h"

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/core/navi_device_status.h"
#include "drawing/batch_draw.h"
#include "ui/scenes/screen_scene.h"

CNaviPreviewScene::CNaviPreviewScene(CSceneBase* parent, int sceneId, int link)
    : CPreviewMarkScene(parent, sceneId, link), IColleague(MEDIATOR_NAVI_MAP_PREVIEW, CScreenScene::FindMediator()) {
    SetToolShape(CMouseNaviPanTool::kShape);
    m_PanTool.Connect();
}

bool CNaviPreviewScene::IsPanning() const {
    return m_pNaviDeviceStatus && m_pNaviDeviceStatus->m_bPanOn;
}

unsigned char CNaviPreviewScene::PanMode() const {
    // 0 is neither pan nor turn, so no mode matches without a status block.
    return m_pNaviDeviceStatus ? m_pNaviDeviceStatus->m_byPanMode : 0;
}

int CNaviPreviewScene::Render() {
    const bool panning = IsPanning();
    // Done before BeginBatch, so the map keeps turning in frames without a back buffer; 72 frames
    // make a full circle.
    if (panning && PanMode() == PAN_MODE_TURN) {
        g_obMapFunctionApp.SetAngle(g_obMapFunctionApp.GetAngle() + kTurnDegreesPerFrame);
    }
    if (!BeginBatch()) {
        return 0;
    }
    if (IsSet(m_ptHighlight)) {
        const tagPOINT screen = g_obMapFunctionApp.GetSrnCoordinate(m_ptHighlight);
        if (InDestRect(screen)) {
            DrawPreview_Highlight(screen);
        }
    }
    if (panning && PanMode() == PAN_MODE_PAN) {
        DrawProjectedPushPin();
    }
    MEndBatchDraw();
    return 0;
}

void CNaviPreviewScene::SetPan(int on) {
    if (m_pNaviDeviceStatus) {
        // The mode becomes pan even when on is 0, so turning ends either way.
        m_pNaviDeviceStatus->m_byPanMode = PAN_MODE_PAN;
        m_pNaviDeviceStatus->m_bPanOn = on ? 1 : 0;
    }
}

void CNaviPreviewScene::EnableNaviPlanning(int on, int force) {
    if (IMediator* mediator = GetMediator()) {
        const unsigned char message = MEDIATOR_PAN_STARTS;
        // Has to run before the flag is written below: IsPanning still gives the old state here,
        // so a repeated call with on set and no force reaches only the zoom panel.
        if (force || (on && !IsPanning())) {
            mediator->SendToColleague(MEDIATOR_NAVI_TOOLBAR, &message);
        }
        mediator->SendToColleague(MEDIATOR_ZOOM_PANEL, &message);
    }
    if (m_pNaviDeviceStatus) {
        m_pNaviDeviceStatus->m_bPanOn = on ? 1 : 0;
    }
}
