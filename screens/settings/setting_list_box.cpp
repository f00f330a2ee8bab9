#include "screens/settings/setting_list_box.h"

#include "app/core/load_string.h"
#include "app/processes/monitor_system_sound.h"
#include "app/settings/system_config_blocks.h"
#include "app/stores/mypoi_ctrl.h"
#include "foundation/mstring.h"
#include "host/host_bridge.h"
#include "mapengine/map_engine.h"
#include "screens/screen_dialogs.h"
#include "screens/settings/setting_catalogue.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_scroll_bar.h"
#include "ui/controls/ui_text.h"

bool g_bImportPhoto = false;

namespace {

// Units of a row's text, terminator included.
constexpr int kTextUnits = 128;

// The system sound the volume slider plays at its new level.
constexpr int kLevelSound = 0;

// The dialogs rows open over the list, by item.
struct SItemDialog {
    int item;
    int scene;
};
constexpr SItemDialog kItemDialogs[] = {
    {SETTING_ITEM_IMPORT_PHOTOS, CUISettingListBox::kImportPhotosDialog},
    {SETTING_ITEM_DELETE_FAVOURITES, CUISettingListBox::kDeleteFavouritesDialog},
    {SETTING_ITEM_CLEAR_HISTORY, 3082},
    {SETTING_ITEM_RESTORE_DEFAULTS, 3177},
};

void SetString(CUIText* text, long id) {
    if (!text) {
        return;
    }
    unsigned short units[kTextUnits] = {};
    if (id != 0) {
        LoadString(id, units, kTextUnits - 1);
    }
    text->SetText(units);
}

CUIText* RowText(CNUIListItem* row, EListItemField field) {
    return row ? dynamic_cast<CUIText*>(row->GetItem(field)) : nullptr;
}

void ShowClicked(CUIButton* check, bool on) {
    check->SetClicked(on ? 1 : 0);
    check->AssignNowBitmap(on ? BUTTON_BITMAP_PRESSED : BUTTON_BITMAP_NORMAL);
}

}  // namespace

CUISettingListBox::CUISettingListBox(CSceneBase* parent) : CNUISettingList(parent) {}

CUIButton* CUISettingListBox::RowCheck(CNUIListItem* row) {
    return row ? dynamic_cast<CUIButton*>(row->GetItem(LIST_FIELD_ANCHOR)) : nullptr;
}

CUIText* CUISettingListBox::RowValueText(CNUIListItem* row) {
    return RowText(row, LIST_FIELD_TEXT2);
}

void CUISettingListBox::OnCreateListItem(CNUIListItem* item, int index) {
    CNUISettingList::OnCreateListItem(item, index);
    const int id = item->GetID();
    ShowLabel(item, id);
    ShowRowValue(item);
    ShowCheck(item, id);
    ShowSlider(item, id);
    MarkChoice(item, id, index);
}

void CUISettingListBox::ShowLabel(CNUIListItem* row, int item) {
    CUIText* label = RowText(row, LIST_FIELD_TEXT);
    if (!label) {
        return;
    }
    unsigned short name[CSettingPOILayerTable::kNameUnits];
    if (const CSettingPOILayerTable::SEntry* layer = m_LayerTable.GetEntry(item - SETTING_ITEM_FIRST_LAYER)) {
        CSettingPOILayerTable::LayerName(m_pMapEngine, layer->layer, name);
        label->SetText(name);
    } else if (IsMapItem(item)) {
        label->SetText(m_Maps[item - SETTING_ITEM_FIRST_MAP].displayName);
    } else {
        SetString(label, SettingItemLabel(item));
    }
}

void CUISettingListBox::ShowRowValue(CNUIListItem* row) {
    CUIText* value = RowValueText(row);
    if (!value || !m_pConfig) {
        return;
    }
    const int item = row->GetID();
    if (const SSettingChoiceGroup* group = ChoiceGroupOfParent(item)) {
        SetString(value, ChoiceGroupValueLabel(*group, *m_pConfig));
    } else if (item == SETTING_ITEM_POI_LAYERS) {
        const bool chosenOnly = m_pConfig->option.Byte(SWendaxCfg_Option::kViewShowPOIByUser) != 0;
        SetString(value, chosenOnly ? kChosenLayersText : kAllLayersText);
    } else if (const long fixed = SettingItemFixedValue(item)) {
        SetString(value, fixed);
    }
}

void CUISettingListBox::ShowCheck(CNUIListItem* row, int item) {
    CUIButton* check = RowCheck(row);
    if (!check || !m_pConfig) {
        return;
    }
    if (const SSettingCheck* entry = FindSettingCheck(item)) {
        ShowClicked(check, ReadSettingField(*m_pConfig, entry->field) != 0);
        return;
    }
    if (item >= SETTING_ITEM_FIRST_LAYER) {
        const int layer = CheckedLayerOfItem(item);
        check->SetVisible(layer >= 0 ? 1 : 0);
        if (layer >= 0) {
            ShowClicked(check, m_LayerTable.GetEntry(layer)->shown != 0);
        }
    }
}

