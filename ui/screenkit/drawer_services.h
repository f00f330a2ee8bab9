#pragma once
// What a screen's drawer needs from the layers above the user-interface framework: its menu, the
// paged dragging view of the find and browse screens, and the application core's scene-move
// effect. The application provides both; the drawer reaches them only through these interfaces.
#include "ui/views/ui_dragging_child_view.h"

class CProcessTarget;

// The drawer's content: a dragging child view (scene id -1, linked into its parent's children)
// that the user can also swipe sideways one page at a time. The drawer sets its paging.
class CDrawerMenu : public CUIDraggingChildView {
public:
    explicit CDrawerMenu(CSceneBase* parent) : CUIDraggingChildView(parent, -1, 1) {}
    ~CDrawerMenu() override = default;

    // The target the menu's moves run on; the drawer's own moves too.
    virtual CProcessTarget* GetProcessTarget() = 0;
    virtual void SetPageWidth(int width) = 0;
    // A release that moved more than the threshold sideways within the time limit turns a page.
    virtual void SetSwipeThreshold(int pixels) = 0;
    virtual void SetSwipeTimeLimit(float seconds) = 0;
};

class CDrawerServices {
public:
    virtual ~CDrawerServices() = default;

    // A new menu, a child of the parent scene, which owns it from then on.
    virtual CDrawerMenu* CreateDraggingMenu(CSceneBase* parent) = 0;
    // Starts a move of the scene's edges by the deltas over the time on the target (a scene-move
    // process, instruction 8197); nothing for a null scene.
    virtual void RunSceneMoveEffect(CProcessTarget* target, CSceneBase* scene, int left, int top, int right,
                                    int bottom, float seconds) = 0;
};
