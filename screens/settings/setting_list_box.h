#pragma once
// CUISettingListBox: the list of setting rows of the settings screen, its main list and every
// sub-box. Each row is a catalogue item (setting_catalogue.h) built from its row group of the
// Setting package: its label, the value the configuration holds (a value text, a check, a
// slider, or the mark of the current choice), and a click on a check, a slider or a point-of-
// interest layer stores it in the live configuration at once. Rows that open sub-boxes, screens
// or take a choice are the settings screen's to act on.
#include <vector>

#include "screens/settings/setting_poi_layers.h"
#include "ui/lists/setting_list.h"
#include "ui/screenkit/paint_links.h"
#include "ui/views/dialog_base.h"

class CUIButton;
class CUIScrollBar;
class CUIText;

// Set when the photo-import dialog ends; the photo import reads it.
extern bool g_bImportPhoto;

// One map a map sub-box offers: its folder and name (compared with the configured ones) and the
// name shown.
struct SSettingMapEntry {
    static constexpr int kFolderUnits = 260;
    static constexpr int kNameUnits = 64;
    static constexpr int kDisplayUnits = 32;
    unsigned short folder[kFolderUnits];
    unsigned short name[kNameUnits];
    unsigned short displayName[kDisplayUnits];
};

class CUISettingListBox final : public CNUISettingList, public CMapDataLink, public CDialogOwner {
public:
    // The row groups of the Setting package.
    enum ERowGroup : unsigned int {
        ROW_CHECK = 50000,
        ROW_VALUE = 50010,
        ROW_OPENS_SCREEN = 50030,
        ROW_SLIDER = 50040,
        ROW_CHOICE = 50050,
        ROW_HEADING = 50060,
        ROW_LAYER_BUTTONS = 50070,
    };
    static constexpr unsigned short kAllLayersOnButton = 50074;
    static constexpr unsigned short kAllLayersOffButton = 50075;
    static constexpr int kDeleteFavouritesDialog = 3083;
    static constexpr int kImportPhotosDialog = 3084;
    // The value texts of the layer row of the main list.
    static constexpr long kChosenLayersText = 41083;
    static constexpr long kAllLayersText = 41084;

    explicit CUISettingListBox(CSceneBase* parent);

    // The base's row, then its texts, check, slider or choice mark from the configuration; a
    // choice row whose choice is stored becomes the selected row.
    void OnCreateListItem(CNUIListItem* item, int index) override;
    // A check, a slider or a layer row stores its value; the rows of dialogs open them over the
    // list; then the base selects the row.
    void OnSelectListItem(CNUIListItem* item, int index) override;
    // The press feedback unless flag is 1.
    int DoMouseLDownFunctionBeep(CUIBase* object, unsigned char flag) override;
    // Fills the list's own layer table (once).
    void GetPOILayerInfo();
    // Dialog 3083 with result 1 deletes every favourite place: 0. Dialog 3084 sets the photo
    // import flag: 0 for result 1. -1 in every other case.
    int DialogEndCallback(CSceneBase* dialog, unsigned int result) override;

    // The value text of the row shown afresh from the configuration.
    void ShowRowValue(CNUIListItem* row);
    // The check of a row (field 4 when it is a button), or null.
    static CUIButton* RowCheck(CNUIListItem* row);
    static CUIText* RowValueText(CNUIListItem* row);

    CSettingPOILayerTable& GetPOILayerTable() { return m_LayerTable; }
    // The maps the rows 100 + k name (copied).
    void SetMapList(const std::vector<SSettingMapEntry>& maps) { m_Maps = maps; }

private:
    void ShowLabel(CNUIListItem* row, int item);
    void ShowCheck(CNUIListItem* row, int item);
    void ShowSlider(CNUIListItem* row, int item);
    void MarkChoice(CNUIListItem* row, int item, int index);
    // Toggles the check's field or the layer's flag; false when the row has no check to store.
    bool StoreCheck(CNUIListItem* row, int item);
    bool StoreSlider(CNUIListItem* row, int item);
    void OpenItemDialog(int item);
    // Layer k of a row 603 + k that still carries a check, else -1.
    int CheckedLayerOfItem(int item) const;
    bool IsMapItem(int item) const;
    bool IsConfiguredMap(const SSettingMapEntry& map) const;

    CSettingPOILayerTable m_LayerTable;
    std::vector<SSettingMapEntry> m_Maps;
};
