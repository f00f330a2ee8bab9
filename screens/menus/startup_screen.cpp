/*
 * Loads the start-up screen's one resource group from a path looked up at run time, with InitRes
 * giving 0 if the lookup or the load fails.
 */
#include "screens/menus/startup_screen.h"

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_registration.h"
#include "ui/packages/ui_group_data.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIStartup>({SCENE_STARTUP});

}  // namespace

CUIStartup::~CUIStartup() {
    // The group is taken out of the manager before it is released, and a null result is skipped.
    if (CUIGroupData* group = m_UIGroupManager.Remove(kGroupID)) {
        group->Release();
    }
}

int CUIStartup::InitRes() {
    CSceneBase::InitRes();
    unsigned short path[kPathUnits] = {};
    if (!g_obSystemFunctionApp.GetCfgPath_DepMainUI(path, kPathUnits, PSU_STARTUP)) {
        return 0;
    }
    return LoadUIResource(path, kGroupID, 1, 1, nullptr, 0) ? 1 : 0;
}
