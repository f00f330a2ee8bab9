#include "ui/tools/mouse_tool.h"

#include "ui/scenes/scene_base.h"

CObjectPtrList<CMouseTool> CMouseTool::c_tools;
tagPOINT CMouseTool::c_down{0, 0};
tagPOINT CMouseTool::c_last{0, 0};
tagPOINT CMouseTool::c_backup{0, 0};
unsigned int CMouseTool::c_nDownFlags = 0;
tagPOINT CMouseTool::c_MousePoint{0, 0};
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

void CMouseTool::SetInputChar(unsigned short* text) {
    if (CSceneBase* focus = CSceneBase::GetFocus()) {
        focus->OnInputChar(text);
    }
}

void CMouseTool::NotePress(unsigned int flags, int x, int y) {
    c_down = c_last = c_backup = tagPOINT{x, y};
    c_nDownFlags = flags;
}

void CMouseTool::NotePoint(int x, int y) {
    c_backup = c_last;
    c_last = tagPOINT{x, y};
}

int CMouseTool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    FGESetCapture(scene);
    NotePress(flags, x, y);
    return 0;
}

int CMouseTool::OnRButtonDown(CSceneBase*, unsigned int flags, int x, int y) {
    NotePress(flags, x, y);
    return 0;
}

int CMouseTool::OnMButtonDown(CSceneBase*, unsigned int flags, int x, int y) {
    NotePress(flags, x, y);
    return 0;
}

int CMouseTool::OnLButtonUp(CSceneBase*, unsigned int, int x, int y) {
    NotePoint(x, y);
    c_nDownFlags = 0;
    FGEReleaseCapture();
    return 0;
}

int CMouseTool::OnRButtonUp(CSceneBase*, unsigned int, int x, int y) {
    NotePoint(x, y);
    return 0;
}

int CMouseTool::OnMButtonUp(CSceneBase*, unsigned int, int x, int y) {
    NotePoint(x, y);
    return 0;
}

int CMouseTool::OnMouseMove(CSceneBase*, unsigned int, int x, int y) {
    NotePoint(x, y);
    return 0;
}

int CMouseTool::OnCancel(CSceneBase*) {
    FGEReleaseCapture();
    return 0;
}

CSceneBase* FGESetCapture(CSceneBase* scene) {
    CSceneBase* previous = g_pCapturedSpace;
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
    g_pCapturedSpace = nullptr;
    if (previous) {
        previous->ReleaseCapture();
    }
    return previous;
}
