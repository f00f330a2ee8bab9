/*
 * Translates the map parameters between SSystemParam_Map and the byte layout of the runtime block.
 * ReadMapParam and WriteMapParam use the same offset helpers and field order, so a change to one
 * side's layout must be made on the other too. Counts are clamped in both directions, while the
 * list slots are copied whether or not the count covers them. LayerSpeedLimit skips the structure
 * and reads one byte straight from the block.
 */
#include "app/settings/system_param_runtime.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned kLanguageBytes = SWendaxCfg_Runtime::kUISetBytes;
// The id lies at 0, the code at 4 and the name at 20 of a 52-byte record (4 + 16 + 32). Changing a
// text size without the block's record size stops the build here.
static_assert(4 + SSystemParamLanguage::kCodeBytes + SSystemParamLanguage::kNameBytes == kLanguageBytes,
              "a language is a UI set record: id, then code and name as the set's name");
// Name at 0, kind at 16, id at 20: 24 bytes in all.
static_assert(SSystemParamVoice::kNameBytes + 8 == SWendaxCfg_Runtime::kVoiceBytes, "a voice record");

// Holds a stored count to the array size, so a loop bounded by it stays inside the lists: 12 reads
// as 8, -1 as 0.
int32_t ClampedCount(const SWendaxCfg_Runtime& runtime, unsigned offset) {
    return std::clamp(runtime.Int(offset), 0, SSystemParam_Map::kSupportEntries);
}

// A text field of N bytes, always zero-terminated.
template <unsigned N>
void ReadText(const SWendaxCfg_Runtime& runtime, unsigned offset, char (&out)[N]) {
    // Copies the whole field, then overwrites its last byte, so a text that fills the field
    // without a terminator loses its last character.
    std::memcpy(out, runtime.bytes + offset, N);
    out[N - 1] = 0;
}

template <unsigned N>
void WriteText(const char (&text)[N], unsigned offset, SWendaxCfg_Runtime* runtime) {
    // The search stops at N - 1, so an unterminated text is not read past its array and a zero
    // byte is left for the end.
    const size_t length = strnlen(text, N - 1);
    // Clearing first supplies the terminator and removes what a longer earlier text would leave
    // behind.
    std::memset(runtime->bytes + offset, 0, N);
    std::memcpy(runtime->bytes + offset, text, length);
}

// Record i starts i whole records after the first: language 2 lies 104 bytes past kUISets.
unsigned LanguageAt(int i) {
    return SWendaxCfg_Runtime::kUISets + i * kLanguageBytes;
}

unsigned VoiceAt(int i) {
    return SWendaxCfg_Runtime::kVoices + i * SWendaxCfg_Runtime::kVoiceBytes;
}

unsigned RouteOptionAt(int i) {
    return SWendaxCfg_Runtime::kRouteOptions + i * SWendaxCfg_Runtime::kRouteOptionBytes;
}

}  // namespace

SSystemParam_Map ReadMapParam(const SWendaxCfg_Runtime& runtime) {
    SSystemParam_Map map{};
    map.doorplateLayer = runtime.Byte(SWendaxCfg_Runtime::kPoiLayerA);
    map.mileMarkerLayer = runtime.Byte(SWendaxCfg_Runtime::kPoiLayerB);
    std::memcpy(map.specialPoiLayers, runtime.bytes + SWendaxCfg_Runtime::kTableA,
                SSystemParam_Map::kLayerListBytes);
    std::memcpy(map.speedLayers, runtime.bytes + SWendaxCfg_Runtime::kTableB,
                SSystemParam_Map::kLayerListBytes);
    map.languageCount = ClampedCount(runtime, SWendaxCfg_Runtime::kUISetCount);
    map.voiceCount = ClampedCount(runtime, SWendaxCfg_Runtime::kVoiceCount);
    map.routeOptionCount = ClampedCount(runtime, SWendaxCfg_Runtime::kRouteOptionCount);
    // Slots past the count are read too, so their numbers survive a read followed by a write.
    for (int i = 0; i < SSystemParam_Map::kSupportEntries; ++i) {
        SSystemParamLanguage& language = map.languages[i];
        language.id = runtime.Int(LanguageAt(i));
        ReadText(runtime, LanguageAt(i) + 4, language.code);
        ReadText(runtime, LanguageAt(i) + 4 + SSystemParamLanguage::kCodeBytes, language.name);
        SSystemParamVoice& voice = map.voices[i];
        ReadText(runtime, VoiceAt(i), voice.name);
        // The block keeps kind before id, whereas the parameter file lists the id first.
        voice.kind = runtime.Int(VoiceAt(i) + SSystemParamVoice::kNameBytes);
        voice.id = runtime.Int(VoiceAt(i) + SSystemParamVoice::kNameBytes + 4);
        map.routeOptions[i].first = runtime.Int(RouteOptionAt(i));
        map.routeOptions[i].second = runtime.Int(RouteOptionAt(i) + 4);
    }
    return map;
}

// Overwrites every list slot, so a caller changing a single parameter has to start from the result
// of ReadMapParam or the others are lost.
void WriteMapParam(const SSystemParam_Map& map, SWendaxCfg_Runtime* runtime) {
    runtime->SetByte(SWendaxCfg_Runtime::kPoiLayerA, map.doorplateLayer);
    runtime->SetByte(SWendaxCfg_Runtime::kPoiLayerB, map.mileMarkerLayer);
    std::memcpy(runtime->bytes + SWendaxCfg_Runtime::kTableA, map.specialPoiLayers,
                SSystemParam_Map::kLayerListBytes);
    std::memcpy(runtime->bytes + SWendaxCfg_Runtime::kTableB, map.speedLayers,
                SSystemParam_Map::kLayerListBytes);
    // Clamped here as well, because other readers take the count directly from the block.
    runtime->SetInt(SWendaxCfg_Runtime::kUISetCount,
                    std::clamp(map.languageCount, 0, SSystemParam_Map::kSupportEntries));
    runtime->SetInt(SWendaxCfg_Runtime::kVoiceCount,
                    std::clamp(map.voiceCount, 0, SSystemParam_Map::kSupportEntries));
    runtime->SetInt(SWendaxCfg_Runtime::kRouteOptionCount,
                    std::clamp(map.routeOptionCount, 0, SSystemParam_Map::kSupportEntries));
    for (int i = 0; i < SSystemParam_Map::kSupportEntries; ++i) {
        const SSystemParamLanguage& language = map.languages[i];
        runtime->SetInt(LanguageAt(i), language.id);
        WriteText(language.code, LanguageAt(i) + 4, runtime);
        WriteText(language.name, LanguageAt(i) + 4 + SSystemParamLanguage::kCodeBytes, runtime);
        const SSystemParamVoice& voice = map.voices[i];
        WriteText(voice.name, VoiceAt(i), runtime);
        runtime->SetInt(VoiceAt(i) + SSystemParamVoice::kNameBytes, voice.kind);
        runtime->SetInt(VoiceAt(i) + SSystemParamVoice::kNameBytes + 4, voice.id);
        runtime->SetInt(RouteOptionAt(i), map.routeOptions[i].first);
        runtime->SetInt(RouteOptionAt(i) + 4, map.routeOptions[i].second);
    }
}

// The table has 64 entries, so layers 0 to 63 are looked up. A negative number converted to
// unsigned becomes huge and gives 0 as well.
uint8_t LayerSpeedLimit(const SWendaxCfg_Runtime& runtime, unsigned layer) {
    return layer < SSystemParam_Map::kLayerListBytes ? runtime.Byte(SWendaxCfg_Runtime::kTableB + layer) : 0;
}
