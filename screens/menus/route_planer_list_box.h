#pragma once
// CNUIRoutePlanerFindListBox: the rows of the route planner: row 0 the start, row i the route
// node i - 1 (way points, then the destination), each with its name; the marks of a row (part 1
// the arrow toward the node before, part 4 the arrow toward the node after, part 5 the node's
// flag) by its place among the nodes.
#include "ui/lists/find_list_box.h"

// The marks a planner row shows.
struct SPlanerRowMarks {
    bool before;  // part 1
    bool after;   // part 4
    bool flag;    // part 5
};

// The marks of the row among nodeCount route nodes: none on the start row and on a lone
// destination; the first node after and flag, the last before and flag, the ones between all.
SPlanerRowMarks PlanerRowMarks(int row, int nodeCount);

class CNUIRoutePlanerFindListBox final : public CNUIFullDataFindListBox {
public:
    // Language string of the start row while no start is set.
    static constexpr long kNoStartString = 40214;

    explicit CNUIRoutePlanerFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The row's marks.
    void OnCreateListItem(CNUIListItem* item, int row) override;
    // The row's marks again and its name.
    void OnItemDraw(CNUIListItem* item, int row) override;

    // The name the row shows into out (units, terminator included): the start's name when a start
    // with a position is set, else language string 40214; a route node's name.
    void RowName(int row, unsigned short* out, int units) const;

private:
    void ShowMarks(CNUIListItem* item, int row) const;
    int NodeCount() const;
};
