#include "screens/browse/route_browse_screen.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/browse/browse_drawer.h"
#include "screens/screen_drawer_services.h"
#include "screens/screen_render.h"
#include "ui/screenkit/drawer_services.h"

namespace {

constexpr int kVertical = 1;
constexpr int kNotDraggable = 0;

}  // namespace

CRouteBrowseScreen::CRouteBrowseScreen(CSceneBase* parent, int sceneID, int link, unsigned short menuGroupID)
    : CUILayoutModeView(parent, sceneID, link), CDraggingUtility(ScreenDrawerServices()) {
    m_nDrawerGroupID = kDrawerGroupID;
    m_nFrameObjectID = kClosedPlaceID;
    m_nMenuGroupID = menuGroupID;
    m_nHandleObjectID = kHandleID;
    m_nOpenObjectID = kOpenPlaceID;
    m_nClosedObjectID = kClosedPlaceID;
}

int CRouteBrowseScreen::InitRes() {
    CSceneBase::InitRes();
    InitScene_Handler(this, g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1), kVertical, kNotDraggable);
    // The route's screens act on none of the shared result menu's buttons about a place.
    if (m_nMenuGroupID == kBrowseMenuID) {
        SwitchOffMenuObjects(*this, kResultMenuPlaceButtons, 0);
    }
    return 1;
}

void CRouteBrowseScreen::ReleaseRes() {
    CUIView::ReleaseRes();
    if (m_pDrawerMenu) {
        m_pDrawerMenu->DestroyScene(1);
        m_pDrawerMenu = nullptr;
    }
    m_bClosed = 1;
}

int CRouteBrowseScreen::DoMouseLDownFunction(CUIBase* object) {
    if (object && object->GetID() == kDrawerButtonID) {
        SwitchDrawer();
    }
    return 0;
}

int CRouteBrowseScreen::Render() {
    return RenderScreenView(*this);
}
