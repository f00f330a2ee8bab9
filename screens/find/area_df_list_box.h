#pragma once
// CNUIAreaDFFindListBox: the list of the district chooser: the ten districts, one name a row.
#include "screens/find/area_name_list_box.h"

struct SAreaDFRow;

class CNUIAreaDFFindListBox final : public CNUIAreaNameFindListBox {
public:
    explicit CNUIAreaDFFindListBox(CSceneBase* parent) : CNUIAreaNameFindListBox(parent) {}

    // The rows shown: count of them from rows (kept by the chooser).
    void SetDataArray(const SAreaDFRow* rows, int count);
    // Selects the row only.
    void OnSelectListItem(CNUIListItem* item, int row) override { CNUIList::OnSelectListItem(item, row); }

protected:
    const unsigned short* RowName(int row) const override;

private:
    const SAreaDFRow* m_pRows = nullptr;
    int m_nRowCount = 0;
};
