#pragma once
// The Mandarin clip player: says every prompt by queuing recorded clips of its voice folder on the
// play thread. A prompt is composed in a small buffer of clip indices first, then queued in order;
// each operation empties the buffer before it starts, so nothing carries over between prompts.
#include "voice/clip_prompt_player.h"

class CNaviPlaySoundFile_Mandrian final : public voice::CClipPromptPlayer {
public:
    explicit CNaviPlaySoundFile_Mandrian(long voiceId) : CClipPromptPlayer(voiceId) {}
    ~CNaviPlaySoundFile_Mandrian() override = default;

    // The turn prompt of the reminder due in info; with follow, "then" leads the last reminder.
    void Sound_NaviResult_Turn(SRtPathNavInfo* info, int follow, unsigned char layer) override;
    // "Then", the distance and the next turn, for a turn still far away.
    void Sound_NaviResult_NextTurnDist_Follow(SRtPathNav* nav, unsigned int distance,
                                              unsigned char layer) override;

    // Arrival at the destination (kind 0) or a waypoint: side 1 left, 2 right; stage 1 to 3.
    void Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage, uint32_t distance) override;
    void PlaySound_RampHint(unsigned char code, unsigned short* name) override;

private:
    void InsertTurnLead(uint8_t code, uint8_t exitCount, EReminder reminder);
    void InsertTurnWordAndTail(uint8_t code, uint8_t kind);
    void InsertArrival(bool destination, int sideClip, uint8_t stage, uint32_t distance);
};
