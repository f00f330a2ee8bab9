// The speech player's link to the speech service, its road names, and its fixed sentences:
// arrival, notices, warnings and facility hints.
#include "voice/tts_player.h"

#include <cstring>

#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "foundation/text_format.h"
#include "host/local_socket.h"
#include "host/socket_clients.h"
#include "mapengine/database/gis_object.h"
#include "voice/play_sound.h"
#include "voice/prompt_clips.h"
#include "voice/utf8_copy.h"

namespace {

// The category passed to GetLayerName when a road falls back to the name of its line layer.
constexpr unsigned int kLineCategory = 1;
constexpr uint8_t kSideLeft = 1;
constexpr uint8_t kSideRight = 2;
constexpr uint8_t kArrivalNear = 2;
constexpr uint8_t kArrivalHere = 3;
constexpr unsigned char kMostCameraKind = 4;

// Keeps at most count units of name, never half of a surrogate pair.
void CutUnits(unsigned short* name, int count) {
    if (MStrLen(name) <= count) {
        return;
    }
    // A high surrogate in the last kept place would lose its low half. With count 31 and a high
    // surrogate at index 30, the name is cut to 30 units instead.
    if (count > 0 && name[count - 1] >= 0xD800 && name[count - 1] <= 0xDBFF) {
        --count;
    }
    name[count] = 0;
}

}  // namespace

CNaviPlaySoundFile_TTS::CNaviPlaySoundFile_TTS(long voiceId) : voice::CPlaySoundNaviBond(voiceId) {}

void CNaviPlaySoundFile_TTS::SetRoadNames(std::unique_ptr<voice::IRoadNameSource> roadNames) {
    // The player takes ownership, and a source set earlier is destroyed here.
    m_roadNames = std::move(roadNames);
}

int CNaviPlaySoundFile_TTS::PlaySound_TTS(const unsigned short* text) {
    if (!text || !text[0]) {
        return 0;
    }
    unsigned char message[kSpeechMessageSize];
    IpcEncodeSpeech(IPC_CMD_SPEECH_REQUEST, text, message);
    return tts_send_client.Send(message);
}

void CNaviPlaySoundFile_TTS::PlaySound_File(int clip) {
    // Without a play thread or a voice folder the clip is dropped silently.
    if (PlayThread() && VoiceFolder()[0]) {
        PlayThread()->PlaySound(VoiceFolder(), clip);
    }
}

char* CNaviPlaySoundFile_TTS::PlaySound_GetRoadName(unsigned int road, char* out, unsigned int capacity) {
    SGisObject object{};
    // The checks run left to right, so the source is asked only once it is known to exist, and
    // each failure returns before out is written.
    if (!out || capacity == 0 || !m_roadNames || !m_roadNames->GetSLineObjectByID(road, &object)) {
        return nullptr;
    }
    unsigned short name[SGisObject::kNameUnits];
    MStrNCpy(name, object.name, SGisObject::kNameUnits - 1);
    for (unsigned short end : {u'|', u';', u'('}) {
        String_RightTrimByChar(name, end);
    }
    CutUnits(name, kMostRoadNameUnits);
    // Trimming can empty a name that starts with one of the marks, so the layer's name is tried
    // after the trim and not before. If that is missing too, the call still returns out rather
    // than null.
    if (!name[0]) {
        const unsigned short* layerName = m_roadNames->GetLayerName(kLineCategory, object.layer);
        if (layerName) {
            MStrNCpy(name, layerName, kMostRoadNameUnits);
            CutUnits(name, kMostRoadNameUnits);
        }
    }
    const char* spoken = Ext_Multibyte(name);
    CopyWholeCharacters(out, capacity, spoken);
    return out;
}

void CNaviPlaySoundFile_TTS::Say(const char* sentence) {
    if (!sentence[0]) {
        return;
    }
    // The conversion's buffer is shared: take the units before anything else converts.
    unsigned short units[kSpeechTextUnits] = {};
    const unsigned short* converted = Ext_Text(sentence);
    MStrNCpy(units, converted, kSpeechTextUnits - 1);
    PlaySound_TTS(units);
}

void CNaviPlaySoundFile_TTS::Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage, uint32_t) {
    // Stage 2 speaks of arriving in two hundred metres and stage 3 of arriving now; the other
    // stages are silent.
    if (stage != kArrivalNear && stage != kArrivalHere) {
        return;
    }
    char sentence[kSentenceBytes];
    // The parts join without separators: kind 1, side 2, stage 2 gives "两百米后到达经过地位于右侧". The
    // longest result is 39 bytes of UTF-8, well inside the buffer. A side other than 1 or 2 adds
    // nothing.
    snprintf(sentence, sizeof sentence, "%s%s%s", stage == kArrivalNear ? "两百米后到达" : "到达",
             kind == 0 ? "目的地" : "经过地",
             side == kSideLeft    ? "位于左侧"
             : side == kSideRight ? "位于右侧"
                                  : "");
    Say(sentence);
}

void CNaviPlaySoundFile_TTS::Sound_PostionDevice(_EPlaySoundDeviceStatus status) {
    switch (status) {
        case PLAYSOUND_VOICENAVI_START:
            Say("导航开始");
            break;
        case PLAYSOUND_SATELLITE_SEARCH:
            Say("卫星定位中");
            break;
        case PLAYSOUND_POSITION_FIXED:
            Say("卫星定位完成");
            break;
        case PLAYSOUND_ROUTE_PLANNED:
            Say("路径规划完毕");
            break;
        // CPositionNotices casts a plain int to this enum, so a value without a sentence can
        // arrive and is ignored.
        default:
            break;
    }
}

void CNaviPlaySoundFile_TTS::PlaySound_Speedy() {
    Say("您已超速，请小心驾驶");
}

void CNaviPlaySoundFile_TTS::PlaySound_SpeedCamera(unsigned char kind) {
    // Kinds 0 to 4 share one sentence and higher ones are silent; WarnCamera passes 0.
    if (kind <= kMostCameraKind) {
        Say("前方车道有电子警察");
    }
}

void CNaviPlaySoundFile_TTS::PlaySound_MyPOI(unsigned short*) {
    Say("接近我的收藏");
}

void CNaviPlaySoundFile_TTS::PlaySound_RampHint(unsigned char, unsigned short* name) {
    unsigned short sentence[kFacilitySentenceUnits] = {};
    MStrNCpy(sentence, Ext_Text("两公里后"), kFacilitySentenceUnits - 1);
    if (name) {
        const int length = MStrLen(sentence);
        // The prefix takes 4 of the 64 units and the terminator 1, which leaves 59 for the name.
        // The name is already UTF-16, so the joined text goes straight to PlaySound_TTS without
        // the conversion in Say.
        MStrNCpy(sentence + length, name, static_cast<int>(kFacilitySentenceUnits) - 1 - length);
        CutUnits(sentence, kFacilitySentenceUnits - 1);
    }
    PlaySound_TTS(sentence);
}

void CNaviPlaySoundFile_TTS::PlaySound_Startup() {
    PlaySound_File(clip::StartUP);
}

// WarnCamera calls this in place of the spoken warning when the camera option is set to beep.
void CNaviPlaySoundFile_TTS::PlaySound_SpeedCamera_Beep() {
    PlaySound_File(clip::SpeedCamera);
}

void CNaviPlaySoundFile_TTS::PlaySound_OverSpeed() {
    PlaySound_File(clip::OVERSPEED);
}
