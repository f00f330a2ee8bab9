/*
 * Shows a message and closes on a release or when its time runs out. InitParam fills the text;
 * InitRes loads the group given by m_nGroupID and starts the timer, and CreateCallBack picks out
 * the text area that Render draws into. BeginRender checks the timer, so the time-out takes effect
 * at the start of a frame. A derived box can change the group in its constructor and override
 * DoComandButton to give other results.
 */
#include "screens/find/show_message_dialog.h"

#include <cstdint>

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "foundation/mstring.h"
#include "screens/dialog_veil.h"
#include "screens/find/dialog_message_text.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"

namespace {

// The route-failure message and the travel-book searches' "nothing found".
constexpr int kRouteFailureScene = 3170;
constexpr int kNothingFoundScene = 3181;

[[maybe_unused]] const bool g_registered =
    RegisterScreenClass<CUIShowMessageDialog>({kRouteFailureScene, kNothingFoundScene});

}  // namespace

CUIShowMessageDialog::CUIShowMessageDialog(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0) {}

void CUIShowMessageDialog::InitParam(void* text, void* stringID) {
    if (text) {
        MStrNCpy(m_szText, static_cast<const unsigned short*>(text), kTextUnits - 1);
        return;
    }
    // Emptied first so that no earlier text remains if LoadString writes nothing.
    m_szText[0] = 0;
    LoadString(static_cast<long>(reinterpret_cast<intptr_t>(stringID)), m_szText, kTextUnits - 1);
}

int CUIShowMessageDialog::InitRes() {
    CSceneBase::InitRes();
    // A layout switch makes the objects anew: the one remembered before is gone.
    m_pTextArea = nullptr;
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    // Comes after the reset above, because CreateCallBack stores the new layout's text area.
    LoadUIResource(share, static_cast<unsigned short>(m_nGroupID), 1, 1, nullptr, 0);
    m_timer.InitTime(TIMER_ENDLESS_LIFE, kTimeOutSeconds, 1);
    // Without its group the box shows nothing, but it is up and ends with its time-out.
    return 1;
}

int CUIShowMessageDialog::CreateCallBack(CUIBase* object) {
    if (!object) {
        return 0;
    }
    const unsigned short id = object->GetID();
    if (id == kTextAreaID) {
        m_pTextArea = object;
        // Right and bottom are position plus size: x 10 and width 200 give a right edge of 210.
        m_rcTextArea = tagRECT{object->GetX(), object->GetY(), object->GetX() + object->GetWidth(),
                               object->GetY() + object->GetHeight()};
    } else if (id >= kFirstButtonID && id <= kLastButtonID && id != kCloseButtonID) {
        // The text area's id 13330 also lies in this range, but the branch above takes it first.
        // Ids outside the range, such as the confirm box's 13345, are left as they are.
        object->SetVisible(0);
    }
    return 0;
}

int CUIShowMessageDialog::BeginRender() {
    const int result = BeginVeiledDialogRender(*this);
    if (m_timer.TimeOut(0)) {
        m_timer.InitTime(TIMER_ENDLESS_LIFE, kTimeOutSeconds, 0);
        EndDialog(0);
    }
    return result;
}

int CUIShowMessageDialog::DoMouseLUpFunction(CUIBase* object) {
    if (object) {
        DoComandButton(object->GetID());
    }
    return 1;
}

void CUIShowMessageDialog::DoComandButton(int) {
    EndDialog(0);
}

int CUIShowMessageDialog::Render() {
    RenderScreenView(*this);
    if (m_pTextArea) {
        DrawDialogMessage(*this, *m_pTextArea, m_rcTextArea, m_szText);
    }
    return 0;
}
