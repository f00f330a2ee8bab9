// The map parameters of the map's parameter file: special layers and the supported languages,
// voices and route options.
#include <cstdio>

#include "app/settings/system_param_shell.h"
#include "app/settings/system_param_values.h"
#include "foundation/str_token.h"

namespace {

constexpr const char* kLayerSection = "Find_LayerDefine_Type";

// Field index of a list value as an integer.
int IntegerField(const char* value, int index) {
    char field[kParamFieldBytes];
    get_str_token(value, ',', index, field, sizeof(field));
    return ParseParamInteger(field);
}

// Field index of a list value as text, shortened to fit out.
template <unsigned N>
void TextField(const char* value, int index, char (&out)[N]) {
    get_str_token(value, ',', index, out, static_cast<int>(N));
}

// "code,id,name".
SSystemParamLanguage ParseLanguage(const char* value) {
    SSystemParamLanguage language{};
    TextField(value, 0, language.code);
    language.id = IntegerField(value, 1);
    TextField(value, 2, language.name);
    return language;
}

// "id,kind,name".
SSystemParamVoice ParseVoice(const char* value) {
    SSystemParamVoice voice{};
    voice.id = IntegerField(value, 0);
    voice.kind = IntegerField(value, 1);
    TextField(value, 2, voice.name);
    return voice;
}

// "second,first".
SSystemParamRouteOption ParseRouteOption(const char* value) {
    return SSystemParamRouteOption{IntegerField(value, 1), IntegerField(value, 0)};
}

}  // namespace

void CSystemParamShell::LoadMapParam(SSystemParam_Map* out) {
    out->doorplateLayer = static_cast<uint8_t>(GetInteger(kLayerSection, "layer_door", out->doorplateLayer));
    out->mileMarkerLayer =
        static_cast<uint8_t>(GetInteger(kLayerSection, "layer_mile", out->mileMarkerLayer));
    LoadLayerList(kLayerSection, "layer_sp_poi", out->specialPoiLayers, sizeof(out->specialPoiLayers));
    LoadLayerList(kLayerSection, "layer_speed", out->speedLayers, sizeof(out->speedLayers));
    LoadSupportList("Lang_Support_Type", false, &out->languageCount, out->languages, ParseLanguage);
    LoadSupportList("Voice_Support_Type", true, &out->voiceCount, out->voices, ParseVoice);
    LoadSupportList("RouteOption_Support_Type", true, &out->routeOptionCount, out->routeOptions,
                    ParseRouteOption);
}

template <class Entry, class Parse>
void CSystemParamShell::LoadSupportList(const char* section, bool countMissing, int32_t* count,
                                        Entry* entries, Parse parse) {
    if (!FindKey(section, "Count")) {
        return;
    }
    // The lists hold eight entries, whatever Count the file gives.
    const int tries = GetInteger(section, "Count", 0);
    *count = 0;
    for (int k = 1; k <= tries && k <= SSystemParam_Map::kSupportEntries; ++k) {
        char key[16];
        char value[kValueBytes];
        std::snprintf(key, sizeof(key), "Type%d", k);
        if (ReadKeyData(section, key, value) || countMissing) {
            entries[(*count)++] = parse(value);
        }
    }
}
