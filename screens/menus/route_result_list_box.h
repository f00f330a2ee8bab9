#pragma once
// CNUIRouteResultFindListBox: the rows of the route's turn list, one a line of the route's display
// list. A road line shows its turn icon (part 1), its road name and area (part 2) and its length
// with the distance from the leg's start (part 3); the start and the destination lines show the
// target icon and their name, the start "Start" and the destination the route's whole length.
#include "screens/route_display_list.h"
#include "ui/lists/find_list_box.h"

class CNUIRouteResultFindListBox final : public CNUIFullDataFindListBox {
public:
    static constexpr long kNoStartString = 40214;
    static constexpr long kStartNote = 40593;
    static constexpr long kTotalPattern = 40594;
    // Room of a row's texts, terminator included.
    static constexpr int kTextUnits = 32;

    explicit CNUIRouteResultFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The display list the rows show (null: none).
    void SetRouteLineData(const CRouteDisplayList* lines) { m_pRouteLine = lines; }
    const CRouteDisplayList* GetRouteLineData() const { return m_pRouteLine; }

    void OnItemDraw(CNUIListItem* item, int row) override;
    // Selects the row and hands it to the screen.
    void OnSelectListItem(CNUIListItem* item, int row) override;

    // The texts a row shows in parts 2 and 3; false for a row the list does not hold.
    bool RowTexts(int row, unsigned short* name, unsigned short* note) const;

private:
    const SROUTERESULT_LINESHOW_DATA* Line(int row) const;
    void RoadTexts(const SROUTERESULT_LINESHOW_DATA& line, unsigned short* name, unsigned short* note) const;
    void TargetTexts(int row, const SROUTERESULT_LINESHOW_DATA& line, unsigned short* name,
                     unsigned short* note) const;
    CUIBase* TurnIcon(int icon);

    const CRouteDisplayList* m_pRouteLine = nullptr;
};
