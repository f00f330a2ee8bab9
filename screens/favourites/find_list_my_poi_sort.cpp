/*
 * Lets the user choose the order of the favourite-place list and stores the choice in the
 * configuration. The base class builds the screen and calls CreateListBox and then ResetListData,
 * which selects the row of the stored order. A tap leads through SelectedRow to
 * ListSelReturnCallback, which writes the row number itself as the order, so the sequence of
 * kOrderStrings must match the stored values.
 */
#include "screens/favourites/find_list_my_poi_sort.h"

#include "app/core/load_string.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "drawing/batch_draw.h"
#include "screens/favourites/find_list_my_poi.h"
#include "screens/screen_registration.h"

namespace {

[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindListMyPOISort>({CUIFindListMyPOISort::kSceneID});

// A row's name: at most 31 characters.
constexpr int kLabelUnits = 32;

}  // namespace

CUIFindListMyPOISort::CUIFindListMyPOISort(CSceneBase* parent, int sceneID, int link)
    : CMyPOIChoiceScreen(parent, sceneID, link, kTitleString) {}

CNNUIListBox* CUIFindListMyPOISort::CreateListBox() {
    return new CNUIMyPOISortListBox(this);
}

void CUIFindListMyPOISort::ResetListData() {
    CNNUIListBox* list = GetPlainListBox();
    if (!list) {
        return;
    }
    SetItemCount(kOrderCount, kListItemID);
    // Without a configuration the four rows still appear, but no stored order is selected here.
    if (m_pConfig) {
        list->SetSelIndex(m_pConfig->general.Int(CUIFindListMyPOI::kOrderOffset));
    }
}

int CUIFindListMyPOISort::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    if (object->GetID() == kBackButtonID) {
        g_obSystemFunctionApp.GoBackJob();
    } else if (object->GetID() == kListItemID || object->GetID() == kRowLayoutItemID) {
        ListSelReturnCallback(SelectedRow());
    }
    return 0;
}

void CUIFindListMyPOISort::ListSelReturnCallback(int row) {
    // SelectedRow gives -1 when there is no list box; such a row stores nothing and leaves the
    // screen open.
    if (row < 0 || row >= kOrderCount) {
        return;
    }
    if (m_pConfig) {
        m_pConfig->general.SetInt(CUIFindListMyPOI::kOrderOffset, row);
    }
    g_obSystemFunctionApp.GoBackJob();
}

void CNUIMyPOISortListBox::OnItemDraw(CNUIListItem* item, int index) {
    CNUIList::OnItemDraw(item, index);
    if (!MBeginBatchDraw(GetBackBuffer())) {
        return;
    }
    unsigned short label[kLabelUnits] = {};
    // Row 1, for example, takes string 41034; an index outside 0 to 3 falls back to the last
    // string, 41036.
    const long string = index >= 0 && index < CUIFindListMyPOISort::kOrderCount ? kOrderStrings[index]
                                                                                  : kOrderStrings[3];
    LoadString(string, label, kLabelUnits - 1);
    DrawLabel(*item, label);
    MEndBatchDraw();
}
