#pragma once
// CNUISettingList: the list of the settings screens. Each row can take its parts from a UI group
// of its own (the group's objects with ids group ID + 1 .. group ID + 6 fill fields 1 to 6), so
// rows of different shapes share one list; a row whose group is missing takes the list's
// templates.
#include <vector>

#include "ui/lists/list_control.h"
#include "ui/packages/ui_group_manager.h"

class CGFile;

// One row of a setting list: the UI group that provides its parts, and the row's value, which
// becomes the row's id (its low 16 bits).
struct SCreateListGroupID {
    unsigned int groupID;
    unsigned int itemValue;
};

class CNUISettingList : public CNUIList {
public:
    static constexpr int kSceneID = 5002;
    // The cache never drops a group for its size: a list keeps every group its rows use.
    static constexpr int kGroupCacheBudget = 0x40000000;

    // Scene 5002, linked into the parent's children.
    explicit CNUISettingList(CSceneBase* parent);
    ~CNUISettingList() override;

    // Builds one row per entry, loading each group the entries name once. 0 for a null file, a
    // null table or a count below 1; else the answer of CreateList.
    int CreateGroupList(CGFile* file, const SCreateListGroupID* entries, int count);
    // The same from a package on disk; 0 when it cannot be opened.
    int CreateGroupList(unsigned short* path, const SCreateListGroupID* entries, int count);

    // Fields 1 to 6 from the row's group (a copy of each object, the object itself shared when it
    // cannot be copied), each missing one from the templates; no child scene.
    void OnCreateListItem(CNUIListItem* item, int index) override;

    // Row i when i is below the entry count, else null.
    CNUIListItem* GetListItem(int index) const;
    // Row i gets the low 16 bits of ids[i], for i below both n and the row count.
    void AssignID(const int* ids, int n);

    int GetEntryCount() const { return static_cast<int>(m_Entries.size()); }
    CUIGroupManager& GetGroupCache() { return m_GroupCache; }

protected:
    CNUISettingList(CSceneBase* parent, int sceneID);

private:
    // Loads into the cache every group of the entries that is not cached yet; a group that does
    // not load stays out, so its rows take the templates.
    void LoadGroups(CGFile* file);
    // The part of a field from the group, or null when the group has no object with its id.
    static CUIBase* PartFromGroup(CUIGroupData* group, unsigned int groupID, EListItemField field);

    CUIGroupManager m_GroupCache;
    std::vector<SCreateListGroupID> m_Entries;
};
