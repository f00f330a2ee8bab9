#pragma once
// What every navigation voice player shares, whatever its language: the links the core data fills
// in after making it, its voice folder, and the four checks route following runs on each position
// fix (freeway facilities ahead, favourite places near, speed cameras of the map, over-speed). The
// checks decide when a warning is due and call the player's own prompt operation, so a language
// only says it. Their state is process-wide (navi_check_state.h): it survives a change of player.
//
// Route following speaks through guidance's interface, whose turn operations hand over the first
// fields of a guidance record with the reminder stage due now.
#include <cstdint>

#include "guidance/guidance_records.h"
#include "guidance/next_turn_info.h"
#include "guidance/play_sound_navi_bond.h"

class CPlaySound;
class CMapEngine;
class CMyPOICtrlDep;
struct SVoicePlayerLinks;
struct SWendaxCfg_Option;
struct SWendaxCfg_Runtime;

// The next turn as route following hands it over for the distance announcement.
using SRtPathNav = SNaviTurnRecord;

// The position and guidance notices.
enum _EPlaySoundDeviceStatus : int {
    PLAYSOUND_VOICENAVI_START = 0,
    PLAYSOUND_SATELLITE_SEARCH = 1,
    PLAYSOUND_POSITION_FIXED = 2,
    PLAYSOUND_ROUTE_PLANNED = 3,
};

namespace voice {

class CPlaySoundNaviBond : public ::CPlaySoundNaviBond {
public:
    static constexpr int kVoiceFolderUnits = 260;  // terminator included
    // Line layers of the two road classes with wider camera searches; on layer A keeping left is
    // also said differently.
    static constexpr uint8_t kLayerA = 0;
    static constexpr uint8_t kLayerB = 1;
    // The camera-warning modes of the options (0 off).
    static constexpr uint8_t kCameraSpoken = 1;
    static constexpr uint8_t kCameraBeep = 2;

    explicit CPlaySoundNaviBond(long voiceId);
    ~CPlaySoundNaviBond() override = default;

    // Fills in the play thread, options, map parameters, map engine and favourite places.
    void Link(const SVoicePlayerLinks& links);
    // Takes the voice folder (sound folder + "/" + the voice's folder name); false, leaving the
    // player without a folder (and so silent), when it does not fit.
    bool SetVoiceFolder(const unsigned short* folder);
    int GetVoiceId() const { return m_nVoiceId; }

    // The prompt operations, as each language says them.
    using ::CPlaySoundNaviBond::Sound_NaviResult;
    using ::CPlaySoundNaviBond::Sound_NaviResult_Follow;
    using ::CPlaySoundNaviBond::Sound_NaviResult_NextTurnDist;
    virtual void Sound_NaviResult(SRtPathNavInfo* info, unsigned int, unsigned char layer, unsigned int) = 0;
    virtual void Sound_NaviResult_Follow(SRtPathNavInfo* info, unsigned char layer) = 0;
    virtual void Sound_NaviResult_NextTurnDist(SRtPathNav* nav, unsigned int, unsigned int distance,
                                               unsigned char layer) = 0;
    virtual void Sound_PostionDevice(_EPlaySoundDeviceStatus status) = 0;
    virtual void PlaySound_Speedy() = 0;
    virtual void PlaySound_SpeedCamera(unsigned char kind) = 0;
    virtual void PlaySound_MyPOI(unsigned short* name) = 0;
    virtual void PlaySound_RampHint(unsigned char code, unsigned short* name) = 0;
    virtual void PlaySound_Startup() = 0;
    virtual void PlaySound_SpeedCamera_Beep() = 0;
    virtual void PlaySound_OverSpeed() = 0;
    virtual void PlaySound_Rerouting(unsigned short* text) = 0;

    // Drops every clip queued on the play thread.
    void StopPlay() override;

    // Route following's turn operations: the record with the stage due now, then as above.
    void Sound_NaviResult(const SNaviVoiceRecord& record, uint32_t outRoad, uint8_t layer,
                          uint32_t road) final;
    void Sound_NaviResult_Follow(const SNaviVoiceRecord& record, uint8_t layer) final;
    void Sound_NaviResult_NextTurnDist(const SNaviTurnRecord& record, uint32_t outRoad, uint32_t distance,
                                       uint8_t layer) final;

    // The checks of every fix.
    void Sound_TWHW_TollNRest(SNextTurnInfo* next) final;
    void Sound_MyPOI(tagPOINT position) final;
    int Sound_SpeedCamera(tagPOINT position, uint16_t speed, SGisObject* road, int, uint8_t* limitOut) final;
    void Sound_Speed(uint16_t speed, uint8_t layer) final;
    // A new route is being planned: nothing to say.
    void Sound_Rerouting(int) final {}

protected:
    CPlaySound* PlayThread() const { return m_pPlaySound; }
    const unsigned short* VoiceFolder() const { return m_wsVoiceFolder; }
    // Option byte offset, 0 without an option block.
    uint8_t Option(unsigned offset) const;

private:
    // Announces a facility of the kinds [firstKind, lastKind] once per hint window; group of a kind
    // is firstGroup + (kind - firstKind).
    void HintFacility(SNextTurnInfo& next, uint8_t firstKind, uint8_t lastKind, int firstGroup, bool& latch);
    // A favourite place of the speed-camera layer near position: warned once per approach.
    bool WarnFavouriteCamera(tagPOINT position);
    void AnnounceFavouritePlace(tagPOINT position);
    // Starts tracking the nearest camera of the search; false when none was found.
    bool AcquireCamera(tagPOINT position, int radius, unsigned int poiLayer);
    void WarnCamera();
    uint8_t LayerSpeed(uint8_t layer) const;
    // The sounds folder: the voice folder without its last part.
    void SoundFolder(unsigned short* out) const;

    CPlaySound* m_pPlaySound = nullptr;
    int m_nVoiceId;
    SWendaxCfg_Option* m_pOption = nullptr;
    SWendaxCfg_Runtime* m_pMapParam = nullptr;
    CMapEngine* m_pMapEngine = nullptr;
    CMyPOICtrlDep* m_pMyPOI = nullptr;
    unsigned short m_wsVoiceFolder[kVoiceFolderUnits] = {};
};

}  // namespace voice
