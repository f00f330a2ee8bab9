#pragma once
// CUIImeFindQ9Result: the live result strip, a view of UI file 11501 (package 8) over a search
// input record of its owner: the keyword, and beside it the name of the chosen place or, while
// none is chosen, language string 40205; its backspace key works on that record. No scene of this
// system opens it.
#include "screens/input/ime_find_q9_result.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/dialog_base.h"
#include "ui/views/layout_mode_view.h"

class CUIImeFindQ9Result : public CUILayoutModeView,
                           public CPaintLink,
                           public CDialogOwner,
                           public CImeFindQ9Result {
public:
    static constexpr unsigned short kGroupID = 11501;
    static constexpr unsigned short kChosenTextID = 11503;
    static constexpr unsigned short kNoteTextID = 11504;
    static constexpr unsigned short kKeywordTextID = 11505;
    static constexpr unsigned short kBackspaceID = 11506;
    static constexpr unsigned short kHiddenID = 11507;
    static constexpr long kNoChoiceString = 40205;

    CUIImeFindQ9Result(CSceneBase* parent, int sceneID, int link)
        : CUILayoutModeView(parent, sceneID, link) {}

    int InitRes() override;
    // 11503, 11504 and 11507 start hidden.
    int CreateCallBack(CUIBase* object) override;
    // Backspace removes the last character of the record's keyword, then UpdateKeyin.
    int DoMouseLUpFunction(CUIBase* object) override;
    // The keyword changed: the record is told first, then the strip shows it (UpdateDisplayInfo).
    void UpdateKeyin();
    // The keyword in 11505; with a chosen place its name up to the first "|" in 11503, else
    // string 40205 in 11504; then the strip stops ignoring its UI. Nothing without a record.
    void UpdateDisplayInfo();
    // A dialog of the strip ended: it draws again.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;
    int Render() override;
};
