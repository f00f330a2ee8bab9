/*
 * Keeps a list of open packages and searches them for controls. Insert takes over a reference and
 * puts the package at the head, so the search over all packages meets the newest first; Remove
 * hands the reference back and ReleaseAll gives up those still held. The shared budget is compared
 * only in Insert, while later loads through FindID count against each package's own budget.
 */
#include "ui/packages/ui_dy_group_manager.h"

#include "foundation/int_clamp.h"

namespace {

CUIBase* FindIn(CUIDyGroupObject* package, unsigned short id, int load) {
    return load ? package->FindID(id) : package->TestFindID(id);
}

}  // namespace

CUIDyGroupManager::~CUIDyGroupManager() {
    ReleaseAll();
}

CUIDyGroupObject* CUIDyGroupManager::FindUIResource(int id) const {
    for (auto* node = m_Packages.GetHead(); node; node = node->next) {
        if (node->object->GetID() == id) {
            return node->object;
        }
    }
    return nullptr;
}

// With -1 and load set, each package in turn tries to load the id, and the first that yields a
// control ends the search.
CUIBase* CUIDyGroupManager::FindID(unsigned short objectID, int groupID, int load) const {
    if (groupID != -1) {
        CUIDyGroupObject* package = FindUIResource(groupID);
        return package ? FindIn(package, objectID, load) : nullptr;
    }
    for (auto* node = m_Packages.GetHead(); node; node = node->next) {
        if (CUIBase* control = FindIn(node->object, objectID, load)) {
            return control;
        }
    }
    return nullptr;
}

CUIDyGroupObject* CUIDyGroupManager::Insert(CUIDyGroupObject* package) {
    if (!package) {
        return nullptr;
    }
    // The sum is taken in 64 bits so it cannot overflow. The new package is not linked yet, so
    // DeleteAll leaves its own controls loaded.
    if (int64_t{GetDataSize()} + package->GetDataSize() > m_nBudget) {
        DeleteAll();
    }
    // The caller's reference is used up on failure too, so the pointer passed in must not be used
    // after a null result.
    if (!m_Packages.AddHead(package)) {
        package->Release();
        return nullptr;
    }
    return package;
}

int CUIDyGroupManager::GetDataSize() const {
    int64_t size = 0;
    for (auto* node = m_Packages.GetHead(); node; node = node->next) {
        size += node->object->GetDataSize();
    }
    return ClampToInt(size);
}

void CUIDyGroupManager::DeleteAll() {
    for (auto* node = m_Packages.GetHead(); node; node = node->next) {
        node->object->DeleteAll();
    }
}

CUIDyGroupObject* CUIDyGroupManager::Remove(int groupID) {
    CUIDyGroupObject* package = FindUIResource(groupID);
    return package ? m_Packages.Remove(package) : nullptr;
}

CUIDyGroupObject* CUIDyGroupManager::Remove(CUIDyGroupObject* package) {
    m_Packages.Remove(package);
    return package;
}

void CUIDyGroupManager::ReleaseAll() {
    while (auto* node = m_Packages.GetHead()) {
        // The package pointer is read before RemoveNode, because the node must not be used
        // afterwards.
        CUIDyGroupObject* package = node->object;
        m_Packages.RemoveNode(node);
        package->Release();
    }
}
