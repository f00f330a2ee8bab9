// Construction, the sibling lists, searching, state switches and the end of a scene.
#include "ui/scenes/scene_base.h"

// Holds the scenes without a parent; the rest hang in their parent's m_Children.
CObjectPtrList<CSceneBase> CSceneBase::m_ScenePtrList;
CSceneBase* CSceneBase::m_pFocus = nullptr;
// Scenes compare their own stamp with this counter in RenderEnvironment, so changing it makes them
// redraw at their next pass. A new scene starts with the current value and does not count as
// changed.
unsigned int CSceneBase::m_global_com = 0;
unsigned char CSceneBase::m_eSavePresentMethod = 0;
unsigned char CSceneBase::m_eSavePresentMethod2 = 0;

// A linked scene joins its parent's list, or the top-level one without a parent, one level deeper
// than the parent. An unlinked one keeps the parent pointer but is its own root and stands in no
// list, so the closing MoveToEnd does nothing for it.
CSceneBase::CSceneBase(CSceneBase* parent, int sceneID, int link)
    : m_nSceneID(sceneID), m_pParent(parent), m_nComStamp(m_global_com) {
    if (link) {
        m_pRoot = parent ? parent->m_pRoot : this;
        m_nDepth = parent ? parent->m_nDepth + 1 : 0;
        InsertAfter();
    } else {
        m_pRoot = this;
    }
    MoveToEnd();
}

CSceneBase::~CSceneBase() {
    m_bResReady = 0;
    while (auto* node = m_Children.GetHead()) {
        // A child's destructor takes its node out of this list.
        node->object->DestroyScene(1);
    }
    // Unlinking needs m_pParent, which Remove clears only afterwards. The shared pointers below
    // are dropped next, as they would otherwise point to freed memory.
    Remove();
    if (CMouseTool::c_pNowMouseScene == this) {
        CMouseTool::c_pNowMouseScene = nullptr;
    }
    if (m_pFocus == this) {
        m_pFocus = nullptr;
    }
    if (FGEGetCapture() == this) {
        FGEReleaseCapture();
    }
    ReleaseFlip();
    LoadCopyArray(nullptr, nullptr, 0);
}

CObjectPtrList<CSceneBase>::Node* CSceneBase::InsertAfter() {
    return SiblingList().AddTail(this);
}

CObjectPtrList<CSceneBase>::Node* CSceneBase::InsertBefore() {
    return SiblingList().AddHead(this);
}

void CSceneBase::Remove() {
    DisconnectRenderChain();
    m_pParent = nullptr;
}

// The parent pointer stays, so ConnectRenderChain can later put the scene back among the same
// siblings. While disconnected it is neither drawn nor found by walks of that list.
void CSceneBase::DisconnectRenderChain() {
    SiblingList().Remove(this);
}

int CSceneBase::IsConnected() const {
    return SiblingList().Find(this) ? 1 : 0;
}

void CSceneBase::ConnectRenderChain() {
    if (!IsConnected()) {
        InsertAfter();
        // InsertAfter puts the scene at the very tail; this moves a normal scene back in front of
        // the topmost run.
        MoveToEnd();
    }
}

// Null makes the scene a top-level one. The old list is left before m_pParent changes, because
// that pointer decides which list the scene is looked for in.
void CSceneBase::SetParent(CSceneBase* parent) {
    if (parent == m_pParent || parent == this) {
        return;
    }
    Remove();
    m_pParent = parent;
    InsertAfter();
    if (!m_pRoot) {
        m_pRoot = parent ? parent->m_pRoot : this;
    }
    MoveToEnd();
}

CSceneBase* CSceneBase::Find(int sceneID) {
    return Find(&m_ScenePtrList, sceneID);
}

