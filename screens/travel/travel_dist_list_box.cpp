/*
 * Fills the distance chooser's rows from g_strDistance and passes a tapped row to the chooser that
 * is the list's parent.
 */
#include "screens/travel/travel_dist_list_box.h"

#include "drawing/batch_draw.h"
#include "screens/find/result_row_parts.h"
#include "screens/travel/travel_book_distance_screen.h"
#include "screens/travel/travel_distance_dialog.h"

void CNUITravelDistFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    // The row is checked before the batch is begun, so an invalid row returns without leaving a
    // batch open.
    if (row < 0 || row >= CUIFindTravelBookDistance::kClassCount || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    DrawRowText(*item, LIST_FIELD_TEXT, g_strDistance[row]);
    MEndBatchDraw();
}

void CNUITravelDistFindListBox::OnCreateListItem(CNUIListItem* item, int row) {
    CNUIList::OnCreateListItem(item, row);
    if (!item || row < 0 || row >= GetCount()) {
        return;
    }
    if (CUIBase* arrow = item->GetItem(LIST_FIELD_ANCHOR)) {
        arrow->SetVisible(0);
    }
}

void CNUITravelDistFindListBox::OnSelectListItem(CNUIListItem* item, int row) {
    CNUIList::OnSelectListItem(item, row);
    // The cast skips any parent of another class; cmdList checks the row's range itself.
    if (auto* chooser = dynamic_cast<CUIFindByDistance*>(GetParent())) {
        chooser->cmdList(row);
    }
}
