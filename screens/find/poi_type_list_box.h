#pragma once
// CNUITypeFindListBox: the list of the point-of-interest type dialog: one row per type, its icon
// and its label. Tapping a row answers the dialog with the row's type.
#include "ui/lists/find_list_box.h"

struct SPOITypeEntry;

class CNUITypeFindListBox final : public CNUIFullDataFindListBox {
public:
    explicit CNUITypeFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The table the rows show (one entry a row; the list's row count bounds it).
    void SetPOILayerArray(const SPOITypeEntry* table) { m_pTable = table; }
    // The icon of the row's type centred in part 1 (with the icon sets linked), its label in part 2.
    void OnItemDraw(CNUIListItem* item, int row) override;
    // Selects the row, then the dialog takes the row's type.
    void OnSelectListItem(CNUIListItem* item, int row) override;

private:
    const SPOITypeEntry* Entry(int row) const;

    const SPOITypeEntry* m_pTable = nullptr;
};
