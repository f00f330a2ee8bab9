/*
 * Draws a whole list of results on the map as icons, with a balloon that names the one beneath it.
 * InitParam loads the list and fits scale and centre to it; each Render then converts the records
 * to screen points again, so the icons follow the map. DrawResultIcons both paints and picks the
 * result to name. The pick is a pointer into m_Results, valid only as long as those records stay
 * in place, and Render resets it every frame.
 */
#include "screens/browse/ui_browser_q9_find_array.h"

#include <initializer_list>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "drawing/batch_draw.h"
#include "mapengine/style/zoom_ctrl.h"
#include "screens/browse/browse_pop_up.h"
#include "screens/browse/browse_scale_bar.h"
#include "screens/find/result_row_parts.h"
#include "screens/screen_map_target_link.h"
#include "screens/screen_registration.h"
#include "screens/screen_target_info_services.h"
#include "ui/controls/ui_base.h"

namespace {

constexpr int kPathUnits = 260;

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIBrowserQ9FindArray>({SCENE_BROWSER_Q9_FIND_ARRAY});

// All four edges count as inside: a rectangle from 90 to 110 contains both 90 and 110.
bool Contains(const tagRECT& rect, tagPOINT point) {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

CUIBrowserQ9FindArray::CUIBrowserQ9FindArray(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CMapTargetInfo(ScreenTargetInfoServices(), ScreenMapTargetLink()) {}

void CUIBrowserQ9FindArray::InitParam(void*, void*) {
    // Once records are held, a further call returns here and so keeps the user's current scale and
    // centre. A read that produced no records is tried again on the next call.
    if (m_Results.GetRecords()) {
        return;
    }
    unsigned short path[kPathUnits] = {};
    g_obFindFunctionApp.GetPath_FindResult(FQ9_RESULT_ARRAY, path, kPathUnits);
    m_Results.Read(path);
    const SResultArrayView view = FitResultArray(m_Results.GetRecords(), m_Results.GetCount(), m_Results.GetSearchCentre());
    // When nothing could be fitted the present scale stays, but the centre is still highlighted
    // below.
    if (view.fitted && m_pZoomCtrl) {
        m_pZoomCtrl->SetScaleByRect(view.width, view.height);
    }
    SMapLocationInfo place{};
    place.point = view.centre;
    SetHighlight(view.centre, &place);
}

int CUIBrowserQ9FindArray::InitRes() {
    CSceneBase::InitRes();
    SetUpDrawer(this, kMenuGroupID);
    SwitchOffMenuObjects(*this, kResultMenuPlaceButtons, 1);
    CMapTargetInfo::InitScene_Handler(this);
    return 1;
}

void CUIBrowserQ9FindArray::ReleaseRes() {
    CUILayoutModeView::ReleaseRes();
    ReleaseDrawer();
}

const SGisObject* CUIBrowserQ9FindArray::DrawResultIcons(M_DIB* back, tagPOINT balloon) {
    const SGisObject* shown = nullptr;
    const SGisObject* records = m_Results.GetRecords();
    for (int i = 0; i < m_Results.GetCount(); ++i) {
        const SGisObject& record = records[i];
        const tagPOINT screen = g_obMapFunctionApp.GetSrnCoordinate({record.x, record.y});
        // A record outside the map view is neither drawn nor considered for the balloon.
        if (!g_obMapFunctionApp.HitTestMapScreen(screen)) {
            continue;
        }
        CUIBase* icon = PoiLayerIcon(*this, record.layer);
        if (!icon) {
            continue;
        }
        // Centres the icon on the point. Adding the full width to the left edge keeps odd sizes
        // exact: width 25 at x 100 gives left 88 and right 113, where adding half the width would
        // give 112.
        const tagRECT rect{screen.x - icon->GetWidth() / 2, screen.y - icon->GetHeight() / 2,
                           screen.x - icon->GetWidth() / 2 + icon->GetWidth(),
                           screen.y - icon->GetHeight() / 2 + icon->GetHeight()};
        // Icons are looked up by layer, so records may share one control; it is therefore placed
        // immediately before each draw.
        icon->SetPoint(rect.left, rect.top);
        icon->Draw(back);
        if (Contains(rect, balloon)) {
            // The loop does not stop at a match, since the remaining icons must still be drawn; a
            // later match replaces this one.
            shown = &record;
        }
    }
    return shown;
}

int CUIBrowserQ9FindArray::Render() {
    // Called before GetTarget so that the balloon's screen point is worked out from the refreshed
    // target.
    GetTargetInfo();
    const tagPOINT balloon = g_obMapFunctionApp.GetSrnCoordinate(GetTarget().point);
    m_pShown = nullptr;
    if (!m_Results.GetRecords()) {
        return CUIView::Render();
    }
    M_DIB* back = GetBackBuffer();
    // If the batch cannot begin, icons and balloon are left out of this frame and m_pShown stays
    // null, but the view itself is still rendered.
    if (back && MBeginBatchDraw(back)) {
        m_pShown = DrawResultIcons(nullptr, balloon);
        if (m_pShown) {
            // The drawing call gets a copy, so the record in the list stays const and unchanged.
            SGisObject shown = *m_pShown;
            DrawTargetArrayPOInfo(m_pLabelGDIRes, &shown);
        } else {
            DrawTargetInfo(m_pLabelGDIRes);
        }
        MEndBatchDraw();
    }
    return CUIView::Render();
}

int CUIBrowserQ9FindArray::OnLButtonDown(unsigned int flags, tagPOINT point) {
    return CUIView::OnLButtonDown(flags, point);
}

int CUIBrowserQ9FindArray::CreateCallBack(CUIBase* object) {
    SetUpScaleBar(object);
    if (object) {
        CreateCallBack_Handler(object);
    }
    return 0;
}

int CUIBrowserQ9FindArray::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackButtonID) {
        g_obDataFunctionApp.MapAltas_ViewSave();
        g_obSystemFunctionApp.GoBackJob();
    }
    return 1;
}

int CUIBrowserQ9FindArray::DoMouseLDownFunction(CUIBase* object) {
    PressDrawerButton(object);
    return 0;
}

int CUIBrowserQ9FindArray::DialogEndCallback(CSceneBase*, unsigned int) {
    ResumeBrowseRendering(*this);
    return 0;
}
