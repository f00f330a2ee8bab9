#pragma once
// CUIImeQ9EngKB: the letter keyboard, a view of UI file 11516 (package 8) whose 40 keys from
// 11517 type digits, capital letters, "-", ",", "." and a space into the input record linked to
// it. No scene of this system opens it.
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CImeInput;

class CUIImeQ9EngKB : public CUILayoutModeView, public CPaintLink {
public:
    static constexpr unsigned short kGroupID = 11516;
    static constexpr unsigned short kFirstKeyID = 11517;
    // The characters of the keys from 11517 on.
    static constexpr char kKeyCharacters[] = "1234567890QWERTYUIOPASDFGHJKL-ZXCVBNM,. ";
    static constexpr int kKeyCount = sizeof(kKeyCharacters) - 1;
    // The scene whose view draws again once a key has typed.
    static constexpr int kTypingViewID = 3122;

    CUIImeQ9EngKB(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

    // The record the keys type into (not owned; null types nothing).
    void LinkInput(CImeInput* input) { m_pInput = input; }

    int InitRes() override;
    // A key appends its character to the linked record with notification, then scene 3122, when
    // open, stops ignoring its UI.
    int DoMouseLUpFunction(CUIBase* object) override;
    // A pressed key is raised above its neighbours before the press is handled.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // Shows or hides all 40 keys.
    void SetVisbleKB(int visible);
    int Render() override;

private:
    CImeInput* m_pInput = nullptr;
};
