/*
 * Caches groups in a list, newest at the head, and owns one reference to each. Opening a package
 * walks its index, builds a group from each UI file that reads and passes it to Insert, which
 * drops unused groups when the budget would be exceeded. A group counts as unused when the cache's
 * reference is the last one, so a group handed out by ShareUIResource survives that clean-up until
 * its user releases it.
 */
#include "ui/packages/ui_group_manager.h"

#include "foundation/int_clamp.h"
#include "ui/packages/package_file_read.h"
#include "ui/packages/ui_file.h"

CUIGroupManager::~CUIGroupManager() {
    ReleaseAll();
}

CUIGroupData* CUIGroupManager::FindUIResource(int id) const {
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        if (node->object->GetID() == id) {
            return node->object;
        }
    }
    return nullptr;
}

CUIGroupData* CUIGroupManager::ShareUIResource(int id) const {
    CUIGroupData* group = FindUIResource(id);
    return group ? group->Share() : nullptr;
}

CUIBase* CUIGroupManager::FindID(unsigned short id) const {
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        if (CUIBase* control = node->object->FindID(id)) {
            return control;
        }
    }
    return nullptr;
}

int CUIGroupManager::GetDataSize() const {
    int64_t size = 0;
    for (auto* node = m_Groups.GetHead(); node; node = node->next) {
        size += node->object->GetDataSize();
    }
    return ClampToInt(size);
}

CUIGroupData* CUIGroupManager::Insert(CUIGroupData* group) {
    if (!group) {
        return nullptr;
    }
    // The sum is 64-bit because two int sizes can exceed an int. With a budget of 1000, 800 cached
    // and a new group of 300, 1100 is over, so unused groups go; the newcomer is not in the list
    // yet and is not dropped.
    if (int64_t{GetDataSize()} + group->GetDataSize() > m_nBudget) {
        ReleaseNoUsed();
    }
    if (!m_Groups.AddHead(group)) {
        // The caller's reference was already handed over, so it is given up here; after a null
        // result the caller must not use the group.
        group->Release();
        return nullptr;
    }
    return group;
}

void CUIGroupManager::ReleaseNoUsed() {
    for (auto* node = m_Groups.GetHead(); node;) {
        // Taken first, because the node must not be read once it is removed.
        auto* next = node->next;
        CUIGroupData* group = node->object;
        if (group->GetRefCount() <= 1) {
            m_Groups.RemoveNode(node);
            group->Release();
        }
        node = next;
    }
}

CUIGroupData* CUIGroupManager::Remove(int id) {
    CUIGroupData* group = FindUIResource(id);
    return group ? m_Groups.Remove(group) : nullptr;
}

CUIGroupData* CUIGroupManager::Remove(CUIGroupData* group) {
    m_Groups.Remove(group);
    return group;
}

void CUIGroupManager::ReleaseAll() {
    while (auto* node = m_Groups.GetHead()) {
        CUIGroupData* group = node->object;
        m_Groups.RemoveNode(node);
        group->Release();
    }
}

CUIGroupData* CUIGroupManager::ReadGroupAt(CGFile* file) {
    CUIFile uiFile(1, 0);
    if (ReadUIFileAt(file, uiFile) == 0) {
        return nullptr;
    }
    auto* group = new CUIGroupData();
    group->TakeUIFile(uiFile);
    if (group->LoadUIResource(&uiFile, nullptr, 1, nullptr, 0) == 0) {
        group->Release();
        return nullptr;
    }
    return group;
}

int CUIGroupManager::OpenUIFile(CGFile* file, int clear) {
    if (!file) {
        return 0;
    }
    // Clearing comes before indexing, so a package that does not index still leaves the cache
    // emptied.
    if (clear) {
        ReleaseAll();
    }
    CUIGroupSeeker seeker;
    if (!AttachPackage(seeker, file)) {
        return 0;
    }
    for (int i = 0; i < seeker.GetCount(); ++i) {
        seeker.SeekByIndex(i);
        if (CUIGroupData* group = ReadGroupAt(file)) {
            // A group just read has a count of 1, so a later insert that exceeds the budget can
            // drop groups from earlier rounds.
            Insert(group);
        }
    }
    return 1;
}

int CUIGroupManager::OpenUIFile(unsigned short* path, int, int clear) {
    CGFile file;
    if (file.Open(path, kPackageOpenFlags) == 0) {
        return 0;
    }
    return OpenUIFile(&file, clear);
}
