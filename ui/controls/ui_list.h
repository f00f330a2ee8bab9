#pragma once
// CUIList: a fixed number of rows of one height, each drawn with the same item button placed
// down the list. A row can be pressed; in check mode a release over a row toggles its check
// mark. After each row the owning view paints the row's contents (OwnerDrawListItem), and the
// view's page hooks turn the list's pages.
#include "ui/controls/ui_button.h"

class CUIList : public CUIBase {
public:
    // How the rows are drawn; only LIST_DRAW_ITEM_BUTTON draws (and hits) rows.
    enum EListItemDrawMode : unsigned char {
        LIST_DRAW_ITEM_BUTTON = 1,
        LIST_DRAW_NO_ROWS = 2,
    };
    // Check marks are kept for rows 0 .. kCheckableRows - 1.
    static constexpr int kCheckableRows = 32;

    CUIList() : CUIBase(UI_OBJECT_LIST) {}
    ~CUIList() override;

    // The item size becomes width by height, the item button is dropped, then the rectangle.
    int Create(int x, int y, int width, int height) override;
    // Item size right - left by bottom - top; the rectangle includes the right and bottom edges.
    int Create(const tagRECT& rect);
    // Rows and page size (-1: as many as the rows); the list's height follows the rows.
    void SetSize(int rows, int pageSize);
    void SetItemHeight(int height);
    // In check mode the item button becomes a two-state button that a click cannot unclick.
    void SetCheckModeList(int checkMode);
    // Takes over the caller's reference to the button (null allowed) and drops the old one; with
    // LIST_DRAW_ITEM_BUTTON the item size becomes the button's size.
    void SetItemDrawMode(EListItemDrawMode mode, CUIButton* itemButton);

    // The row under the point; -1 when the point is outside, no rows are drawn or the item
    // height is not positive.
    int HitItem(tagPOINT point);
    int HitTest(int x, int y) override;

    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    int OnLButtonUp(unsigned int flags, tagPOINT point) override;
    // The pressed row while the left button is down, else the hover row, follows the pointer.
    int OnMouseMove(unsigned int flags, tagPOINT point) override;
    // The owning view's page hooks; non-zero when a page was turned, 0 without a view.
    int OnNextPageItemCallBack();
    int OnPrePageItemCallBack();
    int OnTopPageItemCallBack();
    int OnBottomPageItemCallBack();

    // Drops the item button; no rows, none pressed.
    virtual void ReleaseData();
    void BeforeReset() override;
    int Reset() override;
    // A list with all of this one's fields, sharing the item button.
    CUIBase* Duplicate() override;

    // Every row with the item button, then the view's row painter, then the view hook.
    int Draw(M_DIB* target) override;
    // The same without check marks, hover focus and row painting.
    int Draw(CPicData* target) override;
    int Draw(CUIBase* target) override;

    int GetCheckMode() const { return m_bCheckMode; }
    // The check mark of a row; rows outside 0 .. kCheckableRows - 1 are never checked.
    int GetChecked(int row) const;
    unsigned int GetCheckedBits() const { return m_dwChecked; }
    CUIButton* GetItemButton() const { return m_pItemButton; }
    EListItemDrawMode GetItemDrawMode() const { return m_eDrawMode; }
    int GetItemWidth() const { return m_nItemWidth; }
    int GetItemHeight() const { return m_nItemHeight; }
    int GetRowCount() const { return m_nRowCount; }
    int GetPageSize() const { return m_nPageSize; }
    int GetHoverRow() const { return m_nHoverRow; }
    void SetHoverRow(int row) { m_nHoverRow = row; }
    int GetPressedRow() const { return m_nPressedRow; }
    void SetPressedRow(int row) { m_nPressedRow = row; }
    // Whether a key step past the first or last row turns to the other end; the list itself
    // never sets it.
    int GetWrap() const { return m_bWrap; }
    void SetWrap(int wrap) { m_bWrap = wrap ? 1 : 0; }

private:
    // Whether the rows are drawn and hit.
    bool DrawsRows() const { return m_eDrawMode == LIST_DRAW_ITEM_BUTTON && m_pItemButton; }
    int RowY(int row) const;
    // Gives the item button the list's flags and shows the state of each row; `full` adds check
    // marks, hover focus and the view's row painter. `drawRow` draws the button once.
    template <class DrawRow>
    int DrawRows(bool full, DrawRow drawRow);
    // Puts the item button into the state the row shows: pressed, checked or plain.
    void ShowRowState(int row, bool withChecks);

    int m_bCheckMode = 0;
    unsigned int m_dwChecked = 0;
    CUIButton* m_pItemButton = nullptr;
    EListItemDrawMode m_eDrawMode = LIST_DRAW_NO_ROWS;
    int m_nHoverRow = -1;
    int m_nRowCount = 0;
    int m_nPressedRow = -1;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
    int m_nPageSize = 0;
    unsigned char m_bWrap = 0;
};
