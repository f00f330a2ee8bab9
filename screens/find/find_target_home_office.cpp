/*
 * Serves two scenes with one dialog that asks how to pick the home or the office place. IsHome,
 * which compares the scene id, decides which title is visible and which job a button starts.
 * InitRes loads the group, CreateCallBack adjusts its titles, and DoMouseLUpFunction then either
 * changes the job or ends the dialog.
 */
#include "screens/find/find_target_home_office.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/dialog_veil.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindTargetHomeOffice>(
    {CUIFindTargetHomeOffice::kHomeScene, CUIFindTargetHomeOffice::kOfficeScene});

}  // namespace

CUIFindTargetHomeOffice::CUIFindTargetHomeOffice(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0) {}

int CUIFindTargetHomeOffice::BeginRender() {
    return BeginVeiledDialogRender(*this);
}

int CUIFindTargetHomeOffice::InitRes() {
    CSceneBase::InitRes();
    CGFile* find = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1);
    return LoadUIResource(find, kHomeOfficeGroupID, 1, 1, nullptr, 0) ? 1 : 0;
}

int CUIFindTargetHomeOffice::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (object->GetID() == kHomeTitleID) {
        object->SetVisible(IsHome() ? 1 : 0);
    } else if (object->GetID() == kOfficeTitleID) {
        object->SetVisible(IsHome() ? 0 : 1);
    }
    return 0;
}

int CUIFindTargetHomeOffice::DoMouseLUpFunction(CUIBase* object) {
    // A null object counts as id 0, which matches no button, so it ends in the default branch. In
    // the office scene, 60084 starts 0x090A0000 and 60085 starts 0x400B0000.
    switch (object ? object->GetID() : 0) {
        case kPickOnMapButtonID:
            g_obSystemFunctionApp.ChangeJob(IsHome() ? kHomeMapJob : kOfficeMapJob, -1, nullptr);
            break;
        case kPickFromListButtonID:
            g_obSystemFunctionApp.ChangeJob(IsHome() ? kHomeListJob : kOfficeListJob, -1, nullptr);
            break;
        case kCloseButtonID:
            EndDialog(2);
            break;
        default:
            break;
    }
    return 1;
}
