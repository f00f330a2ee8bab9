/*
 * Turns the start and targets of route control into list rows. The row number and the target count
 * alone decide a row's marks, which are set when an item is created and again at each draw.
 * RowName then supplies the text that OnItemDraw paints into the back buffer.
 */
#include "screens/menus/route_planer_list_box.h"

#include "app/core/load_string.h"
#include "drawing/batch_draw.h"
#include "foundation/mstring.h"
#include "guidance/route_ctrl.h"
#include "screens/find/result_row_parts.h"

namespace {

void ShowPart(CNUIListItem* item, EListItemField part, bool show) {
    if (CUIBase* object = item ? item->GetItem(part) : nullptr) {
        object->SetVisible(show ? 1 : 0);
    }
}

}  // namespace

// With 3 nodes, row 1 gets {false, true, true}, row 2 gets all three and row 3 gets {true, false,
// true}. Row 0, row 4 and the single row of a one-node route get none.
SPlanerRowMarks PlanerRowMarks(int row, int nodeCount) {
    if (row <= 0 || row > nodeCount || nodeCount <= 1) {
        return {false, false, false};
    }
    return {row > 1, row < nodeCount, true};
}

int CNUIRoutePlanerFindListBox::NodeCount() const {
    return m_pRouteCtrl ? m_pRouteCtrl->GetTargetCount() : 0;
}

void CNUIRoutePlanerFindListBox::ShowMarks(CNUIListItem* item, int row) const {
    const SPlanerRowMarks marks = PlanerRowMarks(row, NodeCount());
    ShowPart(item, LIST_FIELD_LEADING, marks.before);
    ShowPart(item, LIST_FIELD_ANCHOR, marks.after);
    ShowPart(item, LIST_FIELD_TRAILING, marks.flag);
}

void CNUIRoutePlanerFindListBox::OnCreateListItem(CNUIListItem* item, int row) {
    CNUIFullDataFindListBox::OnCreateListItem(item, row);
    ShowMarks(item, row);
}

void CNUIRoutePlanerFindListBox::RowName(int row, unsigned short* out, int units) const {
    if (!out || units < 1) {
        return;
    }
    // Terminated before the checks, so a missing route control or a row out of range gives an
    // empty text; OnItemDraw passes in an uninitialised buffer and relies on this.
    out[0] = 0;
    if (!m_pRouteCtrl || row < 0 || row > NodeCount()) {
        return;
    }
    if (row == 0) {
        const SROUTINGNODE_DATA* start = m_pRouteCtrl->GetStartNode();
        // Both coordinates must be non-zero: a start with the flag set but x or y at 0 still shows
        // the language string.
        const bool placed = m_pRouteCtrl->GetStartFlag() && start->point.given.x != 0 && start->point.given.y != 0;
        SafeCopyWSZ(out, units, placed ? start->name : LoadString(kNoStartString));
        return;
    }
    if (const SROUTINGNODE_DATA* node = m_pRouteCtrl->GetTargetNode(row - 1)) {
        SafeCopyWSZ(out, units, node->name);
    }
}

void CNUIRoutePlanerFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIFullDataFindListBox::OnItemDraw(item, row);
    if (!item) {
        return;
    }
    ShowMarks(item, row);
    unsigned short name[kRowTextUnits + 1];
    RowName(row, name, kRowTextUnits + 1);
    if (!MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    DrawRowText(*item, LIST_FIELD_TEXT, name);
    MEndBatchDraw();
}
