#pragma once
// CNUIResultRoadFindListBox: the base of the road lists (the road keyword results and the
// crossings of a road). A row shows the road icon of a road's layer (a point of interest's layer
// icon for the points of interest among the results), the name and the area as "city/town".
#include "screens/find/find_list_box.h"

class CNUIResultRoadFindListBox : public CNUIFindListBox {
public:
    using CNUIFindListBox::CNUIFindListBox;

    void OnItemDraw(CNUIListItem* item, int row) override;
};
