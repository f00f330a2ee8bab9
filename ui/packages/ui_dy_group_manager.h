#pragma once
// CUIDyGroupManager: the open dynamic packages, newest first, with a budget for the objects they
// have loaded together: a package that would pass it makes every package drop its loaded
// controls first (the packages stay open).
#include "foundation/object_ptr_list.h"
#include "ui/packages/ui_dy_group.h"

class CUIDyGroupManager {
public:
    CUIDyGroupManager() = default;
    // Releases every package.
    ~CUIDyGroupManager();
    CUIDyGroupManager(const CUIDyGroupManager&) = delete;
    CUIDyGroupManager& operator=(const CUIDyGroupManager&) = delete;

    CUIDyGroupObject* FindUIResource(int id) const;
    // The control with the id in the package with the group id (-1: every package in order),
    // loading it on demand when load is set, else only among the loaded ones; null when none.
    CUIBase* FindID(unsigned short objectID, int groupID, int load) const;
    // Takes over the caller's reference and puts the package first. Returns it.
    CUIDyGroupObject* Insert(CUIDyGroupObject* package);
    int GetDataSize() const;
    // Every package drops its loaded controls.
    void DeleteAll();
    // Unlink and hand the reference to the caller; null when absent.
    CUIDyGroupObject* Remove(int groupID);
    CUIDyGroupObject* Remove(CUIDyGroupObject* package);
    void ReleaseAll();

    int GetBudget() const { return m_nBudget; }
    void SetBudget(int bytes) { m_nBudget = bytes; }

private:
    CObjectPtrList<CUIDyGroupObject> m_Packages;
    int m_nBudget = CUIDyGroupObject::kDefaultObjectBudget;
};
