/*
 * Draws the centre labels from an array it borrows from the dialog, and passes a tapped row's item
 * id and index back to that dialog.
 */
#include "screens/find/nearby_sel_list_box.h"

#include "drawing/batch_draw.h"
#include "screens/find/nearby_sel_dialog.h"
#include "screens/find/result_row_parts.h"

void CNUINearbySelFindListBox::SetItemArray(const SFINDNearbySelItem* items, int count) {
    m_pItems = items;
    // A null array counts as empty, so the row check in OnItemDraw also keeps it from being read.
    m_nItemCount = items ? count : 0;
}

void CNUINearbySelFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    // The row is checked first, so a batch once begun goes on to MEndBatchDraw.
    if (row < 0 || row >= m_nItemCount || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    DrawRowText(*item, LIST_FIELD_TEXT, m_pItems[row].name);
    MEndBatchDraw();
}

void CNUINearbySelFindListBox::OnSelectListItem(CNUIListItem* item, int row) {
    CNUIList::OnSelectListItem(item, row);
    if (auto* dialog = dynamic_cast<CUIFindQ9NearbySel*>(GetParent()); dialog && item) {
        dialog->ListButtonReturnCallback(item->GetID(), row);
    }
}
