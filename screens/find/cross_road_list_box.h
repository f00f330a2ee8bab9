#pragma once
// CNUICrossRoadFindListBox: the list of the crossings of one road (result type 4). Choosing a row
// shows the crossing on the map.
#include "screens/find/result_road_list_box.h"

class CNUICrossRoadFindListBox final : public CNUIResultRoadFindListBox {
public:
    explicit CNUICrossRoadFindListBox(CSceneBase* parent) : CNUIResultRoadFindListBox(parent, FQ9_RESULT_CROSSROADS) {}

    // Selects the row, keeps the list's position, closes the data and browses the record.
    void OnSelectListItem(CNUIListItem* item, int row) override { ShowChosenOnMap(item, row); }
};
