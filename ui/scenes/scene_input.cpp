// Input: the topmost-scene search, and the scene handlers that pass each message to the tool of
// the scene's tool shape with the point divided by the view scale.
#include "ui/scenes/scene_base.h"

namespace {

constexpr unsigned int kEscapeKey = 27;

}  // namespace

CSceneBase* CSceneBase::GetTopScene(int x, int y) {
    return FindTopInXY(&m_ScenePtrList, x, y, nullptr);
}

// Searches from tail to head, the reverse of drawing order, and looks into a scene's children
// before the scene itself, since they are drawn over it. The excluded scene cannot be the answer,
// but its children can.
CSceneBase* CSceneBase::FindTopInXY(CObjectPtrList<CSceneBase>* list, int x, int y, CSceneBase* excluded) {
    if (!list) {
        return nullptr;
    }
    for (auto* node = list->GetTail(); node; node = node->prev) {
        CSceneBase* scene = node->object;
        // A destroyed scene drops out with its whole subtree, so no pointer to a scene awaiting
        // deletion is handed out.
        if (scene->m_bDestroyed) {
            continue;
        }
        // The children are asked before this scene's own flags are read, so those flags decide
        // only whether the scene itself can be the hit.
        if (CSceneBase* hit = FindTopInXY(&scene->m_Children, x, y, excluded)) {
            return hit;
        }
        if (scene == excluded || !scene->m_bVisible || !scene->m_bActive || !scene->m_bInputEnabled) {
            continue;
        }
        // A modal scene takes the pointer also outside its area and hides the scenes below it.
        if (scene->HitTest(x, y) || scene->m_bModal) {
            return scene;
        }
    }
    return nullptr;
}

// Common path of the pointer handlers whose tool method takes x and y apart: the tool is looked up
// afresh on each message, so a changed tool shape counts from the next one. Without a tool the
// answer is 0; otherwise it is the tool's own. At scale 2 a point of 100, 60 reaches the tool as
// 50, 30.
int CSceneBase::ToTool(PointerSlot slot, unsigned int flags, tagPOINT point) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    if (!tool) {
        return 0;
    }
    tagPOINT scaled = GetViewDivPoint(point);
    return (tool->*slot)(this, flags, scaled.x, scaled.y);
}

int CSceneBase::OnRepeatDown(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnRepeatDown, flags, point);
}
int CSceneBase::OnRButtonDown(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnRButtonDown, flags, point);
}
int CSceneBase::OnRButtonUp(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnRButtonUp, flags, point);
}
int CSceneBase::OnLButtonDown(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnLButtonDown, flags, point);
}
int CSceneBase::OnLButtonUp(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnLButtonUp, flags, point);
}
int CSceneBase::OnMButtonDown(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnMButtonDown, flags, point);
}
int CSceneBase::OnMButtonUp(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnMButtonUp, flags, point);
}
int CSceneBase::OnMouseEnter(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnMouseEnter, flags, point);
}
int CSceneBase::OnMouseLeave(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnMouseLeave, flags, point);
}
int CSceneBase::OnMouseMove(unsigned int flags, tagPOINT point) {
    return ToTool(&CMouseTool::OnMouseMove, flags, point);
}

// The dragging, wheel and hint methods of the tool take the point as one value, so they do not fit
// PointerSlot and repeat the lookup and scaling here.
int CSceneBase::OnMouseDragging(unsigned int flags, tagPOINT point) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    return tool ? tool->OnDragging(this, flags, GetViewDivPoint(point)) : 0;
}

int CSceneBase::OnMouseWheel(unsigned int, short delta, tagPOINT point) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    if (!tool) {
        return 0;
    }
    // The tool's result is not passed on: the wheel message counts as handled as soon as a tool
    // exists. The flags are dropped too.
    tool->OnMouseWheel(this, delta, GetViewDivPoint(point));
    return 1;
}

int CSceneBase::OnBeginShowHint(unsigned int flags, tagPOINT point) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    return tool ? tool->OnBeginShowHint(this, flags, GetViewDivPoint(point)) : 0;
}

int CSceneBase::OnEndShowHint(unsigned int flags, tagPOINT point) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    return tool ? tool->OnEndShowHint(this, flags, GetViewDivPoint(point)) : 0;
}

int CSceneBase::OnKeyDown(unsigned int key, unsigned char* state) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    if (!tool) {
        return 0;
    }
    // Escape goes to the tool's OnCancel, the same call OnCancel below makes, and is not also sent
    // to it as a key press.
    return key == kEscapeKey ? tool->OnCancel(this) : tool->OnKeyDown(this, key, state);
}

int CSceneBase::OnKeyUp(unsigned int key, unsigned char* state) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    return tool ? tool->OnKeyUp(this, key, state) : 0;
}

int CSceneBase::OnCancel() {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    return tool ? tool->OnCancel(this) : 0;
}

// The text pointer goes to the tool unchecked, so whether null is allowed is up to the tool.
int CSceneBase::OnInputChar(unsigned short* text) {
    CMouseTool* tool = CMouseTool::FindTool(m_eToolShape);
    return tool ? tool->OnInputChar(this, text) : 0;
}