// Looks at a scene before its children and from head to tail, so with duplicate ids the first in
// that order wins. Destroyed scenes are skipped with all they contain.
CSceneBase* CSceneBase::Find(CObjectPtrList<CSceneBase>* list, int sceneID) {
    if (!list) {
        return nullptr;
    }
    for (auto* node = list->GetHead(); node; node = node->next) {
        CSceneBase* scene = node->object;
        if (scene->m_bDestroyed) {
            continue;
        }
        if (scene->m_nSceneID == sceneID) {
            return scene;
        }
        if (CSceneBase* found = Find(&scene->m_Children, sceneID)) {
            return found;
        }
    }
    return nullptr;
}

// Showing records the current source and destination rectangles. Hiding gives up the focus and, if
// m_bReleaseWhenHidden is set, the resources, which the frame walk makes again once the scene is
// visible and m_bResReady is 0.
void CSceneBase::SetVisible(int visible) {
    m_bVisible = visible ? 1 : 0;
    if (m_bVisible) {
        GetSourceRect(&m_rcSavedSource);
        GetDestRect(&m_rcSavedDest);
        return;
    }
    if (m_pFocus == this) {
        KillFocus();
    }
    // Sent whether or not this scene held the focus, so handlers must cope with a kill they did
    // not expect.
    OnFocusChange(FOCUS_ACTION_KILL, nullptr);
    if (m_bReleaseWhenHidden) {
        ReleaseRes();
    }
}

void CSceneBase::SetActive(int active) {
    m_bActive = active ? 1 : 0;
    if (m_bActive) {
        return;
    }
    if (m_pFocus == this) {
        KillFocus();
    }
    OnFocusChange(FOCUS_ACTION_KILL, nullptr);
}

// Switching off keeps the resources unless release is set, which makes switching on again cheap.
void CSceneBase::EnableRender(int on, int release) {
    m_bRenderEnabled = on ? 1 : 0;
    if (on && !m_bResReady) {
        InitRes();
    } else if (!on && release) {
        ReleaseRes();
    }
}

void CSceneBase::SetDynamicVisibleRes(int on) {
    m_bReleaseWhenHidden = on ? 1 : 0;
    // A scene that is already hidden releases now, since the next SetVisible(0) may never come.
    if (on && !m_bVisible) {
        ReleaseRes();
    }
}

// Only swaps the pointer and returns the former holder, null if none; neither scene is told from
// here.
CSceneBase* CSceneBase::SetFocus() {
    CSceneBase* previous = m_pFocus;
    m_pFocus = this;
    return previous;
}

// Marks the scene, its ancestors and its whole subtree, but not its siblings.
void CSceneBase::Update() {
    UpdateParent();
    UpdateChild();
}

void CSceneBase::UpdateParent() {
    for (CSceneBase* scene = this; scene; scene = scene->m_pParent) {
        scene->m_bUpdate = 1;
    }
}

void CSceneBase::UpdateChild() {
    m_bUpdate = 1;
    for (auto* node = m_Children.GetHead(); node; node = node->next) {
        node->object->UpdateChild();
    }
}

// With now 0 the scene is only marked and stays in its list until a frame walk deletes it, which
// suits calls from its own handlers. With now set it is deleted before the call returns, so
// neither the caller nor a list walk may touch it afterwards.
void CSceneBase::DestroyScene(int now) {
    SetVisible(0);
    m_bDestroyed = 1;
    // Cleared at marking already, because the scene may live on for a while and must get no more
    // input through these pointers.
    if (CMouseTool::c_pNowMouseScene == this) {
        CMouseTool::c_pNowMouseScene = nullptr;
    }
    if (FGEGetCapture() == this) {
        FGEReleaseCapture();
    }
    OnFocusChange(FOCUS_ACTION_KILL, nullptr);
    if (now) {
        DeleteDestroyed(this);
    }
}

void CSceneBase::DeleteDestroyed(CSceneBase* scene) {
    // Resources are released while the scene is still whole: a destructor cannot reach the
    // ReleaseRes of a derived scene any more.
    scene->ReleaseRes();
    delete scene;
}

// Marking leaves the list unchanged, so this plain walk is sound; the next SceneLoop does the
// deleting.
void CSceneBase::Exit() {
    for (auto* node = m_ScenePtrList.GetHead(); node; node = node->next) {
        node->object->DestroyScene(0);
    }
}
