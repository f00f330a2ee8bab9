/*
 * Owns the list of controls made from one UI file and walks it from the head for lookups,
 * visibility and enabling. Loading runs in stages: the path overload opens a file for the package
 * overload, which finds the UI file by id, reads it, copies its id and size into the group and
 * passes it on to have the controls made. The list holds one reference per control, which
 * DeleteAll gives back.
 */
#include "ui/packages/ui_group_data.h"

#include "foundation/int_clamp.h"
#include "ui/packages/package_file_read.h"
#include "ui/packages/ui_file.h"
#include "ui/views/ui_view.h"

CUIGroupData::~CUIGroupData() {
    CUIGroupData::DeleteAll();
}

int CUIGroupData::Release() {
    // The count starts at 1 for the creator, so a group that was not shared is deleted by the
    // first call.
    if (--m_nRefs <= 0) {
        delete this;
    }
    return 0;
}

void CUIGroupData::DeleteAll() {
    while (auto* node = m_Objects.GetHead()) {
        CUIBase* control = node->object;
        // Unlink before releasing, so the list does not point at a control that may be gone.
        m_Objects.RemoveNode(node);
        control->Release();
    }
}

CUIBase* CUIGroupData::FindID(unsigned short id) {
    for (auto* node = m_Objects.GetHead(); node; node = node->next) {
        if (node->object->GetID() == id) {
            return node->object;
        }
    }
    return nullptr;
}

CUIBase* CUIGroupData::Find(EUIObjectType type) const {
    for (auto* node = m_Objects.GetHead(); node; node = node->next) {
        if (node->object->GetType() == type) {
            return node->object;
        }
    }
    return nullptr;
}

void CUIGroupData::TakeUIFile(const CUIFile& file) {
    SetID(file.GetID());
    SetDataSize(ClampToInt(int64_t{file.GetUIFileSize()}));
}

bool CUIGroupData::HoldsID(unsigned short id) const {
    for (auto* node = m_Objects.GetHead(); node; node = node->next) {
        if (node->object->GetID() == id) {
            return true;
        }
    }
    return false;
}

void CUIGroupData::SetVisible(int visible) {
    // Only the stored value is compared: a new group stores 1, so SetVisible(1) on it reaches no
    // control.
    if (visible == m_bVisible) {
        return;
    }
    m_bVisible = visible;
    for (auto* node = m_Objects.GetHead(); node; node = node->next) {
        node->object->SetVisible(visible);
    }
}

void CUIGroupData::SetEnable(int enabled) {
    m_bEnabled = enabled;
    for (auto* node = m_Objects.GetHead(); node; node = node->next) {
        node->object->SetEnabled(enabled, 1);
    }
}

int CUIGroupData::LoadUIResource(CGFile* file, unsigned short id, CUIView* view, int take, int* skipIDs,
                                 int skipCount) {
    CUIGroupSeeker seeker;
    UIFILESEEKINFO record{};
    if (!AttachPackage(seeker, file) || !SeekPackageUIFile(seeker, id, &record)) {
        return 0;
    }
    CUIFile uiFile(1, 0);
    // With a view, a UI file without objects stops here, before the group takes its id and size.
    if (ReadUIFileAt(file, uiFile) == 0 || (view && uiFile.GetObjectCount() == 0)) {
        return 0;
    }
    TakeUIFile(uiFile);
    return LoadUIResource(&uiFile, view, take, skipIDs, skipCount);
}

int CUIGroupData::LoadUIResource(unsigned short* path, unsigned short id, CUIView* view, int take,
                                 int* skipIDs, int skipCount) {
    CGFile file;
    if (file.Open(path, kPackageOpenFlags) == 0) {
        return 0;
    }
    return LoadUIResource(&file, id, view, take, skipIDs, skipCount);
}
