/*
 * Feeds list rows from a result file through the list box's own pool, for drawing and for a chosen
 * row. Both paths go through ReadRecord, which copies the row's record out of the pool's window,
 * so what they work on outlives the page it came from. Rows can be read only between RefetchData
 * and CloseData; outside that span ReadRecord fails and the row handlers return early.
 */
#include "screens/find/find_list_box.h"

#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "drawing/batch_draw.h"
#include "screens/find/result_page_status.h"
#include "screens/find/result_row_parts.h"

CNUIFindListBox::~CNUIFindListBox() {
    CloseData();
}

void CNUIFindListBox::RefetchData(unsigned short* path) {
    if (path) {
        m_Pool.CreatePool(kPoolPages, kPoolPageRecords, path);
    }
}

void CNUIFindListBox::CloseData() {
    m_Pool.ClosePool();
}

bool CNUIFindListBox::ReadRecord(int row, SGisObject* record) {
    const SGisObject* found = m_Pool.GetResult(row);
    if (!found) {
        return false;
    }
    *record = TerminatedRecord(*found);
    return true;
}

void CNUIFindListBox::DrawPoiRow(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    SGisObject record;
    // The record is read first, so a failed read leaves no batch open; past this test
    // MEndBatchDraw must be reached.
    if (!ReadRecord(row, &record) || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    DrawRowIcon(*item, LIST_FIELD_LEADING, PoiLayerIcon(*this, record.layer));
    const SResultRowTexts texts = PoiRowTexts(record, m_pMapEngine);
    DrawRowText(*item, LIST_FIELD_TEXT, texts.name);
    DrawRowText(*item, LIST_FIELD_TEXT2, texts.area);
    DrawRowText(*item, LIST_FIELD_ANCHOR, texts.distance);
    MEndBatchDraw();
}

void CNUIFindListBox::ShowChosenOnMap(CNUIListItem* item, int row) {
    SGisObject record;
    if (!ReadRecord(row, &record)) {
        return;
    }
    CNUIList::OnSelectListItem(item, row);
    if (auto* screen = dynamic_cast<IResultPageStatus*>(GetParent())) {
        screen->SavePageStatus(GetVisibleIndex());
    }
    // GetVisibleIndex and the row's record are both taken before this point; record is a local
    // copy and stays usable once the pages are freed.
    CloseData();
    if (m_eResultType == FQ9_RESULT_NEARBY) {
        g_obFindFunctionApp.JSBrowserQ9_FindNearby(&record);
    } else {
        g_obFindFunctionApp.JSBrowserQ9_FindResult(&record);
    }
}
