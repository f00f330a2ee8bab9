/*
 * Collects clip indices in a fixed buffer that must be reset before each prompt, and passes single
 * clips to the play thread.
 */
#include "voice/mandarin_player.h"

#include "voice/play_sound.h"
#include "voice/prompt_clips.h"

CNaviPlaySoundFile_Mandrian::CNaviPlaySoundFile_Mandrian(long voiceId) : voice::CPlaySoundNaviBond(voiceId) {}

void CNaviPlaySoundFile_Mandrian::ResetSoundIndexArray() {
    m_nSoundCount = 0;
    for (int& index : m_nSoundIndex) {
        index = 0;
    }
}

void CNaviPlaySoundFile_Mandrian::InsertSoundIndex(int index) {
    // Clips beyond kMostComposedClips are dropped, so an overlong prompt loses its end.
    if (m_nSoundCount < kMostComposedClips) {
        m_nSoundIndex[m_nSoundCount++] = index;
    }
}

int CNaviPlaySoundFile_Mandrian::GetSoundIndex_NumberCount(unsigned char n) {
    if (n < 1 || n > 10) {
        return 0;
    }
    // Needs the ordinal clips numbered consecutively: n = 3 gives T_1_ST + 2.
    InsertSoundIndex(clip::T_1_ST + n - 1);
    return 1;
}

void CNaviPlaySoundFile_Mandrian::PlaySound_File(int index) {
    if (PlayThread() && VoiceFolder()[0]) {
        PlayThread()->PlaySound(VoiceFolder(), index);
    }
}

void CNaviPlaySoundFile_Mandrian::PlaySound_File(const int* indices, int count) {
    for (int i = 0; indices && i < count; ++i) {
        PlaySound_File(indices[i]);
    }
}
