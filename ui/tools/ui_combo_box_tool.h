#pragma once
// CNUIComboBoxTool (shape 203): the pointer tool of a folded combo box. A press captures the
// combo box's object under the pointer (its face) and forwards the press to it; a release on the
// same object toggles the drop-down, any other release ends the gesture as every tool does.
#include "ui/tools/mouse_tool.h"

class CUIBase;

class CNUIComboBoxTool : public CMouseTool {
public:
    static constexpr ToolShape kShape = 203;

    CNUIComboBoxTool() : CMouseTool(kShape) {}
    ~CNUIComboBoxTool();

    int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;

    CUIBase* GetCaptured() const { return m_pCaptured; }

private:
    // Holds a reference to the object, so that a face replaced mid-gesture leaves nothing dangling.
    void Capture(CUIBase* object);

    CUIBase* m_pCaptured = nullptr;
};
