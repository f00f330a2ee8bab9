#pragma once
// CNUIAreaNameFindListBox: the base of the area choosers' lists (provinces, cities, towns,
// districts): one name a row in part 2; the arrow of part 4 stays hidden, as every row of these
// lists ends the choice or leads on by itself. Selecting a row only selects it.
#include "ui/lists/find_list_box.h"

class CNUIAreaNameFindListBox : public CNUIFullDataFindListBox {
public:
    explicit CNUIAreaNameFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The row's part 4 hidden.
    static void UpdateItemStatus(CNUIListItem* item);
    // The row made, then its part 4 hidden.
    void OnCreateListItem(CNUIListItem* item, int row) override;
    // The row itself, part 4 hidden, the row's name in part 2 (none for a row without a name).
    void OnItemDraw(CNUIListItem* item, int row) override;

protected:
    // The name of the row, or null outside the rows held.
    virtual const unsigned short* RowName(int row) const = 0;
};
