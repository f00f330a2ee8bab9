#pragma once
// CUIShowMessageConfirm (scene 3182): the yes/no box, a message box with a yes button (13345) in
// group 13342 of the Share package. Yes ends it with 1; any other object, and the 20-second
// time-out, with 0 (no). The main menu asks with it whether to end the application, the
// navigation toolbar whether to end the simulated drive.
#include "screens/find/show_message_dialog.h"

class CUIShowMessageConfirm final : public CUIShowMessageDialog {
public:
    static constexpr unsigned short kConfirmGroupID = 13342;
    static constexpr unsigned short kYesButtonID = 13345;

    CUIShowMessageConfirm(CSceneBase* parent, int sceneID, int link);
    ~CUIShowMessageConfirm() override = default;

    // 1 for the yes button, 0 for any other object.
    void DoComandButton(int id) override;
};
