#pragma once
// CUIImeInputEdit: the edit line, a view that keeps a keyword of its own (a CImeFindResult) and
// shows it inside the frame of a text object of its UI file 11577 (package 8), with a backspace
// key. No scene of this system opens it; a screen that does gives it a scene of its own.
#include "screens/input/ime_input.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIText;

class CUIImeInputEdit : public CUILayoutModeView, public CImeFindResult, public CPaintLink {
public:
    static constexpr unsigned short kGroupID = 11577;
    static constexpr unsigned short kFrameTextID = 11578;
    static constexpr unsigned short kBackspaceID = 11579;
    // How far the keyword is drawn from the frame's corner.
    static constexpr int kTextOffsetX = 2;
    static constexpr int kTextOffsetY = 1;

    CUIImeInputEdit(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

    // Marks the resources loaded and loads the UI file; 1 when it loaded.
    int InitRes() override;
    void ReleaseRes() override;
    // Remembers the frame.
    int CreateCallBack(CUIBase* object) override;
    // Backspace removes the last character, with notification.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The view, then the keyword with the frame's font in the frame, moved right by 2 and down by
    // 1 pixel.
    int Render() override;

private:
    CUIText* m_pFrame = nullptr;
};
