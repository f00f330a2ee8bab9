/*
 * Draws a type's icon and label from the dialog's table and reports a tapped row to the dialog.
 */
#include "screens/find/poi_type_list_box.h"

#include "drawing/batch_draw.h"
#include "screens/find/poi_type_dialog.h"
#include "screens/find/result_row_parts.h"

const SPOITypeEntry* CNUITypeFindListBox::Entry(int row) const {
    // The table comes without a length, so the list's row count and the dialog's table capacity
    // both bound the row; null means there is nothing to draw.
    return m_pTable && row >= 0 && row < GetCount() && row < CUIFindQ9Type::kMaxEntries ? &m_pTable[row] : nullptr;
}

void CNUITypeFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    const SPOITypeEntry* entry = Entry(row);
    if (!entry || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    // Without linked icon sets the label is still drawn.
    if (m_pAniPOIBitmaps) {
        DrawRowIcon(*item, LIST_FIELD_LEADING, PoiIcon(*this, CUIFindQ9Type::TypeIcon(entry->code & 0xFF)));
    }
    DrawRowText(*item, LIST_FIELD_TEXT, entry->label);
    MEndBatchDraw();
}

void CNUITypeFindListBox::OnSelectListItem(CNUIListItem* item, int row) {
    CNUIList::OnSelectListItem(item, row);
    if (auto* dialog = dynamic_cast<CUIFindQ9Type*>(GetParent()); dialog && item) {
        dialog->ListButtonReturnCallback(item->GetID(), row);
    }
}
