// The settings screen's sub-boxes: a second settings list that slides in from the right over the
// main list with the choices of a row, the point-of-interest layers, the maps or the brightness,
// and slides out again.
#include <vector>

#include "app/core/psu_table.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "guidance/route_ctrl.h"
#include "screens/settings/setting_catalogue.h"
#include "screens/settings/setting_screen.h"
#include "ui/controls/ui_button.h"
#include "ui/lists/scene_move_process.h"

namespace {

using Rows = std::vector<SCreateListGroupID>;

CGFile* SettingPackage() {
    return g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SETTING, 1);
}

// A slide counts as running for as long as its target holds the scene move instruction.
bool Moving(const CProcessTargetOwner& slide) {
    return slide.GetTarget()->GetInstruction() == CNUISceneMoveProcess::kProcessID;
}

// The avoid options that follow the routing method in the route parameters.
constexpr unsigned char kAvoidOptions = 3;

}  // namespace

// Both lists move during a slide, each with its own target, so one of them still moving is enough.
bool CUISetting::IsSliding() const {
    return Moving(m_MainSlide) || Moving(m_SubSlide);
}

void CUISetting::DestroySubBox() {
    if (m_pSubBox) {
        // The instruction is removed before the box is destroyed, so that the slide does not go on
        // moving a box that is gone.
        m_SubSlide.GetTarget()->CleanInstruction();
        m_pSubBox->DestroyScene(1);
        m_pSubBox = nullptr;
    }
    // Reset even when there was no box, so that each caller starts from the closed state.
    m_bSubBoxOpen = false;
}

// Builds one row per item id from first to last, both included: 60 to 62 gives three rows. The row
// number passed in is not used. The earlier sub-box goes first, so an empty range ends with no
// sub-box at all.
void CUISetting::ExtendSubSettingBox(int, int first, int last, unsigned int group) {
    DestroySubBox();
    if (last < first) {
        return;
    }
    Rows rows;
    for (int item = first; item <= last; ++item) {
        rows.push_back({group, static_cast<unsigned int>(item)});
    }
    CUISettingListBox* box = NewList();
    box->SetListMode(LIST_MODE_SINGLE_CHECK);
    box->CreateGroupList(SettingPackage(), rows.data(), static_cast<int>(rows.size()));
    SlideSubBoxIn(box);
}

// Lists three fixed rows and then one row per table entry. kLayerRowsBefore must equal the number
// of fixed rows, because SetMapLayoutUserDefSwitchAll subtracts it to get from a row to its table
// entry.
void CUISetting::ExtendSubSettingBox_MapSetting(int) {
    DestroySubBox();
    CUISettingListBox* box = NewList();
    box->SetListMode(LIST_MODE_SINGLE_CHECK);
    // Fills the box's own table, whose count the loop below needs.
    box->GetPOILayerInfo();
    Rows rows{{CUISettingListBox::ROW_CHECK, SETTING_ITEM_CHOSEN_LAYERS_ONLY},
              {CUISettingListBox::ROW_HEADING, SETTING_ITEM_LAYER_HEADING},
              {CUISettingListBox::ROW_LAYER_BUTTONS, SETTING_ITEM_LAYER_BUTTONS}};
    for (int k = 0; k < box->GetPOILayerTable().GetCount(); ++k) {
        // The id counts table entries, not map layers: if the first visible layer is 7, its row is
        // still SETTING_ITEM_FIRST_LAYER + 0.
        rows.push_back({CUISettingListBox::ROW_CHECK, static_cast<unsigned int>(SETTING_ITEM_FIRST_LAYER + k)});
    }
    box->CreateGroupList(SettingPackage(), rows.data(), static_cast<int>(rows.size()));
    // The switches of the button row are plain buttons, not the row's choice mark.
    if (CNUIListItem* buttons = box->GetListItem(kLayerRowsBefore - 1)) {
        if (auto* allOff = dynamic_cast<CUIButton*>(buttons->GetItem(LIST_FIELD_TRAILING))) {
            allOff->SetToggle(0);
        }
    }
    SlideSubBoxIn(box);
    // Has to follow SlideSubBoxIn: it does nothing until the box is marked open, and PlaceList
    // would set the full height again.
    SizeLayerSubBox();
}

