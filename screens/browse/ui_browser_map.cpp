/*
 * Runs the free browse screen from its target file to the dialogs over it. InitParam settles the
 * highlighted target, InitRes loads the button groups, and CreateCallBack picks the buttons to
 * show by the route state. A release then changes the job, starts navigation or opens a dialog for
 * the current target point. The answer comes back through DialogEndCallback, which reads the
 * chosen place from the pop-up's static record, not from the dialog object, and turns it into a
 * route node.
 */
#include "screens/browse/ui_browser_map.h"

#include <cstdint>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/str_token.h"
#include "guidance/route_ctrl.h"
#include "mapengine/database/gis_object.h"
#include "screens/browse/browse_balloon.h"
#include "screens/browse/browse_pop_up.h"
#include "screens/browse/poi_info.h"
#include "screens/screen_dialogs.h"
#include "screens/screen_map_target_link.h"
#include "screens/screen_registration.h"
#include "screens/screen_target_info_services.h"
#include "ui/controls/ui_base.h"

namespace {

constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr uint32_t kRouteBrowseJob = 0x09060000;
constexpr uint32_t kNearbyCentreJob = 0x40230000;
constexpr int kWholeJob = -1;
constexpr unsigned short kFieldSeparator = '|';
// The pop-up's fields of the map object's text "name|telephone|address".
constexpr unsigned kPopupNameUnits = 255;
constexpr unsigned kPopupTelephoneUnits = 31;
constexpr unsigned kPopupAddressUnits = 127;
constexpr int kTelephoneField = 1;
constexpr int kAddressField = 2;
// Route nodes the pop-up's answers add: appended, a failed snap reported.
constexpr uint8_t kStartNode = 0;
constexpr uint8_t kDestinationNode = 1;
constexpr int kAppend = -1;
constexpr int kReportFailure = 1;

// The registration runs during static initialisation; the flag exists only to make that happen,
// and nothing reads it.
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIBrowserMap>({SCENE_BROWSER_MAP});

// Whether route control holds a planned route (its first leg has a result).
bool HasPlannedRoute() {
    // Missing core data counts as no route, so the navigate button shows and the route browse
    // button stays hidden.
    return g_pCoreData && g_pCoreData->m_RouteCtrl.GetNavigatorResult(0) != nullptr;
}

}  // namespace

CUIBrowserMap::CUIBrowserMap(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeView(parent, sceneID, link),
      CMapTargetInfo(ScreenTargetInfoServices(), ScreenMapTargetLink()),
      CDraggingUtility(ScreenDrawerServices()) {}

void CUIBrowserMap::InitParam(void*, void*) {
    unsigned short path[260] = {};
    g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MAP, path, 260);
    CIQ9FindBroswerJug file;
    file.Open(path);
    // A reference, so a target filled in below is also what WriteHeader writes back to the file.
    SFindBrowserHead& head = file.m_Head;
    // One coordinate of 0 is enough to count as no target. The configured centre then replaces
    // both coordinates and the info, so the highlight's point and texts belong together; without
    // core data that centre is (0, 0).
    if (head.x == 0 || head.y == 0) {
        tagPOINT centre{0, 0};
        if (g_pCoreData) {
            const SWendaxCfg_General& general = g_pCoreData->m_SystemConfig.GetConfig().general;
            centre = {general.Int(SWendaxCfg_General::kBrowseCentreX), general.Int(SWendaxCfg_General::kBrowseCentreY)};
        }
        head.x = centre.x;
        head.y = centre.y;
        head.info.SetInfo(centre, nullptr, nullptr, nullptr);
    }
    SetHighlight(tagPOINT{head.x, head.y}, &head.info);
    file.WriteHeader();
    file.CloseFile();
}

