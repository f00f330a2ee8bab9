/*
 * Chooses, places and animates the status icons in stages. InitScene_Handler loads the groups and
 * lists the ranked icons, and CreateCallBack_Handler records the slot rectangles from the created
 * objects; DrawStatus then picks icons by rank and moves them into the slots. The two ServiceNote
 * methods run between refreshes and restart animations by comparing new data with what was kept:
 * the last fix, and the two setting flags written during a refresh. The view must be set before
 * objects are created or a refresh is asked for, because both do nothing without it.
 */
#include "mapview/scenes/system_status_btn_container.h"

#include "app/core/navi_device_status.h"
#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "host/host_bridge.h"
#include "ui/controls/ui_animation.h"
#include "ui/packages/ui_group_data.h"
#include "ui/views/ui_view.h"

namespace {

// The icons and their ranks: the warning first, then the battery, the muted sound, the GPS
// setting and the spare icon that no refresh chooses.
struct SIconRank {
    unsigned short id;
    uint32_t priority;
};
// Rank decides which icons keep a slot when more than three qualify. The battery ids rise with
// rank but not with battery code, hence the second table: 13352 has index 2 there and stands for
// code 0.
constexpr SIconRank kIconRanks[] = {
    {CSystemStatusBtnContainer::kNoFixIcon, 0},
    {13350, 1},  // battery code 7
    {13351, 2},  // battery code 8
    {13352, 3},  // battery codes 0 to 6
    {13353, 4},
    {13354, 5},
    {13355, 6},
    {13356, 7},
    {13357, 8},
    {13358, 9},
    {CSystemStatusBtnContainer::kMutedIcon, 10},
    {CSystemStatusBtnContainer::kGPSSettingIcon, 11},
    {CSystemStatusBtnContainer::kSpareIcon, 12},
};

// The battery code each battery icon stands for, by icon.
constexpr uint32_t kBatteryCodes[CSystemStatusBtnContainer::kBatteryIcons] = {7, 8, 0, 1, 2, 3, 4, 5, 6};

// The objects of the icon group the container leaves out.
int g_skippedObjects[] = {13311, 13312, 13313, 13314};

// The objects a tap on which opens the status settings.
bool OpensSettings(unsigned short id) {
    // The battery icons aren't in this list, so a tap on one does nothing.
    switch (id) {
        case CSystemStatusBtnContainer::kSpareIcon:
        case CSystemStatusBtnContainer::kNoFixIcon:
        case CSystemStatusBtnContainer::kSpareButton:
        case CSystemStatusBtnContainer::kPlainObject:
        case CSystemStatusBtnContainer::kMutedIcon:
        case CSystemStatusBtnContainer::kGPSSettingIcon:
            return true;
        default:
            return false;
    }
}

bool IsTappableIcon(unsigned short id) {
    return id == CSystemStatusBtnContainer::kSpareIcon || id == CSystemStatusBtnContainer::kNoFixIcon ||
           id == CSystemStatusBtnContainer::kSpareButton || id == CSystemStatusBtnContainer::kMutedIcon ||
           id == CSystemStatusBtnContainer::kGPSSettingIcon;
}

void Hide(CUIGroupData* group, unsigned short id) {
    if (CUIBase* object = group ? group->FindID(id) : nullptr) {
        object->SetVisible(0);
    }
}

}  // namespace

CSystemStatusBtnContainer::CSystemStatusBtnContainer() = default;

CSystemStatusBtnContainer::~CSystemStatusBtnContainer() {
    m_Buttons.RemoveAll();
}

int CSystemStatusBtnContainer::IconPriority(unsigned short id) {
    for (const SIconRank& rank : kIconRanks) {
        if (rank.id == id) {
            return static_cast<int>(rank.priority);
        }
    }
    return -1;
}

void CSystemStatusBtnContainer::InitScene_Handler(CUIView* view) {
    // Set before the groups are loaded, because CreateCallBack_Handler ignores objects while the
    // view is null.
    m_pView = view;
    if (!view) {
        return;
    }
    CGFile* share = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_SHARE, 1);
    if (CUIGroupData* icons = view->LoadUIResource(share, kIconGroupID, 0, 1, g_skippedObjects, 4)) {
        for (auto* node = icons->GetObjects().GetHead(); node; node = node->next) {
            CUIBase* object = node->object;
            const int priority = IconPriority(object->GetID());
            // An object with a rank that isn't an animation is left out of the list, since later
            // steps call Play and Stop on it.
            auto* icon = dynamic_cast<CUIAnimation*>(object);
            if (object->GetID() == kPlainObject) {
                m_pPlainObject = object;
            } else if (priority >= 0 && icon) {
                m_Buttons.AddTail({0, icon, static_cast<uint32_t>(priority)});
            }
        }
    }
    m_pIndicatorGroup = view->LoadUIResource(share, kIndicatorGroupID, 0, 1, nullptr, 0);
    Hide(m_pIndicatorGroup, kIndicatorHidden1);
    Hide(m_pIndicatorGroup, kIndicatorHidden2);
    if (m_pIndicatorGroup) {
        m_pIndicatorGroup->SetVisible(0);
    }
}

