// The navigation voice player of the selected voice. The voice list of the configuration names,
// for each voice, its kind (recorded Mandarin or English clips, silence, or the speech service)
// and the folder under the sounds folder that holds its clips.
#include "app/core/folder_name.h"
#include "app/core/voice_players.h"
#include "app/core/wendax_core_data.h"
#include "foundation/mstring.h"
#include "guidance/play_sound_navi_bond.h"

namespace {

enum ENaviVoiceKind : int {
    VOICE_MANDARIN_CLIPS = 1,
    VOICE_ENGLISH_CLIPS = 2,
    VOICE_SILENT = 3,
};

// The entry of the selected voice; entry 0 when none matches.
SWendaxVoiceEntry SelectedVoice(const CSystemConfigAgenda& config) {
    int selected = config.GetSelectedVoiceId();
    for (int i = 0; i < config.GetVoiceCount(); ++i) {
        SWendaxVoiceEntry entry = config.GetVoice(i);
        if (entry.voiceId == selected) {
            return entry;
        }
    }
    return config.GetVoice(0);
}

// sounds folder + "/" + the voice's folder ("VoiceCH" for the speech service without one). False
// when the name would leave the sounds folder or the path does not fit.
bool VoiceFolder(const unsigned short* sounds, const SWendaxVoiceEntry& voice, bool speech,
                 unsigned short* out, int capacity) {
    const char* name = voice.folder[0] == 0 && speech ? "VoiceCH" : voice.folder;
    if (!IsSafeFolderName(name)) {
        return false;
    }
    int length = MStrLen(sounds);
    if (length + 1 + static_cast<int>(SWendaxCfg_Runtime::kVoiceFolderBytes) >= capacity) {
        return false;
    }
    MStrCpy(out, sounds);
    out[length++] = '/';
    for (int i = 0; name[i]; ++i) {
        out[length++] = static_cast<unsigned char>(name[i]);
    }
    out[length] = 0;
    return true;
}

}  // namespace

void CWendaxCoreData::DestroyActivePlaySound() {
    delete m_pActivePlaySound;
    m_pActivePlaySound = nullptr;
    m_nActiveVoiceId = -1;
}

CPlaySoundNaviBond* CWendaxCoreData::GetActivePlaySound() {
    SWendaxVoiceEntry voice = SelectedVoice(m_SystemConfig);
    if (m_pActivePlaySound && m_nActiveVoiceId == voice.voiceId) {
        return m_pActivePlaySound;
    }
    DestroyActivePlaySound();
    if (!m_pVoicePlayers || voice.kind == VOICE_SILENT) {
        return nullptr;
    }
    bool clips = voice.kind == VOICE_MANDARIN_CLIPS || voice.kind == VOICE_ENGLISH_CLIPS;
    unsigned short folder[kPathUnits];
    if (!VoiceFolder(m_pSoundsFolder, voice, !clips, folder, kPathUnits)) {
        return nullptr;
    }
    if (voice.kind == VOICE_MANDARIN_CLIPS) {
        m_pActivePlaySound = m_pVoicePlayers->NewMandarinPlayer(voice.voiceId, folder);
    } else if (voice.kind == VOICE_ENGLISH_CLIPS) {
        m_pActivePlaySound = m_pVoicePlayers->NewEnglishPlayer(voice.voiceId, folder);
    } else {
        m_pActivePlaySound = m_pVoicePlayers->NewTTSPlayer(voice.voiceId, folder);
    }
    if (m_pActivePlaySound) {
        m_nActiveVoiceId = voice.voiceId;
        SWendax_Config& config = m_SystemConfig.GetConfig();
        m_pVoicePlayers->LinkPlayer(
            m_pActivePlaySound,
            SVoicePlayerLinks{m_pPlaySoundBond, &config.option, &config.runtime, &m_MapEngine, &m_MyPOICtrl});
    }
    return m_pActivePlaySound;
}