int CUIBrowserMap::InitRes() {
    // Once per visit: a layout switch while the pop-up is up keeps the pop-up's place.
    if (!m_bOpened) {
        // The order matters: storing home or office needs the place in the pop-up's record, which
        // the reset on the next line clears.
        CUIPOI_Info::StorePendingHomeOrOffice();
        CUIPOI_Info::ResetRecord();
        m_bOpened = 1;
    }
    CSceneBase::InitRes();
    CGFile* toolbar = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_TOOL_BAR, 1);
    // Only this first load passes 1 for clearing. The groups in the loop pass 0, because clearing
    // again would remove the ones loaded before them.
    LoadUIResource(toolbar, kBaseGroupID, 1, 1, nullptr, 0);
    for (const unsigned short group : {kRouteGroupID, kCarGroupID, kBrowseGroupID, kNavigateGroupID}) {
        LoadUIResource(toolbar, group, 0, 1, nullptr, 0);
    }
    CMapTargetInfo::InitScene_Handler(this);
    return 1;
}

int CUIBrowserMap::Render() {
    return RenderWithBalloon(*this, *this, m_pLabelGDIRes);
}

int CUIBrowserMap::OnLButtonDown(unsigned int flags, tagPOINT point) {
    return CUIView::OnLButtonDown(flags, point);
}

int CUIBrowserMap::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    switch (object->GetID()) {
        case kBackToCarButtonID:
            object->SetVisible(0);
            object->SetVisible(1);
            break;
        // This button and the route browse button test the same condition with opposite results,
        // so one callback pass never shows both. The state is read here only: a route planned
        // later changes nothing until the callback runs again.
        case kNavigateButtonID:
            object->SetVisible(HasPlannedRoute() ? 0 : 1);
            break;
        case kDestinationAreaID:
            object->SetVisible(0);
            break;
        case kRouteBrowseButtonID:
            object->SetVisible(HasPlannedRoute() ? 1 : 0);
            break;
        default:
            break;
    }
    CreateCallBack_Handler(object);
    return 0;
}

int CUIBrowserMap::DoMouseLUpFunction(CUIBase* object) {
    // A null object is given ID 0, which matches no case, so it does nothing and still returns 1.
    switch (object ? object->GetID() : 0) {
        case kBackToCarButtonID:
        case kNavigateButtonID:
            Data_MapAltas_Save();
            g_obNaviFunctionApp.StartNavigation(0);
            break;
        case kPointInfoButtonID:
            ShowPointInfo();
            break;
        case kMainMenuButtonID:
            Data_MapAltas_Save();
            // Navigation is stopped before the job changes; the route browse and nearby cases
            // change the job without stopping it.
            g_obNaviFunctionApp.StopNavi();
            g_obSystemFunctionApp.ChangeJob(kMainMenuJob, kWholeJob, nullptr);
            break;
        case kDestinationAreaID:
            AskForDestination();
            break;
        case kRouteBrowseButtonID:
            g_obSystemFunctionApp.ChangeJob(kRouteBrowseJob, kWholeJob, nullptr);
            break;
        case kNearbyButtonID:
            GetValidGis();
            g_obSystemFunctionApp.ChangeJob(kNearbyCentreJob, kWholeJob, nullptr);
            break;
        default:
            break;
    }
    return 1;
}

int CUIBrowserMap::DoMouseLDownFunction(CUIBase*) {
    return 0;
}

