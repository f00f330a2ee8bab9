#pragma once
// CUIImeQPinHanSel (scene 3136): the candidate row of the pinyin keyboard, opened over it when
// there are more candidates than its inline buttons show. It pages through the pinyin engine's
// candidates a row of buttons at a time (twelve, as the keyboard sets it) and shows the typed
// letters in upper case. Its UI file is 11687 of package 8. The presses on its objects go on to
// the keyboard (its parent view), which acts on them and updates the row.
#include "foundation/page_through_view.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/layout_mode_view.h"

class CUIText;

class CUIImeQPinHanSel final : public CUILayoutModeView, public CPaintLink, public CPageThroughView {
public:
    static constexpr unsigned short kGroupID = 11687;
    static constexpr unsigned short kBackID = 11688;
    static constexpr unsigned short kLettersTextID = 11689;
    static constexpr unsigned short kFirstButtonID = 11690;
    static constexpr unsigned short kPageTextID = 11702;
    static constexpr unsigned short kPreviousPageID = 11703;
    static constexpr unsigned short kNextPageID = 11704;
    // The buttons the UI file holds, and the number a row starts with.
    static constexpr int kMaxButtons = 12;
    static constexpr int kInitialButtons = 10;

    CUIImeQPinHanSel(CSceneBase* parent, int sceneID, int link) : CUILayoutModeView(parent, sceneID, link) {}

    // Marks the resources loaded and loads the UI file; 1 when it loaded.
    int InitRes() override;
    void ReleaseRes() override;
    // Remembers the letters text.
    int CreateCallBack(CUIBase* object) override;
    int Render() override;

    // How many row buttons a page has (0 to 12).
    void SetButtonCount(int count);
    int GetButtonCount() const { return m_nButtonCount; }
    // The typed letters of the pinyin engine in upper case into 11689.
    void UpdateEditPhoneKeyIn();
    // Row button i shows candidate page x buttons + i of the engine's last search (nothing past
    // the end).
    void UpdateSelText();

private:
    int m_nButtonCount = kInitialButtons;
    CUIText* m_pLettersText = nullptr;
};
