#pragma once
// The Mandarin clip player: says every prompt by queuing recorded clips of its voice folder on the
// play thread. A prompt is composed in a small buffer of clip indices first, then queued in order;
// each operation empties the buffer before it starts, so nothing carries over between prompts.
#include "voice/play_sound_navi_bond.h"

class CNaviPlaySoundFile_Mandrian final : public voice::CPlaySoundNaviBond {
public:
    static constexpr int kBufferEntries = 16;
    static constexpr int kMostComposedClips = 15;
    static constexpr int kNoClip = -1;  // also the distance clip under 50 m

    explicit CNaviPlaySoundFile_Mandrian(long voiceId);
    ~CNaviPlaySoundFile_Mandrian() override = default;

    // The composition buffer.
    void ResetSoundIndexArray();
    // Appends a clip while fewer than 15 are composed; a 16th is dropped.
    void InsertSoundIndex(int index);
    // Appends the ordinal clip of n and returns 1 for n of 1 to 10; else appends nothing, 0.
    int GetSoundIndex_NumberCount(unsigned char n);
    // Queues one clip, or count clips in order (nothing for a count under 1).
    void PlaySound_File(int index);
    void PlaySound_File(const int* indices, int count);

    using voice::CPlaySoundNaviBond::Sound_NaviResult;
    using voice::CPlaySoundNaviBond::Sound_NaviResult_Follow;
    using voice::CPlaySoundNaviBond::Sound_NaviResult_NextTurnDist;
    void Sound_NaviResult(SRtPathNavInfo* info, unsigned int, unsigned char layer, unsigned int) override;
    void Sound_NaviResult_Follow(SRtPathNavInfo* info, unsigned char layer) override;
    void Sound_NaviResult_NextTurnDist(SRtPathNav* nav, unsigned int, unsigned int distance,
                                       unsigned char layer) override;
    // The turn prompt of the reminder due in info; with follow, "then" leads the last reminder.
    void Sound_NaviResult_Turn(SRtPathNavInfo* info, int follow, unsigned char layer);
    // "Then", the distance and the next turn, for a turn still far away.
    void Sound_NaviResult_NextTurnDist_Follow(SRtPathNav* nav, unsigned int distance, unsigned char layer);

    // Arrival at the destination (kind 0) or a waypoint: side 1 left, 2 right; stage 1 to 3.
    void Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage, uint32_t distance) override;
    void Sound_PostionDevice(_EPlaySoundDeviceStatus status) override;
    void PlaySound_Speedy() override;
    void PlaySound_SpeedCamera(unsigned char kind) override;
    void PlaySound_MyPOI(unsigned short* name) override;
    void PlaySound_RampHint(unsigned char code, unsigned short* name) override;
    void PlaySound_Startup() override;
    void PlaySound_SpeedCamera_Beep() override;
    void PlaySound_OverSpeed() override;
    void PlaySound_Rerouting(unsigned short*) override {}

private:
    enum EReminder { REMINDER_NONE, REMINDER_FIRST, REMINDER_SECOND, REMINDER_LAST };

    // The reminder of a stage whose switch is on; REMINDER_NONE otherwise.
    EReminder SpokenReminder(uint8_t stage) const;
    // The words of codes without their own wording: one word by the turn kind alone.
    void InsertOneWord(uint8_t kind, uint8_t layer);
    void InsertTurnLead(uint8_t code, uint8_t exitCount, EReminder reminder);
    void InsertTurnWordAndTail(uint8_t code, uint8_t kind);
    void InsertArrival(bool destination, int sideClip, uint8_t stage, uint32_t distance);
    void PlayComposed() { PlaySound_File(m_nSoundIndex, m_nSoundCount); }

    int m_nSoundCount = 0;
    int m_nSoundIndex[kBufferEntries] = {};
};
