#pragma once
// CNUIListItem: one row of a CNUIList, a control assembled from up to six parts (a background and
// fields 1 to 5, each a shared reference to a control) and an optional child scene shown at
// field 4. The row moves its parts along with it, each to the row's position plus the part's
// anchored offset (its draw offset); a press captures the part under the pointer and the
// release goes to that part.
#include "ui/controls/ui_base.h"

class CSceneBase;
class CUIText;

// The parts of a row; the templates of a list layout carry the ids base ID + field number.
enum EListItemField : int {
    LIST_FIELD_LEADING = 1,     // leading object
    LIST_FIELD_TEXT = 2,        // first text; the list sets its cut mode
    LIST_FIELD_TEXT2 = 3,       // second text
    LIST_FIELD_ANCHOR = 4,      // also anchors the child scene
    LIST_FIELD_TRAILING = 5,    // trailing object; a button here is the row's check mark
    LIST_FIELD_BACKGROUND = 6,  // drawn first
    LIST_FIELD_CHILD_SCENE = 7,
};

class CNUIListItem : public CUIBase {
public:
    // The six control fields in drawing order.
    static constexpr EListItemField kDrawOrder[] = {LIST_FIELD_BACKGROUND, LIST_FIELD_LEADING,
                                                    LIST_FIELD_TEXT,       LIST_FIELD_TEXT2,
                                                    LIST_FIELD_ANCHOR,     LIST_FIELD_TRAILING};

    explicit CNUIListItem(CSceneBase* owner);
    // Takes over one reference of each part and the child scene.
    CNUIListItem(CSceneBase* owner, CUIBase* background, CUIBase* leading, CUIText* text, CUIText* text2,
                 CUIBase* anchor, CUIBase* trailing, CSceneBase* child);
    // Releases every part and destroys the child scene.
    ~CNUIListItem() override;

    // Releases the part in the field (destroys the child scene for field 7) and takes over the new
    // one: a CUIBase* for fields 1 to 6, a CSceneBase* for field 7. For field 2 an owning list
    // then gives the text its cut mode. 1; 0 (and nothing taken) for another field number.
    int SetField(void* part, EListItemField field);
    // The control in a field 1..6; null for any other number (the child scene is GetChildScene).
    CUIBase* GetItem(EListItemField field) const;
    CSceneBase* GetChildScene() const { return m_pChildScene; }

    // Moves the row and every part to the row position plus the part's anchored offset; the
    // child scene goes to field 4's new position.
    void SetPoint(int x, int y) override;
    using CRectBase::SetPoint;
    // The row as a plain control, then its parts in drawing order. 1.
    int Draw(M_DIB* target) override;
    using CUIBase::Draw;
    // A row with the same owner whose parts are copies of these (a part that cannot be copied
    // stays empty) and no child scene.
    CUIBase* Duplicate() override;

    // The first part, trailing to background, that is visible, enabled and hit; else null.
    CUIBase* GetObject(int x, int y) const;
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    int OnMouseMove(unsigned int flags, tagPOINT point) override;
    // Deselects the captured part and forgets it.
    void ReleaseCaptured();
    CUIBase* GetCaptured() const { return m_pCaptured; }

private:
    // The slot of a control field, null for any other number.
    CUIBase** Slot(EListItemField field);
    CUIBase* const* Slot(EListItemField field) const;

    CUIBase* m_pBackground = nullptr;
    CUIBase* m_pLeading = nullptr;
    CUIBase* m_pText = nullptr;
    CUIBase* m_pText2 = nullptr;
    CUIBase* m_pAnchor = nullptr;
    CUIBase* m_pTrailing = nullptr;
    CSceneBase* m_pChildScene = nullptr;
    CUIBase* m_pCaptured = nullptr;
};