void CUISetting::ExtendSubSettingBox_Map(int) {
    // Tested before DestroySubBox, so without maps a sub-box that is already there stays.
    if (m_Maps.empty()) {
        return;
    }
    DestroySubBox();
    Rows rows;
    // The id range limits the rows: maps that would fall after SETTING_ITEM_LAST_MAP are not
    // listed.
    for (size_t k = 0; k < m_Maps.size() && SETTING_ITEM_FIRST_MAP + k <= SETTING_ITEM_LAST_MAP; ++k) {
        rows.push_back({kChoiceRowGroup, static_cast<unsigned int>(SETTING_ITEM_FIRST_MAP + k)});
    }
    CUISettingListBox* box = NewList();
    box->SetListMode(LIST_MODE_SINGLE_CHECK);
    box->SetMapList(m_Maps);
    box->CreateGroupList(SettingPackage(), rows.data(), static_cast<int>(rows.size()));
    SlideSubBoxIn(box);
}

void CUISetting::ExtendSubSettingBox_BL(int) {
    DestroySubBox();
    const Rows rows{{CUISettingListBox::ROW_CHECK, SETTING_ITEM_AUTO_BRIGHTNESS},
                    {CUISettingListBox::ROW_SLIDER, SETTING_ITEM_BRIGHTNESS_LEVEL}};
    CUISettingListBox* box = NewList();
    box->SetListMode(LIST_MODE_SINGLE_CHECK);
    box->CreateGroupList(SettingPackage(), rows.data(), static_cast<int>(rows.size()));
    // Stored ahead of SlideSubBoxIn because EnableBrightnessLevel finds the slider through
    // m_pSubBox.
    m_pSubBox = box;
    EnableBrightnessLevel();
    SlideSubBoxIn(box);
}

void CUISetting::EnableBrightnessLevel() {
    // Index 1 is the slider row, the second one in ExtendSubSettingBox_BL; the two must be changed
    // together.
    CNUIListItem* level = m_pSubBox ? m_pSubBox->GetListItem(1) : nullptr;
    CUIBase* slider = level ? level->GetItem(LIST_FIELD_ANCHOR) : nullptr;
    if (slider && m_pCfgOption) {
        slider->SetEnabled(m_pCfgOption->Byte(587) == 0 ? 1 : 0, 1);
    }
}

void CUISetting::SlideSubBoxIn(CUISettingListBox* box) {
    m_pSubBox = box;
    // Gives the box the whole list area first. The point and the zero width set below then replace
    // that as the start of the slide: a main list at x 10 and 300 wide puts the box at x 310.
    // Without a main list nothing slides and the box keeps the whole area.
    PlaceList(*box);
    if (m_pMainList) {
        // The sub-box starts as a sliver at the main list's right edge and grows leftwards over
        // it while the main list narrows to its left edge.
        box->SetPoint(m_pMainList->GetX() + m_pMainList->GetWidth(), m_pMainList->GetY());
        box->SetWidth(0);
        g_obProcessFunctionApp.RunSlideChangeSceneEffect(m_MainSlide.GetTarget(), m_SubSlide.GetTarget(),
                                                         m_pMainList, box, 0, SLIDE_CHANGE_HORIZONTAL_BACK,
                                                         kSlideSeconds);
    }
    m_bSubBoxOpen = true;
}

// Runs the slide of SlideSubBoxIn the other way, with lists and targets swapped. A call during a
// slide is dropped, so the two effects cannot overlap.
void CUISetting::CloseSubSettingBox() {
    if (!m_pSubBox || !m_pMainList || IsSliding()) {
        return;
    }
    g_obProcessFunctionApp.RunSlideChangeSceneEffect(m_SubSlide.GetTarget(), m_MainSlide.GetTarget(), m_pSubBox,
                                                     m_pMainList, 0, SLIDE_CHANGE_HORIZONTAL_FORWARD,
                                                     kSlideSeconds);
    // m_pSubBox stays set, since the box is still moving out; OnUpdateUI destroys it when the
    // slide is over.
    m_bSubBoxOpen = false;
}

// The kind of sub-box is not stored but recognised by its first row, so the chosen-layers row has
// to stay first in ExtendSubSettingBox_MapSetting.
bool CUISetting::IsLayerSubBox() const {
    CNUIListItem* first = m_pSubBox ? m_pSubBox->GetListItem(0) : nullptr;
    return first && first->GetID() == SETTING_ITEM_CHOSEN_LAYERS_ONLY;
}

