/*
 * Lets the user pick one of the distance classes and ends the dialog with the choice. InitRes
 * loads the groups, attaches the list and fills it; a tapped row comes back through cmdList, which
 * stores it and ends the dialog with 1. The owner can then fetch the label with GetData.
 */
#include "screens/travel/travel_distance_dialog.h"

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_registration.h"
#include "screens/screen_render.h"
#include "screens/travel/travel_book_distance_screen.h"
#include "screens/travel/travel_dist_list_box.h"

namespace {

constexpr int kSceneFindByDistance = 3191;
[[maybe_unused]] const bool g_registered = RegisterScreenClass<CUIFindByDistance>({kSceneFindByDistance});

// The title: at most 63 units.
constexpr int kTitleUnits = 64;
// The back buttons of the chooser: the choosers' title-bar back (13271, 13242), the Share back
// button (13114) and the drawer's (30002).
constexpr unsigned short kBackButtons[] = {13271, 13114, 13242, CListScreenParts::kBackButtonID};

}  // namespace

CUIFindByDistance::CUIFindByDistance(CSceneBase* parent, int sceneID, int link)
    : CUILayoutModeDialog(parent, sceneID, link, 1) {}

int CUIFindByDistance::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    LoadUIResource(share, kBackGroupID, 0, 1, nullptr, 0);
    // The list must be set up before the count, the scroll position and the control status, which
    // all work on it.
    SetUpList(this, new CNUITravelDistFindListBox(this), kRowLayoutID, kBackMenuID);
    unsigned short title[kTitleUnits] = {};
    LoadString(kTitleString, title, kTitleUnits - 1);
    UpdateItem_Title(title);
    SetItemCount(CUIFindTravelBookDistance::kClassCount, kListItemID);
    if (CNUIFullDataFindListBox* list = GetFindListBox()) {
        list->GotoPos(0);
    }
    UpdateCtrlStatus();
    return 1;
}

void CUIFindByDistance::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

// The Share back button is hidden as soon as it is created, though its ID stays among
// kBackButtons.
int CUIFindByDistance::CreateCallBack(CUIBase* object) {
    if (object && object->GetID() == 13114) {
        object->SetVisible(0);
    }
    return 0;
}

void CUIFindByDistance::cmdList(int row) {
    if (row < 0 || row >= CUIFindTravelBookDistance::kClassCount) {
        return;
    }
    // The row is stored before the dialog ends, so that GetData already gives the new class when
    // the owner handles the result.
    m_nChosenRow = row;
    EndDialog(1);
}

// Gives the pointer from g_strDistance itself, not a copy, so it can be compared with the table's
// entries. It is null while no row has been chosen.
const unsigned short* CUIFindByDistance::GetData() const {
    return m_nChosenRow >= 0 ? g_strDistance[m_nChosenRow] : nullptr;
}

int CUIFindByDistance::DoMouseLUpFunction(CUIBase* object) {
    if (!object) {
        return 0;
    }
    for (unsigned short id : kBackButtons) {
        if (object->GetID() == id) {
            cmdBack();
        }
    }
    return 0;
}

int CUIFindByDistance::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CUIFindByDistance::Render() {
    return RenderScreenView(*this);
}
