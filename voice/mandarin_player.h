#pragma once
// The Mandarin clip player: says every prompt by queuing recorded clips of its voice folder on the
// play thread. A prompt is composed in a small buffer of clip indices first, then queued in order;
// each operation empties the buffer before it starts, so nothing carries over between prompts.
#include "voice/clip_prompt_player.h"

class CNaviPlaySoundFile_Mandrian final : public voice::CClipPromptPlayer {
public:
    explicit CNaviPlaySoundFile_Mandrian(long voiceId) : CClipPromptPlayer(voiceId) {}
    ~CNaviPlaySoundFile_Mandrian() override = default;

    // Arrival at the destination (kind 0) or a waypoint: side 1 left, 2 right; stage 1 to 3.
    void Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage, uint32_t distance) override;
    void PlaySound_RampHint(unsigned char code, unsigned short* name) override;

private:
    bool HasOwnWording(uint8_t code, bool firstReminder) const override;
    void InsertTurn(uint8_t code, uint8_t kind, uint8_t exitCount, EReminder reminder) override;
    void InsertFarTurn(uint8_t code, uint8_t kind) override;
    void InsertTurnLead(uint8_t code, uint8_t exitCount, EReminder reminder);
    void InsertTurnWordAndTail(uint8_t code, uint8_t kind);
    void InsertArrival(bool destination, int sideClip, uint8_t stage, uint32_t distance);
};
