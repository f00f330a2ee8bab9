#pragma once
// CUIImeNumKB: the number keyboard, a view of UI file 11632 (package 8) whose keys 11633 to 11644
// type "0123456789.-" into the input record of its result view (scene 3120 unless set otherwise).
// Its mode says which of "." and "-" are shown and whether the keys type at all. No scene of this
// system opens it.
#include "screens/input/ime_core.h"
#include "ui/views/layout_mode_view.h"

class CUIImeNumKB : public CUILayoutModeView, public CUIImeCore {
public:
    static constexpr unsigned short kGroupID = 11632;
    static constexpr unsigned short kFirstKeyID = 11633;
    static constexpr unsigned short kDotKeyID = 11643;
    static constexpr unsigned short kMinusKeyID = 11644;
    static constexpr int kDefaultResultView = 3120;
    // The characters of the keys from 11633 on.
    static constexpr char kKeyCharacters[] = "0123456789.-";

    CUIImeNumKB(CSceneBase* parent, int sceneID, int link);

    int InitRes() override;
    // Stores the mode and shows "." and "-" by it: 1 neither; 2 "." only; 3 both; 4 and 5 "-"
    // only. Any other mode changes nothing.
    void ChangeMode(int mode);
    int GetMode() const { return m_nMode; }
    // A key sends its character in modes 1, 3 and 5 only.
    int DoMouseLUpFunction(CUIBase* object) override;
    // Appends the character to the input record of the result view, with notification; nothing
    // when that scene is not open or has no input record.
    void SendChar(unsigned short ch);
    int Render() override;

private:
    int m_nMode = 0;
};
