/*
 * Builds and runs the frame shared by the short choice lists, leaving the rows and the meaning of
 * a choice to the derived screens. InitRes loads the groups, has the derived class create its list
 * box, and then lets it prepare and announce its choices. The list box class hides the unused
 * button in each row it creates and offers DrawLabel to the derived row drawing.
 */
#include "screens/favourites/my_poi_choice_screen.h"

#include "app/core/load_string.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "screens/screen_render.h"
#include "ui/controls/ui_text.h"

namespace {

// Titles: at most 63 characters.
constexpr int kTitleUnits = 64;
// The row layout's crossings button, which the choices do not use.
constexpr unsigned short kCrossingsID = 60064;

}  // namespace

CMyPOIChoiceScreen::CMyPOIChoiceScreen(CSceneBase* parent, int sceneID, int link, long titleString)
    : CUILayoutModeView(parent, sceneID, link), m_nTitleString(titleString) {}

int CMyPOIChoiceScreen::InitRes() {
    CSceneBase::InitRes();
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    // The frame's ground covers the screen, so it comes first and the list body over it.
    LoadUIResource(share, kFrameGroupID, 1, 1, nullptr, 0);
    // Only the frame is loaded with clearing; the 0 here and for the help group keeps what was
    // loaded before.
    LoadUIResource(share, kBodyGroupID, 0, 1, nullptr, 0);
    const int loaded = LoadUIResource(share, kHelpGroupID, 0, 1, nullptr, 0) ? 1 : 0;
    // The list is used below without a null check, so CreateListBox must return an object.
    CNNUIListBox* list = CreateListBox();
    SetUpList(this, list, kRowLayoutID, kBackMenuID);
    // This handles the list's default field, while OnCreateListItem handles the rows; the id check
    // leaves any other control in that field visible.
    if (CUIBase* crossings = list->GetDefaultField(LIST_FIELD_ANCHOR); crossings && crossings->GetID() == kCrossingsID) {
        crossings->SetVisible(0);
    }
    unsigned short title[kTitleUnits] = {};
    LoadString(m_nTitleString, title, kTitleUnits - 1);
    UpdateItem_Title(title);
    // ResetListData may rely on what PrepareChoices sets up, so this order must stay.
    PrepareChoices();
    ResetListData();
    UpdateCtrlStatus();
    return loaded;
}

void CMyPOIChoiceScreen::ReleaseRes() {
    CUIView::ReleaseRes();
    ReleaseList();
}

int CMyPOIChoiceScreen::CreateCallBack(CUIBase* object) {
    if (object && (object->GetID() == kHelpButtonID || object->GetID() == kOldHelpButtonID)) {
        object->SetVisible(0);
    }
    return 0;
}

int CMyPOIChoiceScreen::DoMouseLDownFunction(CUIBase* object) {
    PressListControl(object);
    return 0;
}

int CMyPOIChoiceScreen::Render() {
    return RenderScreenView(*this);
}

int CMyPOIChoiceScreen::SelectedRow() const {
    CNNUIListBox* list = GetPlainListBox();
    return list ? list->GetSelIndex() : -1;
}

void CMyPOIChoiceListBox::OnCreateListItem(CNUIListItem* item, int index) {
    CNNUIListBox::OnCreateListItem(item, index);
    if (CUIBase* crossings = item->GetItem(LIST_FIELD_ANCHOR)) {
        crossings->SetVisible(0);
    }
}

void CMyPOIChoiceListBox::DrawLabel(const CNUIListItem& item, const unsigned short* text) {
    auto* part = dynamic_cast<CUIText*>(item.GetItem(LIST_FIELD_TEXT));
    if (!part || !text) {
        return;
    }
    // The width comes from the text part and the height from the whole row: a part at x 40, 200
    // wide, in a row at y 100, 60 high, gives the rectangle 40, 100, 240, 160.
    const tagRECT rect{part->GetX(), item.GetY(), part->GetX() + part->GetWidth(), item.GetY() + item.GetHeight()};
    part->DrawText(text, &rect, nullptr);
}
