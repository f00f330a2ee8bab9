// The speech player's turn sentences: at the junction (last reminder) or 300 m before it (second
// reminder) with the name of the road the turn leads onto, and the follow-up of a turn close
// behind the current one. The first reminder is not said by sentences.
#include <cstring>

#include "app/settings/system_config_blocks.h"
#include "guidance/guidance_records.h"
#include "guidance/route_line.h"
#include "voice/tts_player.h"
#include "voice/tts_sentences.h"
#include "voice/turn_situation_codes.h"

namespace {

using voice::kKindKeepLeft;

// The group a stage is said at while its switch holds 1; false when it is not said.
bool GroupOfStage(uint8_t stage, uint8_t lastSwitch, uint8_t secondSwitch, tts::ETurnGroup* group) {
    if ((stage == 1 || stage == 4) && lastSwitch == 1) {
        *group = tts::kJunctionGroup;
        return true;
    }
    if ((stage == 2 || stage == 5) && secondSwitch == 1) {
        *group = tts::kThreeHundredMetreGroup;
        return true;
    }
    return false;
}

// A generated record, a record with nothing due and one behind the car say nothing.
bool IsStageToSay(uint8_t stage) {
    return stage != kVoiceStageGenerated && stage != kVoiceStageNothingDue && stage != kVoiceStageBehind;
}

}  // namespace

void CNaviPlaySoundFile_TTS::Sound_NaviResult(SRtPathNavInfo* info, unsigned int road, unsigned char layer,
                                              unsigned int road2) {
    Sound_NaviResult_Turn(info, road, layer, road2);
}

void CNaviPlaySoundFile_TTS::Sound_NaviResult_Follow(SRtPathNavInfo* info, unsigned char layer) {
    Sound_NaviResult_Turn_Follow(info, layer);
}

void CNaviPlaySoundFile_TTS::Sound_NaviResult_Turn(SRtPathNavInfo* info, unsigned int road, unsigned char,
                                                   unsigned int road2) {
    if (!info || !IsStageToSay(info->voiceStage)) {
        return;
    }
    char sentence[kSentenceBytes] = {};
    ComposeTurn(*info, road, road2, sentence);
    Say(sentence);
}

void CNaviPlaySoundFile_TTS::ComposeTurn(const SRtPathNavInfo& info, unsigned int road, unsigned int road2,
                                         char* sentence) {
    tts::ETurnGroup group;
    if (!GroupOfStage(info.voiceStage, Option(SWendaxCfg_Option::kLastReminder),
                      Option(SWendaxCfg_Option::kSecondReminder), &group)) {
        return;
    }
    const auto kind = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(info.guidance));
    char name[kRoadNameBytes] = {};
    if (!tts::HasSituationSentences(info.situation)) {
        if (kind == kKindKeepLeft) {
            PlaySound_GetRoadName(road2, name);
        }
        tts::FormatSentence(sentence, kSentenceBytes, tts::KeepLaneSentence(kind), name, 0);
        return;
    }
    PlaySound_GetRoadName(road, name);
    const bool saysInterchange = strstr(name, "立交") != nullptr;
    tts::FormatSentence(sentence, kSentenceBytes,
                        tts::TurnSentence(group, info.situation, kind, info.exitNumber, saysInterchange),
                        name, info.exitNumber);
}

void CNaviPlaySoundFile_TTS::Sound_NaviResult_Turn_Follow(SRtPathNavInfo* info, unsigned char) {
    if (!info || !IsStageToSay(info->voiceStage)) {
        return;
    }
    const auto kind = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(info->guidance));
    char sentence[kSentenceBytes] = {};
    tts::FormatSentence(sentence, kSentenceBytes,
                        tts::FollowSentence(info->situation, kind, info->exitNumber), nullptr,
                        info->exitNumber);
    Say(sentence);
}
