/*
 * Supplies the shared list screen with the planner's rows, title and extra art group, and
 * registers the class and its job set-up call during static initialisation. The list is filled
 * from two places, ShowList when resources load and InitParam from the job call. Both set the row
 * count before they update the page controls.
 */
#include "screens/menus/route_planer_node.h"

#include "app/core/load_string.h"
#include "app/functions/scene_function_app.h"
#include "app/search/find_function_app.h"
#include "guidance/route_ctrl.h"
#include "screens/menus/route_planer_list_box.h"
#include "screens/screen_job_calls.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIRoutePlanerNode>({SCENE_ROUTE_PLANER_NODE});

void InitPlaner(CSceneBase* planer) {
    if (auto* screen = dynamic_cast<CUIRoutePlanerNode*>(planer)) {
        screen->InitParam();
    }
}
// The comma expression stores the function pointer and yields true, so defining this constant is
// what installs the call.
[[maybe_unused]] const bool g_jobCall = (ScreenJobCallSlots().initRoutePlanerNode = &InitPlaner, true);

}  // namespace

CUIRoutePlanerNode::CUIRoutePlanerNode(CSceneBase* parent, int sceneID, int link)
    : CRouteListScreen(parent, sceneID, link, kRowLayoutID) {
    g_bAddNewRoutingPoint = 0;
}

CNUIFullDataFindListBox* CUIRoutePlanerNode::CreateListBox() {
    return new CNUIRoutePlanerFindListBox(this);
}

void CUIRoutePlanerNode::LoadGroups(CGFile* share) {
    CRouteListScreen::LoadGroups(share);
    LoadUIResource(share, kPlanerGroupID, 0, 1, nullptr, 0);
}

void CUIRoutePlanerNode::InitParam() {
    ShowRouteResult();
    ResetListData();
    UpdateCtrlStatus();
}

void CUIRoutePlanerNode::ShowList() {
    unsigned short title[kTitleUnits] = {};
    const unsigned short* text = LoadString(kTitleString);
    for (int i = 0; text && text[i] && i < kTitleUnits - 1; ++i) {
        title[i] = text[i];
    }
    UpdateItem_Title(title);
    ResetListData();
    UpdateCtrlStatus();
}

void CUIRoutePlanerNode::ResetListData() {
    if (GetFindListBox()) {
        // The extra 1 is the start row: 3 targets give 4 rows, and without route control the start
        // row remains alone.
        SetItemCount((m_pRouteCtrl ? m_pRouteCtrl->GetTargetCount() : 0) + 1, kListItemID);
    }
}
