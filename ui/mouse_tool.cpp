/*
 * Keeps one list of tools, searched from its head so that the earliest registered match wins, and
 * one capture holder shared by all scenes.
 */
#include "ui/mouse_tool.h"

#include "ui/scene_base.h"

CObjectPtrList<CMouseTool> CMouseTool::c_tools;
CSceneBase* CMouseTool::c_pNowMouseScene = nullptr;

namespace {

CSceneBase* g_pCapturedSpace = nullptr;

}  // namespace

void CMouseTool::Connect() {
    if (!c_tools.Find(this)) {
        c_tools.AddTail(this);
    }
}

void CMouseTool::Disconnect() {
    c_tools.Remove(this);
}

CMouseTool* CMouseTool::FindTool(ToolShape shape) {
    for (auto* node = c_tools.GetHead(); node; node = node->next) {
        if (node->object->m_eShape == shape) {
            return node->object;
        }
    }
    return nullptr;
}

CSceneBase* FGESetCapture(CSceneBase* scene) {
    CSceneBase* previous = g_pCapturedSpace;
    // Setting the same scene again skips the release, so a holder is not told that it lost a
    // capture it keeps.
    if (previous && previous != scene) {
        previous->ReleaseCapture();
    }
    g_pCapturedSpace = scene;
    return previous;
}

CSceneBase* FGEGetCapture() {
    return g_pCapturedSpace;
}

CSceneBase* FGEReleaseCapture() {
    CSceneBase* previous = g_pCapturedSpace;
    // Cleared before the former holder is told, so a release made from inside its ReleaseCapture
    // finds no holder and ends there.
    g_pCapturedSpace = nullptr;
    if (previous) {
        previous->ReleaseCapture();
    }
    return previous;
}
