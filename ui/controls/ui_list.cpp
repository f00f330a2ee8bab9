/*
 * Turns pointer positions into row numbers and paints the rows by moving a single button down the
 * list. The mouse handlers store what HitItem finds as the pressed or hover row, and DrawRows
 * later reads those rows, the selected flag and the check bits to set the button's state before
 * each row. Because the button is shared, state left by one row carries into the next unless it is
 * reset. Both Create forms drop the button and the row count, so SetSize and SetItemDrawMode come
 * after them.
 */
#include "ui/controls/ui_list.h"

#include "foundation/int_clamp.h"
#include "ui/controls/ui_control_refs.h"
#include "ui/views/ui_view.h"

CUIList::~CUIList() {
    CUIList::ReleaseData();
}

int CUIList::Create(int x, int y, int width, int height) {
    m_nItemWidth = width;
    m_nItemHeight = height;
    ReleaseData();
    return CUIBase::Create(x, y, width, height);
}

// A rectangle from 10 to 109 gives an item width of 99 and a control width of 100.
int CUIList::Create(const tagRECT& rect) {
    m_nItemWidth = ClampToInt(int64_t{rect.right} - rect.left);
    m_nItemHeight = ClampToInt(int64_t{rect.bottom} - rect.top);
    ReleaseData();
    return CUIBase::Create(rect.left, rect.top, ClampToInt(int64_t{rect.right} + 1 - rect.left),
                           ClampToInt(int64_t{rect.bottom} + 1 - rect.top));
}

void CUIList::SetSize(int rows, int pageSize) {
    m_nPageSize = pageSize == -1 ? rows : pageSize;
    m_nRowCount = rows;
    // Uses the item height as it stands: 5 rows of 20 make the list 100 high.
    SetHeight(ClampToInt(int64_t{m_nItemHeight} * rows));
}

void CUIList::SetItemHeight(int height) {
    m_nItemHeight = height;
    SetHeight(ClampToInt(int64_t{m_nRowCount} * height));
}

void CUIList::SetCheckModeList(int checkMode) {
    m_bCheckMode = checkMode;
    if (m_pItemButton) {
        m_pItemButton->SetToggle(checkMode);
        m_pItemButton->SetCanRelease(0);
    }
}

void CUIList::SetItemDrawMode(EListItemDrawMode mode, CUIButton* itemButton) {
    ReleaseControl(m_pItemButton);
    m_pItemButton = itemButton;
    m_eDrawMode = mode;
    if (mode == LIST_DRAW_ITEM_BUTTON && itemButton) {
        m_nItemWidth = itemButton->GetWidth();
        m_nItemHeight = itemButton->GetHeight();
        // The check mode may have been set while there was no button, so it is applied to the new
        // one here.
        SetCheckModeList(m_bCheckMode);
    }
}

// Calls the base hit test directly, so the enabled and visible checks of CUIList::HitTest do not
// apply. The row is not compared with the row count; the rectangle sets the upper limit. With the
// list at y 100 and rows of 20, a point at y 145 is in row 45 / 20 = 2.
int CUIList::HitItem(tagPOINT point) {
    // An item height of 0 (an empty object in the package) has no rows to hit.
    if (!CUIBase::HitTest(point.x, point.y) || !DrawsRows() || m_nItemHeight <= 0) {
        return -1;
    }
    return static_cast<int>((int64_t{point.y} - m_nY) / m_nItemHeight);
}

int CUIList::HitTest(int x, int y) {
    return m_bEnabled && m_bVisible ? CUIBase::HitTest(x, y) : 0;
}

int CUIList::OnLButtonDown(unsigned int, tagPOINT point) {
    m_nPressedRow = HitItem(point);
    if (m_nPressedRow != -1) {
        SetSelected(1);
    }
    return m_nPressedRow;
}

int CUIList::OnLButtonUp(unsigned int, tagPOINT point) {
    m_nPressedRow = HitItem(point);
    // The row is the one under the release, not the one first pressed. The limit also keeps the
    // shift below the 32 bits of the mask.
    if (m_bCheckMode && m_nPressedRow >= 0 && m_nPressedRow < kCheckableRows) {
        m_dwChecked ^= 1u << m_nPressedRow;
    }
    SetSelected(0);
    return m_nPressedRow;
}

int CUIList::OnMouseMove(unsigned int flags, tagPOINT point) {
    int& row = (flags & 1u) ? m_nPressedRow : m_nHoverRow;
    row = HitItem(point);
    return row;
}

int CUIList::OnNextPageItemCallBack() {
    CUIView* view = GetViewOwner();
    return view ? view->DoNextPageItem() : 0;
}

