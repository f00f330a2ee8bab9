#pragma once
// The core data's sound players, which belong to the voice prompts: the system-sound player and
// the navigation voice players of the recorded Mandarin and English clip sets and of the speech
// service. The voice prompts sit above the application core and install their player maker at
// start-up; without one there is no player and every prompt is silent.
class CPlaySound;
class CPlaySoundNaviBond;
class CMapEngine;
class CMyPOICtrlDep;
struct SWendaxCfg_Option;
struct SWendaxCfg_Runtime;

// What a navigation voice player is linked to after it is made.
struct SVoicePlayerLinks {
    CPlaySound* systemSound;
    SWendaxCfg_Option* option;
    SWendaxCfg_Runtime* runtime;
    CMapEngine* mapEngine;
    CMyPOICtrlDep* favourites;
};

class CVoicePlayers {
public:
    virtual ~CVoicePlayers() = default;

    virtual CPlaySound* NewSystemSoundPlayer() = 0;
    virtual void DeleteSystemSoundPlayer(CPlaySound* player) = 0;
    // Queues system sound n of the sounds folder.
    virtual void PlaySoundSYS(CPlaySound* player, const unsigned short* folder, int n) = 0;

    // Navigation voice players: voice id and the folder of its clips (or of the speech voice).
    virtual CPlaySoundNaviBond* NewMandarinPlayer(int voiceId, const unsigned short* folder) = 0;
    virtual CPlaySoundNaviBond* NewEnglishPlayer(int voiceId, const unsigned short* folder) = 0;
    virtual CPlaySoundNaviBond* NewTTSPlayer(int voiceId, const unsigned short* folder) = 0;
    virtual void LinkPlayer(CPlaySoundNaviBond* player, const SVoicePlayerLinks& links) = 0;

    // The maker the core data calls when it is constructed; null for none.
    using Maker = CVoicePlayers* (*)();
    static void SetMaker(Maker maker) { s_maker = maker; }
    static CVoicePlayers* Make() { return s_maker ? s_maker() : nullptr; }

private:
    static inline Maker s_maker = nullptr;
};
