/*
 * Applies the shared drag steps to the browse preview: an accepted press takes the capture, moves
 * go through Drag, and the release tells a tap from a drag by the state that Drag left behind.
 */
#include "mapview/scenes/mouse_pan_tool.h"

#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "mapview/scenes/map_preview_scene.h"

int CMousePanTool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (g_obMapFunctionApp.HitTestMapScreen(tagPOINT{x, y})) {
        Press(scene, flags, x, y);
    }
    return 0;
}

int CMousePanTool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (!HasCapture(scene)) {
        return 0;
    }
    const EDragStep step = Drag(*scene, x, y);
    // Skipping the base call leaves the pointer record where it was, so the next accepted move
    // pans over the whole distance since then.
    if (step == DRAG_UNCHANGED) {
        return 0;
    }
    auto* preview = dynamic_cast<CMapPreviewScene*>(scene);
    if (step == DRAG_MOVED && preview) {
        preview->SetPanStatus(PREVIEW_PAN_DRAGGED);
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

int CMousePanTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (HasCapture(scene)) {
        if (auto* preview = dynamic_cast<CMapPreviewScene*>(scene)) {
            // Asked before Clear wipes the state. The pin uses the press point, so a finger that
            // slipped 19 pixels does not shift it.
            if (!IsDragging()) {
                preview->SetPushPinPOI(g_obMapFunctionApp.GetGisCoordinate(c_down));
            }
            preview->SetPanStatus(PREVIEW_PAN_IDLE);
        }
        Clear();
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}
