/*
 * Shows a chosen place's name and state in a modal pop-up and reports the tapped control to its
 * owner. The record reaches it through InitParam and the controls through InitRes; both end in
 * ShowRecord, so the contents are filled in whichever of the two comes last. The pop-up changes
 * nothing in the store itself.
 */
#include "screens/favourites/my_poi_action_sel.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "screens/favourites/my_poi_texts.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_text.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIMyPOIActionSel>({CUIMyPOIActionSel::kSceneID});

// The feedback flag that asks the view for the press feedback.
constexpr unsigned char kPressFeedback = 1;

}  // namespace

CUIMyPOIActionSel::CUIMyPOIActionSel(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0) {
    // The list behind the pop-up stays in view, dimmed.
    SetDimBackground(1);
}

void CUIMyPOIActionSel::InitParam(const tagMYPOI_INFOQ3* record) {
    // Only the pointer is kept, so the record must outlive the pop-up; the list passes its own
    // member m_ActionRecord for this.
    m_pRecord = record;
    ShowRecord();
}

// Does nothing without a record and passes over each control that is not found, so it can run
// before the group is loaded and be repeated.
void CUIMyPOIActionSel::ShowRecord() {
    if (!m_pRecord) {
        return;
    }
    if (auto* name = dynamic_cast<CUIText*>(Find(kNameTextID))) {
        unsigned short text[kMyPOINameUnits];
        ReadMyPOIText(*m_pRecord, MYPOI_TEXT_NAME, text, kMyPOINameUnits);
        name->SetText(text);
    }
    if (auto* pin = dynamic_cast<CUIButton*>(Find(kPinButtonID))) {
        pin->SetClicked(CMyPOICtrl::CheckItemInLock(m_pRecord) ? 1 : 0);
    }
    if (CUIBase* keep = Find(kKeepButtonID)) {
        keep->SetEnabled(CMyPOICtrl::CheckItemRecent(m_pRecord) ? 1 : 0, 1);
    }
}

int CUIMyPOIActionSel::InitRes() {
    CSceneBase::InitRes();
    CGFile* browse = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_BROWSE_MAP, 1);
    const int loaded = LoadUIResource(browse, kGroupID, 1, 1, nullptr, 0) ? 1 : 0;
    ShowRecord();
    return loaded;
}

int CUIMyPOIActionSel::CreateCallBack(CUIBase* object) {
    if (object) {
        object->SetBeep(kPressFeedback);
    }
    return 0;
}

int CUIMyPOIActionSel::DoMouseLUpFunction(CUIBase* object) {
    // The id becomes the dialog's result: 16054, for example, makes the list's cmdShowActMenuRst
    // call ToggleLock, while 16050 matches no case there and changes nothing.
    if (object) {
        EndDialog(object->GetID());
    }
    return 0;
}

int CUIMyPOIActionSel::Render() {
    return RenderScreenView(*this);
}