void CUISetting::SizeLayerSubBox() {
    if (!m_bSubBoxOpen || !IsLayerSubBox() || !m_pCfgOption) {
        return;
    }
    CUIBase* area = Find(kListAreaID, kListGroupID);
    if (!area) {
        return;
    }
    const bool chosenOnly = m_pCfgOption->Byte(SWendaxCfg_Option::kViewShowPOIByUser) != 0;
    const int height = chosenOnly ? area->GetHeight() : m_pSubBox->GetItemHeight();
    tagRECT window;
    m_pSubBox->GetSourceRect(&window);
    // The top stays where it was and only the bottom moves: from a top of 0, an area 240 high and
    // rows 60 high give a bottom of 240 or 60.
    window.bottom = window.top + height;
    m_pSubBox->UseChildScene(&window);
    m_pSubBox->SetHeight(height);
}

void CUISetting::SetMapLayoutUserDefSwitchAll(int on) {
    if (m_bSubBoxOpen && IsLayerSubBox() && m_pSubBox->GetCount() > kLayerRowsBefore) {
        CSettingPOILayerTable& shown = m_pSubBox->GetPOILayerTable();
        // Row minus kLayerRowsBefore is the table entry, so row 5 is entry 2. The same index goes
        // into the screen's table and the box's, which relies on both listing the same layers in
        // the same order.
        for (int row = kLayerRowsBefore; row < m_pSubBox->GetCount(); ++row) {
            const int item = m_pSubBox->GetListItem(row)->GetID();
            CUIButton* check = CUISettingListBox::RowCheck(m_pSubBox->GetListItem(row));
            // Rows past the last checked layer, or without a check button, are passed over and
            // keep their flags.
            if (item > SETTING_ITEM_LAST_CHECKED_LAYER || !check) {
                continue;
            }
            check->SetClicked(on);
            check->AssignNowBitmap(on ? BUTTON_BITMAP_PRESSED : BUTTON_BITMAP_NORMAL);
            m_LayerTable.SetShown(row - kLayerRowsBefore, on != 0);
            shown.SetShown(row - kLayerRowsBefore, on != 0);
        }
    }
    if (m_pCfgOption) {
        m_LayerTable.Store(*m_pCfgOption);
    }
}

void CUISetting::TakeChoice(CUIBase* object) {
    const SSettingChoiceGroup* group = ChoiceGroupOfChoice(object->GetID());
    const int index = m_pSubBox ? m_pSubBox->GetSelIndex() : -1;
    if (!group || !m_pConfig || m_pSubBox->GetSelItem() != object || index < 0 || index >= group->count) {
        CloseSubSettingBox();
        return;
    }
    const int value = ChoiceValue(*group, index);
    if (group->parent == SETTING_ITEM_ROUTE_METHOD) {
        TakeRouteMethod(value);
        return;
    }
    // The old value and the override flag have to be read before the two writes below replace
    // them.
    const int before = ReadSettingField(*m_pConfig, group->field);
    const bool overridden = ReadSettingField(*m_pConfig, group->overrideFlag) == 1;
    WriteSettingField(*m_pConfig, group->overrideFlag, 0);
    WriteSettingField(*m_pConfig, group->field, value);
    // Taking a choice also ends an override, so the row is refreshed even if the field keeps its
    // value: field 2 with the flag at 1 and choice 2 still counts as a change.
    if (before != value || overridden) {
        ShowSelectedRowValue();
    }
    CloseSubSettingBox();
}

// Relies on TakeChoice having checked m_pConfig.
void CUISetting::TakeRouteMethod(int value) {
    const SSettingChoiceGroup& group = *ChoiceGroupOfParent(SETTING_ITEM_ROUTE_METHOD);
    const int before = ReadSettingField(*m_pConfig, group.field);
    WriteSettingField(*m_pConfig, group.field, value);
    if (value == before || !m_pRouteCtrl) {
        CloseSubSettingBox();
        return;
    }
    m_pRouteCtrl->SetRouteParam_Preset(static_cast<uint8_t>(value));
    for (unsigned char avoid = 0; avoid < kAvoidOptions; ++avoid) {
        // Options 0, 1 and 2 are all set to 0, so avoid settings made under the earlier method do
        // not carry over.
        m_pRouteCtrl->SetRouteParam_Avoid(avoid, 0);
    }
    ShowSelectedRowValue();
    if (!g_obDataFunctionApp.IsRouted()) {
        CloseSubSettingBox();
        return;
    }
    // The route is planned again with the new method; the choices stay in view meanwhile.
    m_pRouteCtrl->ClearResultPath();
    // The old result is cleared before this call. This is the one way through a taken choice that
    // does not close the sub-box.
    g_obNaviFunctionApp.RouteDoneCheck();
}
