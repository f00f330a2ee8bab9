// The row of a list control: its parts, their placement, drawing and the pointer forwarding.
#include "ui/lists/list_control_item.h"

#include <cstdint>

#include "foundation/int_clamp.h"
#include "ui/lists/list_control.h"
#include "ui/scenes/scene_base.h"
#include "ui/controls/ui_text.h"

namespace {

// Exactly the reverse of kDrawOrder, so where parts overlap, the one drawn last gets the pointer.
constexpr EListItemField kHitOrder[] = {LIST_FIELD_TRAILING, LIST_FIELD_ANCHOR,  LIST_FIELD_TEXT2,
                                        LIST_FIELD_TEXT,     LIST_FIELD_LEADING, LIST_FIELD_BACKGROUND};

// Takes the pointer by reference so that the slot itself is cleared and cannot be released twice.
void ReleasePart(CUIBase*& part) {
    if (part) {
        part->Release();
        part = nullptr;
    }
}

}  // namespace

CNUIListItem::CNUIListItem(CSceneBase* owner) : CUIBase(UI_OBJECT_PLAIN_PICTURE) {
    SetSceneOwner(owner);
}

// Stores the pointers without sharing them, so the caller must not release them afterwards. Unlike
// SetField, it does not give the text the list's cut mode.
CNUIListItem::CNUIListItem(CSceneBase* owner, CUIBase* background, CUIBase* leading, CUIText* text,
                           CUIText* text2, CUIBase* anchor, CUIBase* trailing, CSceneBase* child)
    : CUIBase(UI_OBJECT_PLAIN_PICTURE),
      m_pBackground(background),
      m_pLeading(leading),
      m_pText(text),
      m_pText2(text2),
      m_pAnchor(anchor),
      m_pTrailing(trailing),
      m_pChildScene(child) {
    SetSceneOwner(owner);
}

CNUIListItem::~CNUIListItem() {
    for (EListItemField field : kDrawOrder) {
        ReleasePart(*Slot(field));
    }
    if (m_pChildScene) {
        m_pChildScene->DestroyScene(1);
    }
}

// The child scene has no slot here because it is not a CUIBase* and is ended by DestroyScene, not
// Release.
CUIBase** CNUIListItem::Slot(EListItemField field) {
    switch (field) {
        case LIST_FIELD_BACKGROUND:
            return &m_pBackground;
        case LIST_FIELD_LEADING:
            return &m_pLeading;
        case LIST_FIELD_TEXT:
            return &m_pText;
        case LIST_FIELD_TEXT2:
            return &m_pText2;
        case LIST_FIELD_ANCHOR:
            return &m_pAnchor;
        case LIST_FIELD_TRAILING:
            return &m_pTrailing;
        default:
            return nullptr;
    }
}

// The cast only reuses the switch above; the result is const again, so nothing can be written
// through it.
CUIBase* const* CNUIListItem::Slot(EListItemField field) const {
    return const_cast<CNUIListItem*>(this)->Slot(field);
}

// The void* carries no type, so the caller must pass exactly a CUIBase* or, for field 7, a
// CSceneBase*; a pointer to a derived class has to be converted first. Null empties the field.
int CNUIListItem::SetField(void* part, EListItemField field) {
    if (field == LIST_FIELD_CHILD_SCENE) {
        if (m_pChildScene) {
            m_pChildScene->DestroyScene(1);
        }
        m_pChildScene = static_cast<CSceneBase*>(part);
        return 1;
    }
    CUIBase** slot = Slot(field);
    if (!slot) {
        return 0;
    }
    // The captured pointer holds no reference, so it is forgotten before the release can destroy
    // its part.
    if (*slot == m_pCaptured) {
        m_pCaptured = nullptr;
    }
    ReleasePart(*slot);
    *slot = static_cast<CUIBase*>(part);
    if (field == LIST_FIELD_TEXT) {
        // The owner may be a scene of another kind, in which case the text keeps its cut mode.
        auto* list = dynamic_cast<CNUIList*>(m_pOwner);
        auto* text = dynamic_cast<CUIText*>(*slot);
        if (list && text) {
            text->SetCutMode(list->GetFontCut());
        }
    }
    return 1;
}

CUIBase* CNUIListItem::GetItem(EListItemField field) const {
    CUIBase* const* slot = Slot(field);
    return slot ? *slot : nullptr;
}

void CNUIListItem::SetPoint(int x, int y) {
    CUIBase::SetPoint(x, y);
    for (EListItemField field : kDrawOrder) {
        if (CUIBase* part = GetItem(field)) {
            // With the row at (0, 89), a part with offset (10, 4) goes to (10, 93). The sum is
            // made in 64 bits and clamped to the int range.
            part->SetPoint(ClampToInt(int64_t{x} + part->GetDrawOffsetX()),
                           ClampToInt(int64_t{y} + part->GetDrawOffsetY()));
        }
    }
    // Comes after the loop because it reads the position the anchor part has just been given.
    // Without that part the scene stays where it is.
    if (m_pChildScene && m_pAnchor) {
        m_pChildScene->SetPoint(m_pAnchor->GetX(), m_pAnchor->GetY());
    }
}

int CNUIListItem::Draw(M_DIB* target) {
    // A result of 0 from the base skips the parts, yet the row still returns 1.
    if (CUIBase::Draw(target) == 0) {
        return 1;
    }
    for (EListItemField field : kDrawOrder) {
        if (CUIBase* part = GetItem(field)) {
            part->Draw(target);
        }
    }
    return 1;
}

CUIBase* CNUIListItem::Duplicate() {
    auto* copy = new CNUIListItem(m_pOwner);
    copy->CopyBaseFrom(*this);
    // Slots of the new row are empty, so they are written directly with nothing to release. The
    // captured part is not carried over.
    for (EListItemField field : kDrawOrder) {
        if (CUIBase* part = GetItem(field)) {
            *copy->Slot(field) = part->Duplicate();
        }
    }
    return copy;
}

CUIBase* CNUIListItem::GetObject(int x, int y) const {
    for (EListItemField field : kHitOrder) {
        CUIBase* part = GetItem(field);
        if (part && part->GetVisible() && part->GetEnabled() && part->HitTest(x, y)) {
            return part;
        }
    }
    return nullptr;
}

// Each press replaces the capture, and a press that hits no part clears it and returns 0.
int CNUIListItem::OnLButtonDown(unsigned int flags, tagPOINT point) {
    m_pCaptured = GetObject(point.x, point.y);
    return m_pCaptured ? m_pCaptured->OnLButtonDown(flags, point) : 0;
}

// After a press the moves keep going to the captured part even when the pointer has left it;
// otherwise they go to the part under the pointer.
int CNUIListItem::OnMouseMove(unsigned int flags, tagPOINT point) {
    CUIBase* part = m_pCaptured ? m_pCaptured : GetObject(point.x, point.y);
    return part ? part->OnMouseMove(flags, point) : 0;
}

// The capture is cleared before the part is called, so its handler already sees the row without
// one. A release with no captured part returns 0.
int CNUIListItem::OnLButtonUp(unsigned int flags, tagPOINT point) {
    CUIBase* part = m_pCaptured;
    m_pCaptured = nullptr;
    return part ? part->OnLButtonUp(flags, point) : 0;
}

// Ends a press without sending the part a button-up.
void CNUIListItem::ReleaseCaptured() {
    if (m_pCaptured) {
        m_pCaptured->SetSelected(0);
        m_pCaptured = nullptr;
    }
}