int CUIList::OnPrePageItemCallBack() {
    CUIView* view = GetViewOwner();
    return view ? view->DoPrePageItem() : 0;
}

int CUIList::OnTopPageItemCallBack() {
    CUIView* view = GetViewOwner();
    return view ? view->DoTopPageItem() : 0;
}

int CUIList::OnBottomPageItemCallBack() {
    CUIView* view = GetViewOwner();
    return view ? view->DoBottomPageItem() : 0;
}

// Check bits, hover row, item size and draw mode survive; without a button DrawsRows answers false
// whatever the mode.
void CUIList::ReleaseData() {
    ReleaseControl(m_pItemButton);
    m_nPressedRow = -1;
    m_nRowCount = 0;
}

void CUIList::BeforeReset() {
    if (m_pItemButton) {
        m_pItemButton->BeforeReset();
    }
}

int CUIList::Reset() {
    if (m_pItemButton) {
        return m_pItemButton->Reset();
    }
    return CUIBase::Reset();
}

CUIBase* CUIList::Duplicate() {
    auto* copy = new CUIList();
    copy->CopyBaseFrom(*this);
    copy->m_bCheckMode = m_bCheckMode;
    copy->m_dwChecked = m_dwChecked;
    // Each list holds its own reference, so either can be destroyed first.
    copy->m_pItemButton = ShareControl(m_pItemButton);
    copy->m_eDrawMode = m_eDrawMode;
    copy->m_nHoverRow = m_nHoverRow;
    copy->m_nRowCount = m_nRowCount;
    copy->m_nPressedRow = m_nPressedRow;
    copy->m_nItemWidth = m_nItemWidth;
    copy->m_nItemHeight = m_nItemHeight;
    copy->m_nPageSize = m_nPageSize;
    copy->m_bWrap = m_bWrap;
    return copy;
}

int CUIList::GetChecked(int row) const {
    return row >= 0 && row < kCheckableRows && (m_dwChecked >> row & 1u) ? 1 : 0;
}

int CUIList::RowY(int row) const {
    return ClampToInt(int64_t{m_nY} + int64_t{row} * m_nItemHeight);
}

// Expects DrawRows to have cleared the button's selection when the list is not selected, so that
// case needs no branch. With row 2 pressed in check mode, the other rows show their check marks
// and row 2 the pressed look.
void CUIList::ShowRowState(int row, bool withChecks) {
    const bool pressed = m_bSelected && row == m_nPressedRow;
    if (withChecks && m_bCheckMode && !pressed) {
        m_pItemButton->SetClicked(GetChecked(row));
        return;
    }
    if (pressed) {
        // The row before may have left the button clicked, which SetSelected(1) would keep.
        m_pItemButton->SetSelected(0);
        m_pItemButton->SetSelected(1);
    } else if (m_bSelected) {
        m_pItemButton->SetSelected(0);
    }
}

// The drawing step is a parameter because the three Draw overloads hand the button targets of
// different types.
template <class DrawRow>
int CUIList::DrawRows(bool full, DrawRow drawRow) {
    m_bDirty = 0;
    if (!m_bVisible) {
        return 0;
    }
    if (!DrawsRows()) {
        return DrawEnd();
    }
    CUIButton& button = *m_pItemButton;
    button.SetEnabled(m_bEnabled, m_bHitWhenDisabled);
    button.SetVisible(m_bVisible);
    if (!m_bSelected) {
        button.SetSelected(0);
    }
    CUIView* view = full ? GetViewOwner() : nullptr;
    for (int row = 0; row < m_nRowCount; ++row) {
        const int y = RowY(row);
        button.SetPoint(m_nX, y);
        ShowRowState(row, full);
        if (full && row == m_nHoverRow && button.GetHot()) {
            button.SetFocus(m_bMouseOver);
            drawRow(button);
            button.SetFocus(1);
        } else {
            drawRow(button);
        }
        // Runs after the button is drawn, so the view's contents land on top of it.
        if (view) {
            view->OwnerDrawListItem(this, row, m_nX, y, m_nItemWidth, m_nItemHeight);
        }
    }
    return DrawEnd();
}

int CUIList::Draw(M_DIB* target) {
    return DrawRows(true, [target](CUIButton& button) { button.Draw(target); });
}

int CUIList::Draw(CPicData* target) {
    return DrawRows(false, [target](CUIButton& button) { button.Draw(target); });
}

int CUIList::Draw(CUIBase* target) {
    return DrawRows(false, [target](CUIButton& button) { button.Draw(target); });
}
