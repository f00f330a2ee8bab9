/*
 * Turns the message box into a question by replacing the group number in the constructor, ahead of
 * the InitRes that loads it, and giving the yes button its own result.
 */
#include "screens/find/show_message_confirm.h"

#include "screens/screen_registration.h"

namespace {

constexpr int kConfirmScene = 3182;

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIShowMessageConfirm>({kConfirmScene});

}  // namespace

CUIShowMessageConfirm::CUIShowMessageConfirm(CSceneBase* parent, int sceneID, int link)
    : CUIShowMessageDialog(parent, sceneID, link) {
    m_nGroupID = kConfirmGroupID;
}

void CUIShowMessageConfirm::DoComandButton(int id) {
    EndDialog(id == kYesButtonID ? 1 : 0);
}
