// The navigation toolbar's dialogs: opening them and acting on their answers.
#include "app/core/foreground_job_info.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "screens/browse/poi_info.h"
#include "screens/find/find_target_dialog.h"
#include "screens/menus/navi_toolbar.h"
#include "screens/route_node_name.h"
#include "ui/views/dialog_base.h"

namespace {

// Route node kinds.
constexpr uint8_t kStartNode = 0;
constexpr uint8_t kDestinationNode = 1;
constexpr int kAppend = -1;
// A node that cannot be reached on a road is reported.
constexpr int kReportFailure = 1;

// A new destination replaces the target nodes already in the route, while a new start leaves them
// in place. Navigation is started afresh in both cases.
void NavigateWith(uint8_t kind, tagPOINT point, const unsigned short* name) {
    if (kind == kDestinationNode) {
        g_obDataFunctionApp.Route_DeleteTargetNodes();
    }
    g_obDataFunctionApp.Route_AddRouteNode(kind, point, name, kReportFailure, kAppend);
    g_obNaviFunctionApp.StartNavigation(0);
}

}  // namespace

// Gives null when no job information is there, when the scene does not open or when it is not a
// dialog, so callers must check before they use the result.
CSceneBase* CUINaviToolbarCN::OpenDialog(int sceneID, void* p1, void* p2) {
    // The dialog goes with the job, as the toolbar does, so that it never answers a toolbar that
    // is gone.
    const CForegroundJobInfo* jobs = g_obSystemFunctionApp.GetForegroundJobInfo();
    if (!jobs) {
        return nullptr;
    }
    CSceneBase* scene = g_obSceneFunctionApp.OpenDetectedParamScene(
        static_cast<_ESceneID>(sceneID), p1, p2, 1, SCENE_ROOT, jobs->m_nRequestedJob, SCENE_INVALID_DESTROY);
    auto* dialog = dynamic_cast<CDialogBase*>(scene);
    if (!dialog) {
        // A scene that is no CDialogBase cannot be started with an owner and would stay open with
        // no one to take its answer, so it is destroyed.
        if (scene) {
            scene->DestroyScene(1);
        }
        return nullptr;
    }
    scene->SetModal(1);
    scene->SetTopMost(1);
    // With the toolbar as owner the answer arrives in DialogEndCallback. Modal and topmost are set
    // before the dialog starts.
    dialog->StartDialog(this, DIALOG_CLOSE_DESTROY);
    return scene;
}

// The message is a pointer to one byte, its code. Outside a demo drive panning needs no question.
void CUINaviToolbarCN::Notify(const void* message) {
    if (!message || *static_cast<const unsigned char*>(message) != MEDIATOR_PAN_STARTS ||
        !g_obDataFunctionApp.IsInSimulationg()) {
        return;
    }
    // The second parameter carries the string's number itself, 40528, in pointer form; it is not
    // an address and must not be dereferenced.
    OpenDialog(kConfirmDialog, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(kEndSimulationString)));
}

// The result is the ID of the button pressed. Anything but the start button for which the dialog
// gives a name is taken as the destination.
int CUINaviToolbarCN::PlaceChosen(CSceneBase* dialog, unsigned int result) {
    const CNaviPreviewScene* preview = Preview();
    const auto* choice = dynamic_cast<const CUIFindTargetDialog*>(dialog);
    // GetValidGis gives (0, 0) while the preview is not shown, so no node may be made then.
    if (!preview || !preview->IsVisible() || !choice) {
        return -1;
    }
    unsigned short name[CUIFindTargetDialog::kDisplayNameUnits];
    if (!choice->GetRouteNodeName(result, name, CUIFindTargetDialog::kDisplayNameUnits)) {
        return -1;
    }
    tagPOINT point{};
    // The point is read now, not when the dialog was opened.
    GetValidGis(point);
    NavigateWith(result == CUIFindTargetDialog::kStartButtonID ? kStartNode : kDestinationNode, point, name);
    return -1;
}

// Acts only on the start and destination buttons; every other way of closing the pop-up leaves the
// route as it is.
int CUINaviToolbarCN::PopupChosen(unsigned int result) {
    const bool destination = result == CUIPOI_Info::kDestinationButtonID;
    if (!destination && result != CUIPOI_Info::kStartButtonID) {
        return -1;
    }
    // The place comes from the pop-up's shared record, not from the map, and (0, 0) there means
    // that no place is set.
    const tagPOINT point = CUIPOI_Info::m_infoMyPOI.point;
    if (IsZeroPoint(point)) {
        return -1;
    }
    // The node keeps the place's name; an unnamed place is named by its role.
    GetTargetInfo();
    unsigned short name[SMapLocationInfo::kNameUnits];
    RouteNodeName(GetTarget().name, destination ? CUIPOI_Info::kDestinationNameString : CUIPOI_Info::kStartNameString,
                  destination ? ERouteNodeRole::kDestination : ERouteNodeRole::kStart, name,
                  SMapLocationInfo::kNameUnits);
    NavigateWith(destination ? kDestinationNode : kStartNode, point, name);
    return -1;
}

int CUINaviToolbarCN::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    // Undoes what ShowPointInfo set up. It is done for every dialog and before the answer is
    // looked at, so that no early return leaves the map frozen.
    g_obSceneFunctionApp.SceneFillBackground(0);
    ImprovePerformanceAsPopupDlg(0);
    // Result 1 is the confirmation. The target dialog and the pop-up answer with button IDs
    // instead, and their handlers return -1 themselves.
    const int answer = result == 1 ? 0 : -1;
    if (!dialog) {
        return answer;
    }
    switch (dialog->GetSceneID()) {
        case kConfirmDialog:
            if (result == 1) {
                // The demo drive ends and real navigation goes on.
                g_obNaviFunctionApp.StopNavi();
                g_obNaviFunctionApp.StartNavigation(0);
            }
            return answer;
        case kTargetDialog:
            return PlaceChosen(dialog, result);
        case kPointPopup:
            return PopupChosen(result);
        case kResumeDialog:
            // Any answer but 1 drops the whole route left from before, start included; a
            // confirmation changes nothing here.
            if (result != 1) {
                g_obDataFunctionApp.Route_DeleteAllNodes();
            }
            return answer;
        default:
            return answer;
    }
}
