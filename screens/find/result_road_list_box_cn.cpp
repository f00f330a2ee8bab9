/*
 * Keeps a copy of the selected row's record and acts on it later. OnSelectListItem fills the copy,
 * and FindCrossRoad sends it to the crossing search or the map. Before the first selection it is
 * all zero, which counts as no position.
 */
#include "screens/find/result_road_list_box_cn.h"

#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "mapengine/database/map_sub.h"

namespace {

constexpr uint32_t kCrossRoadResultJob = 0x40200000;

bool HasPosition(const SGisObject& record) {
    return record.x != 0 || record.y != 0;
}

}  // namespace

void CNUIResultRoadFindListBoxCN::OnItemDraw(CNUIListItem* item, int row) {
    if (CUIBase* crossings = item->GetItem(LIST_FIELD_ANCHOR)) {
        SGisObject record;
        const bool road = ReadRecord(row, &record) && record.category != kCategoryPoi;
        crossings->SetVisible(road && m_eResultType == FQ9_RESULT_ROAD ? 1 : 0);
    }
    CNUIResultRoadFindListBox::OnItemDraw(item, row);
}

void CNUIResultRoadFindListBoxCN::OnSelectListItem(CNUIListItem* item, int row) {
    SGisObject record;
    // Row -1 has no record to read: the base still handles it, but the previously chosen record is
    // kept.
    if (row != -1 && !ReadRecord(row, &record)) {
        return;
    }
    CNUIList::OnSelectListItem(item, row);
    if (row != -1) {
        m_ChosenRecord = record;
    }
}

void CNUIResultRoadFindListBoxCN::FindCrossRoad() {
    SGisObject& road = m_ChosenRecord;
    if (!HasPosition(road)) {
        return;
    }
    if (road.category == kCategoryPoi) {
        CloseData();
        g_obFindFunctionApp.JSBrowserQ9_FindResult(&road);
        return;
    }
    if (road.category != kCategoryLine) {
        return;
    }
    // The chosen record is this object's own copy, so road can still be passed on after the data
    // is closed.
    CloseData();
    if (g_obFindFunctionApp.FindKW_Q9_CrossRoad(&road) != 0) {
        g_obSystemFunctionApp.ChangeJob(kCrossRoadResultJob, -1, nullptr);
        return;
    }
    g_obFindFunctionApp.JSBrowserQ9_FindResult(&road);
}
