/*
 * Passes a sound number to the voice players, provided core data, players and sound bond exist and
 * the option byte kVoiceOnFix is non-zero.
 */
#include "app/processes/monitor_system_sound.h"

#include "app/core/voice_players.h"
#include "app/core/wendax_core_data.h"

void PlaySystemSound(int n) {
    if (!g_pCoreData || !g_pCoreData->m_pVoicePlayers || !g_pCoreData->m_pPlaySoundBond) {
        return;
    }
    CWendaxCoreData& data = *g_pCoreData;
    if (!data.m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kVoiceOnFix)) {
        return;
    }
    data.m_pVoicePlayers->PlaySoundSYS(data.m_pPlaySoundBond, data.m_pSoundsFolder, n);
}
