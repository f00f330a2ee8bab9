#pragma once
// The speech player: says every navigation prompt as one Chinese sentence that it hands to the
// speech service, which turns it into a sound the host plays. The start-up, camera-beep and
// over-speed sounds still come from recorded clips of its voice folder.
#include <memory>

#include "voice/play_sound_navi_bond.h"
#include "voice/road_name_source.h"

class CNaviPlaySoundFile_TTS final : public voice::CPlaySoundNaviBond {
public:
    // A road name's UTF-8 buffer (terminator included), and how many units of a name are said.
    static constexpr unsigned int kRoadNameBytes = 128;
    static constexpr unsigned int kMostRoadNameUnits = 31;
    // The UTF-8 buffer a turn sentence is formatted in, and the units of a facility sentence.
    static constexpr unsigned int kSentenceBytes = 256;
    static constexpr unsigned int kFacilitySentenceUnits = 64;

    explicit CNaviPlaySoundFile_TTS(long voiceId);
    ~CNaviPlaySoundFile_TTS() override = default;

    // Where road names are read; without it every road name is empty.
    void SetRoadNames(std::unique_ptr<voice::IRoadNameSource> roadNames);

    using voice::CPlaySoundNaviBond::Sound_NaviResult;
    using voice::CPlaySoundNaviBond::Sound_NaviResult_Follow;
    using voice::CPlaySoundNaviBond::Sound_NaviResult_NextTurnDist;
    // road: the road the turn leads onto, whose name the sentence says; road2: the road kept on,
    // named when keeping left at a junction without sentences of its own.
    void Sound_NaviResult(SRtPathNavInfo* info, unsigned int road, unsigned char layer,
                          unsigned int road2) override;
    void Sound_NaviResult_Follow(SRtPathNavInfo* info, unsigned char layer) override;
    // Far turns are not announced by sentences.
    void Sound_NaviResult_NextTurnDist(SRtPathNav*, unsigned int, unsigned int, unsigned char) override {}
    // Arrival at the destination (kind 0) or a waypoint: side 1 left, 2 right; stages 2 and 3.
    void Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage, uint32_t distance) override;
    void Sound_PostionDevice(_EPlaySoundDeviceStatus status) override;
    // Sentences are not called back: what was sent is said.
    void StopPlay() override {}
    void PlaySound_Speedy() override;
    void PlaySound_SpeedCamera(unsigned char kind) override;
    void PlaySound_MyPOI(unsigned short* name) override;
    void PlaySound_RampHint(unsigned char code, unsigned short* name) override;
    void PlaySound_Startup() override;
    void PlaySound_SpeedCamera_Beep() override;
    void PlaySound_OverSpeed() override;
    void PlaySound_Rerouting(unsigned short*) override {}

    // Sends text (UTF-16, cut at 255 units) to the speech service; the send's result, or 0 when
    // there is nothing to say.
    int PlaySound_TTS(const unsigned short* text);
    // Queues one clip of the voice folder on the play thread.
    void PlaySound_File(int clip);
    // The spoken name of a road line as UTF-8 into out (capacity bytes): its name up to the first
    // "|", ";" or "(", at most 31 units, else its layer's name. Null, out unchanged, when the road
    // cannot be read.
    char* PlaySound_GetRoadName(unsigned int road, char* out, unsigned int capacity = kRoadNameBytes);
    // The turn sentence of the reminder due in info.
    void Sound_NaviResult_Turn(SRtPathNavInfo* info, unsigned int road, unsigned char layer,
                               unsigned int road2);
    // The sentence of a turn close behind the current one.
    void Sound_NaviResult_Turn_Follow(SRtPathNavInfo* info, unsigned char layer);

private:
    // Converts a UTF-8 sentence and sends it; an empty sentence sends nothing.
    void Say(const char* sentence);
    // The sentence of a turn at the group its stage and switches give into sentence.
    void ComposeTurn(const SRtPathNavInfo& info, unsigned int road, unsigned int road2, char* sentence);

    std::unique_ptr<voice::IRoadNameSource> m_roadNames;
};
