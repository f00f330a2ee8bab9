#pragma once
// CNUITravelDistFindListBox: the four rows of the distance chooser, each its class label; the
// arrow of the rows is hidden. Tapping a row answers the chooser.
#include "ui/lists/find_list_box.h"

class CNUITravelDistFindListBox final : public CNUIFullDataFindListBox {
public:
    explicit CNUITravelDistFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    void OnItemDraw(CNUIListItem* item, int row) override;
    // The row's arrow (part 4) hidden.
    void OnCreateListItem(CNUIListItem* item, int row) override;
    void OnSelectListItem(CNUIListItem* item, int row) override;
};
