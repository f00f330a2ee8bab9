/*
 * Gives its derived list screens one set-up and one set of input handlers. InitRes loads the art,
 * asks the derived class for its list box, wires that up with the row layout ID from the
 * constructor, and lets ShowList fill it. Presses go to the list parts, while releases on the two
 * title-bar buttons change the job.
 */
#include "screens/menus/route_list_screen.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_render.h"
#include "ui/lists/find_list_box.h"

CRouteListScreen::CRouteListScreen(CSceneBase* parent, int sceneID, int link, unsigned short rowLayoutID)
    : CUILayoutModeView(parent, sceneID, link), m_nRowLayoutID(rowLayoutID) {}

// CreateListBox and ShowList are virtual, so they are called here and not in the constructor,
// where the derived overrides could not be reached yet. ShowList comes last because it fills the
// list box that SetUpList receives.
int CRouteListScreen::InitRes() {
    CSceneBase::InitRes();
    LoadGroups(g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1));
    SetUpList(this, CreateListBox(), m_nRowLayoutID, kBackMenuID);
    ShowList();
    return 1;
}

void CRouteListScreen::LoadGroups(CGFile* share) {
    // The frame's ground covers the whole screen: the list body goes over it.
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    LoadUIResource(share, kHelpGroupID, 0, 1, nullptr, 0);
}

void CRouteListScreen::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

int CRouteListScreen::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CRouteListScreen::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 1;
    }
    switch (object->GetID()) {
        case kBackButtonID:
            g_obSystemFunctionApp.GoBackJob();
            break;
        case kHelpButtonID:
            g_obSystemFunctionApp.ChangeJob(kHelpJob, -1, nullptr);
            break;
        default:
            break;
    }
    return 1;
}

int CRouteListScreen::Render() {
    return RenderScreenView(*this);
}

int CRouteListScreen::DialogEndCallback(CSceneBase*, unsigned int result) {
    EnableRender(1, 0);
    return result == 1 ? 0 : -1;
}
