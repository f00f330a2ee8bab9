/*
 * Reads a row's record from the dialog's file at each draw instead of caching it, and passes a tap
 * on to the dialog.
 */
#include "screens/find/area_list_list_box.h"

#include "app/search/search_result_file.h"
#include "drawing/batch_draw.h"
#include "screens/find/area_list_dialog.h"
#include "screens/find/result_row_parts.h"

void CNUIAreaListFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    SAdmArea area{};
    if (!m_pFile || row < 0 || !m_pFile->ReadData(static_cast<uint32_t>(row), &area, 1) || !m_pMapEngine) {
        return;
    }
    // The casts turn a negative index into its unsigned form: a town of -1 is passed as 65535.
    unsigned short text[2 * kRowTextUnits];
    PoiAreaText(m_pMapEngine, static_cast<uint16_t>(area.city), static_cast<uint16_t>(area.town), text,
                2 * kRowTextUnits);
    if (!MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    DrawRowText(*item, LIST_FIELD_TEXT, text);
    MEndBatchDraw();
}

void CNUIAreaListFindListBox::OnSelectListItem(CNUIListItem* item, int row) {
    CNUIList::OnSelectListItem(item, row);
    // Comes last, because the callback may close the file and end the dialog.
    if (auto* dialog = dynamic_cast<CUIFindQ9AreaList*>(GetParent()); dialog && item) {
        dialog->ListButtonReturnCallback(item->GetID(), row);
    }
}
