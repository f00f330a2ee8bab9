#pragma once
// CNUINearbySelFindListBox: the list of the nearby centre chooser: one centre a row, its label in
// part 2; a tapped row answers the dialog.
#include "ui/lists/find_list_box.h"

struct SFINDNearbySelItem;

class CNUINearbySelFindListBox final : public CNUIFullDataFindListBox {
public:
    explicit CNUINearbySelFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The centres the rows show: count of them from items (kept by the dialog).
    void SetItemArray(const SFINDNearbySelItem* items, int count);
    // The row itself, then the label of a row below the item count in part 2.
    void OnItemDraw(CNUIListItem* item, int row) override;
    // Selects the row, then the dialog takes the row's centre.
    void OnSelectListItem(CNUIListItem* item, int row) override;

private:
    const SFINDNearbySelItem* m_pItems = nullptr;
    int m_nItemCount = 0;
};
