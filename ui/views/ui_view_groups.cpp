// The groups of a view: loading them from packages through the shared group cache, inserting
// and removing groups and controls, finding controls and walking them.
#include <algorithm>
#include <cstdint>

#include "ui/packages/package_file_read.h"
#include "ui/packages/ui_file.h"
#include "ui/controls/ui_object.h"
#include "ui/views/ui_view.h"
#include "ui/views/ui_view_walk.h"

// The returned pointer is the reference the view holds, so a caller that wants to keep the group
// longer must share it. There are two ways to it: a cached group is linked as it stands, while a
// group read from the package is filled by Create.
CUIGroupData* CUIView::LoadUIResource(CGFile* file, unsigned short groupID, int clear, int take, int* skipIDs,
                                      int skipCount) {
    if (!file) {
        return nullptr;
    }
    // Clearing comes before the cache lookup, so a group that was shown until now is no longer in
    // m_Groups and is inserted afresh below. When the load fails later, the view stays empty.
    if (clear) {
        DeleteAll();
    }
    // ShareUIResource hands out a new reference, and each path below has to dispose of it once:
    // Release when the view already holds the group, InsertGroup when it does not, Release again
    // when reloading.
    if (CUIGroupData* cached = m_UIGroupManager.ShareUIResource(groupID)) {
        if (!m_bReloadResource) {
            if (m_Groups.Find(cached)) {
                cached->Release();  // already shown here: the view holds its reference
            } else {
                InsertGroup(cached);
            }
            // Create is not run for a cached group, so take, skipIDs and skipCount have no effect
            // here and the view's position stays as it was.
            return cached;
        }
        // Reloading: the cached group is not shown, so its new reference goes back at once.
        cached->Release();
    }
    CUIGroupSeeker seeker;
    UIFILESEEKINFO record{};
    if (!AttachPackage(seeker, file) || !SeekPackageUIFile(seeker, groupID, &record)) {
        return nullptr;
    }
    // The sum is formed in 64 bits so that it cannot wrap. With 900 bytes cached, a record of 200
    // and a budget of 1000, 1100 exceeds the budget and the unused groups are let go before the
    // new one is read.
    if (int64_t{m_UIGroupManager.GetDataSize()} + record.size > m_UIGroupManager.GetBudget()) {
        m_UIGroupManager.ReleaseNoUsed();
    }
    CUIFile uiFile(1, 0);
    // ReadUIFileAt is given no group id: it relies on the seek above having found the record.
    if (ReadUIFileAt(file, uiFile) == 0 || uiFile.GetObjectCount() == 0) {
        return nullptr;
    }
    auto* group = new CUIGroupData();
    group->TakeUIFile(uiFile);
    // On success the view has taken over the reference from new; on failure it is still ours and
    // must be released here.
    if (InsertGroup(group) == 0) {
        group->Release();
        return nullptr;
    }
    if (m_UIGroupManager.GetBudget() > 0) {
        // The cache gets a reference of its own, so the group outlives its removal from this view.
        m_UIGroupManager.Insert(group->Share());
    }
    Create(&uiFile, group, take, skipIDs, skipCount);
    return group;
}

// When the package does not open, the view keeps its groups even with clear set, because DeleteAll
// is only reached in the other overload.
CUIGroupData* CUIView::LoadUIResource(unsigned short* path, unsigned short groupID, int clear, int take,
                                      int* skipIDs, int skipCount) {
    CGFile file;
    if (file.Open(path, kPackageOpenFlags) == 0) {
        return nullptr;
    }
    return LoadUIResource(&file, groupID, clear, take, skipIDs, skipCount);
}

int CUIView::Create(CUIFile* file, CUIGroupData* group, int take, int* skipIDs, int skipCount) {
    tagRECT source;
    GetSourceRect(&source);
    // The rectangle is turned into a corner and a size: left 10 and right 110 give x 10 and width
    // 100. The call is virtual, so a subclass that overrides the longer Create is reached from
    // here too.
    return Create(source.left, source.top, source.right - source.left, source.bottom - source.top, file,
                  group, take, skipIDs, skipCount);
}

