#pragma once
// CNUIAreaListFindListBox: the list of the candidate-area list: one row per area of the area
// result file, "<city> ,<town>" as the map names them; a tapped row answers the dialog.
#include "ui/lists/find_list_box.h"

class CIQ9FindResultAreaJug;

class CNUIAreaListFindListBox final : public CNUIFullDataFindListBox {
public:
    explicit CNUIAreaListFindListBox(CSceneBase* parent) : CNUIFullDataFindListBox(parent) {}

    // The area file the rows read (kept by the dialog; null: no rows are drawn).
    void SetFileHandle(CIQ9FindResultAreaJug* file) { m_pFile = file; }
    // The row itself, then its area in part 2 when its record reads and the map is linked.
    void OnItemDraw(CNUIListItem* item, int row) override;
    // Selects the row, then the dialog takes the row's area.
    void OnSelectListItem(CNUIListItem* item, int row) override;

private:
    CIQ9FindResultAreaJug* m_pFile = nullptr;
};
