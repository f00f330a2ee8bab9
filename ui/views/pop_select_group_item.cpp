/*
 * Switches a chooser between its collapsed and open form by moving groups in and out of the view.
 * The own group stays in the view and holds the copy of the chosen item and the extra control; the
 * source group is in the view only for the open form. A tap changes m_bOpen and the chosen id, and
 * UpdateLayout then rebuilds the display from them. The chooser keeps one reference to each group,
 * apart from those it hands to the view.
 */
#include "ui/views/pop_select_group_item.h"

#include "raster/dib.h"
#include "raster/icon_state.h"
#include "ui/views/focus_manager.h"
#include "ui/controls/ui_button.h"
#include "ui/packages/ui_group_data.h"

CUIPopSelectGroupItem::CUIPopSelectGroupItem(CSceneBase* parent)
    : CUIView(parent, kSceneID, 1), m_pOwnGroup(new CUIGroupData()) {
    // The reference from the creation stays with the chooser until its destructor; the view gets a
    // shared one.
    InsertGroup(m_pOwnGroup->Share());
}

CUIPopSelectGroupItem::~CUIPopSelectGroupItem() {
    if (m_pSourceGroup) {
        m_pSourceGroup->Release();
    }
    m_pOwnGroup->Release();
}

void CUIPopSelectGroupItem::SetSourceGroup(CUIGroupData* source) {
    if (m_pSourceGroup) {
        // Must run while m_pSourceGroup still names the old group, since that pointer is what is
        // looked up in the view.
        RemoveSourceFromView();
        m_pSourceGroup->Release();
        // The collapsed display was made from the old items.
        while (auto* node = m_pOwnGroup->GetObjects().GetHead()) {
            DropFromOwnGroup(node->object);
        }
    }
    m_pSourceGroup = source;
    const auto* first = source ? source->GetObjects().GetHead() : nullptr;
    // The open state is left alone, so a source set while the chooser is open is laid out open.
    m_nChosenID = first ? first->object->GetID() : 0;
    UpdateLayout();
}

void CUIPopSelectGroupItem::UpdateLayout() {
    if (!m_pSourceGroup) {
        return;
    }
    if (m_bOpen) {
        LayOutOpen();
    } else {
        LayOutClosed();
    }
}

template <class Visit>
void CUIPopSelectGroupItem::ForEachViewControl(Visit visit) {
    // The walk's position is kept in the view between calls, so visitors may change controls but
    // should not insert or remove any.
    for (CUIBase* control = StartGetHeadUI(); control; control = GetNextUI()) {
        visit(control);
    }
}

// Everything is hidden first, source items included, and only the copy and the extra control are
// shown again. The source group leaves the view last.
void CUIPopSelectGroupItem::LayOutClosed() {
    ForEachViewControl([](CUIBase* control) { control->SetVisible(0); });
    if (CUIBase* chosen = ChosenCopy()) {
        chosen->SetSelected(0);
        chosen->SetPoint(m_rcTarget.left, m_rcTarget.top);
        chosen->SetVisible(1);
    }
    // Without this test, -1 would be cut to 16 bits and searched as id 65535.
    if (m_nExtraID != -1) {
        if (CUIBase* extra = ExtraAtEnd()) {
            extra->SetVisible(1);
        }
    }
    RemoveSourceFromView();
}

void CUIPopSelectGroupItem::LayOutOpen() {
    if (!InsertGroup(m_pSourceGroup->Share())) {
        m_pSourceGroup->Release();  // already shown: the view holds its reference
    }
    ForEachViewControl([this](CUIBase* control) {
        control->SetPoint(control->GetX(), control->GetY());
        // The extra control belongs to the collapsed form only.
        control->SetVisible(m_nExtraID == -1 || control->GetID() != m_nExtraID);
        if (!m_bMarkChosen || control->GetType() != UI_OBJECT_BUTTON) {
            return;
        }
        if (auto* button = dynamic_cast<CUIButton*>(control)) {
            // Set on each button, not just the chosen one, so that the mark of an earlier choice
            // is cleared.
            button->SetClicked(control->GetID() == m_nChosenID);
        }
    });
}

// The copy is kept in the own group and reused by later layouts until the choice or the source
// changes. Duplicate's reference passes to that group, and DropFromOwnGroup releases it.
CUIBase* CUIPopSelectGroupItem::ChosenCopy() {
    const auto id = static_cast<unsigned short>(m_nChosenID);
    if (CUIBase* copy = m_pOwnGroup->FindID(id)) {
        return copy;
    }
    CUIBase* item = m_pSourceGroup->FindID(id);
    CUIBase* copy = item ? item->Duplicate() : nullptr;
    if (!copy) {
        return nullptr;
    }
    InsertAfter(copy, m_pOwnGroup);
    return copy;
}

