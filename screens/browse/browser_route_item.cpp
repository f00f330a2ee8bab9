/*
 * Shows a single step of a route on the map, working on its own copy of the display list. The
 * constructor takes the handed-over list and passes it to InitParam, which settles count and index
 * and moves the map. CreateCallBack then collects the panel's controls, and Render draws into them
 * in every frame what Shown allows for the current line. The first and last lines count as ends
 * and show less than the lines between them.
 */
#include "screens/browse/browser_route_item.h"

#include <algorithm>

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "drawing/batch_draw.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "screens/browse/route_step_hand_over.h"
#include "screens/route_line_parts.h"
#include "screens/screen_registration.h"
#include "ui/controls/ui_text.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserRouteItem>({SCENE_BROWSER_ROUTE_ITEM});

// Either pointer may be null: a text missing from the loaded panel is skipped instead of failing
// the frame.
void DrawInto(CUIText* text, const unsigned short* words) {
    if (text && words) {
        text->DrawText(words, nullptr, nullptr);
    }
}

}  // namespace

CUIBrowserRouteItem::CUIBrowserRouteItem(CSceneBase* parent, int sceneID, int link)
    : CRouteBrowseScreen(parent, sceneID, link, kBrowseMenuID) {
    if (std::unique_ptr<SRouteStepHandOver> handOver = TakeRouteStepHandOver()) {
        InitParam(handOver->lines, handOver->index, handOver->lines.Count());
    }
}

void CUIBrowserRouteItem::InitParam(const CRouteDisplayList& routeLine, int index, int count) {
    m_RouteLine = routeLine;
    // The count is settled before the index because the index is checked against it. With 10
    // lines, a count of 12 becomes 10, and an index of 11 then falls back to 0.
    m_nCount = std::clamp(count, 0, m_RouteLine.Count());
    m_nIndex = index >= 0 && index < m_nCount ? index : 0;
    // With no lines there is nothing to read a position from, so the map keeps its centre and
    // angle.
    if (m_nCount == 0) {
        return;
    }
    const SROUTERESULT_LINESHOW_DATA& line = m_RouteLine.Line(m_nIndex);
    g_obMapFunctionApp.SetHeart(tagPOINT{line.x, line.y});
    g_obMapFunctionApp.SetAngle(line.heading);
}

int CUIBrowserRouteItem::InitRes() {
    CRouteBrowseScreen::InitRes();
    LoadUIResource(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1), kPanelGroupID, 0, 1, nullptr, 0);
    return 1;
}

int CUIBrowserRouteItem::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kRoadTextID:
            m_pRoadText = dynamic_cast<CUIText*>(object);
            break;
        case kPreviousRoadTextID:
            m_pPreviousRoadText = dynamic_cast<CUIText*>(object);
            break;
        case kAreaTextID:
            m_pAreaText = dynamic_cast<CUIText*>(object);
            break;
        case kDistanceTextID:
            m_pDistanceText = dynamic_cast<CUIText*>(object);
            break;
        case kIconAreaID:
            // Kept as edges, not as a size: an area at x 10 that is 40 wide gives left 10 and
            // right 50.
            m_IconRect = tagRECT{object->GetX(), object->GetY(), object->GetX() + object->GetWidth(),
                                 object->GetY() + object->GetHeight()};
            break;
        default:
            break;
    }
    return 0;
}

CUIBrowserRouteItem::SShown CUIBrowserRouteItem::Shown() const {
    SShown shown;
    if (m_nCount == 0) {
        return shown;
    }
    const SROUTERESULT_LINESHOW_DATA& line = m_RouteLine.Line(m_nIndex);
    // In a list of 5 lines, indices 0 and 4 get the target icon without distances or previous
    // road; indices 1 to 3 get their turn icon with both.
    shown.icon = IsEnd() ? GetNaviBmpIdex_Target() : RouteLineTurnIcon(line);
    shown.previousRoad = m_nIndex >= 1 && m_nIndex != m_nCount - 1;
    shown.distances = !IsEnd();
    return shown;
}

void CUIBrowserRouteItem::DrawIcon(int icon) {
    // An icon of -1, missing bitmaps or a lookup that gives no picture all draw nothing. The mask
    // keeps the index within the unsigned char that the lookup is passed.
    CUIBase* picture = m_pAniPOIBitmaps && icon >= 0 ? m_pAniPOIBitmaps->GetNaviAniUIBase(
                                                           ANINAVI_UI_TURN, ANINAVI_UI_SIZE_2, static_cast<unsigned char>(icon & 0xFF))
                                                     : nullptr;
    if (picture) {
        picture->SetPoint(m_IconRect.left + kIconInset, m_IconRect.top + kIconInset);
        picture->Draw(static_cast<M_DIB*>(nullptr));
    }
}

int CUIBrowserRouteItem::Render() {
    CUIView::Render();
    // When the batch can't begin, the frame ends here and MEndBatchDraw isn't called, so begin and
    // end stay paired.
    if (!MBeginBatchDraw(GetBackBuffer())) {
        return 0;
    }
    if (m_nCount > 0) {
        const SShown shown = Shown();
        const SROUTERESULT_LINESHOW_DATA& line = m_RouteLine.Line(m_nIndex);
        DrawIcon(shown.icon);
        unsigned short distances[kRouteLineTextUnits];
        unsigned short area[kRouteLineTextUnits];
        RouteLineDistances(line, distances, kRouteLineTextUnits);
        RouteLineArea(m_pMapEngine, line, area, kRouteLineTextUnits);
        if (shown.previousRoad) {
            // The index minus 1 is valid here, since Shown sets previousRoad only from index 1 on.
            DrawInto(m_pPreviousRoadText, m_RouteLine.Line(m_nIndex - 1).name);
        }
        DrawInto(m_pRoadText, line.name);
        DrawInto(m_pAreaText, area);
        if (shown.distances) {
            DrawInto(m_pDistanceText, distances);
        }
    }
    MEndBatchDraw();
    return 0;
}
