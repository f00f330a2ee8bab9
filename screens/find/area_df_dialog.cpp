/*
 * Fills the ten rows with names from the map at construction, lends that member array to the list
 * box in InitRes, and turns a taken row into the area filter of the caller's search record.
 * Selecting and taking are separate steps: the list box only marks a row, and the mouse-up handler
 * passes the marked index to cmdList. InitParam has to supply the record first, since cmdList does
 * nothing without it.
 */
#include "screens/find/area_df_dialog.h"

#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/search/find_function_app.h"
#include "screens/find/area_chooser_frame.h"
#include "screens/find/area_df_list_box.h"
#include "screens/find/find_q9_ime_input.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9AreaDFCN>({SCENE_FIND_AREA_DF_CN});

}  // namespace

CUIFindQ9AreaDFCN::CUIFindQ9AreaDFCN(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 0) {
    for (int i = 0; i < kRowCount; ++i) {
        SAreaDFRow& row = m_Rows[i];
        row.city = kDistrictCities[i];
        row.town = kAllTowns;
        const SAdmArea area{static_cast<int16_t>(row.city), static_cast<int16_t>(row.town)};
        g_obFindFunctionApp.GetKW_Q9_AreaName(&area, row.name, SAreaDFRow::kNameUnits);
    }
    m_nRowCount = kRowCount;
}

void CUIFindQ9AreaDFCN::InitParam(void* output, void*) {
    m_pOutput = static_cast<CFINDQ9IMEInput*>(output);
}

int CUIFindQ9AreaDFCN::InitRes() {
    CSceneBase::InitRes();
    LoadChooserFrame(*this, CHOOSER_BACK_13241);
    SetUpList(this, new CNUIAreaDFFindListBox(this), kRowLayoutID, kBackMenuID);
    SetChooserTitle(*this, kTitleString);
    ResetListData(m_Rows, m_nRowCount);
    UpdateCtrlStatus();
    return 1;
}

void CUIFindQ9AreaDFCN::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

CNUIAreaDFFindListBox* CUIFindQ9AreaDFCN::DistrictList() const {
    return static_cast<CNUIAreaDFFindListBox*>(GetFindListBox());
}

void CUIFindQ9AreaDFCN::ResetListData(const SAreaDFRow* rows, int count) {
    // RowName tests a row against both the list's own count and the rows held, so the two calls
    // must get the same count. The list box keeps the bare pointer, so the rows must outlive it.
    SetItemCount(count, kListItemID);
    if (CNUIAreaDFFindListBox* list = DistrictList()) {
        list->SetDataArray(rows, count);
        list->GotoPos(0);
    }
}

void CUIFindQ9AreaDFCN::cmdList(int row) {
    if (row < 0 || row >= m_nRowCount || !m_pOutput) {
        return;
    }
    // Row 3, for example, gives city 86 with the town value for all its towns.
    const SAdmArea district{static_cast<int16_t>(m_Rows[row].city), static_cast<int16_t>(m_Rows[row].town)};
    m_pOutput->m_stFilter = MakeAreaFilter(&district, 1);
    EndDialog(1);
}

int CUIFindQ9AreaDFCN::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (IsChooserBack(object->GetID())) {
        EndDialog(0);
    } else if (object->GetID() == kRowOKID && GetListBox()) {
        // A negative index is turned away by cmdList's range check, which leaves the dialog open.
        cmdList(GetListBox()->GetSelIndex());
    }
    return 0;
}

int CUIFindQ9AreaDFCN::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindQ9AreaDFCN::CreateCallBack(CUIBase* object) {
    HideChooserObject(object);
    return 0;
}

int CUIFindQ9AreaDFCN::Render() {
    return RenderScreenView(*this);
}
