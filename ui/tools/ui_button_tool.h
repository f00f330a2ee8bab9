#pragma once
// CUIButtonTool (shape 10): the tool of a view while a button is pressed. The press and the
// moves go to the control the view captured; a release over it runs the screen's beep hook and
// command, a release elsewhere deselects it. The view's redraw flag follows the control's dirty
// flag after every step.
#include "ui/tools/mouse_tool.h"

class CUIButtonTool : public CMouseTool {
public:
    static constexpr ToolShape kShape = 10;
    CUIButtonTool() : CMouseTool(kShape) {}

    int OnRepeatDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;

protected:
    // The tools that build on the button tool's press and repeat under a shape of their own.
    explicit CUIButtonTool(ToolShape shape) : CMouseTool(shape) {}
};
