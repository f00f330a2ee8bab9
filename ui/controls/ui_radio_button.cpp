/*
 * Keeps a group of toggle buttons in which clicking one unclicks the one selected before. A mouse
 * press stores the index of the item hit, and the release compares it with the item then under the
 * point before ClickItem moves the selection. SelectIdx reaches the same ClickItem from code and
 * moves the focus as well. State changes are passed on to the items, which the group holds by
 * reference and gives up in ReleaseData.
 */
#include "ui/controls/ui_radio_button.h"

#include <algorithm>

#include "foundation/int_clamp.h"
#include "ui/controls/ui_control_refs.h"

CUIRadioButton::~CUIRadioButton() {
    CUIRadioButton::ReleaseData();
}

int CUIRadioButton::Create(int x, int y, int width, int height) {
    ReleaseData();
    return CUIBase::Create(x, y, width, height);
}

int CUIRadioButton::Create(const tagRECT& rect, int) {
    // Both edges belong to the rectangle, so left 10 and right 19 give a width of 10. The sum is
    // made in 64 bits because a right edge at the int maximum plus 1 would overflow.
    return Create(rect.left, rect.top, ClampToInt(int64_t{rect.right} + 1 - rect.left),
                  ClampToInt(int64_t{rect.bottom} + 1 - rect.top));
}

int CUIRadioButton::AddItem(CUIButton* item) {
    if (!item || m_nCount >= m_nCapacity) {
        return -1;
    }
    m_pItems[m_nCount++] = item;
    item->SetToggle(1);
    item->SetCanRelease(0);
    const int x = std::min(m_nX, item->GetX());
    const int y = std::min(m_nY, item->GetY());
    const int64_t itemRight = int64_t{item->GetX()} + item->GetWidth();
    const int64_t itemBottom = int64_t{item->GetY()} + item->GetHeight();
    // A group at x 0 with width 100 that takes an item at x 80 with width 40 compares 120 with 100
    // and becomes 121 wide. An item that already fits leaves the width alone.
    if (itemRight > int64_t{x} + m_nCX) {
        m_nCX = ClampToInt(itemRight + 1 - x);
    }
    if (itemBottom > int64_t{y} + m_nCY) {
        m_nCY = ClampToInt(itemBottom + 1 - y);
    }
    m_nX = x;
    m_nY = y;
    return 1;
}

CUIButton* CUIRadioButton::GetSel() const {
    return GetItem(m_nSelIdx);
}

// The index must be valid, as it is used unchecked; SelectIdx tests it and OnLButtonUp passes one
// that HitItem has just found. The old selection may be -1 and is tested here. Clicking the
// selected item again does not unclick it first.
void CUIRadioButton::ClickItem(int index) {
    if (m_nSelIdx != index && ValidIndex(m_nSelIdx)) {
        m_pItems[m_nSelIdx]->SetClicked(0);
    }
    m_pItems[index]->SetClicked(1);
    m_nSelIdx = index;
}

void CUIRadioButton::SelectIdx(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    ClickItem(index);
    m_nFocusIdx = index;
}

// The selected item is asked first because Draw into an M_DIB paints it on top of the others.
// Among the rest, the lowest index wins where items overlap.
int CUIRadioButton::HitItem(tagPOINT point) {
    if (ValidIndex(m_nSelIdx) && m_pItems[m_nSelIdx]->HitTest(point.x, point.y)) {
        return m_nSelIdx;
    }
    for (int i = 0; i < m_nCount; ++i) {
        if (i != m_nSelIdx && m_pItems[i]->HitTest(point.x, point.y)) {
            return i;
        }
    }
    return -1;
}

int CUIRadioButton::HitTest(int x, int y) {
    return HitItem(tagPOINT{x, y}) != -1 ? 1 : 0;
}

int CUIRadioButton::OnLButtonDown(unsigned int, tagPOINT point) {
    m_nPressedIdx = HitItem(point);
    return m_nPressedIdx;
}

