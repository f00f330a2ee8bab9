/*
 * Lets the user pick one of ten point-of-interest types and writes its code to the caller's
 * integer. InitParam fills the table with codes and labels, InitRes then builds the list and
 * passes it that table by address, and the list box calls ListButtonReturnCallback for a tapped
 * row. TypeIcon serves the list box while drawing and needs no dialog instance.
 */
#include "screens/find/poi_type_dialog.h"

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/find/poi_type_list_box.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"

namespace {

constexpr int kSceneFindQ9Type = 3072;

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindQ9Type>({kSceneFindQ9Type});

// The point-of-interest icon of each type code 1 to 10.
constexpr int kTypeIcons[CUIFindQ9Type::kTypeCount] = {30, 1, 0, 2, 10, 13, 16, 31, 62, 48};
// The title: at most 63 characters.
constexpr int kTitleUnits = 64;

}  // namespace

CUIFindQ9Type::CUIFindQ9Type(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 1) {}

int CUIFindQ9Type::TypeIcon(uint32_t code) {
    // Codes start at 1 and the table at 0: code 4 reads kTypeIcons[3], which is icon 2. Code 0 and
    // codes above 10 give icon 0, which is also the icon of code 3.
    return code >= 1 && code <= kTypeCount ? kTypeIcons[code - 1] : 0;
}

void CUIFindQ9Type::InitParam(void* output, void*) {
    m_pOutput = static_cast<int*>(output);
    m_nEntryCount = kTypeCount;
    for (int i = 0; i < kTypeCount; ++i) {
        SPOITypeEntry& entry = m_Entries[i];
        entry = SPOITypeEntry{};
        entry.code = static_cast<uint32_t>(i + 1);
        entry.enabled = 1;
        // The label strings run in step with the codes: row 0 has code 1 and string 40509, row 9
        // has code 10 and string 40518.
        LoadString(kFirstLabelString + i, entry.label, SPOITypeEntry::kLabelUnits - 1);
    }
}

int CUIFindQ9Type::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    SetUpList(this, new CNUITypeFindListBox(this), 60010, kBackMenuID);
    unsigned short title[kTitleUnits] = {};
    LoadString(kTitleString, title, kTitleUnits - 1);
    UpdateItem_Title(title);
    ResetListData();
    UpdateCtrlStatus();
    return 1;
}

void CUIFindQ9Type::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

CNUITypeFindListBox* CUIFindQ9Type::TypeList() const {
    return static_cast<CNUITypeFindListBox*>(GetFindListBox());
}

void CUIFindQ9Type::ResetListData() {
    SetItemCount(m_nEntryCount, kListItemID);
    if (CNUITypeFindListBox* list = TypeList()) {
        list->SetPOILayerArray(m_Entries);
    }
}

void CUIFindQ9Type::ListButtonReturnCallback(int, int row) {
    // The table has room for 256 entries but ten are filled, so the filled count is the bound.
    if (row < 0 || row >= m_nEntryCount) {
        return;
    }
    if (m_pOutput) {
        *m_pOutput = static_cast<int>(m_Entries[row].code);
    }
    EndDialog(1);
}

int CUIFindQ9Type::DoMouseLUpFunction(CUIBase* object) {
    if (object && object->GetID() == kBackButtonID) {
        // Result 2 differs from the 1 of a choice, and the result screens search again on 1 alone.
        EndDialog(2);
    }
    return 0;
}

int CUIFindQ9Type::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindQ9Type::Render() {
    return RenderScreenView(*this);
}
