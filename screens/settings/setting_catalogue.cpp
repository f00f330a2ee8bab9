#include "screens/settings/setting_catalogue.h"

#include <cstddef>

#include "app/settings/system_config_blocks.h"

namespace {

constexpr SSettingField kNoField{SETTING_STORE_NONE, 0};

constexpr SSettingField Option(unsigned short offset) {
    return {SETTING_STORE_OPTION, offset};
}

constexpr SSettingField General(unsigned short offset) {
    return {SETTING_STORE_GENERAL, offset};
}

// The route-option byte that holds the default routing method.
constexpr SSettingField kRouteMethod{SETTING_STORE_ROUTE, 4};

constexpr long kRouteLabels[] = {41010, 41011, 41012, 41013};
constexpr int kRouteValues[] = {0, 6, 3, 2};
constexpr long kVoiceLabels[] = {41018, 41019, 41020, 41021};
constexpr long kCameraLabels[] = {41023, 41024, 41025};
constexpr long kSpeedLabels[] = {41038, 41039, 41040};
constexpr long kDayNightLabels[] = {41026, 41027, 41028};
constexpr long kMyPOIOrderLabels[] = {41029, 41030, 41031, 41032};
constexpr long kGeneral688Labels[] = {41065, 41066, 41067, 41068};
constexpr long kGeneral680Labels[] = {41033, 41034, 41035, 41036};
constexpr long kOption586Labels[] = {41076, 41077, 41078};
constexpr long kPromptVolumeLabels[] = {41043, 41044, 41042};

// The voice row shows "default voice" while option byte 566 is 1.
constexpr SSettingField kVoiceDefaultFlag = Option(566);

const SSettingChoiceGroup kChoiceGroups[] = {
    {SETTING_ITEM_ROUTE_METHOD, 67, 4, 41009, kRouteLabels, kRouteValues, kRouteMethod, -1, kNoField, 0},
    {SETTING_ITEM_VOICE, 10, 4, 41016, kVoiceLabels, nullptr, Option(SWendaxCfg_Option::kSelectedVoice), 0,
     kVoiceDefaultFlag, 41017},
    {SETTING_ITEM_CAMERA_WARNING, 15, 3, 41022, kCameraLabels, nullptr,
     Option(SWendaxCfg_Option::kCameraWarning), -1, kNoField, 0},
    {SETTING_ITEM_SPEED_WARNING, 19, 3, 41037, kSpeedLabels, nullptr, Option(SWendaxCfg_Option::kSpeedWarning),
     -1, kNoField, 0},
    {SETTING_ITEM_DAY_NIGHT, 29, 3, 41057, kDayNightLabels, nullptr,
     Option(SWendaxCfg_Option::kProfileStyleBySun), 0, kNoField, 0},
    {34, 35, 4, 41060, kMyPOIOrderLabels, nullptr, General(676), 0, kNoField, 0},
    {42, 43, 4, 41064, kGeneral688Labels, nullptr, General(688), 0, kNoField, 0},
    {47, 48, 4, 41069, kGeneral680Labels, nullptr, General(680), 0, kNoField, 0},
    {54, 55, 3, 41075, kOption586Labels, nullptr, Option(586), 0, kNoField, 0},
    // Option byte 571 is also the volume slider's (0 .. 10): a level above 2 shows as the
    // highest choice and marks none, and showing never rewrites it.
    {SETTING_ITEM_PROMPT_VOLUME, 74, 3, 41041, kPromptVolumeLabels, nullptr, Option(571), 2, kNoField, 0},
};

// The junction-view exit boards keep their own byte (592); the junction-view mode (563, 0 .. 2)
// is not a check's to overwrite.
const SSettingCheck kChecks[] = {
    {SETTING_ITEM_EXIT_BOARDS, 41051, Option(592)},
    {23, 41052, Option(SWendaxCfg_Option::kAutoScale)},
    {24, 41053, Option(SWendaxCfg_Option::kMap2North)},
    {25, 41054, Option(SWendaxCfg_Option::kDisplayStraight)},
    {26, 41055, Option(595)},
    {27, 41056, Option(596)},
    {58, 41079, Option(SWendaxCfg_Option::kViewShowRoadName)},
    {59, 41080, Option(SWendaxCfg_Option::kViewShowPOI)},
    {SETTING_ITEM_AUTO_BRIGHTNESS, 41005, Option(587)},
    {SETTING_ITEM_CHOSEN_LAYERS_ONLY, 41081, Option(SWendaxCfg_Option::kViewShowPOIByUser)},
};

// The brightness level is stored where it is shown, so a level set is kept.
const SSettingSlider kSliders[] = {
    {SETTING_ITEM_VOLUME, 41002, Option(571), true},
    {SETTING_ITEM_BRIGHTNESS_LEVEL, 41004, Option(572), false},
};

struct SSettingLabel {
    int item;
    long label;
};

// Headings, plain labels and the rows that open a screen, a dialog or a sub-box of their own.
const SSettingLabel kLabels[] = {
    {SETTING_ITEM_NAVI_HEADING, 41001},
    {SETTING_ITEM_BRIGHTNESS, 41003},
    {4, 41006},
    {5, 41007},
    {SETTING_ITEM_SYSTEM_STATUS, 41008},
    {9, 41017},
    {32, 41058},
    {SETTING_ITEM_MYPOI_CATEGORIES, 41059},
    {SETTING_ITEM_IMPORT_PHOTOS, 41061},
    {SETTING_ITEM_DELETE_FAVOURITES, 41062},
    {41, 41063},
    {SETTING_ITEM_CLEAR_HISTORY, 41070},
    {53, 41074},
    {SETTING_ITEM_POI_LAYERS, 41081},
    {SETTING_ITEM_SYSTEM_HEADING, 41085},
    {SETTING_ITEM_ABOUT, 41086},
    {SETTING_ITEM_MAPS, 41087},
    {64, 41071},
    {65, 41072},
    {SETTING_ITEM_RESTORE_DEFAULTS, 41073},
    {SETTING_ITEM_LAYER_HEADING, 41082},
};

constexpr long kAboutValue = 40059;

template <typename Entry, std::size_t N>
const Entry* FindByItem(const Entry (&table)[N], int item) {
    for (const Entry& entry : table) {
        if (entry.item == item) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

int ReadSettingField(const SWendax_Config& config, SSettingField field) {
    switch (field.store) {
        case SETTING_STORE_OPTION:
            return config.option.Byte(field.offset);
        case SETTING_STORE_GENERAL:
            return config.general.Int(field.offset);
        case SETTING_STORE_ROUTE:
            return config.routeOption.Byte(field.offset);
        default:
            return -1;
    }
}

void WriteSettingField(SWendax_Config& config, SSettingField field, int value) {
    switch (field.store) {
        case SETTING_STORE_OPTION:
            config.option.SetByte(field.offset, static_cast<uint8_t>(value));
            break;
        case SETTING_STORE_GENERAL:
            config.general.SetInt(field.offset, value);
            break;
        case SETTING_STORE_ROUTE:
            config.routeOption.SetByte(field.offset, static_cast<uint8_t>(value));
            break;
        default:
            break;
    }
}

const SSettingChoiceGroup* ChoiceGroupOfParent(int item) {
    for (const SSettingChoiceGroup& group : kChoiceGroups) {
        if (group.parent == item) {
            return &group;
        }
    }
    return nullptr;
}

const SSettingChoiceGroup* ChoiceGroupOfChoice(int item) {
    for (const SSettingChoiceGroup& group : kChoiceGroups) {
        if (item >= group.firstChoice && item < group.firstChoice + group.count) {
            return &group;
        }
    }
    return nullptr;
}

int ChoiceValue(const SSettingChoiceGroup& group, int choice) {
    return group.values ? group.values[choice] : choice;
}

int SelectedChoice(const SSettingChoiceGroup& group, const SWendax_Config& config) {
    if (ReadSettingField(config, group.overrideFlag) == 1) {
        return -1;
    }
    const int value = ReadSettingField(config, group.field);
    for (int choice = 0; choice < group.count; ++choice) {
        if (ChoiceValue(group, choice) == value) {
            return choice;
        }
    }
    return -1;
}

long ChoiceGroupValueLabel(const SSettingChoiceGroup& group, const SWendax_Config& config) {
    if (ReadSettingField(config, group.overrideFlag) == 1) {
        return group.overrideLabel;
    }
    const int choice = SelectedChoice(group, config);
    if (choice >= 0) {
        return group.choiceLabels[choice];
    }
    return group.fallback >= 0 ? group.choiceLabels[group.fallback] : 0;
}

const SSettingCheck* FindSettingCheck(int item) {
    return FindByItem(kChecks, item);
}

const SSettingSlider* FindSettingSlider(int item) {
    return FindByItem(kSliders, item);
}

long SettingItemLabel(int item) {
    if (const SSettingChoiceGroup* group = ChoiceGroupOfParent(item)) {
        return group->parentLabel;
    }
    if (const SSettingChoiceGroup* group = ChoiceGroupOfChoice(item)) {
        return group->choiceLabels[item - group->firstChoice];
    }
    if (const SSettingCheck* check = FindSettingCheck(item)) {
        return check->label;
    }
    if (const SSettingSlider* slider = FindSettingSlider(item)) {
        return slider->label;
    }
    const SSettingLabel* label = FindByItem(kLabels, item);
    return label ? label->label : 0;
}

long SettingItemFixedValue(int item) {
    return item == SETTING_ITEM_ABOUT ? kAboutValue : 0;
}
