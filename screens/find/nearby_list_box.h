#pragma once
// CNUINearByFindListBox: the list of the points of interest near a place (result type 6) or along
// the route (result type 5). Choosing a row shows its place on the map.
#include "screens/find/find_list_box.h"

class CNUINearByFindListBox final : public CNUIFindListBox {
public:
    CNUINearByFindListBox(CSceneBase* parent, EFQ9ResultType type) : CNUIFindListBox(parent, type) {}

    // Icon, name, area and distance of the row's record.
    void OnItemDraw(CNUIListItem* item, int row) override { DrawPoiRow(item, row); }
    // Selects the row, keeps the list's position, closes the data and browses the record: a
    // nearby result through the nearby browse job, one along the route as a search result.
    void OnSelectListItem(CNUIListItem* item, int row) override { ShowChosenOnMap(item, row); }
};
