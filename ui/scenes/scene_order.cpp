// Drawing order in a sibling list: the tail is drawn last and hit first; topmost scenes stay in
// one run at the tail, behind every other sibling.
#include "ui/scenes/scene_base.h"

void CSceneBase::LinkAfterLastNormal() {
    CObjectPtrList<CSceneBase>& list = SiblingList();
    auto* node = list.GetTail();
    while (node && node->object->m_bTopMost) {
        node = node->prev;
    }
    if (!node) {
        list.AddHead(this);
    } else if (node->next) {
        list.InsertBefore(this, node->next->object);
    } else {
        list.AddTail(this);
    }
}

int CSceneBase::MoveToEnd() {
    CObjectPtrList<CSceneBase>& list = SiblingList();
    if (!list.Remove(this)) {
        return 0;
    }
    if (m_bTopMost || !list.GetHead()) {
        list.AddTail(this);
    } else {
        LinkAfterLastNormal();
    }
    return 1;
}

int CSceneBase::MoveToHead() {
    CObjectPtrList<CSceneBase>& list = SiblingList();
    if (!list.Remove(this)) {
        return 0;
    }
    if (!m_bTopMost || !list.GetHead()) {
        list.AddHead(this);
    } else {
        LinkAfterLastNormal();
    }
    return 1;
}

void CSceneBase::SetTopMost(int on) {
    int flag = on ? 1 : 0;
    bool changed = flag != m_bTopMost;
    m_bTopMost = flag;
    if (changed || flag) {
        MoveToEnd();
    }
}

// Moves the scene next to a connected sibling of the same parent: before it, or after it when
// after is set. A normal scene cannot pass into the topmost run, nor a topmost one out of it: each
// goes to the end of its own run instead, so the scene never leaves the list (0 for a topmost
// scene, 1 for a normal one). 0 without such a sibling.
int CSceneBase::MoveBeside(CSceneBase* sibling, bool after) {
    if (!sibling || sibling == this || sibling->m_pParent != m_pParent || !IsConnected() ||
        !sibling->IsConnected()) {
        return 0;
    }
    if (m_bTopMost != sibling->m_bTopMost) {
        MoveToEnd();
        return m_bTopMost ? 0 : 1;
    }
    CObjectPtrList<CSceneBase>& list = SiblingList();
    list.Remove(this);
    if (!after) {
        list.InsertBefore(this, sibling);
        return 1;
    }
    auto* at = list.Find(sibling);
    if (at->next) {
        list.InsertBefore(this, at->next->object);
    } else {
        list.AddTail(this);
    }
    return 1;
}

int CSceneBase::MoveBefore(CSceneBase* sibling) {
    return MoveBeside(sibling, false);
}

int CSceneBase::MoveAfter(CSceneBase* sibling) {
    return MoveBeside(sibling, true);
}
