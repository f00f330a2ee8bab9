/*
 * Connects route following to the prompts of the active language. Incoming const records are
 * copied into local ones, whose addresses go to the language's virtual operations. The helpers
 * below give the checks their options, speed limits and sound folder, and fall back to 0 when a
 * linked block is absent.
 */
#include "voice/play_sound_navi_bond.h"

#include "app/settings/system_config_blocks.h"
#include "app/settings/system_param_runtime.h"
#include "app/core/voice_players.h"
#include "foundation/mstring.h"
#include "voice/play_sound.h"

namespace voice {

namespace {

// The turn record with the fields of a guidance record that the voice prompts read.
SRtPathNavInfo NavInfo(const SNaviVoiceRecord& record) {
    // Fields not copied below stay zero.
    SRtPathNavInfo info{};
    info.situation = record.situation;
    info.guidance = record.guidance;
    info.exitAngle = record.exitAngle;
    info.exitNumber = record.exitNumber;
    info.roadShape = record.roadShape;
    info.voiceStage = record.voiceStage;
    return info;
}

}  // namespace

CPlaySoundNaviBond::CPlaySoundNaviBond(long voiceId) : m_nVoiceId(static_cast<int>(voiceId)) {}

// The pointers are only borrowed: the destructor releases none of them.
void CPlaySoundNaviBond::Link(const SVoicePlayerLinks& links) {
    m_pPlaySound = links.systemSound;
    m_pOption = links.option;
    m_pMapParam = links.runtime;
    m_pMapEngine = links.mapEngine;
    m_pMyPOI = links.favourites;
}

bool CPlaySoundNaviBond::SetVoiceFolder(const unsigned short* folder) {
    // Cleared first, so a refused folder leaves no earlier one in use; 259 units is the longest
    // accepted.
    m_wsVoiceFolder[0] = 0;
    if (!folder || MStrLen(folder) >= kVoiceFolderUnits) {
        return false;
    }
    MStrCpy(m_wsVoiceFolder, folder);
    return true;
}

void CPlaySoundNaviBond::StopPlay() {
    if (m_pPlaySound) {
        m_pPlaySound->StopPlay(0);
    }
}

void CPlaySoundNaviBond::Sound_NaviResult(const SNaviVoiceRecord& record, uint32_t outRoad, uint8_t layer,
                                          uint32_t road) {
    SRtPathNavInfo info = NavInfo(record);
    // The pointer argument selects the pure virtual overload, not this one again. The record lives
    // only until the call returns.
    Sound_NaviResult(&info, outRoad, layer, road);
}

void CPlaySoundNaviBond::Sound_NaviResult_Follow(const SNaviVoiceRecord& record, uint8_t layer) {
    SRtPathNavInfo info = NavInfo(record);
    Sound_NaviResult_Follow(&info, layer);
}

void CPlaySoundNaviBond::Sound_NaviResult_NextTurnDist(const SNaviTurnRecord& record, uint32_t outRoad,
                                                       uint32_t distance, uint8_t layer) {
    SRtPathNav nav = record;
    Sound_NaviResult_NextTurnDist(&nav, outRoad, distance, layer);
}

uint8_t CPlaySoundNaviBond::Option(unsigned offset) const {
    // Without options this 0 reads as off, so Sound_Speed returns at once.
    return m_pOption ? m_pOption->Byte(offset) : 0;
}

uint8_t CPlaySoundNaviBond::LayerSpeed(uint8_t layer) const {
    return m_pMapParam ? LayerSpeedLimit(*m_pMapParam, layer) : 0;
}

// out needs room for kVoiceFolderUnits. Cuts at the last slash: "sounds/a" becomes "sounds", while
// a folder without a slash stays whole.
void CPlaySoundNaviBond::SoundFolder(unsigned short* out) const {
    MStrCpy(out, m_wsVoiceFolder);
    for (int i = MStrLen(out) - 1; i >= 0; --i) {
        if (out[i] == '/') {
            out[i] = 0;
            return;
        }
    }
}

}  // namespace voice
