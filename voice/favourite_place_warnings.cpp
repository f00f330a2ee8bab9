// Favourite places near the car: a favourite speed camera within 300 m is warned of once per
// approach (when camera warnings are on), any other favourite place within 200 m is announced by
// name once, until the car has left the 200 m circle of every place. Only the places of layers
// that announce their places count: the places the application records by itself (route nodes,
// map views, finds) are no favourites of the driver's.
#include "app/settings/system_config_blocks.h"
#include "app/stores/mypoi_ctrl.h"
#include "voice/navi_check_state.h"
#include "voice/play_sound.h"
#include "voice/play_sound_navi_bond.h"

namespace voice {

namespace {

constexpr unsigned kFavouriteCameraMetres = 300;
constexpr unsigned kFavouritePlaceMetres = 200;
constexpr int kSpeedCameraSystemSound = 3;
// FindByDist's flag that keeps to the places of layers with the announced bit.
constexpr unsigned char kOnlyAnnounced = 1;

}  // namespace

void CPlaySoundNaviBond::Sound_MyPOI(tagPOINT position) {
    if (Option(SWendaxCfg_Option::kCameraWarning) != 0 && WarnFavouriteCamera(position)) {
        return;
    }
    AnnounceFavouritePlace(position);
}

bool CPlaySoundNaviBond::WarnFavouriteCamera(tagPOINT position) {
    if (!m_pMyPOI ||
        !m_pMyPOI->FindByDist(position, kFavouriteCameraMetres, kMyPOISpeedCameraLayer, kOnlyAnnounced)) {
        return false;
    }
    bool& latch = NaviCheckState().favouriteLatch;
    if (latch) {
        return true;
    }
    latch = true;
    if (Option(SWendaxCfg_Option::kCameraWarning) == kCameraBeep) {
        unsigned short sounds[kVoiceFolderUnits];
        SoundFolder(sounds);
        if (m_pPlaySound) {
            m_pPlaySound->PlaySoundSYS(sounds, kSpeedCameraSystemSound);
        }
    } else {
        PlaySound_SpeedCamera(0);
    }
    return true;
}

void CPlaySoundNaviBond::AnnounceFavouritePlace(tagPOINT position) {
    bool& latch = NaviCheckState().favouriteLatch;
    const tagMYPOI_INFO_Q3* entry =
        m_pMyPOI ? m_pMyPOI->FindByDist(position, kFavouritePlaceMetres, kMyPOIAnyLayer, kOnlyAnnounced)
                 : nullptr;
    if (!entry) {
        latch = false;
        return;
    }
    if (latch) {
        return;
    }
    latch = true;
    tagMYPOI_INFOQ3 record{};
    if (m_pMyPOI->GetItem(entry, &record)) {
        PlaySound_MyPOI(record.name);
    }
}

}  // namespace voice
