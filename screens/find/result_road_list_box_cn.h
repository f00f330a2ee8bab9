#pragma once
// CNUIResultRoadFindListBoxCN: the list of the road keyword results (result type 0, or 2 for the
// roads inside a district, the search kind of the road screen). Choosing a row only keeps its
// record, on which the screen's buttons act: the crossings button of a road row (row part 4,
// shown for the roads of a list of type 0) lists the road's crossings.
#include "screens/find/result_road_list_box.h"

class CNUIResultRoadFindListBoxCN final : public CNUIResultRoadFindListBox {
public:
    CNUIResultRoadFindListBoxCN(CSceneBase* parent, EFQ9ResultType type) : CNUIResultRoadFindListBox(parent, type) {}

    // The crossings button shown for a road of a list of type 0 only, then the road row.
    void OnItemDraw(CNUIListItem* item, int row) override;
    // Selects the row and keeps a copy of its record as the chosen one.
    void OnSelectListItem(CNUIListItem* item, int row) override;

    // The chosen record's crossings, when it is a road with a position: the crossroad results
    // when there are any, else the road on the map; a point of interest with a position goes to
    // the map; anything else does nothing.
    void FindCrossRoad();

    const SGisObject& GetChosenRecord() const { return m_ChosenRecord; }

private:
    SGisObject m_ChosenRecord{};
};