int CUIView::Create(int x, int y, int, int, CUIFile* file, CUIGroupData* group, int take, int* skipIDs,
                    int skipCount) {
    if (!file || file->GetObjectCount() == 0 || !group) {
        return 0;
    }
    // The position is set before the controls are made, because the group is handed this view and
    // can read its corner. The checks above leave the position alone when they fail.
    m_nX = x;
    m_nY = y;
    group->LoadUIResource(file, this, take, skipIDs, skipCount);
    m_bRedraw = 1;
    return 1;
}

int CUIView::InsertGroup(CUIGroupData* group) {
    // The tests run in this order, and on any 0 the caller still owns its reference. A new group
    // goes to the tail, so it is drawn last, above the others.
    if (!group || m_Groups.Find(group) || !m_Groups.AddTail(group)) {
        return 0;
    }
    for (auto* node = group->GetObjects().GetHead(); node; node = node->next) {
        // The owner is set first, so the CreateCallBack hook sees a control that already belongs
        // to this view. The next node is read after the hook returns, so the hook must leave the
        // current control in the group.
        node->object->SetSceneOwner(this);
        CreateCallBack(node->object);
    }
    return 1;
}

CUIGroupData* CUIView::RemoveGroup(CUIGroupData* group) {
    if (!group || !m_Groups.Find(group)) {
        return nullptr;
    }
    // The hover pointer is not counted, so it must not outlast the group. The test goes by id, so
    // a hovered control of another group with the same id is dropped too.
    if (m_pHoverObject && group->HoldsID(m_pHoverObject->GetID())) {
        m_pHoverObject = nullptr;
    }
    ResetIteration();
    return m_Groups.Remove(group);
}

CUIGroupData* CUIView::FindGroup(int groupID) const {
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        if (node->object->GetID() == groupID) {
            return node->object;
        }
    }
    return nullptr;
}

CObjectPtrList<CUIBase>::Node* CUIView::Insert(CUIBase* control, CUIGroupData* group) {
    // At the head the control is drawn before the rest of its group and found last by a backward
    // search. Unlike InsertGroup, neither insert calls CreateCallBack.
    return Owned(control, group && control ? group->GetObjects().AddHead(control) : nullptr);
}

CObjectPtrList<CUIBase>::Node* CUIView::InsertAfter(CUIBase* control, CUIGroupData* group) {
    return Owned(control, group && control ? group->GetObjects().AddTail(control) : nullptr);
}

CObjectPtrList<CUIBase>::Node* CUIView::Owned(CUIBase* control, CObjectPtrList<CUIBase>::Node* node) {
    if (node) {
        control->SetSceneOwner(this);
    }
    return node;
}

CUIBase* CUIView::Remove(CUIBase* control, CUIGroupData* group) {
    auto* node = group && control ? group->GetObjects().Find(control) : nullptr;
    if (!node) {
        return nullptr;
    }
    if (m_pHoverObject == control) {
        m_pHoverObject = nullptr;
    }
    // m_pIterObjectNode is the control the walk returns next, not the last one. In A, B, C, after
    // GetNextUI returned A, removing A lets the walk go on to B, while removing B ends it, since
    // its node is about to go.
    if (m_pIterObjectNode == node) {
        ResetIteration();
    }
    group->GetObjects().RemoveNode(node);
    return control;
}

void CUIView::DeleteAll() {
    ResetIteration();
    while (auto* node = m_Groups.GetHead()) {
        CUIGroupData* group = node->object;
        // The group is unlinked before its release, so the list never holds a group that may
        // already be gone.
        m_Groups.RemoveNode(node);
        group->Release();
    }
    if (m_pExtraFocusObject) {
        m_pExtraFocusObject->Release();
        m_pExtraFocusObject = nullptr;
    }
    m_pHoverObject = nullptr;
}

void CUIView::ReleaseRes() {
    CSceneBase::ReleaseRes();
    if (!IsDestroyed()) {
        DeleteAll();
    }
}

CUIBase* CUIView::Find(unsigned short id, int groupID) const {
    // Group id 0 stands for all groups, so a group whose own id is 0 cannot be searched alone.
    // When several groups hold the id, the one drawn first wins.
    if (groupID != 0) {
        CUIGroupData* group = FindGroup(groupID);
        return group ? group->FindID(id) : nullptr;
    }
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        if (CUIBase* control = node->object->FindID(id)) {
            return control;
        }
    }
    return nullptr;
}

