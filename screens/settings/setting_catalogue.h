#pragma once
// The catalogue of the setting items: for every item id of the settings lists, which language
// string labels its row, which configuration field it shows and stores, and, for a row that opens
// a choice sub-box, the choices with the value each stands for. The settings list box fills its
// rows from it and the settings screen stores the choice taken through it.
#include <cstdint>

struct SWendax_Config;

// Where a setting lives in the configuration record.
enum ESettingStore : unsigned char {
    SETTING_STORE_NONE = 0,
    SETTING_STORE_OPTION,   // a byte of the option block
    SETTING_STORE_GENERAL,  // a 32-bit word of the general block
    SETTING_STORE_ROUTE,    // a byte of the route-option block
};

struct SSettingField {
    ESettingStore store;
    unsigned short offset;
};

// The field's value; -1 for no field.
int ReadSettingField(const SWendax_Config& config, SSettingField field);
// Stores the value (a byte field keeps its low 8 bits); nothing for no field.
void WriteSettingField(SWendax_Config& config, SSettingField field, int value);

// The item ids the lists and the settings screen act on.
enum ESettingItem : int {
    SETTING_ITEM_NAVI_HEADING = 0,
    SETTING_ITEM_VOLUME = 1,
    SETTING_ITEM_BRIGHTNESS = 2,
    SETTING_ITEM_SYSTEM_STATUS = 6,
    SETTING_ITEM_ROUTE_METHOD = 7,
    SETTING_ITEM_VOICE = 8,
    SETTING_ITEM_CAMERA_WARNING = 14,
    SETTING_ITEM_SPEED_WARNING = 18,
    SETTING_ITEM_EXIT_BOARDS = 22,
    SETTING_ITEM_DAY_NIGHT = 28,
    SETTING_ITEM_MYPOI_CATEGORIES = 33,
    SETTING_ITEM_IMPORT_PHOTOS = 39,
    SETTING_ITEM_DELETE_FAVOURITES = 40,
    SETTING_ITEM_CLEAR_HISTORY = 52,
    SETTING_ITEM_POI_LAYERS = 60,
    SETTING_ITEM_SYSTEM_HEADING = 61,
    SETTING_ITEM_ABOUT = 62,
    SETTING_ITEM_MAPS = 63,
    SETTING_ITEM_RESTORE_DEFAULTS = 66,
    SETTING_ITEM_BRIGHTNESS_LEVEL = 71,
    SETTING_ITEM_AUTO_BRIGHTNESS = 72,
    SETTING_ITEM_PROMPT_VOLUME = 73,
    SETTING_ITEM_FIRST_MAP = 100,
    SETTING_ITEM_LAST_MAP = 500,
    SETTING_ITEM_CHOSEN_LAYERS_ONLY = 600,
    SETTING_ITEM_LAYER_HEADING = 601,
    SETTING_ITEM_LAYER_BUTTONS = 602,
    SETTING_ITEM_FIRST_LAYER = 603,
    // Layer rows past this item show no check and store nothing.
    SETTING_ITEM_LAST_CHECKED_LAYER = 800,
};

// A row that opens a sub-box of choices: the sub-box holds the items first .. first + count - 1,
// choice i standing for values[i] (i itself without a value table) of the field. The main row
// shows the label of the choice whose value is stored, else the fallback choice's (none for -1).
struct SSettingChoiceGroup {
    int parent;
    int firstChoice;
    int count;
    long parentLabel;
    const long* choiceLabels;
    const int* values;
    SSettingField field;
    int fallback;
    // A flag that, while 1, stands for a choice outside the sub-box (shown with its own label,
    // marking none of the sub-box's choices); taking a choice clears it.
    SSettingField overrideFlag;
    long overrideLabel;
};

// The group whose main row is the item, or null.
const SSettingChoiceGroup* ChoiceGroupOfParent(int item);
// The group the choice item belongs to, or null.
const SSettingChoiceGroup* ChoiceGroupOfChoice(int item);
// The value choice i stands for.
int ChoiceValue(const SSettingChoiceGroup& group, int choice);
// The choice the stored value selects, -1 when none does (the override flag set, or a value no
// choice stands for).
int SelectedChoice(const SSettingChoiceGroup& group, const SWendax_Config& config);
// The label the main row shows for the stored values; 0 for no text.
long ChoiceGroupValueLabel(const SSettingChoiceGroup& group, const SWendax_Config& config);

// A check row: the check shows the field and a click stores it.
struct SSettingCheck {
    int item;
    long label;
    SSettingField field;
};
const SSettingCheck* FindSettingCheck(int item);

// A slider row over 0 .. kSliderMaximum, paged by 2.
struct SSettingSlider {
    int item;
    long label;
    SSettingField field;
    // The row gives no press feedback and system sound 0 plays after each change.
    bool soundsItsLevel;
};
constexpr int kSliderMaximum = 10;
constexpr int kSliderPage = 2;
const SSettingSlider* FindSettingSlider(int item);

// The label of any catalogue item (headings, labels, rows that open screens or dialogs, checks,
// sliders, choice rows and their choices); 0 for an item the catalogue does not know.
long SettingItemLabel(int item);
// The value text of a row that shows a fixed one (the about row); 0 for none.
long SettingItemFixedValue(int item);
