#pragma once
// CDraggingUtility: the drawer of a screen, a strip of buttons at the screen's edge that slides
// open and closed over 0.4 s, by a button or by the user pulling it. A screen with a drawer
// derives from it beside its view class, sets the six ids of the drawer's UI objects in its
// InitRes, calls InitScene_Handler and calls SwitchDrawer from its command handler.
//
// The drawer group (a UI group of the screen's package, loaded without a view, so at the
// package's coordinates) gives the drawer's frame and its open and closed positions; the menu, a
// child scene of the screen, shows the menu group inside the frame. Opening moves the menu's top
// edge up to the open position, closing moves it back: the flag changes when a move starts, and a
// switch while a move still runs is ignored.
#include "ui/packages/ui_group_data.h"

class CDrawerMenu;
class CDrawerServices;
class CGFile;
class CSceneBase;
class CUIBase;

class CDraggingUtility {
public:
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int kSwipeThreshold = 20;
    static constexpr float kSwipeTimeLimit = 0.4f;

    // An empty drawer group, no menu, closed.
    explicit CDraggingUtility(CDrawerServices& services);
    virtual ~CDraggingUtility() = default;
    CDraggingUtility(const CDraggingUtility&) = delete;
    CDraggingUtility& operator=(const CDraggingUtility&) = delete;

    // Reloads the drawer group from the package; the first time the frame object exists, also
    // makes the menu over it as a child of the scene. Direction 0 lets a handle wider than the
    // frame be dragged sideways within it, direction 1 a taller one up and down.
    void InitScene_Handler(CSceneBase* scene, CGFile* file, int direction, int draggable);
    // Opens a closed drawer, closes an open one.
    void SwitchDrawer();
    // Slides the menu's top edge to the open position when the open object is taller than the
    // menu and no move runs on the menu; the drawer then counts as open.
    void DrawerOn();
    // Slides the menu's top edge to the closed position when the closed object is not taller
    // than the menu and no move runs on the menu; the drawer then counts as closed.
    void DrawerOff();
    // The control with the id in the menu; null without a menu.
    CUIBase* FindMenuObject(unsigned short id) const;

    CDrawerMenu* GetDrawerMenu() const { return m_pDrawerMenu; }
    int IsDrawerClosed() const { return m_bClosed; }

protected:
    unsigned short m_nDrawerGroupID = 0;   // the screen's group of the drawer's position objects
    unsigned short m_nFrameObjectID = 0;   // its object giving the drawer's rectangle
    unsigned short m_nMenuGroupID = 0;     // the group shown in the menu
    unsigned short m_nHandleObjectID = 0;  // its object whose size is the menu's visible window
    unsigned short m_nOpenObjectID = 0;    // drawer-group object at the open position
    unsigned short m_nClosedObjectID = 0;  // drawer-group object at the closed position
    CUIGroupData m_DrawerGroup;
    CDrawerMenu* m_pDrawerMenu = nullptr;  // a child scene of the screen, which owns it
    int m_bClosed = 1;

private:
    // Makes the menu a visible, active virtual child of the scene showing the menu group in the
    // frame, presented through the root scene's flip surface.
    void ShowMenu(CSceneBase* scene, CGFile* file, const CUIBase& frame);
    // The visible window, drag bound, paging and swipe settings of the menu.
    void SetUpDragging(const CUIBase& frame, int direction, int draggable);
    // Starts the slide of the menu's top edge to the position's top; false when there is no menu
    // or target, or a move still runs on it.
    bool SlideMenuTopTo(const CUIBase& position);

    CDrawerServices& m_services;
};
