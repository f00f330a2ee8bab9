/*
 * Draws a road row over what the base list paints, reading the record afresh from the row number;
 * a failed read or batch start leaves the base drawing alone.
 */
#include "screens/find/result_road_list_box.h"

#include "drawing/batch_draw.h"
#include "mapengine/database/map_sub.h"
#include "screens/find/result_row_parts.h"

void CNUIResultRoadFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIList::OnItemDraw(item, row);
    SGisObject record;
    if (!ReadRecord(row, &record) || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    // The category decides which icon set the layer number indexes.
    CUIBase* icon = record.category != kCategoryPoi ? RoadLayerIcon(*this, record.layer)
                                                     : PoiLayerIcon(*this, record.layer);
    DrawRowIcon(*item, LIST_FIELD_LEADING, icon);
    const SResultRowTexts texts = RoadRowTexts(record, m_pMapEngine);
    DrawRowText(*item, LIST_FIELD_TEXT, texts.name);
    DrawRowText(*item, LIST_FIELD_TEXT2, texts.area);
    MEndBatchDraw();
}