void CSystemStatusBtnContainer::CreateCallBack_Handler(CUIBase* obj) {
    if (!m_pView || !obj) {
        return;
    }
    const unsigned short id = obj->GetID();
    if (IsTappableIcon(id)) {
        obj->SetEnabled(1, 1);
        obj->SetVisible(0);
        if (auto* icon = dynamic_cast<CUIAnimation*>(obj)) {
            icon->SetHitTestMode(1);
        }
    } else if (id == kPlainObject) {
        obj->SetVisible(0);
    } else if (id >= kFirstSlot && id < kFirstSlot + kSlots) {
        // Stored as left, top, right, bottom: object 13319 at (100, 10), 40 by 30, makes
        // m_Slots[1] = {100, 10, 140, 40}.
        m_Slots[id - kFirstSlot] = {obj->GetX(), obj->GetY(), obj->GetX() + obj->GetWidth(),
                                    obj->GetY() + obj->GetHeight()};
    }
}

void CSystemStatusBtnContainer::SetHide(int hide) {
    for (auto* node = m_Buttons.GetHead(); node; node = node->next) {
        node->value.pIcon->SetEnabled(!hide, 1);
        if (hide) {
            node->value.pIcon->SetVisible(0);
        }
    }
}

void CSystemStatusBtnContainer::GetIconCenterPos(int x, int y, int width, int height, CUIBase* icon,
                                                 tagPOINT& out) {
    // A 24 wide icon in a slot at x = 100, 40 wide, starts at 108; a wider icon overhangs evenly,
    // 48 giving 96.
    out.x = x + (width - icon->GetWidth()) / 2;
    out.y = y + (height - icon->GetHeight()) / 2;
}

void CSystemStatusBtnContainer::ResetAnimationButton() {
    for (auto* node = m_Buttons.GetHead(); node; node = node->next) {
        node->value.pIcon->Stop();
        node->value.pIcon->Play();
    }
}

// Besides answering, this records the sound and GPS settings for the next configuration note. An
// icon whose block is null falls through to its own flag and so keeps its last choice; the spare
// icon takes the same path and its flag starts at 0.
bool CSystemStatusBtnContainer::Chosen(const tagSystemStatusBtnInfo& icon, const SWendaxCfg_Option* option,
                                       const SWendaxCfg_GPS* gps) {
    const unsigned short id = icon.pIcon->GetID();
    if (id == kNoFixIcon) {
        // The kept fix starts zeroed, so the warning applies until a fix with 'A' comes in.
        return m_LastFix.status != 'A';
    }
    if (id >= kFirstBatteryIcon && id < kFirstBatteryIcon + kBatteryIcons) {
        return m_nBatteryCode == kBatteryCodes[id - kFirstBatteryIcon];
    }
    if (id == kMutedIcon && option) {
        m_bSoundOn = option->Byte(kSoundOptionByte) != 0 ? 1 : 0;
        return m_bSoundOn == 0;
    }
    if (id == kGPSSettingIcon && gps) {
        m_bGPSSetting = gps->Byte(kGPSSettingByte) == 1 ? 1 : 0;
        return m_bGPSSetting != 0;
    }
    return icon.bShow != 0;
}

tagSystemStatusBtnInfo* CSystemStatusBtnContainer::IconOfPriority(uint32_t priority) {
    for (auto* node = m_Buttons.GetHead(); node; node = node->next) {
        if (node->value.nPriority == priority) {
            return &node->value;
        }
    }
    return nullptr;
}

