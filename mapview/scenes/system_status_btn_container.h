#pragma once
// CSystemStatusBtnContainer: the small status icons a screen shows in a corner: a warning while
// there is no valid GPS fix, one of nine battery icons, a muted-sound icon and a GPS-setting
// icon. The screen that mixes it in hands it its view; the container loads the icons of group
// 13151 of the Share package into that view and, on every refresh, shows at most three of them,
// the most important first, each centred in one of three slot rectangles. The icons animate
// continuously and start over when the fix is lost or a configuration change brings up a new
// icon. A tap on one of them opens the settings job of the status page.
//
// Everything runs on the host's thread: fixes and configuration changes are told there too.
#include <cstdint>

#include "app/processes/monitor_power_service_note.h"
#include "app/settings/config_service_note.h"
#include "foundation/ce_list.h"
#include "foundation/geometry_types.h"
#include "foundation/gps_records.h"
#include "host/position_device.h"

class CUIAnimation;
class CUIBase;
class CUIGroupData;
class CUIText;
class CUIView;
struct SNaviDeviceStatusData;
struct SWendaxCfg_GPS;
struct SWendaxCfg_Option;

// One listed icon: whether the last refresh chose it, its object and its rank (lower first).
struct tagSystemStatusBtnInfo {
    uint32_t bShow = 0;
    CUIAnimation* pIcon = nullptr;
    uint32_t nPriority = 0;
};

class CSystemStatusBtnContainer : public CGPSServiceNote, public CPowerServiceNote, public CConfigServiceNote {
public:
    static constexpr unsigned short kIconGroupID = 13151;
    static constexpr unsigned short kIndicatorGroupID = 13234;
    // The icons, by rank.
    static constexpr unsigned short kNoFixIcon = 13310;
    static constexpr unsigned short kFirstBatteryIcon = 13350;  // 13350..13358
    static constexpr int kBatteryIcons = 9;
    static constexpr unsigned short kMutedIcon = 13316;
    static constexpr unsigned short kGPSSettingIcon = 13317;
    static constexpr unsigned short kSpareIcon = 13309;  // never chosen by a refresh
    static constexpr unsigned short kSpareButton = 13314;
    static constexpr unsigned short kPlainObject = 13315;
    static constexpr unsigned short kFirstSlot = 13318;  // 13318..13320
    static constexpr int kSlots = 3;
    // The indicator group's objects.
    static constexpr unsigned short kIndicatorHidden1 = 13237;
    static constexpr unsigned short kIndicatorHidden2 = 13238;
    static constexpr unsigned short kIndicatorCount = 13239;
    // The configuration bytes the icons show: the sound switch of the option block and the GPS
    // setting byte of the GPS block.
    static constexpr unsigned kSoundOptionByte = 565;
    static constexpr unsigned kGPSSettingByte = 24;
    // What a tap on an icon opens: the settings job with the status page's parameter.
    static constexpr uint32_t kStatusSettingsJob = 0x03010000;
    static constexpr intptr_t kStatusSettingsParam = 110;

    // The three observers registered; no view, no icons.
    CSystemStatusBtnContainer();
    ~CSystemStatusBtnContainer() override;

    // Loads the icon group (without its objects 13311..13314) and the indicator group into the
    // view and lists the icons with their ranks; nothing more for a null view.
    void InitScene_Handler(CUIView* view);
    // For each created object of the groups (once a view is set): the tappable icons are enabled,
    // hidden and hit on their pictures; the plain object is hidden; the slot objects give the
    // three slot rectangles.
    void CreateCallBack_Handler(CUIBase* obj);
    // The refresh: which icons the blocks and the host's battery code choose, at most three,
    // centred in the slots; and the indicator group by the status block. 0.
    int DrawStatus(SWendaxCfg_Option* option, SWendaxCfg_GPS* gps, SNaviDeviceStatusData* status);
    // Every listed icon disabled (and hidden) or enabled.
    void SetHide(int hide);
    // Where an icon's corner goes so that it stands centred in the rectangle.
    static void GetIconCenterPos(int x, int y, int width, int height, CUIBase* icon, tagPOINT& out);
    // Every listed icon's animation from its first frame.
    void ResetAnimationButton();
    // A released tap on a status icon opens the status settings; other objects do nothing.
    void DoMouseLUpFunction_Handler(CUIBase* obj);
    // A fix: when it ends a run of valid fixes the animations start over; the fix is kept.
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* fix) override;
    // A configuration change that brings up the muted or the GPS-setting icon starts the
    // animations over. 0.
    int ServiceNote(int what, void* config) override;
    // Forgets the listed icons (the view owns their objects).
    void ReleaseRes_Handler();

    int GetBatteryCode() const { return static_cast<int>(m_nBatteryCode); }
    const CeList<tagSystemStatusBtnInfo>& GetButtons() const { return m_Buttons; }
    CUIGroupData* GetIndicatorGroup() const { return m_pIndicatorGroup; }

private:
    // The rank of an icon of the table; -1 for any other object.
    static int IconPriority(unsigned short id);
    // Whether the refresh chooses the icon; keeps its flag where the block it needs is missing.
    bool Chosen(const tagSystemStatusBtnInfo& icon, const SWendaxCfg_Option* option, const SWendaxCfg_GPS* gps);
    tagSystemStatusBtnInfo* IconOfPriority(uint32_t priority);
    void ChooseIcons(const SWendaxCfg_Option* option, const SWendaxCfg_GPS* gps);
    void PlaceIcons();
    void ShowIndicator(const SNaviDeviceStatusData* status);

    uint32_t m_nBatteryCode = 0;
    CUIView* m_pView = nullptr;
    SCPS_BASE_RIPINFO m_LastFix{};
    CUIBase* m_pPlainObject = nullptr;
    tagRECT m_Slots[kSlots]{};
    CeList<tagSystemStatusBtnInfo> m_Buttons;
    // The mute flag, named for what it holds: 1 when the sound switch was on (non-zero) at the
    // last refresh, so the muted icon was not shown.
    uint32_t m_bSoundOn = 0;
    // 1 when the GPS setting byte was 1 at the last refresh (the GPS-setting icon was shown).
    uint32_t m_bGPSSetting = 0;
    CUIGroupData* m_pIndicatorGroup = nullptr;
    // The indicator's count text; nothing binds it, so the count is never drawn.
    CUIText* m_pCountText = nullptr;
};
