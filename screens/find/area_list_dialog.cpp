/*
 * Opens the area result file while the resources load, lets the list box read its records through
 * a pointer to the member m_File, and copies the tapped record to the caller. A tap arrives from
 * the list box through ListButtonReturnCallback, not through the mouse-up handler, which deals
 * only with back. Both ways out write the header, close the file and then end the dialog, in that
 * order.
 */
#include "screens/find/area_list_dialog.h"

#include "app/functions/function_apps.h"
#include "app/search/find_function_app.h"
#include "screens/find/area_chooser_frame.h"
#include "screens/find/area_list_list_box.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"

namespace {

constexpr int kSceneFindQ9AreaList = 3077;
constexpr int kPathUnits = 260;

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9AreaList>({kSceneFindQ9AreaList});

}  // namespace

CUIFindQ9AreaList::CUIFindQ9AreaList(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 1) {}

void CUIFindQ9AreaList::InitParam(void* output, void*) {
    m_pOutput = static_cast<SAdmArea*>(output);
}

int CUIFindQ9AreaList::InitRes() {
    CSceneBase::InitRes();
    LoadChooserFrame(*this, CHOOSER_BACK_13270);
    SetUpList(this, new CNUIAreaListFindListBox(this), kRowLayoutID, kBackMenuID);
    SetChooserTitle(*this, kTitleString);
    ResetListData();
    UpdateCtrlStatus();
    return 1;
}

void CUIFindQ9AreaList::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

CNUIAreaListFindListBox* CUIFindQ9AreaList::AreaList() const {
    return static_cast<CNUIAreaListFindListBox*>(GetFindListBox());
}

void CUIFindQ9AreaList::ResetListData() {
    unsigned short path[kPathUnits] = {};
    g_obFindFunctionApp.GetPath_FindResult(FQ9_RESULT_AREAS, path, kPathUnits);
    // A file without the header of its kind (another kind's file) lists nothing.
    m_nRowCount = m_File.Open(path) ? m_File.GetRecordCount() : 0;
    // The list box gets the handle before the count, so a row drawn because of the new count
    // already has its file. After a failed open the handle is still set, but the count is 0.
    if (CNUIAreaListFindListBox* list = AreaList()) {
        list->SetFileHandle(&m_File);
    }
    SetItemCount(m_nRowCount, kListItemID);
}

void CUIFindQ9AreaList::ListButtonReturnCallback(int id, int row) {
    // The record is read into a local first, so a failed read leaves the output, the file and the
    // dialog as they were. With 5 records, rows 0 to 4 pass and row 5 is refused.
    SAdmArea area{};
    if (id != kListItemID || row < 0 || row >= m_nRowCount ||
        !m_File.ReadData(static_cast<uint32_t>(row), &area, 1)) {
        return;
    }
    // Without an output the choice is dropped, yet the dialog still ends with result 1.
    if (m_pOutput) {
        *m_pOutput = area;
    }
    m_File.WriteHeader();
    m_File.CloseFile();
    EndDialog(1);
}

void CUIFindQ9AreaList::cmdBack() {
    m_File.WriteHeader();
    m_File.CloseFile();
    EndDialog(0);
}

int CUIFindQ9AreaList::DoMouseLUpFunction(CUIBase* object) {
    if (object && (IsChooserBack(object->GetID()) || object->GetID() == kOtherBackID)) {
        cmdBack();
    }
    return 0;
}

int CUIFindQ9AreaList::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindQ9AreaList::CreateCallBack(CUIBase* object) {
    HideChooserObject(object);
    return 0;
}

int CUIFindQ9AreaList::Render() {
    return RenderScreenView(*this);
}
