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
    CUIBase* icon = record.category != kCategoryPoi ? RoadLayerIcon(*this, record.layer)
                                                     : PoiLayerIcon(*this, record.layer);
    DrawRowIcon(*item, LIST_FIELD_LEADING, icon);
    unsigned short text[kRowTextUnits];
    FirstNameField(record.name, text, kRowTextUnits);
    DrawRowText(*item, LIST_FIELD_TEXT, text);
    unsigned short area[2 * kRowTextUnits];
    RoadAreaText(m_pMapEngine, record.city, record.town, area, 2 * kRowTextUnits);
    DrawRowText(*item, LIST_FIELD_TEXT2, area);
    MEndBatchDraw();
}
