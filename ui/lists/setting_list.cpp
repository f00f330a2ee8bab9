// The setting list: rows built from the UI groups their entries name.
#include "ui/lists/setting_list.h"

#include "foundation/gfile.h"

CNUISettingList::CNUISettingList(CSceneBase* parent) : CNUISettingList(parent, kSceneID) {}

CNUISettingList::CNUISettingList(CSceneBase* parent, int sceneID) : CNUIList(parent, sceneID, 1) {
    m_GroupCache.SetBudget(kGroupCacheBudget);
}

CNUISettingList::~CNUISettingList() {
    // The rows go before the groups they were copied from.
    ReleaseList();
}

int CNUISettingList::CreateGroupList(CGFile* file, const SCreateListGroupID* entries, int count) {
    if (!file || !entries || count < 1) {
        return 0;
    }
    // The old groups go first, then the entries and the cache are filled before CreateList,
    // because OnCreateListItem takes each row's parts from both.
    m_GroupCache.ReleaseAll();
    m_Entries.assign(entries, entries + count);
    LoadGroups(file);
    std::vector<int> ids;
    ids.reserve(m_Entries.size());
    for (const SCreateListGroupID& entry : m_Entries) {
        ids.push_back(static_cast<int>(entry.itemValue));
    }
    // CreateList gives row i the low 16 bits of entry i's value as its id.
    return CreateList(nullptr, ids.data(), count, -1, 1);
}

// The file lives only as long as this call. That is enough, because LoadGroups reads the groups
// from it and the rows are then built from the cache.
int CNUISettingList::CreateGroupList(unsigned short* path, const SCreateListGroupID* entries, int count) {
    CGFile file;
    if (!path || !file.Open(path, GFILE_READ | GFILE_BINARY)) {
        return 0;
    }
    return CreateGroupList(&file, entries, count);
}

void CNUISettingList::LoadGroups(CGFile* file) {
    for (const SCreateListGroupID& entry : m_Entries) {
        const auto id = static_cast<unsigned short>(entry.groupID);
        // Without the comparison, group id 0x10005 would be cut to 5 and load an unrelated group.
        // The cache lookup makes entries that repeat a group share one load.
        if (entry.groupID != id || m_GroupCache.FindUIResource(id)) {
            continue;  // a group id past 16 bits names no UI file
        }
        auto* group = new CUIGroupData();
        if (group->LoadUIResource(file, id, nullptr, 1, nullptr, 0)) {
            m_GroupCache.Insert(group);
        } else {
            group->Release();
        }
    }
}

CUIBase* CNUISettingList::PartFromGroup(CUIGroupData* group, unsigned int groupID, EListItemField field) {
    // Group 300 and field 2 look up object 302.
    CUIBase* source = group->FindID(static_cast<unsigned short>(groupID + field));
    if (!source) {
        return nullptr;
    }
    CUIBase* copy = source->Duplicate();
    // A copy lets a row change its part, such as its text, without touching other rows of the same
    // group. A shared object shows such a change in every row that uses it.
    return copy ? copy : source->Share();
}

void CNUISettingList::OnCreateListItem(CNUIListItem* item, int index) {
    const bool hasEntry = index >= 0 && index < GetEntryCount();
    const unsigned int groupID = hasEntry ? m_Entries[index].groupID : 0;
    // The range test comes before the lookup and mirrors LoadGroups, so an id past 16 bits ends up
    // with the templates and not with another group's parts.
    CUIGroupData* group =
        hasEntry && groupID <= 0xFFFF ? m_GroupCache.FindUIResource(static_cast<int>(groupID)) : nullptr;
    for (EListItemField field : CNUIListItem::kDrawOrder) {
        CUIBase* part = group ? PartFromGroup(group, groupID, field) : nullptr;
        item->SetField(part ? part : CreateDefaultField(field), field);
    }
}

CNUIListItem* CNUISettingList::GetListItem(int index) const {
    return index < GetEntryCount() ? GetRow(index) : nullptr;
}

// Replaces the ids that CreateGroupList took from the item values. The table must hold at least as
// many values as the smaller of n and the row count.
void CNUISettingList::AssignID(const int* ids, int n) {
    if (!ids) {
        return;
    }
    for (int i = 0; i < n && i < GetCount(); ++i) {
        if (CNUIListItem* row = GetRow(i)) {
            row->SetID(static_cast<unsigned short>(ids[i]));
        }
    }
}
