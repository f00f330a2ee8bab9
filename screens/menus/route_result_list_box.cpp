/*
 * Paints one row for each line of the route's display list and reports a selected row to the
 * parent screen. Row numbers pass through Line, which rejects those out of range, and RowTexts
 * then builds the texts by line kind. The display list belongs to the screen and must outlive its
 * use here.
 */
#include "screens/menus/route_result_list_box.h"

#include "app/core/load_string.h"
#include "drawing/batch_draw.h"
#include "foundation/text_format.h"
#include "guidance/route_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "screens/find/result_row_parts.h"
#include "screens/menus/route_result_list.h"
#include "screens/route_line_parts.h"
#include "screens/screen_text_pattern.h"

// A row must lie below both the line count and the fixed slot count. A non-null result also proves
// that m_pRouteLine is set, which TargetTexts relies on when it reads the count unchecked.
const SROUTERESULT_LINESHOW_DATA* CNUIRouteResultFindListBox::Line(int row) const {
    return m_pRouteLine && row >= 0 && row < m_pRouteLine->Count() && row < CRouteDisplayList::kSlots
               ? &m_pRouteLine->Line(row)
               : nullptr;
}

bool CNUIRouteResultFindListBox::RowTexts(int row, unsigned short* name, unsigned short* note) const {
    // Both texts are emptied first, so a rejected row leaves valid empty strings. TargetTexts also
    // needs this, because it appends to the note for the start and leaves it untouched for targets
    // in between.
    name[0] = 0;
    note[0] = 0;
    const SROUTERESULT_LINESHOW_DATA* line = Line(row);
    if (!line) {
        return false;
    }
    if (line->kind == kLineKindRoad) {
        RoadTexts(*line, name, note);
    } else {
        TargetTexts(row, *line, name, note);
    }
    return true;
}

void CNUIRouteResultFindListBox::RoadTexts(const SROUTERESULT_LINESHOW_DATA& line, unsigned short* name,
                                           unsigned short* note) const {
    RouteLineDistances(line, note, kTextUnits);
    unsigned short area[kTextUnits];
    // The area gets a buffer of its own because it is joined on last: a name "Ring" with the area
    // "North" reads "Ring North", all within kTextUnits.
    RouteLineArea(m_pMapEngine, line, area, kTextUnits);
    static const unsigned short kSpace[] = {u' ', 0};
    FirstNameField(line.name, name, kTextUnits);
    AppendLineText(name, kTextUnits, kSpace);
    AppendLineText(name, kTextUnits, area);
}

void CNUIRouteResultFindListBox::TargetTexts(int row, const SROUTERESULT_LINESHOW_DATA& line, unsigned short* name,
                                             unsigned short* note) const {
    const bool first = row == 0;
    // With 5 lines, row 0 is first and row 4 is last; a target line among rows 1 to 3 is neither
    // and gets a name without a note. In a list of one line, row 0 counts as first only.
    const bool last = row > 0 && row == m_pRouteLine->Count() - 1;
    FirstNameField(first && !line.name[0] ? LoadString(kNoStartString) : line.name, name, kTextUnits);
    if (first) {
        AppendLineText(note, kTextUnits, LoadString(kStartNote));
    } else if (last) {
        unsigned short total[kTextUnits];
        MakeShowDistString(m_pRouteCtrl ? static_cast<int>(m_pRouteCtrl->GetResultDist()) : 0, total, kTextUnits);
        FillTextPattern(LoadString(kTotalPattern), {total}, note, kTextUnits);
    }
}

// A negative icon or a missing bitmap store gives null. The cast keeps 8 bits, so icon numbers
// must stay within 0 to 255.
CUIBase* CNUIRouteResultFindListBox::TurnIcon(int icon) {
    return m_pAniPOIBitmaps && icon >= 0
               ? m_pAniPOIBitmaps->GetNaviAniUIBase(ANINAVI_UI_TURN, ANINAVI_UI_SIZE_1, static_cast<unsigned char>(icon))
               : nullptr;
}

void CNUIRouteResultFindListBox::OnItemDraw(CNUIListItem* item, int row) {
    CNUIFullDataFindListBox::OnItemDraw(item, row);
    const SROUTERESULT_LINESHOW_DATA* line = Line(row);
    unsigned short name[kTextUnits];
    unsigned short note[kTextUnits];
    // Beginning the batch is the last test, so a failure of an earlier one cannot return with a
    // batch left open. RowTexts has to run before the drawing below, as it fills both buffers.
    if (!item || !line || !RowTexts(row, name, note) || !MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    const int icon = line->kind == kLineKindRoad ? RouteLineTurnIcon(*line) : GetNaviBmpIdex_Target();
    // A road line without a turn record still shows the way on.
    DrawRowIcon(*item, LIST_FIELD_LEADING, TurnIcon(icon < 0 ? GetNaviBmpIdex_Forward() : icon));
    DrawRowText(*item, LIST_FIELD_TEXT, name);
    DrawRowText(*item, LIST_FIELD_TEXT2, note);
    MEndBatchDraw();
}

void CNUIRouteResultFindListBox::OnSelectListItem(CNUIListItem* item, int row) {
    CNUIFullDataFindListBox::OnSelectListItem(item, row);
    // The row is already selected by the base class at this point; without an item, or under a
    // parent of another type, nothing more happens.
    if (auto* screen = dynamic_cast<CUIRouteResultList*>(GetParent()); screen && item) {
        screen->ListButtonReturnCallback(item->GetID(), row);
    }
}
