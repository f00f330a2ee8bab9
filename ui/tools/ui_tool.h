#pragma once
// CUITool (shape 1): the default tool of every view. It tracks the control under the pointer
// (the hover object, told on enter and leave), drags a movable view by its pictures, and passes
// the press and release of the captured control to the view's commands.
#include "ui/tools/mouse_tool.h"

class CUIView;

class CUITool : public CMouseTool {
public:
    static constexpr ToolShape kShape = 1;
    CUITool() : CMouseTool(kShape) {}

    int OnRepeatDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseEnter(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseLeave(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseWheel(CSceneBase* scene, short delta, tagPOINT point) override;
    int OnBeginShowHint(CSceneBase* scene, unsigned int flags, tagPOINT point) override;
    int OnEndShowHint(CSceneBase* scene, unsigned int flags, tagPOINT point) override;

    // Whether the end of a hint reaches the view; nothing sets it.
    static int c_bShowHint;

private:
    // Moves the view by the pointer's step since the latest point; c_down keeps the old position.
    static void DragStep(CUIView* view, int x, int y);
    static void MoveOutsideCapture(CUIView* view, unsigned int flags, int x, int y);
};
