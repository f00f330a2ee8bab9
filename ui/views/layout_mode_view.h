#pragma once
// The base classes of every screen. CUILayoutModeView is a view that rebuilds its resources when
// the screen layout switches (landscape and portrait) and gives the host's button feedback on a
// press of a control that asks for it. CUILayoutModeDialog is such a view that can also be started
// as a dialog, and can darken everything drawn behind it.
#include "ui/scenes/layout_switch_note.h"
#include "ui/views/dialog_base.h"
#include "ui/views/ui_view.h"

class CUILayoutModeView : public CUIView, public CLayoutSwitchServiceNote {
public:
    CUILayoutModeView(CSceneBase* parent, int sceneID, int link) : CUIView(parent, sceneID, link) {}
    ~CUILayoutModeView() override = default;

    // The layout switched: ReleaseRes, then InitRes.
    void ServiceNote() override;
    // Button feedback when the pressed control's beep flag is exactly 1; 0.
    int DoMouseLDownFunctionBeep(CUIBase* object, unsigned char beep) override;
    int DoMouseLUpFunctionBeep(CUIBase*, unsigned char) override { return 0; }
};

class CUILayoutModeDialog : public CUILayoutModeView, public CDialogBase {
public:
    // `snapshot` is the dialog part's snapshot flag.
    CUILayoutModeDialog(CSceneBase* parent, int sceneID, int link, int snapshot)
        : CUILayoutModeView(parent, sceneID, link), CDialogBase(this, snapshot) {}
    ~CUILayoutModeDialog() override = default;

    // The view's frame start; with the dim flag, then everything in the back buffer darkened.
    int BeginRender() override;
    int DoMouseLDownFunctionBeep(CUIBase* object, unsigned char beep) override {
        return CUILayoutModeView::DoMouseLDownFunctionBeep(object, beep);
    }
    int DoMouseLUpFunctionBeep(CUIBase* object, unsigned char beep) override {
        return CUILayoutModeView::DoMouseLUpFunctionBeep(object, beep);
    }

    void SetDimBackground(int dim) { m_bDimBackground = dim; }
    int GetDimBackground() const { return m_bDimBackground; }

private:
    void DimBackBuffer();

    int m_bDimBackground = 0;
};
