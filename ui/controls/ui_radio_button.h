#pragma once
// CUIRadioButton: a group of up to eight two-state buttons of which at most one is clicked. A
// press and release on the same item clicks it and unclicks the one clicked before; the
// selected item is drawn last, on top of the others. The remote-key tool moves the focus index
// and reads the direction in which the items are laid out.
#include "ui/controls/ui_button.h"

// How the items of a radio group are laid out, for the arrow keys of the remote-key tool.
enum ERadioBtnDir : unsigned char {
    RADIO_BTN_DIR_HORIZONTAL = 0,
    RADIO_BTN_DIR_VERTICAL = 1,
};

class CUIRadioButton : public CUIBase {
public:
    static constexpr int kMaxItems = 8;

    CUIRadioButton() : CUIBase(UI_OBJECT_RADIO_GROUP) {}
    ~CUIRadioButton() override;

    // Drops every item, then the rectangle.
    int Create(int x, int y, int width, int height) override;
    // The rectangle includes the right and bottom edges; the second value is not used.
    int Create(const tagRECT& rect, int);
    // Appends the item, taking over the caller's reference, makes it two-state and grows the
    // group's rectangle to take it in; 1. -1 (the caller keeps the item) when the group is full.
    int AddItem(CUIButton* item);
    // The selected item, or null.
    CUIButton* GetSel() const;
    // Clicks item i and unclicks the one selected before; focus and selection move to i. Indices
    // outside the items change nothing.
    void SelectIdx(int index);
    void SetFocusIdx(int index) { m_nFocusIdx = index; }
    int GetFocusIdx() const { return m_nFocusIdx; }
    void SetBtnDir(ERadioBtnDir direction) { m_eDirection = direction; }
    ERadioBtnDir GetBtnDir() const { return m_eDirection; }
    int GetSelIdx() const { return m_nSelIdx; }
    int GetItemCount() const { return m_nCount; }
    CUIButton* GetItem(int index) const { return index >= 0 && index < m_nCount ? m_pItems[index] : nullptr; }

    // The item under the point, the selected one tested first; -1 when none.
    int HitItem(tagPOINT point);
    int HitTest(int x, int y) override;
    // Remembers the item under the point; returns its index.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // A release on the pressed item clicks it and answers -1; otherwise the index under the
    // point. The focus index does not follow clicks.
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;

    // Stored for the group and handed to every item.
    void SetEnabled(int enabled, int hitWhenDisabled) override;
    void SetVisible(int visible) override;
    // Handed to the items only.
    void SetOpacity(unsigned char opacity) override;
    // Every item at the point plus its draw offset.
    void SetPoint(int x, int y) override;
    using CRectBase::SetPoint;

    // Drops every item; nothing selected, an empty rectangle.
    virtual void ReleaseData();
    void BeforeReset() override;
    int Reset() override;
    // A group with this one's fields, sharing every item.
    CUIBase* Duplicate() override;

    // The items, the selected one last; then the view hook. 0 when invisible.
    int Draw(M_DIB* target) override;
    // The items in their order.
    int Draw(CPicData* target) override;
    int Draw(CUIBase* target) override;

private:
    bool ValidIndex(int index) const { return index >= 0 && index < m_nCount; }
    // Item i becomes the clicked and selected one.
    void ClickItem(int index);
    template <class Target>
    int DrawInOrder(Target* target);

    CUIButton* m_pItems[kMaxItems] = {};
    int m_nCount = 0;
    int m_nCapacity = kMaxItems;
    int m_nSelIdx = -1;
    int m_nFocusIdx = -1;
    int m_nPressedIdx = 0;
    ERadioBtnDir m_eDirection = RADIO_BTN_DIR_HORIZONTAL;
};
