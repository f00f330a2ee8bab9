/*
 * Gives list screens a shared setup for their list box, page controls and bottom drawer. Either
 * SetUpList remembers the list, prepares the page controls and then the drawer; PressListControl
 * divides presses between the two. ReleaseList takes everything down again and must run before the
 * screen sets up another list, since the pointers are simply overwritten.
 */
#include "screens/find/list_screen_parts.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_drawer_services.h"
#include "ui/lists/find_list_box.h"
#include "ui/screenkit/drawer_services.h"
#include "ui/views/ui_view.h"

namespace {

constexpr int kVertical = 1;
constexpr int kNotDraggable = 0;

}  // namespace

CListScreenParts::CListScreenParts() : CDraggingUtility(ScreenDrawerServices()) {
    m_nDrawerGroupID = kDrawerGroupID;
    m_nFrameObjectID = kClosedPlaceID;
    m_nHandleObjectID = kMenuPictureID;
    // The closed place 30024 serves as both the frame and the closed position, while 30025 marks
    // the open one.
    m_nOpenObjectID = kOpenPlaceID;
    m_nClosedObjectID = kClosedPlaceID;
}

void CListScreenParts::SetUpList(CUIView* screen, CNUIFullDataFindListBox* listBox, unsigned short rowLayoutID,
                                 unsigned short menuGroupID) {
    CGFile* find = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1);
    m_pFindListBox = listBox;
    m_nRowLayoutGroupID = rowLayoutID;
    InitScene_PageInfo(screen, find, listBox);
    SetUpDrawer(screen, find, menuGroupID);
}

void CListScreenParts::SetUpList(CUIView* screen, CNNUIListBox* listBox, unsigned short rowLayoutID,
                                 unsigned short menuGroupID) {
    CGFile* find = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_FIND, 1);
    m_pPlainListBox = listBox;
    m_nRowLayoutGroupID = rowLayoutID;
    InitScene_PageInfo(screen, find, find, listBox);
    SetUpDrawer(screen, find, menuGroupID);
}

void CListScreenParts::SetUpDrawer(CUIView* screen, CGFile* find, unsigned short menuGroupID) {
    m_nMenuGroupID = menuGroupID;
    // The handler setup has to come before the topmost setting, which needs the drawer menu. The
    // menu may still be null afterwards, hence the test.
    InitScene_Handler(screen, find, kVertical, kNotDraggable);
    // The open drawer lies over the list and the page buttons (which float on top themselves).
    if (m_pDrawerMenu) {
        m_pDrawerMenu->SetTopMost(1);
    }
}

// Each pointer is cleared once its scene is destroyed, so a repeated call skips it. The drawer is
// marked closed again, so an open state does not carry over to the next setup.
void CListScreenParts::ReleaseList() {
    if (m_pFindListBox) {
        m_pFindListBox->DestroyScene(1);
        m_pFindListBox = nullptr;
    }
    if (m_pPlainListBox) {
        m_pPlainListBox->DestroyScene(1);
        m_pPlainListBox = nullptr;
    }
    if (m_pDrawerMenu) {
        m_pDrawerMenu->DestroyScene(1);
        m_pDrawerMenu = nullptr;
    }
    m_bClosed = 1;
    RealseScene_PageInfo();
}

void CListScreenParts::PressListControl(const CUIBase* object) {
    if (!object) {
        return;
    }
    if (object->GetID() == kDrawerButtonID) {
        SwitchDrawer();
    } else {
        cmdPageButton(object->GetID());
    }
}

void CListScreenParts::DisableMenuObject(unsigned short id) {
    if (CUIBase* object = FindMenuObject(id)) {
        object->SetEnabled(0, 1);
    }
}
