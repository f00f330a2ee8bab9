#pragma once
// CUIScrollBarTool (shape 11): the tool of a view while a scroll bar is pressed. Press and repeat
// are the button tool's; while the pointer moves over the bar, or is released on it, the part of
// the bar under the pointer is reported to the view as a scroll step, and a release on the bar
// then runs the view's release command with the bar.
#include "ui/tools/ui_button_tool.h"

class CUIScrollBarTool : public CUIButtonTool {
public:
    static constexpr ToolShape kShape = 11;
    CUIScrollBarTool() : CUIButtonTool(kShape) {}

    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;
};