void CUISettingListBox::ShowSlider(CNUIListItem* row, int item) {
    const SSettingSlider* entry = FindSettingSlider(item);
    auto* slider = dynamic_cast<CUIScrollBar*>(row->GetItem(LIST_FIELD_ANCHOR));
    if (!entry || !slider || !m_pConfig) {
        return;
    }
    slider->SetDirect(CUIScrollBar::SCROLL_HORIZONTAL);
    slider->SetScrollPage(kSliderPage);
    slider->SetScrollRange(0, kSliderMaximum, 0);
    slider->SetScrollPos(ReadSettingField(*m_pConfig, entry->field), 0);
    if (entry->soundsItsLevel) {
        row->SetBeep(1);
    }
}

void CUISettingListBox::MarkChoice(CNUIListItem* row, int item, int index) {
    const SSettingChoiceGroup* group = ChoiceGroupOfChoice(item);
    const bool isMap = IsMapItem(item);
    if (!group && !isMap) {
        return;
    }
    // The mark shows the current choice; the row itself takes the taps.
    if (CUIBase* mark = row->GetItem(LIST_FIELD_TRAILING)) {
        mark->SetEnabled(0, 0);
    }
    const bool current = group ? m_pConfig && SelectedChoice(*group, *m_pConfig) == item - group->firstChoice
                               : IsConfiguredMap(m_Maps[item - SETTING_ITEM_FIRST_MAP]);
    if (current) {
        SetSelIndex(index);
    }
}

void CUISettingListBox::OnSelectListItem(CNUIListItem* item, int index) {
    const int id = item->GetID();
    if (!StoreCheck(item, id)) {
        StoreSlider(item, id);
    }
    OpenItemDialog(id);
    CNUISettingList::OnSelectListItem(item, index);
}

bool CUISettingListBox::StoreCheck(CNUIListItem* row, int item) {
    CUIButton* check = RowCheck(row);
    if (!check || !m_pConfig) {
        return false;
    }
    if (const SSettingCheck* entry = FindSettingCheck(item)) {
        const bool on = ReadSettingField(*m_pConfig, entry->field) == 0;
        WriteSettingField(*m_pConfig, entry->field, on ? 1 : 0);
        ShowClicked(check, on);
        return true;
    }
    const int layer = CheckedLayerOfItem(item);
    if (layer < 0) {
        return false;
    }
    // The option byte is the truth: the screen's switches may have changed it since the table
    // was filled.
    const int byte = SWendaxCfg_Option::kViewPOILayers + m_LayerTable.GetEntry(layer)->layer;
    const bool on = m_pConfig->option.Byte(byte) == 0;
    m_LayerTable.SetShown(layer, on);
    m_LayerTable.StoreEntry(layer, m_pConfig->option);
    ShowClicked(check, on);
    return true;
}

bool CUISettingListBox::StoreSlider(CNUIListItem* row, int item) {
    const SSettingSlider* entry = FindSettingSlider(item);
    auto* slider = dynamic_cast<CUIScrollBar*>(row->GetItem(LIST_FIELD_ANCHOR));
    if (!entry || !slider || !m_pConfig) {
        return false;
    }
    WriteSettingField(*m_pConfig, entry->field, slider->GetScrollPos());
    if (entry->soundsItsLevel) {
        PlaySystemSound(kLevelSound);
    }
    return true;
}

void CUISettingListBox::OpenItemDialog(int item) {
    for (const SItemDialog& dialog : kItemDialogs) {
        if (dialog.item == item) {
            OpenScreenDialog(*this, *this, dialog.scene, nullptr);
            return;
        }
    }
}

int CUISettingListBox::DoMouseLDownFunctionBeep(CUIBase*, unsigned char flag) {
    if (flag != 1) {
        Ext_ButtonVibrate();
    }
    return 0;
}

void CUISettingListBox::GetPOILayerInfo() {
    if (m_pConfig) {
        m_LayerTable.Fill(m_pMapEngine, m_pConfig->option);
    }
}

int CUISettingListBox::DialogEndCallback(CSceneBase* dialog, unsigned int result) {
    const int scene = dialog ? dialog->GetSceneID() : 0;
    if (scene == kDeleteFavouritesDialog && result == 1) {
        if (m_pMyPOICtrl) {
            m_pMyPOICtrl->DeleteAll();
        }
        return 0;
    }
    if (scene == kImportPhotosDialog) {
        g_bImportPhoto = true;
        return result == 1 ? 0 : -1;
    }
    return -1;
}

int CUISettingListBox::CheckedLayerOfItem(int item) const {
    const int layer = item - SETTING_ITEM_FIRST_LAYER;
    return item <= SETTING_ITEM_LAST_CHECKED_LAYER && m_LayerTable.GetEntry(layer) ? layer : -1;
}

bool CUISettingListBox::IsMapItem(int item) const {
    return item >= SETTING_ITEM_FIRST_MAP && item <= SETTING_ITEM_LAST_MAP &&
           item - SETTING_ITEM_FIRST_MAP < static_cast<int>(m_Maps.size());
}

bool CUISettingListBox::IsConfiguredMap(const SSettingMapEntry& map) const {
    if (!m_pConfig) {
        return false;
    }
    unsigned short folder[SWendaxCfg_General::kMapFolderUnits];
    unsigned short name[SWendaxCfg_General::kMapPrefixUnits];
    m_pConfig->general.GetText(SWendaxCfg_General::kMapFolder, SWendaxCfg_General::kMapFolderUnits, folder);
    m_pConfig->general.GetText(SWendaxCfg_General::kMapPrefix, SWendaxCfg_General::kMapPrefixUnits, name);
    return MStrCmp(folder, map.folder) == 0 && MStrCmp(name, map.name) == 0;
}
