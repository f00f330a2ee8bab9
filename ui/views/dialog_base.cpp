/*
 * Starts and ends dialogs through calls that return at once: the answer reaches the owner by
 * callback, before the scene is hidden or destroyed.
 */
#include "ui/views/dialog_base.h"

#include "ui/views/focus_manager.h"
#include "ui/scenes/scene_base.h"

void CDialogBase::StartDialog(CDialogOwner* owner, EDialogCloseMode mode) {
    m_pOwner = owner;
    m_eCloseMode = mode;
    if (m_pScene) {
        m_pScene->SetModal(1);
    }
}

void CDialogBase::EndDialog(unsigned int result) {
    if (m_pOwner) {
        // Focus returns first, so a callback that moves it has the last word.
        m_pOwner->DialogEndResumeFocus(m_pScene, result);
        m_pOwner->DialogEndCallback(m_pScene, result);
    }
    if (m_pScene && m_eCloseMode == DIALOG_CLOSE_HIDE) {
        m_pScene->SetVisible(0);
    } else if (m_pScene && m_eCloseMode == DIALOG_CLOSE_DESTROY) {
        m_pScene->EnableRender(0, 0);
        m_pScene->DestroyScene(0);
    }
    // A repeated EndDialog finds no owner to notify. The result is stored after the callback,
    // which should use its argument, not GetResult.
    m_pOwner = nullptr;
    m_nResult = result;
}

int CDialogOwner::DialogEndResumeFocus(CSceneBase*, unsigned int) {
    if (!m_pFocusSubset || !m_pFocusManager) {
        return 2;
    }
    m_pFocusSubset->SetFocusedIdx(m_pFocusSubset->GetFocusedIdx());
    m_pFocusManager->AttachSubset(m_pFocusSubset);
    return 1;
}
