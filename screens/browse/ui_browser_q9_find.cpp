/*
 * Shows one search result or one nearby result on the map with its balloon and drawer. InitParam
 * settles the result type, which selects the browse file and decides which buttons work, so it
 * must run before InitRes and CreateCallBack read that type. The place for an action is copied
 * from the balloon into m_MyPOI when a button is released. That copy also carries the place across
 * the target dialog, whose answer DialogEndCallback turns into a route node before it starts
 * navigation.
 */
#include "screens/browse/ui_browser_q9_find.h"

#include <cstdint>

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "screens/browse/browse_balloon.h"
#include "screens/browse/browse_pop_up.h"
#include "screens/browse/browse_scale_bar.h"
#include "screens/find/find_target_dialog.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_map_target_link.h"
#include "screens/screen_registration.h"
#include "screens/screen_target_info_services.h"
#include "ui/controls/ui_base.h"

namespace {

constexpr int kPathUnits = 260;
// Route nodes of the target dialog's answers: appended, a failed snap reported.
constexpr uint8_t kStartNode = 0;
constexpr uint8_t kDestinationNode = 1;
constexpr int kAppend = -1;
constexpr int kReportFailure = 1;

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserQ9Find>({SCENE_BROWSER_Q9_FIND});

// Every type other than the nearby one falls back to the search result's file.
EFQ9ResultType BrowseFileOf(unsigned char resultType) {
    return resultType == CUIBrowserQ9Find::kNearbyResult ? FQ9_BROWSE_NEARBY : FQ9_BROWSE_FIND;
}

bool HasPosition(const tagMYPOI_INFOQ3& record) {
    return record.point.x != 0 || record.point.y != 0;
}

}  // namespace

CUIBrowserQ9Find::CUIBrowserQ9Find(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link), CMapTargetInfo(ScreenTargetInfoServices(), ScreenMapTargetLink()) {}

// The first pointer serves only as a flag and is never dereferenced; the second is ignored.
void CUIBrowserQ9Find::InitParam(void* p1, void*) {
    m_byResultType = p1 ? kNearbyResult : kFindResult;
    unsigned short path[kPathUnits] = {};
    g_obFindFunctionApp.GetPath_FindResult(BrowseFileOf(m_byResultType), path, kPathUnits);
    CIQ9FindBroswerJug file;
    file.Open(path);
    SetHighlight(tagPOINT{file.m_Head.x, file.m_Head.y}, &file.m_Head.info);
    file.WriteHeader();
    file.CloseFile();
}

// An id that the menu does not hold is skipped silently.
void CUIBrowserQ9Find::SetMenuObject(unsigned short id, int enabled, int visible) {
    if (CUIBase* object = FindMenuObject(id)) {
        object->SetEnabled(enabled, 1);
        object->SetVisible(visible);
    }
}

int CUIBrowserQ9Find::InitRes() {
    CSceneBase::InitRes();
    SetUpDrawer(this, kMenuGroupID);
    // The menu's objects are not announced to CreateCallBack: the nearby result's state is set
    // on them here.
    if (m_byResultType == kNearbyResult) {
        // The list button stays visible but disabled (0, 1), while the new search is disabled and
        // hidden as well (0, 0).
        SetMenuObject(kNearbyListButtonID, 0, 1);
        SetMenuObject(kSearchAroundButtonID, 0, 0);
    }
    CMapTargetInfo::InitScene_Handler(this);
    return 1;
}

void CUIBrowserQ9Find::ReleaseRes() {
    CUILayoutModeView::ReleaseRes();
    ReleaseDrawer();
}

int CUIBrowserQ9Find::Render() {
    return RenderWithBalloon(*this, *this, m_pLabelGDIRes);
}

int CUIBrowserQ9Find::OnLButtonDown(unsigned int flags, tagPOINT point) {
    return CUIView::OnLButtonDown(flags, point);
}

int CUIBrowserQ9Find::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    SetUpScaleBar(object);
    if (object->GetID() == kSearchAroundButtonID && m_byResultType != kFindResult) {
        object->SetVisible(0);
    }
    CreateCallBack_Handler(object);
    return 0;
}

int CUIBrowserQ9Find::DoMouseLUpFunction(CUIBase* object) {
    switch (object ? object->GetID() : 0) {
        case kGoHereButtonID:
            // The record must be filled before the dialog opens, because DialogEndCallback reads
            // it when the answer arrives. If the balloon yields no record, no dialog appears.
            if (GetNewMyPOI(&m_MyPOI)) {
                OpenScreenDialog(*this, *this, kTargetDialogID, m_MyPOI.name);
            }
            break;
        case kBackButtonID:
            g_obDataFunctionApp.MapAltas_ViewSave();
            g_obSystemFunctionApp.GoBackJob();
            break;
        case kFavouriteButtonID:
            if (GetNewMyPOI(&m_MyPOI)) {
                g_obDataFunctionApp.MyPOI_AddNew(&m_MyPOI);
            }
            break;
        case kSearchAroundButtonID:
            SearchAround();
            break;
        default:
            break;
    }
    return 1;
}

void CUIBrowserQ9Find::SearchAround() {
    // The record is filled from the balloon first, so that the search has the place even when no
    // other button filled it before.
    if (m_byResultType != kFindResult || !GetNewMyPOI(&m_MyPOI) || !HasPosition(m_MyPOI)) {
        return;
    }
    unsigned short path[kPathUnits] = {};
    g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_FIND, path, kPathUnits);
    CIQ9FindBroswerJug file;
    file.Open(path);
    // Only the position in the header is replaced; the search itself receives the point as an
    // argument.
    file.m_Head.x = m_MyPOI.point.x;
    file.m_Head.y = m_MyPOI.point.y;
    g_obFindFunctionApp.JSFindQ9_Nearby(m_MyPOI.point);
}

int CUIBrowserQ9Find::DoMouseLDownFunction(CUIBase* object) {
    PressDrawerButton(object);
    return 0;
}

int CUIBrowserQ9Find::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    // Stands before the early returns so that drawing resumes however the dialog ended.
    ResumeBrowseRendering(*this);
    if (!dialog || dialog->GetSceneID() != kTargetDialogID || !HasPosition(m_MyPOI)) {
        return 0;
    }
    // Any other answer, such as a cancel, leaves the route unchanged and starts no navigation.
    if (result != CUIFindTargetDialog::kStartButtonID && result != CUIFindTargetDialog::kDestinationButtonID) {
        return 0;
    }
    const bool start = result == CUIFindTargetDialog::kStartButtonID;
    // A new destination replaces the earlier target nodes, whereas a new start leaves them in
    // place. For example, answer 13334 makes start false, so the target nodes are deleted and a
    // node of kind 1 is added; 13333 just adds one of kind 0.
    if (!start) {
        g_obDataFunctionApp.Route_DeleteTargetNodes();
    }
    g_obDataFunctionApp.Route_AddRouteNode(start ? kStartNode : kDestinationNode, m_MyPOI.point, m_MyPOI.name,
                                           kReportFailure, kAppend);
    g_obNaviFunctionApp.StartNavigation(1);
    return 0;
}
