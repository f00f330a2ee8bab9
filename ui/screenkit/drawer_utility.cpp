#include "ui/screenkit/drawer_utility.h"

#include "ui/screenkit/drawer_services.h"
#include "ui/lists/scene_move_process.h"

namespace {

// The drag bound of a handle inside the frame: the handle's corner may go back by as much as it
// is longer than the frame along the drag direction, and no further.
tagRECT DragBound(const CUIBase& frame, const CUIBase& handle, int direction) {
    tagRECT bound{0, 0, 0, 0};
    if (direction == CUIDraggingChildView::DRAG_WAY_HORIZONTAL && handle.GetWidth() > frame.GetWidth()) {
        bound.left = frame.GetWidth() - handle.GetWidth();
    }
    if (direction == CUIDraggingChildView::DRAG_WAY_VERTICAL && handle.GetHeight() > frame.GetHeight()) {
        bound.top = frame.GetHeight() - handle.GetHeight();
    }
    return bound;
}

}  // namespace

CDraggingUtility::CDraggingUtility(CDrawerServices& services) : m_services(services) {}

void CDraggingUtility::InitScene_Handler(CSceneBase* scene, CGFile* file, int direction, int draggable) {
    // A screen calls this again after a layout switch: the positions of the new layout replace
    // the old ones rather than hiding behind them.
    m_DrawerGroup.DeleteAll();
    m_DrawerGroup.LoadUIResource(file, m_nDrawerGroupID, nullptr, 1, nullptr, 0);
    CUIBase* frame = m_DrawerGroup.FindID(m_nFrameObjectID);
    if (m_pDrawerMenu || !frame || !scene) {
        return;
    }
    m_pDrawerMenu = m_services.CreateDraggingMenu(scene);
    if (!m_pDrawerMenu) {
        return;
    }
    ShowMenu(scene, file, *frame);
    SetUpDragging(*frame, direction, draggable);
}

void CDraggingUtility::ShowMenu(CSceneBase* scene, CGFile* file, const CUIBase& frame) {
    CDrawerMenu& menu = *m_pDrawerMenu;
    menu.CreateVirtualScene(scene, 1);
    menu.SetActive(1);
    menu.SetVisible(1);
    menu.EnableInput(1);
    menu.LoadUIResource(file, m_nMenuGroupID, 1, 1, nullptr, 0);
    menu.SetPoint(frame.GetX(), frame.GetY());
    menu.SetWidth(frame.GetWidth());
    menu.SetHeight(frame.GetHeight());
    // Without a root flip surface there is nothing to draw into; the menu then keeps drawing
    // into its parent's surface as any virtual scene.
    CSceneBase* root = scene->GetRoot();
    M_DIB* rootFlip = root ? root->GetFlipRecord() : nullptr;
    if (MDibIsExist(rootFlip) && menu.CreateFlip(rootFlip, 0)) {
        menu.InheritBackground(1, 0, 0, 0, 0, 0, 0);
        menu.Flip(FLIP_PRESENT);
    }
}

void CDraggingUtility::SetUpDragging(const CUIBase& frame, int direction, int draggable) {
    CDrawerMenu& menu = *m_pDrawerMenu;
    if (CUIBase* handle = menu.Find(m_nHandleObjectID, 0)) {
        tagRECT window{0, 0, handle->GetWidth(), handle->GetHeight()};
        menu.UseChildScene(&window);
        tagRECT bound = DragBound(frame, *handle, direction);
        menu.UseDragBounding(draggable, &bound);
        if (draggable) {
            // The menu drags sideways unless told otherwise; a vertical drawer drags up and down.
            if (direction == CUIDraggingChildView::DRAG_WAY_VERTICAL) {
                menu.SetDragWay(CUIDraggingChildView::DRAG_WAY_VERTICAL);
            }
            menu.SetPageWidth(frame.GetWidth());
        }
    }
    menu.SetHitWholeBox(1);
    menu.SetSwipeThreshold(kSwipeThreshold);
    menu.SetSwipeTimeLimit(kSwipeTimeLimit);
    menu.EnableDragging(draggable);
}

void CDraggingUtility::SwitchDrawer() {
    if (m_bClosed) {
        DrawerOn();
    } else {
        DrawerOff();
    }
}

void CDraggingUtility::DrawerOn() {
    CUIBase* open = m_DrawerGroup.FindID(m_nOpenObjectID);
    if (open && m_pDrawerMenu && open->GetHeight() > m_pDrawerMenu->GetHeight() && SlideMenuTopTo(*open)) {
        m_bClosed = 0;
    }
}

void CDraggingUtility::DrawerOff() {
    CUIBase* closed = m_DrawerGroup.FindID(m_nClosedObjectID);
    if (closed && m_pDrawerMenu && closed->GetHeight() <= m_pDrawerMenu->GetHeight() && SlideMenuTopTo(*closed)) {
        m_bClosed = 1;
    }
}

bool CDraggingUtility::SlideMenuTopTo(const CUIBase& position) {
    CProcessTarget* target = m_pDrawerMenu->GetProcessTarget();
    if (!target || target->GetInstruction() == CNUISceneMoveProcess::kProcessID) {
        return false;
    }
    m_services.RunSceneMoveEffect(target, m_pDrawerMenu, 0, position.GetY() - m_pDrawerMenu->GetY(), 0, 0,
                                  kSlideSeconds);
    return true;
}

CUIBase* CDraggingUtility::FindMenuObject(unsigned short id) const {
    return m_pDrawerMenu ? m_pDrawerMenu->Find(id, 0) : nullptr;
}
