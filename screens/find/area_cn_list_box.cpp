/*
 * Keeps the chooser's entry pointer without copying it; a row outside the entries or the list's
 * own count gets no name.
 */
#include "screens/find/area_cn_list_box.h"

#include "app/stores/province_table.h"

void CNUIAreaCNFindListBox::SetDataArray(const S_CHINAPROVMAPPING_CITY* entries, int count) {
    m_pEntries = entries;
    m_nEntryCount = entries ? count : 0;
}

const unsigned short* CNUIAreaCNFindListBox::RowName(int row) const {
    return row >= 0 && row < m_nEntryCount && row < GetCount() ? m_pEntries[row].name : nullptr;
}
