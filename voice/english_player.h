#pragma once
// The English clip player: says every prompt by queuing English recordings of the clip table from
// its voice folder, composed in English word order (lead, turn word, "and", the road the turn
// leads onto). The reminder stages, the switches and the notices are those of every clip player.
#include "voice/clip_prompt_player.h"

class CNaviPlaySoundFile_English final : public voice::CClipPromptPlayer {
public:
    explicit CNaviPlaySoundFile_English(long voiceId);
    ~CNaviPlaySoundFile_English() override = default;

    // Arrival at the destination (kind 0) or a waypoint: side 1 left, 2 right; stage 1 to 3.
    void Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage, uint32_t distance) override;
    void PlaySound_RampHint(unsigned char code, unsigned short* name) override;

private:
    void InsertTurnLead(uint8_t code, uint8_t exitCount, EReminder reminder);
    bool HasOwnWording(uint8_t code, bool firstReminder) const override;
    void InsertTurn(uint8_t code, uint8_t kind, uint8_t exitCount, EReminder reminder) override;
    void InsertFarTurn(uint8_t code, uint8_t kind) override;
    void InsertArrival(bool destination, int sideClip, uint8_t stage, uint32_t distance);
};
