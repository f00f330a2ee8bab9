#pragma once
// CNUIResultPOIFindListBox: the list of the point-of-interest keyword results (result type 3).
// Choosing a row shows its place on the map in the search-result browse screen.
#include "screens/find/find_list_box.h"

class CNUIResultPOIFindListBox final : public CNUIFindListBox {
public:
    explicit CNUIResultPOIFindListBox(CSceneBase* parent) : CNUIFindListBox(parent, FQ9_RESULT_POI) {}

    // Icon, name, area and distance of the row's record.
    void OnItemDraw(CNUIListItem* item, int row) override { DrawPoiRow(item, row); }
    // Selects the row, keeps the list's position, closes the data and browses the record.
    void OnSelectListItem(CNUIListItem* item, int row) override { ShowChosenOnMap(item, row); }
};
