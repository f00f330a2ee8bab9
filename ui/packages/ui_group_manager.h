#pragma once
// CUIGroupManager: a cache of whole UI groups under a data-size budget, newest first. The cache
// holds one reference to each group; groups that no view uses any more are dropped when a new
// group would exceed the budget. With a budget of 0 nothing is kept for long.
#include "foundation/object_ptr_list.h"
#include "ui/packages/ui_group_data.h"

class CUIGroupManager {
public:
    CUIGroupManager() = default;
    // Releases every cached group.
    ~CUIGroupManager();
    CUIGroupManager(const CUIGroupManager&) = delete;
    CUIGroupManager& operator=(const CUIGroupManager&) = delete;

    CUIGroupData* FindUIResource(int id) const;
    // The cached group with a new reference, or null.
    CUIGroupData* ShareUIResource(int id) const;
    // The first control with the id in the cached groups, in list order; null when none.
    CUIBase* FindID(unsigned short id) const;
    int GetDataSize() const;
    // Takes over the caller's reference and puts the group first; when it would exceed the
    // budget, the unused groups are dropped first (the group is inserted in any case).
    CUIGroupData* Insert(CUIGroupData* group);
    // Releases every group only the cache holds.
    void ReleaseNoUsed();
    // Unlinks the first group with the id and hands its reference to the caller; null when none.
    CUIGroupData* Remove(int id);
    CUIGroupData* Remove(CUIGroupData* group);
    void ReleaseAll();
    // Reads every UI file of a package into the cache as a group; with clear the cache is emptied
    // first. 0 when the package does not index.
    int OpenUIFile(CGFile* file, int clear);
    int OpenUIFile(unsigned short* path, int unused, int clear);

    int GetBudget() const { return m_nBudget; }
    void SetBudget(int bytes) { m_nBudget = bytes; }

private:
    // Reads the UI file at the package's position into a new group; null when it does not read
    // or makes nothing.
    static CUIGroupData* ReadGroupAt(CGFile* file);

    CObjectPtrList<CUIGroupData> m_Groups;
    int m_nBudget = 0;
};
