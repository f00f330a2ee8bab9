/*
 * Configures the dragging base class as a drawer with a closed and an open place, and toggles it
 * from its button. SetUpDrawer stores the object ids before InitScene_Handler builds on them;
 * ReleaseDrawer destroys the menu and marks the drawer closed.
 */
#include "screens/browse/browse_drawer.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_drawer_services.h"
#include "ui/controls/ui_base.h"
#include "ui/screenkit/drawer_services.h"

namespace {

constexpr int kVertical = 1;
constexpr int kNotDraggable = 0;

}  // namespace

CBrowseDrawer::CBrowseDrawer() : CDraggingUtility(ScreenDrawerServices()) {}

void CBrowseDrawer::SetUpDrawer(CSceneBase* screen, unsigned short menuGroupID) {
    m_nDrawerGroupID = kDrawerGroupID;
    m_nFrameObjectID = kClosedObjectID;
    m_nMenuGroupID = menuGroupID;
    m_nHandleObjectID = kHandleObjectID;
    m_nOpenObjectID = kOpenObjectID;
    m_nClosedObjectID = kClosedObjectID;
    InitScene_Handler(screen, g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1), kVertical, kNotDraggable);
}

void CBrowseDrawer::ReleaseDrawer() {
    if (m_pDrawerMenu) {
        m_pDrawerMenu->DestroyScene(1);
        // Clearing the pointer keeps a second ReleaseDrawer from destroying the menu again.
        m_pDrawerMenu = nullptr;
    }
    m_bClosed = 1;
}

int CBrowseDrawer::PressDrawerButton(const CUIBase* object) {
    if (!object || object->GetID() != kDrawerButtonID) {
        return 0;
    }
    SwitchDrawer();
    return 1;
}

void SwitchOffMenuObjects(const CDraggingUtility& drawer, std::initializer_list<unsigned short> ids, int visible) {
    for (const unsigned short id : ids) {
        // Ids the menu does not hold are skipped, so one list can serve several menus.
        if (CUIBase* object = drawer.FindMenuObject(id)) {
            object->SetEnabled(0, 1);
            object->SetVisible(visible);
        }
    }
}
