/*
 * Resolves focus records to live views and controls, and moves the remote-control focus between
 * them. A record holds ids instead of pointers, so each use looks its scene up again and a screen
 * that has gone away is skipped. SetFocusedIdx is the entry point: it stores the indices, then
 * clears the old record's view through Unfocus and lights up the new one through Focus.
 */
#include "ui/views/focus_subset.h"

#include "ui/views/ui_view.h"

namespace {

// The view a record names, or null when its scene is gone or is not a view.
CUIView* ViewOf(const SUIFocusObject& record) {
    CSceneBase* scene = CSceneBase::Find(record.sceneID);
    return scene && scene->GetSceneClass() == CSceneBase::CLASS_VIEW ? static_cast<CUIView*>(scene) : nullptr;
}

}  // namespace

int SUIFocusObject::IsFocusObjectActive() const {
    const CUIView* view = ViewOf(*this);
    // The id is cut to its low 16 bits for the lookup, so an objectID of -2 is searched as 65534.
    const CUIBase* control = view ? view->Find(static_cast<unsigned short>(objectID), 0) : nullptr;
    return control && control->GetEnabled() && control->GetVisible() ? 1 : 0;
}

// A null table counts as empty whatever `count` says, so no lookup touches the pointer.
CFocusSubset::CFocusSubset(int id, SUIFocusObject* records, int count)
    : m_nID(id), m_pRecords(records), m_nCount(records ? count : 0) {}

CFocusSubset::~CFocusSubset() {
    AttachImage(nullptr);
}

SUIFocusObject* CFocusSubset::FindID(int focusID) const {
    return FindIdx(GetIndex(focusID));
}

int CFocusSubset::GetIndex(int focusID) const {
    for (int i = 0; i < m_nCount; ++i) {
        if (m_pRecords[i].focusID == focusID) {
            return i;
        }
    }
    return -1;
}

int CFocusSubset::GetIndex(const SUIFocusObject* record) const {
    for (int i = 0; i < m_nCount; ++i) {
        if (&m_pRecords[i] == record) {
            return i;
        }
    }
    return -1;
}

SUIFocusObject* CFocusSubset::FindIdx(int index) const {
    return index >= 0 && index < m_nCount ? &m_pRecords[index] : nullptr;
}

void CFocusSubset::AttachImage(CUIBase* image) {
    if (m_pImage) {
        m_pImage->Release();
    }
    m_pImage = image;
}

// Focusing from record 2 to a header at 5 leaves 2 as the previous index and 5 as the focused one;
// record 2's view is cleared, but no view shows the header.
void CFocusSubset::SetFocusedIdx(int index) {
    SUIFocusObject* record = FindIdx(index);
    if (!record) {
        return;
    }
    const SUIFocusObject* previous = FindIdx(m_nFocusedIdx);
    m_nPrevFocusedIdx = m_nFocusedIdx;
    m_nFocusedIdx = index;
    // The old record goes first: both may name the same view, and clearing it afterwards would
    // wipe the id and effect just set.
    if (previous && !previous->IsGroupHeader()) {
        Unfocus(*previous);
    }
    if (!record->IsGroupHeader()) {
        Focus(*record);
    }
}

void CFocusSubset::Unfocus(const SUIFocusObject& record) {
    CUIView* view = ViewOf(record);
    if (!view) {
        return;
    }
    view->SetFocusID(-1);
    view->SetExtraFocusEffect(UI_FOCUS_NONE, nullptr);
    CSceneBase::KillFocus();
    view->OnFocusChange(FOCUS_ACTION_KILL, const_cast<SUIFocusObject*>(&record));
}

void CFocusSubset::Focus(SUIFocusObject& record) {
    CUIView* view = ViewOf(record);
    if (!view) {
        return;
    }
    view->SetFocusID(record.objectID);
    switch (record.focusEffect) {
        case UI_FOCUS_BRIGHTER:
        case UI_FOCUS_BUTTON_HOT:
            view->SetExtraFocusEffect(static_cast<EUIFocusEffect>(record.focusEffect), nullptr);
            break;
        case UI_FOCUS_FRAME: {
            CUIView::SFocusFrame frame{2, 255};
            view->SetExtraFocusEffect(UI_FOCUS_FRAME, &frame);
            break;
        }
        case UI_FOCUS_IMAGE:
            // Share adds a reference for the handed-over pointer; the subset's own stays until
            // AttachImage drops it.
            view->SetExtraFocusEffect(UI_FOCUS_IMAGE, m_pImage ? m_pImage->Share() : nullptr);
            break;
        default:
            break;
    }
    view->SetFocus();
    // Told last, so the hook finds the focus id, effect and keyboard focus already in place.
    view->OnFocusChange(FOCUS_ACTION_SET, &record);
}