CUIBase* CUIView::Find(EUIObjectType type, int groupID) const {
    if (groupID != 0) {
        CUIGroupData* group = FindGroup(groupID);
        return group ? group->Find(type) : nullptr;
    }
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        if (CUIBase* control = node->object->Find(type)) {
            return control;
        }
    }
    return nullptr;
}

CUIBase* CUIView::Find(CUIBase* object, int groupID) const {
    if (groupID != 0) {
        CUIGroupData* group = FindGroup(groupID);
        return group ? Find(&group->GetObjects(), object) : nullptr;
    }
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        if (Find(&node->object->GetObjects(), object)) {
            return object;
        }
    }
    return nullptr;
}

CUIBase* CUIView::Find(CObjectPtrList<CUIBase>* controls, CUIBase* object) {
    return controls && object && controls->Find(object) ? object : nullptr;
}

void CUIView::ResetIteration() {
    m_pIterGroup = nullptr;
    m_pIterGroupNode = nullptr;
    m_pIterObjectNode = nullptr;
}

CUIBase* CUIView::StartGetHeadUI() {
    ResetIteration();
    m_pIterGroupNode = m_Groups.GetHead();
    return GetNextUI();
}

CUIBase* CUIView::GetNextUI() {
    // The loop steps over empty groups: {A, B}, {}, {C} gives A, B, C, then null. The view has a
    // single walk state, so a second walk started inside the first one replaces it.
    while (!m_pIterObjectNode) {
        if (!m_pIterGroupNode) {
            return nullptr;
        }
        m_pIterGroup = m_pIterGroupNode->object;
        m_pIterObjectNode = m_pIterGroup->GetObjects().GetHead();
        m_pIterGroupNode = m_pIterGroupNode->next;
    }
    CUIBase* control = m_pIterObjectNode->object;
    m_pIterObjectNode = m_pIterObjectNode->next;
    return control;
}

CUIBase* CUIView::StartGetTailUI() {
    ResetIteration();
    m_pIterGroupNode = m_Groups.GetTail();
    return GetPrevUI();
}

CUIBase* CUIView::GetPrevUI() {
    while (!m_pIterObjectNode) {
        if (!m_pIterGroupNode) {
            return nullptr;
        }
        m_pIterGroup = m_pIterGroupNode->object;
        m_pIterObjectNode = m_pIterGroup->GetObjects().GetTail();
        m_pIterGroupNode = m_pIterGroupNode->prev;
    }
    CUIBase* control = m_pIterObjectNode->object;
    // The node has already moved one step on in the walk's direction, so the two directions must
    // not be mixed: after GetNextUI returned A of A, B, a GetPrevUI would return B.
    m_pIterObjectNode = m_pIterObjectNode->prev;
    return control;
}

namespace {

// Calls visit with the info record of every object of the file that has one; false when none has.
template <class Visit>
bool ForEachObjectInfo(const CUIFile* file, Visit visit) {
    bool any = false;
    for (const CGPtrList::CNode* node = file ? file->GetObjects().GetHead() : nullptr; node;
         node = node->pNext) {
        const auto* object = static_cast<const CUIObject*>(node->data);
        if (object && object->GetInfo()) {
            // The second argument is true for the first record only, which lets a visitor seed its
            // result from real data instead of from the caller's old values.
            visit(*object->GetInfo(), !any);
            any = true;
        }
    }
    return any;
}

}  // namespace

int CUIView::GetMaxSize(int& width, int& height, CUIFile* file) {
    return ForEachObjectInfo(file,
                             [&](const tagUIOBJECTINFO& info, bool first) {
                                 // Objects of 100 x 20 and 40 x 60 give 100 x 60, a size no single
                                 // object needs to have. Without any record the outputs stay
                                 // untouched.
                                 width = first ? info.width : std::max<int>(width, info.width);
                                 height = first ? info.height : std::max<int>(height, info.height);
                             })
               ? 1
               : 0;
}

int CUIView::GetMainXY(int& x, int& y, CUIFile* file) {
    return ForEachObjectInfo(file,
                             [&](const tagUIOBJECTINFO& info, bool first) {
                                 // Each axis is taken on its own: corners (30, 5) and (10, 50)
                                 // give (10, 5).
                                 x = first ? info.x : std::min<int>(x, info.x);
                                 y = first ? info.y : std::min<int>(y, info.y);
                             })
               ? 1
               : 0;
}
