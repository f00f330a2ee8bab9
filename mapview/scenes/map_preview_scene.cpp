/*
 * Draws the browse markers in one batch, the highlight first so that the push pin covers it where
 * they overlap, and passes the pan state on to the status block.
 */
#include "mapview/scenes/map_preview_scene.h"

#include "app/core/navi_device_status.h"
#include "drawing/batch_draw.h"

CMapPreviewScene::CMapPreviewScene(CSceneBase* parent, int sceneId, int link)
    : CPreviewMarkScene(parent, sceneId, link) {
    SetToolShape(CMousePanTool::kShape);
    m_PanTool.Connect();
    SetPanStatus(PREVIEW_PAN_IDLE);
}

int CMapPreviewScene::Render() {
    // Once the batch is open every path must reach MEndBatchDraw, so the marker tests do not
    // return early.
    if (!BeginBatch()) {
        return 0;
    }
    tagPOINT screen{0, 0};
    if (IsSet(m_ptHighlight) && ProjectOnGround(m_ptHighlight, &screen) && InDestRect(screen)) {
        DrawPreview_Highlight(screen);
    }
    DrawProjectedPushPin();
    MEndBatchDraw();
    return 0;
}

void CMapPreviewScene::SetPanStatus(unsigned char state) {
    if (m_pNaviDeviceStatus) {
        m_pNaviDeviceStatus->m_byPreviewPanState = state;
    }
}
