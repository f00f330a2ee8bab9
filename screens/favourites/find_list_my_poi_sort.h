#pragma once
// CUIFindListMyPOISort (scene 3070, find job 0x40090000): the order of the favourite-place list.
// Its four rows are the orders (newest first, nearest first, most used first, by category), the
// stored one checked; a tapped row is stored as the list's order in the configuration's general
// block and the screen goes back (the list sorts itself anew when it opens again).
#include "screens/favourites/my_poi_choice_screen.h"

class CUIFindListMyPOISort final : public CMyPOIChoiceScreen {
public:
    static constexpr int kSceneID = 3070;
    static constexpr long kTitleString = 41069;
    static constexpr int kOrderCount = 4;
    static constexpr unsigned short kRowLayoutItemID = 60060;

    CUIFindListMyPOISort(CSceneBase* parent, int sceneID, int link);

    // Back goes back; a row (or the row layout's item) is the choice of the list's selected row.
    int DoMouseLUpFunction(CUIBase* object) override;
    // Four rows, the stored order's row selected.
    void ResetListData() override;
    // Stores the order of the row, then goes back; a row outside the orders changes nothing.
    void ListSelReturnCallback(int row) override;

protected:
    CNNUIListBox* CreateListBox() override;
};

// The rows of the order screen: the order's name in the text part.
class CNUIMyPOISortListBox final : public CMyPOIChoiceListBox {
public:
    static constexpr long kOrderStrings[CUIFindListMyPOISort::kOrderCount] = {41035, 41034, 41033, 41036};

    explicit CNUIMyPOISortListBox(CSceneBase* parent) : CMyPOIChoiceListBox(parent) {}
    void OnItemDraw(CNUIListItem* item, int index) override;
};
