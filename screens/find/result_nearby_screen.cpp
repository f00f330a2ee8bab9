/*
 * Shows points of interest near a centre or along the route and searches again when the centre or
 * the type is chosen anew. InitParam fixes the result type and starts a search if the result file
 * has no records. The drawer's buttons open dialogs that write straight into m_Centre and
 * m_nPOITypeCode, so once OnDialogResult hears of a choice, FindPOI can use the members as they
 * are.
 */
#include "screens/find/result_nearby_screen.h"

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/search/find_function_app.h"
#include "guidance/route_ctrl.h"
#include "mapengine/routing/route_search.h"
#include "screens/find/nearby_list_box.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIFindResultQ9NearbyPOI>({SCENE_FIND_RESULT_NEARBY_POI});

}  // namespace

CUIFindResultQ9NearbyPOI::CUIFindResultQ9NearbyPOI(CSceneBase* parent, int sceneID, int link)
    : CFindResultScreen(parent, sceneID, link, FQ9_RESULT_ALONG_ROUTE, 60000, kFindMenuID) {}

void CUIFindResultQ9NearbyPOI::InitParam(void* param, void*) {
    // This replaces the type given to the constructor and comes first because FindPOI and
    // CreateListBox read it.
    m_eResultType = param ? FQ9_RESULT_NEARBY : FQ9_RESULT_ALONG_ROUTE;
    if (GetResultCnt() > 0) {
        return;
    }
    const tagPOINT here = g_obFindFunctionApp.GetPointByGPSNow();
    m_Centre.x = here.x;
    m_Centre.y = here.y;
    FindPOI();
}

CNUIFindListBox* CUIFindResultQ9NearbyPOI::CreateListBox() {
    return new CNUINearByFindListBox(this, m_eResultType);
}

int CUIFindResultQ9NearbyPOI::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == kHelpButtonID) {
        object->SetVisible(0);
    }
    return 0;
}

void CUIFindResultQ9NearbyPOI::PrepareDrawer() {
    if (m_eResultType == FQ9_RESULT_NEARBY) {
        DisableMenuObject(kCentreButtonID);
    }
}

void CUIFindResultQ9NearbyPOI::ReflashListData() {
    ShowTitle(kTitleString, nullptr);
}

int CUIFindResultQ9NearbyPOI::GetResultCnt() {
    unsigned short path[kResultPathUnits];
    // Having no path counts as having no records, which makes InitParam search.
    if (!ResultPath(path, kResultPathUnits)) {
        return 0;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    const int count = file.GetRecordCount();
    file.CloseFile();
    return count;
}

void CUIFindResultQ9NearbyPOI::FindPOI() {
    // The centre's kind decides which search runs; the result type is just passed along for a
    // search around a point.
    if (m_Centre.kind != SFINDNearbySelItem::ALONG_ROUTE) {
        g_obFindFunctionApp.FindQ9_Nearby(m_nPOITypeCode, tagPOINT{m_Centre.x, m_Centre.y}, m_eResultType);
        return;
    }
    SRoutingPath* leg = m_pRouteCtrl ? m_pRouteCtrl->GetNavigatorResult(0) : nullptr;
    if (!leg || leg->Count() < 1) {
        return;
    }
    // The route borrows the leg's records by pointer, so they must stay in place while the call
    // uses them.
    const SRoutingResult route{leg->start, leg->end, leg->searchOptions, leg->records.data(), leg->Count()};
    g_obFindFunctionApp.FindQ9_AlongTheWay(m_nPOITypeCode, &route);
}

void CUIFindResultQ9NearbyPOI::TakeFromHeader(const SFindResultStrHead& head) {
    m_Centre.x = head.x;
    m_Centre.y = head.y;
    m_nPOITypeCode = head.group;
}

void CUIFindResultQ9NearbyPOI::OnRelease(CUIBase* object) {
    switch (object->GetID()) {
        case kCentreButtonID:
            OpenScreenDialog(*this, *this, kCentreDialogScene, &m_Centre);
            break;
        case kTypeButtonID:
            OpenScreenDialog(*this, *this, kTypeDialogScene, &m_nPOITypeCode);
            break;
        default:
            break;
    }
}

void CUIFindResultQ9NearbyPOI::OnDialogResult(CSceneBase* dialog, unsigned int result) {
    const bool chooser = dialog && (dialog->GetSceneID() == kTypeDialogScene ||
                                    dialog->GetSceneID() == kCentreDialogScene);
    // Back ends the centre chooser with 0 and the type dialog with 2, so the test for 1 covers
    // both.
    if (!chooser || result != 1) {
        return;
    }
    // The old result data is closed before the new search, and the page view is set up again after
    // it.
    CloseListData();
    FindPOI();
    ScrollToTop();
    InitPageView();
    UpdateCtrlStatus();
}
