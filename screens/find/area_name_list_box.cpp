/*
 * Draws one name a row, which the derived list supplies through RowName.
 */
#include "screens/find/area_name_list_box.h"

#include "drawing/batch_draw.h"
#include "screens/find/result_row_parts.h"

void CNUIAreaNameFindListBox::UpdateItemStatus(CNUIListItem* item) {
    if (CUIBase* further = item ? item->GetItem(LIST_FIELD_ANCHOR) : nullptr) {
        further->SetVisible(0);
    }
}

void CNUIAreaNameFindListBox::OnCreateListItem(CNUIListItem* item, int row) {
    CNUIFullDataFindListBox::OnCreateListItem(item, row);
    UpdateItemStatus(item);
}

void CNUIAreaNameFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    // Hidden again at each draw, before the base draws the row.
    UpdateItemStatus(item);
    CNUIList::OnItemDraw(item, row);
    const unsigned short* name = RowName(row);
    // The name is tested first, so no batch is begun for a nameless row.
    if (!name || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    DrawRowText(*item, LIST_FIELD_TEXT, name);
    MEndBatchDraw();
}
