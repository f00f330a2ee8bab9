#pragma once
// CNUIResultTravelItemListBox: the list of the travel-book search screens: one row per found
// entry with its scenery name, its province and city and its distance from the list's reference
// point. Choosing a row opens the entry's detail screen through the owner screen.
#include "foundation/geometry_types.h"
#include "ui/lists/find_list_box.h"

class CImeInput;

// The area of a row: "<province> ,<city>", the province alone when the city has its name, the city
// alone without a province; at most units - 1 units.
void TravelBookAreaText(const unsigned short* province, const unsigned short* city, unsigned short* out, int units);

class CUIFindTravelBookBase;

class CNUIResultTravelItemListBox final : public CNUIFullDataFindListBox {
public:
    CNUIResultTravelItemListBox(CSceneBase* parent, CUIFindTravelBookBase* owner)
        : CNUIFullDataFindListBox(parent), m_pOwner(owner) {}

    void SetImeInput(CImeInput* input) { m_pImeInput = input; }
    // The point (GIS micro-degrees) the rows' distances are measured from.
    void SetReferencePoint(const tagPOINT& point) { m_ptReference = point; }
    const tagPOINT& GetReferencePoint() const { return m_ptReference; }

    // The icon of the sights' layer, the scenery name, "<province> ,<city>" (the province alone
    // when the city has its name, the city alone without a province) and the distance.
    void OnItemDraw(CNUIListItem* item, int row) override;
    // Selects the row, then the owner opens the entry.
    void OnSelectListItem(CNUIListItem* item, int row) override;

private:
    CUIFindTravelBookBase* m_pOwner;
    CImeInput* m_pImeInput = nullptr;
    tagPOINT m_ptReference{0, 0};
};
