/*
 * Runs the shared press and drag steps for the navigation preview. Panning is switched on at the
 * first move with the capture, before Drag decides whether the finger has gone far enough. A tap
 * without a move switches it on at the release, because the scene draws the push pin only while
 * panning.
 */
#include "mapview/scenes/mouse_pan_tool_navi.h"

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/processes/monitor_system_sound.h"
#include "mapview/scenes/map_preview_scene_navi.h"

namespace {

// The key click of the system sounds.
constexpr int kClickSound = 0;

// Navigation switches into map panning.
void StartPanning(CNaviPreviewScene* navi) {
    if (navi) {
        // Must precede SetPan, which sets the pan flag: the toolbar is told only while that flag
        // is still off.
        navi->EnableNaviPlanning(1, 0);
        navi->SetPan(1);
    }
}

}  // namespace

int CMouseNaviPanTool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    Press(scene, flags, x, y);
    return 0;
}

int CMouseNaviPanTool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (!HasCapture(scene)) {
        return 0;
    }
    // Repeated on each captured move, even one too short to drag; for another kind of scene the
    // cast gives null and nothing is switched.
    StartPanning(dynamic_cast<CNaviPreviewScene*>(scene));
    if (Drag(*scene, x, y) == DRAG_UNCHANGED) {
        return 0;
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

int CMouseNaviPanTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (HasCapture(scene)) {
        auto* navi = dynamic_cast<CNaviPreviewScene*>(scene);
        if (!IsDragging() && navi) {
            StartPanning(navi);
            navi->SetPushPinPOI(g_obMapFunctionApp.GetGisCoordinate(c_down));
        }
        Clear();
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}

int CMouseNaviPanTool::OnMouseEnter(CSceneBase* scene, unsigned int, int, int) {
    if (HasCapture(scene)) {
        PlaySystemSound(kClickSound);
    }
    return 0;
}