void CUIBrowserMap::ShowPointInfo() {
    const tagPOINT point = GetValidGis();
    GetTargetInfo();
    // The cast gives null both when no dialog opened and when the scene is of another class;
    // either way there is nothing to fill.
    auto* popup = dynamic_cast<CUIPOI_Info*>(OpenScreenDialog(*this, *this, kPointPopupID, nullptr));
    if (!popup) {
        return;
    }
    SGisObject object{};
    if (!GetScreenObject(point, &object)) {
        // No place there: the pop-up goes again, and so does the pause of this screen.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kPointPopupID), CLOSE_SCENE_DESTROY);
        EnableRender(1, 0);
        return;
    }
    // Forces an end inside the array, so the token functions below cannot run past a name that
    // fills it completely.
    object.name[SGisObject::kNameUnits - 1] = 0;
    unsigned short name[kPopupNameUnits + 1];
    unsigned short telephone[kPopupTelephoneUnits + 1];
    unsigned short address[kPopupAddressUnits + 1];
    // For "Cafe|555|Main St" the three calls give "Cafe", "555" and "Main St". These buffers are
    // wider than what the pop-up keeps; SetInfo cuts the texts to its own limits.
    FindFirstToken(object.name, kFieldSeparator, name, kPopupNameUnits);
    GetStringItemByToken(object.name, kFieldSeparator, kTelephoneField, telephone, kPopupTelephoneUnits);
    GetStringItemByToken(object.name, kFieldSeparator, kAddressField, address, kPopupAddressUnits);
    // SetInfo takes the address before the telephone, the reverse of their order in the object's
    // text.
    popup->SetInfo(name, address, telephone, point);
    // Set only once the pop-up is filled and stays up; DialogEndCallback takes both settings back.
    // The early exit above comes before them and so has only rendering to restore.
    g_obSceneFunctionApp.SceneFillBackground(1);
    ImprovePerformanceAsPopupDlg(this, 1);
}

void CUIBrowserMap::AskForDestination() {
    const tagPOINT point = GetValidGis();
    // Cleared first, so that a zero point does not leave the name of an earlier request for
    // GetDestinationName.
    m_wsDestName[0] = 0;
    if (IsZeroPoint(point)) {
        return;
    }
    SGisObject object{};
    if (GetScreenObject(point, &object)) {
        object.name[SGisObject::kNameUnits - 1] = 0;
        FindFirstToken(object.name, kFieldSeparator, m_wsDestName, kDestNameUnits - 1);
    }
    // Covers both no object at the point and an object whose first field is empty, as in
    // "|555|Main St".
    if (!m_wsDestName[0]) {
        LoadString(kDestinationNameString, m_wsDestName, kDestNameUnits - 1);
    }
    // The dialog is given a pointer to the member, not to a local buffer, so the text outlives
    // this call.
    OpenScreenDialog(*this, *this, kTargetDialogID, m_wsDestName);
}

int CUIBrowserMap::TakePopupPlace(unsigned int result) {
    // The pop-up keeps its place in its record after it has ended.
    const tagPOINT point = CUIPOI_Info::m_infoMyPOI.point;
    unsigned short name[kDestNameUnits];
    // GetRouteNodeName falls back to a default text for a place without a name, so a nameless
    // place is still used; only a zero point or a result other than the two buttons ends here.
    if (IsZeroPoint(point) || !CUIPOI_Info::GetRouteNodeName(result, name, kDestNameUnits)) {
        return -1;
    }
    // DialogEndCallback lets only the start and destination results through, so whatever is not
    // the start is the destination.
    const bool start = result == CUIPOI_Info::kStartButtonID;
    if (!start) {
        // A new destination first drops the existing target nodes, while a new start leaves them
        // alone. This has to come before the add below, or the new node could be dropped with
        // them.
        g_obDataFunctionApp.Route_DeleteTargetNodes();
    }
    g_obDataFunctionApp.Route_AddRouteNode(start ? kStartNode : kDestinationNode, point, name, kReportFailure,
                                           kAppend);
    g_obNaviFunctionApp.StartNavigation(0);
    return -1;
}

int CUIBrowserMap::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    // Runs for each dialog that ends here, including the target dialog, which never switched these
    // two on.
    g_obSceneFunctionApp.SceneFillBackground(0);
    ImprovePerformanceAsPopupDlg(this, 0);
    // The scene is checked along with the result, because another dialog ending with the same
    // number must not make the pop-up's old record a route node.
    if (dialog && dialog->GetSceneID() == kPointPopupID &&
        (result == CUIPOI_Info::kDestinationButtonID || result == CUIPOI_Info::kStartButtonID)) {
        return TakePopupPlace(result);
    }
    return result == 1 ? 0 : -1;
}