// After a press on item 2, a release there clicks it and returns -1, while a release on item 3
// returns 3 and leaves the selection alone. A release outside the items returns -1 too, so the
// result alone does not tell a click from a miss.
int CUIRadioButton::OnLButtonUp(unsigned int, tagPOINT point) {
    const int hit = HitItem(point);
    const int pressed = m_nPressedIdx;
    m_nPressedIdx = -1;
    if (pressed != -1 && hit == pressed) {
        ClickItem(pressed);
        return -1;
    }
    return hit;
}

void CUIRadioButton::SetEnabled(int enabled, int hitWhenDisabled) {
    CUIBase::SetEnabled(enabled, hitWhenDisabled);
    for (int i = 0; i < m_nCount; ++i) {
        // The items are given 1 whatever the caller passed; the caller's value is kept for the
        // group only.
        m_pItems[i]->SetEnabled(enabled, 1);
    }
}

void CUIRadioButton::SetVisible(int visible) {
    CUIBase::SetVisible(visible);
    for (int i = 0; i < m_nCount; ++i) {
        m_pItems[i]->SetVisible(visible);
    }
}

void CUIRadioButton::SetOpacity(unsigned char opacity) {
    for (int i = 0; i < m_nCount; ++i) {
        m_pItems[i]->SetOpacity(opacity);
    }
}

// Items are placed from their draw offsets, not from where they stood: a group moved to x 100 puts
// an item with offset 30 at 130.
void CUIRadioButton::SetPoint(int x, int y) {
    m_nX = x;
    m_nY = y;
    for (int i = 0; i < m_nCount; ++i) {
        CUIButton* item = m_pItems[i];
        item->SetPoint(ClampToInt(int64_t{x} + item->GetDrawOffsetX()),
                       ClampToInt(int64_t{y} + item->GetDrawOffsetY()));
    }
}

void CUIRadioButton::ReleaseData() {
    for (int i = 0; i < m_nCount; ++i) {
        ReleaseControl(m_pItems[i]);
    }
    // With the count at 0, GetItem and HitItem no longer reach the old pointers. The group's
    // position is kept; only its size is cleared.
    m_nSelIdx = -1;
    m_nCount = 0;
    m_nCX = 0;
    m_nCY = 0;
}

void CUIRadioButton::BeforeReset() {
    for (int i = 0; i < m_nCount; ++i) {
        m_pItems[i]->BeforeReset();
    }
}

int CUIRadioButton::Reset() {
    m_bDirty = 1;
    for (int i = 0; i < m_nCount; ++i) {
        m_pItems[i]->Reset();
    }
    return 1;
}

CUIBase* CUIRadioButton::Duplicate() {
    auto* copy = new CUIRadioButton();
    copy->CopyBaseFrom(*this);
    for (int i = 0; i < m_nCount; ++i) {
        // The items are the same controls in both groups, so a click shown by an item appears in
        // both, while each group keeps its own selected index.
        copy->m_pItems[i] = ShareControl(m_pItems[i]);
    }
    copy->m_nCount = m_nCount;
    copy->m_nCapacity = m_nCapacity;
    copy->m_nSelIdx = m_nSelIdx;
    copy->m_nFocusIdx = m_nFocusIdx;
    copy->m_nPressedIdx = m_nPressedIdx;
    copy->m_eDirection = m_eDirection;
    return copy;
}

int CUIRadioButton::Draw(M_DIB* target) {
    if (!m_bVisible) {
        return 0;
    }
    for (int i = 0; i < m_nCount; ++i) {
        // Skipped here so that it is drawn once, after the loop and above its neighbours.
        if (i != m_nSelIdx) {
            m_pItems[i]->Draw(target);
        }
    }
    if (CUIButton* selected = GetSel()) {
        selected->Draw(target);
    }
    return DrawEnd();
}

// One body for two target types; the type picks the matching Draw overload of the items. Here the
// selected item keeps its place in the order.
template <class Target>
int CUIRadioButton::DrawInOrder(Target* target) {
    if (!m_bVisible) {
        return 0;
    }
    for (int i = 0; i < m_nCount; ++i) {
        m_pItems[i]->Draw(target);
    }
    return DrawEnd();
}

int CUIRadioButton::Draw(CPicData* target) {
    return DrawInOrder(target);
}

int CUIRadioButton::Draw(CUIBase* target) {
    return DrawInOrder(target);
}