void CSystemStatusBtnContainer::ChooseIcons(const SWendaxCfg_Option* option, const SWendaxCfg_GPS* gps) {
    int slotsTaken = 0;
    const auto count = static_cast<uint32_t>(m_Buttons.GetCount());
    for (uint32_t priority = 0; priority < count; ++priority) {
        tagSystemStatusBtnInfo* icon = IconOfPriority(priority);
        if (!icon) {
            continue;
        }
        // Chosen stands first so that it runs, and records the settings, even when the slots are
        // full. With no fix, battery code 7, the sound off and the GPS byte at 1, four icons
        // qualify and the last, the GPS-setting icon, is dropped.
        const bool shown = Chosen(*icon, option, gps) && slotsTaken < kSlots;
        icon->bShow = shown ? 1 : 0;
        slotsTaken += shown ? 1 : 0;
    }
}

// Slots are filled in list order, the order of the group's objects, not by rank. ChooseIcons flags
// at most kSlots icons, which keeps the slot index in range.
void CSystemStatusBtnContainer::PlaceIcons() {
    int slot = 0;
    for (auto* node = m_Buttons.GetHead(); node; node = node->next) {
        CUIAnimation* icon = node->value.pIcon;
        if (!node->value.bShow) {
            icon->SetEnabled(0, 1);
            icon->SetVisible(0);
            continue;
        }
        // Fewer than three slot objects leave an empty slot at the origin.
        const tagRECT& box = m_Slots[slot++];
        tagPOINT corner{};
        GetIconCenterPos(box.left, box.top, box.right - box.left, box.bottom - box.top, icon, corner);
        icon->SetPoint(corner.x, corner.y);
        icon->SetEnabled(1, 1);
        icon->SetVisible(1);
    }
}

void CSystemStatusBtnContainer::ShowIndicator(const SNaviDeviceStatusData* status) {
    if (!m_pIndicatorGroup) {
        return;
    }
    if (!status || status->m_bIndicator == 0) {
        m_pIndicatorGroup->SetVisible(0);
        return;
    }
    m_pIndicatorGroup->SetVisible(1);
    if (status->m_nIndicatorCount == 0) {
        Hide(m_pIndicatorGroup, kIndicatorCount);
    }
    Hide(m_pIndicatorGroup, kIndicatorHidden1);
}

int CSystemStatusBtnContainer::DrawStatus(SWendaxCfg_Option* option, SWendaxCfg_GPS* gps,
                                          SNaviDeviceStatusData* status) {
    if (!m_pView) {
        return 0;
    }
    m_nBatteryCode = static_cast<uint32_t>(Ext_GetBatteryCode());
    // Clears the last refresh's icons without touching bShow, which Chosen may still need.
    SetHide(1);
    ChooseIcons(option, gps);
    PlaceIcons();
    ShowIndicator(status);
    return 0;
}

void CSystemStatusBtnContainer::DoMouseLUpFunction_Handler(CUIBase* obj) {
    if (obj && OpensSettings(obj->GetID())) {
        // The parameter is a number carried in a pointer argument, not an address.
        g_obSystemFunctionApp.ChangeJob(kStatusSettingsJob, -1, reinterpret_cast<void*>(kStatusSettingsParam));
    }
}

int CSystemStatusBtnContainer::ServiceNote(SCPS_BASE_RAWINFO*, SCPS_BASE_RIPINFO* fix) {
    if (!fix) {
        return 0;
    }
    // Compared before the new fix is stored, so only the step from valid to invalid restarts the
    // animations, not each further invalid fix.
    if (m_LastFix.status == 'A' && fix->status != 'A') {
        ResetAnimationButton();
    }
    m_LastFix = *fix;
    return 0;
}

int CSystemStatusBtnContainer::ServiceNote(int, void* config) {
    const auto* record = static_cast<const SWendax_Config*>(config);
    if (!record) {
        return 0;
    }
    // The flags are read here but written only in the refresh, so a repeated note before the next
    // refresh restarts the animations again. m_bSoundOn starts at 0, so muting restarts nothing
    // until a refresh has seen the sound on.
    const bool mutedAppears = m_bSoundOn != 0 && record->option.Byte(kSoundOptionByte) == 0;
    const bool gpsSettingAppears = m_bGPSSetting == 0 && record->gps.Byte(kGPSSettingByte) == 1;
    if (mutedAppears || gpsSettingAppears) {
        ResetAnimationButton();
    }
    return 0;
}

void CSystemStatusBtnContainer::ReleaseRes_Handler() {
    // The list and both pointers refer to objects the view owns, so they are dropped together; a
    // later PlaceIcons then finds an empty list.
    m_Buttons.RemoveAll();
    m_pPlainObject = nullptr;
    m_pIndicatorGroup = nullptr;
}
