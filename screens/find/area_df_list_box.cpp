/*
 * Borrows the dialog's rows without copying them; a row outside them or the list's own count has
 * no name.
 */
#include "screens/find/area_df_list_box.h"

#include "screens/find/area_df_dialog.h"

void CNUIAreaDFFindListBox::SetDataArray(const SAreaDFRow* rows, int count) {
    m_pRows = rows;
    m_nRowCount = rows ? count : 0;
}

const unsigned short* CNUIAreaDFFindListBox::RowName(int row) const {
    return row >= 0 && row < m_nRowCount && row < GetCount() ? m_pRows[row].name : nullptr;
}
