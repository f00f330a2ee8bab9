#pragma once
// What the recorded-clip players share, whatever the language of their recordings: the buffer a
// prompt is composed in before it is queued, the reminder a stage stands for, and the one-clip
// notices, which every clip voice says with the same clip.
#include "voice/play_sound_navi_bond.h"

namespace voice {

class CClipPromptPlayer : public CPlaySoundNaviBond {
public:
    static constexpr int kBufferEntries = 16;
    static constexpr int kMostComposedClips = 15;
    static constexpr int kNoClip = -1;  // also the distance clip under 50 m

    explicit CClipPromptPlayer(long voiceId);
    ~CClipPromptPlayer() override = default;

    // The composition buffer.
    void ResetSoundIndexArray();
    // Appends a clip while fewer than 15 are composed; a 16th is dropped.
    void InsertSoundIndex(int index);
    // Appends the ordinal clip of n and returns 1 for n of 1 to 10; else appends nothing, 0.
    int GetSoundIndex_NumberCount(unsigned char n);
    // Queues one clip, or count clips in order (nothing for a count under 1).
    void PlaySound_File(int index);
    void PlaySound_File(const int* indices, int count);

    // The turn, follow-up and far-turn prompts, composed by the language's two composers below.
    using CPlaySoundNaviBond::Sound_NaviResult;
    using CPlaySoundNaviBond::Sound_NaviResult_Follow;
    using CPlaySoundNaviBond::Sound_NaviResult_NextTurnDist;
    void Sound_NaviResult(SRtPathNavInfo* info, unsigned int, unsigned char layer, unsigned int) override {
        Sound_NaviResult_Turn(info, 0, layer);
    }
    void Sound_NaviResult_Follow(SRtPathNavInfo* info, unsigned char layer) override {
        Sound_NaviResult_Turn(info, 1, layer);
    }
    void Sound_NaviResult_NextTurnDist(SRtPathNav* nav, unsigned int, unsigned int distance,
                                       unsigned char layer) override {
        Sound_NaviResult_NextTurnDist_Follow(nav, distance, layer);
    }
    // The turn prompt of the reminder due in info; with follow, "then" leads the last reminder.
    void Sound_NaviResult_Turn(SRtPathNavInfo* info, int follow, unsigned char layer);
    // "Then", the distance and the next turn, for a turn still far away.
    void Sound_NaviResult_NextTurnDist_Follow(SRtPathNav* nav, unsigned int distance, unsigned char layer);

    void Sound_PostionDevice(_EPlaySoundDeviceStatus status) override;
    void PlaySound_Speedy() override;
    void PlaySound_SpeedCamera(unsigned char kind) override;
    void PlaySound_MyPOI(unsigned short* name) override;
    void PlaySound_Startup() override;
    void PlaySound_SpeedCamera_Beep() override;
    void PlaySound_OverSpeed() override;
    void PlaySound_Rerouting(unsigned short*) override {}

protected:
    enum EReminder { REMINDER_NONE, REMINDER_FIRST, REMINDER_SECOND, REMINDER_LAST };

    // The reminder of a stage whose switch is on (1 or 4 last, 2 or 5 second, 3 or 6 first);
    // REMINDER_NONE for any other stage or a switch that is not 1.
    EReminder SpokenReminder(uint8_t stage) const;
    // The language's wording: whether a situation code has a wording of its own (at the first
    // reminder, or elsewhere), and the words of a turn prompt and of a far-turn announcement.
    virtual bool HasOwnWording(uint8_t code, bool firstReminder) const = 0;
    virtual void InsertTurn(uint8_t code, uint8_t kind, uint8_t exitCount, EReminder reminder) = 0;
    virtual void InsertFarTurn(uint8_t code, uint8_t kind) = 0;

    int ComposedCount() const { return m_nSoundCount; }
    // The words of codes without their own wording: one lane word by the turn kind alone.
    void InsertOneWord(uint8_t kind, uint8_t layer);
    // A far turn once composed: "then", the distance (none under 50 m) and the composed turn;
    // nothing when nothing was composed.
    void PlayFarTurn(unsigned int distance);
    void PlayComposed() { PlaySound_File(m_nSoundIndex, m_nSoundCount); }

private:
    int m_nSoundCount = 0;
    int m_nSoundIndex[kBufferEntries] = {};
};

}  // namespace voice