CUIBase* CUIPopSelectGroupItem::ExtraAtEnd() {
    const auto id = static_cast<unsigned short>(m_nExtraID);
    CUIBase* extra = m_pOwnGroup->FindID(id);
    if (extra) {
        // Taking it out and inserting it again moves it behind a newly made copy. The reference
        // Remove hands back is reused, whereas a control fetched from the source group needs a
        // Share because that group keeps its own.
        extra = Remove(extra, m_pOwnGroup);
    } else if ((extra = m_pSourceGroup->FindID(id))) {
        extra->Share();
    } else {
        return nullptr;
    }
    InsertAfter(extra, m_pOwnGroup);
    return extra;
}

void CUIPopSelectGroupItem::DropFromOwnGroup(CUIBase* control) {
    if (CUIBase* removed = Remove(control, m_pOwnGroup)) {
        removed->Release();
    }
}

void CUIPopSelectGroupItem::RemoveSourceFromView() {
    // The chooser's own reference keeps the group alive, so LayOutOpen can insert it again.
    if (CUIGroupData* shown = RemoveGroup(m_pSourceGroup)) {
        shown->Release();
    }
}

int CUIPopSelectGroupItem::DoMouseLUpFunction(CUIBase* control) {
    // Matched by id, not by pointer: while collapsed, the tapped control is the copy, which is not
    // itself in the source group.
    if (control && m_pSourceGroup && m_pSourceGroup->FindID(control->GetID())) {
        if (!m_bOpen) {
            control->SetVisible(0);
            m_bOpen = 1;
            SetModal(1);
            UpdateLayout();
        } else {
            if (control->GetID() != m_nChosenID) {
                // Needs the old id, so it comes before the assignment. With 5 chosen and 7 tapped,
                // the copy of 5 is dropped and the closed layout makes one of 7; tapping 5 again
                // keeps its copy.
                DropFromOwnGroup(m_pOwnGroup->FindID(static_cast<unsigned short>(m_nChosenID)));
                m_nChosenID = control->GetID();
            }
            m_bOpen = 0;
            UpdateLayout();
            SetModal(0);
        }
    }
    // Reached by the opening tap too; the chosen id and open state are already updated when the
    // parent hears of it.
    return CUIView::DoMouseLUpFunction(control);
}

int CUIPopSelectGroupItem::BeginRender() {
    const int result = CUIView::BeginRender();
    M_DIB* back = GetBackBuffer();
    if (m_bOpen && MDibIsExist(back)) {
        const int previous = MDibIconSetBrightness(kDimBrightness);
        BlitPlain(back, back, 0, 0, 0, 0, MDibWidth(back), MDibHeight(back));
        // The brightness setting outlasts the blit, so it is put back for whatever is drawn next.
        MDibIconSetBrightness(previous);
    }
    return result;
}

void CUIPopSelectGroupItem::ResumeFocus(CFocusManager* manager) {
    CFocusSubset* subset = manager ? manager->GetSubset() : nullptr;
    if (!m_bOpen && subset) {
        subset->SetFocusedIdx(m_nFocusIndex);
    }
}

// Acts as a tap on the chosen item, so it also opens a closed chooser or closes an open one. The
// focus is set afterwards and overrides any focus change made by the parent's handler.
void CUIPopSelectGroupItem::OnPopFocusChange(CFocusManager* manager, int index) {
    if (CUIBase* chosen = Find(static_cast<unsigned short>(m_nChosenID), 0)) {
        DoMouseLUpFunction(chosen);
    }
    if (CFocusSubset* subset = manager ? manager->GetSubset() : nullptr) {
        subset->SetFocusedIdx(index);
    }
}

CUIPopSelectGroupItem* CUIView::CreatePopSelectItem(tagRECT target, CUIGroupData* source, int extraID) {
    auto* chooser = new CUIPopSelectGroupItem(this);
    chooser->CreateVirtualScene(this, 1);
    // Needed before the source as well: the collapsed layout places the copy at this rectangle's
    // corner, which is 0, 0 until then.
    chooser->SetTargetLayout(target);
    // Stored before the source so that the first collapsed layout already shows the extra control.
    chooser->SetExtraID(extraID);
    chooser->SetSourceGroup(source);
    chooser->SetVisible(1);
    chooser->SetActive(1);
    return chooser;
}
